// What listeners receive, and the event types that the engine itself sends.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace tovila {

class Node;

namespace event {
// On the pointer's target, bubbling up to the stage.
inline constexpr std::string_view kDown = "down";
inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kMove = "move";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kOver = "over";
inline constexpr std::string_view kOut = "out";
// On each node that the pointer enters or leaves, counting its children as part of it.
inline constexpr std::string_view kRollOver = "rollOver";
inline constexpr std::string_view kRollOut = "rollOut";
// On the clip whose frame script gave a command that it does not know itself, bubbling.
inline constexpr std::string_view kCue = "cue";
// On every node of a tree that joins or leaves the stage.
inline constexpr std::string_view kAddedToStage = "addedToStage";
inline constexpr std::string_view kRemovedFromStage = "removedFromStage";
// On the stage alone.
inline constexpr std::string_view kTick = "tick";
inline constexpr std::string_view kKeyDown = "keyDown";
inline constexpr std::string_view kActivate = "activate";
inline constexpr std::string_view kDeactivate = "deactivate";
inline constexpr std::string_view kExiting = "exiting";
}  // namespace event

enum class Key { Back, Menu, Search, Other };

struct Event {
  std::string_view type;
  Node* target = nullptr;
  Node* currentTarget = nullptr;  // the node whose listener runs
  Point position{};               // of the pointer, on the stage
  Key key = Key::Other;
  std::span<const std::string> words;  // of a cue: the command, then its arguments

  bool bubbles = true;
  bool cancelled = false;
  bool defaultPrevented = false;

  // The remaining listeners of this node still run.
  void stopPropagation() { bubbles = false; }
  void stopImmediatePropagation() {
    bubbles = false;
    cancelled = true;
  }
  void preventDefault() { defaultPrevented = true; }
};

}  // namespace tovila
