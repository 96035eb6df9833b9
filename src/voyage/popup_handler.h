#pragma once
// Switches between the demonstration pop-ups of a result: fail, pass, badge and game complete, with
// their particles and avatars.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class PopupHandler : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by its scene")
  KM_WIDGET(Panel, FailPopup)
  KM_WIDGET(Panel, PassPopup)
  KM_WIDGET(Panel, BadgeEarned)
  KM_WIDGET(Panel, GameCompletePopup)
  KM_WIDGET(Panel, ParticleFx)
  KM_WIDGET(Panel, ParticleFx2)
  KM_WIDGET(Panel, Avatar1)
  KM_WIDGET(Panel, Avatar2)

 public:
  static constexpr double kCompleteDelay = 1.8;
  using Behaviour::Behaviour;

  Q_INVOKABLE void FailButton();
  Q_INVOKABLE void PassButton();
  Q_INVOKABLE void GameCompleteButton();
  Q_INVOKABLE void Avatar1Button();
  Q_INVOKABLE void Avatar2Button();

 protected:
  void Start() override;
};

}  // namespace km
