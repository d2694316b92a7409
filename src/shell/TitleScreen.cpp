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
  root.sounds.stopAll();
  root.sounds.bg1soundChannel();
  root.playWipe();
  root.view().clip("starMc").gotoAndStop(1);
  root.progress.checkNum.clear();
  root.progress.selectNo.clear();

  for (const auto& [layer, frame] : kToppings) view().clip(layer).gotoAndStop(frame);
  root.LOC.mcComboBox().placeIn(view().child("TranslationBox_376"));
  scope.listen(arm("playbut"), event::kClick, [this](Event&) { playbutfunc(); });
  scope.listen(arm("privacy_378"), event::kDown, [this](Event&) { root.privacyPolicy.show(); });
  armMoreGames("moregames");
  startIntro();
}

void TitleScreen::startIntro() {
  for (const char* name : {"titleMc", "playbut", "moregames"}) view().child(name).visible = false;
  for (const auto& [name, start] : kSliders) {
    Node& slider = view().child(name);
    slide(slider, std::exchange(slider.x, start), 400ms);
  }
  scope.after(400ms, [this] { sound(Effect::panel2sound); });
  scope.after(1000ms, [this] {
    zoomIn("titleMc", Effect::cutsound);
    root.playStars();
  });
  scope.after(1600ms, [this] { zoomIn("playbut", Effect::dressupsound); });
  scope.after(1900ms, [this] { zoomIn("moregames", Effect::dressupsound); });
}

void TitleScreen::zoomIn(const char* name, Effect effect) {
  sound(effect);
  transitions().zoomIn(view().child(name), 500ms);
}

void TitleScreen::playbutfunc() {
  advert_.titleInterstitial([this] {
    sound(Effect::clicksound);
    root.gotoAndStop("menupage");
  });
}

}  // namespace tovila
