#pragma once
// What the screen draws of the question photo: its picture and placement in world units, and the
// markers of the taps, in the photo's own units so that they move and zoom with it.

#include <QtQml/qqmlregistration.h>

#include "platform/node.h"
#include "platform/widgets.h"

namespace km {

class PhotoView : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the question sequence")
  KM_VALUE(QString, source, SetSource, {})
  KM_VALUE(qreal, x, SetX, 0)
  KM_VALUE(qreal, y, SetY, 0)
  KM_VALUE(qreal, rotation, SetRotation, 0)
  KM_VALUE(qreal, scaleX, SetScaleX, 1)
  KM_VALUE(qreal, scaleY, SetScaleY, 1)
  KM_VALUE(qreal, width, SetWidth, 0)
  KM_VALUE(qreal, height, SetHeight, 0)
  KM_VALUE(bool, visible, SetVisible, true)
  /// Turn of the markers against the photo, so that they stand upright for the player.
  KM_VALUE(qreal, markerTurn, SetMarkerTurn, 0)
  Q_PROPERTY(km::Rows* markers MEMBER markers CONSTANT)
  /// The game's mark on the photo, in the photo's own units: it turns and zooms with the picture.
  KM_WIDGET(Placement, WaterMark)

 public:
  explicit PhotoView(QObject* parent = nullptr) : QObject(parent) {}
  /// Rows of "kind" ("hit", "miss" or "last"), "x" and "y" in the photo's units.
  Rows* const markers = new Rows({QStringLiteral("kind"), QStringLiteral("x"), QStringLiteral("y")}, this);

  /// The address of a question picture: a file path, or an address of a level's own pictures as is.
  static QString PictureUrl(const QString& sprite) {
    if (sprite.isEmpty() || sprite.contains(QStringLiteral("://"))) return sprite;
    return QStringLiteral("file://") + sprite;
  }

  /// Puts the mark in the photo's lower right corner as the player sees the picture: a wide picture is
  /// shown turned a quarter, so its mark is turned back.
  void PlaceWaterMark(QPointF upright, QPointF wide, bool isWide) {
    WaterMark->SetPosition(isWide ? wide : upright);
    WaterMark->SetRotation(isWide ? -90 : 0);
  }

  /// Copies the node's picture and placement.
  void Follow(const Node& photo, const QString& pictureUrl) {
    SetSource(pictureUrl);
    SetX(photo.position.x());
    SetY(photo.position.y());
    SetRotation(photo.rotation);
    SetScaleX(photo.scale.x());
    SetScaleY(photo.scale.y());
    SetWidth(photo.spriteSize.width());
    SetHeight(photo.spriteSize.height());
  }

 Q_SIGNALS:
  void changed();
};

}  // namespace km
