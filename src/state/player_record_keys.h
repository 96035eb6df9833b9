#pragma once
// The default of every key-value store key that readers expect to find.

#include "platform/behaviour.h"

namespace km {

class KeyValueStore;

/// Writes the defaults of the keys that are missing; keys that exist keep their values.
class PLayerRecordKeys : public Behaviour {
  Q_OBJECT

 public:
  PLayerRecordKeys(Engine& engine, KeyValueStore& store, QObject* parent);

  void SetData();

 protected:
  void Awake() override { SetData(); }

 private:
  KeyValueStore& store_;
};

}  // namespace km
