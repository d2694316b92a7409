/*
 * Prepares the strawberries and the butter, the first two stations of the layer cake. Both lean on
 * shared builders, sliceStrawberry and cutButter, and add only the arrival and departure of the
 * clips by hand. The step names do not run in numeric order: strawberries() goes from funB19 to
 * funB114 in butter(), which hands back to funB20 in creaming().
 */
#include "pages/recipes/Stations.h"
#include "pages/recipes/layer-cake/LayerCake.h"

namespace tovila::cooking::layer_cake {

// clang-format off
Steps strawberries() {
  // Frames 2, 1 and 4 of the board are common to all four strawberries. Only the second frame
  // passed differs: 3, 5, 6 and 7, skipping the 4 that is already taken.
  const std::string board = "itemMz1";
  // Holds what the four strawberries have in common, so that the calls below pass only what
  // changes. The knife itemMz4 is hidden while it is in hand and shown again when it is put down.
  const StrawberryStation station{"hitMc", "itemMz3", "itemMz2", {3, "hitMc2"}, {5, "hitMc4"},
                                  {3, hide("itemMz4"), {show("itemMz4")}, eatsound}, 300ms};
  // The last of the four names given to a strawberry is the first of the next: funB6 to funB9,
  // then funB9 to funB12, and so on up to funB18, which opens the closing list. From the second
  // strawberry on, the numbers rise by three, as in 5 and 7, 8 and 10, 11 and 13.
  return chain({
      {step("funRR1").does(sound(iconsound), slide("Mod", 425)).then(600ms),

       // The board, the plate, the punnet and the knife.
       step("funB1").arranges(scene(2), appear("itemMz1")).then(700ms),
       step("funB2").arranges(slideIn("itemMz2", 453)).then(700ms),
       step("funB3").arranges(slideIn("itemMz3", -332)).then(700ms),
       step("funB4").arranges(slideIn("itemMz4", -332)).then(700ms),
       step("funB5").then(700ms, "funB6")},

      // One after another, the strawberries go onto the board, are sliced, and go onto the plate.
      sliceStrawberry(station, {1, {"funB6", "funB7", "funB8", "funB9"}, {1, 3, 5}, 2, 4,
                                setFrame(board, 2), setFrame(board, 3), setFrame(board, 1),
                                setFrame(board, 4)}),
      sliceStrawberry(station, {2, {"funB9", "funB10", "funB11", "funB12"}, {6, 7, 8}, 5, 7,
                                setFrame(board, 2), setFrame(board, 5), setFrame(board, 1),
                                setFrame(board, 4)}),
      sliceStrawberry(station, {3, {"funB12", "funB13", "funB14", "funB15"}, {9, 10, 11}, 8, 10,
                                setFrame(board, 2), setFrame(board, 6), setFrame(board, 1),
                                setFrame(board, 4)}),
      sliceStrawberry(station, {4, {"funB15", "funB16", "funB17", "funB18"}, {12, 13, 14}, 11, 13,
                                setFrame(board, 2), setFrame(board, 7), setFrame(board, 1),
                                setFrame(board, 4)}),

      {step("funB18").arranges(moveTo("itemMz2", 1800), moveTo("itemMz3", -900),
                               moveTo("itemMz4", -900)).then(700ms),
       step("funB19").arranges(zoomOut("itemMz1", 1000ms)).then(700ms, "funB114")},
  });
}

// The seven names are the steps that cutButter builds, and the separate one, funB122, is where it
// goes on afterwards. The step before has to lead to funB115, the first of the seven.
Steps butter() {
  return chain({
      {step("funB114").arranges(scene(19), appear("itemMz37")).then(700ms, "funB115")},
      cutButter({.steps = {"funB115", "funB116", "funB117", "funB118", "funB119", "funB120",
                           "funB121"},
                 .then = "funB122", .unwrapping = 500ms, .firstArrow = 16}),
      {step("funB122").does(show("itemMz35"), moveTo("itemMz37", 415), moveTo("itemMz36", -1200),
                            moveTo("itemMz35", 1700)).then(700ms, "funB20")},
  });
}
// clang-format on

}  // namespace tovila::cooking::layer_cake
