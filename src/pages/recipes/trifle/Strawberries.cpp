#include "pages/cooking/Recipe.h"
#include "pages/recipes/trifle/Trifle.h"

namespace tovila::cooking::strawberry_trifle {
namespace {

// One of the four strawberries, and its three steps.
struct Berry {
  int number;
  std::string onBoard;  // its name there
  struct Stage {
    std::string step;
    int zone;  // to press; it is on the hint frame after its number
  } fetch, slice, serve;
  std::string next;
};

Row prompting(const Berry::Stage& stage) {
  return step(stage.step).prompt(stage.zone + 1, "hitZx" + std::to_string(stage.zone));
}

// clang-format off
// It goes onto the board, is sliced, and goes onto the plate.
Steps slicing(const Berry& berry) {
  const int n = berry.number;
  const std::string onBoard = "thingsA1/" + berry.onBoard;
  return {
      prompting(berry.fetch).carry(489 + n, setFrame("thingsA2", n + 1))
          .dropOn(3, "hitZx2", setFrame("thingsA1", n + 1))
          .onMiss(setFrame("thingsA2", n)).then(500ms, berry.slice.step),
      prompting(berry.slice).carry(494, rack(kKnifeOut))
          .stroke(n + 1, sound(clicksound), setFrame(onBoard, 2), rack(kAllHanging))
          .then(400ms, berry.serve.step),
      prompting(berry.serve).carry(494 + n, hide(onBoard))
          .dropOn(4, "hitZx3", setFrame("thingsA3", n + 1))
          .onMiss(show(onBoard)).then(500ms, berry.next),
  };
}

}  // namespace

Steps strawberries() {
  return chain({
      // The board, the basket and the plate.
      {step("funXX2").arranges(scene(2), appear("thingsA1")).then(600ms, "funXX3"),
       step("funXX3").arranges(appear("thingsA2")).then(600ms, "funXX4"),
       step("funXX4").arranges(appear("thingsA3")).then(600ms, "funXX5"),
       step("funXX5").arranges(slide(kRack, 291)).then(500ms, "funXX6")},

      slicing({1, "aa",  {"funXX6", 1},   {"funXX7", 4},   {"funXX8", 2},   "funXX9"}),
      slicing({2, "aa1", {"funXX9", 5},   {"funXX10", 6},  {"funXX11", 7},  "funXX12"}),
      slicing({3, "aa2", {"funXX12", 8},  {"funXX13", 9},  {"funXX14", 10}, "funXX15"}),
      slicing({4, "aa3", {"funXX15", 11}, {"funXX16", 12}, {"funXX17", 13}, "funXX18"}),

      {step("funXX18").arranges(slide("thingsA2", 1500), slide("thingsA3", -800),
                                zoomOut("thingsA1", 1000ms)).then(500ms, "funXX19")},
  });
}
// clang-format on

}  // namespace tovila::cooking::strawberry_trifle
