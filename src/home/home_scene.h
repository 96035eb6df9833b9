#pragma once
// The home scene "Home": the root of what the scene owns.

#include <QtQml/qqmlregistration.h>
#include <QObject>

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
