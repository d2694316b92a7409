/*
 * Starts a virtual X server, a window manager and the game as child processes, and drives them
 * through xdotool and files in a temporary folder. The server comes first, since the others need
 * the display number it prints. Every wait polls through `eventually`, so a child that hangs
 * cannot hold a test up forever.
 */
#include "support/Desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "engine/DataFile.h"

namespace tovila {
namespace {

// The spawn call wants arrays that end in a null pointer, which the one extra element provides.
// The pointers lead into `texts`, which must stay alive and unchanged while they are used.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1);
  std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
  return pointers;
}

// The server prints its number once it is ready.
std::string awaitDisplay(const std::filesystem::path& folder) {
  std::string printed;
  // Waiting for the line end avoids reading half a number, such as 1 out of 12.
  if (!eventually([&] { return (printed = readDataFile(folder, "server")).ends_with('\n'); }))
    throw std::runtime_error("Xvfb did not start");
  return "DISPLAY=:" + std::to_string(std::stoi(printed));
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, std::vector<std::string> environment,
                 const std::filesystem::path& output) {
  // The given list replaces the whole environment, so without this a child such as the shell could
  // not find the programs it starts.
  environment.push_back(std::string("PATH=") + std::getenv("PATH"));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Output 2 copies output 1, so the file has to be opened first. The other way round, errors
  // would go to the parent's output.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const int error = posix_spawnp(&pid_, command[0].c_str(), &actions, nullptr,
                                 pointersTo(command).data(), pointersTo(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
  if (ended()) return;
  signal(SIGTERM);
  if (!eventually([this] { return ended(); })) signal(SIGKILL);
}

void Process::signal(int number) const { kill(pid_, number); }

bool Process::ended() {
  // The system hands out the status of an ended child only once, so it is kept, and later calls do
  // not ask again. While the child runs, waitpid gives 0 and nothing is stored.
  if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  return status_.has_value();
}

std::optional<int> Process::exitCode() {
  eventually([this] { return ended(); });
  return status_ && WIFEXITED(*status_) ? std::optional(WEXITSTATUS(*status_)) : std::nullopt;
}

// The members are built in the order the header declares them, which matters here: folder, server,
// display number, manager. They go in reverse, so the folder outlives the server that writes to
// it. `exec` puts Xvfb in the shell's place, so signals reach the server itself. Its errors are
// thrown away because the file may hold only the number.
Desktop::Desktop(int width, int height)
    : width_(width),
      height_(height),
      server_({"sh", "-c",
               "exec Xvfb -displayfd 1 -noreset -nocursor -fbdir \"$0\" -screen 0 $1 2>/dev/null",
               folder_.path(), std::to_string(width) + 'x' + std::to_string(height) + "x24"},
              {}, folder_.path() / "server"),
      display_(awaitDisplay(folder_.path())),
      manager_(start({"openbox", "--startup", "touch " + (folder_.path() / "managed").string()})) {
  eventually([this] { return std::filesystem::exists(folder_.path() / "managed"); });
}

Process Desktop::start(std::vector<std::string> command) const {
  return {std::move(command), {display_, "HOME=" + folder_.path().string()}, "/dev/null"};
}

Process Desktop::startGame(bool withDisplay) const {
  // The game is looked for beside the running test program, so the working directory does not
  // matter.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tovila";
  // The window system's libraries keep some memory to the end.
  std::vector<std::string> environment{"HOME=" + folder_.path().string(), "SDL_AUDIODRIVER=none",
                                       "ASAN_OPTIONS=detect_leaks=0"};
  if (withDisplay) environment.push_back(display_);
  return {{program}, environment, folder_.path() / "game"};
}

std::string Desktop::gameOutput() const { return readDataFile(folder_.path(), "game"); }

void Desktop::xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  if (start(std::move(arguments)).exitCode() != 0) throw std::runtime_error("xdotool failed");
}

void Desktop::click(Point onStage) const {
  // Stage coordinates are scaled to the display: the middle of the stage becomes x = 400 on a
  // display 800 wide.
  xdotool({"mousemove", std::to_string(std::lround(onStage.x * width_ / kStageWidth)),
           std::to_string(std::lround(onStage.y * height_ / kStageHeight)), "click", "1"});
}

Bitmap Desktop::screenshot() const {
  // The server keeps its screen in this file, the pixels last.
  const std::string dump = readDataFile(folder_.path(), "Xvfb_screen0");
  Bitmap picture(width_, height_);
  // A header of some length comes before the pixels, so their start is counted back from the end.
  // The copy relies on both sides having the same row length and pixel layout.
  std::memcpy(picture.row(0), dump.data() + dump.size() - picture.bytes(), picture.bytes());
  return picture;
}

}  // namespace tovila
