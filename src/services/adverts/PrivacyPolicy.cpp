#include "services/adverts/PrivacyPolicy.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/Background.h"
#include "engine/Characters.h"
#include "platform/CountedText.h"

namespace tovila {
namespace {

constexpr int CALL_TRY_EVERY_SEC = 240;  // frames
constexpr int CALL_TRY_MAX = 5;
constexpr const char* kPagePath = "/privacypolicy-apps.html";
constexpr const char* kCacheFile = "qobe/privacy.ptx";
constexpr const char* LINK_COLOR = "#00C26F";
// In 16-bit units. A shorter answer is some network's log-in or error page.
constexpr long MIN_TEXT_LEN = 3000;
constexpr std::size_t kMaxPageBytes = std::size_t{256} << 10;
// The top of the page is laid out first, and then all the rest, each on a thread of its own. The
// work is counted in bytes of text.
constexpr std::size_t kBytesOnTop = 8000;
constexpr std::size_t kBytesPerField = 50;

// In the window's units.
constexpr double kDesignHeight = 768;
constexpr double kColumnWidth = 840;
constexpr double kIndent = 32;
constexpr int kMaxIndents = 6;
constexpr double kThumbTop = -260;
constexpr double kThumbBottom = 295;
constexpr double kTextMargin = 100;
constexpr double kTextEnd = 400;
// Of plain text, then of the headings.
constexpr double kSizes[] = {24, 42, 34, 29, 26, 24, 24};

long utf16Length(const std::string& text) {
  long length = 0;
  g_free(g_utf8_to_utf16(text.data(), std::ssize(text), nullptr, &length, nullptr));
  return length;
}

std::shared_ptr<TextField> fieldFor(const Paragraph& paragraph) {
  const double size = kSizes[paragraph.heading];
  const double left = std::min(paragraph.indent, kMaxIndents) * kIndent;
  const double spaceAbove = size * (paragraph.heading > 0 ? 0.8 : 0.5);
  auto field = std::make_shared<TextField>(Rect{left, 0, kColumnWidth - left, 0},
                                           TextStyle{.size = size,
                                                     .bold = false,
                                                     .align = TextStyle::Align::Left,
                                                     .wrap = true,
                                                     .middle = false});
  field->setMarkup(paragraph.markup);
  field->y = spaceAbove;
  return field;
}

}  // namespace

PrivacyPolicy::PrivacyPolicy(Stage& stage, Library& library, Platform& platform)
    : stage_(stage),
      library_(library),
      platform_(platform),
      callDelay_(CALL_TRY_EVERY_SEC),
      http_(platform.http) {
  scope_.listen(stage_, event::kTick, [this](Event&) {
    takeReadings();
    retry();
    if (window_) layOutMore();
    if (press_) drag();
  });
  const auto cache = platform_.files.read(Folder::Storage, kCacheFile);
  putIn(validUtf8(uncounted(cache.value_or("")).value_or("")));
  download();
}

void PrivacyPolicy::download() {
  const std::string url = "https://" + platform_.settings.text("privacyHost") + kPagePath;
  http_.send({.url = url, .maxBytes = kMaxPageBytes}, [this, url](const HttpResponse& response) {
    if (!response.ok()) {
      platform_.log.write("[errorPrivacyLoad]:" + url + ": " + response.error);
    } else {
      std::string html = validUtf8(response.body);
      putIn(html, [this, html] {
        if (const auto file = counted(html))
          platform_.files.write(Folder::Storage, kCacheFile, *file);
      });
    }
  });
}

void PrivacyPolicy::retry() {
  if (!page_.empty() || callCount_ >= CALL_TRY_MAX || --callDelay_ > 0) return;
  callDelay_ = CALL_TRY_EVERY_SEC;
  ++callCount_;
  download();
}

void PrivacyPolicy::putIn(std::string html, std::function<void()> taken) {
  if (utf16Length(html) < MIN_TEXT_LEN) return;
  readings_.push_back(
      {.page = inBackground([html = std::move(html)] { return readHtml(html, LINK_COLOR); }),
       .taken = std::move(taken)});
}

// A page that arrives later replaces one that arrived earlier, whichever is read first.
void PrivacyPolicy::takeReadings() {
  while (!readings_.empty() && isReady(readings_.front().page)) {
    Reading reading = std::move(readings_.front());
    readings_.pop_front();
    std::vector<Paragraph> page = reading.page.get();
    if (page.empty()) continue;
    page_ = std::move(page);
    if (reading.taken) reading.taken();
    if (window_) layOut();
  }
}

void PrivacyPolicy::show() {
  // Few players ever open it, so the window is not built and the page not laid out until then.
  if (!window_) {
    window_ = library_.make("adverts/privacy:McWin");
    window_->name = "privacyPolicy";
    window_->moveTo({kStageWidth / 2.0, kStageHeight / 2.0});
    window_->setScale(kStageHeight / kDesignHeight);
    window_->child("btnClose").buttonMode = true;
    txtYs_ = window_->child("txt").y;
    layOut();
    scope_.listen(*window_, event::kDown, [this](Event& event) { press(event); });
    scope_.listen(stage_, event::kUp, [this](Event&) { press_ = false; });
  }
  stage_.addChild(window_);
}

void PrivacyPolicy::hide() {
  if (window_) window_->removeFromParent();
}

void PrivacyPolicy::layOut() {
  Node& txt = window_->child("txt");
  txt.removeChildren();
  piece_ = {};
  window_->child("offline").visible = page_.empty();
  if (page_.empty()) {
    txt.addChild(std::make_shared<TextField>(Rect{0, 0, kColumnWidth, 600},
                                             TextStyle{.size = 35, .wrap = true, .middle = false}))
        .setValue(TXT_PLEASE_CONNECT);
    scrollTo(0);
    return;
  }
  textHeight_ = 0;
  txt.y = txtYs_;
  layOutMore();
}

// Each piece is laid out with the fonts of its own thread, and is touched here only once it is
// done, so that no two threads share any.
void PrivacyPolicy::layOutMore() {
  Node& txt = window_->child("txt");
  if (isReady(piece_)) {
    for (const auto& field : piece_.get()) {
      field->y += textHeight_;
      textHeight_ = field->y + field->textHeight();
      txt.addChild(field);
    }
    // A page that fits the window stays at its top.
    txtYm_ = std::min(std::trunc(kTextEnd - textHeight_ - kTextMargin), txtYs_);
    scrollTo(txt.y);
  }
  if (piece_.valid() || txt.children().size() >= page_.size()) return;
  const auto start = page_.begin() + static_cast<std::ptrdiff_t>(txt.children().size());
  auto end = start == page_.begin() ? start : page_.end();
  for (std::size_t work = 0; end != page_.end() && work < kBytesOnTop; ++end)
    work += end->markup.size() + kBytesPerField;
  std::vector<Paragraph> next(start, end);
  piece_ = inBackground([next = std::move(next)] {
    Piece piece;
    for (const Paragraph& paragraph : next) {
      piece.push_back(fieldFor(paragraph));
      piece.back()->textHeight();
    }
    return piece;
  });
}

void PrivacyPolicy::press(Event& event) {
  event.stopImmediatePropagation();
  lastMouseY_ = static_cast<int>(event.position.y);
  if (event.target->name == "btnClose")
    hide();
  else
    press_ = true;
}

void PrivacyPolicy::drag() {
  const int mouseY = static_cast<int>(stage_.pointer().position().y);
  const double y = window_->child("txt").y + (mouseY - std::exchange(lastMouseY_, mouseY));
  scrollTo(std::max(std::min(y, txtYs_), txtYm_));
}

void PrivacyPolicy::scrollTo(double y) {
  Node& txt = window_->child("txt");
  txt.y = y;
  // What is far out of sight would only slow the drawing down.
  double bottom = textHeight_;
  for (const auto& field : std::views::reverse(txt.children())) {
    field->visible = y + field->y < kDesignHeight && y + bottom > -kDesignHeight;
    bottom = field->y;
  }
  const double progress = txtYm_ == txtYs_ ? 0 : (y - txtYs_) / (txtYm_ - txtYs_);
  window_->child("btnScroll").y = std::lerp(kThumbTop, kThumbBottom, progress);
}

}  // namespace tovila
