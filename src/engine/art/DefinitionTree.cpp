/*
 * Searches and walks definitions without regard to frames. findIn matches a path from one clip
 * downwards; follow and findIn call each other, one step of the path at a time. DefinitionTree
 * indexes named elements once, so that findDeep can start at any depth and then go on with follow.
 * It keeps a reference to the root and pointers to elements, so the root must outlive it.
 */
#include "engine/art/DefinitionTree.h"

namespace tovila {
namespace {

void addChildren(const ClipDefinition& clip, std::string_view name, Elements& found) {
  for (const Element& element : clip.elements) {
    if (element.name == name) found.push_back(&element);
    // Elements without a name are looked through, so what they hold counts as lying directly in
    // this clip; a named one must be a step of the path.
    if (element.name.empty() && element.clip) addChildren(*element.clip, name, found);
  }
}

// The elements that the rest of the path names below each of `from`.
Elements follow(const Elements& from, std::string_view rest) {
  if (rest.empty()) return from;
  Elements found;
  for (const Element* element : from)
    if (element->clip) {
      const Elements below = findIn(*element->clip, rest);
      found.insert(found.end(), below.begin(), below.end());
    }
  return found;
}

void visitTimelines(const ClipDefinition& clip, bool own,
                    const std::function<void(const ClipDefinition&)>& visit,
                    std::set<const ClipDefinition*>& seen) {
  // A clip shown in step is not marked as seen, because the same clip may also be placed elsewhere
  // and must then still be visited.
  if (own && !seen.insert(&clip).second) return;
  if (own) visit(clip);
  // The scripts of a clip that is shown in step with another do not run.
  for (const Element& element : clip.elements)
    if (element.clip)
      visitTimelines(*element.clip, element.kind == Element::Kind::Place, visit, seen);
}

}  // namespace

Elements findIn(const ClipDefinition& clip, std::string_view path) {
  const auto slash = path.find('/');
  Elements first;
  addChildren(clip, path.substr(0, slash), first);
  return follow(first,
                slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1));
}

DefinitionTree::DefinitionTree(const ClipDefinition& root, std::string_view unlisted)
    : root_(root) {
  std::set<const ClipDefinition*> seen;
  add(root, unlisted, seen);
}

void DefinitionTree::add(const ClipDefinition& clip, std::string_view unlisted,
                         std::set<const ClipDefinition*>& seen) {
  if (!seen.insert(&clip).second) return;
  for (const Element& element : clip.elements) {
    if (!element.name.empty()) named_.emplace(element.name, &element);
    // The unlisted element is itself indexed; just its clip is passed over, unless another element
    // leads there.
    if (element.clip && (unlisted.empty() || element.name != unlisted))
      add(*element.clip, unlisted, seen);
  }
}

Elements DefinitionTree::findDeep(std::string_view path) const {
  const auto slash = path.find('/');
  Elements first;
  const auto [begin, end] = named_.equal_range(path.substr(0, slash));
  for (auto named = begin; named != end; ++named) first.push_back(named->second);
  return follow(first,
                slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1));
}

void DefinitionTree::forEachTimeline(
    const std::function<void(const ClipDefinition&)>& visit) const {
  std::set<const ClipDefinition*> seen;
  visitTimelines(root_, true, visit, seen);
}

}  // namespace tovila
