// Plays the sounds of data/sounds, whose files are named in lower case.
#pragma once

#include <cstdint>
#include <string>

namespace tovila {

// One start of a sound. 0 is none.
using Voice = std::uint64_t;

struct Sound {
  std::string name;
  int plays = 1;
  double volume = 1;
  // Only one piece of music plays at a time.
  bool music = false;
};

class Audio {
 public:
  virtual ~Audio() = default;

  virtual Voice play(const Sound& sound) = 0;
  // Does nothing if the voice has ended.
  virtual void stop(Voice voice) = 0;
  virtual void stopAll() = 0;
  virtual void setMasterVolume(double volume) = 0;
};

// Where the sound lies within the data folder.
std::string soundFile(std::string name);

}  // namespace tovila
