// The cross-promotion client on a bare stage, with the made-up service answering from memory.
#pragma once

#include <gmock/gmock.h>

#include "engine/TextField.h"
#include "platform/DataFolder.h"
#include "platform/headless/Headless.h"
#include "quindello/QuinDello.h"
#include "support/FakeService.h"

namespace tovila {

using Texts = std::vector<std::string>;

// What the native side says and is asked, across restarts.
struct NativeSide {
  bool present = true;
  std::optional<std::string> id = "dev-1";
  int timesAsked = 0;
  // Set once the client has asked to hear of removed packages.
  quindello::extension::NativeContext* reporting = nullptr;
};

class ClientRun : public testing::Test {
 protected:
  static inline const std::string kBase = "https://promo.test/index.php?r=";
  // A text as the shared files hold it.
  static std::string counted(const std::string& text) {
    return std::string{char(text.size() >> 8), char(text.size() & 0xFF)} + text;
  }

  ClientRun();

  // Starts a new run on the same files.
  void start();
  // Goes on until the authorisation has been answered.
  void startAndAuthorise();
  void tick(int times = 1) const;
  // Ticks while pictures are decoded on their own thread.
  bool tickUntil(const std::function<bool()>& done) const;
  void tapAt(Point at) const;
  void tap(std::string_view name) const { tapAt(find(name).stageBounds().centre()); }
  Node& find(std::string_view path) const;
  bool listOpen() const { return stage->find("moreGamesApp") != nullptr; }
  // The requests of this run that start with the route, without the base address.
  Texts sent(const std::string& route = "") const;
  std::string& file(const std::string& path, Folder folder = Folder::Documents) {
    return outside.files.content[{folder, path}];
  }

  Headless outside{{{"serviceHost", "promo.test"}}};
  FakeService service{"promo.test"};
  // Answers in the service's place wherever the key is part of the address; none never answers.
  std::map<std::string, std::optional<HttpResponse>> instead;
  NativeSide native;
  Library library{findDataFolder()};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  Scope scope{*stage};
  std::unique_ptr<QuinDello> client;
  // What the game has heard.
  Texts events;

 private:
  std::size_t sentBefore_ = 0;
};

}  // namespace tovila
