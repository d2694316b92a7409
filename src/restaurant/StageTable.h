// What a restaurant recipe is made of: a list of stages, each a list of steps that run in order.
// Places are in the units of the game's clip; a name is that of a child of the stage.
#pragma once

#include <array>
#include <optional>
#include <source_location>
#include <string>
#include <variant>
#include <vector>

#include "engine/Clock.h"
#include "engine/Geometry.h"

namespace tovila {

// The bowl appears with a flash. If it also slides to a place, the next step waits for that.
struct BowlIn {
  std::optional<Point> to;
};

struct SlideIn {
  std::string name;
  Point to;
};

// These two go on while the next step begins.
struct SlideOut {
  std::string name;
};
struct ZoomIn {};

// An item on offer.
struct Item {
  int number = 0;
  bool container = false;       // it gives out one piece, `obj`, for each of its frames
  std::optional<Point> target;  // in place of the stage's
  std::optional<double> tilt;   // how far it turns in the hand, for one held up by its end
};

// The item is carried to the bowl, which plays a segment and calls back.
struct DropIn {
  Item item;
  int againUpTo = 0;  // offered again for as long as the bowl stops on this frame or before
  std::string until;  // the call that ends the segment, if it is not the stage's `tweenfun`
};

// Every `moves` pointer moves step the bowl and the loader on, until the loader is full.
struct Stir {
  int moves = 0;
  int bowlFrames = 0;
  int loaderFrames = 0;
  int loaderFull = 0;
  int lastFrame = 0;  // of the bowl
  // How the part of the bowl that is held, `inHand`, goes with the hand: across, or up and down.
  Point follows{1, 0};
};

// The bowl steps on for as long as the pointer is held down.
struct HoldMix {
  int endFrame = 0;
  std::string loop;  // the sound meanwhile
};

// A tool is filled at `bowl` and emptied at `bowl1`, until that has reached `fullFrame`. The piece
// of a container is picked anew for each trip, and `bowl` plays the same segment for each.
struct TransferLoop {
  Item item;
  std::string loaded;   // what `bowl` calls
  std::string emptied;  // what `bowl1` calls
  Point bowl1;          // where it slides to
  Millis slideTime = 500ms;
  double hintHeight = 100;  // over the bowl that is to be served next
  int fullFrame = 0;
};

// The tray `bowl3` takes the place of both bowls, and each of its moulds gets a piece of the item.
struct MouldFill {
  Item item;
  Point itemTo;
  Point trayTo;
  Point bowlTo;
};

// One tap plays a clip on: the stove's switch, or a bowl's last segment.
struct Tap {
  std::string name;
  Point hint;
};

struct Appliance {
  enum class Kind { Oven, Fridge };
  Kind kind = Kind::Oven;
};

struct Shop {
  // For each line of the order, the number of the last shelf item that it takes. Its first one
  // follows the last of the line before.
  std::array<int, 6> lastOfLine;
  Point bucket;
  bool closingBubble = false;
};

struct Checkout {};

struct Decoration {
  std::array<int, 5> startFrames;  // of the layers
  std::string dropPart;            // the child of a topping that must touch the cake, or all of it
  Point showButton;
  Point banner;
};

using StepRow = std::variant<BowlIn, SlideIn, SlideOut, ZoomIn, DropIn, Stir, HoldMix, TransferLoop,
                             MouldFill, Tap, Appliance, Shop, Checkout, Decoration>;

// The label of a stage, which also remembers where the table writes its row, for the content check.
struct StageLabel : std::string {
  StageLabel(const char* label, std::source_location row = std::source_location::current())
      : std::string(label), row(row) {}
  std::source_location row;
};

struct StageRow {
  StageLabel label;
  std::string code;        // ends the names by which its stations call back
  double offerHeight = 0;  // of the hint over an item on offer
  Point target{};          // of the hint while an item is carried, from the bowl
  std::vector<StepRow> steps;
  Millis endDelay = 1500ms;
  // The next stage may be reached by way of the recipe's advert break, or of another label.
  bool advertBreak = false;
  std::string byWayOf;
};

struct RestaurantRecipe {
  std::string clip;
  double zoom = 0;              // what a close-up adds to the scale
  bool zoomsOutAtWipe = false;  // and not as soon as the stage's last step is done
  std::vector<StageRow> stages;
};

}  // namespace tovila
