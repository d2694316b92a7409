// A clip as its file describes it, with all params and sums worked out. Shared by its instances.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/TextField.h"
#include "engine/art/Picture.h"
#include "engine/art/Track.h"

namespace tovila {

struct ClipDefinition;

struct Motion {
  double Node::*property;
  Track track;
};

struct Anchor {
  enum class Pin { Origin, Middle, Top };

  std::string path;
  Pin pin = Pin::Middle;
};

// One thing that a clip holds.
struct Element {
  enum class Kind : unsigned char { Picture, Box, Zone, Text, Place, InStep };
  struct Text {
    TextStyle style;
    std::string value;
  };

  Kind kind = Kind::Picture;
  Input input = Input::Normal;
  bool visible = true;
  bool mask = false;
  bool front = false;
  bool ridesOverCarried = false;
  std::string name;
  FrameSet on;
  std::vector<Motion> motions;
  double detail = 1;
  std::shared_ptr<const Filters> filters;
  std::shared_ptr<const Anchor> anchor;

  std::shared_ptr<const Picture> picture;
  std::optional<Colour> colour;
  Rect area;
  double radius = 0;
  std::shared_ptr<const Text> text;
  std::shared_ptr<const ClipDefinition> clip;
  // The clip's frame for each frame of the holder; none if they are the same.
  std::optional<Track> clipFrames;

  double clipTime(double time) const { return clipFrames ? clipFrames->at(time) : time; }
};

struct Command {
  enum class Verb { Stop, Play, Goto, Hide, Set, SetFrame, Cue };

  Verb verb = Verb::Cue;
  std::vector<std::string> words;
  double Node::*property = nullptr;
  double value = 0;
};

struct Script {
  FrameSet on;
  std::vector<Command> commands;
  std::string place;  // file and line
};

enum class Plays { No, Once, Loop };

struct ClipDefinition {
  std::string place;  // file and line
  int frames = 1;
  Plays plays = Plays::No;
  int linger = 0;         // the ticks by which the picture of each segment outlasts its frames
  bool anchored = false;  // whether any element has an anchor
  std::vector<Element> elements;
  std::vector<std::pair<std::string, int>> labels;
  std::vector<Script> scripts;
};

}  // namespace tovila
