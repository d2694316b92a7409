/*
 * Mixes the chocolate glaze in a bowl of its own and then ladles it over the doughnuts. glaze()
 * adds the ingredients in three rounds, clearing them away after each, and ends with the mixer;
 * its last step names funH118, where coating() begins. coating() closes the whole recipe with the
 * finale, so it has to be the last station in the chain.
 */
#include "pages/recipes/Stations.h"
#include "pages/recipes/doughnuts/Doughnuts.h"

namespace tovila::cooking::doughnuts {

// clang-format off
Steps glaze() {
  // Not kBowl, which holds the dough: the labels start afresh here, with a plain play() for the
  // icing sugar and then a2 to a8.
  const std::string bowl = "itemMs30/aa";
  // Same carry number and sound as the scissors in eggsAndSugar(), but tied to itemMs37, the clip
  // that slides in at funH109.
  const Tool scissors{113, hide("itemMs37"), {putBack("itemMs37")}, rollsound};
  // A hit in funH110 leaves itemMs35 hidden, and the steps that follow come from snipAndPour(), so
  // its used() is handed over as the last argument. The mixer drops on 55 and hitMs54, not on 48
  // and hitMs47 like the ingredients, because funH113 has moved the bowl to -110 by then.
  return chain({
      {step("funH96").arranges(scene(17), appear("itemMs30")).then(760ms),

       // Icing sugar and soft butter.
       step("funH97").arranges(slideIn("itemMs32", -309)).then(760ms),
       step("funH98").arranges(slideIn("itemMs31", 452)).then(760ms),
       step("funH99").prompt(46, "hitMs45").carry(143, hide("itemMs32"))
           .dropOn(48, "hitMs47", play(bowl)).onMiss(show("itemMs32")),
       step("funH100").does(putBack("itemMs32")).prompt(47, "hitMs46").carry(144, setFrame("itemMs31", 2))
           .dropOn(48, "hitMs47", play(bowl, "a2")).onMiss(setFrame("itemMs31", 1)),
       step("funH101").arranges(moveTo("itemMs31", 1600), moveTo("itemMs32", -1620))
           .then(700ms),

       // Cream and honey.
       step("funH102").arranges(scene(18), slideIn("itemMs33", 438)).then(760ms),
       step("funH103").arranges(slideIn("itemMs34", -307)).then(760ms),
       step("funH104").prompt(74, "hitMc73").tap(play("itemMs33/a1")),
       step("funH1044").prompt(49, "hitMs48").carry(145, hide("itemMs33"))
           .dropOn(48, "hitMs47", play(bowl, "a3")).onMiss(show("itemMs33")),
       step("funH105").does(used("itemMs33")).prompt(50, "hitMs49").carry(146, hide("itemMs34"))
           .dropOn(48, "hitMs47", play(bowl, "a4")).onMiss(show("itemMs34")),
       step("funH106").arranges(used("itemMs34"), moveTo("itemMs33", 1600), moveTo("itemMs34", -1620))
           .then(760ms),

       // Melted chocolate, and cocoa from a packet.
       step("funH107").arranges(scene(19), slideIn("itemMs35", -306)).then(760ms),
       step("funH108").arranges(slideIn("itemMs36", 224)).then(760ms),
       step("funH109").arranges(slideIn("itemMs37", 445)).then(760ms),
       step("funH110").prompt(51, "hitMs50").carry(147, hide("itemMs35"))
           .dropOn(48, "hitMs47", play(bowl, "a5")).onMiss(show("itemMs35"))},
      snipAndPour(scissors, {"funH111", "funH112", {53, "hitMs52"}, 16, play("itemMs36"),
                             {52, "hitMs51"}, "itemMs36", 148, {48, "hitMs47"}, play(bowl, "a6"),
                             {used("itemMs35")}}),
      {step("funH113").arranges(putBack("itemMs36"), moveTo("itemMs35", -1200), moveTo("itemMs36", 1700),
                                moveTo("itemMs37", 1700), moveTo("itemMs30", -110))
           .then(600ms),

       // The mixer beats it smooth and glossy.
       step("funH114").arranges(scene(20), slideIn("itemMs38", 300)).then(760ms),
       step("funH115").prompt(54, "hitMs53").carry(149, hide("itemMs38"))
           .dropOn(55, "hitMs54", setFrame(bowl, "a7"))
           .onMiss(show("itemMs38")).then(400ms),
       step("funH116").carry(27).trace(5, play(bowl, "a8")),
       step("funH117").arranges(putBack("itemMs38"), moveTo("itemMs38", 1600),
                                moveTo("itemMs30", -274)).then(760ms, "funH118")},
  });
}

Steps coating() {
  // funH121 carries without a prompt because the ladle is still in hand from funH120, now full of
  // glaze. Its clip, itemMs41, stays hidden through both steps, and funH122 puts it back before
  // sending it off to 1600.
  return {
      step("funH118").arranges(scene(21), appear("itemMs40")).then(760ms),
      step("funH119").arranges(slideIn("itemMs41", 491)).then(760ms),

      // The ladle dips into the glaze and pours it over the doughnuts.
      step("funH120").prompt(56, "hitMs55").carry(150, hide("itemMs41"))
          .dropOn(57, "hitMs56", play("itemMs39/a1")),
      step("funH121").carry(151).dropOn(58, "hitMs57", play("itemMs40/aa")),
      step("funH122").arranges(putBack("itemMs41"), moveTo("itemMs41", 1600),
                               moveTo("itemMs39", -1600)).then(760ms),
      step("funB123").does(finale(300ms)),
  };
}
// clang-format on

}  // namespace tovila::cooking::doughnuts
