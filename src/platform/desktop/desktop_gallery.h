#pragma once
// The gallery on the desktop: the user's Pictures folder, or the folder of the setting
// "gallery_folder". Its picker is a screen of ours listing that folder's pictures, newest first, with
// the desktop's file dialog for a picture kept anywhere else.

#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include "platform/gallery.h"
#include "platform/settings.h"
#include "platform/widgets.h"

namespace km {

class DesktopGallery : public Gallery {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  KM_WIDGET(Panel, pickerPanel)
  KM_WIDGET(Label, pickerTitle)
  Q_PROPERTY(km::Rows* pictures MEMBER pictures CONSTANT)
  Q_PROPERTY(QUrl folder READ folder CONSTANT)

 public:
  /// Pictures the picker lists at most.
  static constexpr int kListed = 60;
  static Settings::Entry Setting();

  /// An empty `folder` is the user's Pictures folder.
  DesktopGallery(const QString& folder, QObject* parent);

  std::optional<QString> Save(const QImage& picture, const QString& album, const QString& fileName) override;
  void Pick(const QString& title, const QString& filter) override;

  /// A picture chosen in the list or in the file dialog.
  Q_INVOKABLE void Choose(const QUrl& file);
  Q_INVOKABLE void Cancel();

  QUrl folder() const { return QUrl::fromLocalFile(folder_); }

  /// Path and file address of each picture listed.
  Rows* const pictures;

 private:
  QString folder_;
};

}  // namespace km
