/*
 * Turns presses on the two sound buttons into calls on the root's SoundBank, which alone holds the
 * state of the switches. After each press the button's clip is set from that state: frame 1 for
 * on, frame 2 for off.
 */
#include "shell/SoundToggles.h"

#include "shell/GameRoot.h"

namespace tovila {

SoundToggles::SoundToggles(GameRoot& root)
    : root_(root),
      snd_mc_(root.view().clip("snd_mc")),
      snd_mc1_(root.view().clip("snd_mc1")),
      scope_(root.stage) {
  snd_mc_.buttonMode = snd_mc1_.buttonMode = true;
  scope_.listen(snd_mc_, event::kRollOver, [this](Event&) { root_.itemOverFun(snd_mc_, 0.06); });
  scope_.listen(snd_mc1_, event::kRollOver, [this](Event&) { root_.itemOverFun(snd_mc1_); });
  // One listener on the whole view tells the buttons apart by the name of the node that was hit,
  // so the art must keep these names.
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
    // During those two advert breaks the music cannot be switched on.
    sounds.setMusicOn(true);
    // These are the screens on which the second tune comes on.
    const bool second = label == "dummyPage1" || label == "page22" || label == "dummyPage9";
    if (second)
      sounds.bg2soundChannel();
    else
      sounds.bg1soundChannel();
  }
  // Asks the bank again, since a press during a barred break leaves the music off and the button
  // on frame 2.
  snd_mc_.gotoAndStop(sounds.musicOn() ? 1 : 2);
}

void SoundToggles::musicFun1() {
  root_.sounds.setEffectsOn(!root_.sounds.effectsOn());
  snd_mc1_.gotoAndStop(root_.sounds.effectsOn() ? 1 : 2);
}

}  // namespace tovila
