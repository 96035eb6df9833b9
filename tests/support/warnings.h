#pragma once
// Collects warnings from Qt and QML while a test runs, so that any warning can fail it.

#include <QString>
#include <vector>

namespace km::testing {

/// Starts collecting (once per process); later calls are harmless.
void CollectWarnings();
/// The warnings collected since the last call.
std::vector<QString> TakeCollectedWarnings();

}  // namespace km::testing
