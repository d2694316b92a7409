/*
 * Collects what a playthrough leaves behind: trace lines, numbered pictures and frame times.
 * Events arrive from the game's watcher and from the log and audio callbacks, while the player
 * hands its work to measure(), which adds up the time until a frame ends. At the end of a frame it
 * may draw, note the time and look for animations that have reached their middle. The constructor
 * opens the outputs, but watch() must be given a game before anything is measured or shot.
 */
#include "playthrough/Recorder.h"

#include <cairo.h>
#include <sys/resource.h>

#include <algorithm>
#include <iomanip>
#include <numbers>
#include <sstream>
#include <utility>

namespace tovila {
namespace {

constexpr int kShortestAnimation = 6;

double millisOf(std::chrono::duration<double, std::milli> time) { return time.count(); }

// Takes a copy because it sorts. The index is rounded down: of five values, a share of 0.5 gives
// the third, 0.99 the fourth and 1 the largest.
double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Gives a yardstick for the frame times: the median cost of copying one stage-sized picture on
// this machine. The median keeps a few disturbed rounds from counting.
double blitMillis() {
  const Bitmap from(kStageWidth, kStageHeight), to(kStageWidth, kStageHeight);
  cairo_paint(from.canvas().get());
  std::vector<double> times;
  for (int i = 0; i < 101; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const Canvas canvas = to.canvas();
    // Replaces the pixels instead of blending them, so that this measures a plain copy.
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(canvas.get(), from.surface(), 0, 0);
    cairo_paint(canvas.get());
    times.push_back(millisOf(std::chrono::steady_clock::now() - start));
  }
  return percentile(times, 0.5);
}

// A round tip that widens to `half` on each side, `length` below the point.
void drawTip(cairo_t* pen, double radius, double half, double length, Colour fill, double line) {
  // The y axis points down, so the arc from pi to two pi is the upper half. Its centre lies 11
  // below the point: a radius of 11 just touches the point, and the nail's 6 stays 5 short of it.
  cairo_new_path(pen);
  cairo_arc(pen, 0, 11, radius, std::numbers::pi, 2 * std::numbers::pi);
  cairo_line_to(pen, half, length);
  cairo_line_to(pen, -half, length);
  cairo_close_path(pen);
  setSource(pen, fill);
  // Keeps the path, which the outline below still needs.
  cairo_fill_preserve(pen);
  setSource(pen, Colour{0x5B3326});
  cairo_set_line_width(pen, line);
  cairo_stroke(pen);
}

// A fingertip on the point of the stage that is pressed, or that carries something, so that a
// still shows what is in the hand. The game itself draws none.
void drawFinger(const Bitmap& picture, Point at, bool pressed) {
  const Canvas canvas = picture.canvas();
  cairo_t* pen = canvas.get();
  // From here on lengths are in stage units, whatever the size of the picture: one twice as wide
  // as the stage gets a finger twice as large.
  const double scale = picture.width() / double{kStageWidth};
  cairo_scale(pen, scale, scale);
  cairo_translate(pen, at.x, at.y);
  if (pressed) {
    cairo_arc(pen, 0, 0, 15, 0, 2 * std::numbers::pi);
    setSource(pen, Colour{0xFFFFFF}, 0.5);
    cairo_fill_preserve(pen);
    setSource(pen, Colour{0x5B3326}, 0.8);
    cairo_set_line_width(pen, 3);
    cairo_stroke(pen);
  }
  // The finger comes from the lower right, its tip on the point, its nail a smaller copy of it.
  cairo_rotate(pen, -std::numbers::pi / 5);
  drawTip(pen, 11, 12, 74, Colour{0xF7C6A3}, 3);
  drawTip(pen, 6, 6, 20, Colour{0xFFE6D8}, 1.5);
  picture.markChanged();
}

}  // namespace

Recorder::Recorder(Options options, Headless& outside) : options_(std::move(options)) {
  if (options_.bench || !options_.shots.empty()) target_ = Bitmap(options_.width, options_.height);
  if (!options_.shots.empty()) std::filesystem::create_directories(options_.shots);
  if (!options_.trace.empty()) {
    trace_.open(options_.trace);
    if (!trace_) throw std::runtime_error("cannot write " + options_.trace);
  }
  // Both callbacks hold this recorder's address, so it must not move while they are in use.
  outside.log.onWrite = [this](std::string_view line) { write("log", line); };
  outside.audio.onPlay = [this](const Sound& sound) { write("sound", sound.name); };
}

// Null detaches the recorder. The events, last step and picture numbers are kept, so counts run on
// across a restart.
void Recorder::watch(Game* game) {
  game_ = game;
  if (!game) return;
  game->root().watcher = [this](std::string_view kind, std::string_view value) {
    // Carrying is logged but does not replace the last step, which names pictures and says in a
    // failure how far the game had come.
    if (kind != "carry") lastStep_ = value;
    events_[std::string(kind)].emplace_back(value);
    write(kind, value);
  };
}

void Recorder::write(std::string_view kind, std::string_view value) {
  if (!trace_.is_open()) return;
  // Lines that come while no game is watched, such as logs during its construction, get the time
  // 0.
  trace_ << (game_ ? game_->stage().clock().now().count() : 0) << ' ' << kind << ' ' << value
         << '\n';
}

void Recorder::pointer(std::string_view kind, Point at) {
  write(kind, std::to_string(std::lround(at.x)) + ' ' + std::to_string(std::lround(at.y)));
}

// Work between two ticks belongs to the frame that the next tick ends: a press of 2 ms and a tick
// of 5 ms make a frame of 7 ms. The benchmark's drawing is inside the timed part, and the pictures
// are taken after it so that they do not slow the figures.
void Recorder::measure(const Action& work, bool endsFrame) {
  const auto start = Stopwatch::now();
  work();
  if (endsFrame && options_.bench) game_->renderer().draw(game_->stage());
  frameTime_ += Stopwatch::now() - start;
  if (!endsFrame) return;
  if (options_.bench) {
    // Empties the sum, so that the next frame starts from zero.
    const double millis = millisOf(std::exchange(frameTime_, {}));
    frameTimes_.push_back(millis);
    if (millis > worstMillis_) {
      worstMillis_ = millis;
      worstFrame_ =
          std::to_string(game_->stage().clock().now().count()) + ':' + game_->root().currentLabel();
    }
  }
  if (!options_.shots.empty()) shootAnimations(game_->root().screen().view());
}

void Recorder::shootAnimations(const Node& node) {
  if (!node.visible) return;
  for (const auto& child : node.children()) shootAnimations(*child);
  const auto* clip = dynamic_cast<const Clip*>(&node);
  if (!clip) return;
  // Forgets a clip that has stopped, so that its next animation gets a middle of its own. A loop
  // has no end to take the middle of.
  if (!(clip->playing() || clip->lingering()) || clip->definition().plays == Plays::Loop) {
    middles_.erase(clip->look());
    return;
  }
  const Stage& stage = game_->stage();
  const int length = clip->nextStop() - clip->currentFrame() + clip->definition().linger;
  // With 20 frames to the next stop and 4 of linger, the picture is due 12 ticks from now. An
  // animation under the shortest length gets 0, which no later tick matches.
  const std::uint64_t middle = length < kShortestAnimation ? 0 : stage.ticks() + length / 2;
  // An entry already there is kept, so the middle stays where it was planned when the animation
  // was first seen, though the length left shrinks with every frame. The gap of 200 ms lets clips
  // that reach their middles together share one picture.
  if (middles_.try_emplace(clip->look(), middle).first->second == stage.ticks() &&
      game_->stage().clock().now() - lastShot_ > 200ms)
    shot(lastStep_ + "-playing");
}

void Recorder::shot(std::string_view name) {
  if (options_.shots.empty()) return;
  lastShot_ = game_->stage().clock().now();
  std::ostringstream file;
  file << std::setw(4) << std::setfill('0') << ++shots_ << '-' << game_->root().currentLabel()
       << '-' << name << ".png";
  std::string flat = file.str();
  // Labels and names may hold slashes, which would otherwise point into folders. A finished name
  // looks like 0012-page21-stuck.png.
  std::ranges::replace(flat, '/', '-');
  const Bitmap picture =
      game_->renderer().capture(game_->stage(), kStageRect, options_.width, options_.height);
  const Pointer& pointer = game_->stage().pointer();
  if (pointer.pressed() || carriesSomething())
    drawFinger(picture, pointer.position(), pointer.pressed());
  if (!picture.savePng(options_.shots + '/' + flat))
    throw std::runtime_error("cannot write " + flat);
}

// A tool that has done its stroke may stay on the pointer at its empty frame until the next
// pick: once the finger is lifted, the hand is empty.
bool Recorder::carriesSomething() const {
  const Node* carried = game_->stage().pointer().dragged();
  const GameRoot& root = game_->root();
  return carried && (carried != &root.view().child("dragMc") || !root.dragMc.idle());
}

std::string Recorder::benchLine() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::ostringstream line;
  line << std::fixed << std::setprecision(3) << "blit_ms=" << blitMillis()
       << " p50_ms=" << percentile(frameTimes_, 0.5) << " p99_ms=" << percentile(frameTimes_, 0.99)
       << " max_ms=" << percentile(frameTimes_, 1) << std::setprecision(1)
       << " peak_mib=" << static_cast<double>(usage.ru_maxrss) / 1024
       << " worst_at=" << worstFrame_;
  return line.str();
}

}  // namespace tovila
