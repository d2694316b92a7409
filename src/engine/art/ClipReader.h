// Builds the definition of one clip, and of all that it uses, from the clip files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/art/Attributes.h"
#include "engine/art/ClipDefinition.h"
#include "engine/art/XmlFile.h"

namespace tovila {

class Library;

class ClipReader {
 public:
  using Definition = std::shared_ptr<const ClipDefinition>;

  explicit ClipReader(Library& library) : library_(library) {}

  // Throws a `ContentError` that names the faulty line and the lines that led to it.
  Definition read(const std::string& name, const Params& params);

 private:
  // Where reading stands: the file, the params in force, and the clip that asked for this one.
  struct Context {
    const XmlFile* file = nullptr;
    Params params;
    const Context* user = nullptr;
    int depth = 0;
  };

  const XmlFile& file(const std::string& name);
  std::pair<const XmlFile*, pugi::xml_node> locate(const std::string& name, const Context& user);
  Definition readNamed(const std::string& name, const Params& given, const Context& user);
  Definition readBody(pugi::xml_node node, ClipDefinition timing, const Context& context);
  void readChildren(pugi::xml_node parent, const Context& context, ClipDefinition& clip);
  void readChild(pugi::xml_node node, const Context& context, ClipDefinition& clip);
  void readRepeat(pugi::xml_node node, const Params& lists, Context context, ClipDefinition& clip);
  Element readElement(pugi::xml_node node, Attributes& attributes, const Context& context,
                      int frames);
  void readUse(Attributes& attributes, Ease ease, bool hasOn, const Context& context,
               Element& element);

  Library& library_;
  std::map<std::string, XmlFile> files_;
  std::map<std::tuple<pugi::xml_node, const XmlFile*, Params>, Definition> built_;
};

}  // namespace tovila
