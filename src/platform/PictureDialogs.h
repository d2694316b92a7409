// The system's dialogs for saving and printing a picture. They run beside the game, one at a time.
#pragma once

#include <string>

namespace tovila {

class PictureDialogs {
 public:
  // A dialog that the system cannot offer counts as cancelled. One that failed has said why.
  enum class State { Done, Failed, Cancelled, Open };

  virtual ~PictureDialogs() = default;

  // Of the latest dialog. Start no other while it is open.
  virtual State state() = 0;
  // Offers to write `bytes` to a file of the player's choice.
  virtual void save(const std::string& bytes, const std::string& proposedName) = 0;
  // Offers to print a picture: shrunk to the page's width if wider, on as many pages as it needs.
  virtual void print(const std::string& png) = 0;
};

}  // namespace tovila
