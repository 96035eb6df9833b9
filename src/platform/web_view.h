#pragma once
// What the web view needs before the application object exists. The view itself is made only when a
// page is first shown, so a game that never opens one does not pay for it.

namespace km {

/// Shares the GL contexts the web view renders with and, for root, turns off the engine's sandbox,
/// which refuses to run as root. Call before the QGuiApplication is made.
void PrepareWebView();

}  // namespace km
