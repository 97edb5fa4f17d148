#pragma once

#include "platform/Service.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PreferenceStore.h"

/// The store behind `Prefs`. Given no storage, it keeps its saves in memory.
class SavedPreferences : public Service<SavedPreferences> {
 public:
  explicit SavedPreferences(Storage* storage) : Values(storage ? *storage : Memory) {}

  PreferenceStore& Store() { return Values; }

 private:
  MemoryStorage Memory;
  PreferenceStore Values;
};
