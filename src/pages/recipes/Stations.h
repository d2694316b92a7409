// What several recipes do alike, each written once: cutting butter, snipping a packet open and
// pouring it, and slicing strawberries. A recipe gives the names of its steps, props and frames.
#pragma once

#include <array>

#include "pages/cooking/Recipe.h"

namespace tovila::cooking {

// A knife or scissors: its frame on the pointer, what taking it up and putting it down again
// show, and the sound of its stroke.
struct Tool {
  int carried;
  Act takeUp;
  Acts putDown;
  Effect sound;
};

struct ButterStation {
  std::array<std::string, 7> steps;  // their names, in the order of play
  std::string then;                  // the step that clears away
  Millis unwrapping;
  int firstArrow;  // of three in a row
};

// From the knife coming in to the last cut. The board must be on the counter.
Steps cutButter(const ButterStation& station);

// A packet is snipped open by a stroke of the scissors, which are then put down, and it is
// carried whole to where it is poured; a miss puts it back on the counter. A row: the two steps'
// names, the press that takes up the scissors, their arrow, what the cut plays, the press that
// takes up the packet, the packet and its frame on the pointer, where it is poured and what that
// plays; last, what the first step does before it asks.
struct Packet {
  std::string snip, pour;
  Prompt scissors;
  int arrow;
  Act opens;
  Prompt take;
  std::string packet;
  int carried;
  DragStep into;
  Act poured;
  Acts before;
};

Steps snipAndPour(const Tool& scissors, const Packet& packet);

// Four strawberries, one at a time: each is taken from the punnet onto the board, sliced along
// the arrow after its number, and served onto the plate. The punnet and the plate show the
// berry's number by their frames, starting at 1.
struct StrawberryStation {
  std::string zones;  // each zone is on the hint frame after its number
  std::string punnet, plate;
  DragStep board, dish;
  Tool knife;
  Millis pause;                        // after each drop
  std::optional<Millis> afterSlicing;  // without it, the slicing clip calls the next step
};

// A row: its number; the names of its three steps and of the one after them; the numbers of the
// zones to press for each step; its frames on the pointer, from the punnet and from the board;
// what the board shows when it lands, is sliced, is taken off, or is missed.
struct Strawberry {
  int number;
  std::array<std::string, 4> steps;
  std::array<int, 3> zones;
  int fetched, served;
  Act onBoard, sliced, offBoard, missed;
};

Steps sliceStrawberry(const StrawberryStation& station, const Strawberry& berry);

}  // namespace tovila::cooking
