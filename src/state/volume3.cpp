/*
 * Turns the Volume 3 configuration from JSON into typed records and keeps a copy of that JSON in
 * an encrypted cache for each user. Small readers at the top replace missing or oddly typed
 * members with zero, false or empty text, so FromJson yields a record from whatever it is given.
 * Completed adds a built-in tenth level to a list of nine, and ReadCache runs it on what it loads.
 * Records then makes the requested number of typed levels, the form in which Tuning holds them.
 */
#include "state/volume3.h"

#include "platform/files.h"
#include "platform/log.h"
#include "state/disk.h"

namespace km {
namespace {

// Accepts a number or its text, so 15 and "15" both give 15. Text that is not a whole number gives
// 0, which the caller cannot tell from a real 0.
int IntOf(const Json& object, const char* key) {
  if (!object.is_object()) return 0;
  auto it = object.find(key);
  if (it == object.end()) return 0;
  if (it->is_number()) return it->get<int>();
  if (it->is_string()) return QString::fromStdString(it->get<std::string>()).toInt();
  return 0;
}

// As text, just the exact word true counts, so "1" is false while the number 1 is true.
bool BoolOf(const Json& object, const char* key) {
  if (!object.is_object()) return false;
  auto it = object.find(key);
  if (it == object.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_string()) return it->get<std::string>() == "true";
  if (it->is_number()) return it->get<double>() != 0;
  return false;
}

// A value that is not text comes back as its JSON form, so an id sent as 39 or as "39" gives the
// same result. Null reads as empty, not as the word null.
QString TextOf(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return QString::fromStdString(DumpJson(*it));
}

// Lets nested lookups run without checks, since a missing member gives a null value on which the
// readers fall back to their defaults. Otherwise the reference points into the object passed in,
// which must outlive it.
const Json& Member(const Json& object, const char* key) {
  // Static because a reference to it is returned.
  static const Json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}

Volume3_Lev_question_type TypeFrom(const Json& o) {
  // The values are matched to the fields by position, so this order must follow the declaration of
  // Volume3_Lev_question_type. They are all ints, so a swapped pair would still compile.
  return {IntOf(o, "bonus_percentage"),         IntOf(o, "question_timer"),
          IntOf(o, "max_question_timer_if_gt"), IntOf(o, "max_question_timer"),
          IntOf(o, "max_mark_per_defect"),      IntOf(o, "bonus_time"),
          IntOf(o, "hint_use_penalty"),         IntOf(o, "max_marks_per_location"),
          IntOf(o, "wrong_attempt_penalty"),    IntOf(o, "right_ans_result_time"),
          IntOf(o, "wrong_ans_result_time")};
}

// The keys must stay the same as those TypeFrom reads; a key spelled differently would read back
// as 0.
Json TypeJson(int bonusPercent, int timer, int ifGt, int maxTimer, int marks, int bonusTime, int hint,
              int perLocation, int wrong, int rightTime, int wrongTime) {
  return Json{{"bonus_percentage", bonusPercent},  {"question_timer", timer},
              {"max_question_timer_if_gt", ifGt},  {"max_question_timer", maxTimer},
              {"max_mark_per_defect", marks},      {"bonus_time", bonusTime},
              {"hint_use_penalty", hint},          {"max_marks_per_location", perLocation},
              {"wrong_attempt_penalty", wrong},    {"right_ans_result_time", rightTime},
              {"wrong_ans_result_time", wrongTime}};
}

Json Question(const char* id, std::vector<const char*> options, const char* correct, const char* answer,
              const char* question, const char* description) {
  Json list = Json::array();
  // The identifiers follow from the position: the first option is A, and a list of five ends at E.
  for (size_t i = 0; i < options.size(); ++i)
    list.push_back(Json{{"identifier", std::string(1, char('A' + i))}, {"text", options[i]}});
  return Json{{"id", id},
              {"imgurl", ""},
              {"question", question},
              {"options", list},
              {"correct_option", correct},
              {"answer", answer},
              {"description", description}};
}

Json MakeTenthLevel() {
  Json types = Json::object();
  // The types fall into four groups. Types 1 to 4 are the ones with hint and wrong attempt
  // penalties, 2 each. Types 5, 8 and 9 reach the last branch and differ from 6 and 7 only in
  // their result times, 1 and 2 instead of 3 and 5.
  for (int t = 1; t <= 10; ++t) {
    Json type;
    if (t <= 4)
      type = TypeJson(25, 15, 1, 20, 10, 10, 2, 5, 2, 3, 5);
    else if (t == 6 || t == 7)
      type = TypeJson(25, 25, 3, 40, 10, 10, 0, 5, 0, 3, 5);
    else if (t == 10)
      type = TypeJson(25, 15, 3, 20, 10, 10, 0, 5, 0, 3, 3);
    else
      type = TypeJson(25, 25, 3, 40, 10, 10, 0, 5, 0, 1, 2);
    types["quesType_" + std::to_string(t)] = type;
  }
  Json questions = Json::array({
      Question(
          "1", {"Yes", "No"}, "No", "No",
          "When an ultrasonic test is carried out and no leaks are found, the vessel's hatch covers are "
          "weathertight",
          "Hatch covers can only be considered weathertight after a satisfactory ultrasonic tightness test "
          "and when a visual inspection of the hatch covers reveals no deficiencies"),
      Question("1272",
               {"Yes", "Only if required by the local regulations",
                "Only if you are carrying dangerous cargo", "No"},
               "Only if required by the local regulations", "",
               "4. Entry in the cargo holds should be informed to the shore, if in port", ""),
      Question("2", {"Yes", "No", "Yes", "No", "Yes"}, "Yes", "Yes",
               "Bearing pad wear down in the range of 3-5 mm usually requires urgent repairs",
               "Excessive weardown of the bearing pads will cause overcompression of the packing rubber and "
               "prefent free movement of the panels"),
      Question(
          "3", {"Yes", "No"}, "No", "No",
          "Packing rubber design compression is generally in the range of 50% of the nominal thickness of "
          "the packing rubber (except for sliding/CAT seals)",
          "As a rule of thumb, packing rubber design compression can be considered as being 25% of the "
          "nominal thickness of the packing rubber"),
  });
  // A braced list of pairs that begin with a text becomes a JSON object; an element of another
  // shape would turn the whole list into an array. FromJson does not read level, level_code or
  // course, so these stay in the JSON and do not reach the typed record.
  return Json{{"level", 10},
              {"level_code", "6"},
              {"pass_percentage", 50},
              {"no_of_pause_allowed", 3},
              {"right_ans_result_time", 3},
              {"wrong_ans_result_time", 5},
              {"canPlayAfterFinishLvl", true},
              {"questiontype_config", types},
              {"voyage_quizDetails",
               {{"id", "39"}, {"name", "Hatch Cover"}, {"courseid", "182"}, {"questions", questions}}},
              {"course", {{"id", "326"}, {"fullname", "Voyage 7"}, {"quizDetails", {{"id", "52"}}}}}};
}

}  // namespace

// The pointer leads into this object and is valid only as long as it lives. Type 1 is the first
// entry, and a type outside 1 to 10 gives null.
const Volume3_Lev_question_type* QuestionType::ForType(int type) const {
  const Volume3_Lev_question_type* all[] = {&quesType_1, &quesType_2, &quesType_3, &quesType_4, &quesType_5,
                                            &quesType_6, &quesType_7, &quesType_8, &quesType_9, &quesType_10};
  return type >= 1 && type <= 10 ? all[type - 1] : nullptr;
}

Volume3_Lev Volume3_Lev::FromJson(const Json& level) {
  Volume3_Lev record;
  record.pass_percentage = IntOf(level, "pass_percentage");
  record.no_of_pause_allowed = IntOf(level, "no_of_pause_allowed");
  record.right_ans_result_time = IntOf(level, "right_ans_result_time");
  record.wrong_ans_result_time = IntOf(level, "wrong_ans_result_time");
  record.canPlayAfterFinishLvl = BoolOf(level, "canPlayAfterFinishLvl");
  const Json& types = Member(level, "questiontype_config");
  // The order gives the mapping: quesType_t is written through slots[t - 1], straight into the
  // record.
  Volume3_Lev_question_type* slots[] = {
      &record.questiontype_config.quesType_1, &record.questiontype_config.quesType_2,
      &record.questiontype_config.quesType_3, &record.questiontype_config.quesType_4,
      &record.questiontype_config.quesType_5, &record.questiontype_config.quesType_6,
      &record.questiontype_config.quesType_7, &record.questiontype_config.quesType_8,
      &record.questiontype_config.quesType_9, &record.questiontype_config.quesType_10};
  // A type absent from the configuration is still written, with zeros in its settings.
  for (int t = 1; t <= 10; ++t)
    *slots[t - 1] = TypeFrom(Member(types, ("quesType_" + std::to_string(t)).c_str()));
  const Json& quiz = Member(level, "voyage_quizDetails");
  record.voyage_quizDetails.id = TextOf(quiz, "id");
  record.voyage_quizDetails.name = TextOf(quiz, "name");
  record.voyage_quizDetails.courseid = TextOf(quiz, "courseid");
  const Json& questions = Member(quiz, "questions");
  if (questions.is_array()) {
    for (const Json& q : questions) {
      // Filled by position as well; the empty braces are the options, which are appended below.
      Questions question{TextOf(q, "id"),
                         TextOf(q, "imgurl"),
                         TextOf(q, "question"),
                         {},
                         TextOf(q, "correct_option"),
                         TextOf(q, "answer"),
                         TextOf(q, "description")};
      const Json& options = Member(q, "options");
      if (options.is_array())
        for (const Json& o : options) question.options.append({TextOf(o, "identifier"), TextOf(o, "text")});
      record.voyage_quizDetails.questions.append(question);
    }
  }
  return record;
}

// Built at the first call and kept until the program ends, so callers may hold the reference.
const Json& Volume3Levels::BuiltInTenthLevel() {
  static const Json level = MakeTenthLevel();
  return level;
}

Json Volume3Levels::Completed(Json levels) {
  // Just a list of exactly nine is extended. The result has ten entries, so running this again on
  // it adds nothing.
  if (levels.is_array() && levels.size() == 9) {
    levels.push_back(BuiltInTenthLevel());
    LogInfo("lev10 added in vol3");
  }
  return levels;
}

QList<Volume3_Lev> Volume3Levels::Records(const Json& levels, int count) {
  QList<Volume3_Lev> records;
  // The result has count records even when the configuration is shorter: with 9 levels and a count
  // of 10, the last record holds default values. Levels beyond the count are left out.
  for (int i = 0; i < count; ++i)
    records.append(levels.is_array() && size_t(i) < levels.size() ? Volume3_Lev::FromJson(levels[size_t(i)])
                                                                  : Volume3_Lev{});
  return records;
}

// Writing and reading both get their path here, so they cannot drift apart.
QString Volume3Levels::CachePath(const QString& dataDir, const QString& userName) {
  return SafePath(dataDir + QStringLiteral("/UserInfo"), userName) +
         QStringLiteral("/VolConfig/Volume_3_Data.txt");
}

bool Volume3Levels::WriteCache(Disk& disk, const QString& dataDir, const QString& userName,
                               const Json& levels) {
  // The levels are saved as given, without the tenth level being added; ReadCache adds it after
  // loading.
  return disk.WriteEncrypted(CachePath(dataDir, userName), DumpJson(levels));
}

std::optional<Json> Volume3Levels::ReadCache(Disk& disk, const QString& dataDir, const QString& userName) {
  const QString path = CachePath(dataDir, userName);
  // No cache yet is an ordinary case and is not logged, unlike a file that exists but cannot be
  // used.
  if (!disk.Exists(path)) return std::nullopt;
  auto text = disk.ReadEncrypted(path);
  // A failed read skips the parsing, so a failed read, bad JSON and a value that is not an array
  // end in the same error and an empty result.
  auto levels = text ? ParseJson(*text) : std::nullopt;
  if (!levels || !levels->is_array()) {
    LogError("The Volume 3 configuration cache could not be read");
    return std::nullopt;
  }
  return Completed(std::move(*levels));
}

}  // namespace km
