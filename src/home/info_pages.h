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
  Q_INVOKABLE void OnClickRulePanel() { rulePanel->Hide(); }

  Q_INVOKABLE void ShowTutorialPanel();
  Q_INVOKABLE void OnClkRightButtonTutorialPanel();
  Q_INVOKABLE void OnClkLeftButtonTutorialPanel();
  Q_INVOKABLE void OnClickTutorialPanel() { TutorialPanel->Hide(); }

  Q_INVOKABLE void ShowAboutPanel() { aboutPanel->Show(); }
  Q_INVOKABLE void OncliCkAboutPanel() { aboutPanel->Hide(); }
  Q_INVOKABLE void ShowCaldmoorAbout() { caldmoorAboutPanel->Show(); }
  Q_INVOKABLE void OncliCkCaldmoorAboutPanel() { caldmoorAboutPanel->Hide(); }
  Q_INVOKABLE void ShowTessarinAboutPanel() { tessarinAboutPanel->Show(); }
  Q_INVOKABLE void OncliCkTessarinAboutPanel() { tessarinAboutPanel->Hide(); }
  Q_INVOKABLE void ShowDaziRoZarurAboutPanel();
  Q_INVOKABLE void OncliCkDaziRoZarurAboutPanel() { DaziRoZarurAboutPanel->Hide(); }
  Q_INVOKABLE void ShowAnnotationPanel() { annotationPanel->Show(); }
  Q_INVOKABLE void OncliCkAnnotationPanel() { annotationPanel->Hide(); }
  Q_INVOKABLE void ShowHelpPanel() { helpPanel->Show(); }
  Q_INVOKABLE void OncliCkHelPPanel() { helpPanel->Hide(); }

  /// Closes the first open page in the back key's order; true when one was open.
  bool CloseTopPage();

 Q_SIGNALS:
  void changed();

 private:
  void ShowRulePage(int page);
  void ShowTutorialPage(int page);
  const GameData& gd_;
};

}  // namespace km
