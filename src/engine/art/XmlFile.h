// A parsed XML file of the game's data, which can say on which line a node stands.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace tovila {

class XmlFile {
 public:
  // `name` is the path within the data folder. Throws a `ContentError` if it is not well formed.
  XmlFile(std::string name, const std::string& text);

  const std::string& name() const { return name_; }
  pugi::xml_node root() const { return document_.document_element(); }
  // As "clips/shell/title.xml:12".
  std::string placeOf(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

 private:
  std::string placeAt(std::ptrdiff_t offset) const;

  std::string name_;
  std::vector<std::ptrdiff_t> lineEnds_;
  pugi::xml_document document_;
};

}  // namespace tovila
