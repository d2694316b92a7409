/*
 * Brings in the bucket and the list, pops the lines up one after another and then opens the
 * shelves. Letting a good go leads either to take, which ticks its line, or to a refusal that puts
 * it back where it was. The frame of each line is the record of what is still wanted, read by
 * openLineFor and showWanted, while `count_` decides when the stage is over.
 */
#include "restaurant/steps/ShopStage.h"

#include <cmath>

#include "shell/GameRoot.h"
#include "shell/Wanted.h"

namespace tovila {
namespace {

constexpr int kLines = 6;
constexpr int kTicked = 2;
constexpr int kGreeting = 9;

}  // namespace

void ShopStage::start() {
  panel_.alpha = bucket_.alpha = 0;
  // At scale 0 the lines cannot be seen until popIn grows them to full size.
  for (int line = 1; line <= kLines; ++line) stage.clip("panel/panel", line).setScale(0);
  stage.scope.after(1s, [this] { delay1st(); });
}

void ShopStage::delay1st() {
  bucket_.alpha = 1;
  stage.slide(bucket_, row.bucket);
  const auto delayst = [this] {
    Clip& bubble = bucket_.clip("dreamV1");
    bubble.visible = true;
    bubble.gotoAndStop(kGreeting);
    stage.scope.after(200ms, [this] { popIn(1); });
  };
  stage.scope.tween(panel_, {.alpha = 1, .duration = 500ms, .done = delayst});
}

void ShopStage::popIn(int line) {
  if (line > kLines) return startFunst();
  stage.sound("dreeupsud1");
  const auto next = [this, line] { popIn(line + 1); };
  stage.scope.tween(stage.clip("panel/panel", line),
                    {.scaleX = 1, .scaleY = 1, .duration = 300ms, .done = next});
}

void ShopStage::startFunst() {
  bucket_.child("dreamV1").visible = false;
  // The first number without a clip ends the loop, so the goods must be numbered from 1 without a
  // gap. It also fixes the order that showWanted relies on: goods_[i] is the good with number i +
  // 1.
  for (int number = 1; Node* good = stage.bgclip.find("it" + std::to_string(number)); ++number) {
    goods_.push_back(good);
    stage.growOnHover(*good);
    stage.onPress(*good, [this, good, number] { itemfun1st(*good, number); });
  }
  showWanted();
}

void ShopStage::itemfun1st(Node& good, int number) {
  stage.sound("btns");
  bucket_.child("arrow").visible = true;
  // The place and the depth are copied into the closure before the carry starts, so a refusal can
  // restore both.
  stage.carry(good, [this, &good, number, shelf = good.position(), depth = good.depth()] {
    itemfunsst(good, number, shelf, depth);
  });
  // Must follow the carry: showWanted asks whether something is in the hand, and then clears the
  // cues on the list and the shelves.
  showWanted();
}

void ShopStage::itemfunsst(Node& good, int number, Point shelf, int depth) {
  bucket_.child("arrow").visible = false;
  const bool overBucket = good.overlaps(bucket_.child("hitMc"));
  // A good whose line is already ticked gets 0 here and is refused like a wrong one.
  if (const int line = openLineFor(number); overBucket && line != 0) return take(line);
  stage.sound("wrong");
  // A good dropped beside the bucket gets only the sound; the animation is kept for one the bucket
  // turns down.
  if (overBucket) bucket_.clip("wrongAnim").gotoAndPlay(2);
  stage.letGo();
  good.moveTo(shelf);
  good.setDepth(depth);
  showWanted();
}

int ShopStage::lineOf(int number) const {
  for (int line = 1; line <= kLines; ++line)
    if (number <= row.lastOfLine[line - 1]) return line;
  return 0;
}

bool ShopStage::ticked(int line) const {
  return stage.clip("panel/panel", line).currentFrame() == kTicked;
}

int ShopStage::openLineFor(int number) const {
  const int line = lineOf(number);
  return line != 0 && !ticked(line) ? line : 0;
}

void ShopStage::showWanted() const {
  int wanted = 1;
  while (wanted <= kLines && ticked(wanted)) ++wanted;
  // While a good is in the hand, the arrow into the trolley is the only cue.
  if (stage.carrying()) wanted = kLines + 1;
  // When all lines are ticked or a good is carried, `wanted` is 7 and matches no line, so this
  // loop and the next one clear every highlight.
  for (int line = 1; line <= kLines; ++line)
    standOut(stage.clip("panel/panel", line).clip("picture"), line == wanted);
  // The way runs from the nearest of the goods that the line takes.
  const Point bucket = bucket_.child("hitMc").stageBounds().centre();
  const Node* nearest = nullptr;
  double shortest = 0;
  for (std::size_t i = 0; i < goods_.size(); ++i) {
    const bool standsOut = lineOf(static_cast<int>(i) + 1) == wanted;
    standOut(goods_[i]->clip("wanted"), standsOut);
    const Node& picture = goods_[i]->child("picture");
    const Point along = picture.drawnBounds().centre() - bucket;
    const double length = std::hypot(along.x, along.y);
    // The test for no nearest good yet lets the first candidate in, whatever `shortest` holds.
    if (standsOut && (!nearest || length < shortest)) {
      nearest = goods_[i];
      shortest = length;
    }
  }
  if (nearest) stage.showWay(*nearest, bucket_, false, besidesOf(*nearest, goods_));
}

void ShopStage::take(int line) {
  stage.putAway();
  stage.clip("bucket/item", line).visible = true;
  stage.clip("panel/panel", line).gotoAndStop(kTicked);
  ++count_;
  // Comes after the tick, so the cues move on to the next open line.
  showWanted();
  nextfunst();
}

void ShopStage::nextfunst() {
  stage.sound("cut");
  bucket_.clip("starAnim").gotoAndPlay(2);
  if (count_ < kLines) return;

  stage.root.playStars();
  stage.scope.tween(panel_, {.alpha = 0, .duration = 500ms});
  bucket_.child("dreamV2").visible = row.closingBubble;
  bucket_.raise();
  // Goods left on the shelves would otherwise still answer to presses after the stage is done.
  for (Node* good : goods_) stage.disarm(*good);
  stage.nextStep();
}

}  // namespace tovila
