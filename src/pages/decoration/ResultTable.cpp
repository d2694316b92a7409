/*
 * Holds one row of clip names for each of the six desserts' result screens. The table is built on
 * the first call and then shared by reference, so a caller may keep a pointer to a row for the
 * rest of the run.
 */
#include "pages/decoration/ResultTable.h"

namespace tovila {

// A button given by name alone keeps Compass::Centre and zooms in. The last four rows stop before
// the picture, which leaves picture, print and save empty.
const std::vector<ResultTable>& resultTables() {
  using enum Compass;
  // A row: label, recipe, dessert, dish, caption; menu, replay, more games; picture, print, save.
  // clang-format off
  static const std::vector<ResultTable> kTables = {
      {"finalPage1", 1, "doughnuts", "bgMc1/plateMc", "finaltextS1",
       "otherbtn", {"replayBut1"}, {"moregames4", Right},
       "bgMc1", {"printBut1", Right}, {"saveBut1", Right}},
      {"finalPage", 2, "layer-cake", "bgMc/cakeMc/cakeMc1", "finaltextS",
       "otherbtn1", {"replayBut", Right}, {"moregames4", Left},
       "bgMc", {"printBut", Right}, {"saveBut", Left}},
      {"finalPage2", 3, "cheesecake", "cakeMk1", "finaltextS4",
       "otherbtn4", {"replayBut4", Right}, {"moregames5", Right}},
      {"finalPage3", 4, "brownie", "plateMcc", "finaltextS7",
       "otherbtn7", {"replayBut7"}, {"moregames7", Right}},
      {"page16", 5, "trifle", "cupX1", "finaltextW1",
       "otherbtnW1", {"replayButW1"}, {"moregames7", Right}},
      {"page14", 6, "ice-cream-cake", "ModelX1", "finaltextX1",
       "otherbtnX1", {"replayButX1"}, {"moregames6", Right}},
  };
  // clang-format on
  return kTables;
}

}  // namespace tovila
