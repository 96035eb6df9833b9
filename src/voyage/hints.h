#pragma once
// The two hints of a question, and what they cost.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"

namespace km {

class GameController;

class Hints : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the voyage")
  KM_WIDGET(Panel, HintPanel)
  KM_WIDGET(Label, HintText)
  KM_WIDGET(Label, TitleHintCountText)
  KM_WIDGET(Label, HintCount)

 public:
  explicit Hints(GameController& controller);

  /// A new question: how many hints it has.
  void QuestionSet();
  Q_INVOKABLE void ShowHintPanel();
  Q_INVOKABLE void HideHintPanel();

 private:
  GameController& gc_;
};

}  // namespace km
