/*
 * Runs the desktop gallery, cropper and share against temporary folders and watches their signals,
 * since picks, crops and sends are answered by signal and not by return value. The gallery saves
 * pictures into an album and then offers them in its picker. The cropper is driven through its
 * frame, whose position and size decide which part of the picture is handed out. Sharing starts a
 * real shell script in place of a mail program, and the test reads back the arguments that script
 * received.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/desktop/desktop_cropper.h"
#include "platform/desktop/desktop_gallery.h"
#include "platform/desktop/desktop_share.h"

namespace km {
namespace {

QImage Filled(int width, int height) {
  // A QImage made from a size holds uninitialised pixels, so it must be filled before it is saved
  // or compared.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(Gallery, SavesIntoTheAlbumWithNamesKeptApartAndListsNewestFirst) {
  QTemporaryDir dir;
  DesktopGallery gallery(dir.path(), nullptr);
  // Two screenshots in the same second: "{0}" keeps them apart.
  const auto first =
      gallery.Save(Filled(8, 8), "Keelmark Captures", "Keelmark_Capture{0}_2024-03-03_14-05-09.png");
  // The same name is asked for again on purpose. The marker becomes nothing for the first file and
  // 2 for the second, so neither save overwrites the other.
  const auto second =
      gallery.Save(Filled(8, 8), "Keelmark Captures", "Keelmark_Capture{0}_2024-03-03_14-05-09.png");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, dir.filePath("Keelmark Captures/Keelmark_Capture_2024-03-03_14-05-09.png"));
  EXPECT_EQ(*second, dir.filePath("Keelmark Captures/Keelmark_Capture2_2024-03-03_14-05-09.png"));
  EXPECT_FALSE(QImage(*second).isNull());

  QFile note(dir.filePath("notes.txt"));
  ASSERT_TRUE(note.open(QIODevice::WriteOnly));
  note.write("not a picture");
  note.close();
  QFile(*first).setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);

  QSignalSpy picked(&gallery, &Gallery::picked);
  gallery.Pick("Select an image", "image/*");
  EXPECT_TRUE(gallery.pickerPanel->active());
  EXPECT_EQ(gallery.pickerTitle->text(), "Select an image");
  ASSERT_EQ(gallery.pictures->count(), 2);  // the pictures only, albums included
  EXPECT_EQ(gallery.pictures->get(0)["path"].toString(), *second);
  // Choose takes a file URL, but the signal carries a plain local path, the same form that Save
  // returned.
  gallery.Choose(QUrl::fromLocalFile(*first));
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.at(0).at(0).toString(), *first);

  // A cancelled pick answers with no path, and once.
  gallery.Pick("Select an image", "image/*");
  gallery.Cancel();
  gallery.Cancel();
  // One answer came from Choose and one from the first Cancel. The second Cancel finds no pick
  // waiting and adds none.
  ASSERT_EQ(picked.count(), 2);
  EXPECT_TRUE(picked.at(1).at(0).toString().isEmpty());
}

TEST(Gallery, FailsToSaveWhereNoAlbumCanBeMade) {
  QTemporaryDir dir;
  // A plain file stands where the gallery's folder should be, so no album can be created below it.
  // This fails for every user, even one whom folder permissions would not stop.
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  DesktopGallery gallery(dir.filePath("file"), nullptr);
  EXPECT_FALSE(gallery.Save(Filled(4, 4), "Keelmark Captures", "a{0}.png"));
}

TEST(Cropper, FrameStartsOnTheMiddleSquareStaysOnThePictureAndCropsWhatItFrames) {
  QTemporaryDir dir;
  DesktopCropper cropper(dir.path(), nullptr);
  QImage picture = Filled(300, 200);
  picture.setPixelColor(250, 150, Qt::red);
  cropper.Open(picture);
  ASSERT_TRUE(cropper.cropPanel->active());
  // The largest square in a 300 by 200 picture has side 200, and centring it leaves (300 - 200) /
  // 2 = 50 on the left.
  EXPECT_EQ(QRectF(cropper.frame->x(), cropper.frame->y(), cropper.frame->width(), cropper.frame->height()),
            QRectF(50, 0, 200, 200));
  cropper.MoveFrame(500, -40);  // held at the right edge, and the top
  // The frame is 200 wide, so its left side can go no further than 300 - 200 = 100.
  EXPECT_EQ(cropper.frame->x(), 100);
  EXPECT_EQ(cropper.frame->y(), 0);
  // The arguments are changes in size, not new sizes: the height goes from 200 to 200 - 150 = 50,
  // while the width would turn negative and stops at the limit.
  cropper.ResizeFrame(-1000, -150);  // never below the smallest side
  EXPECT_EQ(cropper.frame->width(), DesktopCropper::kSmallest);
  EXPECT_EQ(cropper.frame->height(), 50);
  cropper.MoveFrame(130, 100);
  cropper.ResizeFrame(500, 500);  // never past the picture
  EXPECT_EQ(cropper.frame->width() + cropper.frame->x(), 300);
  EXPECT_EQ(cropper.frame->height() + cropper.frame->y(), 200);

  QSignalSpy cropped(&cropper, &Cropper::cropped);
  cropper.Done();
  ASSERT_EQ(cropped.count(), 1);
  const auto part = cropped.at(0).at(0).value<QImage>();
  EXPECT_EQ(part.size(), QSize(int(cropper.frame->width()), int(cropper.frame->height())));
  // The red pixel's place is worked out from the frame's own corner, so a crop taken from the
  // wrong spot would show white here even if its size were right.
  EXPECT_EQ(part.pixelColor(250 - int(cropper.frame->x()), 150 - int(cropper.frame->y())), QColor(Qt::red));

  QSignalSpy cancelled(&cropper, &Cropper::cancelled);
  cropper.Open(picture);
  cropper.Cancel();
  EXPECT_EQ(cancelled.count(), 1);
  // The count still stands at the one crop from Done, so a cancelled crop hands out no picture.
  EXPECT_EQ(cropped.count(), 1);
}

/// A mail composer that writes down each argument on a line of its own, then ends with `code`.
QString Composer(const QTemporaryDir& dir, int code) {
  QString path = dir.filePath("composer.sh");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  // Each argument is followed by a line holding two dashes, because an argument may itself contain
  // line breaks and could not be told apart by lines alone.
  file.write(
      QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > \"%1\"\nexit %2\n")
          .arg(dir.filePath("args"))
          .arg(code)
          .toUtf8());
  // The script must be fully written and closed before it is started, and it needs the execute
  // permission set next to be startable by its path.
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

TEST(Share, HandsPictureSubjectAndMessageToTheComposerAsArgumentsOfTheirOwn) {
  QTemporaryDir dir;
  DesktopShare share(Composer(dir, 0), nullptr);
  QSignalSpy sent(&share, &Share::sent);
  // The semicolon, the command substitution, the line break and the quotes would all be changed or
  // acted on if the text passed through a shell. The test expects them back unaltered as one
  // argument.
  const QString message = "Play and beat my score; $(touch gotcha) \n at \"home\"";
  share.Send(dir.filePath("shot.png"), "I challenge you", message);
  ASSERT_TRUE(sent.wait(10000));
  EXPECT_TRUE(sent.at(0).at(0).toBool());
  QFile args(dir.filePath("args"));
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  // The output ends with a separator, which leaves an empty last piece after the split;
  // SkipEmptyParts drops it.
  EXPECT_EQ(QString::fromUtf8(args.readAll()).split("\n--\n", Qt::SkipEmptyParts),
            QStringList({"--utf8", "--subject", "I challenge you", "--body", message, "--attach",
                         dir.filePath("shot.png")}));
  EXPECT_FALSE(QFile::exists(dir.filePath("gotcha")));
}

TEST(Share, ReportsThatNothingTookItWhenTheComposerFailsOrIsMissing) {
  QTemporaryDir dir;
  // The first program starts and exits with code 3, the second cannot be started at all. Both have
  // to end in one signal carrying false.
  for (const QString& program : {Composer(dir, 3), dir.filePath("no-such-composer")}) {
    SCOPED_TRACE(program.toStdString());
    DesktopShare share(program, nullptr);
    QSignalSpy sent(&share, &Share::sent);
    share.Send(dir.filePath("shot.png"), "s", "m");
    // The answer may already have come while Send was running. Waiting for another signal would
    // then time out, so the count is looked at first.
    ASSERT_TRUE(sent.count() == 1 || sent.wait(10000));
    EXPECT_FALSE(sent.at(0).at(0).toBool());
  }
}

}  // namespace
}  // namespace km
