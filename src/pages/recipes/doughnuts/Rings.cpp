#include "pages/recipes/doughnuts/Doughnuts.h"

namespace tovila::cooking::doughnuts {
namespace {

Act startTimer(int wait) { return all({setFrame("clockMcc", wait), zoomIn("clockMcc")}); }

}  // namespace

// clang-format off
Steps kneading() {
  return {
      step("funH61").arranges(scene(13), slideIn("itemMs20", 460)).then(760ms),
      step("funH62").arranges(slideIn("itemMs21", -320)).then(760ms),

      // The mixer kneads it to a ball. Parking silences the mixer's channel, so it comes first.
      step("funH63").prompt(30, "hitMs29").carry(133, hide("itemMs20"))
          .dropOn(4, "hitMs3", setFrame("itemMs19/aa", 2))
          .onMiss(show("itemMs20")).then(400ms),
      step("funH64").carry(27).trace(2, park(), play("itemMs19/aa", 3)),

      // It rises under cling film, which is then peeled off.
      step("funH65").does(putBack("itemMs20")).prompt(31, "hitMs30").carry(134, hide("itemMs21"))
          .dropOn(4, "hitMs3", setFrame("itemMs19", 2))
          .onMiss(show("itemMs21")).then(400ms),
      step("funH66").arranges(startTimer(2)),
      step("funH67").arranges(zoomOut("clockMcc"), setFrame("itemMs19", 3)).then(300ms),
      step("funH68").prompt(32, "hitMs31").tap(play("itemMs19/paperMc")),
      step("funH69").arranges(putBack("itemMs21"), moveTo("itemMs20", 1600), moveTo("itemMs21", -1020),
                              moveTo("itemMs19", -299)).then(400ms, "funH70"),
  };
}

Steps cutting() {
  const std::string dough = "itemMs22/aa";
  const std::string sheet = "itemMs22/bb";
  return {
      // The board, the rolling pin and the two cutters.
      step("funH70").arranges(scene(14), appear("itemMs22")).then(600ms),
      step("funH71").arranges(appear("itemMs23")).then(600ms),
      step("funH72").arranges(appear("itemMs24")).then(600ms),
      step("funH73").arranges(appear("itemMs25")).then(600ms),

      // The dough is turned out and rolled three times.
      step("funH74").prompt(33, "hitMs32").carry(135, setFrame("itemMs19", 5))
          .dropOn(34, "hitMs33", setFrame("itemMs22", 2))
          .onMiss(setFrame("itemMs19", 4)).then(400ms),
      step("funH75").prompt(35, "hitMs34").carry(136, hide("itemMs23"))
          .stroke(12, sound(rollsound), play(dough, "a1")).keepTool(),
      step("funH76").stroke(13, sound(rollsound), play(dough, "a2")).keepTool(),
      step("funH77").stroke(14, sound(rollsound), play(dough, "a3")).keepTool(),

      // The big cutter makes three rounds, and the small one their holes.
      step("funH78").does(park(), show("itemMs23")).prompt(36, "hitMs35").carry(137, hide("itemMs24"))
          .dropOn(34, "hitMs33", setFrame("itemMs22", 3), setFrame(sheet, 2))
          .onMiss(show("itemMs24")).then(400ms),
      step("funH79").carry(27).trace(3, play(sheet + "/a1")),
      step("funH80").does(putBack("itemMs24")).prompt(37, "hitMs36").carry(138, hide("itemMs25"))
          .dropOn(34, "hitMs33", setFrame(sheet, 3))
          .onMiss(show("itemMs25")).then(400ms),
      step("funH81").carry(27).stroke(15, sound(rollsound), play(sheet + "/ss")),
      step("funH82").arranges(putBack("itemMs25"), moveTo("itemMs19", -1600), zoomOut("itemMs23"),
                              zoomOut("itemMs24"), zoomOut("itemMs25"), moveTo("itemMs22", 439))
          .then(600ms, "funH83"),
  };
}

Steps frying() {
  const std::string flame = "itemMs26/stoveMc01";
  const std::string oil = "itemMs26/oilMc";
  return {
      step("funH83").arranges(scene(15), appear("itemMs26")).then(760ms),
      step("funH84").arranges(slideIn("itemMs27", -356, 300ms)).then(760ms),

      // The stove is lit, and the oil is poured in and heated.
      step("funH85").prompt(38, "hitMs37").tap(play(flame)),
      step("funH86").prompt(73, "hitMc72").tap(play("itemMs27/a1")),
      step("funH866").prompt(39, "hitMs38").carry(139, hide("itemMs27"))
          .dropOn(40, "hitMs39", setFrame("itemMs26", 2), play(oil)).onMiss(show("itemMs27")),
      step("funH87").arranges(used("itemMs27"), startTimer(3)),
      step("funH88").arranges(zoomOut("clockMcc"), play(oil, "a1")),

      // The rings fry, and the stove is turned off.
      step("funH89").prompt(41, "hitMs40").carry(140, setFrame("itemMs22", 4))
          .dropOn(40, "hitMs39", play(oil, "a2")),
      step("funH90").arranges(moveTo("itemMs22", 1600), moveTo("itemMs27", -1020), startTimer(4),
                              play(oil, "a3")),
      step("funH91").does(zoomOut("clockMcc")).prompt(42, "hitMs41").tap(play(flame, "a1")),

      // The slotted spoon lifts them onto kitchen paper.
      step("funH92").arranges(scene(16), slide("itemMs26", 55), slideIn("itemMs28", 444))
          .then(760ms),
      step("funH93").arranges(slideIn("itemMs29", -372)).then(760ms),
      step("funH94").prompt(43, "hitMs42").carry(141, hide("itemMs28"))
          .dropOn(44, "hitMs43", setFrame("itemMs26", 3))
          .carry(142).dropOn(45, "hitMs44", setFrame("itemMs29", 2), show("itemMs28"))
          .then(700ms),
      step("funH95").arranges(moveTo("itemMs28", 1600), moveTo("itemMs26", 1600),
                              moveTo("itemMs29", -1600)).then(760ms, "funH96"),
  };
}
// clang-format on

}  // namespace tovila::cooking::doughnuts
