// Apart from the rest of `Window`, since X11's headers, which must come last, define `None` as a
// macro.
// clang-format off
#include "platform/desktop/Window.h"
#include <SDL_syswm.h>
// clang-format on

namespace tovila {

unsigned long Window::x11Id() const {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
    return info.info.x11.window;
#endif
  return 0;
}

}  // namespace tovila
