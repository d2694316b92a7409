/*
 * Opens the screen, starts the recipe's table and hands pointer events to the step chain, which
 * gets a press before the page checks it for one of the ways out.
 */
#include "pages/cooking/CookingPage.h"

namespace tovila {

// The base class is built first, so it reads `recipe.clip` before the move empties the recipe.
CookingPage::CookingPage(GameRoot& root, cooking::Recipe recipe, const RecipeRoute& route)
    : Screen(root, recipe.clip), recipe_(std::move(recipe)), route_(route) {}

void CookingPage::enter() {
  const cooking::Parts& parts = recipe_.parts;
  root.playWipe();
  root.readAhead({route_.decoration});
  root.dragMc.load(root.library.make(recipe_.carried));
  root.dragMc.giveWayTo({&armMoreGames(parts.moreGames), &arm(parts.menu)});
  arm(kitchen_.node(parts.next));
  if (!parts.replay.empty()) arm(parts.replay);

  kitchen_.run(recipe_.entry);
  chain_.follow(recipe_.intro);
  onPointer(event::kDown, [this](Event& event) { press(*event.target); });
  onPointer(event::kUp, [this](Event&) { chain_.release(); });
  onPointer(event::kMove, [this](Event&) { chain_.move(); });
}

void CookingPage::press(Node& target) {
  const cooking::Parts& parts = recipe_.parts;
  chain_.press(target);
  // `parts.replay` may be empty, and an unnamed node would then match it and leave for the replay.
  if (target.name.empty()) return;
  if (target.name == parts.replay) leaveFor(route_.replay);
  if (target.name == parts.next) leaveFor(route_.advertBreak);
  if (target.name == parts.menu) menuExit();
}

void CookingPage::leaveFor(const std::string& label) {
  sound(Effect::clicksound);
  root.gotoAndStop(label);
}

}  // namespace tovila
