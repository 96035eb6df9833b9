/*
 * Turns an encrypted quiz file into question records in two steps: the file is read, decrypted and
 * parsed into a JSON list, then one of three readers walks that list by index. The first two
 * readers use typed helpers, where an absent or null key gives an empty text or 0. The third uses
 * helpers built on Value, which keep an absent key apart from a present one so that required keys
 * can be enforced. Bad input is reported by throwing QuizDataError, so a reader gives back either
 * its whole result or nothing.
 */
#include "content/quiz_data.h"

#include <QFile>
#include <charconv>

#include "state/file_cipher.h"

namespace km {
namespace {

// Counts from 1 for the reader of the message: index 0 gives "question 1: ".
std::string Where(std::size_t index) { return "question " + std::to_string(index + 1) + ": "; }

// Hands back the same reference, so a check can wrap the list where it is used. An empty list
// passes and yields no records.
const Json& List(const Json& list) {
  if (!list.is_array()) throw QuizDataError("the quiz data is not a list of questions");
  return list;
}

const Json& Entry(const Json& entry, std::size_t i) {
  if (!entry.is_object()) throw QuizDataError(Where(i) + "is not an object");
  return entry;
}

// Works on its own copy, which it trims. " +7 " gives 7, while an empty text, "7.0" and
// "99999999999" give nothing.
std::optional<int> ParseInt(std::string text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(text.begin());
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  // std::from_chars takes a minus sign but refuses a plus.
  if (!text.empty() && text.front() == '+') text.erase(text.begin());
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must reach the end of the text, or "12a" would pass as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Variants 1 and 2: a typed field. Numbers are taken as text where a text is wanted.
QString Text(const Json& entry, const char* key) {
  const auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return {};
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  // dump() gives the JSON spelling, so 5 becomes "5" and true becomes "true".
  if (it->is_number() || it->is_boolean()) return QString::fromStdString(it->dump());
  throw QuizDataError(std::string("\"") + key + "\" is not a text");
}

// Accepts an integer, a fraction-free float or decimal text: 3, 3.0 and " 3 " all give 3, while
// 3.5 throws.
int Int(const Json& entry, const char* key, std::size_t i) {
  const auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_number_float()) {
    const double v = it->get<double>();
    if (v == double(int(v))) return int(v);
  }
  // Text that does not parse falls through to the throw below instead of counting as 0.
  if (it->is_string())
    if (auto v = ParseInt(it->get<std::string>())) return *v;
  throw QuizDataError(Where(i) + "\"" + key + "\" is not a whole number");
}

// Variant 3: every value as text; a plain number is read as its text.
std::optional<QString> Value(const Json& entry, const char* key, std::size_t i) {
  const auto it = entry.find(key);
  // Only an absent key gives nothing. A null or a boolean throws here, unlike in Text.
  if (it == entry.end()) return std::nullopt;
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  if (it->is_number()) return QString::fromStdString(it->dump());
  throw QuizDataError(Where(i) + "\"" + key + "\" is not a text");
}

QString Required(const Json& entry, const char* key, std::size_t i) {
  auto v = Value(entry, key, i);
  if (!v) throw QuizDataError(Where(i) + "\"" + key + "\" is missing");
  return *v;
}

int RequiredInt(const Json& entry, const char* key, std::size_t i) {
  const QString text = Required(entry, key, i);
  auto v = ParseInt(text.toStdString());
  if (!v) throw QuizDataError(Where(i) + "\"" + key + "\" is not a whole number");
  return *v;
}

// The default of 0 covers an absent key only; a present value that is no whole number, even an
// empty text, still throws.
int OptionalInt(const Json& entry, const char* key, std::size_t i) {
  return Value(entry, key, i) ? RequiredInt(entry, key, i) : 0;
}

QString Optional(const Json& entry, const char* key, std::size_t i) {
  return Value(entry, key, i).value_or(QString());
}

// Gaps close up: with only "Text_1" and "Text_3" present, the third text stands at index 1, so a
// position here need not match the key's number. A present but empty text keeps its place.
QStringList Present(const Json& entry, const char* stem, int last, std::size_t i) {
  QStringList texts;
  for (int n = 1; n <= last; ++n) {
    const std::string key = stem + std::to_string(n);
    if (auto v = Value(entry, key.c_str(), i)) texts << *v;
  }
  return texts;
}

// `typed` picks the rules: variant 2 requires no key, while variant 3 insists on the id, the count
// and the type. `i` serves only the error messages.
QueDataOfDefects Defects(const Json& e, std::size_t i, bool typed) {
  QueDataOfDefects q;
  if (typed) {
    q.ques_id = Text(e, "ques_id");
    q.FirstHint = Text(e, "FirstHint");
    q.SecondHint = Text(e, "SecondHint");
    q.Answer = Text(e, "Answer");
    q.quesTitle = Text(e, "quesTitle");
    q.NameofImage = Text(e, "NameofImage");
    q.totalDrags = Int(e, "totalDrags", i);
    q.quesType = Int(e, "quesType", i);
    q.View = Int(e, "View", i);
    return q;
  }
  q.ques_id = Required(e, "ques_id", i);
  q.totalDrags = RequiredInt(e, "totalDrags", i);
  q.quesType = RequiredInt(e, "quesType", i);
  q.FirstHint = Optional(e, "FirstHint", i);
  q.SecondHint = Optional(e, "SecondHint", i);
  q.Answer = Optional(e, "Answer", i);
  q.quesTitle = Optional(e, "quesTitle", i);
  q.NameofImage = Optional(e, "NameofImage", i);
  q.View = OptionalInt(e, "View", i);
  return q;
}

}  // namespace

Json ReadQuizFile(const QString& path, const Encryption& encryption) {
  QFile file(path);
  // A quiz file is a few kilobytes; a file far larger is not one.
  constexpr qint64 kMostBytes = 16 << 20;
  if (!file.open(QIODevice::ReadOnly)) throw QuizDataError("the quiz data is missing");
  // Checked before readAll, so an oversized file is never loaded; exactly 16,777,216 bytes still
  // pass.
  if (file.size() > kMostBytes) throw QuizDataError("the quiz data is too large");
  const QByteArray text = file.readAll();
  std::string plain;
  try {
    // Any standard exception from the cipher becomes a QuizDataError, so callers need to catch
    // only one type for a bad file.
    plain = encryption.Decrypt(text.toStdString());
  } catch (const std::exception&) {
    throw QuizDataError("the quiz data does not decrypt");
  }
  auto json = ParseJson(plain);
  if (!json) throw QuizDataError("the quiz data is not JSON");
  // List returns a reference to the local `json`; the return by value copies it before the local
  // goes.
  return List(*json);
}

std::vector<QueData> ReadQueData(const Json& list) {
  std::vector<QueData> out;
  // List runs in the loop condition, so a value that is no list throws before the first list[i].
  for (std::size_t i = 0; i < List(list).size(); ++i) {
    const Json& e = Entry(list[i], i);
    QueData q;
    q.quesId = Text(e, "quesId");
    q.FirstHint = Text(e, "FirstHint");
    q.SecondHint = Text(e, "SecondHint");
    q.Answer = Text(e, "Answer");
    q.quesTitle = Text(e, "quesTitle");
    q.NameofImage = Text(e, "NameofImage");
    q.Defects = Int(e, "Defects", i);
    q.GameType = Int(e, "GameType", i);
    q.View = Int(e, "View", i);
    out.push_back(q);
  }
  return out;
}

std::vector<QueDataOfDefects> ReadQueDataOfDefects(const Json& list) {
  std::vector<QueDataOfDefects> out;
  for (std::size_t i = 0; i < List(list).size(); ++i) out.push_back(Defects(Entry(list[i], i), i, true));
  return out;
}

std::vector<DragQuestion> ReadDragQuestions(const Json& list) {
  std::vector<DragQuestion> out;
  for (std::size_t i = 0; i < List(list).size(); ++i) {
    const Json& e = Entry(list[i], i);
    // A missing type throws, whereas an unknown one is skipped. After a skip the result is shorter
    // than the list, so its indexes no longer match the question numbers in error messages.
    const QString type = Required(e, "quesType", i);
    // Compared as text: "05", "+5" and "5.0" are none of the types.
    if (type.size() != 1 || type[0] < u'1' || type[0] > u'9') continue;
    const int t = type[0].unicode() - '0';
    // Read before the branches because every type needs both; a tap question lacking either throws
    // here too.
    const QString id = Required(e, "ques_id", i);
    const int drags = RequiredInt(e, "totalDrags", i);
    if (t <= 4) {
      out.emplace_back(Defects(e, i, false));
    } else if (t == 5) {
      out.emplace_back(SingleDragQueData{id, Required(e, "textTobeDetect", i), Optional(e, "img_text_1", i),
                                         Optional(e, "img_text_2", i), Optional(e, "img_text_3", i),
                                         Optional(e, "hint_1", i), Optional(e, "hint_2", i), drags});
    } else if (t == 6) {
      MultiDragQueData q{id, Present(e, "Text_", 5, i), {}, drags};
      // Image texts keep their slots, unlike Texts: four are added each time, so index 2 is
      // "img_text_3" even when others are absent.
      for (int n = 1; n <= 4; ++n) q.ImgTexts << Optional(e, ("img_text_" + std::to_string(n)).c_str(), i);
      out.emplace_back(q);
    } else if (t == 7) {
      out.emplace_back(MultiHotspot{id, Present(e, "Text_", 6, i), drags});
    } else {
      // Types 8 and 9 share this record, so the type is stored to tell them apart.
      out.emplace_back(SingleHotspotMultiText{t, id, Optional(e, "Hint_1", i), Optional(e, "Hint_2", i),
                                              Present(e, "Text_", 5, i), OptionalInt(e, "Correct_Option", i),
                                              drags});
    }
  }
  return out;
}

// The keys must stay those ReadQueData looks up; one renamed on this side alone would read back as
// empty or 0.
Json ToJson(const QueData& q) {
  return {{"quesId", q.quesId.toStdString()},
          {"FirstHint", q.FirstHint.toStdString()},
          {"SecondHint", q.SecondHint.toStdString()},
          {"Answer", q.Answer.toStdString()},
          {"quesTitle", q.quesTitle.toStdString()},
          {"NameofImage", q.NameofImage.toStdString()},
          {"Defects", q.Defects},
          {"GameType", q.GameType},
          {"View", q.View}};
}

}  // namespace km
