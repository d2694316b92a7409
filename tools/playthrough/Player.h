// A player at the real game, without a window and in virtual time. It looks at the display tree,
// but acts only through the pointer, the keys and the focus.
#pragma once

#include <random>
#include <stdexcept>

#include "app/Game.h"
#include "platform/headless/Headless.h"
#include "playthrough/Recorder.h"

namespace tovila {

struct PlayOptions {
  int recipe = 0;
  std::optional<unsigned> clumsy;  // the seed
  Recorder::Options record;
  std::map<std::string, std::string> settings;
};

// The game does not go on as a player would expect.
struct Stuck : std::runtime_error {
  using runtime_error::runtime_error;
};

// A clumsy player has left the screen that was being played, and must find the way back.
struct Strayed {};

class Player {
 public:
  using Condition = std::function<bool()>;

  explicit Player(const PlayOptions& options = {});
  // Ends the run and starts another on the same files.
  void restart();

  const PlayOptions& options() const { return options_; }
  Headless& outside() { return outside_; }
  GameRoot& root() const { return game_->root(); }
  Stage& stage() const { return game_->stage(); }
  Clip& screen() const { return root().screen().view(); }
  Recorder& recorder() { return recorder_; }

  // Looking. `shown` finds a name or path at any depth of the stage, if it is visible.
  Node* shown(std::string_view path) const;
  // Whether neither the node nor anything that holds it is sliding or in a transition.
  bool settled(const Node& node) const;
  // A point on the stage at which a press reaches the node, as near to its middle as can be.
  std::optional<Point> spotOn(const Node& node) const;
  void shot(std::string_view name) { recorder_.shot(name); }
  [[noreturn]] void fail(const std::string& why);

  // Waiting. `wait` only lets time pass; the others also deal with what interrupts the game.
  void wait(Millis time);
  void waitUntil(const std::string& what, const Condition& done, Millis limit = 30s);
  // Until it is shown, settled and can be pressed.
  Node& waitFor(std::string_view path, Millis limit = 30s);
  void waitForNextScreen(Millis limit = 30s);

  // Acting. `glideTo` moves like a hand, 60 times a second, and calls `halfway` once it is half
  // the way there; `jumpTo` moves like a new touch.
  void jumpTo(Point to);
  void glideTo(Point to, double stride = 45, const std::function<void()>& halfway = {});
  void press();
  void release();
  void tapAt(Point at);
  // These fail if the node is off the stage or covered.
  void pressOn(Node& node);
  void tap(Node& node);
  void tap(std::string_view path) { tap(waitFor(path)); }

  // Clumsiness. Without a seed `chance` is always false and `fumble` does nothing.
  bool chance(double probability);
  // Anywhere below the row of buttons at the top.
  Point anywhere();
  // May press at random, tap twice, press Escape, lose the focus or leave by the menu button.
  // Call it between right actions. It throws `Strayed` if that has led off the screen.
  void fumble();

 private:
  void start();
  void dealWithInterruptions();
  void leaveByMenu();

  PlayOptions options_;
  Headless outside_;
  Recorder recorder_;
  std::unique_ptr<Game> game_;
  std::mt19937 random_;
  int excursionsLeft_ = 2;
  bool interrupted_ = false;
};

}  // namespace tovila
