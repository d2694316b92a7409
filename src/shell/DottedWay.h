// A dotted way that bows from a thing to where it is to be carried, keeping to the stage and clear
// of what it must not cover. It is only drawn: it takes no presses and changes nothing of a step.
#pragma once

#include <optional>
#include <vector>

#include "engine/art/Library.h"

namespace tovila {

class DottedWay {
 public:
  // What the playthrough and the tests know it by.
  static constexpr std::string_view kName = "carryWay";

  explicit DottedWay(Library& library) : library_(library) {}
  DottedWay(const DottedWay&) = delete;
  DottedWay& operator=(const DottedWay&) = delete;
  ~DottedWay() { clear(); }

  // What of a person the way keeps clear of: the face.
  static Rect headOf(const Node& person);
  // What shows of a person who stands behind a counter: the face, the arms and the apron.
  static Rect bustOf(const Node& person);
  // What a way leaves from where a thing marks the one spot of it that is meant.
  static Rect around(Point spot);

  // How far short of its target the head's tip stops, so that it does not hide what it points at.
  static constexpr double kShort = 44;

  // Lays the way in `parent`, from the thing that covers `from` to `target`, clear of the
  // `obstacles`; all of them on the stage. Where the two lie too close, nothing shows. A small
  // target among others like it is better touched, with little or even a negative `stopShort`.
  void lay(Node& parent, const Rect& from, Point target, std::vector<Rect> obstacles,
           double stopShort = kShort);
  void clear();

 private:
  // A way of `length` from `start` on, bowing `bow` to its left in the middle.
  struct Shape {
    Point start, along;  // `along` of length 1
    double length = 0, bow = 0;

    Point at(double t) const;  // from 0 at the start to 1 at the head
  };

  static std::optional<Shape> best(const Rect& from, Point target,
                                   const std::vector<Rect>& obstacles, double stopShort);
  void draw(Node& parent, const Shape& shape);

  Library& library_;
  std::shared_ptr<Clip> way_;
  Shape laid_;
};

}  // namespace tovila
