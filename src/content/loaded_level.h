#pragma once
// What a level's content hands the gameplay's set-up once it is loaded: the level object, the arrow
// object where the level has one, the sprite lists, the pictures and the questions of its quiz data.

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "content/level_pictures.h"
#include "content/quiz_data.h"
#include "platform/node.h"

namespace km {

struct LoadedLevel {
  int volume = 0, level = 0;
  /// "ColliderLevel_<level>": its children are the questions (Volumes 1 and 2, Volume 3 tap levels) or
  /// the hotspot groups (Volume 3 drag levels), in order.
  std::unique_ptr<Node> levelObject;
  /// "ArrowLevel_2" or "ArrowLevel_3" on those Volume 3 levels; null elsewhere.
  std::unique_ptr<Node> arrowObject;
  /// Sprite names by list: "quesSprite" and, when the level has second photos, "quesSpriteR".
  std::map<QString, QStringList> lists;
  std::shared_ptr<const LevelPictures> pictures;
  /// One of these is filled, by the level's kind: Volumes 1 and 2; Volume 3 tap levels; drag levels.
  /// Variants 1 and 2 hold at least one entry per child of the level object.
  std::vector<QueData> questions;
  std::vector<QueDataOfDefects> defectQuestions;
  std::vector<DragQuestion> dragQuestions;
};

}  // namespace km
