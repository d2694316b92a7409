/*
 * Plays the first station: six packets and four eggs go into the blue bowl, and a mixer beats
 * them. Each packet slides in, goes through snipAndPour() with the same scissors and bowl, and
 * then leaves for x 1700. chain() joins those generated steps with the hand-written ones between
 * them. The last step leads to funH34, the start of flour().
 */
#include "pages/recipes/Stations.h"
#include "pages/recipes/doughnuts/Doughnuts.h"

namespace tovila::cooking::doughnuts {

// clang-format off
Steps eggsAndSugar() {
  // One pair of scissors serves all six packets: itemMs3 slides in at funH4 and is sent off only
  // in funH336. Its clip is hidden while carried, so that it does not show twice.
  const Tool scissors{113, hide("itemMs3"), {putBack("itemMs3")}, rollsound};
  // The snipAndPour() calls share this target, but the eggs and the mixer write out 4 and hitMs3
  // themselves, so a change has to be made there too.
  const DragStep bowl{4, "hitMs3"};
  // The step before each packet leads by name to the first step of snipAndPour(), as funH4 does to
  // funH5, so the two names have to change together. Picking up an egg moves the carton on one
  // frame and a miss moves it back: the second egg sets frame 3, and a miss returns to 2, where
  // the first egg left it. Bowl labels a1 to a10 follow the pouring order, and a101 and a102
  // belong to the mixer, whose clip stays hidden after its hit until funH336.
  return chain({
      {step("funH1").does(sound(iconsound), slide("Model1", 459)).then(600ms),
       step("funH2").arranges(scene(2), appear("itemMs1")).then(760ms),

       // Sugar: the packet is snipped open and poured.
       step("funH3").arranges(slideIn("itemMs2", 139)).then(760ms),
       step("funH4").arranges(slideIn("itemMs3", -307)).then(760ms, "funH5")},
      snipAndPour(scissors, {"funH5", "funH6", {2, "hitMs1"}, 2, play("itemMs2"),
                             {3, "hitMs2"}, "itemMs2", 114, bowl, play(kBowl, "a1")}),
      {step("funH7").arranges(putBack("itemMs2"), moveTo("itemMs2", 1700)).then(760ms),

       // Brown sugar.
       step("funH8").arranges(scene(3), slideIn("itemMs4", 127)).then(760ms, "funH9")},
      snipAndPour(scissors, {"funH9", "funH10", {5, "hitMs4"}, 3, play("itemMs4"),
                             {6, "hitMs5"}, "itemMs4", 115, bowl, play(kBowl, "a2")}),
      {step("funH11").arranges(putBack("itemMs4"), moveTo("itemMs4", 1700)).then(760ms),

       // Milk powder.
       step("funH12").arranges(scene(4), slideIn("itemMs5", 122)).then(760ms, "funH13")},
      snipAndPour(scissors, {"funH13", "funH14", {7, "hitMs6"}, 4, play("itemMs5"),
                             {8, "hitMs7"}, "itemMs5", 116, bowl, play(kBowl, "a3")}),
      {step("funH15").arranges(putBack("itemMs5"), moveTo("itemMs5", 1700)).then(760ms),

       // Salt.
       step("funH16").arranges(scene(5), slideIn("itemMs6", 74)).then(760ms, "funH17")},
      snipAndPour(scissors, {"funH17", "funH18", {9, "hitMs8"}, 5, play("itemMs6"),
                             {10, "hitMs9"}, "itemMs6", 117, bowl, play(kBowl, "a4")}),
      {step("funH19").arranges(putBack("itemMs6"), moveTo("itemMs6", 1700)).then(760ms),

       // Four eggs.
       step("funH20").arranges(scene(6), slideIn("itemMs7", 432)).then(760ms),
       step("funH21").prompt(11, "hitMs10").carry(118, setFrame("itemMs7", 2))
           .dropOn(4, "hitMs3", play(kBowl, "a5")).onMiss(setFrame("itemMs7", 1)),
       step("funH22").prompt(12, "hitMs11").carry(119, setFrame("itemMs7", 3))
           .dropOn(4, "hitMs3", play(kBowl, "a6")).onMiss(setFrame("itemMs7", 2)),
       step("funH23").prompt(13, "hitMs12").carry(120, setFrame("itemMs7", 4))
           .dropOn(4, "hitMs3", play(kBowl, "a7")).onMiss(setFrame("itemMs7", 3)),
       step("funH24").prompt(14, "hitMs13").carry(121, setFrame("itemMs7", 5))
           .dropOn(4, "hitMs3", play(kBowl, "a8")).onMiss(setFrame("itemMs7", 4)),
       step("funH25").arranges(moveTo("itemMs7", 1700)).then(600ms),

       // Yeast.
       step("funH26").arranges(scene(7), slideIn("itemMs8", 90)).then(760ms, "funH27")},
      snipAndPour(scissors, {"funH27", "funH28", {15, "hitMs14"}, 6, play("itemMs8"),
                             {16, "hitMs15"}, "itemMs8", 122, bowl, play(kBowl, "a9")}),
      {step("funH29").arranges(putBack("itemMs8"), moveTo("itemMs8", 1700)).then(760ms),

       // Cinnamon.
       step("funH30").arranges(scene(8), slideIn("itemMs9", 122)).then(760ms, "funH31")},
      snipAndPour(scissors, {"funH31", "funH32", {17, "hitMs16"}, 7, play("itemMs9"),
                             {18, "hitMs17"}, "itemMs9", 123, bowl, play(kBowl, "a10")}),
      {step("funH33").arranges(putBack("itemMs9"), moveTo("itemMs9", 1700)).then(760ms),

       // The mixer beats it to a pale froth.
       step("funH333").arranges(slideIn("itemMs99", 460)).then(400ms),
       step("funH334").prompt(59, "hitMs58").carry(194, hide("itemMs99"))
           .dropOn(4, "hitMs3", setFrame(kBowl, "a101"))
           .onMiss(show("itemMs99")).then(760ms),
       step("funH335").carry(27).trace(6, play(kBowl, "a102")),
       step("funH336").arranges(putBack("itemMs99"), moveTo("itemMs99", 1700),
                                moveTo("itemMs3", -700)).then(760ms, "funH34")},
  });
}
// clang-format on

}  // namespace tovila::cooking::doughnuts
