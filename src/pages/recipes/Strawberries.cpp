/*
 * Builds the fetch, slice and serve steps for one strawberry, with frames and arrow worked out
 * from its number.
 */
#include "pages/recipes/Stations.h"

namespace tovila::cooking {

// clang-format off
Steps sliceStrawberry(const StrawberryStation& station, const Strawberry& berry) {
  // Berry 1 sets the punnet to frame 2 when taken, back to 1 on a miss, is sliced along arrow 2,
  // and sets the plate to frame 2 when served.
  const int n = berry.number;
  const auto& [fetch, slice, serve, next] = berry.steps;
  const auto prompting = [&](const std::string& name, int zone) {
    return step(name).prompt(zone + 1, station.zones + std::to_string(zone));
  };
  Row slicing = prompting(slice, berry.zones[1]).carry(station.knife.carried, station.knife.takeUp)
      .stroke(n + 1, sound(station.knife.sound), berry.sliced, all(station.knife.putDown));
  // The row is kept in a variable because this link is optional; without a time, nothing here
  // names serve as the next step.
  if (station.afterSlicing) slicing.then(*station.afterSlicing, serve);
  return {
      prompting(fetch, berry.zones[0]).carry(berry.fetched, setFrame(station.punnet, n + 1))
          .dropOn(station.board.hint, station.board.target, berry.onBoard)
          .onMiss(setFrame(station.punnet, n)).then(station.pause, slice),
      slicing,
      prompting(serve, berry.zones[2]).carry(berry.served, berry.offBoard)
          .dropOn(station.dish.hint, station.dish.target, setFrame(station.plate, n + 1))
          .onMiss(berry.missed).then(station.pause, next),
  };
}
// clang-format on

}  // namespace tovila::cooking
