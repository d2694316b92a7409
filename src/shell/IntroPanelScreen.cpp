#include "shell/IntroPanelScreen.h"

#include "shell/GameRoot.h"

namespace tovila {

void IntroPanelScreen::enter() {
  root.playWipe();
  view().child("Modd").x = -800;
  view().child("drr1").visible = false;
  view().clip("drr1/recipe").gotoAndStop(recipe());
  scope.after(300ms, [this] { funT1(); });
  onPointer(event::kDown, [this](Event& press) { downfun66(press.target->name); });
  arm("drr1/nextBtnMc");
  arm("menuBut6");
  armMoreGames("moregames2");
}

int IntroPanelScreen::recipe() const { return root.progress.checkNum[1] == 1 ? 1 : 2; }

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
    const int chosen = recipe();
    sound(Effect::clicksound);
    checkNum[chosen] = 2;
    root.gotoAndStop(chosen == 1 ? "page6" : "page5");
  } else if (pressed == "menuBut6") {
    checkNum[1] = checkNum[2] = 0;
    menuExit();
  }
}

}  // namespace tovila
