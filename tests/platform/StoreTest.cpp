/*
 * Checks how named stores keep their values in JSON files under a temporary folder, and what they
 * do when the disk fails them. Each test writes through a Store or puts a file in its place, then
 * looks at the values, the folder and the log. Throughout, a store that can't be read or written
 * still works from memory, and a file that can't be read is not overwritten.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/desktop/DiskFiles.h"
#include "platform/headless/Headless.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

struct StoreTest : testing::Test {
  TemporaryFolder folder;
  MemoryLog log;
  DiskFiles files{log, folder.path()};
};

TEST_F(StoreTest, ValuesOutliveTheRunAndANameIsNoPath) {
  // The name tries to climb out of the folder of stores. It must still work as a name, but no file
  // may appear one level up.
  Store first(files, "../levels");
  first.set("lock", 2);
  first.set("loc", "PT");
  const Store second(files, "../levels");
  EXPECT_EQ(second.number("lock"), 2);
  EXPECT_EQ(second.text("loc"), "PT");
  // A text is not turned into a number: asking for the wrong kind gives nothing.
  EXPECT_EQ(second.number("loc"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "tovila/levels.json"));
}

TEST_F(StoreTest, ACorruptStoreCountsAsEmpty) {
  // In turn: an empty file, one cut short, JSON that is no object, bytes that aren't UTF-8, and a
  // value that is neither number nor text.
  for (const char* content : {"", "{\"lock\": 1", "[1]", "\xFF\xFE", "{\"lock\": {\"a\": 1}}"}) {
    folder.write("tovila/stores/levels.json", content);
    EXPECT_EQ(Store(files, "levels").number("lock"), std::nullopt) << content;
  }
}

TEST_F(StoreTest, APipeOrAHugeFileIsNotRead) {
  // One byte over the limit is enough to be refused.
  folder.write("tovila/huge", std::string(DiskFiles::kLargestFile + 1, 'x'));
  ASSERT_EQ(mkfifo((folder.path() / "tovila/pipe").c_str(), 0600), 0);
  // Opening a pipe that has no writer normally blocks, so a reader that didn't look at the kind of
  // file first could hang here.
  for (const char* name : {"huge", "pipe"}) EXPECT_FALSE(files.read(Folder::Storage, name)) << name;
  EXPECT_EQ(log.lines.size(), 2U);
}

TEST_F(StoreTest, AStoreThatIsThereButCannotBeReadRunsOnDefaultsAndIsLeftAsItIs) {
  const auto place = folder.path() / "tovila/stores/levels.json";
  // The value stands at the very front, so a store that read just part of the file would find 1
  // and be caught.
  const std::string huge = R"({"modevar7loc": 1})" + std::string(DiskFiles::kLargestFile, ' ');
  const std::function<void()> makers[] = {
      [&] { folder.write("tovila/stores/levels.json", huge); },
      [&] { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); },
      [&] { std::filesystem::create_directory(place); },
  };
  std::filesystem::create_directories(place.parent_path());
  for (const auto& make : makers) {
    // Removes whatever the last maker left, a folder included, since a pipe or folder can't be
    // made where something already stands.
    std::filesystem::remove_all(place);
    make();
    const auto kind = std::filesystem::status(place).type();
    {
      // The store ends with this block, before the disk is examined, so a write made at its end
      // would be noticed too.
      Store store(files, "levels");
      EXPECT_EQ(store.number("modevar7loc"), std::nullopt);
      store.set("modevar7loc", 2);
      EXPECT_EQ(store.number("modevar7loc"), 2);
    }
    EXPECT_EQ(std::filesystem::status(place).type(), kind);
    if (kind == std::filesystem::file_type::regular) {
      EXPECT_EQ(std::filesystem::file_size(place), huge.size());
    }
  }
}

TEST_F(StoreTest, AnUnwritableStoreIsLoggedAndStillHoldsForTheRun) {
  // A plain file has the name of the folder that the stores need, so no folder can be made there
  // and the write has to fail.
  folder.write("tovila", "a file where the folder should be");
  Store store(files, "levels");
  store.set("lock", 1);
  EXPECT_EQ(store.number("lock"), 1);
  EXPECT_TRUE(log.contains("cannot write"));
}

}  // namespace
}  // namespace tovila
