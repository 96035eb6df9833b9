#include "support/warnings.h"

#include <QtGlobal>
#include <cstdio>
#include <mutex>

namespace km::testing {
namespace {

std::mutex gMutex;
std::vector<QString> gWarnings;
QtMessageHandler gPrevious = nullptr;

bool Ignored(const QString& text) {
  // Noise of the offscreen platform itself, not of the game.
  return text.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
         text.contains(QLatin1String("animation driver already installed")) ||
         text.contains(QLatin1String("propagateSizeHints")) ||
         // The web engine's own start-up notes: no GPU offscreen, no sandbox as root, and Qt 6.4's
         // remarks on the engine's value types.
         text.contains(QLatin1String("No suitable graphics backend found")) ||
         text.contains(QLatin1String("Sandboxing disabled by user")) ||
         text.contains(QLatin1String("Init Parameters:")) ||
         (text.startsWith(QLatin1String("QWebEngine")) &&
          text.contains(QLatin1String("You should not use it as a QML type")));
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The game's own log lines are events, not faults; Qt's and QML's warnings are faults.
  const bool game = context.category && QLatin1String(context.category) == QLatin1String("keelmark");
  if (type >= QtWarningMsg && !game && !Ignored(text)) {
    std::lock_guard lock(gMutex);
    gWarnings.push_back(text);
  }
  if (gPrevious) gPrevious(type, context, text);
}

}  // namespace

void CollectWarnings() {
  static std::once_flag once;
  std::call_once(once, [] { gPrevious = qInstallMessageHandler(Handler); });
}

std::vector<QString> TakeCollectedWarnings() {
  std::lock_guard lock(gMutex);
  return std::exchange(gWarnings, {});
}

}  // namespace km::testing
