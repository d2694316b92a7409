// The service that decides when the player may be asked for a rating, and asks.
#pragma once

#include <functional>
#include <string>

namespace tovila {

class AppRater {
 public:
  enum class Installer { Amazon, GooglePlay, AppStore, Other, Unknown };
  enum class Implementation { Android, Ios };
  enum class Event { RateChosen, LaterChosen, NeverChosen, DialogDisplayed };

  struct Texts {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string never;
  };
  // All must be reached; a value of 0 or less always is.
  struct Conditions {
    int launches = 0;
    int significantEvents = 0;
    int days = 0;
    int daysBeforeReminding = 0;
  };

  virtual ~AppRater() = default;

  virtual bool isSupported() const = 0;
  virtual Installer installer() const = 0;
  virtual void setApplicationId(const std::string& id, Implementation implementation) = 0;
  // Has the rater find out the application id by itself.
  virtual void retrieveApplicationId() = 0;
  virtual void configure(const Conditions& conditions, const Texts& texts) = 0;
  // Whether the rater asks by itself when a launch or an event meets the conditions.
  virtual void setAutoPrompt(bool on) = 0;
  virtual void listen(std::function<void(Event)> listener) = 0;

  virtual void reportLaunch() = 0;
  virtual void reportSignificantEvent() = 0;
  virtual bool conditionsMet() const = 0;
  virtual void reset() = 0;

  // The store's own review sheet, on the systems that have one.
  virtual bool supportsInAppReview() const { return false; }
  virtual void requestInAppReview() {}
  virtual void showDialog() = 0;
  virtual void openStorePage() = 0;
};

}  // namespace tovila
