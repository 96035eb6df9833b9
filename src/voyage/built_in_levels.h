#pragma once
// Volume 1 levels 1 and 2 come with the game: their questions are rendered ship-area pictures whose
// hit areas are read from the JSON beside each picture.

#include <QString>
#include <memory>

#include "platform/node.h"

namespace km {

class GameController;
class TargetObjectsController;
class LevelInPlay;
class Tuning;

/// The photo's size in world units, and world units to a picture pixel.
inline constexpr double kPhotoWidth = 4.25209, kPhotoHeight = 6.803345;

/// Reads a picture's hit areas (pixels, y down, angles clockwise) into a question group of hit-area
/// nodes in the photo's units. Nothing when the file is missing or unreadable.
std::unique_ptr<Node> ReadHitAreas(const QString& jsonPath, const QString& groupName, int* view);

/// Fills the level's questions for a built-in level and sets its total and pass marks. False when the
/// level is not built in or its pictures are missing.
bool LoadPrefab(const QString& picturesDir, LevelInPlay& level, const Tuning& tuning,
                TargetObjectsController& toc, GameController& gc);

}  // namespace km
