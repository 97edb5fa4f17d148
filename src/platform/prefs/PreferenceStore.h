#pragma once

#include "platform/prefs/SaveFormat.h"
#include "platform/prefs/Storage.h"

/// Saved numbers by key. Wherever a save is interrupted, the next start finds either the old values or the new ones;
/// a damaged file is set aside and the save before it is used.
class PreferenceStore {
 public:
  static constexpr const char* kSaveFile = "progress.sav";
  static constexpr const char* kNewFile = "progress.new";
  static constexpr const char* kBackupFile = "progress.bak";
  static constexpr const char* kDamagedFile = "progress.damaged";

  explicit PreferenceStore(Storage& storage);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// Writes what has not been saved yet.
  ~PreferenceStore() { Save(); }

  /// The fallback when the key is missing or holds the other type.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto entry = Values.find(key);
    const T* value = entry == Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, SavedValue value);

  /// Forgets every value, in the files too.
  void Wipe();

  /// A failure is reported on stderr, and the next save tries again.
  bool Save();

 private:
  bool Load(const char* file);
  bool AdoptNewFile();

  Storage& Files;
  SavedValues Values;
  bool Unsaved = false;
  bool SaveFileIsGood = false;  ///< Only a good save may become the backup.
};
