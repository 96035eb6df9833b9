// Entry point of the test programs that run the game's screens.

#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("keelmark-tests"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
