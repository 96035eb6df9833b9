/*
 * Works out the six outside addresses once, at construction, and hides the button of each one that
 * is empty. The click handlers all pass through Open, which hands the address to the function
 * given by the owner.
 */
#include "home/outside_links.h"

#include "platform/log.h"

namespace km {
namespace {

/// A page at `path` on `site`, or nothing when the site has no address.
QUrl PageOn(const QUrl& site, const QString& path) {
  if (site.isEmpty()) return {};
  // The paths begin with a slash, so a site stored with one or more at its end would otherwise get
  // a doubled slash.
  QString text = site.toString();
  while (text.endsWith(QLatin1Char('/'))) text.chop(1);
  return QUrl(text + path);
}

}  // namespace

// An empty mailbox must give an empty address: "mailto:" alone would count as filled and leave the
// support button visible.
OutsideLinks::OutsideLinks(const Sites& sites, std::function<bool(const QUrl&)> open, QObject* parent)
    : QObject(parent),
      firm_(sites.firm),
      maker_(sites.maker),
      support_(sites.supportMailbox.isEmpty() ? QUrl()
                                              : QUrl(QStringLiteral("mailto:") + sites.supportMailbox)),
      firmPrivacy_(PageOn(sites.firmOffshore, QStringLiteral("/privacy-policy"))),
      makerPrivacy_(PageOn(sites.maker, QStringLiteral("/privacypolicy"))),
      terms_(PageOn(sites.maker, QStringLiteral("/termsandconditions"))),
      open_(std::move(open)) {
  const std::pair<Button*, const QUrl*> links[] = {{firmLink, &firm_},
                                                   {makerLink, &maker_},
                                                   {firmPrivacyLink, &firmPrivacy_},
                                                   {makerPrivacyLink, &makerPrivacy_},
                                                   {termsLink, &terms_},
                                                   {supportLink, &support_}};
  for (const auto& [link, address] : links) link->SetVisible(!address->isEmpty());
}

void OutsideLinks::Open(const QUrl& address) const {
  if (address.isEmpty()) return;
  // A refusal by the device is only logged; the player gets no message.
  if (!open_(address)) LogWarning("cannot open " + address.toString());
}

}  // namespace km
