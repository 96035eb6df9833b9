#pragma once
// The authoring aids that turn an author's files into what a level archive holds.

#include "platform/json.h"

namespace km::pack {

/// Completes a plain question list (the quiz data's first variant) from an author's sheet: a JSON list
/// whose entries are matched by their "#" against each question's "NameofImage". Hints, answer and title
/// are taken as they stand; "Game Type" sets "Defects" and "GameType" when it is one of the known five.
Json CompleteFromSheet(const Json& questions, const Json& sheet);

/// A tap level's question list as an author's sheet exports it, its keys with a trailing blank
/// ("FirstHint ", "quesType ", ..., but "totalDrags"), as the quiz data of a course tap level. A number
/// that does not parse is refused with std::runtime_error naming the entry.
Json TapListFromPlain(const Json& plain);

/// Five questions of the drag types 5 to 9, for trying the course's screens without a level's pictures.
Json DemoQuestions();

}  // namespace km::pack
