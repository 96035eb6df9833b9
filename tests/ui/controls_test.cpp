// The shared controls, drawn in their states to pictures and driven as a player would.

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/frame_driver.h"
#include "platform/widgets.h"

Q_IMPORT_QML_PLUGIN(Keelmark_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Keelmark_UiPlugin)

namespace km {
namespace {

QStringList& Warnings() {
  static QStringList warnings;
  return warnings;
}

// Any warning fails the test: a QML warning is a broken binding or a missing type.
void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type != QtDebugMsg && type != QtInfoMsg) Warnings().append(message);
}

class Controls : public testing::Test {
 protected:
  void SetUp() override {
    Warnings().clear();
    previous_ = qInstallMessageHandler(Record);
    portChoice->SetOptions({"Aberdeen", "Antwerp", "Bergen", "Hamburg", "Hull", "Le Havre", "Lisbon",
                            "Marseille", "Naples", "Oslo", "Rotterdam", "Southampton"});
    passwordField->SetKind("password");
    emailField->SetKind("email");
    emailField->SetPlaceholder("name@ship.example");
    mainButton->SetText("Sign In");
    progress->SetFill(0.4);
    voyages->Set({
        {{"name", "Voyage 1"},
         {"detail", "48 credits \u00b7 1 attempt"},
         {"status", "done"},
         {"part", "Deck"}},
        {{"name", "Voyage 2"},
         {"detail", "20 credits \u00b7 1 attempt"},
         {"status", "retry"},
         {"part", "Deck"}},
        {{"name", "Voyage 3"}, {"detail", "Not started"}, {"status", "new"}, {"part", "Deck"}},
        {{"name", "Voyage 4"}, {"detail", "Not started"}, {"status", "new"}, {"part", "Hatch covers"}},
        {{"name", "Voyage 5"}, {"detail", "Not started"}, {"status", "new"}, {"part", "Hatch covers"}},
    });

    qml_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml_.setInitialProperties({{"panel", QVariant::fromValue(panel)},
                               {"notePanel", QVariant::fromValue(notePanel)},
                               {"noteField", QVariant::fromValue(noteField)},
                               {"mainButton", QVariant::fromValue(mainButton)},
                               {"userField", QVariant::fromValue(userField)},
                               {"passwordField", QVariant::fromValue(passwordField)},
                               {"emailField", QVariant::fromValue(emailField)},
                               {"errorLabel", QVariant::fromValue(errorLabel)},
                               {"portChoice", QVariant::fromValue(portChoice)},
                               {"progress", QVariant::fromValue(progress)},
                               {"voyages", QVariant::fromValue(voyages)}});
    qml_.load(QUrl(QStringLiteral("qrc:/tests/Gallery.qml")));
    ASSERT_EQ(qml_.rootObjects().size(), 1);
    window_ = qobject_cast<QQuickWindow*>(qml_.rootObjects().first());
    ASSERT_NE(window_, nullptr);
    window_->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    Run(0.5);
  }

  void TearDown() override {
    qInstallMessageHandler(previous_);
    EXPECT_TRUE(Warnings().isEmpty()) << qPrintable(Warnings().join('\n'));
  }

  // Game time passes frame by frame. The window's own redraw waits on a real-time timer, so the run
  // ends by drawing it: lists lay out their rows then, and taps find them where they are drawn.
  void Run(double seconds) {
    const double end = engine_.clock().Now() + seconds - 1e-9;
    do {
      frames_.Frame(FrameDriver::kFrame);
      QCoreApplication::processEvents();
    } while (engine_.clock().Now() < end);
    window_->grabWindow();
  }

  void Show(const char* page) {
    window_->setProperty("page", page);
    Run(0.5);
  }

  // Searches the visual tree, which also holds list rows and lifted pop-up lists.
  static QQuickItem* Search(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
      if (child->objectName() == name) return child;
      if (QQuickItem* found = Search(child, name)) return found;
    }
    return nullptr;
  }

  QQuickItem* Find(const QString& name) {
    QQuickItem* item = Search(window_->contentItem(), name);
    EXPECT_NE(item, nullptr) << qPrintable(name);
    return item;
  }

  QQuickItem* Input(const QString& field) { return Find(field)->property("input").value<QQuickItem*>(); }

  void Tap(QQuickItem* item) {
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window_, Qt::LeftButton, {}, at);
    Run(0.1);
  }

  void TapAt(QPointF at) {
    QTest::mouseClick(window_, Qt::LeftButton, {}, at.toPoint());
    Run(0.1);
  }

  void Key(Qt::Key key) {
    QTest::keyClick(window_, key);
    Run(0.05);
  }

  void Type(const char* text) {
    for (; *text; ++text) QTest::keyClick(window_, *text);
    Run(0.05);
  }

  int Count(const char* name) const { return window_->property(name).toInt(); }

  Engine engine_;
  Device device_;
  FrameDriver frames_{engine_, device_};
  QObject state_;
  Panel* const panel = new Panel(&state_);
  Panel* const notePanel = new Panel(&state_);
  Field* const noteField = new Field(&state_);
  Button* const mainButton = new Button(&state_);
  Field* const userField = new Field(&state_);
  Field* const passwordField = new Field(&state_);
  Field* const emailField = new Field(&state_);
  Label* const errorLabel = new Label(&state_);
  Choice* const portChoice = new Choice(&state_);
  Picture* const progress = new Picture(&state_);
  Rows* const voyages = new Rows({"name", "detail", "status", "part"}, &state_);
  QQmlApplicationEngine qml_;
  QQuickWindow* window_ = nullptr;
  QtMessageHandler previous_ = nullptr;
};

TEST_F(Controls, EveryPageDrawsToAPicture) {
  QList<QDir> folders{QDir(QString::fromStdString(testing::TempDir()) + "keelmark-ui")};
  if (const QString shots = qEnvironmentVariable("KEELMARK_SHOTS"); !shots.isEmpty())
    folders.append(QDir(shots));
  for (const QDir& folder : folders) ASSERT_TRUE(folder.mkpath("."));

  const auto shoot = [&](const QString& name) {
    const QImage image = window_->grabWindow();
    ASSERT_EQ(image.size(), QSize(886, 1920)) << qPrintable(name);
    for (const QDir& folder : folders)
      ASSERT_TRUE(image.save(folder.filePath(name + ".png"))) << qPrintable(name);
  };
  errorLabel->SetText("That password is not right. Try again, or ask for a new one.");
  for (const char* page : {"buttons", "toggles", "form", "list"}) {
    Show(page);
    shoot(page);
  }
  Show("form");
  Tap(Find("port"));
  Run(0.5);
  shoot("dropdown");
  Key(Qt::Key_Escape);
  Show("popup");
  panel->Show();
  Run(0.1);
  shoot("popup-opening");
  Run(0.5);
  shoot("popup");
}

TEST_F(Controls, PopUpFollowsItsPanelAndShieldsWhatIsBehind) {
  Show("list");
  QQuickItem* popup = Find("popup");
  QQuickItem* row = Find("Voyage 1");
  EXPECT_FALSE(popup->isVisible());
  Tap(row);
  EXPECT_EQ(Count("behindClicks"), 1);

  panel->Show();
  frames_.Frame(0);
  EXPECT_TRUE(popup->isVisible());
  Run(0.12);
  EXPECT_GT(popup->opacity(), 0.2);
  EXPECT_LT(popup->opacity(), 0.8);
  Run(0.3);
  EXPECT_DOUBLE_EQ(popup->opacity(), 1.0);
  Tap(row);
  EXPECT_EQ(Count("behindClicks"), 1) << "a tap went through the pop-up";

  panel->Hide();
  Run(0.3);
  EXPECT_FALSE(popup->isVisible());
  Tap(row);
  EXPECT_EQ(Count("behindClicks"), 2);
}

// Keys stop at an open pop-up as taps do: Enter acts on the pop-up, never on the form behind it, and
// the form has its cursor again once the pop-up has gone, also when pop-ups close out of turn.
TEST_F(Controls, PopUpHoldsTheKeysWhileOpenAndGivesThemBack) {
  Show("form");
  QQuickItem* user = Input("user");
  QQuickItem* note = Input("note");
  Tap(user);

  // Without a field, Enter presses the pop-up's last button; Tab goes to its buttons from the first.
  panel->Show();
  Run(0.3);
  EXPECT_FALSE(user->hasActiveFocus());
  Key(Qt::Key_Return);
  EXPECT_EQ(Count("nextClicks"), 1);
  EXPECT_EQ(Count("accepts"), 0) << "Enter reached the form behind the pop-up";
  Key(Qt::Key_Tab);
  EXPECT_TRUE(Find("review")->hasActiveFocus());
  Key(Qt::Key_Tab);
  EXPECT_TRUE(Find("next")->hasActiveFocus());
  Key(Qt::Key_Tab);
  EXPECT_FALSE(user->hasActiveFocus()) << "Tab left the pop-up";
  panel->Hide();
  Run(0.3);
  EXPECT_TRUE(user->hasActiveFocus());
  Key(Qt::Key_Return);
  EXPECT_EQ(Count("accepts"), 1);
  EXPECT_EQ(Count("nextClicks"), 1);

  // Its own field has the cursor, also when the form behind asks for it while the pop-up is open.
  notePanel->Show();
  Run(0.3);
  EXPECT_TRUE(note->hasActiveFocus());
  userField->SetFocused(true);
  EXPECT_TRUE(note->hasActiveFocus());
  Type("aft");
  Key(Qt::Key_Return);
  EXPECT_EQ(noteField->text(), "aft");
  EXPECT_EQ(Count("accepts"), 1);
  EXPECT_EQ(Count("noteSends"), 0) << "Enter in the pop-up's field also pressed its button";

  // A pop-up over it holds the keys in turn, and hands them back to the field under it...
  panel->Show();
  Run(0.3);
  EXPECT_FALSE(note->hasActiveFocus());
  Key(Qt::Key_Return);
  EXPECT_EQ(Count("nextClicks"), 2);
  panel->Hide();
  Run(0.3);
  EXPECT_TRUE(note->hasActiveFocus());

  // ...or, when the one under it has closed first, to the form.
  panel->Show();
  Run(0.3);
  notePanel->Hide();
  Run(0.3);
  EXPECT_FALSE(user->hasActiveFocus());
  panel->Hide();
  Run(0.3);
  EXPECT_TRUE(user->hasActiveFocus());
  EXPECT_EQ(Count("accepts"), 1);

  // A button held down as a pop-up opens keeps its press; the keys follow once it is let go.
  Show("buttons");
  QQuickItem* main = Find("main");
  const QPoint at = main->mapToScene(QPointF(main->width() / 2, main->height() / 2)).toPoint();
  QTest::mousePress(window_, Qt::LeftButton, {}, at);
  Run(0.05);
  panel->Show();
  Run(0.3);
  QTest::mouseRelease(window_, Qt::LeftButton, {}, at);
  Run(0.05);
  EXPECT_EQ(Count("mainClicks"), 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Count("nextClicks"), 3);
  EXPECT_EQ(Count("mainClicks"), 1);
}

TEST_F(Controls, FormFieldWritesBackFollowsItsKindAndTakesTabAndEnter) {
  Show("form");
  QQuickItem* user = Input("user");
  QQuickItem* password = Input("password");
  Tap(user);
  Type("cadet");
  EXPECT_EQ(userField->text(), "cadet");
  EXPECT_TRUE(userField->focused());
  Key(Qt::Key_Return);
  EXPECT_EQ(Count("accepts"), 1);

  Key(Qt::Key_Tab);
  EXPECT_TRUE(password->hasActiveFocus());
  EXPECT_TRUE(passwordField->focused());
  EXPECT_FALSE(userField->focused());
  Type("s3cret");
  EXPECT_EQ(passwordField->text(), "s3cret");
  EXPECT_EQ(password->property("echoMode").toInt(), 2) << "a password shows as dots";
  Tap(Find("passwordEye"));
  EXPECT_EQ(password->property("echoMode").toInt(), 0) << "the eye shows it";

  userField->SetText("bosun");
  EXPECT_EQ(user->property("text").toString(), "bosun");
  emailField->SetFocused(true);
  EXPECT_TRUE(Input("email")->hasActiveFocus());
  EXPECT_FALSE(passwordField->focused());

  // A locked value too long for its box shows its start, not its end.
  userField->SetFocused(true);
  emailField->SetInteractable(false);
  const QString address = "second.officer.on.the.northern.route@ship.example";
  emailField->SetText(address);
  QQuickItem* email = Input("email");
  QRectF first, last;
  QMetaObject::invokeMethod(email, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
  QMetaObject::invokeMethod(email, "positionToRectangle", Q_RETURN_ARG(QRectF, last),
                            Q_ARG(int, int(address.size())));
  ASSERT_GT(last.x(), email->width()) << "the address fits its box";
  EXPECT_NEAR(first.x(), 0, 1);
}

TEST_F(Controls, DropDownChoosesByTapAndByLetter) {
  Show("form");
  QQuickItem* drop = Find("port");
  Tap(drop);
  ASSERT_TRUE(drop->property("open").toBool());
  QQuickItem* list = Find("portList");
  QQuickItem* bergen = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, bergen), Q_ARG(int, 2));
  ASSERT_NE(bergen, nullptr);
  Tap(bergen);
  EXPECT_EQ(portChoice->index(), 2);
  EXPECT_FALSE(drop->property("open").toBool());

  // Each press of a letter moves on to the next option that begins with it, round the end.
  for (int expected : {3, 4, 3}) {
    Type("h");
    EXPECT_EQ(portChoice->index(), expected);
  }
  Type("z");
  EXPECT_EQ(portChoice->index(), 3) << "no option begins with z";
  Key(Qt::Key_Down);
  EXPECT_EQ(portChoice->index(), 4);

  portChoice->SetInteractable(false);
  Tap(drop);
  EXPECT_FALSE(drop->property("open").toBool());
}

// However its page goes, an open list goes with it: nothing is left lying over what comes next.
TEST_F(Controls, DropDownListNeverOutlivesItsPage) {
  Show("layers");
  QQuickItem* drop = Find("berth");
  Tap(drop);
  ASSERT_TRUE(drop->property("open").toBool());
  QQuickItem* row = nullptr;
  QMetaObject::invokeMethod(Find("berthList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 1));
  ASSERT_NE(row, nullptr);
  const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));

  window_->setProperty("layerCovered", true);
  Run(0.1);
  TapAt(at);
  EXPECT_EQ(Count("coverClicks"), 1) << "the list lay over the page that covers its box";
  window_->setProperty("layerCovered", false);
  Run(0.1);
  Key(Qt::Key_Escape);
  Tap(drop);
  ASSERT_TRUE(drop->property("open").toBool());

  window_->setProperty("layerLoaded", false);
  Run(0.1);
  TapAt(at);
  EXPECT_EQ(Count("behindClicks"), 1) << "the list outlived its page";
}

TEST_F(Controls, ButtonFollowsItsState) {
  Show("buttons");
  QQuickItem* button = Find("main");
  Tap(button);
  EXPECT_EQ(Count("mainClicks"), 1);
  // A tap gives the focus without its ring; a key gives both, and Space taps.
  EXPECT_TRUE(button->hasActiveFocus());
  EXPECT_FALSE(button->property("visualFocus").toBool()) << "a tap rang the focus";
  button->setFocus(false);
  button->forceActiveFocus(Qt::TabFocusReason);
  EXPECT_TRUE(button->property("visualFocus").toBool()) << "the Tab key's focus has no ring";
  Key(Qt::Key_Space);
  EXPECT_EQ(Count("mainClicks"), 2);
  mainButton->SetInteractable(false);
  Tap(button);
  EXPECT_EQ(Count("mainClicks"), 2) << "a button that cannot be tapped took a tap";
  mainButton->SetText("Go");
  EXPECT_EQ(button->property("shownText").toString(), "Go");
  mainButton->SetVisible(false);
  EXPECT_FALSE(button->isVisible());
}

}  // namespace
}  // namespace km

int main(int argc, char** argv) {
  // No display: test discovery runs the program without the test environment.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
