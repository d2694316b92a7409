// What a clumsy player does between the right actions.
#include "playthrough/Player.h"

namespace tovila {
namespace {

constexpr double kBelowButtons = 130;

// Every screen's menu button has a name that starts so.
Node* menuButtonIn(const Node& node) {
  for (const auto& child : node.children()) {
    if (child->name.starts_with("menuBut")) return child.get();
    if (Node* found = menuButtonIn(*child)) return found;
  }
  return nullptr;
}

}  // namespace

// Without `clumsy`, nothing is drawn from `random_`.
bool Player::chance(double probability) {
  return options_.clumsy && std::bernoulli_distribution(probability)(random_);
}

Point Player::anywhere() {
  using Range = std::uniform_real_distribution<double>;
  return {std::floor(Range(0, kStageWidth)(random_)),
          std::floor(Range(kBelowButtons, kStageHeight)(random_))};
}

void Player::leaveByMenu() {
  Node* button = menuButtonIn(screen());
  // Gives up quietly, without using up an excursion, if the button is missing, disabled, still
  // moving or covered.
  if (!button || !button->buttonMode || !settled(*button) || !spotOn(*button)) return;
  --excursionsLeft_;
  tap(*button);
  if (root().currentLabel() != "menupage") fail("the menu button did not lead to the menu");
}

void Player::fumble() {
  if (!options_.clumsy) return;
  // Remembers the visit, since a stray tap may lead to another screen. The check at the end then
  // throws `Strayed`, as the caller's next action may no longer fit.
  const int visit = root().visit();
  release();
  if (chance(0.15)) tapAt(stage().pointer().position());
  while (chance(0.3)) tapAt(anywhere());
  if (chance(0.03)) stage().pressKey(Key::Back);
  if (chance(0.03)) {
    stage().setActive(false);
    wait(Millis(random_() % 3000));
    stage().setActive(true);
  }
  dealWithInterruptions();
  // The visit is compared first, so that the way to the menu is taken only from the screen where
  // the fumbling began.
  if (excursionsLeft_ > 0 && root().visit() == visit && chance(0.015)) leaveByMenu();
  if (root().visit() != visit) throw Strayed();
}

}  // namespace tovila
