// Entry point of the test programs that run the game's screens.

#include <gtest/gtest.h>
#include <QGuiApplication>

#include "platform/web_view.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("SDL_AUDIODRIVER", "dummy");
  // The web view draws without a GPU and asks nothing of the network by itself.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
  km::PrepareWebView();
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("keelmark-tests"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
