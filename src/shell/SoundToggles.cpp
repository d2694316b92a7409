#include "shell/SoundToggles.h"

#include "shell/GameRoot.h"

namespace tovila {

SoundToggles::SoundToggles(GameRoot& root)
    : root_(root),
      snd_mc(root.view().clip("snd_mc")),
      snd_mc1(root.view().clip("snd_mc1")),
      scope_(root.stage) {
  snd_mc.buttonMode = snd_mc1.buttonMode = true;
  scope_.listen(snd_mc, event::kRollOver, [this](Event&) { root_.itemOverFun(snd_mc, 0.06); });
  scope_.listen(snd_mc1, event::kRollOver, [this](Event&) { root_.itemOverFun(snd_mc1); });
  scope_.listen(root.view(), event::kDown, [this](Event& event) {
    if (event.target->name == "snd1_mc") music();
    if (event.target->name == "snd1_mc1") musicFun1();
  });
}

void SoundToggles::music() {
  SoundBank& sounds = root_.sounds;
  const std::string& label = root_.currentLabel();
  if (sounds.musicOn()) {
    sounds.setMusicOn(false);
  } else if (label != "dummyPage6" && label != "dummyPage7") {
    sounds.setMusicOn(true);
    const bool second = label == "dummyPage1" || label == "page22" || label == "dummyPage9";
    second ? sounds.bg2soundChannel() : sounds.bg1soundChannel();
  }
  snd_mc.gotoAndStop(sounds.musicOn() ? 1 : 2);
}

void SoundToggles::musicFun1() {
  root_.sounds.setEffectsOn(!root_.sounds.effectsOn());
  snd_mc1.gotoAndStop(root_.sounds.effectsOn() ? 1 : 2);
}

}  // namespace tovila
