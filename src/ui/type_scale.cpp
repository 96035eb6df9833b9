/*
 * Lists the fonts the first page draws with and can warm one up: laying out a throwaway line makes
 * Qt load the face and build its engine ahead of the first drawing.
 */
#include "ui/type_scale.h"

#include <QTextLayout>

namespace km {
namespace {

QFont Font(const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

}  // namespace

QList<QFont> TypeScale::FirstPageFonts() {
  return {Font(Face(), kBody),
          Font(Face(), kSmall, QFont::DemiBold),
          Font(Face(), kBody, QFont::DemiBold),
          Font(Face(), kBody, QFont::Bold),
          Font(Face(), kTitle, QFont::Bold),
          Font(Face(), kSmall),
          Font(IconFace(), kSmall),
          Font(IconFace(), kGlyphSmall),
          QFont()};
}

void TypeScale::Ready(const QFont& font) {
  // The line is laid out only for its side effects; nothing is drawn from it.
  QTextLayout layout(QStringLiteral("Sign in"), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

}  // namespace km
