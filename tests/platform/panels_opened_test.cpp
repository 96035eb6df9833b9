#include "platform/panels_opened.h"

#include <gtest/gtest.h>

#include "platform/widgets.h"

namespace km {
namespace {

/// A topic with a panel of its own and one on a part of it.
struct Topic : QObject {
  Panel* const own = new Panel(this);
  QObject* const part = new QObject(this);
  Panel* const nested = new Panel(part);
};

TEST(PanelsOpened, OpensAtTheFirstPanelOfItsTopicsShownAndStaysOpen) {
  Topic first, second, other;
  PanelsOpened opened;
  int told = 0;
  QObject::connect(&opened, &PanelsOpened::openedChanged, [&] { ++told; });
  opened.SetTopics({QVariant::fromValue<QObject*>(&first), QVariant::fromValue<QObject*>(&second)});
  other.own->SetActive(true);
  EXPECT_FALSE(opened.opened());

  second.nested->Show();
  EXPECT_TRUE(opened.opened());
  second.nested->SetActive(false);
  first.own->SetActive(true);
  EXPECT_TRUE(opened.opened());
  EXPECT_EQ(told, 1);

  // A panel that is already showing when the topics are given opens it at once.
  PanelsOpened late;
  late.SetTopics({QVariant::fromValue<QObject*>(&other)});
  EXPECT_TRUE(late.opened());

  // A panel given as a topic is watched alone, not with the panels its owner has besides.
  Topic owner;
  PanelsOpened one;
  one.SetTopics({QVariant::fromValue<QObject*>(owner.nested)});
  owner.own->Show();
  EXPECT_FALSE(one.opened());
  owner.nested->Show();
  EXPECT_TRUE(one.opened());
}

}  // namespace
}  // namespace km
