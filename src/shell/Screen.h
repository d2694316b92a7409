// One visit to one screen. It is made on entry and gone on exit, and with it go its clips, its
// listeners and every step that is still pending, so nothing needs to check where the game is.
#pragma once

#include <functional>
#include <map>

#include "engine/Clip.h"
#include "engine/Scope.h"
#include "engine/Transitions.h"
#include "shell/SoundBank.h"

namespace tovila {

class GameRoot;

class Screen {
 public:
  // `clip` is the screen's art, as "shell/title:screen".
  Screen(GameRoot& root, const std::string& clip);
  virtual ~Screen() = default;

  Clip& view() const { return *view_; }

  // Runs once the view is on the stage. It may leave the screen at once.
  virtual void enter() = 0;
  // Runs the step that a clip's "call" cue names.
  virtual void call(const std::string& step);
  // Only `GameRoot` calls this.
  void leave();

 protected:
  // Makes a button: one target with a hand cursor, that grows and sounds under the pointer.
  Node& arm(Node& button);
  Node& arm(std::string_view path) { return arm(view_->child(path)); }
  Node& armMoreGames(std::string_view path);
  // Listens to a pointer event anywhere in the game, though not on the overlays in front of it.
  void onPointer(std::string_view type, Handler handler);

  void sound(Effect effect) const;
  // The screens' usual tween: one second, on a strong ease-out.
  void slide(Node& node, double x);
  Transitions& transitions() const;
  // What every menu button does.
  void menuExit();

  GameRoot& root;
  Scope scope;

 private:
  std::shared_ptr<Clip> view_;
};

// How to make the screen of a label, and the clip that it shows, which can be read before it is.
struct ScreenRow {
  std::string clip;
  std::function<std::shared_ptr<Screen>(GameRoot&)> make;
};

using ScreenTable = std::map<std::string, ScreenRow>;

// A row of the table: makes a `Kind` from the root and these arguments. Its clip is `Kind::kClip`,
// or what `Kind::clipOf` makes of the arguments.
template <class Kind, class... Arguments>
ScreenRow screenOf(Arguments... arguments) {
  std::string clip;
  if constexpr (requires { Kind::kClip; })
    clip = Kind::kClip;
  else
    clip = Kind::clipOf(arguments...);
  return {std::move(clip), [... arguments = std::move(arguments)](GameRoot& root) {
            return std::make_shared<Kind>(root, arguments...);
          }};
}

}  // namespace tovila
