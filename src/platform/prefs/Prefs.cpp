/*
 * Passes each call straight to the store of the current `SavedPreferences`, looked up anew every
 * time, so nothing is held here. The type of `fallback` or `value` decides between int and float.
 */
#include "platform/prefs/Prefs.h"

#include "platform/prefs/SavedPreferences.h"

namespace {

PreferenceStore& Store() { return SavedPreferences::Current().Store(); }

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Store().Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Store().Get(key, fallback); }
void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::Wipe() { Store().Wipe(); }
void Prefs::Save() { Store().Save(); }
