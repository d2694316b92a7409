#include "services/adverts/PrivacyPolicy.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

#include "engine/TextField.h"

namespace tovila {
namespace {

constexpr int kFramesBetweenRetries = 240;
constexpr int kMaxRetries = 5;
constexpr const char* kPagePath = "/privacypolicy-apps.html";
constexpr const char* kCacheFile = "qobe/privacy.ptx";
constexpr const char* kLinkColour = "#00C26F";
// In 16-bit units. A shorter answer is some network's log-in or error page.
constexpr long kMinPageLength = 3000;
constexpr std::size_t kMaxPageBytes = std::size_t{256} << 10;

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

std::string validUtf8(std::string_view bytes) {
  g_autofree char* valid = g_utf8_make_valid(bytes.empty() ? "" : bytes.data(), std::ssize(bytes));
  return valid;
}

long utf16Length(const std::string& text) {
  long length = 0;
  g_free(g_utf8_to_utf16(text.data(), std::ssize(text), nullptr, &length, nullptr));
  return length;
}

// The cache is a big-endian 16-bit count of bytes, then the bytes.
std::string readCache(Files& files) {
  const std::string file = files.read(Folder::Storage, kCacheFile).value_or("");
  if (file.size() < 2) return {};
  const std::size_t length =
      static_cast<unsigned char>(file[0]) * 256U + static_cast<unsigned char>(file[1]);
  return file.size() - 2 < length ? std::string() : file.substr(2, length);
}

void writeCache(Files& files, const std::string& page) {
  if (page.size() > 0xFFFF) return;
  const std::string length{static_cast<char>(page.size() >> 8), static_cast<char>(page.size())};
  files.write(Folder::Storage, kCacheFile, length + page);
}

// Returns the height of the text.
double addParagraphs(Node& column, const std::vector<Paragraph>& page) {
  double y = 0;
  for (const Paragraph& paragraph : page) {
    const double size = kSizes[paragraph.heading];
    const double left = std::min(paragraph.indent, kMaxIndents) * kIndent;
    auto& field = column.addChild(std::make_shared<TextField>(
        Rect{left, 0, kColumnWidth - left, 0}, TextStyle{.size = size,
                                                         .bold = false,
                                                         .align = TextStyle::Align::Left,
                                                         .wrap = true,
                                                         .middle = false}));
    field.setMarkup(paragraph.markup);
    field.y = y + size * (paragraph.heading > 0 ? 0.8 : 0.5);
    y = field.y + field.textHeight();
  }
  return y;
}

}  // namespace

PrivacyPolicy::PrivacyPolicy(Stage& stage, Library& library, Platform& platform)
    : stage_(stage),
      library_(library),
      platform_(platform),
      callDelay_(kFramesBetweenRetries),
      http_(platform.http) {
  scope_.listen(stage_, event::kTick, [this](Event&) {
    retry();
    if (press_) drag();
  });
  putIn(validUtf8(readCache(platform_.files)));
  download();
}

void PrivacyPolicy::download() {
  const std::string url = "https://" + platform_.settings.text("privacyHost") + kPagePath;
  http_.send({.url = url, .maxBytes = kMaxPageBytes}, [this, url](const HttpResponse& response) {
    if (!response.ok()) {
      platform_.log.write("[errorPrivacyLoad]:" + url + ": " + response.error);
    } else if (const std::string html = validUtf8(response.body); putIn(html)) {
      writeCache(platform_.files, html);
    }
  });
}

void PrivacyPolicy::retry() {
  if (!page_.empty() || callCount_ >= kMaxRetries || --callDelay_ > 0) return;
  callDelay_ = kFramesBetweenRetries;
  ++callCount_;
  download();
}

bool PrivacyPolicy::putIn(const std::string& html) {
  if (utf16Length(html) < kMinPageLength) return false;
  std::vector<Paragraph> page = readHtml(html, kLinkColour);
  if (page.empty()) return false;
  page_ = std::move(page);
  if (window_) layOut();
  return true;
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
  window_->child("offline").visible = page_.empty();
  if (page_.empty()) {
    txt.addChild(std::make_shared<TextField>(Rect{0, 0, kColumnWidth, 600},
                                             TextStyle{.size = 35, .wrap = true, .middle = false}))
        .setValue(kPleaseConnect);
    scrollTo(0);
    return;
  }
  const double height = addParagraphs(txt, page_) + kTextMargin;
  // A page that fits the window stays at its top.
  txtYm_ = std::min(std::trunc(kTextEnd - height), txtYs_);
  scrollTo(txtYs_);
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
  window_->child("txt").y = y;
  const double progress = txtYm_ == txtYs_ ? 0 : (y - txtYs_) / (txtYm_ - txtYs_);
  window_->child("btnScroll").y = std::lerp(kThumbTop, kThumbBottom, progress);
}

}  // namespace tovila
