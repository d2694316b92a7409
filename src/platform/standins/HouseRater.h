// Stands in for the app rater. It keeps its counts in the store "rater", asks with a dialog of its
// own, and opens the setting "storeUrl" for a player who wants to rate.
#pragma once

#include "platform/AppRater.h"
#include "platform/Platform.h"
#include "platform/standins/Sheet.h"

namespace tovila {

class HouseRater : public AppRater {
 public:
  HouseRater(Stage& stage, Library& library, Platform& platform);

  bool isSupported() const override { return true; }
  Installer installer() const override { return Installer::Unknown; }
  // The store's address is a setting, so no id is needed.
  void setApplicationId(const std::string& /*id*/, Implementation /*implementation*/) override {}
  void retrieveApplicationId() override {}
  void configure(const Conditions& conditions, const Texts& texts) override;
  void setAutoPrompt(bool on) override { autoPrompt_ = on; }
  void listen(std::function<void(Event)> listener) override { listener_ = std::move(listener); }

  void reportLaunch() override;
  void reportSignificantEvent() override;
  bool conditionsMet() const override;
  void reset() override;

  void showDialog() override;
  void openStorePage() override;

 private:
  Store& store() const { return platform_.stores.open("rater"); }
  std::int64_t value(const std::string& key) const { return store().number(key).value_or(0); }
  std::int64_t now() const;
  bool daysHavePassed(const std::string& since, int days) const;
  void count(const std::string& key);
  void choose(Event choice);

  Platform& platform_;
  Sheet dialog_;
  Conditions conditions_;
  Texts texts_;
  std::function<void(Event)> listener_ = [](Event) {};
  bool autoPrompt_ = false;
};

}  // namespace tovila
