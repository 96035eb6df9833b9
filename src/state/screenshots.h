#pragma once
// Screenshots and sharing, for every screen that offers them: a group of screenshot buttons, the
// saving of what the screen shows into the gallery, and the share of a captured screen.

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QImage>
#include <functional>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class Gallery;
class LevelInPlay;
class Share;

/// What the screen shows now, as the window draws it.
using ScreenGrab = std::function<QImage()>;

/// One group of screenshot buttons: an opener that expands it to a capture and a close button.
class ScreenshotButtons : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a screen")
  KM_WIDGET(Button, opener)
  KM_WIDGET(Button, capture)
  KM_WIDGET(Button, close)
  KM_VALUE(bool, shown, SetShown, false)

 public:
  explicit ScreenshotButtons(QObject* parent);
  /// Expanded: the opener hides and the capture and close buttons show; collapsed, the reverse.
  void Expand(bool expanded);

 Q_SIGNALS:
  void changed();
};

/// Saves the screen into the gallery's album of the game. Every screenshot button uses this one.
class ScreenCapture : public Behaviour {
  Q_OBJECT

 public:
  static constexpr auto kProductName = "Keelmark";

  ScreenCapture(Engine& engine, Gallery& gallery, ScreenGrab grab, QObject* parent);

  /// The shutter sound, then the picture saved once the frame has been drawn.
  void OnClickScreenCaptureButton();
  /// "Keelmark_Capture{0}_2024-03-03_14-05-09.png": "{0}" is the gallery's to keep names apart.
  static QString FileName(const QDateTime& localTime);
  /// Where the last screenshot went; empty before the first or when it could not be saved.
  const QString& LastSaved() const { return lastSaved_; }
  /// The screen as it is drawn now, in 24-bit colour.
  QImage Grab() const;

 private:
  Routine TakeAndSaveScreenshot();

  Gallery& gallery_;
  ScreenGrab grab_;
  QString lastSaved_;
};

/// Captures the screen and hands it, with a subject and a message, to the share sheet: a challenge
/// from a level's congratulation panel, or an invitation.
class NativeScreenshotShareUsingFileProvider : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  KM_WIDGET(Panel, shareNotice)
  KM_WIDGET(Label, shareNoticeText)

 public:
  struct Needs {
    const LevelInPlay& level;
    ScreenCapture& capture;
    Share& share;
    QString folder;        // the persistent data folder
    QString downloadLink;  // the app's download page
  };
  NativeScreenshotShareUsingFileProvider(Engine& engine, Needs needs, QObject* parent);

  Q_INVOKABLE void OnCongoShareButtonClick();
  Q_INVOKABLE void OnShareButtonClick();
  Q_INVOKABLE void HideShareNotice() { shareNotice->Hide(); }

  bool isFocus = true;
  QString shareSubject;
  QString shareMessage;
  bool isProcessing = false;
  QString screenshotName;

 protected:
  void OnFocus(bool focused) override { isFocus = focused; }

 private:
  void BeginShare();
  Routine ShareScreenshotInAnroid();

  Needs needs_;
};

}  // namespace km
