// A platform without screen, speaker or disk, which remembers what was asked of it.
#pragma once

#include <map>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/MemoryNetwork.h"

namespace tovila {

class MemoryLog : public Log {
 public:
  std::vector<std::string> lines;
  std::function<void(std::string_view)> onWrite;

  void write(std::string_view line) override;
  bool contains(std::string_view text) const;
};

class MemoryAudio : public Audio {
 public:
  std::vector<Sound> started;
  // Started and not stopped. Nothing ends by itself here.
  std::map<Voice, Sound> sounding;
  double masterVolume = 1;
  std::function<void(const Sound&)> onPlay;

  Voice play(const Sound& sound) override;
  void stop(Voice voice) override { sounding.erase(voice); }
  void stopAll() override { sounding.clear(); }
  void setMasterVolume(double volume) override { masterVolume = volume; }

  int timesStarted(std::string_view name) const;
  // The names of the effects that repeat and have not been stopped.
  std::vector<std::string> loops() const;
  const Sound* music() const;
};

class MemoryFiles : public Files {
 public:
  std::map<std::pair<Folder, std::string>, std::string> content;
  bool writable = true;
  std::function<void()> afterWrite;

  std::optional<std::string> read(Folder folder, const std::string& path) override;
  bool exists(Folder folder, const std::string& path) override {
    return content.contains({folder, path});
  }
  std::optional<Read> reading(Folder folder, const std::string& path) override;
  bool write(Folder folder, const std::string& path, std::string_view bytes) override;
  void remove(Folder folder, const std::string& path) override { content.erase({folder, path}); }
};

struct Headless {
  // `changes` are laid over the game's own settings; `realHttp` is used in place of `http`.
  explicit Headless(const std::map<std::string, std::string>& changes = {},
                    Http* realHttp = nullptr);

  Settings settings;
  Device device{settings};
  MemoryLog log;
  MemoryAudio audio;
  MemoryFiles files;
  MemoryHttp http;
  MemoryNetwork network;
  std::chrono::system_clock::time_point date =
      std::chrono::sys_days(std::chrono::year(2024) / 6 / 1);
  bool exited = false;
  Platform platform;
};

}  // namespace tovila
