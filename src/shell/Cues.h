// Answers the cues that any clip on the stage may give: sounds and translated labels.
#pragma once

#include "engine/Event.h"

namespace tovila {

class GameRoot;

// Throws a `ContentError` for a cue that nobody knows.
void answerCue(GameRoot& root, const Event& cue);

}  // namespace tovila
