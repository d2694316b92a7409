// The overlay that asks whether to leave the game after the back or menu key, and that keeps the
// game silent after a trip to the background until the player taps it.
#pragma once

#include "engine/Clip.h"
#include "engine/Scope.h"

namespace tovila {

class GameRoot;

class LeaveUi : public Dispatcher {
 public:
  static constexpr std::string_view EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
  static constexpr std::string_view EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
  static constexpr std::string_view EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";
  static constexpr std::string_view EVENT_LEAVE_CLOSE = "LEAVEUI_LEAVE_CLOSE";  // never sent

  // A size that is left out follows from the other; without both it is nine tenths of the stage.
  explicit LeaveUi(GameRoot& host, int width = 0, int height = 0);

  bool resumeOn() const { return resumeOn_; }
  bool backgroundMode() const { return backgroundMode_; }
  // The overlay has muted the game, and will bring the sound back when it goes.
  bool keepsSilent() const { return keepsSilent_; }

 private:
  void hearKey(Event& event);
  void deactivate();

  void build();
  void open(bool resumePanel);
  void close();
  void askForBanner();
  void showDesserts(bool visible);

  GameRoot& host_;
  int width_;
  int height_;
  std::shared_ptr<Clip> view_;  // null until it is first needed
  bool resumeOn_ = false;
  bool backgroundMode_ = false;
  bool keepsSilent_ = false;
  Scope scope_;
};

}  // namespace tovila
