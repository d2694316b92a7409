// Plays the decoration and result screens.
#pragma once

#include "pages/decoration/DecorationTable.h"
#include "pages/decoration/ResultTable.h"
#include "playthrough/Route.h"
#include "shell/RecipeRoute.h"

namespace tovila {

void playDecoration(Player& player, const DecorationTable& table, const RecipeRoute& route);
// Also takes the picture and prints it where it can.
void playResult(Player& player, const ResultTable& table, const RecipeRoute& route);

}  // namespace tovila
