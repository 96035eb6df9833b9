/*
 * Checks how URLs are sorted into those on this machine and those beyond it, and that flight mode
 * cuts off both.
 */
#include "platform/reachability.h"

#include <gtest/gtest.h>

#include "platform/device.h"

namespace km {
namespace {

TEST(Reachability, LoopbackCountsAsReachableAndFlightModeOverridesAll) {
  Device device;
  Reachability reachability(device);
  // Loopback needs no network, so these hold on a computer without a connection too.
  for (const char* url : {"http://127.0.0.1:8080/", "http://localhost/x", "http://[::1]:9/"}) {
    EXPECT_TRUE(reachability.CanReach(QUrl(url))) << url;
  }
  device.SetFlightMode(true);
  EXPECT_FALSE(reachability.Online());
  EXPECT_FALSE(reachability.CanReach(QUrl("http://127.0.0.1:8080/")));
  EXPECT_FALSE(reachability.CanReach(QUrl("https://example.org/")));
}

TEST(Reachability, OnlyAddressesOfThisMachineCountAsOnIt) {
  for (const char* url : {"http://127.0.0.1/", "http://127.200.3.4:80/", "http://LOCALHOST/", "http://[::1]/",
                          "http://[::ffff:127.0.0.1]/"}) {
    EXPECT_TRUE(Reachability::OnThisMachine(QUrl(url))) << url;
  }
  for (const char* url :
       {"http://128.0.0.1/", "http://10.0.0.1/", "http://[::2]/", "http://[::ffff:10.0.0.1]/",
        "http://localhost.example.org/", "http://127.0.0.1.example.org/", "file:///tmp/x"}) {
    EXPECT_FALSE(Reachability::OnThisMachine(QUrl(url))) << url;
  }
}

}  // namespace
}  // namespace km
