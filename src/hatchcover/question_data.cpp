/*
 * Turns a level's quiz list into typed records in QueData and works out the pass mark. GetSetFile
 * decrypts and parses the file, then ReadEntries checks each entry and stores it as the record
 * type its quesType calls for. Picture sets and hotspot groups must be set before that, because
 * entries are matched to pictures by position and to groups by id. Data that fails a check raises
 * QuestionDataError. The multiple-choice level goes through SetQuizDetails instead, which sets
 * only the question count and the pass mark.
 */
#include "hatchcover/question_data.h"

#include <QFile>

#include "platform/node.h"
#include "state/file_cipher.h"
#include "state/level_results.h"
#include "state/volume3.h"

namespace km {

namespace {

/// One entry of the list, whose values are all read as text.
struct Entry {
  // Held by reference, so an Entry must not outlive the list item it wraps.
  const Json& json;
  // A key whose value is null counts as missing.
  bool Has(const char* key) const { return json.contains(key) && !json[key].is_null(); }
  QString Text(const char* key) const {
    return Has(key) ? QString::fromStdString(JsonText(json, key)) : QString();
  }
  QString Required(const char* key) const {
    if (!Has(key)) throw QuestionDataError(std::string("a question has no \"") + key + "\"");
    return Text(key);
  }
  // Blanks around the digits are allowed, so " 12 " gives 12; an empty text, "1.5" or a value too
  // large for an int throws.
  static int Number(const QString& text, const char* key) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) throw QuestionDataError(std::string("\"") + key + "\" is not a whole number");
    return value;
  }
  int RequiredNumber(const char* key) const { return Number(Required(key), key); }
  // A missing key gives 0, but a present one that is no whole number still throws.
  int OptionalNumber(const char* key) const { return Has(key) ? Number(Text(key), key) : 0; }
  // Collects the keys `prefix`1 to `prefix``last` in order and closes up gaps: with only Text_1
  // and Text_3 present, the result has two texts, at positions 0 and 1.
  QStringList Present(const char* prefix, int last) const {
    QStringList texts;
    for (int k = 1; k <= last; ++k) {
      const std::string key = prefix + std::to_string(k);
      if (Has(key.c_str())) texts.append(Text(key.c_str()));
    }
    return texts;
  }
};

// A type without settings is worth 0 marks, so its drags add nothing to the credits.
int Marks(const Volume3_Lev& level, int type) {
  const Volume3_Lev_question_type* settings = level.questiontype_config.ForType(type);
  return settings ? settings->max_mark_per_defect : 0;
}

}  // namespace

void HatchCoverQueData::SetImagesAndHotspot(const Node* hotspots, int selectedLev) {
  // The groups borrow pointers into the node tree, so the tree must outlive them. A node's name
  // serves as the question id that HotspotFor looks up.
  if (hotspots)
    for (const auto& child : hotspots->children()) QueHotspot.append({child.get(), child->name});
  // The count comes from the picture sets, so QueImages must be filled before this call.
  totalQue = int(QueImages.size());
  for (int i = 0; i < QueImages.size(); ++i)
    QueImages[i].ques_id = QStringLiteral("l%1_q%2").arg(selectedLev).arg(i + 1);
}

void HatchCoverQueData::SetArrows(const Node* arrows) {
  // The arrows are borrowed pointers too; a null parent leaves the list empty.
  queArrows.clear();
  if (arrows)
    for (const auto& child : arrows->children()) queArrows.append(child.get());
}

void HatchCoverQueData::GetSetFile(const QString& folder, int selectedVol, int selectedLev,
                                   const Encryption& cipher, const Volume3_Lev& level,
                                   const QString& diagnosticFlag, std::mt19937& random) {
  QFile file(QStringLiteral("%1/EncquizDataVol%2Lev%3.txt").arg(folder).arg(selectedVol).arg(selectedLev));
  if (!file.open(QIODevice::ReadOnly)) throw QuestionDataError("the level's quiz data is missing");
  std::string plain;
  try {
    plain = cipher.Decrypt(file.readAll().toStdString());
  } catch (const std::exception&) {
    // A failure of the cipher is turned into the same error type as the other load failures, so a
    // caller has one type to handle.
    throw QuestionDataError("the level's quiz data cannot be read");
  }
  const std::optional<Json> list = ParseJson(plain);
  if (!list || !list->is_array()) throw QuestionDataError("the level's quiz data is not a list");
  ReadEntries(*list, level, diagnosticFlag, random);
}

void HatchCoverQueData::ReadEntries(const Json& list, const Volume3_Lev& level, const QString& diagnosticFlag,
                                    std::mt19937& random) {
  const auto shuffle = [&](auto& items) {
    if (diagnosticFlag == QStringLiteral("false")) LevelResults::ShuffleArray(items, random);
  };
  totalCredits_ = 0;
  // An empty list is accepted and leaves passingCredits at its earlier value.
  if (list.empty()) return;
  int i = 0;
  for (const Json& item : list) {
    if (!item.is_object()) throw QuestionDataError("a question is not an object");
    const Entry e{item};
    const QString type = e.Text("quesType");
    // Pictures go by the entry's place in the list. An entry past the last set gets an empty list,
    // which fails below only for the types that need pictures.
    const QStringList pictures = i < QueImages.size() ? QueImages[i].queSprites : QStringList();
    ++i;  // a skipped entry still uses up its picture set
    const bool drag = QStringList{"5", "6", "7", "8", "9"}.contains(type);
    // An entry with a missing or unknown type is skipped, not refused. The comparison is exact,
    // without trimming.
    if (!drag && !QStringList{"1", "2", "3", "4"}.contains(type)) {
      passingCredits = float(totalCredits_ * level.pass_percentage) / 100.f;
      continue;
    }
    const int t = e.RequiredNumber("quesType"), drags = e.RequiredNumber("totalDrags");
    const QString id = e.Required("ques_id");
    if (t == 5) {
      SingleDragQueData q{
          e.Required("textTobeDetect"), e.Text("hint_1"), e.Text("hint_2"), {}, 0, 5, drags, id};
      if (pictures.size() < 3)
        throw QuestionDataError("a single-drag question has fewer than three pictures");
      // Each picture is paired with its caption before the shuffle, so the two move together.
      for (int k = 0; k < 3; ++k)
        q.imagentext.append({pictures[k], e.Text(("img_text_" + std::to_string(k + 1)).c_str())});
      shuffle(q.imagentext);
      // The right index is looked up after the shuffle, because the shuffle moves it: if A, B, C
      // becomes C, A, B and B is right, correctedSpritenum is 2.
      for (int k = 0; k < 3; ++k)
        if (q.imagentext[k].textOfImages == q.textTobeDetect) {
          q.correctedSpritenum = k;
          break;
        }
      QueData.append(q);
    } else if (t == 6) {
      MultiDragQueData q{e.Present("Text_", 5), {}, {}, 6, drags, id};
      // togetText keeps the file's order, while textTobeDetect is the copy that may be shuffled.
      q.textTobeDetect = q.togetText;
      shuffle(q.textTobeDetect);
      if (pictures.size() < q.togetText.size())
        throw QuestionDataError("a multi-drag question has fewer pictures than texts");
      // Looks one caption past the texts: with three texts, an img_text_4 is refused.
      if (q.togetText.size() < 4 && e.Has(("img_text_" + std::to_string(q.togetText.size() + 1)).c_str()))
        throw QuestionDataError("a multi-drag question has more captions than texts");
      for (int k = 0; k < q.togetText.size(); ++k)
        q.imagentext.append({pictures[k], e.Text(("img_text_" + std::to_string(k + 1)).c_str())});
      shuffle(q.imagentext);
      QueData.append(q);
    } else if (t == 7) {
      MultiHotspot q{7, e.Present("Text_", 6), {}, drags, id};
      q.textAfterShuffle = q.textTobeDetect;
      shuffle(q.textAfterShuffle);
      // The question's id must equal the name of a hotspot node exactly.
      const HotsPot* group = HotspotFor(id);
      if (!group) throw QuestionDataError("a hotspot question has no hotspot group of its name");
      // Spare circles are accepted: five texts fit six circles, but not four.
      if (group->hotspotParent && int(group->hotspotParent->children().size()) < q.textTobeDetect.size())
        throw QuestionDataError("a hotspot group has fewer circles than its question has texts");
      QueData.append(q);
    } else if (t == 8 || t == 9) {
      SingleHotspotMultiText q{
          e.Present("Text_", 5), {}, e.OptionalNumber("Correct_Option"), id, drags, t, e.Text("Hint_1"),
          e.Text("Hint_2")};
      q.TextAfterShuffle = q.options;
      shuffle(q.TextAfterShuffle);
      // correctOption counts from 1 and refers to `options` in the file's order, not to
      // TextAfterShuffle. A missing Correct_Option reads as 0 and is refused here.
      if (q.correctOption < 1 || q.correctOption > q.options.size())
        throw QuestionDataError("a question's right option is none of its texts");
      QueData.append(q);
    } else {
      QueData.append(QueDataOfDefects{id, e.Text("FirstHint"), e.Text("SecondHint"), e.Text("Answer"),
                                      e.Text("quesTitle"), e.Text("NameofImage"), drags, t,
                                      e.OptionalNumber("View")});
    }
    totalDrags += drags;
    // With 4 drags at 5 marks and a pass percentage of 70, the credits grow by 20, and the pass
    // mark for those alone is 14. It is worked out again after each entry, so it ends on the whole
    // list.
    totalCredits_ += drags * Marks(level, t);
    passingCredits = float(totalCredits_ * level.pass_percentage) / 100.f;
  }
}

void HatchCoverQueData::SetQuizDetails(const Volume3_Lev& level) {
  totalQue = int(level.voyage_quizDetails.questions.size());
  // Each question counts once at the mark of type 10: 10 questions at 2 marks and 80 percent give
  // a pass mark of 16.
  const int credits = totalQue * Marks(level, 10);
  passingCredits = float(credits * level.pass_percentage) / 100.f;
}

void HatchCoverQueData::MakeDemoOfQuestion(std::mt19937& random) {
  // This record is not shuffled, so correctedSpritenum 1 keeps pointing at "Single Pull", the
  // second choice.
  QueData.append(SingleDragQueData{"Single Pull",
                                   {},
                                   {},
                                   {{{}, "Direct Pull"}, {{}, "Single Pull"}, {{}, "Lift Away"}},
                                   1,
                                   5,
                                   1,
                                   "l4_q1"});
  MultiDragQueData multi{{"Single Pull", "Direct Pull", "Lift Away", "Side Rolling"}, {}, {}, 6, 4, "l4_q2"};
  multi.textTobeDetect = multi.togetText;
  for (const QString& text : multi.togetText) multi.imagentext.append({{}, text});
  LevelResults::ShuffleArray(multi.textTobeDetect, random);
  QueData.append(multi);
  const QStringList parts{"Rod", "Rubber Washer", "Crutch", "Nut", "Hinged head", "Steel Washers"};
  QueData.append(MultiHotspot{7, parts, parts, 6, "l4_q3"});
  const QStringList pads{"Support Pad", "Mating Surface", "Landing Pad"};
  QueData.append(SingleHotspotMultiText{pads, pads, 1, "l4_q4", 1, 8, {}, {}});
  const QStringList kinds{"Steel Pad", "Flexi Pad", "Polypad", "Lubripad"};
  QueData.append(SingleHotspotMultiText{kinds, kinds, 1, "l4_q5", 0, 9, {}, {}});
  // The sum of the drags above, 1 + 4 + 6 + 1 + 0; it must change with them.
  totalDrags += 12;
}

// The result points into QueHotspot and holds only while that list is unchanged; null when no
// group has the id.
const HatchCoverQueData::HotsPot* HatchCoverQueData::HotspotFor(const QString& questionId) const {
  for (const HotsPot& group : QueHotspot)
    if (group.ques_id == questionId) return &group;
  return nullptr;
}

// Gives an index into queArrows, the first match winning, or -1 when no arrow has the name.
int HatchCoverQueData::ArrowFor(const QString& questionId) const {
  for (int k = 0; k < queArrows.size(); ++k)
    if (queArrows[k]->name == questionId) return k;
  return -1;
}

}  // namespace km
