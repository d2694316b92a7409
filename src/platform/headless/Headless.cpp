/*
 * Carries out the platform's services in memory and leaves the results in public fields, where the
 * caller can read them and change them. Sounds, log lines and files go into plain containers
 * first, and the matching hook, if one is set, is called after that. `Headless` owns one of each
 * service and gathers them into a `Platform`.
 */
#include "platform/headless/Headless.h"

#include <algorithm>

#include "platform/DataFolder.h"

namespace tovila {
namespace {

Settings settingsWith(const std::map<std::string, std::string>& changes) {
  Settings settings(findDataFolder());
  for (const auto& [key, value] : changes) settings.set(key, value);
  return settings;
}

}  // namespace

void MemoryLog::write(std::string_view line) {
  lines.emplace_back(line);
  if (onWrite) onWrite(line);
}

bool MemoryLog::contains(std::string_view text) const {
  return std::ranges::any_of(
      lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

Voice MemoryAudio::play(const Sound& sound) {
  // Only one piece of music sounds at a time, and `music` relies on this when it returns the first
  // it finds. Effects pile up until they are stopped.
  if (sound.music) std::erase_if(sounding, [](const auto& entry) { return entry.second.music; });
  started.push_back(sound);
  // The voice is the count of sounds started so far. The first gets 1, so 0 is not given out, and
  // a stopped sound's number is not used again while `started` only grows.
  sounding[started.size()] = sound;
  if (onPlay) onPlay(sound);
  return started.size();
}

int MemoryAudio::timesStarted(std::string_view name) const {
  // Sounds that have been stopped since are counted too.
  return static_cast<int>(std::ranges::count(started, name, &Sound::name));
}

std::vector<std::string> MemoryAudio::loops() const {
  std::vector<std::string> names;
  for (const auto& [voice, sound] : sounding)
    if (sound.plays > 1 && !sound.music) names.push_back(sound.name);
  return names;
}

const Sound* MemoryAudio::music() const {
  for (const auto& [voice, sound] : sounding)
    if (sound.music) return &sound;
  return nullptr;
}

std::optional<std::string> MemoryFiles::read(Folder folder, const std::string& path) {
  const auto found = content.find({folder, path});
  return found == content.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Files::Read> MemoryFiles::reading(Folder folder, const std::string& path) {
  const auto found = content.find({folder, path});
  // An empty file counts as missing here, while `read` returns it as an empty string.
  if (found == content.end() || found->second.empty()) return std::nullopt;
  // The function holds its own copy of the bytes, so a later write or removal does not change what
  // it returns.
  return [bytes = found->second] { return bytes; };
}

bool MemoryFiles::write(Folder folder, const std::string& path, std::string_view bytes) {
  // With `writable` off the old content stays and the result is false, but `afterWrite` is still
  // called.
  if (writable) content[{folder, path}] = bytes;
  if (afterWrite) afterWrite();
  return writable;
}

// `platform` is declared last, so the members it is given exist by then. Its functions hold
// `this`, so a `Headless` has to stay where it was built. They look at `date` when called, so a
// new date counts at once. The fixed seed makes the random numbers the same in every run.
Headless::Headless(const std::map<std::string, std::string>& changes, Http* realHttp)
    : settings(settingsWith(changes)),
      platform{.settings = settings,
               .device = device,
               .log = log,
               .audio = audio,
               .files = files,
               .http = realHttp ? *realHttp : http,
               .network = network,
               .date = [this] { return date; },
               .exit = [this] { exited = true; },
               .random = std::mt19937(1)} {}

}  // namespace tovila
