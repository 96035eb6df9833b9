// The baseline of a cold start: a program that links only Qt Quick, opens an empty window like the
// game's, reports its first frame and ends.

#include <unistd.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine qml;
  qml.loadData("import QtQuick\nWindow { width: 443; height: 960; visible: true; color: \"#021C39\" }");
  auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
  if (!window) return 1;
  (void)window->grabWindow();
  std::fputs("drawn\n", stdout);
  std::fflush(stdout);
  ::_exit(0);
}
