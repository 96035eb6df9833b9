/*
 * Prepares question data for trials: one function passes a plain JSON file's records through the
 * level configuration's own parser, the other fills a hatch-cover object from scene nodes before
 * having it make its questions.
 */
#include "content/trial_setups.h"

#include "hatchcover/question_data.h"
#include "platform/files.h"
#include "platform/json.h"

namespace km {

std::optional<QList<Questions>> LoadMCQQuestions(const QString& dataDir) {
  const auto bytes = ReadWholeFile(dataDir + QStringLiteral("/MCQDummyData"));
  if (!bytes) return std::nullopt;
  const auto json = ParseJson(bytes->toStdString());
  // Only the presence of "questions" is checked; its contents are left to FromJson.
  if (!json || !json->is_object() || !json->contains("questions")) return std::nullopt;
  // The questions are read exactly as a level's configuration brings them.
  const Json level = {{"voyage_quizDetails", {{"questions", (*json)["questions"]}}}};
  return Volume3_Lev::FromJson(level).voyage_quizDetails.questions;
}

void MakeVol3Lev4(HatchCoverQueData& data, const Node* vol3lev4, const Node* arrows, std::mt19937& random) {
  data.SetArrows(arrows);
  data.SetImagesAndHotspot(vol3lev4, 4);
  data.MakeDemoOfQuestion(random);
}

}  // namespace km
