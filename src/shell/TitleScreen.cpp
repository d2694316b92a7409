/*
 * Prepares the title on entry and then plays its intro as a chain of delayed steps. `enter` moves
 * the sliders to their starting points and notes their proper places in `places_`, which `funV2`
 * reads. Counted from entry, the sliders set off at 400 ms, the lettering comes at 1000 ms, the
 * play button at 1600 ms and the more-games button at 1900 ms. Each link but the last schedules
 * the next through `scope`, so leaving the screen breaks the chain.
 */
#include "shell/TitleScreen.h"

#include <utility>

#include "shell/GameRoot.h"

namespace tovila {
namespace {

// Each slides from this x to where the title's clip has it.
constexpr std::pair<const char*, double> kSliders[] = {
    {"ModelS", 1500},   {"ModelS1", -1500}, {"plateMc1", -800}, {"plateMc2", -800},
    {"plateMc3", -800}, {"plateMc4", -800}, {"cakeMcc1", 1800}, {"cakeMcc2", 1800},
    {"cakeMcc3", 1800}, {"cakeMcc4", 1800},
};

// Two of the desserts are dressed with the toppings of their decoration screens.
constexpr std::pair<const char*, int> kToppings[] = {
    {"plateMc1/deco1", 6},         {"plateMc1/deco2", 2},         {"plateMc1/deco3", 2},
    {"plateMc1/deco4", 2},         {"plateMc1/deco5", 4},         {"plateMc2/cakeMc1/deco1", 1},
    {"plateMc2/cakeMc1/deco2", 1}, {"plateMc2/cakeMc1/deco3", 1}, {"plateMc2/cakeMc1/deco4", 1},
    {"plateMc2/cakeMc1/deco5", 1}, {"plateMc2/cakeMc1/deco6", 2},
};

}  // namespace

void TitleScreen::enter() {
  // Has to come before the tune, which it would otherwise stop as well.
  root.sounds.stopAll();
  root.sounds.bg1soundChannel();
  root.playWipe();
  root.readAhead({"menupage"});
  root.view().clip("starMc").gotoAndStop(1);
  root.progress.checkNum.clear();
  root.progress.selectNo.clear();

  for (const auto& [layer, frame] : kToppings) view().clip(layer).gotoAndStop(frame);
  root.LOC.mcComboBox().placeIn(view().child("TranslationBox_376"));
  scope.listen(arm("playbut"), event::kClick, [this](Event&) { playbutfunc(); });
  scope.listen(view().child("privacy_378"), event::kDown,
               [this](Event&) { root.privacyPolicy.show(); });
  armMoreGames("moregames");

  // Hidden until their link of the chain hands them to `zoomIn`.
  for (const char* name : {"titleMc", "playbut", "moregames"}) view().child(name).visible = false;
  for (const auto& [name, start] : kSliders) {
    Node& slider = view().child(name);
    // The exchange does two things at once: ModelS jumps to x 1500, while the x that the art gave
    // it goes into `places_`.
    places_.emplace_back(&slider, std::exchange(slider.x, start));
  }
  scope.after(400ms, [this] { funV2(); });
}

void TitleScreen::funV2() {
  sound(Effect::panel2sound);
  for (const auto& [slider, x] : places_) slide(*slider, x);
  scope.after(600ms, [this] { funV1(); });
}

void TitleScreen::funV1() {
  zoomIn("titleMc", Effect::cutsound);
  root.playStars();
  scope.after(600ms, [this] { funV4(); });
}

void TitleScreen::funV4() {
  zoomIn("playbut", Effect::dressupsound);
  scope.after(300ms, [this] { funV5(); });
}

void TitleScreen::funV5() { zoomIn("moregames", Effect::dressupsound); }

void TitleScreen::zoomIn(const char* name, Effect effect) {
  sound(effect);
  transitions().zoomIn(view().child(name), 500ms);
}

void TitleScreen::playbutfunc() {
  // The click sound and the move to the menu wait until the advert calls back.
  advert_.titleInterstitial([this] { playGameEvt(); });
}

void TitleScreen::playGameEvt() {
  sound(Effect::clicksound);
  root.gotoAndStop("menupage");
}

}  // namespace tovila
