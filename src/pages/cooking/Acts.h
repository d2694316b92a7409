// The words in which a step table says what happens. A `path` is names joined by "/", the first of
// which may lie at any depth: "itemMz5/aa", "dragMc/ww". Every movement is a strong ease-out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Clock.h"
#include "shell/SoundBank.h"

namespace tovila::cooking {

class Kitchen;
struct Parts;

using enum Effect;
using enum Channel;

// A thing of the screen that an act works on, so that a table can be checked without playing it.
struct Mention {
  std::string path;  // empty for one of the screen's parts
  std::string Parts::*part = nullptr;
  std::variant<std::monostate, int, std::string> frame;  // that it must have, if it is a clip
  bool clip = false;                                     // whether it must be one
};

class Act {
 public:
  using Run = std::function<void(Kitchen&)>;

  Act(Run run, std::vector<Mention> mentions)
      : run_(std::move(run)), mentions_(std::move(mentions)) {}

  void operator()(Kitchen& kitchen) const { run_(kitchen); }
  const std::vector<Mention>& mentions() const { return mentions_; }

 private:
  Run run_;
  std::vector<Mention> mentions_;
};
using Acts = std::vector<Act>;

// Several as one, for a table that says the same again and again.
Act all(const Acts& acts);

Act sound(Effect effect);
Act silence(Channel channel);

Act show(const std::string& path);
Act hide(const std::string& path);
// Shows a container or tool that has just been used. It fades in only when the lingering picture
// of its use has ended, so that there are never two of it.
Act putBack(const std::string& path);
Act setX(const std::string& path, double x);

// These jump and stop.
Act setFrame(const std::string& path, int frame);
Act setFrame(const std::string& path, const std::string& label);
Act stepFrame(const std::string& path, int by = 1);
// These jump and play on; the clip's last frame usually calls the next step.
Act play(const std::string& path, int frame = 2);
Act play(const std::string& path, const std::string& label);
Act playOn(const std::string& path);

// The prop container goes to this frame.
Act scene(int frame);
Act hint(int frame);
Act park();
Act showPointer();

// Each of these takes a second.
struct Place {
  std::optional<double> x, y, scale;
};
Act glide(const std::string& path, Place to, Millis delay = 0ms);
Act slide(const std::string& path, double x);
// With a flash of 0.6 s, which does not wait for the delay.
Act slideIn(const std::string& path, double x, Millis delay = 0ms);
// A slide that starts after 0.3 s.
Act moveTo(const std::string& path, double x);

// Shows the prop with a zoom of 0.5 s and a flash of 1.2 s.
Act appear(const std::string& path);
Act zoomIn(const std::string& path, Millis duration = 500ms);
Act zoomOut(const std::string& path, Millis duration = 500ms);
Act fadeIn(const std::string& path, Millis duration = 500ms);

// Stars burst, the end panel flies in, and the replay button follows.
Act finale(Millis replayDelay);

}  // namespace tovila::cooking
