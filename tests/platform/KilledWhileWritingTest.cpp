// What a player has earned, chosen or downloaded outlives a run that is killed while it writes.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/CountedText.h"
#include "platform/DataFolder.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/headless/Headless.h"
#include "quindello/moregames/GamesCache.h"
#include "shell/RecipeLocks.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

using testing::AnyOf;

const std::string kPageFile = "qobe/privacy.ptx";

// One run of the game over the real files in a folder. The members are built in the order in which
// they are declared: the files write to the log of `outside`, the platform refers to the files,
// and the client, the locks and the cache work through the platform, so none can move above what
// it uses.
struct DiskRun {
  DiskRun(const std::filesystem::path& root, Library& library)
      : files(outside.log, root), client{platform, *stage, library} {}

  void writeAll(int round) {
    // A file of one repeated letter shows damage at once: a cut one is too short, and one mixed
    // from two rounds holds both letters.
    const std::string mark(60'000, round % 2 == 0 ? 'a' : 'b');
    locks.unlock(7);
    platform.stores.open("levels").set("round", round);
    // Argentine Spanish without its flag would be taken for Arabic.
    client.loc.pick(*std::ranges::find(client.loc.languages(), round % 2 == 0 ? "es_ar" : "fr",
                                       &LocLanguage::iconLabel));
    files.write(Folder::Storage, kPageFile, *counted(mark));
    cache.saveList({"1_2"});
    cache.saveEntry({.campaign_id = 1, .id_game = 2, .priority = round}, mark);
  }

  Headless outside;
  DiskFiles files;
  Platform platform{outside.settings, outside.device, outside.log, outside.audio, files,
                    outside.http,     outside.network};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  quindello::Client client;
  RecipeLocks locks{platform.stores};
  quindello::GamesCache cache{client, "key"};
};

// Starts a process that writes without end, and kills it some time after its first round.
void killWriter(DiskRun& run, std::chrono::microseconds delay) {
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    // The first round ends before the pipe is closed, so the parent's kill can't come before there
    // is something whole on the disk.
    run.writeAll(0);
    close(started[1]);
    for (int round = 1;; ++round) run.writeAll(round);
  }
  // The parent has to close its own copy of the writing end. While one is open anywhere, the read
  // below would wait for ever.
  close(started[1]);
  char nothing = 0;
  // Nothing is sent through the pipe. The read returns 0 once the child has closed the last
  // writing end, which marks the end of its first round.
  EXPECT_EQ(read(started[0], &nothing, 1), 0);
  close(started[0]);
  std::this_thread::sleep_for(delay);
  kill(writer, SIGKILL);
  int status = 0;
  // Waiting makes sure that the writer is gone before the next run opens the same files.
  waitpid(writer, &status, 0);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(KilledWhileWriting, NoUnlockLanguageOrCacheIsLostOrCorrupt) {
  const TemporaryFolder folder;
  Library library(findDataFolder());
  const auto isWhole = [](const std::string& bytes) {
    return bytes == std::string(60'000, 'a') || bytes == std::string(60'000, 'b');
  };
  // The delay grows from 0 to 5900 microseconds, so that the kill falls at different points of the
  // writing. The folder is shared, so each writer starts on what the last one left.
  for (int moment = 0; moment < 60; ++moment) {
    DiskRun killed(folder.path(), library);
    killWriter(killed, moment * 100us);

    // A fork has its own memory, so `killed` knows nothing of what the child wrote. A new run has
    // to find it on the disk.
    DiskRun next(folder.path(), library);
    EXPECT_FALSE(next.locks.locked(7));
    EXPECT_THAT(next.client.loc.language()->iconLabel, AnyOf("es_ar", "fr"));
    const auto page = next.files.read(Folder::Storage, kPageFile);
    // A missing page or a wrong count becomes an empty text, which isn't whole, so loss fails here
    // just as damage does.
    EXPECT_TRUE(isWhole(uncounted(page.value_or("")).value_or("")));
    const auto games = next.cache.load();
    ASSERT_EQ(games.size(), 1U);
    const auto icon = next.cache.icon(games[0]);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(isWhole((*icon)().value_or("")));
  }
}

}  // namespace
}  // namespace tovila
