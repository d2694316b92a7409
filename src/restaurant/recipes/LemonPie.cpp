/*
 * Lays out the lemon pie game as data, fourteen stages from the shop to the decoration. Within a
 * stage the order of the steps is the order of play, so an item slides in before the DropIn that
 * offers it, and a bowl is in place before anything is carried to it. SlideOut and ZoomIn hold
 * nothing up: in bg3 the first lemon comes in while the view still grows. A stage's `code` is set
 * apart from its label and often differs from it, as in bg12, whose oven calls back with bg8, so
 * changing one does not change the other.
 */
#include "restaurant/recipes/Recipes.h"

namespace tovila {

const RestaurantRecipe& lemonPie() {
  // clang-format off
  static const RestaurantRecipe kRecipe{.clip = "lemon-pie/game:game", .zoom = 0.1,
                                        .zoomsOutAtWipe = true, .stages = {
    {.label = "bg1", .steps = {
       Shop{.lastOfLine = {5, 9, 13, 17, 21, 24}, .bucket = {279, 390}, .closingBubble = true}},
     .endDelay = 2s},
    {.label = "bg2", .steps = {Checkout{}}, .endDelay = 2s},

    // One lemon is grated, another is cut in two, and a half is squeezed.
    {.label = "bg3", .code = "bg1", .offerHeight = 130, .target = {0, -100}, .steps = {
       BowlIn{Point{546, 584}}, ZoomIn{}, SlideIn{"item1", {852, 580}}, SlideIn{"item2", {1110, 590}},
       DropIn{{.number = 1, .container = true}},
       DropIn{{2}},
       Stir{.moves = 2, .bowlFrames = 2, .loaderFrames = 4, .loaderFull = 98, .lastFrame = 52,
            .follows = {0, 1}}},
     .endDelay = 500ms},
    {.label = "bg4", .code = "bgg1", .offerHeight = 130, .target = {0, -100}, .steps = {
       BowlIn{Point{612, 585}}, SlideIn{"item1", {300, 580}}, ZoomIn{}, SlideIn{"item2", {965, 594}},
       DropIn{{.number = 1, .container = true}},
       DropIn{{2}},
       Stir{.moves = 2, .bowlFrames = 1, .loaderFrames = 1, .loaderFull = 28, .lastFrame = 33,
            .follows = {0, 1}}},
     .endDelay = 500ms, .byWayOf = "refresh"},
    {.label = "bg5", .code = "bg2", .offerHeight = 130, .target = {-70, -80}, .steps = {
       BowlIn{Point{626, 510}}, SlideIn{"item1", {852, 580}}, SlideIn{"item2", {1110, 590}},
       DropIn{{1}},
       DropIn{{.number = 2, .container = true, .target = Point{-60, -130}}},
       Tap{"bowl", {566, 380}}},
     .endDelay = 2s},

    // The filling: milk, butter, cornflour, sugar, zest, vanilla sugar, juice and the spoon.
    {.label = "bg6", .code = "bg3", .offerHeight = 150, .target = {-20, -60}, .steps = {
       BowlIn{}, Tap{"sta/onbt", {691, 524}},
       SlideIn{"item1", {1052, 552}},
       DropIn{{1}},
       SlideIn{"item2", {1023, 543}}, SlideIn{"item3", {266, 593}},
       DropIn{{2}},
       DropIn{{.number = 3, .target = Point{0, -200}}},
       SlideIn{"item4", {1040, 580}},
       DropIn{{4}},
       SlideIn{"item5", {1061, 550}}, SlideIn{"item6", {266, 593}},
       DropIn{{5}},
       DropIn{{.number = 6, .target = Point{0, -200}}},
       SlideIn{"item7", {1056, 540}}, SlideIn{"item8", {277, 580}},
       DropIn{{7}},
       DropIn{.item = {8}, .until = "mixpressbg3"},
       HoldMix{.endFrame = 410}},
     .endDelay = 1s, .advertBreak = true},

    // Three eggs are cracked, and their yolks spooned out.
    {.label = "bg7", .code = "bg4", .offerHeight = 100, .target = {0, -100}, .steps = {
       BowlIn{Point{577, 566}}, SlideIn{"item1", {935, 590}},
       DropIn{.item = {.number = 1, .container = true}, .againUpTo = 93}, SlideOut{"item1"},
       SlideIn{"item2", {859, 580}},
       TransferLoop{.item = {.number = 2, .tilt = -20}, .loaded = "tweenfunbgvi4", .emptied = "tweenfunbgvi14",
                    .bowl1 = {846, 566}, .fullFrame = 37}}},

    // The yolks make the pastry, which is pressed into the tin.
    {.label = "bg8", .code = "bg5", .offerHeight = 150, .target = {0, -150}, .steps = {
       BowlIn{Point{633, 563}}, SlideIn{"item1", {844, 580}}, SlideIn{"item2", {1053, 572}},
       DropIn{{1}},
       DropIn{{2}},
       SlideIn{"item3", {921, 560}},
       DropIn{.item = {3}, .until = "mixpressbg5"},
       HoldMix{.endFrame = 119, .loop = "Mixer"}}},
    {.label = "bg9", .code = "bg6", .offerHeight = 100, .target = {0, -50}, .steps = {
       BowlIn{}, SlideIn{"item1", {1034, 560}},
       DropIn{{1}}}},

    // The whites make the meringue.
    {.label = "bg10", .code = "bgg3", .offerHeight = 150, .target = {-20, -60}, .steps = {
       BowlIn{}, SlideIn{"item1", {949, 555}},
       DropIn{.item = {1}, .until = "mixpressbgg3"},
       HoldMix{.endFrame = 33, .loop = "Mixer"}},
     .endDelay = 1s},

    // The shell is filled, baked, turned out and cut into six.
    {.label = "bg11", .code = "bg7", .offerHeight = 100, .target = {0, -50}, .steps = {
       BowlIn{Point{632, 580}}, SlideIn{"item1", {994, 580}}, SlideIn{"item2", {302, 577}},
       DropIn{{1}},
       DropIn{{2}}}},
    {.label = "bg12", .code = "bg8", .offerHeight = 200, .steps = {Appliance{}}},
    {.label = "bg13", .code = "bgd13", .offerHeight = 130, .target = {0, -100}, .steps = {
       BowlIn{Point{627, 595}}, SlideIn{"item1", {1104, 574}}, SlideIn{"item2", {235, 581}},
       DropIn{{1}},
       DropIn{{2}},
       Stir{.moves = 2, .bowlFrames = 1, .loaderFrames = 1, .loaderFull = 41, .lastFrame = 73,
            .follows = {0, 1}}},
     .endDelay = 500ms},

    {.label = "bg14", .steps = {
       Decoration{.startFrames = {6, 7, 7, 7, 7}, .dropPart = "hit", .showButton = {852, 694},
                  .banner = {10, 182}}}},
  }};
  // clang-format on
  return kRecipe;
}

}  // namespace tovila
