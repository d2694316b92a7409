/*
 * Files each decoration and result screen under its table's label. Screens are given the table's
 * address, so the tables must stay in place.
 */
#include "pages/decoration/DecorationScreens.h"

#include "pages/decoration/DecorationPage.h"
#include "pages/decoration/ResultPage.h"

namespace tovila {

ScreenTable decorationScreens() {
  ScreenTable screens;
  for (const auto& table : decorationTables())
    screens[table.label] = screenOf<DecorationPage>(&table);
  for (const auto& table : resultTables()) screens[table.label] = screenOf<ResultPage>(&table);
  return screens;
}

}  // namespace tovila
