/*
 * Holds the values in memory and saves them through a chain of files: the new file is written in
 * full, the good save becomes the backup, and the new file takes its place. The constructor looks
 * through the same files for the latest values that can be decoded.
 */
#include "platform/prefs/PreferenceStore.h"

#include <cstdio>

namespace {

void Report(const char* problem) { std::fprintf(stderr, "glimmerhaven: %s\n", problem); }

}  // namespace

PreferenceStore::PreferenceStore(Storage& storage) : Files(storage) {
  SaveFileIsGood = Load(kSaveFile);
  if (!SaveFileIsGood && Files.Rename(kSaveFile, kDamagedFile)) {
    Report("the saved progress is damaged and has been set aside; using its backup, if there is one");
  }
  // Tried even after a good load, since it is newer. If it cannot be decoded, the values loaded
  // before stay.
  if (Load(kNewFile)) {
    // The last save was written in full but stopped before it took its place.
    Unsaved = !AdoptNewFile();
  } else if (!SaveFileIsGood) {
    // Values from the backup count as unsaved, so the next save makes a proper save file again.
    Unsaved = Load(kBackupFile);
  }
}

void PreferenceStore::Set(std::string_view key, SavedValue value) {
  const auto [entry, added] = Values.try_emplace(std::string(key), value);
  Unsaved |= added || entry->second != value;
  entry->second = value;
}

void PreferenceStore::Wipe() {
  Values.clear();
  SaveFileIsGood = false;
  // Oldest first, so that an interrupted wipe never uncovers older progress.
  bool removed = true;
  // `&=` does not stop early, so each file is tried even after a failure.
  for (const char* file : {kDamagedFile, kBackupFile, kSaveFile, kNewFile}) removed &= Files.Remove(file);
  Unsaved = !removed;
  if (!removed) Report("could not delete the saved progress");
}

bool PreferenceStore::Save() {
  if (!Unsaved) return true;
  Unsaved = !(Files.Write(kNewFile, EncodeSave(Values)) && AdoptNewFile());
  if (Unsaved) Report("could not save the progress; the last save is kept");
  return !Unsaved;
}

bool PreferenceStore::Load(const char* file) {
  std::optional<SavedValues> values = DecodeSave(Files.Read(file).value_or(""));
  if (values) Values = std::move(*values);
  return values.has_value();
}

bool PreferenceStore::AdoptNewFile() {
  if (SaveFileIsGood && !Files.Rename(kSaveFile, kBackupFile)) return false;
  // If this fails, the flag turns false, and the next try leaves the backup alone.
  SaveFileIsGood = Files.Rename(kNewFile, kSaveFile);
  return SaveFileIsGood;
}
