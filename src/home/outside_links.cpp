#include "home/outside_links.h"

#include "platform/log.h"

namespace km {

OutsideLinks::OutsideLinks(QUrl firmSite, QUrl makerSite, std::function<bool(const QUrl&)> open,
                           QObject* parent)
    : QObject(parent),
      firmSite_(std::move(firmSite)),
      makerSite_(std::move(makerSite)),
      open_(std::move(open)) {
  firmLink->SetVisible(!firmSite_.isEmpty());
  makerLink->SetVisible(!makerSite_.isEmpty());
}

void OutsideLinks::OnClkCaldmoor() { Open(firmSite_); }

void OutsideLinks::OnClkNorhelm() { Open(makerSite_); }

void OutsideLinks::Open(const QUrl& site) const {
  if (site.isEmpty()) return;
  if (!open_(site)) LogWarning("cannot open " + site.toString());
}

}  // namespace km
