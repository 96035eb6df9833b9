#pragma once
// The tags and drop slots of the drag and hotspot questions (types 5 to 9): their set-up, the drag
// of a tag, the drop on a slot and the judging. Each tag and slot exists once; the portrait and the
// landscape screens both show the same ones, so a turn of the device has nothing to copy.

#include <QtQml/qqmlregistration.h>
#include <QQmlListProperty>
#include <QSizeF>
#include <functional>

#include "hatchcover/question_data.h"
#include "platform/widgets.h"

namespace km {

class CourseScore;
class DropContainer;

/// A draggable text tag. It lies in its tray place, on a slot, or follows the finger.
class SingleTagDrag : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the drag board")
  KM_VALUE(QString, dragText, SetDragText, {})
  KM_VALUE(int, dragNumber, SetDragNumber, 0)
  KM_VALUE(bool, visible, SetVisible, false)
  KM_VALUE(bool, isMatched, SetMatched, false)
  KM_VALUE(bool, isPlaced, SetPlaced, false)
  KM_VALUE(bool, isDragging, SetDragging, false)
  KM_VALUE(bool, isDropimgEnabled, SetDropimgEnabled, true)
  /// The tag's own result mark after judging: "", "right" or "wrong".
  KM_VALUE(QString, mark, SetMark, {})
  Q_PROPERTY(km::DropContainer* slot READ slot NOTIFY changed)

 public:
  using QObject::QObject;
  DropContainer* slot() const { return slot_; }
  /// The drag started in the tray, not on a slot.
  bool isDraggingFromParent = false;

 Q_SIGNALS:
  void changed();

 private:
  friend class DragBoard;
  DropContainer* slot_ = nullptr;
};

/// A slot a tag may be dropped on: a picture, a hotspot circle, or the single slot of types 8 and 9.
class DropContainer : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the drag board")
  KM_WIDGET(Picture, picture)
  KM_WIDGET(Label, number)  // the picture's number in diagnostic mode
  KM_WIDGET(Button, zoom)
  KM_WIDGET(Placement, place)  // a hotspot circle's place on the picture, in world units
  KM_VALUE(bool, visible, SetVisible, false)
  KM_VALUE(int, ImageNum, SetImageNum, 0)
  KM_VALUE(QString, dropText, SetDropText, {})
  /// Lit while a tag that shows the highlights is being dragged.
  KM_VALUE(bool, lit, SetLit, false)
  /// After judging: "", "right" or "wrong", with the text it shows and the right answer beside it.
  KM_VALUE(QString, mark, SetMark, {})
  KM_VALUE(QString, markText, SetMarkText, {})
  KM_VALUE(bool, answerShown, SetAnswerShown, false)
  KM_VALUE(QString, answerText, SetAnswerText, {})
  Q_PROPERTY(km::SingleTagDrag* held READ held NOTIFY changed)
  Q_PROPERTY(int dragNum READ dragNum NOTIFY changed)

 public:
  using QObject::QObject;
  SingleTagDrag* held() const { return held_; }
  /// The number of the tag that lies here; -99 for none.
  int dragNum() const { return held_ ? held_->dragNumber() : -99; }

 Q_SIGNALS:
  void changed();

 private:
  friend class DragBoard;
  SingleTagDrag* held_ = nullptr;
};

/// The drag and hotspot questions on screen and the judging of each type.
class DragBoard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the course")
  KM_WIDGET(Panel, singleTagPanel)
  KM_WIDGET(Panel, multiTagPanel)
  KM_WIDGET(Panel, multiHotsPot)
  KM_WIDGET(Panel, singleImgMultiTextpanel)
  /// The one picture of types 7, 8 and 9, and its number in diagnostic mode.
  KM_WIDGET(Picture, SingleImageMultiDragImage)
  KM_WIDGET(Label, shImageNum)
  /// That picture's size in pixels, read from the level before it is drawn, so that its circles and
  /// slot, and the tags on them, stand in their places from the start; empty when not known.
  KM_VALUE(QSizeF, pictureSize, SetPictureSize, {})
  /// The arrow of a type-8 question, by name; empty when none shows.
  KM_VALUE(QString, arrow, SetArrow, {})
  /// Where the arrow points from on the picture, in world units, and its turn.
  KM_WIDGET(Placement, arrowPlace)
  KM_VALUE(QString, hotspotGroup, SetHotspotGroup, {})
  Q_PROPERTY(QQmlListProperty<km::SingleTagDrag> tags READ tagObjects CONSTANT)
  Q_PROPERTY(QQmlListProperty<km::DropContainer> slots READ slotObjects CONSTANT)

 public:
  static constexpr int kTags = 6;
  DragBoard(CourseScore& score, QObject* parent);

  QList<SingleTagDrag*> tags;
  QList<DropContainer*> slots;
  int DragCount = 0;
  int SelectedDropNum = 0;
  HatchCoverQueData::Record current;

  /// The size of a level's picture by its address.
  std::function<QSizeF(const QString&)> measure;
  /// Whether a drag may start or land now; the course says no while a result or a card is up.
  std::function<bool()> live;
  /// Called whenever a placement changes what submit may do: true to enable.
  std::function<void(bool)> enableSubmit;

  /// Lays out record `record` of `data`; returns its type, or 0 for a record with no widgets.
  int Reset(const HatchCoverQueData& data, int index, bool diagnostic);
  void Hide();

  Q_INVOKABLE void BeginDrag(km::SingleTagDrag* tag);
  /// Drops the dragged tag on `slot`, or with none, wherever the finger let go.
  Q_INVOKABLE void Drop(km::SingleTagDrag* tag, km::DropContainer* slot);
  /// Sends a tag that is being dragged home; the device turned under the finger.
  Q_INVOKABLE void CancelDrag();

  /// Judges the question on screen into `score`; false when it has no drag type.
  bool Judge();

 Q_SIGNALS:
  void changed();

 private:
  QQmlListProperty<SingleTagDrag> tagObjects() { return {this, &tags}; }
  QQmlListProperty<DropContainer> slotObjects() { return {this, &slots}; }
  void Home(SingleTagDrag* tag);
  void Vacate(SingleTagDrag* tag);
  void Tags(const QStringList& texts, bool highlights);
  void Slot(int k, const QString& picture, const QString& text, bool diagnostic);
  void SetResultOfSingleDrag();
  void SetResultOfMultiDrag();
  void SetResultOfMultiHotsPot();
  void SetResultOfMultiOptions();

  CourseScore& score_;
};

}  // namespace km
