/*
 * Shows the praise on every `praiseEvery`th success and sets the quiet frame again 2.7 s later.
 */
#include "pages/cooking/PraiseCounter.h"

namespace tovila::cooking {
namespace {

constexpr int kQuiet = 1;
constexpr int kPraising = 2;

}  // namespace

void PraiseCounter::count() {
  // With `praiseEvery` at 3, the first two successes return here, and the third resets the count
  // and praises.
  if (++count_ < recipe_.praiseEvery) return;
  count_ = 0;
  showFrame(kPraising);
  kitchen_.run({sound(bubblesound), zoomIn(recipe_.parts.bubble, 700ms)});
  kitchen_.scope.after(2700ms, [this] { showFrame(kQuiet); });
}

void PraiseCounter::showFrame(int frame) {
  kitchen_.clip(recipe_.parts.bubble).gotoAndStop(frame);
  if (recipe_.cookCheers) kitchen_.clip(recipe_.parts.cook).gotoAndStop(frame);
}

}  // namespace tovila::cooking
