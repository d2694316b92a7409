/*
 * Plays a short timed entrance for the recipe marked 1 in checkNum, then waits for a press.
 * enter() leads to funT1() after 300 ms and that to funT2() after another 600 ms. Going on sets
 * the mark to 2 and opens the recipe's shop; going back to the menu clears the marks of the
 * recipes with an intro panel.
 */
#include "shell/IntroPanelScreen.h"

#include "engine/ContentError.h"
#include "shell/GameRoot.h"

namespace tovila {

void IntroPanelScreen::enter() {
  root.playWipe();
  root.readAhead({recipe().shop});
  view().child("Modd").x = -800;
  view().child("drr1").visible = false;
  view().clip("drr1/recipe").gotoAndStop(recipe().number);
  scope.after(300ms, [this] { funT1(); });
  onPointer(event::kDown, [this](Event& press) { downfun66(press.target->name); });
  arm("drr1/nextBtnMc");
  arm("menuBut6");
  armMoreGames("moregames2");
}

// Takes the first recipe with a panel whose mark is 1, else the last one with a panel. With panels
// for 1 and 2 and neither marked 1, it returns 2.
const RecipeRoute& IntroPanelScreen::recipe() const {
  const RecipeRoute* last = nullptr;
  for (const RecipeRoute& recipe : recipes_) {
    if (!recipe.introPanel) continue;
    if (root.progress.checkNum[recipe.number] == 1) return recipe;
    last = &recipe;
  }
  if (!last) throw ContentError(view().describe(), "no recipe has an intro panel");
  return *last;
}

void IntroPanelScreen::funT1() {
  sound(Effect::panel2sound);
  slide(view().child("Modd"), 607);
  scope.after(600ms, [this] { funT2(); });
}

void IntroPanelScreen::funT2() {
  sound(Effect::bubblesound);
  view().clip("Modd").gotoAndStop(2);
  transitions().zoomIn(view().child("drr1"), 700ms);
}

void IntroPanelScreen::downfun66(const std::string& pressed) {
  auto& checkNum = root.progress.checkNum;
  if (pressed == "nextBtnMc") {
    // Fetched once, before the mark changes: with the mark at 2, another call to recipe() could
    // fall back to a different one.
    const RecipeRoute& chosen = recipe();
    sound(Effect::clicksound);
    checkNum[chosen.number] = 2;
    root.gotoAndStop(chosen.shop);
  } else if (pressed == "menuBut6") {
    for (const RecipeRoute& recipe : recipes_)
      if (recipe.introPanel) checkNum[recipe.number] = 0;
    menuExit();
  }
}

}  // namespace tovila
