// A clip's definition seen on all its frames at once, so that what code asks of it can be checked
// before any of it is shown.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/art/ClipDefinition.h"

namespace tovila {

using Elements = std::vector<const Element*>;

// As `Node::find`, on any frame: every element that the path may name.
Elements findIn(const ClipDefinition& clip, std::string_view path);

class DefinitionTree {
 public:
  // What lies inside an element named `unlisted` is left out.
  explicit DefinitionTree(const ClipDefinition& root, std::string_view unlisted = {});

  // As `Node::findDeep`, on any frame.
  Elements findDeep(std::string_view path) const;
  // Each clip whose scripts may run, from the root down, once.
  void forEachTimeline(const std::function<void(const ClipDefinition&)>& visit) const;

 private:
  void add(const ClipDefinition& clip, std::string_view unlisted,
           std::set<const ClipDefinition*>& seen);

  const ClipDefinition& root_;
  std::multimap<std::string, const Element*, std::less<>> named_;
};

}  // namespace tovila
