#pragma once
// Two set-ups of the level loader for trying out question data by hand: the multiple-choice records
// of a file on the device, and the hatch-cover demonstration of question types 5 to 9. No player's
// control leads here.

#include <QList>
#include <QString>
#include <optional>
#include <random>

#include "state/volume3.h"

namespace km {

class HatchCoverQueData;
class Node;

/// Reads "<dataDir>/MCQDummyData", a JSON object whose "questions" are multiple-choice records; nothing
/// when the file is missing or is not such an object.
std::optional<QList<Questions>> LoadMCQQuestions(const QString& dataDir);

/// Fills `data` with the demonstration: the arrows and hotspot groups of the scene's template, then the
/// five demonstration questions, whose texts `random` shuffles.
void MakeVol3Lev4(HatchCoverQueData& data, const Node* vol3lev4, const Node* arrows, std::mt19937& random);

}  // namespace km
