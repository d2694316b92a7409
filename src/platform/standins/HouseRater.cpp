/*
 * Counts launches and events in the store, and decides from them and two dates whether the player
 * may be asked to rate. Each count can open the dialog when automatic prompting is on;
 * showDialog() itself checks no conditions. Every way out of the dialog goes through choose(),
 * which records the answer before the listener hears it.
 */
#include "platform/standins/HouseRater.h"

#include <algorithm>

#include "engine/TextField.h"

namespace tovila {
namespace {

// The two dates are seconds since 1970, and 0 for never.
constexpr const char* kLaunches = "launches";
constexpr const char* kEvents = "events";
constexpr const char* kFirstUse = "firstUse";
constexpr const char* kPutOff = "putOff";
constexpr const char* kDeclined = "declined";

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kHighestCount = 1'000'000;

constexpr double kSmallestSize = 16;

// The texts come in the game's language, so one that would spill out of its field is made smaller.
void write(TextField& field, const std::string& text) {
  // Wrapping has to be on before the text is measured, or a long line would count as too wide.
  TextStyle style = field.style();
  style.wrap = true;
  field.setStyle(style);
  field.setValue(text);
  const auto spills = [&] {
    const Rect ink = field.inkBounds();
    return ink.width > field.box().width || ink.height > field.box().height;
  };
  // A text of size 20 is tried at 19, 18, 17 and 16 at the most; at 16 it stays, even if it still
  // spills.
  while (spills() && style.size > kSmallestSize) {
    style.size -= 1;
    field.setStyle(style);
  }
}

}  // namespace

HouseRater::HouseRater(Stage& stage, Library& library, Platform& platform)
    : platform_(platform), dialog_(stage, library, "adverts/rating:dialog", "ratingDialog") {}

void HouseRater::configure(const Conditions& conditions, const Texts& texts) {
  conditions_ = conditions;
  texts_ = texts;
}

std::int64_t HouseRater::now() const {
  return std::chrono::system_clock::to_time_t(platform_.date());
}

void HouseRater::reportLaunch() { count(kLaunches); }

void HouseRater::reportSignificantEvent() { count(kEvents); }

void HouseRater::count(const std::string& key) {
  // The first use is dated before the conditions are checked, since a date of 0 would pass for
  // long ago.
  if (value(kFirstUse) == 0) store().set(kFirstUse, now());
  // The cap comes before the addition, so a stored count stops at 1,000,001 and cannot overflow.
  store().set(key, std::min(value(key), kHighestCount) + 1);
  if (autoPrompt_ && conditionsMet()) showDialog();
}

bool HouseRater::daysHavePassed(const std::string& since, int days) const {
  // With 3 days, the date must lie at least 259,200 seconds back. A date of 0 passes, so a player
  // who has never put the question off need not wait for the reminder.
  return days <= 0 || value(since) <= now() - days * kSecondsPerDay;
}

bool HouseRater::conditionsMet() const {
  return value(kDeclined) == 0 && value(kLaunches) >= conditions_.launches &&
         value(kEvents) >= conditions_.significantEvents &&
         daysHavePassed(kFirstUse, conditions_.days) &&
         daysHavePassed(kPutOff, conditions_.daysBeforeReminding);
}

void HouseRater::reset() {
  for (const char* key : {kLaunches, kEvents, kFirstUse, kPutOff, kDeclined}) store().set(key, 0);
}

void HouseRater::showDialog() {
  // Opening again would replace the sheet and report DialogDisplayed a second time.
  if (dialog_.isOpen()) return;
  // The back key counts as "later", so it starts the wait for the next reminder too.
  const Clip& clip = dialog_.open([this] { choose(Event::LaterChosen); });
  write(clip.text("title"), texts_.title);
  write(clip.text("message"), texts_.message);
  const auto offer = [&](const std::string& button, const std::string& label, Event choice) {
    write(clip.text(button + "/txt"), label);
    dialog_.onClick(button, [this, choice] { choose(choice); });
  };
  offer("rate", texts_.rate, Event::RateChosen);
  offer("later", texts_.later, Event::LaterChosen);
  offer("never", texts_.never, Event::NeverChosen);
  listener_(Event::DialogDisplayed);
}

void HouseRater::choose(Event choice) {
  dialog_.close();
  // The answer is stored before the listener runs, so a listener that asks conditionsMet() gets a
  // result that includes it.
  if (choice == Event::LaterChosen) store().set(kPutOff, now());
  if (choice == Event::NeverChosen) store().set(kDeclined, 1);
  listener_(choice);
  if (choice == Event::RateChosen) openStorePage();
}

void HouseRater::openStorePage() {
  const std::string& url = platform_.settings.text("storeUrl");
  if (!url.empty()) platform_.network.openLink(url);
}

}  // namespace tovila
