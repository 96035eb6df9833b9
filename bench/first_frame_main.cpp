// The game's side of the cold-start benchmark: a program of the game's own libraries that draws the
// login page of a fresh data folder, given as its argument, reports its first frame and ends.

#include <unistd.h>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

#include "game_start.h"
#include "platform/frame_driver.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("SDL_AUDIODRIVER", "dummy");
  if (argc != 2) return 2;
  QGuiApplication application(argc, argv);
  auto app = km::StartGame(QString::fromLocal8Bit(argv[1]), "http://127.0.0.1:9/", false);
  if (!app->window()) return 1;
  app->frames().Advance(1.0 / 60);
  (void)app->window()->grabWindow();
  std::fputs("drawn\n", stdout);
  std::fflush(stdout);
  // What comes after the first frame is not measured: the program ends without closing down.
  ::_exit(0);
}
