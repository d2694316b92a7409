// The window that shows the publisher's privacy policy. It downloads the page when it is made and
// keeps the last good one in a file; with nothing to show it asks for a connection and tries again
// a few times.
#pragma once

#include <deque>
#include <future>

#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/art/Library.h"
#include "platform/Platform.h"
#include "services/adverts/HtmlText.h"

namespace tovila {

class PrivacyPolicy {
 public:
  static constexpr std::string_view TXT_PLEASE_CONNECT =
      "No Internet connexion detected. Please first connect to Internet to read our Privacy "
      "Policy.";

  PrivacyPolicy(Stage& stage, Library& library, Platform& platform);

  // In front of everything on the stage.
  void show();
  void hide();
  // A page is read and laid out on threads of its own, so that no frame waits for it: rare scripts
  // take long to find fonts for, and a word can be thousands of letters long.
  bool busy() const { return !readings_.empty() || piece_.valid(); }

 private:
  // A text that is being read, and what follows if it is a page.
  struct Reading {
    std::future<std::vector<Paragraph>> page;
    std::function<void()> taken;
  };
  // Paragraphs laid out, each from its own top.
  using Piece = std::vector<std::shared_ptr<TextField>>;

  void download();
  void retry();
  // A text that is no page changes nothing.
  void putIn(std::string html, std::function<void()> taken = {});
  void takeReadings();
  void layOut();
  void layOutMore();
  void press(Event& event);
  void drag();
  void scrollTo(double y);

  Stage& stage_;
  Library& library_;
  Platform& platform_;
  std::deque<Reading> readings_;  // in the order of their arrival
  std::vector<Paragraph> page_;   // empty while there is none
  std::future<Piece> piece_;      // the paragraphs that follow those in the window
  std::shared_ptr<Clip> window_;  // null until it is first shown
  double txtYs_ = 0;              // where the text starts
  double txtYm_ = 0;              // and how far it can be dragged
  double textHeight_ = 0;         // of what has been laid out
  bool press_ = false;
  int lastMouseY_ = 0;
  int callDelay_;
  int callCount_ = 0;
  HttpClient http_;
  Scope scope_{stage_};
};

}  // namespace tovila
