#pragma once
// The level quiz-data file: the file cipher's text of a JSON list with one object per question, in
// three variants. Reading it throws QuizDataError with a line the player's message can use.

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/json.h"

namespace km {

class Encryption;

class QuizDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Variant 1, a question of Volumes 1 and 2.
struct QueData {
  QString quesId{}, FirstHint{}, SecondHint{}, Answer{}, quesTitle{}, NameofImage{};
  int Defects = 0;
  int GameType = 0;  // 0: Defects different defects; 4: one defect at Defects locations
  int View = 0;      // 0 portrait, 1 landscape
};

/// Variant 2, a tap question of Volume 3; also the tap types 1 to 4 of variant 3.
struct QueDataOfDefects {
  QString ques_id{}, FirstHint{}, SecondHint{}, Answer{}, quesTitle{}, NameofImage{};
  int totalDrags = 0;
  int quesType = 0;
  int View = 0;
};

/// Variant 3 records of the Volume 3 drag levels. Every one has its type, count and id.
struct SingleDragQueData {  // "5"
  QString ques_id{}, textTobeDetect{}, img_text_1{}, img_text_2{}, img_text_3{}, hint_1{}, hint_2{};
  int totalDrags = 0;
};
struct MultiDragQueData {  // "6"
  QString ques_id{};
  QStringList Texts{};     // the present "Text_1" to "Text_5", in order
  QStringList ImgTexts{};  // "img_text_1" to "img_text_4" as found (empty where absent)
  int totalDrags = 0;
};
struct MultiHotspot {  // "7"
  QString ques_id{};
  QStringList Texts{};  // the present "Text_1" to "Text_6", in order
  int totalDrags = 0;
};
struct SingleHotspotMultiText {  // "8" and "9"
  int quesType = 8;
  QString ques_id{}, Hint_1{}, Hint_2{};
  QStringList Texts{};     // the present "Text_1" to "Text_5", in order
  int Correct_Option = 0;  // 1-based among the present texts; 0 when absent
  int totalDrags = 0;
};
using DragQuestion =
    std::variant<QueDataOfDefects, SingleDragQueData, MultiDragQueData, MultiHotspot, SingleHotspotMultiText>;

/// Reads and decrypts a quiz-data file into its JSON list.
Json ReadQuizFile(const QString& path, const Encryption& encryption);

/// The three readers. Variants 1 and 2 match keys to the record's fields (a missing key leaves it empty
/// or 0; a number may come as decimal text). Variant 3 reads every value as text and skips entries whose
/// "quesType" is none of "1" to "9"; a missing required key or an integer that does not parse throws.
std::vector<QueData> ReadQueData(const Json& list);
std::vector<QueDataOfDefects> ReadQueDataOfDefects(const Json& list);
std::vector<DragQuestion> ReadDragQuestions(const Json& list);

/// Variant 1 written back, in the order of its fields, as the packer and the authoring aids make it.
Json ToJson(const QueData& question);

}  // namespace km
