#include "pages/cooking/StepChain.h"

#include <utility>

#include "shell/TapCue.h"

namespace tovila::cooking {
namespace {

// The frame on which the hint, stroke and trace clips show nothing.
constexpr int kBlank = 1;

}  // namespace

void StepChain::run(const std::string& name) {
  const CookingStep& step = recipe_.stepNamed(name);
  kitchen_.root.trace("step", name);
  way_.hide();
  kitchen_.run(step.acts);
  if (step.tasks.empty()) return goOn(step);
  step_ = &step;
  task_ = nullptr;
  if (step.prompted)
    arm();
  else
    begin(0);
}

void StepChain::follow(const Link& link) {
  kitchen_.scope.after(link.delay, [this, &link] { run(link.step); });
}

void StepChain::goOn(const CookingStep& step) {
  if (!step.next) return;
  if (!step.next->step.empty()) return follow(*step.next);
  kitchen_.scope.after(step.next->delay, [this, &step] { run(recipe_.stepAfter(step).name); });
}

void StepChain::arm() {
  showFrame(recipe_.parts.hints, step_->prompted->hint);
  Node& pressed = kitchen_.node(step_->prompted->pressed);
  pressed.buttonMode = true;
  pressed.input = Input::Whole;
  armed_ = pressed.weak_from_this();
  // A press that picks a thing up to carry it shows where it goes, and so does one that takes
  // up a tool for a stroke; any other press is a tap.
  const Task& first = step_->tasks.front();
  const auto* drop = std::get_if<DragStep>(&first.goal);
  const auto* stroke = first.carried != 0 ? std::get_if<StrokeStep>(&first.goal) : nullptr;
  const bool idle = hand_.idle();
  if (drop && idle) way_.show(pressed, *drop);
  const bool toolCarried = stroke && idle && way_.show(pressed, *stroke);
  tapCue::show(kitchen_.hints(), !drop && !toolCarried);
}

void StepChain::begin(std::size_t task) {
  task_ = &step_->tasks[task];
  if (task_->carried != 0) hand_.carry(task_->carried);
  kitchen_.run(task_->onCarry);

  int hint = kBlank;
  if (const auto* drop = awaited<DragStep>()) hint = drop->hint;
  if (const auto* rub = awaited<RubStep>()) hint = rub->hint;
  showFrame(recipe_.parts.hints, hint);
  tapCue::show(kitchen_.hints(), false);
  if (const auto* stroke = awaited<StrokeStep>()) showFrame(recipe_.parts.strokes, stroke->arrow);
  if (const auto* trace = awaited<TraceStep>()) showFrame(recipe_.parts.traces, trace->line);
  if (awaited<TapStep>()) tap();
}

// A hint, stroke or trace is the next prompt's cue, and the last use's picture gives way to it.
void StepChain::showFrame(const std::string& part, int frame) {
  if (frame != kBlank) kitchen_.endLingering();
  kitchen_.clip(part).gotoAndStop(frame);
}

// The success may reach a frame that calls the next step at once, so it runs last.
const CookingStep& StepChain::succeed() {
  const CookingStep& step = *step_;
  kitchen_.run(std::exchange(task_, nullptr)->onSuccess);
  return step;
}

bool StepChain::holdsGestureTool() const {
  const Task* task = recipe_.taskCarrying(hand_.frame());
  return task && (std::holds_alternative<StrokeStep>(task->goal) ||
                  std::holds_alternative<TraceStep>(task->goal));
}

void StepChain::press(Node& target) {
  // Before the pick, so that the press which takes a tool does not begin its stroke.
  if (holdsGestureTool()) gesture_.press();
  if (&target != armed_.lock().get()) return;
  armed_.reset();
  way_.hide();
  target.buttonMode = false;
  kitchen_.root.sounds.play(clicksound);
  begin(0);
}

void StepChain::release() {
  if (holdsGestureTool()) gesture_.release();
  if (const auto* awaitedDrop = awaited<DragStep>()) drop(*awaitedDrop);
}

void StepChain::move() {
  if (const auto* awaitedRub = awaited<RubStep>()) return rub(*awaitedRub);
  if (const auto* awaitedStroke = awaited<StrokeStep>()) return stroke(*awaitedStroke);
  if (awaited<TraceStep>()) trace();
}

void StepChain::tap() { goOn(succeed()); }

void StepChain::drop(const DragStep& drop) {
  if (!touches(drop.target)) {
    if (!task_->onMiss) return;
    hand_.park();
    kitchen_.run(*std::exchange(task_, nullptr)->onMiss);
    return arm();
  }
  const auto following = static_cast<std::size_t>(task_ - step_->tasks.data()) + 1;
  const bool chained = following < step_->tasks.size();
  kitchen_.root.sounds.play(rollsound);
  if (!chained) hand_.park();
  showFrame(recipe_.parts.hints, kBlank);
  const CookingStep& step = succeed();
  if (chained) begin(following);
  praise_.count();
  // The same release may also lie over the second target.
  if (chained)
    release();
  else
    goOn(step);
}

void StepChain::stroke(const StrokeStep& stroke) {
  const std::string& arrow = recipe_.parts.strokes;
  if (!gesture_.stroke(touches(arrow + "/arrowhit1"), touches(arrow + "/arrowhit4"))) return;
  const CookingStep& step = succeed();
  if (stroke.tool == StrokeStep::Tool::Parked) hand_.park();
  if (stroke.tool == StrokeStep::Tool::Idle) hand_.setFrame(CarriedItem::kIdleFrame);
  if (stroke.tool != StrokeStep::Tool::KeptWithArrow) {
    showFrame(arrow, kBlank);
    gesture_.reset();
  }
  praise_.count();
  goOn(step);
}

void StepChain::trace() {
  const std::string& line = recipe_.parts.traces;
  const bool done =
      gesture_.trace(touches(line + "/hit1"), touches(line + "/hit2"), touches(line + "/hit3"));
  if (recipe_.traceForgetsPress) gesture_.forgetPress();
  if (!done) return;
  kitchen_.run({sound(rollsound1), sound(rollsound)});
  const CookingStep& step = succeed();
  showFrame(line, kBlank);
  hand_.park();
  gesture_.reset();
  praise_.count();
  goOn(step);
}

// The fill's last frame calls the next step, which puts the tool away.
void StepChain::rub(const RubStep& rub) {
  if (!touches(rub.area)) return;
  Clip& fill = kitchen_.clip(rub.fill);
  kitchen_.run(task_->onSuccess);
  if (fill.currentFrame() + 1 >= fill.totalFrames()) task_ = nullptr;
  fill.nextFrame();
}

}  // namespace tovila::cooking
