// Keeps the record of a playthrough: its trace, its pictures and its frame times.
#pragma once

#include <fstream>
#include <map>

#include "app/Game.h"
#include "platform/headless/Headless.h"

namespace tovila {

class Recorder {
 public:
  struct Options {
    std::string trace;  // a file
    std::string shots;  // a folder
    bool bench = false;
    int width = kStageWidth;
    int height = kStageHeight;
  };

  Recorder(Options options, Headless& outside);

  // What the game should draw into; empty unless pictures or times are wanted.
  const Bitmap& target() const { return target_; }
  void watch(Game* game);

  void pointer(std::string_view kind, Point at);
  // Runs a piece of the game's work. If that ends a frame, the frame is drawn and timed.
  void measure(const Action& work, bool endsFrame);
  void shot(std::string_view name);

  // The values of one kind of event so far, such as "step" or "screen".
  const std::vector<std::string>& all(const std::string& kind) { return events_[kind]; }
  const std::string& lastStep() const { return lastStep_; }
  std::string benchLine() const;

 private:
  using Stopwatch = std::chrono::steady_clock;

  bool carriesSomething() const;

  void write(std::string_view kind, std::string_view value);
  void shootAnimations(const Node& node);

  Options options_;
  Game* game_ = nullptr;
  Bitmap target_;
  std::ofstream trace_;
  std::map<std::string, std::vector<std::string>, std::less<>> events_;
  std::string lastStep_ = "the start";
  int shots_ = 0;
  Millis lastShot_{0};
  // For each clip that is playing, the tick on which to take its picture.
  std::map<std::uint64_t, std::uint64_t> middles_;
  Stopwatch::duration frameTime_{};
  std::vector<double> frameTimes_;
  // The game time and the screen at the end of the slowest frame, as "125266:page21".
  std::string worstFrame_;
  double worstMillis_ = 0;
};

}  // namespace tovila
