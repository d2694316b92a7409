/*
 * Turns a tool and a packet row into two steps, one to cut and one to pour.
 */
#include "pages/recipes/Stations.h"

namespace tovila::cooking {

// clang-format off
Steps snipAndPour(const Tool& scissors, const Packet& packet) {
  // The scissors are put down as the pour step begins, not at the end of the stroke. Taking up the
  // packet hides it, so a miss has to show it again.
  return {
      step(packet.snip).does(packet.before).prompt(packet.scissors.hint, packet.scissors.pressed)
          .carry(scissors.carried, scissors.takeUp)
          .stroke(packet.arrow, sound(scissors.sound), packet.opens),
      step(packet.pour).does(scissors.putDown).prompt(packet.take.hint, packet.take.pressed)
          .carry(packet.carried, hide(packet.packet))
          .dropOn(packet.into.hint, packet.into.target, packet.poured)
          .onMiss(show(packet.packet)),
  };
}
// clang-format on

}  // namespace tovila::cooking
