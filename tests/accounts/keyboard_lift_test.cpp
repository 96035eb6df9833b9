#include <gtest/gtest.h>

#include "accounts/keyboard_lift.h"
#include "platform/device.h"

namespace km {
namespace {

// A form rises only while the keyboard is up over one of its own fields that takes typing.
TEST(KeyboardLift, RisesOnlyWhileTheKeyboardIsUpOverItsField) {
  Device device;
  QObject owner;
  auto* mail = new Field(&owner);
  auto* phone = new Field(&owner);
  auto* other = new Field(&owner);
  KeyboardLift lift(device, 396, {mail, phone}, &owner);

  struct Case {
    bool keyboard;
    Field* focused;
    bool locked;
    qreal raised;
  };
  const Case cases[] = {
      {false, mail, false, 0},    // a desktop's keys: nothing covers the form
      {true, nullptr, false, 0},  // a keyboard for nothing of this form
      {true, other, false, 0},    // another form's field
      {true, mail, false, 396},  {true, phone, false, 396},
      {true, mail, true, 0},  // a locked field takes no typing
  };
  for (const Case& c : cases) {
    for (Field* f : {mail, phone, other}) {
      f->SetFocused(f == c.focused);
      f->SetInteractable(!(f == c.focused && c.locked));
    }
    device.SetKeyboard(c.keyboard);
    EXPECT_EQ(lift.Raised(), c.raised) << c.keyboard << " " << (c.focused == mail) << c.locked;
  }
  // The keyboard going down lowers the form at once, with the field still focused.
  for (Field* f : {mail, phone, other}) f->SetInteractable(true);
  mail->SetFocused(true);
  device.SetKeyboard(true);
  ASSERT_EQ(lift.Raised(), 396);
  device.SetKeyboard(false);
  EXPECT_EQ(lift.Raised(), 0);
}

}  // namespace
}  // namespace km
