#include "ui/measures.h"

#include <QTextLayout>

namespace km {
namespace {

// As a text item of the screens asks for it, so that the engine made here is the one it finds.
QFont Font(const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font;
  font.setFamily(family);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

}  // namespace

QList<QFont> Measures::FirstPageFonts() {
  return {Font(Face(), Body),
          Font(Face(), Small, QFont::DemiBold),
          Font(Face(), Body, QFont::DemiBold),
          Font(Face(), Body, QFont::Bold),
          Font(Face(), Title, QFont::Bold),
          Font(Face(), Small),
          Font(IconFace(), GlyphSmall),
          QFont()};
}

void Measures::Ready(const QFont& font) {
  // A word that both faces have: the icon font draws it as one of its glyphs, so it calls on no
  // other face.
  QTextLayout layout(QStringLiteral("check"), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

}  // namespace km
