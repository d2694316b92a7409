#include "restaurant/recipes/Recipes.h"

namespace tovila {

const RestaurantRecipe& cakePops() {
  // clang-format off
  static const RestaurantRecipe kRecipe{.clip = "cake-pops/game:game", .zoom = 0.3, .stages = {
    {.label = "bg1", .steps = {Shop{.lastOfLine = {4, 6, 9, 12, 14, 16}, .bucket = {1003, 380}}},
     .endDelay = 2s},
    {.label = "bg2", .steps = {Checkout{}}, .endDelay = 2s},

    // The batter: butter, flour, three eggs, milk, sugar and the mixer.
    {.label = "bg3", .code = "bg3", .offerHeight = 150, .target = {120, 0}, .steps = {
       BowlIn{Point{495, 457}}, SlideIn{"item1", {966, 509}}, SlideIn{"item2", {259, 580}},
       DropIn{{1}},
       DropIn{{.number = 2, .target = Point{130, -250}}},
       SlideIn{"item3", {1013, 600}}, SlideIn{"item4", {261, 516}},
       DropIn{.item = {.number = 3, .container = true}, .againUpTo = 180}, SlideOut{"item3"},
       DropIn{{4}},
       SlideIn{"item5", {1001, 552}}, SlideIn{"item6", {269, 532}},
       DropIn{{5}},
       DropIn{.item = {6}, .until = "mixpress"},
       HoldMix{.endFrame = 377, .loop = "Mixer"}}},

    // Into the tin, and into the oven.
    {.label = "bg4", .code = "bg4", .offerHeight = 100, .target = {0, -50}, .steps = {
       BowlIn{Point{654, 560}}, SlideIn{"item1", {1020, 550}},
       DropIn{{1}}}},
    {.label = "bg5", .code = "bg5", .offerHeight = 200, .steps = {Appliance{}}},

    // The sponge is mashed with cream and scooped into five balls, which each get a stick.
    {.label = "bg6", .code = "bg6", .offerHeight = 100, .target = {0, -50}, .steps = {
       BowlIn{Point{626, 584}}, SlideIn{"item1", {969, 590}},
       DropIn{{1}},
       Stir{.moves = 6, .bowlFrames = 1, .loaderFrames = 7, .loaderFull = 95, .lastFrame = 40,
            .follows = {1, 1}},
       ZoomIn{}, SlideIn{"item2", {944, 585}},
       TransferLoop{.item = {2}, .loaded = "truebg6", .emptied = "truebg61",
                    .bowl1 = {951, 573}, .slideTime = 200ms, .fullFrame = 36},
       MouldFill{.item = {.number = 3, .container = true}, .itemTo = {430, 582},
                 .trayTo = {825, 585}, .bowlTo = {-626, 584}}}},

    // The chocolate is snapped and melted.
    {.label = "bg7", .code = "bg1", .offerHeight = 130, .target = {150, -50}, .steps = {
       SlideIn{"bowl", {436, 460}}, SlideIn{"item1", {1018, 572}},
       DropIn{{1}}},
     .advertBreak = true},
    {.label = "bg8", .code = "bg2", .offerHeight = 150, .steps = {Appliance{}}},

    // The pops are dipped one by one, and chilled.
    {.label = "bg9", .code = "bg7", .offerHeight = 100, .target = {0, -80}, .steps = {
       BowlIn{Point{634, 560}}, ZoomIn{}, SlideIn{"item1", {946, 590}},
       TransferLoop{.item = {.number = 1, .container = true}, .loaded = "truebg7",
                    .emptied = "truebg71", .bowl1 = {349, 546}, .hintHeight = 50, .fullFrame = 45}},
     .endDelay = 1s},
    {.label = "bg10", .code = "bgg2", .offerHeight = 150,
     .steps = {Appliance{Appliance::Kind::Fridge}}},

    // Served in a cup, with marshmallows and white zigzags.
    {.label = "bg11", .code = "bgg1", .offerHeight = 130, .target = {100, -100}, .steps = {
       ZoomIn{}, SlideIn{"bowl", {753, 429}},
       DropIn{{.number = 1, .container = true}},
       SlideIn{"item2", {241, 560}}, DropIn{{2}},
       SlideIn{"item3", {241, 560}}, DropIn{{.number = 3, .target = Point{-18, -234}}}}},

    {.label = "bg12", .steps = {
       Decoration{.startFrames = {7, 7, 7, 7, 6}, .showButton = {852, 626}, .banner = {30, 182}}}},
  }};
  // clang-format on
  return kRecipe;
}

}  // namespace tovila
