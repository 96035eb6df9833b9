/*
 * Writes and reads a file made of a short header, a JSON index and the picture bytes end to end.
 * PackageWriter collects objects and pictures in memory and Bytes lays them out.
 * PackageReader::Open has to succeed first, because LoadObject and ReadPicture work from the
 * entries it keeps. Node trees pass through NodeToJson and NodeFromJson, whose reading helpers
 * throw on bad data, while Open and ReadPicture report a failure as a returned line. PictureSize
 * measures pictures on both sides, so that the index can be compared with the stored bytes.
 */
#include "content/content_package.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>
#include <stdexcept>

namespace km {
namespace {

constexpr char kMagic[4] = {'K', 'M', 'P', 'K'};
// Open accepts exactly this number, so raising it makes the reader refuse packages written before
// the change.
constexpr quint32 kVersion = 1;
// The magic is at byte 0, the version at 4 and the index length at 8, four bytes each, so the
// index starts at byte 12.
constexpr int kHeader = 12;

using Error = std::runtime_error;

// The first character is matched apart from the rest so that a name cannot begin with a dot.
// Slashes are in neither set, so "../a" and "a/b" both fail.
bool PlainName(const QString& name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
  return plain.match(name).hasMatch();
}

Json Point(QPointF p) { return Json::array({p.x(), p.y()}); }

// The size is tested before the elements are touched, because indexing a const array past its end
// is undefined. A null, which stands for a missing "size", fails the first test and throws.
QPointF PointFrom(const Json& j, const char* what) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw Error(std::string(what) + " is not a pair of numbers");
  return {j[0].get<double>(), j[1].get<double>()};
}

// Only a missing key takes the fallback. A key that holds something other than a number throws, so
// a damaged value does not pass for the default.
double Number(const Json& object, const char* key, double fallback) {
  if (!object.contains(key)) return fallback;
  if (!object[key].is_number()) throw Error(std::string(key) + " is not a number");
  return object[key].get<double>();
}

// These words are part of the file format. ShapeFromJson compares against the same ones, so a new
// kind has to be added in both places.
const char* KindName(HitShape::Kind kind) {
  switch (kind) {
    case HitShape::Kind::Box:
      return "box";
    case HitShape::Kind::Capsule:
      return "capsule";
    case HitShape::Kind::Circle:
      return "circle";
    case HitShape::Kind::Edge:
      return "edge";
    case HitShape::Kind::Polygon:
      return "polygon";
  }
  return "box";
}

// Writes just the fields the kind uses. The fallthroughs share code: a capsule writes its
// direction and then the size like a box, an edge its radius and then the points like a polygon. A
// zero offset and an enabled shape are left out.
Json ShapeToJson(const HitShape& s) {
  Json j = {{"kind", KindName(s.kind)}};
  if (s.offset != QPointF()) j["offset"] = Point(s.offset);
  switch (s.kind) {
    case HitShape::Kind::Capsule:
      j["direction"] = s.direction == HitShape::Direction::Vertical ? "vertical" : "horizontal";
      [[fallthrough]];
    case HitShape::Kind::Box:
      j["size"] = Json::array({s.size.width(), s.size.height()});
      break;
    case HitShape::Kind::Circle:
      j["radius"] = s.radius;
      break;
    case HitShape::Kind::Edge:
      j["radius"] = s.radius;
      [[fallthrough]];
    case HitShape::Kind::Polygon: {
      Json points = Json::array();
      for (QPointF p : s.points) points.push_back(Point(p));
      j["points"] = points;
      break;
    }
  }
  if (!s.enabled) j["enabled"] = false;
  return j;
}

HitShape ShapeFromJson(const Json& j) {
  if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string()) throw Error("a shape has no kind");
  HitShape s;
  const std::string kind = j["kind"].get<std::string>();
  if (kind == "box")
    s.kind = HitShape::Kind::Box;
  else if (kind == "capsule")
    s.kind = HitShape::Kind::Capsule;
  else if (kind == "circle")
    s.kind = HitShape::Kind::Circle;
  else if (kind == "edge")
    s.kind = HitShape::Kind::Edge;
  else if (kind == "polygon")
    s.kind = HitShape::Kind::Polygon;
  else
    throw Error("unknown shape kind \"" + kind + "\"");
  if (j.contains("offset")) s.offset = PointFrom(j["offset"], "offset");
  if (s.kind == HitShape::Kind::Box || s.kind == HitShape::Kind::Capsule) {
    // A missing size becomes null here and PointFrom throws, so a box or capsule cannot come
    // without one. Zero is accepted, negative is not.
    const QPointF size = PointFrom(j.value("size", Json()), "size");
    if (size.x() < 0 || size.y() < 0) throw Error("a shape has a negative size");
    s.size = {size.x(), size.y()};
  }
  // A missing direction reads as vertical. Any string other than "horizontal" leaves the direction
  // a new HitShape starts with.
  if (s.kind == HitShape::Kind::Capsule && j.value("direction", "vertical") == "horizontal")
    s.direction = HitShape::Direction::Horizontal;
  if (s.kind == HitShape::Kind::Circle || s.kind == HitShape::Kind::Edge) s.radius = Number(j, "radius", 0);
  if (s.kind == HitShape::Kind::Edge || s.kind == HitShape::Kind::Polygon) {
    const Json& points = j.value("points", Json::array());
    if (!points.is_array() || points.size() > PackageLimits::kPoints)
      throw Error("a shape has too many points");
    for (const Json& p : points) s.points.push_back(PointFrom(p, "a point"));
    // A missing list was read as an empty one and ends here. Two points are enough for an edge,
    // while a polygon needs three.
    if (s.points.size() < (s.kind == HitShape::Kind::Polygon ? 3u : 2u))
      throw Error("a shape has too few points");
  }
  // A value that is not a boolean turns the shape off; a missing key leaves the default.
  if (j.contains("enabled")) s.enabled = j["enabled"].is_boolean() && j["enabled"].get<bool>();
  return s;
}

// Depth is per branch, but count is one counter passed by reference through the whole tree. Both
// are tested before the node is made and its children are visited, which bounds the recursion. The
// 4096th node still passes and the next one throws; the unique pointers then free what was built
// so far.
std::unique_ptr<Node> ReadNode(const Json& j, int depth, int& count) {
  if (!j.is_object()) throw Error("a node is not an object");
  if (depth > PackageLimits::kDepth) throw Error("the tree is nested too deep");
  if (++count > PackageLimits::kNodes) throw Error("the tree has too many nodes");
  auto node = std::make_unique<Node>(QString::fromStdString(JsonText(j, "name")));
  // Unlike a shape's "enabled", a value that is not a boolean counts as active here.
  if (j.contains("active")) node->active = !j["active"].is_boolean() || j["active"].get<bool>();
  if (j.contains("position")) node->position = PointFrom(j["position"], "position");
  node->rotation = Number(j, "rotation", 0);
  if (j.contains("scale")) node->scale = PointFrom(j["scale"], "scale");
  node->sprite = QString::fromStdString(JsonText(j, "sprite"));
  if (j.contains("spriteSize")) {
    const QPointF size = PointFrom(j["spriteSize"], "spriteSize");
    node->spriteSize = {size.x(), size.y()};
  }
  if (j.contains("shapes")) {
    const Json& shapes = j["shapes"];
    if (!shapes.is_array() || shapes.size() > PackageLimits::kShapes)
      throw Error("a node has too many shapes");
    for (const Json& s : shapes) node->shapes.push_back(ShapeFromJson(s));
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) throw Error("children is not a list");
    for (const Json& c : j["children"]) node->Add(ReadNode(c, depth + 1, count));
  }
  return node;
}

// Numbers in the header are little-endian whatever the host's byte order, so a package can be
// moved between machines.
quint32 ReadU32(const char* p) { return qFromLittleEndian<quint32>(p); }

void AppendU32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

}  // namespace

// Fields at their usual value are left out: active, position (0, 0), rotation 0 and scale (1, 1).
// ReadNode leaves a missing field at the node's default or sets it to zero, so those defaults and
// these tests must change together.
Json NodeToJson(const Node& node) {
  Json j = {{"name", node.name.toStdString()}};
  if (!node.active) j["active"] = false;
  if (node.position != QPointF()) j["position"] = Point(node.position);
  if (node.rotation != 0) j["rotation"] = node.rotation;
  if (node.scale != QPointF(1, 1)) j["scale"] = Point(node.scale);
  if (!node.sprite.isEmpty()) {
    j["sprite"] = node.sprite.toStdString();
    // The size goes with the sprite name: a node without a sprite loses its spriteSize when
    // written.
    j["spriteSize"] = Json::array({node.spriteSize.width(), node.spriteSize.height()});
  }
  if (!node.shapes.empty()) {
    Json shapes = Json::array();
    for (const HitShape& s : node.shapes) shapes.push_back(ShapeToJson(s));
    j["shapes"] = shapes;
  }
  if (!node.children().empty()) {
    Json children = Json::array();
    for (const auto& c : node.children()) children.push_back(NodeToJson(*c));
    j["children"] = children;
  }
  return j;
}

std::unique_ptr<Node> NodeFromJson(const Json& json) {
  // The count starts anew for each tree, which makes the node limit one per object. The root has
  // depth 0, so with a limit of 16 a tree may have 17 levels.
  int count = 0;
  return ReadNode(json, 0, count);
}

std::optional<QSize> PictureSize(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // No format is given to the reader, so it is detected from the bytes and a file name's extension
  // plays no part.
  const QByteArray format = reader.format();
  if (format != "png" && format != "jpeg") return std::nullopt;
  const QSize size = reader.size();
  if (!size.isValid()) return std::nullopt;
  return size;
}

void PackageWriter::AddObject(const QString& name, const Node& root,
                              const std::map<QString, QStringList>& lists) {
  Json list = Json::object();
  for (const auto& [key, values] : lists) {
    Json names = Json::array();
    for (const QString& v : values) names.push_back(v.toStdString());
    list[key.toStdString()] = names;
  }
  objects_.push_back({{"name", name.toStdString()}, {"node", NodeToJson(root)}, {"lists", list}});
}

// Every check comes before the first change, so a refused picture leaves the writer as it was.
std::optional<std::string> PackageWriter::AddPicture(const QString& name, const QByteArray& bytes) {
  if (!PlainName(name)) return "picture name \"" + name.toStdString() + "\" is not a plain file name";
  if (Has(name)) return "picture \"" + name.toStdString() + "\" is there twice";
  const auto size = PictureSize(bytes);
  if (!size) return "picture \"" + name.toStdString() + "\" is neither a PNG nor a JPEG";
  if (size->width() > PackageLimits::kPictureSide || size->height() > PackageLimits::kPictureSide ||
      bytes.size() > PackageLimits::kPictureBytes)
    return "picture \"" + name.toStdString() + "\" is too large";
  // The offset is the blob length before this picture is appended, so the entry has to be made
  // first. Pictures of 100 and 50 bytes get offsets 0 and 100, counted from the end of the index,
  // whose length is not known yet.
  pictures_.push_back({{"name", name.toStdString()},
                       {"offset", blobs_.size()},
                       {"size", bytes.size()},
                       {"width", size->width()},
                       {"height", size->height()}});
  blobs_.append(bytes);
  return std::nullopt;
}

bool PackageWriter::Has(const QString& picture) const {
  for (const Json& p : pictures_)
    if (p["name"] == picture.toStdString()) return true;
  return false;
}

// The index is dumped first because its length goes into the header. With an index of 500 bytes
// the pictures start at byte 512, the same sum Open uses for blobStart_.
QByteArray PackageWriter::Bytes() const {
  const std::string index = DumpJson({{"version", kVersion}, {"objects", objects_}, {"pictures", pictures_}});
  QByteArray out(kMagic, 4);
  AppendU32(out, kVersion);
  AppendU32(out, quint32(index.size()));
  out.append(index.data(), qsizetype(index.size()));
  out.append(blobs_);
  return out;
}

std::optional<std::string> PackageReader::Open(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "cannot read the package: " + file.errorString().toStdString();
  const QByteArray header = file.read(kHeader);
  if (header.size() < kHeader || !header.startsWith(QByteArray(kMagic, 4))) return "not a content package";
  const quint32 version = ReadU32(header.constData() + 4);
  if (version != kVersion) return "content package version " + std::to_string(version) + " is not known";
  // Widened to 64 bits, so that adding the header size below cannot wrap. The length is checked
  // against the limit and the file size before that many bytes are read.
  const qint64 indexBytes = ReadU32(header.constData() + 8);
  const qint64 fileBytes = file.size();
  if (indexBytes > PackageLimits::kIndexBytes || kHeader + indexBytes > fileBytes)
    return "the package index is too large or cut short";
  const QByteArray text = file.read(indexBytes);
  auto index = ParseJson(std::string_view(text.constData(), std::size_t(text.size())));
  // The index is not const, so looking up a missing key adds a null, which then fails the array
  // test. The object test must come first, as a key lookup on another type throws.
  if (!index || !index->is_object() || !(*index)["objects"].is_array() || !(*index)["pictures"].is_array())
    return "the package index is damaged";
  objects_ = (*index)["objects"];
  if (objects_.size() > PackageLimits::kObjects) return "the package has too many objects";
  const Json& pictures = (*index)["pictures"];
  if (pictures.size() > PackageLimits::kPictures) return "the package has too many pictures";
  blobStart_ = kHeader + indexBytes;
  const qint64 blobBytes = fileBytes - blobStart_;
  for (const Json& p : pictures) {
    if (!p.is_object() || !p["name"].is_string() || !p["offset"].is_number_integer() ||
        !p["size"].is_number_integer() || !p["width"].is_number_integer() || !p["height"].is_number_integer())
      return "a picture entry of the package is damaged";
    const QString name = QString::fromStdString(p["name"].get<std::string>());
    const qint64 offset = p["offset"].get<qint64>(), size = p["size"].get<qint64>();
    const qint64 width = p["width"].get<qint64>(), height = p["height"].get<qint64>();
    if (!PlainName(name) || pictures_.count(name)) return "a picture name of the package is not usable";
    // Subtracting the size avoids the overflow that offset + size could have. With 150 blob bytes
    // and a size of 50, offset 100 passes and 101 fails; a size above 150 makes the right side
    // negative and fails for every offset.
    if (offset < 0 || size <= 0 || size > PackageLimits::kPictureBytes || offset > blobBytes - size)
      return "picture \"" + name.toStdString() + "\" lies outside the package";
    if (width <= 0 || height <= 0 || width > PackageLimits::kPictureSide ||
        height > PackageLimits::kPictureSide)
      return "picture \"" + name.toStdString() + "\" is too large";
    pictures_[name] = p;
  }
  path_ = path;
  return std::nullopt;
}

QStringList PackageReader::ObjectNames() const {
  QStringList names;
  for (const Json& o : objects_) names << QString::fromStdString(JsonText(o, "name"));
  return names;
}

QStringList PackageReader::PictureNames() const {
  QStringList names;
  for (const auto& [name, entry] : pictures_) names << name;
  return names;
}

// A missing object gives nothing, but a damaged one throws, so callers have to handle both. The
// tree is built anew on each call and belongs to the caller.
std::optional<PackageObject> PackageReader::LoadObject(const QString& name) const {
  for (const Json& o : objects_) {
    // Entries that are not objects are passed over, and the first entry with the name is taken.
    if (!o.is_object() || JsonText(o, "name") != name.toStdString()) continue;
    PackageObject object;
    object.root = NodeFromJson(o.value("node", Json()));
    const Json& lists = o.value("lists", Json::object());
    if (!lists.is_object()) throw Error("the lists of \"" + name.toStdString() + "\" are damaged");
    for (const auto& [key, values] : lists.items()) {
      if (!values.is_array() || values.size() > PackageLimits::kNodes)
        throw Error("list " + key + " is damaged");
      QStringList& out = object.lists[QString::fromStdString(key)];
      // An entry that is not a string becomes an empty one instead of being dropped, since the
      // position in the list tells which question it belongs to.
      for (const Json& v : values) out << QString::fromStdString(v.is_string() ? v.get<std::string>() : "");
    }
    return object;
  }
  return std::nullopt;
}

// Opens the file anew for each picture, so the file must stay in place after Open. The name and
// bytes are filled in before the last checks, so the picture is to be used only when no error line
// is returned.
std::optional<std::string> PackageReader::ReadPicture(const QString& name, Picture& picture) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return "the package has no picture \"" + name.toStdString() + "\"";
  const Json& entry = found->second;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(blobStart_ + entry["offset"].get<qint64>()))
    return "cannot read the package";
  picture.name = name;
  picture.bytes = file.read(entry["size"].get<qint64>());
  if (picture.bytes.size() != entry["size"].get<qint64>()) return "the package is cut short";
  const auto size = PictureSize(picture.bytes);
  const QSize declared(entry["width"].get<int>(), entry["height"].get<int>());
  // Open checked the side limit only on the sizes the index declares. Requiring equality here
  // carries that limit over to the picture's own header before anyone decodes it.
  if (!size || *size != declared)
    return "picture \"" + name.toStdString() + "\" is not what the package says";
  picture.size = *size;
  return std::nullopt;
}

}  // namespace km
