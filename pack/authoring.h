#pragma once
// The authoring aids that turn an author's files into what a level archive holds.

#include "platform/json.h"

namespace km::pack {

/// Completes a plain question list (the quiz data's first variant) from an author's sheet: a JSON list
/// whose entries are matched by their "#" against each question's "NameofImage". Hints, answer and title
/// are taken as they stand; "Game Type" sets "Defects" and "GameType" when it is one of the known five.
Json CompleteFromSheet(const Json& questions, const Json& sheet);

}  // namespace km::pack
