#pragma once
// The links out of the game: the client firm's and the maker's web sites, their privacy policies,
// the maker's terms, and a mail to the maker's support.

#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <functional>

#include "platform/widgets.h"

namespace km {

/// Opens the outside pages in the browser and the support mail in the mail app. A link without an
/// address is hidden.
class OutsideLinks : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Button, firmLink)
  KM_WIDGET(Button, makerLink)
  KM_WIDGET(Button, firmPrivacyLink)
  KM_WIDGET(Button, makerPrivacyLink)
  KM_WIDGET(Button, termsLink)
  KM_WIDGET(Button, supportLink)

 public:
  /// Where the links lead; the privacy and terms pages are paths on the sites.
  struct Sites {
    QUrl firm;
    /// The firm's offshore site, which holds its privacy policy.
    QUrl firmOffshore;
    QUrl maker;
    QString supportMailbox;
  };
  /// `open` hands an address to the device's browser or mail app.
  OutsideLinks(const Sites& sites, std::function<bool(const QUrl&)> open, QObject* parent);

  Q_INVOKABLE void OnClkCaldmoor() { Open(firm_); }
  Q_INVOKABLE void OnClkNorhelm() { Open(maker_); }
  Q_INVOKABLE void OnClkSupportNorhelm() { Open(support_); }
  Q_INVOKABLE void OnCllPrivacyPolicyLink() { Open(firmPrivacy_); }
  Q_INVOKABLE void OnCllPrivacyPolicyNorhelmLink() { Open(makerPrivacy_); }
  Q_INVOKABLE void OnClkTermAndCondition() { Open(terms_); }

 private:
  void Open(const QUrl& address) const;

  QUrl firm_, maker_, support_, firmPrivacy_, makerPrivacy_, terms_;
  std::function<bool(const QUrl&)> open_;
};

}  // namespace km
