// A virtual X display with a window manager, on which the real program can be run and watched.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "support/Workshop.h"

namespace tovila {

// A child process, which is ended with this object.
class Process {
 public:
  // `environment` is all that it gets besides PATH. Its output goes to the file `output`.
  Process(std::vector<std::string> command, std::vector<std::string> environment,
          const std::filesystem::path& output);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void signal(int number) const;
  // Waits for the end. Nothing if it was killed or goes on.
  std::optional<int> exitCode();

 private:
  bool ended();

  int pid_ = 0;
  std::optional<int> status_;
};

class Desktop {
 public:
  Desktop(int width, int height);

  // The game, with no sound device and with a data folder of its own.
  Process startGame(bool withDisplay = true) const;
  std::string gameOutput() const;
  Process start(std::vector<std::string> command) const;
  void xdotool(std::vector<std::string> arguments) const;
  void click(Point onStage) const;
  Bitmap screenshot() const;

 private:
  TemporaryFolder folder_;
  int width_;
  int height_;
  Process server_;
  std::string display_;
  Process manager_;
};

// Polls, for far longer than any healthy machine needs.
bool eventually(const std::function<bool()>& condition);

}  // namespace tovila
