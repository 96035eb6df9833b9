#pragma once
// The rendered pictures a level source names, with the hit areas and spots the picture build wrote
// beside them, turned into the game's units.

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/hit_shape.h"
#include "platform/json.h"

namespace km::pack {

/// A picture's pixels per world unit, the scale at which hit areas become the game's units.
inline constexpr double kPixelsPerUnit = 100;

/// A refusal, already naming the file and the question.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A named point of a picture where a tag may be dropped or an arrow may point, in picture pixels.
struct Spot {
  std::string name;
  QPointF centre;
  double radius = 0;
};

struct Picture {
  QSizeF pixels;
  int view = 0;
  Json hits;
  std::vector<Spot> spots;
  QByteArray bytes;
  const Spot* FindSpot(const std::string& name) const;
};

std::string Text(const Json& j, const char* key);
double Num(const Json& j, const char* key);

/// Picture pixels (origin top left, y down) to units about the picture's centre, y up.
QPointF ToUnits(QPointF px, QSizeF size);

/// One hit area of the build's JSON as a hit shape; a turned box or capsule becomes a polygon.
HitShape ShapeOf(const Json& hit, QSizeF size, const std::string& where);

/// The picture's name in the package, which allows no "+": a combined variant's defects are joined by ".".
QString PictureName(const std::string& area, const std::string& variant);

/// Reads rendered pictures under one folder and remembers each file it read, for the build's depfile.
class PictureSource {
 public:
  explicit PictureSource(QString folder) : folder_(std::move(folder)) {}
  /// `<area>/<variant>.png` and its `.json`; refuses, naming `where`, when either is missing or damaged.
  Picture Load(const std::string& area, const std::string& variant, const std::string& where);
  const QStringList& Read() const { return read_; }

 private:
  QString folder_;
  QStringList read_;
};

}  // namespace km::pack
