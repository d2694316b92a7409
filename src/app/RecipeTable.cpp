/*
 * Keeps the recipe table and derives the menu's routes and the screens from it. The table is built
 * once, on first use, and numbered by the order of its rows; the routes are then copied out of it.
 * The screens refer to their row's tables instead of copying them, so a row handed to
 * recipeScreens has to outlive the screens, as those of the static table do.
 */
#include "app/RecipeTable.h"

#include "pages/cooking/CookingPage.h"
#include "pages/decoration/DecorationPage.h"
#include "pages/decoration/ResultPage.h"
#include "restaurant/RestaurantGame.h"
#include "restaurant/recipes/Recipes.h"

namespace tovila {
namespace {

// Each row fills in either `pages` or `restaurant`, and recipeScreens relies on that. Fields left
// out keep their defaults: only the first four rows name a replay page, and only the first two ask
// for an intro panel. The restaurant tables are held by address, so the functions that give them
// must return references to something lasting.
std::vector<RecipeRow> rows() {
  return {
      {.route = {.icon = "iconMc1",
                 .introPanel = true,
                 .shop = "page6",
                 .cooking = "page3",
                 .advertBreak = "dummyPage",
                 .decoration = "page4",
                 .result = "finalPage1",
                 .replay = "replaypage2"},
       .pages = PageTables{doughnutsShop(), cooking::ringDoughnuts(), doughnutsDecoration(),
                           doughnutsResult()}},
      {.route = {.icon = "iconMc2",
                 .introPanel = true,
                 .shop = "page5",
                 .cooking = "page1",
                 .advertBreak = "dummyPage1",
                 .decoration = "page2",
                 .result = "finalPage",
                 .replay = "replaypage1"},
       .pages = PageTables{layerCakeShop(), cooking::layerCake(), layerCakeDecoration(),
                           layerCakeResult()}},
      {.route = {.icon = "iconMc3",
                 .shop = "page9",
                 .cooking = "page11",
                 .advertBreak = "dummyPage2",
                 .decoration = "page7",
                 .result = "finalPage2",
                 .replay = "replaypage3"},
       .pages = PageTables{cheesecakeShop(), cooking::cheesecake(), cheesecakeDecoration(),
                           cheesecakeResult()}},
      {.route = {.icon = "iconMc4",
                 .shop = "page10",
                 .cooking = "page12",
                 .advertBreak = "dummyPage3",
                 .decoration = "page8",
                 .result = "finalPage3",
                 .replay = "replaypage4"},
       .pages =
           PageTables{brownieShop(), cooking::brownie(), brownieDecoration(), brownieResult()}},
      {.route = {.icon = "iconMc5",
                 .shop = "page19",
                 .cooking = "page17",
                 .advertBreak = "dummyPage6",
                 .decoration = "page15",
                 .result = "page16"},
       .pages = PageTables{trifleShop(), cooking::trifle(), trifleDecoration(), trifleResult()}},
      {.route = {.icon = "iconMc6",
                 .shop = "page20",
                 .cooking = "page18",
                 .advertBreak = "dummyPage7",
                 .decoration = "page13",
                 .result = "page14"},
       .pages = PageTables{iceCreamCakeShop(), cooking::iceCreamCake(), iceCreamCakeDecoration(),
                           iceCreamCakeResult()}},
      {.route = {.icon = "iconMc7",
                 .restaurant = "page21",
                 .advertBreak = "dummyPage8",
                 .music = &SoundBank::bg1soundChannel},
       .restaurant = &cakePops()},
      {.route = {.icon = "iconMc8",
                 .restaurant = "page22",
                 .advertBreak = "dummyPage9",
                 .music = &SoundBank::bg2soundChannel},
       .restaurant = &lemonPie()},
  };
}

// These overloads choose the shopping screen by the type of the shop table. std::visit needs a
// fitting one for each alternative of the variant, so a new kind of shop does not compile until it
// has a screen.
ScreenRow shopScreen(const ListShop& shop, const RecipeRoute& route) {
  return screenOf<ListShopping>(std::cref(shop), std::cref(route));
}
ScreenRow shopScreen(const ShopTable& shop, const RecipeRoute& route) {
  return screenOf<WishShopping>(std::cref(shop), std::cref(route));
}
ScreenRow shopScreen(const TrolleyShop& shop, const RecipeRoute& route) {
  return screenOf<TrolleyShopping>(std::cref(shop), std::cref(route));
}

}  // namespace

const std::vector<RecipeRow>& recipeTable() {
  // A local static is initialised once, even if several threads ask at the same time. Being const
  // afterwards, the vector does not move its rows, so references into them stay good.
  static const std::vector<RecipeRow> kTable = [] {
    std::vector<RecipeRow> table = rows();
    // The number is the row's position counted from 1: iconMc1 gets 1 and iconMc8 gets 8. Moving a
    // row therefore renumbers the recipes after it.
    for (std::size_t row = 0; row < table.size(); ++row) table[row].route.number = int(row) + 1;
    return table;
  }();
  return kTable;
}

const RecipeRoutes& recipeRoutes() {
  // Taken from recipeTable() and not from rows(), whose routes have no numbers yet. These are
  // copies, in the same order as the table.
  static const RecipeRoutes kRoutes = [] {
    RecipeRoutes routes;
    for (const RecipeRow& row : recipeTable()) routes.push_back(row.route);
    return routes;
  }();
  return kRoutes;
}

ScreenTable recipeScreens(const RecipeRow& row) {
  // std::cref passes a reference on where a plain argument could be copied.
  const auto route = std::cref(row.route);
  // A restaurant recipe is played on a single screen, and the row has no page tables to read. That
  // is why this return comes before `pages` is dereferenced.
  if (row.restaurant)
    return {{row.route.restaurant, screenOf<RestaurantGame>(std::cref(*row.restaurant), route)}};
  // A row with neither kind of table would dereference an empty optional here.
  const PageTables& pages = *row.pages;
  // Four screens, keyed by the names in the route. The advert break and the replay page are named
  // there too, but are not made here.
  return {
      {row.route.shop,
       std::visit([&](const auto& shop) { return shopScreen(shop, row.route); }, pages.shop)},
      {row.route.cooking, screenOf<CookingPage>(pages.cooking, route)},
      {row.route.decoration, screenOf<DecorationPage>(&pages.decoration, route)},
      {row.route.result, screenOf<ResultPage>(&pages.result, route)},
  };
}

}  // namespace tovila
