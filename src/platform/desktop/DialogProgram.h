// Saves and prints by starting `tovila-dialogs`, which lies beside the game's own program.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <vector>

#include "platform/Log.h"
#include "platform/PictureDialogs.h"

namespace tovila {

class DialogProgram : public PictureDialogs {
 public:
  static std::filesystem::path installed();

  // The dialogs stay above `x11Window`, unless that is 0.
  DialogProgram(Log& log, unsigned long x11Window, std::filesystem::path program = installed());
  // A dialog still open ends with the game, also when the game is killed.
  ~DialogProgram() override;
  DialogProgram(const DialogProgram&) = delete;
  DialogProgram& operator=(const DialogProgram&) = delete;

  State state() override;
  void save(const std::string& bytes, const std::string& proposedName) override;
  void print(const std::string& png) override;

 private:
  void start(std::vector<const char*> arguments, const std::string& input);

  Log& log_;
  std::string window_;
  std::filesystem::path program_;
  pid_t child_ = 0;
  State state_ = State::Cancelled;
};

}  // namespace tovila
