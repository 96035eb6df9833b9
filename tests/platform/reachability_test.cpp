#include "platform/reachability.h"

#include <gtest/gtest.h>

#include "platform/device.h"

namespace km {
namespace {

TEST(Reachability, LoopbackCountsAsReachableAndFlightModeOverridesAll) {
  Device device;
  Reachability reachability(device);
  for (const char* url : {"http://127.0.0.1:8080/", "http://localhost/x", "http://[::1]:9/"}) {
    EXPECT_TRUE(reachability.CanReach(QUrl(url))) << url;
  }
  device.SetFlightMode(true);
  EXPECT_FALSE(reachability.Online());
  EXPECT_FALSE(reachability.CanReach(QUrl("http://127.0.0.1:8080/")));
  EXPECT_FALSE(reachability.CanReach(QUrl("https://example.org/")));
}

}  // namespace
}  // namespace km
