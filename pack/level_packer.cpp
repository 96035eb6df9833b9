#include "level_packer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "content/content_defaults.h"
#include "content/content_names.h"
#include "content/content_package.h"
#include "content/package_cipher.h"
#include "content/quiz_data.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/zip.h"
#include "state/ciphers.h"
#include "state/file_cipher.h"

namespace km::pack {
namespace {

/// A refusal, already naming the file and the question.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Picture {
  QSizeF pixels;
  int view = 0;
  Json hits;
  QByteArray bytes;
};

std::string Text(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double Num(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

/// Picture pixels (origin top left, y down) to units about the picture's centre, y up.
QPointF ToUnits(QPointF px, QSizeF size) {
  return {(px.x() - size.width() / 2) / kPixelsPerUnit, (size.height() / 2 - px.y()) / kPixelsPerUnit};
}

std::vector<QPointF> Corners(const Json& hit, QSizeF size, bool capsule) {
  // A turned box or capsule becomes a polygon: hit shapes carry no turn of their own.
  const double w = Num(hit, "width"), h = Num(hit, "height"), a = Num(hit, "angle") * std::numbers::pi / 180;
  std::vector<QPointF> local;
  if (!capsule) {
    local = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  } else {
    const bool vertical = h >= w;
    const double r = std::min(w, h) / 2, half = std::max(w, h) / 2 - r;
    for (int end = 0; end < 2; ++end) {
      // Each round end is a half circle of nine points, the two joined by the straight sides.
      const double start = (vertical ? std::numbers::pi : -std::numbers::pi / 2) + end * std::numbers::pi;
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

HitShape ShapeOf(const Json& hit, QSizeF size, const std::string& where) {
  const std::string shape = Text(hit, "shape");
  HitShape s;
  const QPointF centre = ToUnits({Num(hit, "x"), Num(hit, "y")}, size);
  if (shape == "box" || shape == "capsule") {
    const double angle = std::fmod(std::fmod(Num(hit, "angle"), 180) + 180, 180);
    double w = Num(hit, "width"), h = Num(hit, "height");
    if (angle != 0 && angle != 90) {
      s.kind = HitShape::Kind::Polygon;
      s.points = Corners(hit, size, shape == "capsule");
      return s;
    }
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

/// An area or variant name as the picture build makes them: "wedged-door", "open-tin+oily-rags".
bool PlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '+';
  });
}

class Packer {
 public:
  Packer(QString source, QString pictures) : source_(std::move(source)), pictures_(std::move(pictures)) {}

  Picture Load(const std::string& area, const std::string& variant, const std::string& where) {
    // Names are checked rather than escaped: an escaped "+" of a combined variant would name no file.
    if (!PlainName(area) || !PlainName(variant))
      throw Refusal(where + "\"" + area + "/" + variant +
                    "\" may hold only lower-case letters, digits, \"-\", \"_\" and \"+\"");
    const QString stem = pictures_ + "/" + QString::fromStdString(area + "/" + variant);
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
    p.hits = json->value("hits", Json::array());
    p.bytes = *bytes;
    return p;
  }

  QString source_, pictures_;
};

/// The picture's name in the package, which allows no "+": a combined variant's defects are joined by ".".
QString PictureName(const std::string& area, const std::string& variant) {
  return QString::fromStdString(area + "_" + variant + ".png").replace(u'+', u'.');
}

}  // namespace

Secrets Secrets::Defaults() {
  return {std::string(content_defaults::kArchivePassword), std::string(content_defaults::kPackageKeyText),
          std::string(cipher_defaults::kFileKeyText), std::string(cipher_defaults::kFileSaltHex)};
}

PackResult PackLevel(const QString& source, const QString& pictures, const QString& outDir,
                     const Secrets& secrets) {
  const std::string file = QFileInfo(source + "/level.json").filePath().toStdString();
  try {
    auto text = ReadWholeFile(source + "/level.json");
    if (!text) throw Refusal(file + ": is missing");
    auto level = ParseJson(text->toStdString());
    if (!level || !level->is_object()) throw Refusal(file + ": is not a JSON object");
    if (Num(*level, "format") != 1) throw Refusal(file + ": \"format\" must be 1");
    const int v = int(Num(*level, "volume")), l = int(Num(*level, "level"));
    if (v == 3) throw Refusal(file + ": Volume 3 levels are not packed from this format");
    if (!ContentNames::HasArchive(v, l)) throw Refusal(file + ": this volume and level have no archive");
    const Json& questions = level->value("questions", Json());
    if (!questions.is_array() || questions.empty())
      throw Refusal(file + ": \"questions\" must list questions");

    Packer packer(source, pictures);
    PackageWriter package;
    Node root(ContentNames(QString(), v, l).colliderString);
    QStringList sprites, review;
    Json quiz = Json::array();
    for (std::size_t i = 0; i < questions.size(); ++i) {
      const std::string where = file + ": question " + std::to_string(i + 1) + ": ";
      const Json& q = questions[i];
      if (!q.is_object()) throw Refusal(where + "is not an object");
      const std::string area = Text(q, "area"), variant = Text(q, "variant");
      if (area.empty() || variant.empty()) throw Refusal(where + "needs an \"area\" and a \"variant\"");
      const Picture picture = packer.Load(area, variant, where);
      const int gameType = int(Num(q, "GameType"));
      if (gameType != 0 && gameType != 4) throw Refusal(where + "\"GameType\" must be 0 or 4");
      const Json& defects = q.value("defects", Json());
      if (!defects.is_array() || defects.empty()) throw Refusal(where + "\"defects\" must name what to find");
      if (gameType == 4 && defects.size() != 1) throw Refusal(where + "GameType 4 asks for one defect");
      if (Text(q, "FirstHint").empty() || Text(q, "Answer").empty())
        throw Refusal(where + "needs a \"FirstHint\" and an \"Answer\"");

      Node* group = root.Add(QStringLiteral("Q%1").arg(i + 1));
      group->sprite = PictureName(area, variant);
      group->spriteSize = picture.pixels / kPixelsPerUnit;
      int hits = 0;
      for (const Json& d : defects) {
        const std::string defect = d.is_string() ? d.get<std::string>() : std::string();
        std::vector<HitShape> shapes;
        for (const Json& h : picture.hits)
          if (Text(h, "defect") == defect) shapes.push_back(ShapeOf(h, picture.pixels, where));
        if (shapes.empty())
          throw Refusal(where + "picture " + area + "/" + variant + " has no hit area for \"" + defect +
                        "\"");
        hits += int(shapes.size());
        // One defect is found on the group itself; several, or one at several places, each on a child.
        if (defects.size() == 1 && (gameType == 0 || shapes.size() == 1)) {
          group->shapes = shapes;
        } else if (gameType == 4) {
          for (std::size_t s = 0; s < shapes.size(); ++s)
            group->Add(QString::fromStdString(defect) + QStringLiteral("_%1").arg(s + 1))->shapes = {
                shapes[s]};
        } else {
          group->Add(QString::fromStdString(defect))->shapes = shapes;
        }
      }
      const int count = q.contains("Defects") ? int(Num(q, "Defects"))
                        : gameType == 4       ? hits
                                              : int(defects.size());
      if (count < 1) throw Refusal(where + "\"Defects\" must be at least 1");
      if (hits < count)
        throw Refusal(where + "has " + std::to_string(hits) + " hit areas for " + std::to_string(count) +
                      " defects");

      if (!package.Has(PictureName(area, variant)))
        if (auto e = package.AddPicture(PictureName(area, variant), picture.bytes)) throw Refusal(where + *e);
      sprites << PictureName(area, variant);
      const std::string second = Text(q, "review");
      if (!second.empty()) {
        const Picture r = packer.Load(area, second, where);
        if (!package.Has(PictureName(area, second)))
          if (auto e = package.AddPicture(PictureName(area, second), r.bytes)) throw Refusal(where + *e);
      }
      review << (second.empty() ? QString() : PictureName(area, second));

      QueData data;
      data.quesId = QStringLiteral("Q%1").arg(i + 1);
      data.FirstHint = QString::fromStdString(Text(q, "FirstHint"));
      data.SecondHint = QString::fromStdString(Text(q, "SecondHint"));
      data.Answer = QString::fromStdString(Text(q, "Answer"));
      data.quesTitle = QString::fromStdString(Text(q, "quesTitle"));
      data.NameofImage = QString::fromStdString(area + "_" + variant);
      data.Defects = count;
      data.GameType = gameType;
      data.View = picture.view;
      quiz.push_back(ToJson(data));
    }
    std::map<QString, QStringList> lists{{QStringLiteral("quesSprite"), sprites}};
    if (std::any_of(review.begin(), review.end(), [](const QString& r) { return !r.isEmpty(); }))
      lists[QStringLiteral("quesSpriteR")] = review;
    package.AddObject(root.name, root, lists);

    const auto sealed = package_cipher::Encrypt(package.Bytes().toStdString(), secrets.packageKeyText);
    if (!sealed) throw Refusal("the package key text does not make a key");
    const Encryption encryption(secrets.fileKeyText, secrets.fileSaltHex);
    const QString folder = ContentNames::FolderName(v, l);
    const std::vector<zip::Entry> entries{
        {(folder + "/" + ContentNames::PackageName(v, l)).toStdString(), *sealed},
        {(folder + "/" + ContentNames::QuizName(v, l)).toStdString(), encryption.Encrypt(DumpJson(quiz))}};
    if (!QDir().mkpath(outDir)) throw Refusal("cannot make " + outDir.toStdString());
    const QString archive = outDir + "/" + ContentNames::ArchiveName(v, l);
    if (auto e = zip::Write(archive, entries, secrets.archivePassword, zip::Protection::Traditional))
      throw Refusal(*e);
    return {archive, {}};
  } catch (const Refusal& refusal) {
    return {{}, refusal.what()};
  } catch (const std::exception& error) {
    return {{}, file + ": " + error.what()};
  }
}

}  // namespace km::pack
