#pragma once
// The home scene "Home": the root of what the scene owns.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <string>

#include "content/content_check.h"
#include "home/loading_panel.h"
#include "home/shell.h"

namespace km {

class Downloads;
class Engine;
class GameData;
class Http;
class KeyValueStore;
class LoadingPanel;
class Reachability;
class startscript;

/// What the level map's content check needs from the app: the network, the download service and the
/// archives' password.
struct LevelContentAccess {
  Http& http;
  Downloads& downloads;
  const Reachability& reachability;
  std::string password;
};

class HomeScene : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Built by the engine")
  Q_PROPERTY(km::LoadingPanel* panel READ panel CONSTANT)
  Q_PROPERTY(km::startscript* shell READ shell CONSTANT)
  Q_PROPERTY(km::Volume2aseetdownload* content READ content CONSTANT)

 public:
  HomeScene(Engine& engine, startscript& shell, GameData& gd, KeyValueStore& store,
            LevelContentAccess access);
  LoadingPanel* panel() const { return panel_; }
  startscript* shell() const { return shell_; }
  Volume2aseetdownload* content() const { return content_; }

 private:
  startscript* shell_;
  LoadingPanel* panel_;
  Volume2aseetdownload* content_;
};

}  // namespace km
