/*
 * Reads a cue as a verb and an optional argument and hands it to the labels or the sound bank. A
 * cue must have at least one word; `answerSound` returns false for what it does not know, and
 * `answerCue` then throws.
 */
#include "shell/Cues.h"

#include "engine/ContentError.h"
#include "shell/GameRoot.h"

namespace tovila {
namespace {

bool answerSound(SoundBank& sounds, const std::string& verb, const std::string& name) {
  const auto effect = effectNamed(name);
  const auto channel = channelNamed(name);
  // A known verb with an unknown name falls through to false: "sound" with a name that is no
  // effect ends as a `ContentError`.
  if (verb == "sound" && effect)
    sounds.play(*effect);
  else if (verb == "silence" && channel)
    sounds.stop(*channel);
  else if (verb == "playSound")
    sounds.playSound(name);
  else if (verb == "commonSnd")
    sounds.commonSnd(name);
  else if (verb == "stopSound")
    sounds.stopSound();
  else if (verb == "stopCommon")
    sounds.stopCommon();
  else
    return false;
  return true;
}

}  // namespace

void answerCue(GameRoot& root, const Event& cue) {
  const std::string& verb = cue.words[0];
  const std::string argument = cue.words.size() > 1 ? cue.words[1] : "";
  // The screen has answered these.
  if (verb == "call") return;
  if (verb == "label") return root.LOC.writeLabel(cue);
  if (answerSound(root.sounds, verb, argument)) return;
  throw ContentError(cue.target->describe(), "unknown cue \"" + verb + ' ' + argument + '"');
}

}  // namespace tovila
