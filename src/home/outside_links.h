#pragma once
// The links out of the game to the client firm's and the maker's web sites.

#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <functional>

#include "platform/widgets.h"

namespace km {

/// Opens the firm's and the maker's web sites in the browser. A link without an address is hidden.
class OutsideLinks : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Button, firmLink)
  KM_WIDGET(Button, makerLink)

 public:
  /// `open` hands an address to the device's browser.
  OutsideLinks(QUrl firmSite, QUrl makerSite, std::function<bool(const QUrl&)> open, QObject* parent);

  Q_INVOKABLE void OnClkCaldmoor();
  Q_INVOKABLE void OnClkNorhelm();

 private:
  void Open(const QUrl& site) const;

  QUrl firmSite_, makerSite_;
  std::function<bool(const QUrl&)> open_;
};

}  // namespace km
