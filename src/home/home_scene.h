#pragma once
// The home scene "Home": the root of what the scene owns.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "home/loading_panel.h"
#include "home/shell.h"

namespace km {

class Engine;
class GameData;
class KeyValueStore;
class LoadingPanel;
class startscript;

class HomeScene : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Built by the engine")
  Q_PROPERTY(km::LoadingPanel* panel READ panel CONSTANT)
  Q_PROPERTY(km::startscript* shell READ shell CONSTANT)

 public:
  HomeScene(Engine& engine, startscript& shell, GameData& gd, KeyValueStore& store);
  LoadingPanel* panel() const { return panel_; }
  startscript* shell() const { return shell_; }

 private:
  startscript* shell_;
  LoadingPanel* panel_;
};

}  // namespace km
