#pragma once
// The home page's feedback form: one to five stars, a comment, and a short thanks on success.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class GameData;
class Http;
class UpdatePrompts;
class startscript;

/// Rates the game and sends the comment to the learning server.
class Feedback : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home page")
  KM_WIDGET(Panel, feedbackPanel)
  KM_WIDGET(Field, FeedBackMsg)
  KM_WIDGET(Label, ErrorMsgOfFeedback)
  KM_WIDGET(Panel, thanksfeedbackpanel)
  KM_VALUE(int, StarVal, SetStarVal, 0)
  KM_VALUE(int, starsOn, SetStarsOn, 0)

 public:
  Feedback(Engine& engine, GameData& gd, Http& http, startscript& shell, UpdatePrompts& prompts,
           QObject* parent);

  Q_INVOKABLE void ShowFeedBackPanel();
  Q_INVOKABLE void onclkfeedbackstar(int starnum);
  Q_INVOKABLE void OncliCkFeedBackPanel();
  Q_INVOKABLE void SendFeedBack();
  void showThanksfeedbackPanel();

 Q_SIGNALS:
  void changed();

 private:
  Routine FeedbackAPI(QByteArray data);

  GameData& gd_;
  Http& http_;
  startscript& shell_;
  UpdatePrompts& prompts_;
};

}  // namespace km
