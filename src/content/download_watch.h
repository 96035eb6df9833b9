#pragma once
// The older download flows watch their own downloads: one that shows the same percentage at two
// checks in a row has stalled.

namespace km {

/// The stall watchdog's state of one download.
struct DownloadWatch {
  int percentage = 0;    // the last reported percentage
  int preprog = 0;       // the percentage at the previous check
  bool IsInProg = true;  // a download is being watched

  /// The watchdog's start: the first check compares against 1, so it never finds a stall at once.
  void Begin() {
    preprog = 1;
    IsInProg = true;
  }
  /// One check; true when nothing moved since the last one.
  bool Stalled() {
    if (percentage == preprog) return true;
    preprog = percentage;
    return false;
  }
};

}  // namespace km
