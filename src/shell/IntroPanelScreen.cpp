#include "shell/IntroPanelScreen.h"

#include <utility>

#include "shell/GameRoot.h"

namespace tovila {

void IntroPanelScreen::enter() {
  const int recipe = root.progress.checkNum[1] == 1 ? 1 : 2;
  root.playWipe();
  view().clip("drr1/recipe").gotoAndStop(recipe);
  startIntro();

  scope.listen(arm("drr1/nextBtnMc"), event::kDown, [this, recipe](Event&) {
    sound(Effect::clicksound);
    root.progress.checkNum[recipe] = 2;
    root.gotoAndStop(recipe == 1 ? "page6" : "page5");
  });
  scope.listen(arm("menuBut6"), event::kDown, [this](Event&) {
    root.progress.checkNum[1] = root.progress.checkNum[2] = 0;
    menuExit();
  });
  armMoreGames("moregames2");
}

void IntroPanelScreen::startIntro() {
  Node& cook = view().child("Modd");
  slide(cook, std::exchange(cook.x, -800), 300ms);
  view().child("drr1").visible = false;
  scope.after(300ms, [this] { sound(Effect::panel2sound); });
  scope.after(900ms, [this] {
    sound(Effect::bubblesound);
    view().clip("Modd").gotoAndStop(2);
    transitions().zoomIn(view().child("drr1"), 700ms);
  });
}

}  // namespace tovila
