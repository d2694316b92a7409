#include "pages/cooking/Kitchen.h"

#include "engine/ContentError.h"

namespace tovila::cooking {

Node& Kitchen::node(std::string_view path) const {
  constexpr std::string_view kCarried = "dragMc/";
  if (path.starts_with(kCarried)) return root.dragMc.clip().child(path.substr(kCarried.size()));
  if (Node* found = view_.findDeep(path)) return *found;
  throw ContentError(view_.describe(), "has no \"" + std::string(path) + '"');
}

Clip& Kitchen::clip(std::string_view path) const {
  Node& found = node(path);
  if (auto* clip = dynamic_cast<Clip*>(&found)) return *clip;
  throw ContentError(found.describe(), "is not a clip");
}

void Kitchen::run(const Acts& acts) {
  for (const Act& act : acts) act(*this);
}

}  // namespace tovila::cooking
