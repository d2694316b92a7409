#include "pages/recipes/doughnuts/Doughnuts.h"

namespace tovila::cooking::doughnuts {

// clang-format off
Steps eggsAndSugar() {
  return {
      step("funH1").does(sound(iconsound), slide("Model1", 459)).then(600ms, "funH2"),
      step("funH2").arranges(scene(2), appear("itemMs1")).then(760ms, "funH3"),

      // Sugar: the packet is snipped open and poured.
      step("funH3").arranges(slideIn("itemMs2", 139)).then(760ms, "funH4"),
      step("funH4").arranges(slideIn("itemMs3", -307)).then(760ms, "funH5"),
      step("funH5").prompt(2, "hitMs1").carry(113, hide("itemMs3"))
          .stroke(2, sound(rollsound), play("itemMs2")),
      step("funH6").does(putBack("itemMs3")).prompt(3, "hitMs2").carry(114, hide("itemMs2"))
          .dropOn(4, "hitMs3", play(kBowl, "a1")).onMiss(show("itemMs2")),
      step("funH7").arranges(putBack("itemMs2"), moveTo("itemMs2", 1700)).then(760ms, "funH8"),

      // Brown sugar.
      step("funH8").arranges(scene(3), slideIn("itemMs4", 127)).then(760ms, "funH9"),
      step("funH9").prompt(5, "hitMs4").carry(113, hide("itemMs3"))
          .stroke(3, sound(rollsound), play("itemMs4")),
      step("funH10").does(putBack("itemMs3")).prompt(6, "hitMs5").carry(115, hide("itemMs4"))
          .dropOn(4, "hitMs3", play(kBowl, "a2")).onMiss(show("itemMs4")),
      step("funH11").arranges(putBack("itemMs4"), moveTo("itemMs4", 1700)).then(760ms, "funH12"),

      // Milk powder.
      step("funH12").arranges(scene(4), slideIn("itemMs5", 122)).then(760ms, "funH13"),
      step("funH13").prompt(7, "hitMs6").carry(113, hide("itemMs3"))
          .stroke(4, sound(rollsound), play("itemMs5")),
      step("funH14").does(putBack("itemMs3")).prompt(8, "hitMs7").carry(116, hide("itemMs5"))
          .dropOn(4, "hitMs3", play(kBowl, "a3")).onMiss(show("itemMs5")),
      step("funH15").arranges(putBack("itemMs5"), moveTo("itemMs5", 1700)).then(760ms, "funH16"),

      // Salt.
      step("funH16").arranges(scene(5), slideIn("itemMs6", 74)).then(760ms, "funH17"),
      step("funH17").prompt(9, "hitMs8").carry(113, hide("itemMs3"))
          .stroke(5, sound(rollsound), play("itemMs6")),
      step("funH18").does(putBack("itemMs3")).prompt(10, "hitMs9").carry(117, hide("itemMs6"))
          .dropOn(4, "hitMs3", play(kBowl, "a4")).onMiss(show("itemMs6")),
      step("funH19").arranges(putBack("itemMs6"), moveTo("itemMs6", 1700)).then(760ms, "funH20"),

      // Four eggs.
      step("funH20").arranges(scene(6), slideIn("itemMs7", 432)).then(760ms, "funH21"),
      step("funH21").prompt(11, "hitMs10").carry(118, setFrame("itemMs7", 2))
          .dropOn(4, "hitMs3", play(kBowl, "a5")).onMiss(setFrame("itemMs7", 1)),
      step("funH22").prompt(12, "hitMs11").carry(119, setFrame("itemMs7", 3))
          .dropOn(4, "hitMs3", play(kBowl, "a6")).onMiss(setFrame("itemMs7", 2)),
      step("funH23").prompt(13, "hitMs12").carry(120, setFrame("itemMs7", 4))
          .dropOn(4, "hitMs3", play(kBowl, "a7")).onMiss(setFrame("itemMs7", 3)),
      step("funH24").prompt(14, "hitMs13").carry(121, setFrame("itemMs7", 5))
          .dropOn(4, "hitMs3", play(kBowl, "a8")).onMiss(setFrame("itemMs7", 4)),
      step("funH25").arranges(moveTo("itemMs7", 1700)).then(600ms, "funH26"),

      // Yeast.
      step("funH26").arranges(scene(7), slideIn("itemMs8", 90)).then(760ms, "funH27"),
      step("funH27").prompt(15, "hitMs14").carry(113, hide("itemMs3"))
          .stroke(6, sound(rollsound), play("itemMs8")),
      step("funH28").does(putBack("itemMs3")).prompt(16, "hitMs15").carry(122, hide("itemMs8"))
          .dropOn(4, "hitMs3", play(kBowl, "a9")).onMiss(show("itemMs8")),
      step("funH29").arranges(putBack("itemMs8"), moveTo("itemMs8", 1700)).then(760ms, "funH30"),

      // Cinnamon.
      step("funH30").arranges(scene(8), slideIn("itemMs9", 122)).then(760ms, "funH31"),
      step("funH31").prompt(17, "hitMs16").carry(113, hide("itemMs3"))
          .stroke(7, sound(rollsound), play("itemMs9")),
      step("funH32").does(putBack("itemMs3")).prompt(18, "hitMs17").carry(123, hide("itemMs9"))
          .dropOn(4, "hitMs3", play(kBowl, "a10")).onMiss(show("itemMs9")),
      step("funH33").arranges(putBack("itemMs9"), moveTo("itemMs9", 1700)).then(760ms, "funH333"),

      // The mixer beats it to a pale froth.
      step("funH333").arranges(slideIn("itemMs99", 460)).then(400ms, "funH334"),
      step("funH334").prompt(59, "hitMs58").carry(194, hide("itemMs99"))
          .dropOn(4, "hitMs3", setFrame(kBowl, "a101"))
          .onMiss(show("itemMs99")).then(760ms, "funH335"),
      step("funH335").carry(27).trace(6, play(kBowl, "a102")),
      step("funH336").arranges(putBack("itemMs99"), moveTo("itemMs99", 1700),
                               moveTo("itemMs3", -700)).then(760ms, "funH34"),
  };
}
// clang-format on

}  // namespace tovila::cooking::doughnuts
