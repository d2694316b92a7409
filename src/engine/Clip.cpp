/*
 * Moves a timeline on and keeps the children in line with it. Jumps and ticks meet in `enter`,
 * which sets the frame, lets `show` make, drop and pose children, runs the frame's scripts and
 * then announces the new children. The frame is what scripts go by, while the time is what the
 * picture shows, and it may trail behind.
 */
#include "engine/Clip.h"

#include <algorithm>
#include <utility>

#include "engine/Anchor.h"
#include "engine/ContentError.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

namespace tovila {
namespace {

using Kind = Element::Kind;

int nearest(double time) { return static_cast<int>(std::lround(time)); }

std::shared_ptr<Node> shapeOf(const Element& element, double time) {
  switch (element.kind) {
    case Kind::Picture: return std::make_shared<Sprite>(element.picture, element.colour);
    case Kind::Zone: return std::make_shared<Zone>(element.area);
    case Kind::Box:
      return std::make_shared<Box>(element.area, element.colour.value_or(kCream), element.radius);
    case Kind::Text: {
      auto field = std::make_shared<TextField>(element.area, element.text->style);
      field->setValue(element.text->value);
      return field;
    }
    case Kind::Place:
    case Kind::InStep: return Clip::make(element.clip, element.clipTime(time));
  }
  return nullptr;
}

std::shared_ptr<Node> nodeOf(const Element& element, double time) {
  auto node = shapeOf(element, time);
  node->name = element.name;
  node->visible = element.visible;
  node->input = element.input;
  node->isMask = element.mask;
  node->inFront = element.front;
  node->ridesOverCarried = element.ridesOverCarried;
  node->detail = element.detail;
  node->filters = element.filters;
  return node;
}

// A fresh node gets every property, an older one only those whose track moves. So a value that a
// script sets on a still property lasts from frame to frame.
void pose(Node& node, const Element& element, double time, bool fresh) {
  for (const Motion& motion : element.motions)
    if (fresh || motion.track.moves()) node.*motion.property = motion.track.at(time);
}

}  // namespace

// lively() reads the fields before lively_, which works because members are initialised in the
// order the header declares them.
Clip::Clip(std::shared_ptr<const ClipDefinition> definition)
    : definition_(std::move(definition)),
      slots_(definition_->elements.size()),
      playing_(definition_->plays != Plays::No),
      lively_(lively()) {}

// Goes round `enter`, so the first script stays due until the clip arrives on a stage. A frame of
// 2.4 gives frame 2 with the picture at 2.4.
std::shared_ptr<Clip> Clip::make(std::shared_ptr<const ClipDefinition> definition, double frame) {
  auto clip = std::make_shared<Clip>(std::move(definition));
  Nodes made;
  clip->frame_ = nearest(frame);
  clip->show(frame, made);
  clip->noteLively();
  return clip;
}

int Clip::frameOf(std::string_view label) const {
  for (const auto& [known, frame] : definition_->labels)
    if (known == label) return frame;
  throw ContentError(describe(), "has no label \"" + std::string(label) + '"');
}

std::string Clip::describe() const {
  return definition_->place + (name.empty() ? "" : " (\"" + name + "\")") + " on frame " +
         std::to_string(frame_);
}

void Clip::show(double time, Nodes& made) {
  // A new clip has time 0 while frames start at 1, so its first call gets past this.
  if (time == time_) return;
  time_ = time;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Element& element = definition_->elements[i];
    Slot& slot = slots_[i];
    if (!element.on.contains(nearest(time))) {
      // A node that has since been given another parent is left there; the slot merely lets go of
      // it. If the element comes back later, it gets a new node.
      if (slot.node && slot.node->parent() == this) slot.node->removeFromParent();
      slot = {};
      continue;
    }
    const bool fresh = !slot.node;
    if (fresh) {
      slot.node = nodeOf(element, time);
      if (element.kind == Kind::InStep) {
        slot.inStep = static_cast<Clip*>(slot.node.get());
        // A clip in step takes its time from this one, so it neither plays nor runs scripts by
        // itself.
        slot.inStep->playing_ = slot.inStep->scriptDue_ = false;
        slot.inStep->noteLively();
      }
      adopt(slot.node, static_cast<int>(i));
      made.push_back(slot.node);
    } else if (slot.inStep) {
      // Set directly and not through `enter`, which would make its scripts due. Nodes made inside
      // join the same list, for the outermost clip to announce.
      slot.inStep->frame_ = nearest(element.clipTime(time));
      slot.inStep->show(element.clipTime(time), made);
      slot.inStep->noteLively();
    }
    pose(*slot.node, element, time, fresh);
  }
  followAnchors();
}

void Clip::jump(int frame, bool play) {
  if (frame < 1 || frame > totalFrames())
    throw ContentError(describe(), "has no frame " + std::to_string(frame));
  // Set before entering, so that a play or stop in the frame's script has the last word.
  playing_ = play;
  if (frame != frame_) enter(frame, frame);
  noteLively();
}

void Clip::setPlaying(bool playing) {
  playing_ = playing;
  noteLively();
}

void Clip::noteLively() {
  const bool lively = this->lively();
  if (std::exchange(lively_, lively) != lively && stage()) stage()->reviseLively();
}

void Clip::enter(int frame, double time) {
  // A script or an arrival may drop the last other reference to this clip, which must live until
  // the end of the call.
  const auto self = shared_from_this();
  // Only a change of frame makes the scripts due. A lingering picture enters the same frame tick
  // after tick without running them again.
  scriptDue_ = std::exchange(frame_, frame) != frame;
  Nodes made;
  show(time, made);
  // Off the stage the scripts stay due, and `arrive` runs them later.
  if (scriptDue_ && stage()) runScripts();
  noteLively();
  for (const auto& node : made) announceArrivalOf(*node);
}

void Clip::arrive() {
  followAnchors();
  if (scriptDue_) runScripts();
}

// Looks for the nearest later script that holds a stop, or else takes the last frame. On frame 3
// of 20, with stops on 1, 10 and 15, it gives 10.
int Clip::nextStop() const {
  int stop = totalFrames();
  for (const Script& script : definition_->scripts) {
    if (script.on.first() > frame_ &&
        std::ranges::count(script.commands, Command::Verb::Stop, &Command::verb) > 0)
      stop = std::min(stop, script.on.first());
  }
  return stop;
}

int Clip::ticksToLinger() const {
  if (!lingering()) return 0;
  return nearest(((playing_ ? nextStop() : frame_) - time_) / pace_);
}

void Clip::catchUp() {
  // The frame does not change, so this moves the picture without running a script.
  if (lingering()) enter(frame_, frame_);
}

void Clip::advance() {
  // A frame that was reached earlier in this tick has not been seen yet.
  if (!stage() || jumpedOnTick_ == stage()->ticks()) return;
  if (playing_ && frame_ == totalFrames()) {
    if (definition_->plays == Plays::Loop) return jump(1, true);
    playing_ = false;
  }
  // Spreads the way to the next stop over the extra ticks as well. From frame 1 to a stop on 11
  // with a linger of 5, the pace is 10 / 15; when the frame reaches 11 the picture is at about
  // 7.67 and needs 5 more ticks. The last frame was dealt with above, so the divisor is positive.
  if (playing_ && definition_->linger > 0)
    pace_ = (nextStop() - time_) / (nextStop() - frame_ + definition_->linger);
  const int frame = playing_ ? frame_ + 1 : frame_;
  // The picture does not pass the frame, and the small tolerance lets it land exactly despite
  // rounding.
  enter(frame, time_ + pace_ > frame - 1e-6 ? frame : time_ + pace_);
}

void Clip::followAnchors() {
  if (!definition_->anchored || !stage()) return;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Element& element = definition_->elements[i];
    if (element.anchor && slots_[i].node) follow(*slots_[i].node, element, time_);
  }
}

void Clip::runScripts() {
  // Cleared first, so that a jump made by a command can set it anew for the frame it reaches.
  scriptDue_ = false;
  jumpedOnTick_ = stage()->ticks();
  // A command may jump and change frame_; the remaining scripts are still chosen by the frame that
  // set them off.
  const int frame = frame_;
  for (const Script& script : definition_->scripts) {
    if (!script.on.contains(frame)) continue;
    for (const Command& command : script.commands) run(command);
  }
}

void Clip::run(const Command& command) {
  switch (command.verb) {
    case Command::Verb::Stop: stop(); break;
    case Command::Verb::Play: play(); break;
    // The jump runs the scripts of its target before it returns, and then the commands after this
    // one go on.
    case Command::Verb::Goto: gotoAndPlay(static_cast<int>(command.value)); break;
    case Command::Verb::Hide: child(command.words[1]).visible = false; break;
    case Command::Verb::Set: child(command.words[1]).*command.property = command.value; break;
    case Command::Verb::SetFrame:
      clip(command.words[1]).gotoAndStop(static_cast<int>(command.value));
      break;
    case Command::Verb::Cue: {
      Event cue{.type = event::kCue, .words = command.words};
      bubble(cue);
      break;
    }
  }
}

}  // namespace tovila
