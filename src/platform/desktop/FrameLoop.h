// Feeds the stage with real input and real time, and shows what changes, until the run ends.
#pragma once

#include <optional>

#include "engine/Stage.h"
#include "engine/draw/Renderer.h"
#include "platform/PointerPacer.h"
#include "platform/desktop/Window.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace tovila {

class FrameLoop {
 public:
  FrameLoop(Window& window, Stage& stage, Renderer& renderer);

  // Returns after `requestExit`, the closing of the window, or SIGTERM.
  void run();
  static void requestExit();

 private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleTouch(const SDL_TouchFingerEvent& event);
  void show();

  Window& window_;
  Stage& stage_;
  Renderer& renderer_;
  PointerPacer pointer_;
  std::optional<std::int64_t> finger_;
  bool running_ = true;
  bool exposed_ = true;
  bool minimised_ = false;
};

}  // namespace tovila
