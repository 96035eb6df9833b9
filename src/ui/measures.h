#pragma once
// The measures of the theme that C++ needs too, in canvas units (1920 high): the game's two faces, the
// sizes of its text and glyphs, the gap between things and the widest card. The theme gives them to
// every screen; the start readies the fonts that the first page draws, and a turned level keeps its
// buttons clear of the cards.

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

namespace km {

class Measures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString face READ Face CONSTANT FINAL)
  Q_PROPERTY(QString iconFace READ IconFace CONSTANT FINAL)

 public:
  /// Text and glyph sizes, the gap between things and a pop-up's card at its widest.
  enum Size {
    Tiny = 28,
    Small = 34,
    Body = 40,
    Large = 52,
    Title = 68,
    Hero = 110,
    Glyph = 60,
    GlyphSmall = 44,
    Gap = 32,
    CardWidth = 900,
  };
  Q_ENUM(Size)

  static QString Face() { return QStringLiteral("Inter"); }
  static QString IconFace() { return QStringLiteral("Material Icons"); }

  /// The fonts that the login page draws with, as its text items ask for them: body text in each
  /// weight, a field's label, small text, the title, the glyph beside a field, and the default of an
  /// item that sets none. Each one more than it draws would be an engine made for nothing.
  static QList<QFont> FirstPageFonts();
  /// Makes what text in `font` needs before it is laid out: the face opened and matched, its engine,
  /// and the shaping of the face's script.
  static void Ready(const QFont& font);
};

}  // namespace km
