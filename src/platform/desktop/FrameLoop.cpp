/*
 * Drives the game from SDL's events and clock. Each round of `run` handles the waiting events,
 * lets the pacer deliver a move that is due, advances the stage by the time passed, draws if
 * something changed and sleeps until there is more to do. Mouse and touch both reach the stage's
 * pointer through the pacer. A quit event ends the loop, after which the stage is told.
 */
#include "platform/desktop/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace tovila {
namespace {

// After a longer pause (a dialog, a suspended machine) the game goes on from where it was.
constexpr Millis kLongestStep = 250ms;
// Without the focus, time passes and is shown in steps of this length.
constexpr Millis kBackgroundStep = 200ms;

Millis realTime() { return Millis(SDL_GetTicks64()); }

std::optional<Key> deviceKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    default: return std::nullopt;
  }
}

}  // namespace

FrameLoop::FrameLoop(Window& window, Stage& stage, Renderer& renderer)
    : window_(window), stage_(stage), renderer_(renderer), pointer_(stage.pointer()) {}

// Goes through the event queue, as closing the window does, so the loop finishes its round before
// it ends.
void FrameLoop::requestExit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void FrameLoop::run() {
  Millis last = realTime();
  while (running_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    const Millis now = realTime();
    // Noted before the pacer and the stage move on, so that the test below sees what they changed.
    const auto ticks = stage_.ticks();
    const Point position = stage_.pointer().position();
    pointer_.update(now);
    // `last` becomes `now` even when the step is cut, so the excess is dropped and not caught up
    // later: after 3000 ms away, the stage advances by 250.
    stage_.advance(std::min(now - std::exchange(last, now), kLongestStep));
    if (exposed_ || ticks != stage_.ticks() || position != stage_.pointer().position()) show();

    // The round's own work comes off the sleep: with 10 ms to the next tick and 4 spent, 6 remain.
    const Millis spent = realTime() - now;
    const Millis untilTick =
        stage_.active() ? std::max(stage_.untilNextTick() - spent, 0ms) : kBackgroundStep;
    // With a move waiting, a plain delay runs to the earlier of the two times, as a stream of
    // mouse events would keep cutting a wait for events short. With none waiting, an event may end
    // the sleep early.
    if (const auto untilMove = pointer_.wait(now + spent))
      SDL_Delay(static_cast<Uint32>(std::min(*untilMove, untilTick).count()));
    else
      SDL_WaitEventTimeout(nullptr, static_cast<int>(untilTick.count()));
  }
  stage_.exiting();
}

void FrameLoop::show() {
  // Testing the flag also clears it, so the target is set once after an exposure and not for every
  // frame.
  if (std::exchange(exposed_, false)) renderer_.setTarget(window_.pixels());
  if (!minimised_) window_.present(renderer_.draw(stage_));
  window_.setCursor(stage_.pointer().cursor());
}

void FrameLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEMOTION: pointer_.move(window_.toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Point at = window_.toStage(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? pointer_.press(at) : pointer_.release(at);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleTouch(event.tfinger); break;
    case SDL_KEYDOWN:
      // A held key repeats, but the stage gets it once per press.
      if (const auto key = deviceKey(event.key.keysym.sym); key && !event.key.repeat)
        stage_.pressKey(*key);
      break;
    default: break;
  }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: stage_.setActive(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Later events of this finger are then ignored, and the next touch can press anew.
      finger_.reset();
      stage_.setActive(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    // A window that comes back has to be drawn even if nothing in the game has changed.
    case SDL_WINDOWEVENT_EXPOSED: minimised_ = false; [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
    default: break;
  }
}

void FrameLoop::handleTouch(const SDL_TouchFingerEvent& event) {
  // SDL gives a touch as fractions of the window, so 0.5 is the middle of the stage.
  const Point at{event.x * kStageWidth, event.y * kStageHeight};
  // The first finger down is followed until it lifts. Another one meanwhile does not match
  // `finger_`, so its events end in the branch below.
  if (event.type == SDL_FINGERDOWN && !finger_) {
    finger_ = event.fingerId;
    pointer_.press(at);
  } else if (finger_ != event.fingerId) {
    return;
  } else if (event.type == SDL_FINGERUP) {
    finger_.reset();
    pointer_.release(at);
  } else {
    pointer_.move(at);
  }
}

}  // namespace tovila
