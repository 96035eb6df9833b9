#pragma once
// The device's share sheet: a picture handed to another app with a subject and a message.

#include <QObject>
#include <QString>

namespace km {

class Share : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  /// Hands `file` over; `sent` follows, false when nothing on the device could take it.
  virtual void Send(const QString& file, const QString& subject, const QString& message) = 0;

 Q_SIGNALS:
  void sent(bool taken);
};

}  // namespace km
