#include "playthrough/screens/CookingSigns.h"

#include <algorithm>

#include "engine/Shapes.h"
#include "pages/cooking/CarryWay.h"

namespace tovila {
namespace {

// The way that a thing to be carried will go is neither an arrow to follow nor a stroke's line.
void collect(const Node& node, std::vector<const Sprite*>& sprites) {
  if (!node.visible || node.isMask || node.alpha <= 0) return;
  if (node.name == cooking::CarryWay::kName) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) sprites.push_back(sprite);
  for (const auto& child : node.children()) collect(*child, sprites);
}

std::vector<const Sprite*> spritesOn(const Node& screen) {
  std::vector<const Sprite*> sprites;
  collect(screen, sprites);
  return sprites;
}

bool shows(const Sprite& sprite, std::string_view picture) {
  return sprite.picture()->file().find("pictures/" + std::string(picture)) != std::string::npos;
}

bool isProp(const Sprite& sprite) {
  constexpr std::string_view kOthers[] = {"rooms/kitchen.", "rooms/counter", "cooks/", "ui/",
                                          "effects/shadow", "cooking/line-"};
  return std::ranges::none_of(kOthers, [&](auto other) { return shows(sprite, other); });
}

}  // namespace

std::optional<HintArrow> hintArrowOn(const Node& screen) {
  for (const Sprite* sprite : spritesOn(screen)) {
    // The showing hand, which taps a knob, points with its fingertip as the arrow does.
    if (!shows(*sprite, "ui/hint-arrow") && !shows(*sprite, "ui/pointing-hand")) continue;
    // The picture bobs, and rides up over what is carried; the arrow's own place stands still.
    const Node* bobbing = sprite->parent();
    const Matrix holder = (bobbing->ridesOverCarried ? bobbing->parent() : bobbing)->toStage();
    const Point tip = holder.apply(Point{});
    return HintArrow{tip, (holder.apply(Point{0, 1}) - tip) * (1 / holder.scaleY())};
  }
  return std::nullopt;
}

std::vector<Point> dottedLineOn(const Node& screen) {
  std::vector<Point> line;
  for (const Sprite* sprite : spritesOn(screen)) {
    if (!shows(*sprite, line.empty() ? "cooking/line-start" : "cooking/line-")) continue;
    line.push_back(sprite->toStage().apply(Point{}));
    if (shows(*sprite, "cooking/line-end")) break;
  }
  return line;
}

bool propAt(const Node& screen, Point point) {
  return std::ranges::any_of(spritesOn(screen), [&](const Sprite* sprite) {
    return isProp(*sprite) && sprite->covers(point);
  });
}

std::optional<Point> spotPointedAt(const Node& screen, const HintArrow& arrow) {
  constexpr int kReach = 110;
  for (int distance = 0; distance <= kReach; distance += 3) {
    if (!propAt(screen, arrow.tip + arrow.direction * distance)) continue;
    for (const int further : {24, 12, 0}) {
      const Point spot = arrow.tip + arrow.direction * (distance + further);
      if (propAt(screen, spot)) return spot;
    }
  }
  return std::nullopt;
}

}  // namespace tovila
