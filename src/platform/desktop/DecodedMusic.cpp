#include "platform/desktop/DecodedMusic.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/Background.h"

namespace tovila {
namespace {

// Decoded before the music starts: a few of the sound thread's requests, soon done, as the music
// often starts with a new screen. The thread decodes the rest in pieces of the second size.
constexpr std::size_t kDecodedFirst = 8192;
constexpr std::size_t kDecodedAtOnce = 32768;
constexpr int kSampleBytes = 2;

}  // namespace

struct DecodedMusic::File {
  OggVorbis_File vorbis{};
  ~File() { ov_clear(&vorbis); }
};

std::shared_ptr<DecodedMusic> DecodedMusic::open(const std::filesystem::path& file, int plays,
                                                 int rate, int channels) {
  auto opened = std::make_unique<File>();
  // A file that fails to open is left cleared, which clears again safely.
  if (ov_fopen(file.c_str(), &opened->vorbis) != 0) return nullptr;
  const vorbis_info* info = ov_info(&opened->vorbis, -1);
  const ogg_int64_t frames = ov_pcm_total(&opened->vorbis, -1);
  if (info == nullptr || info->rate != rate || info->channels != channels || frames <= 0 ||
      ov_streams(&opened->vorbis) != 1)
    return nullptr;
  std::shared_ptr<DecodedMusic> music(new DecodedMusic(
      std::move(opened), static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels),
      plays));
  if (music->decode(kDecodedFirst))
    (void)inBackground([music] {
      while (!music->abandoned_ && music->decode(kDecodedAtOnce)) {
      }
      return true;
    });
  return music;
}

DecodedMusic::DecodedMusic(std::unique_ptr<File> file, std::size_t samples, int plays)
    : file_(std::move(file)),
      samples_(std::make_unique_for_overwrite<std::int16_t[]>(samples)),
      capacity_(samples),
      plays_(plays) {}

DecodedMusic::~DecodedMusic() = default;

bool DecodedMusic::decode(std::size_t most) {
  std::size_t decoded = decoded_.load(std::memory_order_relaxed);
  const std::size_t until = std::min(capacity_, decoded + most);
  while (decoded < until) {
    int section = 0;
    const long bytes = ov_read(&file_->vorbis, reinterpret_cast<char*>(&samples_[decoded]),
                               static_cast<int>((until - decoded) * kSampleBytes),
                               SDL_BYTEORDER == SDL_BIG_ENDIAN, kSampleBytes, 1, &section);
    // The mixer's own streaming ends the music at a fault in the file too.
    if (bytes <= 0) break;
    decoded += static_cast<std::size_t>(bytes) / kSampleBytes;
    decoded_.store(decoded, std::memory_order_release);
  }
  if (decoded < until || decoded == capacity_) {
    capacity_ = decoded;
    finished_.store(true, std::memory_order_release);
    return false;
  }
  return true;
}

void DecodedMusic::mixInto(std::uint8_t* stream, int bytes, int volume) {
  auto wanted = static_cast<std::size_t>(bytes) / kSampleBytes;
  while (wanted > 0 && plays_ > 0) {
    const bool finished = finished_.load(std::memory_order_acquire);
    const std::size_t decoded = decoded_.load(std::memory_order_acquire);
    if (finished && played_ >= decoded) {
      played_ = 0;
      if (--plays_ == 0 || decoded == 0) return;
      continue;
    }
    // Should the decoding ever fall behind, the music waits for it in silence.
    const std::size_t now = std::min(wanted, decoded - played_);
    if (now == 0) return;
    SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(&samples_[played_]), AUDIO_S16SYS,
                       static_cast<Uint32>(now * kSampleBytes), volume);
    stream += now * kSampleBytes;
    played_ += now;
    wanted -= now;
  }
}

}  // namespace tovila
