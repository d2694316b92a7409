// The walnut brownie. Here the props themselves are pressed; only switches, and what is taken out
// of a prop, have a zone in the hint.
#include "pages/recipes/Recipes.h"
#include "pages/recipes/Stations.h"

namespace tovila::cooking {
namespace {

constexpr int kAtBowl = 5;  // the hint over whichever bowl is in use
constexpr int kOvenGlove = 197;

// A prop leaves the counter as a whole, and a miss puts it back.
Row take(std::string name, int hint, const std::string& prop, int carried) {
  return step(std::move(name)).prompt(hint, prop).carry(carried, hide(prop));
}

// clang-format off
CookingStep addTo(const std::string& bowl, std::string name, int hint, const std::string& prop, int carried) {
  return take(std::move(name), hint, prop, carried).dropOn(kAtBowl, bowl, playOn(bowl)).onMiss(show(prop));
}

// The bowl calls this step twice: to switch the mixer on, and to switch it off.
CookingStep mixerSwitch(std::string name, int hint, std::string button, const std::string& bowl) {
  return step(std::move(name)).prompt(hint, std::move(button))
      .tap(silence(watersoundChannel), playOn(bowl));
}

Steps batter() {
  // The scissors stay off the counter once the flour is open.
  const Tool scissors{400, hide("item1"), {}, clicksound};
  return chain({
      {step("funFF1").does(sound(iconsound), slide("ModelE4", 445)).then(600ms),

       // The flour is snipped open and stirred into the cocoa.
       step("funFF2").arranges(scene(1), appear("item3")).then(700ms),
       step("funFF3").arranges(appear("item1")).then(700ms),
       step("funFF4").arranges(appear("item2")).then(700ms, "funFF5")},
      snipAndPour(scissors, {"funFF5", "funFF6", {2, "item1"}, 2, playOn("item2"),
                             {3, "item2"}, "item2", 401, {4, "item3"}, playOn("item3")}),

      // That goes into the melted chocolate, and two eggs after it: the bowl asks for each.
      {step("funFF7").arranges(appear("bowlMc")).then(700ms),
       step("funFF8").arranges(appear("item4")).then(700ms, "funFF9"),
       addTo("bowlMc", "funFF9", 4, "item3", 402),
       step("funFF10").prompt(6, "item4").carry(403, stepFrame("item4"))
           .dropOn(kAtBowl, "bowlMc", playOn("bowlMc")).onMiss(stepFrame("item4", -1)),
       step("funFF11").arranges(slide("item4", 900)).then(1000ms),

       // Butter and sugar.
       step("funFF12").arranges(scene(2), appear("item5")).then(700ms),
       step("funFF13").arranges(appear("item6")).then(700ms, "funFF14"),
       addTo("bowlMc", "funFF14", 7, "item5", 404),
       addTo("bowlMc", "funFF15", 8, "item6", 405),

       // All is beaten smooth.
       step("funFF16").arranges(scene(3), appear("item7")).then(700ms, "funFF17"),
       take("funFF17", 9, "item7", 406).dropOn(kAtBowl, "bowlMc", stepFrame("bowlMc"))
           .onMiss(show("item7")).then(600ms, "funFF18"),
       mixerSwitch("funFF18", 10, "btn1", "bowlMc")},
  });
}

Steps baking() {
  const Act nextState = stepFrame("ovenMc");
  const Act door = all({sound(doorsound), nextState});
  return {
      // The batter is poured over the walnuts, and the oven is switched on.
      step("funFF19").arranges(scene(4), slide("bowlMc", 360), appear("trayMc")).then(700ms, "funFF20"),
      take("funFF20", 16, "bowlMc", 407).dropOn(11, "trayMc", playOn("trayMc")).onMiss(show("bowlMc")),
      step("funFF21").prompt(12, "btn2").tap(playOn("ovenMc/mc")),

      // Door open, tin in, door shut; the timer runs down and the heat is turned off.
      step("funFF22").does(nextState).carry(kOvenGlove).stroke(3, door).then(600ms, "funFF23"),
      take("funFF23", 11, "trayMc", 408).dropOn(13, "hh_hit1", nextState)
          .onMiss(show("trayMc")).then(600ms),
      step("funFF24").carry(kOvenGlove).stroke(4, door).then(600ms),
      step("funFF25").prompt(14, "btn3").tap(nextState),
      step("funFF26").prompt(15, "btn4").tap(nextState).then(800ms),

      // Door open, tin out, door shut, oven off.
      step("funFF27").carry(kOvenGlove).stroke(5, door).then(600ms),
      step("funFF28").prompt(17, "btn5").carry(409, nextState)
          .dropOn(18, "hh_hit1", show("trayMc"), setFrame("trayMc", 59))
          .onMiss(stepFrame("ovenMc", -1)).then(600ms),
      step("funFF29").carry(kOvenGlove).stroke(6, door).then(600ms),
      step("funFF30").prompt(19, "btn6").tap(nextState),
      step("funFF31").arranges(slide("trayMc", -900)).then(700ms, "funFF32"),
  };
}

Steps frosting() {
  return {
      // Cream and grated chocolate are whipped.
      step("funFF32").arranges(scene(5), appear("bowlMc1")).then(700ms),
      step("funFF33").arranges(appear("item8")).then(700ms),
      step("funFF34").arranges(appear("item9")).then(700ms, "funFF35"),
      addTo("bowlMc1", "funFF35", 20, "item8", 410),
      addTo("bowlMc1", "funFF36", 21, "item9", 411),
      step("funFF37").arranges(scene(6), appear("item10")).then(700ms, "funFF38"),
      take("funFF38", 9, "item10", 412).dropOn(kAtBowl, "bowlMc1", stepFrame("bowlMc1"))
          .onMiss(show("item10")).then(600ms, "funFF39"),
      mixerSwitch("funFF39", 22, "btn7", "bowlMc1"),

      // The brownie is turned out and frosted.
      step("funFF40").arranges(scene(7), slide("bowlMc1", 440), appear("trayMc1"), appear("plate1"))
          .then(700ms, "funFF41"),
      take("funFF41", 23, "trayMc1", 413).dropOn(25, "hh_hit1", playOn("plate1")).onMiss(show("trayMc1")),
      take("funFF42", 24, "bowlMc1", 414).dropOn(25, "hh_hit1", playOn("plate1")).onMiss(show("bowlMc1")),
  };
}

Steps serving() {
  return {
      // A square is cut and put on the plate.
      step("funFF43").arranges(scene(8), appear("item11"), appear("plate3")).then(700ms, "funFF44"),
      take("funFF44", 26, "item11", 415).stroke(7, sound(clicksound), playOn("plate2")),
      step("funFF45").prompt(27, "btn8").carry(416, stepFrame("plate2"))
          .dropOn(28, "hh_hit1", stepFrame("plate3"))
          .onMiss(stepFrame("plate2", -1)).then(600ms),

      // A scoop of ice cream on top.
      step("funFF455").arranges(appear("plate4")).prompt(29, "hitFs1").carry(417, setFrame("plate4", 2))
          .dropOn(28, "hh_hit1", setFrame("plate3", 3))
          .onMiss(setFrame("plate4", 1)).then(600ms),
      step("funFF46").arranges(zoomOut("plate2"), zoomOut("plate4"),
                               glide("plate3", {.x = 40, .y = 24, .scale = 1.14}))
          .then(700ms),
      step("funFF47").does(sound(cutsound), finale(300ms)),
  };
}
// clang-format on

}  // namespace

Recipe brownie() {
  return {
      .clip = "brownie/cooking:screen",
      .carried = "brownie/cooking-carried:carried",
      .parts = {.cook = "ModelE4",
                .bubble = "drmMc23",
                .props = "thingsMc1",
                .hints = "arrMc",
                .strokes = "dragarr1",
                .panel = "finaltxtt1",
                .next = "nextBtn04",
                .replay = "replay4",
                .menu = "menuBut03",
                .moreGames = "moregames02"},
      .praiseEvery = 3,
      .entry = {setX("ModelE4", -1100), setFrame("thingsMc1", "end")},
      .intro = {300ms, "funFF1"},
      .steps = chain({batter(), baking(), frosting(), serving()}),
  };
}

}  // namespace tovila::cooking
