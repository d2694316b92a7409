// A node with a timeline: each frame says which children there are, where they stand, and which
// script runs. Clips are made by `Library::make` from the files that docs/clips.md describes.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/Node.h"
#include "engine/art/ClipDefinition.h"

namespace tovila {

class Clip : public Node {
 public:
  static std::shared_ptr<Clip> make(std::shared_ptr<const ClipDefinition> definition,
                                    double frame = 1);
  // Use `make`, which also builds the first frame.
  explicit Clip(std::shared_ptr<const ClipDefinition> definition);

  const ClipDefinition& definition() const { return *definition_; }
  // For another clip of the same kind.
  const std::shared_ptr<const ClipDefinition>& sharedDefinition() const { return definition_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const { return definition_->frames; }
  bool playing() const { return playing_; }
  // Whether the stage's ticks have work for it.
  bool lively() const { return playing_ || lingering() || definition_->anchored; }
  // Whether the picture has yet to catch up with the frame.
  bool lingering() const { return definition_->linger > 0 && pace_ < 1 && time_ < frame_; }
  // For how many more ticks it will, if nothing makes it jump.
  int ticksToLinger() const;
  // Shows the frame at once, so that a picture that lingers gives way.
  void catchUp();
  // The frame on which playing on from here would stop.
  int nextStop() const;
  // Throws a `ContentError` for an unknown label.
  int frameOf(std::string_view label) const;

  // A jump runs the script of the frame it reaches before it returns, and that script's own play
  // or stop wins. A jump to the frame already shown runs nothing and makes nothing anew. The
  // script of a new clip's first frame runs when the clip comes on the stage.
  void gotoAndStop(int frame) { jump(frame, false); }
  void gotoAndPlay(int frame) { jump(frame, true); }
  void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }
  void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }
  // One frame on, and stop; never past the last.
  void nextFrame() { jump(std::min(frame_ + 1, totalFrames()), false); }
  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }

  // The stage calls these on every tick.
  void advance();
  void followAnchors();

  std::string describe() const override;
  Clip* asClip() override { return this; }

 private:
  struct Slot {
    std::shared_ptr<Node> node;
    Clip* inStep = nullptr;  // the node, if it shows this clip's time and has none of its own
  };
  using Nodes = std::vector<std::shared_ptr<Node>>;

  void arrive() override;
  void setPlaying(bool playing);
  // Tells the stage when `lively` has changed.
  void noteLively();
  void jump(int frame, bool play);
  void enter(int frame, double time);
  void show(double time, Nodes& made);
  void runScripts();
  void run(const Command& command);

  std::shared_ptr<const ClipDefinition> definition_;
  std::vector<Slot> slots_;  // one for each element of the definition
  double time_ = 0;          // of the picture; between frames if it lingers or is stretched to fit
  double pace_ = 1;          // of the picture, in frames a tick
  int frame_ = 1;
  bool playing_ = false;
  bool scriptDue_ = true;
  bool lively_ = false;
  std::uint64_t jumpedOnTick_ = 0;
};

}  // namespace tovila
