/*
 * Turns a level's source folder into its sealed archive. PackLevel reads level.json, hands the
 * questions of volume 3 to PackCourse and others to PackVoyage, then encrypts the package and the
 * quiz data and writes both to one zip. Both routes place tap pictures through AddTapPictures,
 * which calls AddTargets for the hit areas, and both fill the one LevelContent passed down by
 * reference. A node joins the package only once its questions are under it, and the package's
 * bytes are taken after that. A fault found on the way is thrown as a Refusal and becomes the
 * result's error text.
 */
#include "level_packer.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <set>

#include "content/content_defaults.h"
#include "content/content_names.h"
#include "content/package_cipher.h"
#include "content/quiz_data.h"
#include "level_content.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "state/ciphers.h"
#include "state/file_cipher.h"

namespace km::pack {

// The name alone decides: bytes given under a name already in the package are ignored, so callers
// must keep one name to one picture.
void LevelContent::AddPicture(const QString& name, const QByteArray& bytes, const std::string& where) {
  if (package.Has(name)) return;
  if (auto e = package.AddPicture(name, bytes)) throw Refusal(where + *e);
}

// Returns hit areas, not defects. One defect "crack" with 3 areas gives 3 either way: with
// `places` the children crack_1 to crack_3 hold one area each, without it all three lie on the
// group. Two defects "crack" and "rust" make a child each, holding all the areas of that defect.
int AddTargets(Node& group, const Json& defects, bool places, const Picture& picture, const std::string& name,
               const std::string& where) {
  int hits = 0;
  for (const Json& d : defects) {
    const std::string defect = d.is_string() ? d.get<std::string>() : std::string();
    std::vector<HitShape> shapes;
    for (const Json& h : picture.hits)
      if (Text(h, "defect") == defect) shapes.push_back(ShapeOf(h, picture.pixels, where));
    if (shapes.empty()) throw Refusal(where + "picture " + name + " has no hit area for \"" + defect + "\"");
    hits += int(shapes.size());
    // One defect is found on the group itself; several, or one at several places, each on a child.
    if (defects.size() == 1 && (!places || shapes.size() == 1)) {
      group.shapes = shapes;
    } else if (places) {
      for (std::size_t s = 0; s < shapes.size(); ++s)
        group.Add(QString::fromStdString(defect) + QStringLiteral("_%1").arg(s + 1))->shapes = {shapes[s]};
    } else {
      group.Add(QString::fromStdString(defect))->shapes = shapes;
    }
  }
  return hits;
}

// Loads each picture, hangs its sprite and hit areas on a node and reports the first picture's
// figures. With one "variant" that node is the group itself; with "variants" the group has no
// sprite of its own and each picture gets a child.
TapPictures AddTapPictures(Node& group, const Json& q, const Json& defects, bool places,
                           PictureSource& pictures, LevelContent& content, const std::string& where) {
  const std::string area = Text(q, "area");
  const bool several = q.contains("variants");
  std::vector<std::string> names;
  if (several) {
    const Json& list = q["variants"];
    if (q.contains("variant")) throw Refusal(where + "names a \"variant\" or \"variants\", not both");
    if (!list.is_array() || list.size() < 2)
      throw Refusal(where + "\"variants\" must name two pictures or more");
    for (const Json& v : list) names.push_back(v.is_string() ? v.get<std::string>() : std::string());
    // Repeats must be refused before the loop below: it knows the first picture by its name, and a
    // second one of that name would replace `tap` without being compared.
    if (std::set<std::string>(names.begin(), names.end()).size() != names.size())
      throw Refusal(where + "\"variants\" names a picture twice");
    // The review shows the variant that was played, with what was missed marked on it.
    if (q.contains("review")) throw Refusal(where + "a question of several variants takes no \"review\"");
  } else {
    names.push_back(Text(q, "variant"));
  }
  if (area.empty() || names.front().empty()) throw Refusal(where + "needs an \"area\" and a \"variant\"");
  TapPictures tap;
  for (const std::string& variant : names) {
    const Picture picture = pictures.Load(area, variant, where);
    const QString name = PictureName(area, variant);
    Node* node = several ? group.Add(QString::fromStdString(variant)) : &group;
    node->sprite = name;
    node->spriteSize = picture.pixels / kPixelsPerUnit;
    const int hits = AddTargets(*node, defects, places, picture, area + "/" + variant, where);
    // The first round fills `tap` and later rounds are measured against it: 2 hit areas followed
    // by a variant with 3 are refused.
    if (variant == names.front()) {
      tap = {name, area + "_" + variant, picture.view, hits};
    } else if (picture.view != tap.view) {
      throw Refusal(where + "variant " + variant + " and " + names.front() + " differ in orientation");
    } else if (hits != tap.hits) {
      throw Refusal(where + "variant " + variant + " has " + std::to_string(hits) + " hit areas and " +
                    names.front() + " " + std::to_string(tap.hits));
    }
    content.AddPicture(name, picture.bytes, where);
  }
  return tap;
}

// Appends one entry per question to `sprites`, `review` and the quiz list, so the same index means
// the same question in all three. The caller adds `root` to the package afterwards.
void PackVoyage(const Json& questions, const std::string& file, PictureSource& pictures, Node& root,
                QStringList& sprites, QStringList& review, LevelContent& content) {
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const std::string where = file + ": question " + std::to_string(i + 1) + ": ";
    const Json& q = questions[i];
    if (!q.is_object()) throw Refusal(where + "is not an object");
    const int gameType = int(Num(q, "GameType"));
    if (gameType != 0 && gameType != 4) throw Refusal(where + "\"GameType\" must be 0 or 4");
    const Json& defects = q.value("defects", Json());
    if (!defects.is_array() || defects.empty()) throw Refusal(where + "\"defects\" must name what to find");
    if (gameType == 4 && defects.size() != 1) throw Refusal(where + "GameType 4 asks for one defect");
    if (Text(q, "FirstHint").empty() || Text(q, "Answer").empty())
      throw Refusal(where + "needs a \"FirstHint\" and an \"Answer\"");

    // The group and the quiz entry's quesId carry the same name, "Q1", "Q2" and so on, counted
    // from 1.
    Node* group = root.Add(QStringLiteral("Q%1").arg(i + 1));
    const TapPictures tap = AddTapPictures(*group, q, defects, gameType == 4, pictures, content, where);
    // An explicit "Defects" wins. Otherwise GameType 4 counts places and GameType 0 counts
    // defects: one defect at 3 places gives 3, two defects with 3 areas between them give 2.
    const int count = q.contains("Defects") ? int(Num(q, "Defects"))
                      : gameType == 4       ? tap.hits
                                            : int(defects.size());
    if (count < 1) throw Refusal(where + "\"Defects\" must be at least 1");
    // More areas than the count are allowed: with 3 areas a count of 2 passes and a count of 4
    // does not.
    if (tap.hits < count)
      throw Refusal(where + "has " + std::to_string(tap.hits) + " hit areas for " + std::to_string(count) +
                    " defects");

    sprites << tap.first;
    const std::string area = Text(q, "area"), second = Text(q, "review");
    if (!second.empty())
      content.AddPicture(PictureName(area, second), pictures.Load(area, second, where).bytes, where);
    review << (second.empty() ? QString() : PictureName(area, second));

    QueData data;
    data.quesId = QStringLiteral("Q%1").arg(i + 1);
    data.FirstHint = QString::fromStdString(Text(q, "FirstHint"));
    data.SecondHint = QString::fromStdString(Text(q, "SecondHint"));
    data.Answer = QString::fromStdString(Text(q, "Answer"));
    data.quesTitle = QString::fromStdString(Text(q, "quesTitle"));
    data.NameofImage = QString::fromStdString(tap.image);
    data.Defects = count;
    data.GameType = gameType;
    data.View = tap.view;
    content.quiz.push_back(ToJson(data));
  }
}

Secrets Secrets::Defaults() {
  // The values go by position: archive password, package key text, file key text, file salt.
  return {std::string(content_defaults::kArchivePassword), std::string(content_defaults::kPackageKeyText),
          std::string(cipher_defaults::kFileKeyText), std::string(cipher_defaults::kFileSaltHex)};
}

// Exceptions derived from std::exception end here and become `result.error`. `archive` is set only
// once the zip is written, so a failed run leaves it unset.
PackResult PackLevel(const QString& source, const QString& pictures, const QString& outDir,
                     const Secrets& secrets) {
  const std::string file = QFileInfo(source + "/level.json").filePath().toStdString();
  PictureSource read(pictures);
  PackResult result;
  // Listed before the read, so that a missing level.json is still named as an input.
  result.inputs << source + "/level.json";
  try {
    auto text = ReadWholeFile(source + "/level.json");
    if (!text) throw Refusal(file + ": is missing");
    auto level = ParseJson(text->toStdString());
    if (!level || !level->is_object()) throw Refusal(file + ": is not a JSON object");
    if (Num(*level, "format") != 1) throw Refusal(file + ": \"format\" must be 1");
    const int v = int(Num(*level, "volume")), l = int(Num(*level, "level"));
    if (!ContentNames::HasArchive(v, l)) throw Refusal(file + ": this volume and level have no archive");
    const Json& questions = level->value("questions", Json());
    if (!questions.is_array() || questions.empty())
      throw Refusal(file + ": \"questions\" must list questions");

    LevelContent content;
    if (v == 3) {
      PackCourse(questions, l, file, read, content);
    } else {
      Node root(ContentNames(QString(), v, l).colliderString);
      QStringList sprites, review;
      PackVoyage(questions, file, read, root, sprites, review, content);
      std::map<QString, QStringList> lists{{QStringLiteral("quesSprite"), sprites}};
      if (std::any_of(review.begin(), review.end(), [](const QString& r) { return !r.isEmpty(); }))
        lists[QStringLiteral("quesSpriteR")] = review;
      content.package.AddObject(root.name, root, lists);
    }

    const auto sealed =
        package_cipher::Encrypt(content.package.Bytes().toStdString(), secrets.packageKeyText);
    if (!sealed) throw Refusal("the package key text does not make a key");
    const Encryption encryption(secrets.fileKeyText, secrets.fileSaltHex);
    const QString folder = ContentNames::FolderName(v, l);
    const std::vector<zip::Entry> entries{
        {(folder + "/" + ContentNames::PackageName(v, l)).toStdString(), *sealed},
        {(folder + "/" + ContentNames::QuizName(v, l)).toStdString(),
         encryption.Encrypt(DumpJson(content.quiz))}};
    if (!QDir().mkpath(outDir)) throw Refusal("cannot make " + outDir.toStdString());
    const QString archive = outDir + "/" + ContentNames::ArchiveName(v, l);
    if (auto e = zip::Write(archive, entries, secrets.archivePassword, zip::Protection::Traditional))
      throw Refusal(*e);
    result.archive = archive;
  } catch (const Refusal& refusal) {
    result.error = refusal.what();
  } catch (const std::exception& error) {
    // A Refusal is passed on as worded; other errors know nothing of the source, so the file's
    // name goes in front.
    result.error = file + ": " + error.what();
  }
  // Stands outside the try, so that a failed run also lists what the picture source reports.
  result.inputs << read.Read();
  return result;
}

}  // namespace km::pack
