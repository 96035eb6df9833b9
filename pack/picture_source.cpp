/*
 * Loads a rendered picture with the JSON beside it and converts the pixel measures there into
 * world units. PictureSource::Load checks the names, reads both files and keeps the hit areas as
 * raw JSON and the spots in pixels; ShapeOf then turns one hit area at a time into a HitShape,
 * given the same picture's pixel size. Points go through ToUnits, which moves the origin and flips
 * y, while lengths are only divided by kPixelsPerUnit. Problems that refuse the level are thrown
 * as Refusal, with the caller's `where` in front of the text.
 */
#include "picture_source.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/content_package.h"
#include "platform/files.h"

namespace km::pack {
namespace {

// The outline is built around the origin in pixels, turned, moved to the hit's centre and only
// then converted, because ToUnits flips y and would reverse the turn. For a box 200 by 100 at 30
// degrees, the corner (100, -50) turns to about (111.6, 6.7) before the centre is added.
std::vector<QPointF> Corners(const Json& hit, QSizeF size, bool capsule) {
  // A turned box or capsule becomes a polygon: hit shapes carry no turn of their own.
  const double w = Num(hit, "width"), h = Num(hit, "height"), a = Num(hit, "angle") * std::numbers::pi / 180;
  std::vector<QPointF> local;
  if (!capsule) {
    local = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  } else {
    const bool vertical = h >= w;
    // r is the radius of the round ends and half the distance from the middle to each end's
    // centre. With w 40 and h 100, r is 20 and half is 30, so the ends reach 50, which is h / 2.
    // Equal sides give half 0, a circle.
    const double r = std::min(w, h) / 2, half = std::max(w, h) / 2 - r;
    for (int end = 0; end < 2; ++end) {
      // Each round end is a half circle of nine points, the two joined by the straight sides.
      const double start = (vertical ? std::numbers::pi : -std::numbers::pi / 2) + end * std::numbers::pi;
      // Each centre must lie on the side its half circle sweeps: top then bottom when vertical,
      // right then left when horizontal. Otherwise the outline would cross itself.
      const QPointF centre = vertical ? QPointF(0, end ? half : -half) : QPointF(end ? -half : half, 0);
      for (int i = 0; i <= 8; ++i) {
        const double t = start + std::numbers::pi * i / 8;
        local.push_back(centre + QPointF(r * std::cos(t), r * std::sin(t)));
      }
    }
  }
  std::vector<QPointF> out;
  const QPointF c(Num(hit, "x"), Num(hit, "y"));
  for (QPointF p : local) {  // clockwise on the picture, y down
    const QPointF turned(p.x() * std::cos(a) - p.y() * std::sin(a),
                         p.x() * std::sin(a) + p.y() * std::cos(a));
    out.push_back(ToUnits(c + turned, size));
  }
  return out;
}

/// An area or variant name as the picture build makes them: "wedged-door", "open-tin+oily-rags".
bool PlainName(const std::string& name) {
  // Slashes and dots fail, so a name cannot lead to another folder, and PictureName can turn "+"
  // into "." without two variants of an area getting the same name.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '+';
  });
}

}  // namespace

// A missing key and a value of another type both give an empty string, so ShapeOf refuses either
// as an unknown shape.
std::string Text(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Zero stands for a missing or non-numeric value, so a hit area without an angle counts as not
// turned.
double Num(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

// In a picture of 800 by 600, the pixel (500, 100) becomes (1, 2): 100 pixels right of the centre
// and 200 above it.
QPointF ToUnits(QPointF px, QSizeF size) {
  return {(px.x() - size.width() / 2) / kPixelsPerUnit, (size.height() / 2 - px.y()) / kPixelsPerUnit};
}

HitShape ShapeOf(const Json& hit, QSizeF size, const std::string& where) {
  const std::string shape = Text(hit, "shape");
  HitShape s;
  const QPointF centre = ToUnits({Num(hit, "x"), Num(hit, "y")}, size);
  if (shape == "box" || shape == "capsule") {
    // Half a turn maps a box or capsule onto itself, so 0 up to 180 covers every angle. std::fmod
    // keeps the sign of its input, hence the second pass: -30 gives 150, and 270 gives 90.
    const double angle = std::fmod(std::fmod(Num(hit, "angle"), 180) + 180, 180);
    double w = Num(hit, "width"), h = Num(hit, "height");
    if (angle != 0 && angle != 90) {
      s.kind = HitShape::Kind::Polygon;
      s.points = Corners(hit, size, shape == "capsule");
      return s;
    }
    // A quarter turn only exchanges the sides, so the shape can stay a box or capsule: 300 by 100
    // at 90 degrees becomes 1 by 3 units. The direction below has to be taken after this swap.
    if (angle == 90) std::swap(w, h);
    s.kind = shape == "box" ? HitShape::Kind::Box : HitShape::Kind::Capsule;
    s.offset = centre;
    s.size = {w / kPixelsPerUnit, h / kPixelsPerUnit};
    s.direction = h >= w ? HitShape::Direction::Vertical : HitShape::Direction::Horizontal;
  } else if (shape == "circle") {
    s.kind = HitShape::Kind::Circle;
    s.offset = centre;
    s.radius = Num(hit, "radius") / kPixelsPerUnit;
  } else if (shape == "edge" || shape == "polygon") {
    s.kind = shape == "edge" ? HitShape::Kind::Edge : HitShape::Kind::Polygon;
    const Json paths = hit.value("paths", Json::array());
    const Json points = shape == "edge"                      ? hit.value("points", Json::array())
                        : paths.is_array() && !paths.empty() ? paths[0]
                                                             : Json::array();
    // Entries that are not a pair of numbers are skipped, so the minimum below counts usable
    // points only.
    for (const Json& p : points)
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
        s.points.push_back(ToUnits({p[0].get<double>(), p[1].get<double>()}, size));
    s.radius = Num(hit, "radius") / kPixelsPerUnit;
    if (s.points.size() < (shape == "edge" ? 2u : 3u)) throw Refusal(where + "a hit area has too few points");
  } else {
    throw Refusal(where + "a hit area has an unknown shape \"" + shape + "\"");
  }
  return s;
}

QString PictureName(const std::string& area, const std::string& variant) {
  return QString::fromStdString(area + "_" + variant + ".png").replace(u'+', u'.');
}

// The pointer leads into this picture's own list, so it must not outlive the picture or a change
// to spots. The first of several equal names wins, and null means there is none.
const Spot* Picture::FindSpot(const std::string& name) const {
  for (const Spot& s : spots)
    if (s.name == name) return &s;
  return nullptr;
}

Picture PictureSource::Load(const std::string& area, const std::string& variant, const std::string& where) {
  // Names are checked rather than escaped: an escaped "+" of a combined variant would name no file.
  if (!PlainName(area) || !PlainName(variant))
    throw Refusal(where + "\"" + area + "/" + variant +
                  "\" may hold only lower-case letters, digits, \"-\", \"_\" and \"+\"");
  const QString stem = folder_ + "/" + QString::fromStdString(area + "/" + variant);
  // Both files are noted before they are read, so a refused picture's files are listed too.
  // Loading a picture twice lists them twice.
  read_ << stem + ".png" << stem + ".json";
  auto bytes = ReadWholeFile(stem + ".png");
  if (!bytes) throw Refusal(where + "picture " + area + "/" + variant + ".png is missing");
  auto text = ReadWholeFile(stem + ".json");
  auto json = text ? ParseJson(text->toStdString()) : std::nullopt;
  if (!json || !json->is_object())
    throw Refusal(where + "the hit areas of " + area + "/" + variant + " (.json) are missing or damaged");
  Picture p;
  const auto size = PictureSize(*bytes);
  if (!size) throw Refusal(where + "picture " + area + "/" + variant + ".png is not a PNG");
  p.pixels = QSizeF(*size);
  p.view = int(Num(*json, "view"));
  // Hit areas stay as JSON here; ShapeOf converts them later, using the size kept in pixels.
  p.hits = json->value("hits", Json::array());
  for (const Json& s : json->value("spots", Json::array()))
    if (s.is_object()) p.spots.push_back({Text(s, "name"), {Num(s, "x"), Num(s, "y")}, Num(s, "radius")});
  p.bytes = *bytes;
  return p;
}

}  // namespace km::pack
