/*
 * Captures the screen either to save it in the gallery or to share it. Both paths run as routines
 * that wait a frame and then call ScreenCapture::Grab. The save path passes the image to the
 * gallery and remembers where it went; the share path writes a PNG into the data folder and hands
 * its path to Share with the texts the button prepared. Share reports back through its sent
 * signal, and a share that nothing took brings up a notice naming the file.
 */
#include "state/screenshots.h"

#include <QDir>

#include "platform/gallery.h"
#include "platform/log.h"
#include "platform/share.h"
#include "state/level_play.h"
#include "state/sound_manager.h"

namespace km {

ScreenshotButtons::ScreenshotButtons(QObject* parent) : QObject(parent) { Expand(false); }

void ScreenshotButtons::Expand(bool expanded) {
  opener->SetVisible(!expanded);
  capture->SetVisible(expanded);
  close->SetVisible(expanded);
}

ScreenCapture::ScreenCapture(Engine& engine, Gallery& gallery, ScreenGrab grab, QObject* parent)
    : Behaviour(engine, parent), gallery_(gallery), grab_(std::move(grab)) {}

// The three values go in through a single arg call, which fills all the markers in one pass, so a
// value is never searched for markers itself.
QString ScreenCapture::FileName(const QDateTime& localTime) {
  return QStringLiteral("%1_Capture%2_%3.png")
      .arg(QString::fromLatin1(kProductName), QStringLiteral("{0}"),
           localTime.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
}

// Without a grab function the result is a null image, and converting it keeps it null, so callers
// test isNull.
QImage ScreenCapture::Grab() const {
  const QImage screen = grab_ ? grab_() : QImage();
  return screen.convertToFormat(QImage::Format_RGB888);
}

void ScreenCapture::OnClickScreenCaptureButton() {
  // The picture is taken even when there is no sound manager.
  if (auto* sounds = SoundManager::Instance()) sounds->ScreenShotClickingSound();
  StartRoutine(TakeAndSaveScreenshot());
}

Routine ScreenCapture::TakeAndSaveScreenshot() {
  co_await NextFrame{};
  const QImage screen = Grab();
  if (screen.isNull()) {
    LogWarning("the screen could not be read for a screenshot");
    co_return;
  }
  const auto saved = gallery_.Save(screen, QString::fromLatin1(kProductName) + QStringLiteral(" Captures"),
                                   FileName(QDateTime::currentDateTime()));
  // A failed save replaces the earlier path with an empty one.
  lastSaved_ = saved.value_or(QString());
}

NativeScreenshotShareUsingFileProvider::NativeScreenshotShareUsingFileProvider(Engine& engine, Needs needs,
                                                                               QObject* parent)
    : Behaviour(engine, parent), needs_(std::move(needs)) {
  // The connection uses the member, because the needs parameter has already been moved from. The
  // lambda reads screenshotName when the signal arrives, not when it is connected.
  connect(&needs_.share, &Share::sent, this, [this](bool taken) {
    if (taken) return;
    // Nothing on the device takes a share: the player can still send the file by hand.
    shareNoticeText->SetText(
        QStringLiteral("No mail app could take the picture. It is saved at %1")
            .arg(QDir::toNativeSeparators(needs_.folder + QLatin1Char('/') + screenshotName)));
    shareNotice->Show();
  });
}

void NativeScreenshotShareUsingFileProvider::OnCongoShareButtonClick() {
  screenshotName = QStringLiteral("Keelmark_highscore.png");
  shareSubject = QStringLiteral("I challenge you to beat my score in Keelmark.");
  // Each arg call fills the lowest marker left, so the order of the calls must follow %1 to %4.
  // The link goes in last, so a percent sequence inside it can't be taken for a marker.
  shareMessage = QStringLiteral(
                     "Play and beat my score %1 for Voyage %2 of Volume %3 in Keelmark. Please "
                     "install the app free from \n %4 .\n Believe me, this is an awesome game.")
                     .arg(needs_.level.LevelScore)
                     .arg(needs_.level.shareLevelText)
                     .arg(needs_.level.selectedVol)
                     .arg(needs_.downloadLink);
  BeginShare();
}

void NativeScreenshotShareUsingFileProvider::OnShareButtonClick() {
  // Both buttons use the same file name, so a new share overwrites the previous picture.
  screenshotName = QStringLiteral("Keelmark_highscore.png");
  shareSubject = QStringLiteral("I invite you to play the game Keelmark.");
  shareMessage =
      QStringLiteral("Please install the app free from \n %1 .\n Believe me, this is an awesome game.")
          .arg(needs_.downloadLink);
  BeginShare();
}

void NativeScreenshotShareUsingFileProvider::BeginShare() {
  LogInfo("Share Message" + shareMessage);
  // One share runs at a time: a press during a running share starts no second routine.
  if (isProcessing) return;
  StartRoutine(ShareScreenshotInAnroid());
}

Routine NativeScreenshotShareUsingFileProvider::ShareScreenshotInAnroid() {
  isProcessing = true;
  co_await NextFrame{};
  const QString path = needs_.folder + QLatin1Char('/') + screenshotName;
  const QImage screen = needs_.capture.Grab();
  if (screen.isNull() || !screen.save(path, "PNG"))
    LogWarning("the screen could not be captured for a share");
  co_await Wait{0.5};
  needs_.share.Send(path, shareSubject, shareMessage);
  // Holds isProcessing until the app has focus again. isFocus starts true and follows OnFocus, so
  // a share that never takes the focus doesn't block the next one.
  co_await Until{[this] { return isFocus; }};
  isProcessing = false;
}

}  // namespace km
