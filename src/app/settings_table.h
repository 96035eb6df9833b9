#pragma once
// Every setting of the game with its default. docs/settings.md describes each one.

#include <vector>

#include "platform/settings.h"

namespace km {

std::vector<Settings::Entry> DefaultSettings();

}  // namespace km
