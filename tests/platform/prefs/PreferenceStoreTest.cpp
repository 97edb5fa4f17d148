/*
 * Saves and loads preferences on storage that fails at a chosen point or holds damaged files, and
 * checks that a later start finds either the old values or the new. The fixture's two saves leave
 * Gold 2 in the save file and Gold 1 in its backup, so the number found tells which file it came
 * from. One test uses real files, in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "platform/prefs/FileStorage.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

/// Stops working after a budget, of which each byte written and each other change takes one.
class FailingStorage : public MemoryStorage {
 public:
  int Budget = std::numeric_limits<int>::max();

  bool Write(const std::string& name, std::string_view bytes) override {
    // Starting a write costs one too. With a budget of 5 and ten bytes, four bytes are kept, the
    // budget falls to -6 and the write reports failure. Returning here also keeps a negative count
    // from reaching substr.
    if (Budget-- <= 0) return false;
    MemoryStorage::Write(name, bytes.substr(0, Budget));
    Budget -= static_cast<int>(bytes.size());
    return Budget >= 0;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return Budget-- > 0 && MemoryStorage::Rename(from, to);
  }
  bool Remove(const std::string& name) override { return Budget-- > 0 && MemoryStorage::Remove(name); }
};

// The store is a temporary, and the value is saved as it is destroyed.
void SaveGold(Storage& storage, int gold) { PreferenceStore(storage).Set("Gold", gold); }

/// What the next start would find.
int GoldIn(MemoryStorage storage) { return PreferenceStore(storage).Get("Gold", 0); }

class PreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    testing::internal::CaptureStderr();
    SaveGold(Disk, 1);
    SaveGold(Disk, 2);
  }
  // Ends the capture begun in SetUp, so a test that reads the output itself has to start another.
  void TearDown() override { testing::internal::GetCapturedStderr(); }

  FailingStorage Disk;
};

TEST_F(PreferenceStoreTest, UnsavedValuesReachTheUserFolderAtQuit) {
  std::string dataHome = testing::TempDir() + "glimmerhaven-XXXXXX";
  ASSERT_TRUE(mkdtemp(dataHome.data()));
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  FileStorage files(FileStorage::UserFolder());
  // The variable is needed just while UserFolder() is worked out, and should not leak into other
  // tests.
  unsetenv("XDG_DATA_HOME");
  {
    // The inner scope destroys this store, which writes the values before the next store reads
    // them.
    PreferenceStore store(files);
    store.Set("Hold time", 0.1f);
    store.Set("Gold", -7);
  }
  EXPECT_TRUE(std::filesystem::exists(dataHome + "/glimmerhaven/progress.sav"));
  const PreferenceStore store(files);
  EXPECT_EQ(store.Get("Hold time", 0.0f), 0.1f);
  EXPECT_EQ(store.Get("Gold", 0), -7);
  // A value saved as an int is not found when asked for as a float, so the default comes back.
  EXPECT_EQ(store.Get("Gold", 5.0f), 5.0f);
  EXPECT_EQ(store.Get("Missing", 4), 4);
  std::filesystem::remove_all(dataHome);
}

TEST_F(PreferenceStoreTest, ASaveKilledAtAnyByteLeavesTheOldValuesOrTheNew) {
  const int bytes = static_cast<int>(Disk.Files.at(PreferenceStore::kSaveFile).size());
  for (int budget = 0; budget <= bytes + 3; ++budget) {
    FailingStorage disk = Disk;
    disk.Budget = budget;
    SaveGold(disk, 3);
    const int found = GoldIn(disk);
    // Gold keeps one digit, so the new file is as long as the old. A budget of bytes + 1 just
    // completes the write and leaves nothing for a rename, yet the next start must already find 3.
    EXPECT_EQ(found, budget > bytes ? 3 : 2) << budget;

    // Nor does being killed again, early in the next run's save, go back any further.
    disk.Budget = 8;
    SaveGold(disk, 4);
    EXPECT_EQ(GoldIn(disk), found) << budget;
  }
}

TEST_F(PreferenceStoreTest, AFileDamagedOrCutAtAnyByteIsSetAsideForItsBackup) {
  const std::string whole = Disk.Files.at(PreferenceStore::kSaveFile);
  for (std::size_t place = 0; place < whole.size(); ++place) {
    std::string flipped = whole;
    flipped[place] ^= 1;
    for (const std::string& damaged : {flipped, whole.substr(0, place)}) {
      MemoryStorage disk = Disk;
      disk.Files[PreferenceStore::kSaveFile] = damaged;
      EXPECT_EQ(PreferenceStore(disk).Get("Gold", 0), 1) << damaged;
      EXPECT_EQ(disk.Files[PreferenceStore::kDamagedFile], damaged);
      EXPECT_TRUE(DecodeSave(disk.Files[PreferenceStore::kSaveFile]));
      // Loading has to leave two good files behind, or a second damage would lose everything.
      EXPECT_TRUE(DecodeSave(disk.Files[PreferenceStore::kBackupFile]));
    }
  }
}

TEST_F(PreferenceStoreTest, AFailedSaveIsReportedAndTriedAgain) {
  PreferenceStore store(Disk);
  store.Set("Gold", 3);
  Disk.Budget = 5;
  EXPECT_FALSE(store.Save());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not save"), std::string::npos);
  testing::internal::CaptureStderr();

  Disk.Budget = 1000;
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(GoldIn(Disk), 3);
}

TEST_F(PreferenceStoreTest, NoBackupBringsWipedValuesBack) {
  PreferenceStore store(Disk);
  store.Wipe();
  EXPECT_EQ(store.Get("Gold", 0), 0);
  EXPECT_EQ(GoldIn(Disk), 0);

  store.Set("Language", 1);
  store.Save();
  Disk.Files[PreferenceStore::kSaveFile] = "damaged";
  // The save after the wipe must leave a backup without Gold, since the damaged file sends the
  // loader there.
  EXPECT_EQ(GoldIn(Disk), 0);
}

}  // namespace
