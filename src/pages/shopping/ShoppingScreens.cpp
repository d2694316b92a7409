/*
 * Describes six shops as plain data and ties each, under its page name, to the class that runs it.
 * The tables name the clips, frames and places that differ, while the order of play lies in the
 * list, wish and trolley classes, which serve two shops each. A good's position in `wanted`,
 * counted from 1, is the number by which those classes know it, so reordering that list also
 * changes which picture, checklist row or bubble frame belongs to it. Each call of shoppingScreens
 * builds the tables afresh, and nothing is kept here.
 */
#include "pages/shopping/ShoppingScreens.h"

#include "pages/shopping/ListShopping.h"
#include "pages/shopping/TrolleyShopping.h"
#include "pages/shopping/WishShopping.h"

namespace tovila {
namespace {

// The 21 goods take frames 173 to 193 of `dragMc`, so toolS9 is carried on frame 181. Goods 10 to
// 21 are on the shelves but not wanted. The ninth right good runs `finish` instead of `check`, so
// 8 is the last count at which a praise can fall due in `check`.
ListShop doughnuts() {
  // The table leaves out `row`, whose default then records the source position of this
  // initialiser.
  return {.shop = {.clip = "shop/grocery:doughnuts",
                   .shelves = {{"toolS", 21}},
                   .firstDragFrame = 173,
                   .wanted = {"toolS1", "toolS2", "toolS3", "toolS4", "toolS5", "toolS6", "toolS7",
                              "toolS8", "toolS9"},
                   .praiseAt = {2, 4, 6, 8},
                   .guide = "ModelMc1",
                   .bubble = "drmMc1",
                   .finalBubble = "drmMc11",
                   .container = "basketMc1",
                   .pictures = "things",
                   .menuButton = "menuBut4",
                   .moreGames = "moregames",
                   .kitchen = "page3"},
          .list = "ingredientsClip1",
          .listButton = "clipMc1",
          .cupboard = "glassMc1",
          .wrongAnim = "wrongAnim1",
          .basketY = 496};
}

// Here the 21 goods take frames 152 to 172. Eight are wanted, and the eighth runs `finish`, so the
// praises stop at 6.
ListShop layerCake() {
  return {.shop = {.clip = "shop/grocery:layer-cake",
                   .shelves = {{"toolM", 21}},
                   .firstDragFrame = 152,
                   .wanted = {"toolM1", "toolM2", "toolM3", "toolM4", "toolM5", "toolM6", "toolM7",
                              "toolM8"},
                   .praiseAt = {2, 4, 6},
                   .guide = "ModelMc",
                   .bubble = "drmMc",
                   .finalBubble = "drmMc12",
                   .container = "basketMc",
                   .pictures = "thing",
                   .menuButton = "menuBut1",
                   .moreGames = "moregames",
                   .kitchen = "page1"},
          .list = "ingredientsClip",
          .listButton = "clipMc",
          .cupboard = "glassMc",
          .wrongAnim = "wrongAnim",
          .basketY = 485,
          .lateButtons = true};
}

// Both recipes shop at the same stall, but six of its groups go by other names.
std::vector<GoodsGroup> stall(const char* m, const char* c, const char* e, const char* g,
                              const char* h, const char* j) {
  // clang-format off
  return {{WishShopping::kCrates, 15},
          {m}, {"Jn"}, {"Ja"}, {"Jb"}, {c}, {"Jd"}, {e}, {"fullItem/Jf"}, {g}, {h}, {"Ji"}, {j},
          {"Jt"}, {"Js"}, {"Jr"}, {"Jq"}, {"Jl", 4}, {"Jo", 4}, {"Jp", 4}, {"Jk"}};
  // clang-format on
}

// The order of the groups fixes the frames: the crates itemW1 to itemW15 take 270 to 284, Jm1 to
// Jm3 take 285 to 287, and so on. A group without a count has three goods, which makes 15 + 17 * 3
// + 3 * 4 = 78 goods, up to frame 347. A group put in between would shift all that follow.
ShopTable cheesecake() {
  return {.clip = "shop/market:cheesecake",
          .shelves = stall("Jm", "Jc", "Je", "Jg", "Jh", "Jj"),
          .firstDragFrame = 270,
          .wanted = {"Jc2", "Je2", "Jj2", "Jm2", "itemW6", "Jh2", "itemW15", "Jg2"},
          .praiseAt = {3, 6},
          .guide = "ModelA1",
          .bubble = "drmG1",
          .finalBubble = "drmG2",
          .container = "basketMc",
          .pictures = "thingD",
          .menuButton = "menuBut14",
          .moreGames = "moregames3",
          .kitchen = "page11"};
}

// The prefixes handed to `stall` must agree with the names in `wanted`: Jmm2 and Jgg2 are on the
// shelves only because "Jmm" and "Jgg" are passed here.
ShopTable brownie() {
  return {.clip = "shop/market:brownie",
          .shelves = stall("Jmm", "Jcc", "Jee", "Jgg", "Jhh", "Jjj"),
          .firstDragFrame = 270,
          .wanted = {"Jt3", "Jd2", "Jr2", "Jb2", "Jk2", "Jf2", "Ja2", "Jmm2", "Jgg2"},
          .praiseAt = {3, 6, 8},
          .guide = "ModelA1",
          .bubble = "drmG3",
          .finalBubble = "drmG4",
          .container = "basketMc1",
          .pictures = "thingE",
          .menuButton = "menuBut15",
          .moreGames = "moregames5",
          .kitchen = "page12"};
}

// The numbers in the goods' names are not their numbers in the list: thib10 comes first, so it
// ticks row ttr1, and thib2 comes last and ticks ttr6. On `dragMc`, thib10 is carried on frame 533
// + 9 = 542.
TrolleyShop trifle() {
  return {.shop = {.clip = "shop/supermarket:trifle",
                   .shelves = {{"thib", 18}},
                   .firstDragFrame = 533,
                   .wanted = {"thib10", "thib15", "thib16", "thib7", "thib12", "thib2"},
                   .praiseAt = {2, 4},
                   .guide = "ModelF1",
                   .bubble = "dreamV1",
                   .finalBubble = "dreamV2",
                   .container = "trollyMz1",
                   .pictures = "itmz",
                   .menuButton = "menuButM5",
                   .moreGames = "moregames03",
                   .kitchen = "page17"},
          .checklist = "checklistMc",
          .rows = "ttr",
          .guideX = 143,
          .checklistY = 830};
}

// A quick player can put in goods 5 and 6 while the praise for the fourth still shows;
// `finishEndsPraise` makes `finish` cut it short.
TrolleyShop iceCreamCake() {
  return {.shop = {.clip = "shop/supermarket:ice-cream-cake",
                   .shelves = {{"thic", 17}},
                   .firstDragFrame = 551,
                   .wanted = {"thic14", "thic8", "thic4", "thic9", "thic16", "thic13"},
                   .praiseAt = {2, 4},
                   .guide = "ModelF2",
                   .bubble = "dreamV3",
                   .finalBubble = "dreamV4",
                   .container = "trollyMz2",
                   .pictures = "itms",
                   .menuButton = "menuButM6",
                   .moreGames = "moregames03",
                   .kitchen = "page18"},
          .checklist = "checklistMc1",
          .rows = "ttm",
          .guideX = 105,
          .checklistY = 792,
          .finishEndsPraise = true};
}

}  // namespace

// The table's type must fit the class: the wish shops take a bare ShopTable, the others a struct
// that wraps one.
ScreenTable shoppingScreens() {
  return {
      {"page6", screenOf<ListShopping>(doughnuts())},
      {"page5", screenOf<ListShopping>(layerCake())},
      {"page9", screenOf<WishShopping>(cheesecake())},
      {"page10", screenOf<WishShopping>(brownie())},
      {"page19", screenOf<TrolleyShopping>(trifle())},
      {"page20", screenOf<TrolleyShopping>(iceCreamCake())},
  };
}

}  // namespace tovila
