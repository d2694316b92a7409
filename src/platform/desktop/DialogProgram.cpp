#include "platform/desktop/DialogProgram.h"

#include <glib.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tovila {
namespace {

// Runs in the dialog program before it starts. The signal comes when the thread that started it
// ends: the game's main thread, which ends with the game.
void dieWithTheGame(gpointer game) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The game may have died before the signal was asked for.
  if (getppid() != *static_cast<const pid_t*>(game)) _exit(EXIT_FAILURE);
}

}  // namespace

std::filesystem::path DialogProgram::installed() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovila-dialogs");
}

DialogProgram::DialogProgram(Log& log, unsigned long x11Window, std::filesystem::path program)
    : log_(log), window_(std::to_string(x11Window)), program_(std::move(program)) {}

DialogProgram::~DialogProgram() {
  if (state_ != State::Open) return;
  kill(child_, SIGTERM);
  waitpid(child_, nullptr, 0);
}

void DialogProgram::save(const std::string& bytes, const std::string& proposedName) {
  start({"save", window_.c_str(), proposedName.c_str()}, bytes);
}

void DialogProgram::print(const std::string& png) { start({"print", window_.c_str()}, png); }

void DialogProgram::start(std::vector<const char*> arguments, const std::string& input) {
  arguments.insert(arguments.begin(), program_.c_str());
  arguments.push_back(nullptr);

  // A file in memory takes the whole picture at once, where a pipe would hold up the game.
  const int file = memfd_create("picture", MFD_CLOEXEC);
  g_autoptr(GError) error = nullptr;
  pid_t game = getpid();
  if (file < 0 || pwrite(file, input.data(), input.size(), 0) != std::ssize(input)) {
    log_.write(std::string("[Dialogs] cannot hand the picture over: ") + g_strerror(errno));
    state_ = State::Failed;
  } else if (g_spawn_async_with_fds(nullptr, const_cast<char**>(arguments.data()), nullptr,
                                    G_SPAWN_DO_NOT_REAP_CHILD, dieWithTheGame, &game, &child_, file,
                                    -1, -1, &error)) {
    state_ = State::Open;
  } else {
    log_.write(std::string("[Dialogs] ") + error->message);
    state_ = State::Cancelled;
  }
  if (file >= 0) close(file);
}

PictureDialogs::State DialogProgram::state() {
  if (state_ != State::Open) return state_;
  int how = 0;
  const pid_t ended = waitpid(child_, &how, WNOHANG);
  if (ended == 0) return state_;
  const bool answered =
      ended > 0 && WIFEXITED(how) && WEXITSTATUS(how) < static_cast<int>(State::Open);
  state_ = answered ? static_cast<State>(WEXITSTATUS(how)) : State::Failed;
  return state_;
}

}  // namespace tovila
