// Keeps an element on the thing that its `over` attribute names, so a position is said once.
#pragma once

namespace tovila {

class Node;
struct Element;

// Does nothing while the thing is absent or has no bounds.
void follow(Node& node, const Element& element, double time);

}  // namespace tovila
