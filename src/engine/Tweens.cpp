/*
 * Holds each tween behind a shared pointer and moves it on in update, from the value found at its
 * beginning to its goal. start puts a tween in the queue; its first step at or after the start
 * time calls begin, which captures the values and claims the properties. A tween ends by its over
 * flag, set by kill, by a lost owner or node, or by running out of time, and update drops the
 * flagged ones after all steps are done.
 */
#include "engine/Tweens.h"

#include <algorithm>

#include "engine/Node.h"

namespace tovila {
namespace {

constexpr std::pair<std::optional<double> Tween::*, double Node::*> kProperties[] = {
    {&Tween::x, &Node::x},
    {&Tween::y, &Node::y},
    {&Tween::scaleX, &Node::scaleX},
    {&Tween::scaleY, &Node::scaleY},
    {&Tween::rotation, &Node::rotation},
    {&Tween::alpha, &Node::alpha},
};

}  // namespace

TweenId Tweens::start(Life owner, Node& node, Tween tween) {
  const Millis start = clock_.now() + tween.delay;
  running_.push_back(std::make_shared<Running>(
      Running{++lastId_, std::move(owner), node.weak_from_this(), start, std::move(tween)}));
  return lastId_;
}

void Tweens::kill(TweenId id) {
  for (const auto& running : running_)
    if (running->id == id) running->over = true;
}

bool Tweens::moving(const Node& node) const {
  return std::ranges::any_of(running_, [&](const auto& running) {
    return !running->over && running->node.lock().get() == &node;
  });
}

void Tweens::begin(Running& running, Node& node) {
  running.begun = true;
  for (const auto& row : kProperties) {
    const std::optional<double>& goal = running.tween.*row.first;
    if (!goal) continue;
    // An earlier tween loses just the claimed properties: if it moves x and alpha and this one
    // takes x, it still fades the node and calls its done.
    for (const auto& other : running_) {
      if (other->node.lock().get() == &node)
        std::erase_if(other->spans, [&](const Span& span) { return span.property == row.second; });
    }
    running.spans.push_back({row.second, node.*row.second, *goal});
  }
}

void Tweens::step(Running& running) {
  const auto node = running.node.lock();
  if (!node || running.owner.expired()) running.over = true;
  if (running.over || clock_.now() < running.start) return;
  if (!running.begun) begin(running, *node);

  const Millis elapsed = clock_.now() - running.start;
  // This test comes before the division, so a duration of 0 jumps straight to the goal.
  running.over = elapsed >= running.tween.duration;
  const double progress =
      running.over ? 1 : eased(running.tween.ease, 1.0 * elapsed / running.tween.duration);
  for (const Span& span : running.spans)
    (*node).*span.property = std::lerp(span.from, span.to, progress);
  if (running.over && running.tween.done) running.tween.done();
}

void Tweens::update() {
  // A completion may start more tweens.
  const auto due = running_;
  for (const auto& running : due) step(*running);
  std::erase_if(running_, [](const auto& running) { return running->over; });
}

}  // namespace tovila
