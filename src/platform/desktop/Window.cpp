/*
 * Opens a full-screen SDL window, hands out pixels to draw into and puts the changed areas on the
 * screen. A frame goes from `pixels` through the caller's drawing to `present`, which first
 * converts it if `pixels` had to hand out `converted_`. Mouse positions go the other way, from
 * window to stage, through `toStage`. The constructor starts SDL and the destructor shuts it down,
 * so SDL lives as long as the window does.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <stdexcept>

namespace tovila {
namespace {

// A constructor that throws gets no destructor call, so SDL is shut down here. `reason` already
// holds its own copy of SDL's error text by then.
[[noreturn]] void fail(const std::string& reason) {
  SDL_Quit();
  throw std::runtime_error("cannot open a window: " + reason);
}

void startVideo() {
  // Otherwise SDL would report a touch twice, as a finger event and as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window into focus then also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Left to itself, SDL would fall back on a driver that shows nothing.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!x11 && !wayland) fail("there is no display");
    // With a Wayland display the list is "x11,wayland", so X11 is still tried first and Wayland is
    // used if that fails. With `DISPLAY` alone it is "x11".
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : "x11,wayland");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());
  // X11 can show plain pixels; through OpenGL that takes far more time and memory.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

Window::Window(const char* title) {
  startVideo();
  // The stage's size remains if SDL cannot tell the bounds of the display.
  SDL_Rect screen{0, 0, kStageWidth, kStageHeight};
  SDL_GetDisplayBounds(0, &screen);
  window_ = SDL_CreateWindow(title, screen.x, screen.y, screen.w, screen.h,
                             SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) fail(SDL_GetError());
  SDL_StopTextInput();
  cursors_ = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW),
              SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
}

Window::~Window() {
  for (SDL_Cursor* cursor : cursors_) SDL_FreeCursor(cursor);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::describeScreen(Device& device) const {
  SDL_GetWindowSize(window_, &device.screenWidth, &device.screenHeight);
  float dots = 0;
  // `dotsPerInch` keeps its former value where SDL does not know the density or gives 0.
  if (SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0 && dots > 0) device.dotsPerInch = dots;
}

Point Window::toStage(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  // The leading 1.0 keeps the division from being cut to whole numbers. In a window 1920 wide, x =
  // 960 gives half of `kStageWidth`. Each axis has its own scale.
  return {1.0 * x * kStageWidth / width, 1.0 * y * kStageHeight / height};
}

Bitmap Window::pixels() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  const Uint32 format = surface->format->format;
  const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  // An empty `converted_` tells `present` that the drawing went straight into the window. It is
  // set anew at each call, as size and format can change with the window.
  converted_ = direct ? Bitmap() : Bitmap(surface->w, surface->h);
  return direct ? Bitmap::over(surface->pixels, surface->w, surface->h, surface->pitch)
                : converted_;
}

void Window::present(const std::vector<Rect>& changes) {
  if (changes.empty()) return;
  // The whole picture is converted, not just the changed areas. A pixel takes 4 bytes, so a row
  // 800 wide takes 3200.
  if (!converted_.empty()) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, converted_.row(0),
                      4 * converted_.width(), surface->format->format, surface->pixels,
                      surface->pitch);
  }
  std::vector<SDL_Rect> rects;
  rects.reserve(changes.size());
  for (const Rect& area : changes)
    rects.push_back({static_cast<int>(area.x), static_cast<int>(area.y),
                     static_cast<int>(area.width), static_cast<int>(area.height)});
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void Window::setCursor(Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
  // There are two shapes for three states: `Hidden` selects the arrow, which is not shown.
  SDL_SetCursor(cursors_[cursor == Cursor::Hand ? 1 : 0]);
}

}  // namespace tovila
