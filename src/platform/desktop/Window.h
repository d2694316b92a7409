// The full-screen window. It only presents pixels; Cairo draws them.
#pragma once

#include <array>
#include <vector>

#include "engine/Pointer.h"
#include "engine/draw/Bitmap.h"
#include "platform/Device.h"

struct SDL_Cursor;
struct SDL_Window;

namespace tovila {

class Window {
 public:
  // Throws `std::runtime_error` where there is no display.
  explicit Window(const char* title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void describeScreen(Device& device) const;
  // 0 under any other window system.
  unsigned long x11Id() const;
  Point toStage(int x, int y) const;

  // What to draw into. Ask again whenever the window's size has changed.
  Bitmap pixels();
  void present(const std::vector<Rect>& changes);
  void setCursor(Cursor cursor);

 private:
  SDL_Window* window_ = nullptr;
  // Drawn into in place of the window's own pixels when those have a format that Cairo lacks.
  Bitmap converted_;
  std::array<SDL_Cursor*, 2> cursors_{};
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace tovila
