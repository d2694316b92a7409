/*
 * Checks that a settings file beyond the size limit is refused with a ContentError, whether its
 * size is known beforehand or not.
 */
#include <gmock/gmock.h>

#include "engine/ContentError.h"
#include "platform/Settings.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

TEST(Settings, AnOversizedFileIsRefusedEvenIfItHasNoSize) {
  TemporaryFolder folder;
  const auto file = folder.path() / "settings.json";
  // The JSON is valid and only spaces follow it, so size is the one reason to refuse it.
  folder.write("settings.json", R"({"platform": "desktop"})" + std::string(1 << 20, ' '));
  EXPECT_THAT(
      [&] { Settings{folder.path()}; },
      testing::ThrowsMessage<ContentError>(testing::StartsWith("settings.json: is larger than")));

  std::filesystem::remove(file);
  // This device reports a size of 0 and never ends, so the limit has to hold for the bytes read,
  // not just for the reported size.
  std::filesystem::create_symlink("/dev/zero", file);
  EXPECT_THROW(Settings{folder.path()}, ContentError);
}

}  // namespace
}  // namespace tovila
