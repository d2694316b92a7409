/*
 * Builds the steps of a cooking scene as values that do nothing until they are run on a Kitchen.
 * Each act pairs a function with mentions of the nodes, clips and frames it uses, so these can be
 * read without running it. Nodes are looked up by path at the moment of running, so one act can be
 * built before its kitchen is at hand. Compound acts run others inside their own function and have
 * to state the mentions themselves.
 */
#include "pages/cooking/Acts.h"

#include "pages/cooking/Kitchen.h"

namespace tovila::cooking {
namespace {

constexpr Millis kGlide = 1000ms;
constexpr double kReplayX = 1096;

Mention thing(const std::string& path) { return {.path = path}; }
// An empty frame means that the act names no particular one, as in stepFrame and playOn.
Mention clipAt(const std::string& path, decltype(Mention::frame) frame = {}) {
  return {.path = path, .frame = std::move(frame), .clip = true};
}

}  // namespace

Act all(const Acts& acts) {
  // Gathers the mentions of the inner acts in their order, repeats included, so that the group
  // declares all that its members do.
  std::vector<Mention> mentions;
  for (const Act& act : acts)
    mentions.insert(mentions.end(), act.mentions().begin(), act.mentions().end());
  // The list is captured by copy, so the caller's own may go before the act runs.
  return {[=](Kitchen& kitchen) { kitchen.run(acts); }, std::move(mentions)};
}

Act sound(Effect effect) {
  // Names no node or clip, hence the empty list of mentions.
  return {[=](Kitchen& kitchen) { kitchen.root.sounds.play(effect); }, {}};
}

Act silence(Channel channel) {
  return {[=](Kitchen& kitchen) { kitchen.root.sounds.stop(channel); }, {}};
}

Act show(const std::string& path) {
  return {[=](Kitchen& kitchen) { kitchen.node(path).visible = true; }, {thing(path)}};
}

Act hide(const std::string& path) {
  return {[=](Kitchen& kitchen) { kitchen.node(path).visible = false; }, {thing(path)}};
}

Act putBack(const std::string& path) {
  return {[=](Kitchen& kitchen) { kitchen.putBack(kitchen.node(path)); }, {thing(path)}};
}

Act setX(const std::string& path, double x) {
  // Jumps there at once and leaves y alone; slide() makes the same change as a movement.
  return {[=](Kitchen& kitchen) { kitchen.node(path).x = x; }, {thing(path)}};
}

Act setFrame(const std::string& path, int frame) {
  // The mention carries the same frame as the function; a change to one must be made to the other.
  return {[=](Kitchen& kitchen) { kitchen.clip(path).gotoAndStop(frame); }, {clipAt(path, frame)}};
}

Act setFrame(const std::string& path, const std::string& label) {
  return {[=](Kitchen& kitchen) { kitchen.clip(path).gotoAndStop(label); }, {clipAt(path, label)}};
}

Act stepFrame(const std::string& path, int by) {
  return {[=](Kitchen& kitchen) {
            Clip& clip = kitchen.clip(path);
            // Counted from the frame at the moment of running: by -1, a clip on frame 5 goes to 4.
            // The target is unknown when the act is built, so the mention has no frame.
            clip.gotoAndStop(clip.currentFrame() + by);
          },
          {clipAt(path)}};
}

Act play(const std::string& path, int frame) {
  return {[=](Kitchen& kitchen) { kitchen.clip(path).gotoAndPlay(frame); }, {clipAt(path, frame)}};
}

Act play(const std::string& path, const std::string& label) {
  return {[=](Kitchen& kitchen) { kitchen.clip(path).gotoAndPlay(label); }, {clipAt(path, label)}};
}

Act playOn(const std::string& path) {
  // Goes on from the frame on which the clip stands, unlike the two play() acts, which jump first.
  return {[=](Kitchen& kitchen) { kitchen.clip(path).play(); }, {clipAt(path)}};
}

Act scene(int frame) {
  // The path belongs to the kitchen and is unknown while the act is built, so the mention points
  // to the member of Parts instead.
  return {[=](Kitchen& kitchen) { kitchen.clip(kitchen.parts.props).gotoAndStop(frame); },
          {{.part = &Parts::props, .frame = frame, .clip = true}}};
}

Act hint(int frame) {
  return {[=](Kitchen& kitchen) { kitchen.hints().gotoAndStop(frame); },
          {{.part = &Parts::hints, .frame = frame, .clip = true}}};
}

Act park() {
  return {[](Kitchen& kitchen) { kitchen.root.dragMc.park(); }, {}};
}

Act showPointer() {
  return {[](Kitchen& kitchen) { kitchen.root.stage.pointer().showCursor(); }, {}};
}

Act glide(const std::string& path, Place to, Millis delay) {
  return {[=](Kitchen& kitchen) {
            // One scale serves both axes, so the node keeps its proportions if they were equal.
            // The delay comes on top of the fixed duration: moveTo(), with 300 ms, arrives after
            // 1300 ms.
            kitchen.scope.tween(kitchen.node(path), {.x = to.x,
                                                     .y = to.y,
                                                     .scaleX = to.scale,
                                                     .scaleY = to.scale,
                                                     .duration = kGlide,
                                                     .delay = delay,
                                                     .ease = Ease::Strong});
          },
          {thing(path)}};
}

Act slide(const std::string& path, double x) { return glide(path, {.x = x}); }

Act slideIn(const std::string& path, double x, Millis delay) {
  // Built once here and copied into the function, which only has to run it.
  const Act glideIn = glide(path, {.x = x}, delay);
  return {[=](Kitchen& kitchen) {
            glideIn(kitchen);
            // Started in the same call as the glide and not given its delay, so a delayed glide
            // does not hold this effect back.
            kitchen.root.stage.transitions().photoIn(kitchen.node(path), 600ms);
          },
          {thing(path)}};
}

Act moveTo(const std::string& path, double x) { return glide(path, {.x = x}, 300ms); }

Act appear(const std::string& path) {
  // Takes the default duration of zoomIn(). The zoom and the 1200 ms photo effect are started
  // together, and one mention covers both, as they share the path.
  const Act zoom = zoomIn(path);
  return {[=](Kitchen& kitchen) {
            zoom(kitchen);
            kitchen.root.stage.transitions().photoIn(kitchen.node(path), 1200ms);
          },
          {thing(path)}};
}

Act zoomIn(const std::string& path, Millis duration) {
  return {[=](Kitchen& kitchen) {
            kitchen.root.stage.transitions().zoomIn(kitchen.node(path), duration);
          },
          {thing(path)}};
}

Act zoomOut(const std::string& path, Millis duration) {
  return {[=](Kitchen& kitchen) {
            kitchen.root.stage.transitions().zoomOut(kitchen.node(path), duration);
          },
          {thing(path)}};
}

Act fadeIn(const std::string& path, Millis duration) {
  return {[=](Kitchen& kitchen) {
            kitchen.root.stage.transitions().fadeIn(kitchen.node(path), duration);
          },
          {thing(path)}};
}

Act finale(Millis replayDelay) {
  return {[=](Kitchen& kitchen) {
            kitchen.root.playStars();
            // The stars and the panel start at once; only the replay button waits.
            kitchen.root.stage.transitions().flyIn(kitchen.node(kitchen.parts.panel),
                                                   Compass::Right, kGlide);
            // Built while running, because its path comes from the kitchen. The mentions of this
            // inner act are lost with it, so the list below names the replay part itself. With a
            // delay of 2000 ms the button arrives after 3000 ms.
            glide(kitchen.parts.replay, {.x = kReplayX}, replayDelay)(kitchen);
          },
          {{.part = &Parts::panel}, {.part = &Parts::replay}}};
}

}  // namespace tovila::cooking
