// The tables of the six recipes that are shopped for, cooked and decorated on pages of their own:
// each has a folder beside this with its shop, its cooking stations, its decoration and its result.
#pragma once

#include "pages/cooking/Recipe.h"
#include "pages/decoration/DecorationTable.h"
#include "pages/decoration/ResultTable.h"
#include "pages/shopping/ListShopping.h"
#include "pages/shopping/TrolleyShopping.h"
#include "pages/shopping/WishShopping.h"

namespace tovila {

namespace cooking {

Recipe ringDoughnuts();
Recipe layerCake();
Recipe cheesecake();
Recipe brownie();
Recipe trifle();
Recipe iceCreamCake();

}  // namespace cooking

ListShop doughnutsShop();
DecorationTable doughnutsDecoration();
ResultTable doughnutsResult();

ListShop layerCakeShop();
DecorationTable layerCakeDecoration();
ResultTable layerCakeResult();

ShopTable cheesecakeShop();
DecorationTable cheesecakeDecoration();
ResultTable cheesecakeResult();

ShopTable brownieShop();
DecorationTable brownieDecoration();
ResultTable brownieResult();

TrolleyShop trifleShop();
DecorationTable trifleDecoration();
ResultTable trifleResult();

TrolleyShop iceCreamCakeShop();
DecorationTable iceCreamCakeDecoration();
ResultTable iceCreamCakeResult();

}  // namespace tovila
