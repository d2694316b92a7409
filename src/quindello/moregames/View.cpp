#include "quindello/moregames/View.h"

#include <algorithm>

#include "engine/Characters.h"
#include "engine/Shapes.h"
#include "engine/TextField.h"
#include "quindello/moregames/MoreGamesApp.h"

namespace tovila::quindello {
namespace {

constexpr double kDesignWidth = 1280;
constexpr double kDesignHeight = 960;
constexpr int kRows = 11;
constexpr int kCircleFrames = 19;
// The strip's y while the first entry is at the top.
constexpr int kTop = 3 * View::BTN_H;

// Titles are not fitted, so one that would run under the badge ends early.
void writeTitle(TextField& field, const std::string& title) {
  field.setValue(title);
  std::u32string kept = decodeUtf8(title);
  while (field.textWidth() > field.box().width && kept.size() > 1) {
    const double fits = field.box().width / field.textWidth();
    kept.resize(static_cast<std::size_t>(static_cast<double>(kept.size() - 1) * fits));
    field.setValue(encodeUtf8(kept + U'…'));
  }
}

}  // namespace

View::View(Client& client, const MoreGamesApp& list, Click click)
    : client_(client),
      list_(list),
      click_(std::move(click)),
      window_(client.library.make("quindello/more-games:McMoreGamesAppSkin")),
      strip_(window_->child("strip")),
      scope_(client.stage) {
  window_->name = "moreGamesApp";
  strip_.y = kTop;
  for (int position = 0; position < kRows; ++position) makeRow(position);
  client.loc.locText(window_->text("mcHead/txt"), LocQUINDELLO::IDS_TR_MORE_GAMES, 1, TextCase::Up);
  hookButtons();
  scope_.listen(client.stage, event::kTick, [this](Event&) {
    if (visible()) update();
  });
}

void View::makeRow(int position) {
  Clip& row = strip_.addChild(client_.library.make("quindello/more-games:McMoreGamesAppBtn"));
  row.name = "gameRow";
  row.input = Input::Whole;
  row.buttonMode = true;
  redraw(rows_.emplace_back(Row{&row, position}));
  client_.loc.locText(row.text("btnInstall/txt"), LocQUINDELLO::IDS_TR_INSTALL, 1, TextCase::Up);
  client_.loc.locText(row.text("featured/txt"), LocQUINDELLO::IDS_TR_NEW, 1, TextCase::Up);
  scope_.listen(row, event::kDown, [this, &row](Event&) { pressedRow_ = &row; });
  scope_.listen(row, event::kUp, [this, &row](Event& up) { tap(row, up); });
}

void View::hookButtons() {
  const auto hookArrow = [this](Node& arrow, int speed) {
    arrow.buttonMode = true;
    scope_.listen(arrow, event::kDown, [this, speed](Event& down) {
      fling_.holdArrow(speed);
      down.stopPropagation();
    });
  };
  hookArrow(window_->child("btnUp"), -BTN_SCROLL_SPD);
  hookArrow(window_->child("btnDown"), BTN_SCROLL_SPD);

  Node& close = window_->child("mcHead/btnClose");
  close.buttonMode = true;
  scope_.listen(close, event::kUp, [this](Event&) { dismiss(); });

  // The screen behind listens on the stage, and must not take these presses for its own.
  scope_.listen(*window_, event::kDown, [this](Event& down) {
    fling_.press(pointerY());
    down.stopPropagation();
  });
  scope_.listen(client_.stage, event::kUp, [this](Event&) { letGo(); });
}

void View::show(Node& container) {
  client_.loc.loadCookiesOrUseOSlangOrSetDefault();
  window_->scaleX = kStageWidth / kDesignWidth;
  // The art is drawn stretched by as much as this squeezes it, and so needs no finer rasters.
  window_->scaleY = window_->detail = kStageHeight / kDesignHeight;
  container.addChild(window_);
  fling_.stop();
  pressedRow_ = nullptr;
  update();
}

bool View::dismiss() {
  if (!visible()) return false;
  client_.dispatcher.dispatch(Events::MOREAPPS_DISMISSED);
  window_->removeFromParent();
  return true;
}

void View::redraw() {
  for (Row& row : rows_) redraw(row);
}

void View::redraw(Row& row) {
  Clip& clip = *row.clip;
  const GameInfo* game = list_.getGameInfo(row.inx);
  clip.y = row.inx * BTN_H;
  clip.visible = game != nullptr;
  writeTitle(clip.text("txtTitle"), game ? game->title : "");
  if (row.picture) std::exchange(row.picture, nullptr)->removeFromParent();
  if (!game) return;

  clip.child("featured").visible = game->featured != 0;
  Node& skeleton = clip.child("ico/skeleton");
  skeleton.visible = clip.child("loadingCircle").visible = game->icon_bmp.empty();
  if (skeleton.visible) return;
  row.picture =
      &skeleton.parent()->addChild(std::make_shared<Image>(game->icon_bmp, skeleton.localBounds()));
}

void View::tap(const Node& clip, Event& up) {
  const GameInfo* game = list_.getGameInfo(static_cast<int>(clip.y) / BTN_H);
  if (&clip != pressedRow_ || fling_.scrolling() || !game) return;
  click_(*game);
  letGo();
  up.stopPropagation();
}

void View::letGo() {
  fling_.release();
  // Or an arrow that vanishes under the finger would hand its release to the row behind it.
  pressedRow_ = nullptr;
}

void View::update() {
  const bool scrolls = entries() > VISIBLE_BUTTONS_ON_SCREEN;
  const int nearEnd = static_cast<int>(-BTN_H * (entries() - kRows + 2) + 1.2 * BTN_H);
  window_->child("btnUp").visible = scrolls && strip_.y < kTop;
  window_->child("btnDown").visible = scrolls && strip_.y > nearEnd;

  circleFrame_ = circleFrame_ % kCircleFrames + 1;
  for (const Row& row : rows_) {
    Clip& circle = row.clip->clip("loadingCircle");
    if (circle.visible) circle.gotoAndStop(circleFrame_);
  }
  scrollBy(fling_.advance(pointerY()));
}

void View::scrollBy(int distance) {
  const int end = -BTN_H * (entries() - kRows + 2) + BTN_BORDER_OFFSET;
  strip_.y = std::clamp<double>(strip_.y - distance, std::min(end, kTop), kTop);

  // How far the rows have moved from the middle of their play, which is two rows either way.
  const auto shift = [this] { return strip_.y + (rows_.front().inx - 1) * BTN_H; };
  while (shift() < -2 * BTN_H && rows_.back().inx + 1 < entries()) {
    moveFirstRowToEnd();
    moveFirstRowToEnd();
  }
  while (shift() > 2 * BTN_H && rows_.front().inx > 0) {
    moveLastRowToStart();
    moveLastRowToStart();
  }
}

void View::moveFirstRowToEnd() {
  Row row = rows_.front();
  rows_.pop_front();
  row.inx += kRows;
  redraw(rows_.emplace_back(row));
}

void View::moveLastRowToStart() {
  Row row = rows_.back();
  rows_.pop_back();
  row.inx -= kRows;
  redraw(rows_.emplace_front(row));
}

int View::entries() const { return static_cast<int>(list_.size()); }

int View::pointerY() const { return static_cast<int>(client_.stage.pointer().position().y); }

}  // namespace tovila::quindello
