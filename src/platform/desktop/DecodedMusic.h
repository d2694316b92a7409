// A piece of music decoded once into memory, ahead of where it plays, so that the many times it
// loops cost the sound thread a copy each and no decoding. The samples are those the mixer's own
// streaming gives: 16 bits, in the file's channels and rate.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace tovila {

class DecodedMusic : public std::enable_shared_from_this<DecodedMusic> {
 public:
  // Decodes the first part at once and the rest on a thread of its own, to be played so many
  // times in all. Null for a file that cannot be read, or whose rate or channels are not these.
  static std::shared_ptr<DecodedMusic> open(const std::filesystem::path& file, int plays, int rate,
                                            int channels);
  ~DecodedMusic();
  DecodedMusic(const DecodedMusic&) = delete;
  DecodedMusic& operator=(const DecodedMusic&) = delete;

  // Mixes the next bytes of the music at a volume of 0 to 128 into a buffer of 16-bit samples,
  // as the mixer mixes its music. After the last play it adds nothing.
  void mixInto(std::uint8_t* stream, int bytes, int volume);
  // The thread decoding it stops, and lets the samples go once nothing plays them.
  void abandon() { abandoned_ = true; }

 private:
  struct File;
  DecodedMusic(std::unique_ptr<File> file, std::size_t samples, int plays);
  // Decodes up to so many samples more; false once the file has given all it has.
  bool decode(std::size_t most);

  std::unique_ptr<File> file_;
  std::unique_ptr<std::int16_t[]> samples_;
  std::size_t capacity_;
  std::atomic<std::size_t> decoded_ = 0;
  std::atomic<bool> finished_ = false;
  std::atomic<bool> abandoned_ = false;
  // Only the sound thread plays it.
  std::size_t played_ = 0;
  int plays_;
};

}  // namespace tovila
