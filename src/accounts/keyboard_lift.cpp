#include "accounts/keyboard_lift.h"

#include "platform/device.h"

namespace km {

KeyboardLift::KeyboardLift(const Device& device, qreal raised, QList<Field*> fields, QObject* parent)
    : QObject(parent), device_(device), raised_(raised), fields_(std::move(fields)) {
  connect(&device_, &Device::changed, this, &KeyboardLift::Follow);
  for (Field* field : fields_) connect(field, &Field::changed, this, &KeyboardLift::Follow);
}

void KeyboardLift::Follow() {
  bool typing = false;
  for (const Field* field : fields_) typing = typing || (field->focused() && field->interactable());
  position->SetY(device_.keyboard() && typing ? raised_ : 0);
}

}  // namespace km
