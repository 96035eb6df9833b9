#pragma once
// The set-up of a downloaded voyage level: the loaded level object and its quiz data become the
// questions of the voyage's question sequence and controller, with the level's marks.

#include <QString>

#include "content/loaded_level.h"

namespace km {

class GameController;
class LevelInPlay;
class TargetObjectsController;
class Tuning;

/// The key a question of a Volume 1 or 2 level object goes by in the answer records: "KMKV2L3_Q04",
/// "QDRL04Q_Q12". `n` counts from 1.
QString QuestionKey(int volume, int level, int n);

/// Volume 1 from level 3 and Volume 2: puts the level object on the photo as "level_<l>", in the photo's
/// units, and fills the per-question arrays, the number of questions and the total and pass marks.
/// Throws std::runtime_error when a question has no picture.
void IntegratVol2AssetBundle(LoadedLevel& loaded, LevelInPlay& level, const Tuning& tuning,
                             TargetObjectsController& toc, GameController& gc);

/// Volume 3 tap levels 4 to 7 and 9: the same placement; each question's photo is the first of its
/// picture set, its key is its "ques_id", and its marks are those of its type in the level's Volume 3
/// record. Throws std::runtime_error when a question has no picture.
void IntegrateVol3SameQueType(LoadedLevel& loaded, LevelInPlay& level, const Tuning& tuning,
                              TargetObjectsController& toc, GameController& gc);

}  // namespace km
