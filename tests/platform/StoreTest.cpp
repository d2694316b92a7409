#include <gtest/gtest.h>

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
  Store first(files, "../levels");
  first.set("lock", 2);
  first.set("loc", "PT");
  const Store second(files, "../levels");
  EXPECT_EQ(second.number("lock"), 2);
  EXPECT_EQ(second.text("loc"), "PT");
  EXPECT_EQ(second.number("loc"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "tovila/levels.json"));
}

TEST_F(StoreTest, ACorruptStoreCountsAsEmpty) {
  for (const char* content : {"", "{\"lock\": 1", "[1]", "\xFF\xFE", "{\"lock\": {\"a\": 1}}"}) {
    folder.write("tovila/stores/levels.json", content);
    EXPECT_EQ(Store(files, "levels").number("lock"), std::nullopt) << content;
  }
}

TEST_F(StoreTest, AnUnwritableStoreIsLoggedAndStillHoldsForTheRun) {
  folder.write("tovila", "a file where the folder should be");
  Store store(files, "levels");
  store.set("lock", 1);
  EXPECT_EQ(store.number("lock"), 1);
  EXPECT_TRUE(log.contains("cannot write"));
}

}  // namespace
}  // namespace tovila
