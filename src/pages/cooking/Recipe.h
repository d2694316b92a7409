// Everything in which one cooking screen differs from another.
#pragma once

#include "pages/cooking/CookingStep.h"

namespace tovila::cooking {

// What the parts are called in the screen's clip. One that the screen lacks is empty.
struct Parts {
  std::string cook, bubble;  // the guide character, and her praise
  std::string props;         // the prop container, with a frame for each scene
  // The hint clip, the stroke arrow clip and the trace line clip: a frame for each thing asked.
  std::string hints, strokes, traces;
  std::string panel, next, replay, menu, moreGames;
};

struct Recipe {
  std::string clip;
  std::string carried;  // the clip with a frame for each thing that goes on the pointer
  Parts parts;

  int praiseEvery = 5;  // drops, strokes and traces
  bool cookCheers = true;
  // A trace's press holds for one move only, which must already touch the first zone.
  bool traceForgetsPress = false;

  Acts entry;
  Link intro;
  Steps steps;
  std::source_location row = std::source_location::current();  // where the table writes it

  // These throw a `ContentError` when there is no such step.
  const CookingStep& stepNamed(std::string_view name) const;
  const CookingStep& stepAfter(const CookingStep& step) const;
  // The first task that puts this frame on the pointer, if any.
  const Task* taskCarrying(int frame) const;
};

// Puts the tables of several stations end to end.
Steps chain(std::initializer_list<Steps> stations);

}  // namespace tovila::cooking
