#include "app/scenes.h"

#include "app/app.h"
#include "home/home_scene.h"

namespace km {

void AddScenes(Engine& engine, App& app) {
  (void)app;
  engine.AddScene({QStringLiteral("Home"), 0,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Home/qml/HomeScene.qml")),
                   [&engine] { return new HomeScene(engine); }});
}

}  // namespace km
