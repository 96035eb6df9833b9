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
  Q_PROPERTY(QString face READ face CONSTANT FINAL)
  Q_PROPERTY(QString iconFace READ iconFace CONSTANT FINAL)
  Q_PROPERTY(int tiny READ tiny CONSTANT FINAL)
  Q_PROPERTY(int small READ small CONSTANT FINAL)
  Q_PROPERTY(int body READ body CONSTANT FINAL)
  Q_PROPERTY(int large READ large CONSTANT FINAL)
  Q_PROPERTY(int title READ title CONSTANT FINAL)
  Q_PROPERTY(int hero READ hero CONSTANT FINAL)
  Q_PROPERTY(int glyph READ glyph CONSTANT FINAL)
  Q_PROPERTY(int glyphSmall READ glyphSmall CONSTANT FINAL)
  Q_PROPERTY(int gap READ gap CONSTANT FINAL)
  Q_PROPERTY(int cardWidth READ cardWidth CONSTANT FINAL)

 public:
  static constexpr int kTiny = 28;
  static constexpr int kSmall = 34;
  static constexpr int kBody = 40;
  static constexpr int kLarge = 52;
  static constexpr int kTitle = 68;
  static constexpr int kHero = 110;
  static constexpr int kGlyph = 60;
  static constexpr int kGlyphSmall = 44;
  static constexpr int kGap = 32;
  static constexpr int kCardWidth = 900;  // a pop-up's card, at most

  static QString Face() { return QStringLiteral("Inter"); }
  static QString IconFace() { return QStringLiteral("Material Icons"); }
  QString face() const { return Face(); }
  QString iconFace() const { return IconFace(); }
  int tiny() const { return kTiny; }
  int small() const { return kSmall; }
  int body() const { return kBody; }
  int large() const { return kLarge; }
  int title() const { return kTitle; }
  int hero() const { return kHero; }
  int glyph() const { return kGlyph; }
  int glyphSmall() const { return kGlyphSmall; }
  int gap() const { return kGap; }
  int cardWidth() const { return kCardWidth; }

  /// The fonts that the login page draws with, as its text items ask for them: body text in each
  /// weight, a field's label, small text, the title, the glyph beside a field, and the default of an
  /// item that sets none. Each one more than it draws would be an engine made for nothing.
  static QList<QFont> FirstPageFonts();
  /// Makes what text in `font` needs before it is laid out: the face opened and matched, its engine,
  /// and the shaping of the face's script.
  static void Ready(const QFont& font);
};

}  // namespace km
