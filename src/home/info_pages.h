#pragma once
// The home page's information pages: the rules, the tutorial, the about pages, annotation and help.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"

namespace km {

class GameData;

/// Pages that explain the game. The rules have three sub-pages, the tutorial nineteen; their arrows
/// stop at the ends.
class InfoPages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home scene")
  KM_WIDGET(Panel, rulePanel)
  KM_WIDGET(Panel, TutorialPanel)
  KM_WIDGET(Panel, aboutPanel)
  KM_WIDGET(Panel, caldmoorAboutPanel)
  KM_WIDGET(Panel, tessarinAboutPanel)
  KM_WIDGET(Panel, DaziRoZarurAboutPanel)
  KM_WIDGET(Panel, annotationPanel)
  KM_WIDGET(Panel, helpPanel)
  KM_WIDGET(Label, RulePauseTimeText)
  KM_WIDGET(Label, KMKAboutPara)
  KM_WIDGET(Label, TutorialTitle)
  KM_WIDGET(Label, TutorialText)
  KM_WIDGET(Label, SkipOfTute)
  KM_WIDGET(Button, LeftRuleButton)
  KM_WIDGET(Button, RightRuleButton)
  KM_WIDGET(Button, LeftTuteButton)
  KM_WIDGET(Button, RightTuteButton)
  KM_VALUE(int, contentval, SetContentval, 0)
  KM_VALUE(int, Tutcontentval, SetTutcontentval, 0)
  /// Which picture set the tutorial shows: "firm" for players of the client firm, else "crew".
  KM_VALUE(QString, tutorialSet, SetTutorialSet, QStringLiteral("crew"))

 public:
  static constexpr int kTutorialPages = 19;
  InfoPages(const GameData& gd, QObject* parent);

  Q_INVOKABLE void ShowRulePanel();
  Q_INVOKABLE void OnClkRightButtonRulePanel();
  Q_INVOKABLE void OnClkLeftButtonRulePanel();
  Q_INVOKABLE void OnClickRulePanel() { Close(rulePanel); }

  Q_INVOKABLE void ShowTutorialPanel();
  Q_INVOKABLE void OnClkRightButtonTutorialPanel();
  Q_INVOKABLE void OnClkLeftButtonTutorialPanel();
  Q_INVOKABLE void OnClickTutorialPanel() { Close(TutorialPanel); }

  /// The about pages: one that leads to the others, on the game, the client firm and the platform.
  Q_INVOKABLE void ShowAboutPanel() { Open(aboutPanel); }
  Q_INVOKABLE void OncliCkAboutPanel() { Close(aboutPanel); }
  Q_INVOKABLE void ShowCaldmoorAbout() { Open(caldmoorAboutPanel); }
  Q_INVOKABLE void OncliCkCaldmoorAboutPanel() { Close(caldmoorAboutPanel); }
  Q_INVOKABLE void ShowTessarinAboutPanel() { Open(tessarinAboutPanel); }
  Q_INVOKABLE void OncliCkTessarinAboutPanel() { Close(tessarinAboutPanel); }
  Q_INVOKABLE void ShowDaziRoZarurAboutPanel();
  Q_INVOKABLE void OncliCkDaziRoZarurAboutPanel() { Close(DaziRoZarurAboutPanel); }
  Q_INVOKABLE void ShowAnnotationPanel() { Open(annotationPanel); }
  Q_INVOKABLE void OncliCkAnnotationPanel() { Close(annotationPanel); }
  Q_INVOKABLE void ShowHelpPanel() { Open(helpPanel); }
  Q_INVOKABLE void OncliCkHelPPanel() { Close(helpPanel); }

  /// Closes the first open page in the back key's order; true when one was open.
  bool CloseTopPage();
  /// Closes every open page, without a sound: the header's home button leaves them all.
  void CloseAll();

 Q_SIGNALS:
  void changed();

 private:
  void ShowRulePage(int page);
  void ShowTutorialPage(int page);
  /// Every page opens and closes with the second button's click.
  static void Open(Panel* page);
  static void Close(Panel* page);
  QList<Panel*> Pages() const;
  const GameData& gd_;
};

}  // namespace km
