/*
 * Runs DialogProgram with real child processes and checks that the picture reaches them whole,
 * that their exit becomes the right state and that they do not outlive the game. Shell scripts
 * take the place of the dialogs and leave files in a temporary folder for the test to read. The
 * printing test has its script call the installed program and turns the resulting PDF into pixels.
 * As the processes run on their own, the tests poll with real sleeps.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/Clock.h"
#include "engine/draw/Encoding.h"
#include "platform/desktop/DialogProgram.h"
#include "platform/headless/Headless.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

using State = PictureDialogs::State;

// A shell script stands where the dialogs would, and runs in a folder of its own.
class Dialogs : public testing::Test {
 protected:
  DialogProgram running(const std::string& script) {
    // The script changes to its own folder first, so the files it names without a path land where
    // `read` looks.
    folder.write("dialogs", "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + script + '\n');
    std::filesystem::permissions(folder.path() / "dialogs", std::filesystem::perms::owner_all);
    return {log, 77, folder.path() / "dialogs"};
  }

  static State endOf(DialogProgram& dialogs) {
    while (dialogs.state() == State::Open) std::this_thread::sleep_for(5ms);
    return dialogs.state();
  }

  std::string read(const std::string& name) const {
    std::ifstream file(folder.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  TemporaryFolder folder;
  MemoryLog log;
};

TEST_F(Dialogs, GetTheWholePictureAndReportHowTheyEnded) {
  // A million bytes are more than a pipe usually holds, so the picture has to be fed while the
  // script reads. The script's cat ends only when its input is closed.
  const std::string picture(1'000'000, '\0');
  const std::pair<std::string, State> cases[] = {{"exit 0", State::Done},
                                                 {"exit 1", State::Failed},
                                                 {"exit 2", State::Cancelled},
                                                 {"exit 3", State::Failed},
                                                 {"kill -9 $$", State::Failed}};
  for (const auto& [ending, state] : cases) {
    DialogProgram dialogs = running("cat > picture; echo \"$@\" > arguments; " + ending);
    dialogs.save(picture, "Tovila.jpg");
    EXPECT_EQ(endOf(dialogs), state) << ending;
  }
  // Compared inside EXPECT_TRUE so that a failure does not print a million bytes.
  EXPECT_TRUE(read("picture") == picture);
  EXPECT_EQ(read("arguments"), "save 77 Tovila.jpg\n");

  // A program that cannot be started counts as cancelled, not as failed.
  DialogProgram missing(log, 0, folder.path() / "missing");
  missing.print(picture);
  EXPECT_EQ(missing.state(), State::Cancelled);
}

// Whether the process is there and has not ended.
bool alive(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string pid, name, state;
  // An ended process that its parent has not yet collected still has an entry, with state Z, and
  // counts as gone.
  return stat >> pid >> name >> state && state != "Z";
}

TEST_F(Dialogs, EndWithTheGameHoweverItEnds) {
  // The number is written under another name and then moved, so the test never reads half of it.
  // With exec, sleep keeps the number that the shell wrote.
  const std::string script = "echo $$ > pid.new; mv pid.new pid; exec sleep 600";
  const auto dialogOf = [this] {
    for (int wait = 0; wait < 2000 && read("pid").empty(); ++wait) std::this_thread::sleep_for(5ms);
    const pid_t dialog = std::stoi(read("pid"));
    // Removed so that the next call waits for the new dialog's number and does not find the old
    // one.
    std::filesystem::remove(folder.path() / "pid");
    return dialog;
  };
  const auto expectGone = [](pid_t dialog, const char* how) {
    for (int wait = 0; wait < 2000 && alive(dialog); ++wait) std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(alive(dialog)) << how;
    kill(dialog, SIGKILL);
  };

  pid_t closed = 0;
  {
    DialogProgram dialogs = running(script);
    dialogs.save("picture", "Tovila.jpg");
    closed = dialogOf();
    ASSERT_TRUE(alive(closed));
  }
  expectGone(closed, "closed");

  // The child process plays a game that is killed outright: SIGKILL runs no destructors, so the
  // dialog must end without their help. Its pause keeps it from running on into the rest of the
  // test.
  const pid_t game = fork();
  if (game == 0) {
    DialogProgram orphaned = running(script);
    orphaned.save("picture", "Tovila.jpg");
    pause();
  }
  const pid_t killed = dialogOf();
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  expectGone(killed, "killed");
}

TEST_F(Dialogs, PrintAPictureAtMostPageWideOnAsManyPagesAsItNeeds) {
  // Each page of the real printout is boiled down to the colour near its top left corner.
  const std::string script =
      "LC_ALL=C '" + DialogProgram::installed().string() + R"(' export out.pdf
    pdftoppm -r 72 -x 40 -y 40 -W 1 -H 1 out.pdf page
    for page in page-*.ppm; do tail -c 3 $page | od -An -tx1 | tr -d ' '; done > colours
    rm page-*.ppm)";
  // `band` is how many picture rows fit on a page. A width of 1118 is halved to 559, so a page
  // takes 2 * 783 = 1566 rows and 3200 rows need three pages. A width of 200 is not enlarged, so
  // 1000 rows need two.
  struct Case {
    int width, height, band;
    const char* colours;
  };
  // An A4 page has room for 559 x 783 points.
  const Case cases[] = {{1280, 720, 720, "ff0000\n"},
                        {1118, 3200, 1566, "ff0000\n00ff00\n0000ff\n"},
                        {200, 1000, 783, "ff0000\n00ff00\n"}};
  for (const Case& each : cases) {
    const Bitmap picture(each.width, each.height);
    // Each band shifts the colour by 8 more bits: red, then green, then blue, so a page's colour
    // tells which band it begins with.
    for (int y = 0; y < each.height; ++y)
      std::fill_n(picture.row(y), each.width, 0xFF000000 | (0xFF0000 >> (y / each.band * 8)));
    DialogProgram dialogs = running(script);
    dialogs.print(encodePng(picture));
    ASSERT_EQ(endOf(dialogs), State::Done);
    EXPECT_EQ(read("colours"), each.colours) << each.width;
  }
}

}  // namespace
}  // namespace tovila
