#pragma once
// The server's configuration of each Volume 3 level, its JSON form, the built-in tenth level and
// the user's cached copy.

#include <QList>
#include <QString>
#include <optional>

#include "platform/json.h"

namespace km {

class Disk;

/// Timers, marks and penalties of one question type.
struct Volume3_Lev_question_type {
  int bonus_percentage = 0, question_timer = 0, max_question_timer_if_gt = 0, max_question_timer = 0,
      max_mark_per_defect = 0, bonus_time = 0, hint_use_penalty = 0, max_marks_per_location = 0,
      wrong_attempt_penalty = 0, right_ans_result_time = 0, wrong_ans_result_time = 0;
  /// The time limit of a question with `count` defects or tags: more than `max_question_timer_if_gt`
  /// take the longer limit.
  int LimitFor(int count) const {
    return count > max_question_timer_if_gt ? max_question_timer : question_timer;
  }
  bool operator==(const Volume3_Lev_question_type&) const = default;
};

/// The settings of the ten question types, 1 to 4 tap, 5 to 9 drag and hotspot, 10 multiple choice.
struct QuestionType {
  Volume3_Lev_question_type quesType_1, quesType_2, quesType_3, quesType_4, quesType_5, quesType_6,
      quesType_7, quesType_8, quesType_9, quesType_10;
  /// Type 1 to 10; nothing outside.
  const Volume3_Lev_question_type* ForType(int type) const;
  bool operator==(const QuestionType&) const = default;
};

struct Option {
  QString identifier, text;
  bool operator==(const Option&) const = default;
};

struct Questions {
  QString id, imgurl, question;
  QList<Option> options;
  QString correct_option, answer, description;
  bool operator==(const Questions&) const = default;
};

struct QuizDetails {
  QString id, name, courseid;
  QList<Questions> questions;
  bool operator==(const QuizDetails&) const = default;
};

/// One Volume 3 level as the server configured it.
struct Volume3_Lev {
  int pass_percentage = 0, no_of_pause_allowed = 0, right_ans_result_time = 0, wrong_ans_result_time = 0;
  bool canPlayAfterFinishLvl = false;
  QuestionType questiontype_config;
  QuizDetails voyage_quizDetails;
  bool operator==(const Volume3_Lev&) const = default;

  /// Reads the members it declares; others are ignored, absent ones stay 0, false or empty.
  static Volume3_Lev FromJson(const Json& level);
};

/// The Volume 3 level objects: as received, as cached, and as records.
class Volume3Levels {
 public:
  /// The tenth level the course adds when the server configures nine.
  static const Json& BuiltInTenthLevel();
  /// `levels` with the built-in tenth level appended when it holds exactly nine objects.
  static Json Completed(Json levels);
  /// Records of `count` levels (a missing object gives an empty record).
  static QList<Volume3_Lev> Records(const Json& levels, int count);

  static QString CachePath(const QString& dataDir, const QString& userName);
  /// Writes the levels as received, compact and encrypted. False when the write failed.
  static bool WriteCache(Disk& disk, const QString& dataDir, const QString& userName, const Json& levels);
  /// The cached levels, completed to ten when nine were received; nothing when the file is missing or
  /// damaged.
  static std::optional<Json> ReadCache(Disk& disk, const QString& dataDir, const QString& userName);
};

}  // namespace km
