#pragma once
// The home scene "Home": the root of what the scene owns.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace km {

class Engine;

class HomeScene : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Built by the engine")

 public:
  explicit HomeScene(Engine& engine) { (void)engine; }
};

}  // namespace km
