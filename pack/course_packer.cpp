// The hatch-cover course's levels: drag levels (question types 5 to 9, hotspot groups and arrows) and
// tap levels (types 1 to 4). Every refusal names the file and the question.

#include <set>

#include "content/content_names.h"
#include "level_content.h"

namespace km::pack {
namespace {

constexpr double kArrowAngle = -45;  // pointing down and to the right, from the upper left

// The other course levels are tap levels. PackCourse chooses between Drag and Tap, and the range
// of "quesType" it admits, by this alone.
bool DragLevel(int level) { return level == 1 || level == 2 || level == 3 || level == 8; }

// Gathers one course level while PackCourse walks its questions: Drag and Tap add groups under
// `root`, arrow markers under `arrows` and pictures straight to `content`, and PackCourse adds the
// nodes to the package at the end. The file, picture source and content are references, so they
// must outlive it.
struct CourseLevel {
  int level;
  const std::string& file;
  PictureSource& pictures;
  LevelContent& content;
  Node root;
  Node arrows;
  std::map<QString, QStringList> lists;
  // One entry per tap question, empty where it names no review picture, so that an index here is
  // the question's index.
  QStringList review;

  /// The picture a question names as {"area", "variant"}, added to the package.
  std::pair<QString, Picture> Take(const Json& ref, const std::string& where) {
    if (!ref.is_object() || Text(ref, "area").empty() || Text(ref, "variant").empty())
      throw Refusal(where + "a picture needs an \"area\" and a \"variant\"");
    const std::string area = Text(ref, "area"), variant = Text(ref, "variant");
    Picture picture = pictures.Load(area, variant, where);
    const QString name = PictureName(area, variant);
    content.AddPicture(name, picture.bytes, where);
    return {name, std::move(picture)};
  }

  /// A list of texts that must be there, different from each other, `least` to `most` of them.
  static void Distinct(const QStringList& texts, int least, int most, const char* what,
                       const std::string& where) {
    if (texts.size() < least || texts.size() > most)
      throw Refusal(where + "needs " + std::to_string(least) + " to " + std::to_string(most) + " " + what);
    // A null QString equals an empty one, so this finds any empty text. The set drops duplicates:
    // "Rod", "Nut", "Rod" leaves 2 of 3 and is refused.
    if (texts.contains(QString()) ||
        std::set<QString>(texts.begin(), texts.end()).size() != size_t(texts.size()))
      throw Refusal(where + "its " + what + " must be different and not empty");
  }

  // Checks a question of type 5 to 9 and writes it out: pictures go to `set`, texts to `entry`
  // under keys numbered from 1. Values pass through `put` as text, numbers included. Nothing is
  // undone when a check fails halfway; the Refusal ends the packing of the whole level.
  void Drag(const Json& q, int type, const QString& id, QStringList& set, Json& entry,
            const std::string& where) {
    const auto put = [&](const std::string& key, const QString& value) { entry[key] = value.toStdString(); };
    if (type == 5) {
      const QString tag = QString::fromStdString(Text(q, "textTobeDetect"));
      if (tag.isEmpty()) throw Refusal(where + "needs a \"textTobeDetect\"");
      const Json& shown = q.value("pictures", Json());
      if (!shown.is_array() || shown.size() != 3) throw Refusal(where + "type 5 shows three \"pictures\"");
      QStringList captions;
      for (std::size_t k = 0; k < 3; ++k) {
        set << Take(shown[k], where).first;
        captions << QString::fromStdString(Text(shown[k], "img_text"));
        put("img_text_" + std::to_string(k + 1), captions.back());
      }
      Distinct(captions, 3, 3, "captions", where);
      if (!captions.contains(tag))
        throw Refusal(where + "no picture is captioned \"" + tag.toStdString() + "\"");
      put("textTobeDetect", tag);
      put("hint_1", QString::fromStdString(Text(q, "hint_1")));
      put("hint_2", QString::fromStdString(Text(q, "hint_2")));
      put("totalDrags", "1");
    } else if (type == 6) {
      const Json& shown = q.value("pictures", Json());
      if (!shown.is_array()) throw Refusal(where + "type 6 needs \"pictures\", each with its \"text\"");
      QStringList texts;
      for (std::size_t k = 0; k < shown.size(); ++k) {
        // From the fifth picture on only the text is collected, which is enough for the count
        // below to refuse the list.
        if (k < 4) set << Take(shown[k], where).first;
        texts << QString::fromStdString(Text(shown[k], "text"));
      }
      // Only four pictures carry a caption: a fifth tag would have nowhere to go.
      Distinct(texts, 2, 4, "pictures with texts", where);
      for (int k = 0; k < texts.size(); ++k) {
        put("Text_" + std::to_string(k + 1), texts[k]);
        put("img_text_" + std::to_string(k + 1), texts[k]);
      }
      put("totalDrags", QString::number(texts.size()));
    } else if (type == 7) {
      auto [name, picture] = Take(q.value("picture", Json()), where);
      set << name;
      const Json& spots = q.value("hotspots", Json());
      if (!spots.is_array())
        throw Refusal(where + "type 7 needs \"hotspots\", each a \"spot\" and its \"text\"");
      // The group is named by the question's id and its circles "1", "2" and so on, the same
      // numbers as in the Text_1, Text_2 written below: the shared number ties a circle to its
      // text.
      Node* group = root.Add(id);
      group->sprite = name;
      group->spriteSize = picture.pixels / kPixelsPerUnit;
      QStringList texts;
      for (std::size_t k = 0; k < spots.size(); ++k) {
        const Spot* spot = picture.FindSpot(Text(spots[k], "spot"));
        if (!spot)
          throw Refusal(where + "hotspot \"" + Text(spots[k], "spot") + "\" is not a spot of " +
                        name.toStdString());
        Node* circle = group->Add(QString::number(k + 1));
        // Spots are measured in pixels of the picture; centre and radius are both brought to the
        // units of the sprite size above.
        circle->position = ToUnits(spot->centre, picture.pixels);
        circle->shapes.push_back({.kind = HitShape::Kind::Circle, .radius = spot->radius / kPixelsPerUnit});
        texts << QString::fromStdString(Text(spots[k], "text"));
      }
      Distinct(texts, 2, 6, "hotspots with texts", where);
      for (int k = 0; k < texts.size(); ++k) put("Text_" + std::to_string(k + 1), texts[k]);
      put("totalDrags", QString::number(texts.size()));
    } else {
      auto [name, picture] = Take(q.value("picture", Json()), where);
      set << name;
      QStringList options;
      for (const Json& o : q.value("options", Json::array()))
        options << QString::fromStdString(o.is_string() ? o.get<std::string>() : "");
      Distinct(options, 2, 5, "options", where);
      // Counts from 1, like the Text_ keys: with three options 1 to 3 pass, and 0 or 4 is refused.
      const int right = int(Num(q, "Correct_Option"));
      if (right < 1 || right > options.size())
        throw Refusal(where + "\"Correct_Option\" " + std::to_string(right) + " is none of its " +
                      std::to_string(options.size()) + " options");
      const std::string arrow = Text(q, "arrow");
      if (type == 9 && !arrow.empty()) throw Refusal(where + "type 9 shows no arrow; type 8 does");
      if (type == 8) {
        if (ContentNames(QString(), 3, level).ArrowName().isEmpty())
          throw Refusal(where + "type 8 points an arrow, and only levels 2 and 3 carry arrows");
        const Spot* spot = picture.FindSpot(arrow);
        if (!spot) throw Refusal(where + "arrow \"" + arrow + "\" is not a spot of " + name.toStdString());
        Node* a = arrows.Add(id);
        a->position = ToUnits(spot->centre, picture.pixels);
        // A question's "arrowAngle" replaces the default even when it is 0, since the test is for
        // the key and not its value.
        a->rotation = q.contains("arrowAngle") ? Num(q, "arrowAngle") : kArrowAngle;
      }
      for (int k = 0; k < options.size(); ++k) put("Text_" + std::to_string(k + 1), options[k]);
      put("Correct_Option", QString::number(right));
      put("Hint_1", QString::fromStdString(Text(q, "Hint_1")));
      put("Hint_2", QString::fromStdString(Text(q, "Hint_2")));
      put("totalDrags", "1");
    }
  }

  // Checks a question of type 1 to 4, puts its pictures and hit areas under a group named by its
  // id, and writes its quiz entry. Types 1 and 2 count defects, types 3 and 4 count the places of
  // a single defect.
  void Tap(const Json& q, int type, const QString& id, QStringList& set, Json& entry,
           const std::string& where) {
    const Json& defects = q.value("defects", Json());
    if (!defects.is_array() || defects.empty()) throw Refusal(where + "\"defects\" must name what to find");
    // Refuses when just one side holds: type 2 with one defect, or type 1, 3 or 4 with several.
    if ((type == 2) != (defects.size() > 1))
      throw Refusal(where + (type == 2 ? "type 2 asks for two defects or more" : "asks for one defect"));
    if (Text(q, "FirstHint").empty() || Text(q, "Answer").empty())
      throw Refusal(where + "needs a \"FirstHint\" and an \"Answer\"");
    const TapPictures tap = AddTapPictures(*root.Add(id), q, defects, type >= 3, pictures, content, where);
    set << tap.first;
    const int hits = tap.hits;
    // The number of places is known only once AddTapPictures has matched the defect with the
    // picture's hit areas. Two areas must be declared as type 3, five as type 4.
    if ((type == 3 && hits != 2) || (type == 4 && hits < 3))
      throw Refusal(where + "type " + std::to_string(type) + " asks for one defect at " +
                    (type == 3 ? "two places" : "three places or more") + ", and the picture has " +
                    std::to_string(hits));
    const std::string area = Text(q, "area"), second = Text(q, "review");
    if (!second.empty()) {
      const QString r = PictureName(area, second);
      content.AddPicture(r, pictures.Load(area, second, where).bytes, where);
    }
    review << (second.empty() ? QString() : PictureName(area, second));
    entry["FirstHint"] = Text(q, "FirstHint");
    entry["SecondHint"] = Text(q, "SecondHint");
    entry["Answer"] = Text(q, "Answer");
    entry["quesTitle"] = Text(q, "quesTitle");
    entry["NameofImage"] = tap.image;
    // Types 1 and 2 count defects, not areas: a type 2 question whose two defects have 3 hit areas
    // between them gets 2.
    entry["totalDrags"] = type >= 3 ? hits : int(defects.size());
    entry["View"] = tap.view;
  }
};

}  // namespace

// Sends each question to Drag or Tap, so that `content.quiz` follows the order of `questions`, and
// adds the finished nodes to the package last. The first fault throws a Refusal and leaves
// `content` half filled, so a caller must not go on to use it.
void PackCourse(const Json& questions, int level, const std::string& file, PictureSource& pictures,
                LevelContent& content) {
  const ContentNames names(QString(), 3, level);
  CourseLevel c{level, file, pictures, content, Node(names.colliderString), Node(names.ArrowName()), {}, {}};
  const bool drag = DragLevel(level);
  std::set<std::string> ids;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const std::string where = file + ": question " + std::to_string(i + 1) + ": ";
    const Json& q = questions[i];
    if (!q.is_object()) throw Refusal(where + "is not an object");
    const int type = int(Num(q, "quesType"));
    if (drag && (type < 5 || type > 9)) throw Refusal(where + "a drag level takes \"quesType\" 5 to 9");
    if (!drag && (type < 1 || type > 4)) throw Refusal(where + "a tap level takes \"quesType\" 1 to 4");
    // Without a "ques_id" the second question of level 4 becomes "l4_q2". Such a made-up id can
    // also collide with one given by hand, which the check below refuses like any other repeat.
    const std::string id = Text(q, "ques_id").empty()
                               ? "l" + std::to_string(level) + "_q" + std::to_string(i + 1)
                               : Text(q, "ques_id");
    if (!ids.insert(id).second) throw Refusal(where + "\"ques_id\" " + id + " is taken");
    QStringList set;
    // The quiz data of a drag level holds text only; a tap level's numbers are numbers.
    Json entry = Json::object();
    entry["quesType"] = drag ? Json(std::to_string(type)) : Json(type);
    entry["ques_id"] = id;
    if (drag)
      c.Drag(q, type, QString::fromStdString(id), set, entry, where);
    else
      c.Tap(q, type, QString::fromStdString(id), set, entry, where);
    c.lists[QStringLiteral("QueImages_%1").arg(i + 1)] = set;
    content.quiz.push_back(entry);
  }
  // Drag leaves `review` empty, so a drag level never gets this list. A tap level gets it whole,
  // blanks included, as soon as one question has a review picture.
  if (std::any_of(c.review.begin(), c.review.end(), [](const QString& r) { return !r.isEmpty(); }))
    c.lists[QStringLiteral("quesSpriteR")] = c.review;
  content.package.AddObject(c.root.name, c.root, c.lists);
  // Added only when there is a type 8 question, which Drag admits only where the arrows' name is
  // not empty.
  if (!c.arrows.children().empty()) content.package.AddObject(c.arrows.name, c.arrows);
}

}  // namespace km::pack
