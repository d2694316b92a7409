// The game's one way into the cross-promotion client, which shows the publisher's other games: as a
// list in a window, and as a banner. It starts the client, paces its requests and hands out the
// answers. Whatever goes wrong outside is logged, and the game goes on.
#pragma once

#include "engine/Scope.h"
#include "quindello/Client.h"
#include "quindello/construct/BannerLayout.h"
#include "quindello/extension/NativeContext.h"

namespace tovila {

class Quindello;
namespace quindello {
struct GameInfo;
}

class QuinDello : public quindello::Events {
 public:
  // Of the client's listeners, which come before the game's.
  static constexpr int kPriority = 100;

  // Without `makeContext`, the desktop's stand-in is the native extension.
  QuinDello(Platform& platform, Stage& stage, Library& library,
            quindello::extension::ContextMaker makeContext = {});
  ~QuinDello();

  // Remembers the start data, and starts the client unless it is started.
  void init(const std::string& key, int bannerVersion = 2, int bannerAlign = 0);
  void initByEvent();
  // After the start, this only replaces the key and the banner's version and alignment.
  void initWithData(const std::string& key, int bannerVersion = 2, int bannerAlign = 0);

  // Opens the list over the host's stage, if there is a list.
  void showMoreGamesApp(const Node& host);
  bool moreGamesEnable() const { return moreGamesEnable_; }

  // Removes the banner, wherever it is, and puts a new one into the host if a set of games is
  // ready.
  void show(const quindello::BannerLayout& layout, Node& host);
  // Removes the banner and closes the list. Always false.
  bool hide();
  Quindello& bannerClips() const;

  Dispatcher& DISPACHER() { return client_.dispatcher; }
  const std::string& testEventText() const { return client_.testEventText; }

 private:
  // Of a request that is not to be sent too often.
  enum class Pace { Wait, MaySend, Answered };
  struct StartData {
    std::string key;
    int bannerVersion = 2;
    int bannerAlign = 0;
  };
  struct Parts;

  void listen();
  void hndNewWork();  // the network has changed
  void onKey(Event& key);
  void packageRemovedHandler(Event& event);
  void moreAppSendClick(const quindello::GameInfo& game);
  bool closeList();

  void getAuthHnd();  // asks for authorisation, if it may
  void takeAuthAnswer(const std::string& text);
  void pauseListRequests();
  void loadListForMoreGamesApp();
  void takeListAnswer(const std::string& text);

  quindello::Client client_;
  // Keeps the client's insides out of every file that includes the game's root.
  std::unique_ptr<Parts> parts_;
  StartData initData_;
  bool inited_ = false;
  Pace getAuthLoaded_ = Pace::MaySend;
  Pace moreGameListloaded_ = Pace::Wait;
  bool moreGamesEnable_ = false;
  // The keys of the last list from the service, for the impression report.
  std::string moreGamesAppList_;
  Scope scope_;
};

}  // namespace tovila
