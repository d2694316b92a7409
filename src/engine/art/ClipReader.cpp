/*
 * Turns a clip's XML into a definition by recursive descent. readNamed finds the clip, binds its
 * params and checks its timing; readBody then reads the children, and those that use other named
 * clips come back to readNamed. A Context goes down with the calls and links to its user's, which
 * lets names be looked up and params be filled in along the way. Finished definitions are
 * remembered in the reader, and those read without params in the library too. Faults are thrown as
 * plain exceptions and gain their place in readChildren or read.
 */
#include "engine/art/ClipReader.h"

#include "engine/ContentError.h"
#include "engine/art/ElementReader.h"
#include "engine/art/Library.h"

namespace tovila {
namespace {

using Kind = Element::Kind;
using Fault = std::invalid_argument;

// A clip under construction has just an empty entry in built_, so one that uses itself would
// recurse without end; the depth counted in Context stops it. Groups and inline clips keep their
// holder's context and add no depth.
constexpr int kDeepestUse = 40;

pugi::xml_node clipIn(const XmlFile& file, const std::string& id) {
  return file.root().find_child_by_attribute("clip", "id", id.c_str());
}

// The clip's defaults, overlaid with what its user gives.
Params bindParams(std::string_view declared, const Params& given, const std::string& clip) {
  Params params;
  for (const auto word : words(declared)) {
    const std::size_t equals = word.find('=');
    const std::string name(word.substr(0, equals));
    // A given value wins over the default. A default is expanded with the params bound so far, so
    // it can refer to those declared before it, but not to later ones. A word without = has no
    // default and must be given.
    if (const auto value = given.find(name); value != given.end())
      params[name] = value->second;
    else if (equals != std::string_view::npos)
      params[name] = expand(word.substr(equals + 1), params);
    else
      throw Fault((clip + " needs the param ").append(name));
  }
  // Attributes that a use or place does not know arrive here as params, so this is where a
  // misspelt one is caught.
  for (const auto& entry : given)
    if (!params.contains(entry.first)) throw Fault(clip + " has no param " + entry.first);
  return params;
}

// A clip that holds nothing yet.
ClipDefinition readTiming(Attributes& attributes) {
  ClipDefinition clip;
  clip.frames = wholeNumber(attributes.take("frames").value_or("1"));
  clip.plays =
      attributes.choice("plays", Plays::No, {{"once", Plays::Once}, {"loop", Plays::Loop}});
  clip.linger = wholeNumber(attributes.take("linger").value_or("0"));
  if (clip.frames < 1) throw Fault("a clip has at least one frame");
  return clip;
}

// "3-6" counts; anything else is a list of words.
std::vector<std::string> valuesOf(const std::string& list) {
  std::vector<std::string> values;
  const auto ends = split(list, '-');
  if (ends.size() == 2 && sum(ends[0]) && sum(ends[1]) && words(list).size() == 1) {
    // A range includes both ends and counts only upwards: 3-6 gives 3, 4, 5 and 6, while 6-3 gives
    // nothing.
    for (int i = wholeNumber(ends[0]); i <= wholeNumber(ends[1]); ++i)
      values.push_back(std::to_string(i));
  } else {
    for (const auto word : words(list)) values.emplace_back(word);
  }
  return values;
}

int within(const ClipDefinition& clip, int frame) {
  if (frame >= 1 && frame <= clip.frames) return frame;
  throw Fault("the clip has no frame " + std::to_string(frame));
}

}  // namespace

// The empty context has no file, so the name must be of the form file:id; a bare id finds nothing
// here.
ClipReader::Definition ClipReader::read(const std::string& name, const Params& params) {
  try {
    return readNamed(name, params, {});
  } catch (const Fault& fault) {
    throw ContentError(name, fault.what());
  }
}

const XmlFile& ClipReader::file(const std::string& name) {
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  const std::string path = "clips/" + name + ".xml";
  // Contexts and the keys of built_ hold pointers into files_; a std::map leaves its entries in
  // place as others are added, so they stay valid.
  return files_.try_emplace(name, path, library_.read(path)).first->second;
}

std::pair<const XmlFile*, pugi::xml_node> ClipReader::locate(const std::string& name,
                                                             const Context& user) {
  if (const std::size_t colon = name.find(':'); colon != std::string::npos) {
    const XmlFile& named = file(name.substr(0, colon));
    if (const auto node = clipIn(named, name.substr(colon + 1))) return {&named, node};
  }
  // A bare id may have come as a param, from the file of any clip on the way here.
  for (const Context* context = &user; context && context->file; context = context->user)
    if (const auto node = clipIn(*context->file, name)) return {context->file, node};
  throw Fault("there is no clip " + name);
}

ClipReader::Definition ClipReader::readNamed(const std::string& name, const Params& given,
                                             const Context& user) {
  if (user.depth > kDeepestUse) throw Fault(name + " holds itself");
  const auto [source, node] = locate(name, user);
  // Given values may be bare ids, which can mean different clips in different files, so the user's
  // file is part of the key when there are any. The reference stays good while nested reads add
  // entries to the map.
  Definition& built = built_[{node, given.empty() ? nullptr : user.file, given}];
  if (built) return built;
  // The screen before has often read the same desserts and buttons.
  const Library::Key shared{
      given.empty() ? source->name() + ':' + node.attribute("id").value() : "", {}};
  // An empty key stands for a clip with given params, which is neither sought in the library nor
  // kept there.
  if (!shared.first.empty()) built = library_.kept(shared);
  if (built) return built;

  const Context context{source, bindParams(node.attribute("params").value(), given, name), &user,
                        user.depth + 1};
  Attributes attributes(node, context.params);
  attributes.take("id");
  attributes.take("params");
  ClipDefinition timing = readTiming(attributes);
  attributes.expectNoMore();
  built = readBody(node, std::move(timing), context);
  if (!shared.first.empty()) library_.keep(shared, built);
  return built;
}

ClipReader::Definition ClipReader::readBody(pugi::xml_node node, ClipDefinition timing,
                                            const Context& context) {
  // The timing comes in complete because the children are checked against clip.frames as they are
  // read.
  auto clip = std::make_shared<ClipDefinition>(std::move(timing));
  clip->place = context.file->placeOf(node);
  readChildren(node, context, *clip);
  clip->elements.shrink_to_fit();
  return clip;
}

void ClipReader::readChildren(pugi::xml_node parent, const Context& context, ClipDefinition& clip) {
  for (const pugi::xml_node node : parent.children()) {
    try {
      readChild(node, context, clip);
    } catch (const std::exception& fault) {
      throw ContentError(context.file->placeOf(node), fault.what());
    }
  }
}

void ClipReader::readChild(pugi::xml_node node, const Context& context, ClipDefinition& clip) {
  const std::string_view tag = node.name();
  Attributes attributes(node, context.params);
  if (tag == "repeat") {
    readRepeat(node, attributes.takeRest(), context, clip);
  } else if (tag == "if") {
    // Without a test attribute the condition holds, but a test that is there and expands to
    // nothing fails, so a param can switch the content off.
    const bool test = isTrue(attributes.take("test").value_or("")) || !node.attribute("test");
    const bool veto = isTrue(attributes.take("not").value_or(""));
    if (test && !veto) readChildren(node, context, clip);
  } else if (tag == "label") {
    const int frame = within(clip, wholeNumber(attributes.require("frame")));
    clip.labels.emplace_back(attributes.require("name"), frame);
  } else if (tag == "script") {
    clip.scripts.push_back(readScript(attributes));
    clip.scripts.back().place = context.file->placeOf(node);
    within(clip, clip.scripts.back().on.first());
  } else {
    clip.elements.push_back(readElement(node, attributes, context, clip.frames));
    clip.anchored = clip.anchored || clip.elements.back().anchor;
  }
  attributes.expectNoMore();
}

void ClipReader::readRepeat(pugi::xml_node node, const Params& lists, Context context,
                            ClipDefinition& clip) {
  std::map<std::string, std::vector<std::string>> columns;
  for (const auto& [name, list] : lists) columns[name] = valuesOf(list);
  const std::size_t rows = columns.empty() ? 0 : columns.begin()->second.size();
  for (const auto& column : columns)
    if (column.second.size() != rows) throw Fault("the lists of a repeat differ in length");
  for (std::size_t row = 0; row < rows; ++row) {
    // Each row sets its values in the by-value copy of the context, so they end with the repeat.
    // With i as 1-3 and clip as a b c, the children are read three times: with 1 and a, 2 and b,
    // then 3 and c.
    for (const auto& [name, values] : columns) context.params[name] = values[row];
    readChildren(node, context, clip);
  }
}

Element ClipReader::readElement(pugi::xml_node node, Attributes& attributes, const Context& context,
                                int frames) {
  const std::string_view tag = node.name();
  Element element;
  // Placement is taken first, since for use and place all that is left in the end goes to the clip
  // as params.
  const Ease ease = readPlacement(attributes, element);
  if (tag == "picture") {
    element.picture = library_.picture(attributes.require("src"));
    element.colour = attributes.colour("colour");
  } else if (tag == "box") {
    element.kind = Kind::Box;
    element.area = readArea(attributes);
    element.colour = attributes.colour("colour");
    element.radius = attributes.number("radius", 0);
  } else if (tag == "zone") {
    element.kind = Kind::Zone;
    element.area = readArea(attributes);
  } else if (tag == "text") {
    element.kind = Kind::Text;
    element.area = readArea(attributes);
    element.text = std::make_shared<Element::Text>(readText(attributes));
  } else if (tag == "group") {
    element.kind = Kind::InStep;
    element.clip = readBody(node, {.frames = frames}, context);
    if (!element.clip->scripts.empty() || !element.clip->labels.empty())
      throw Fault("labels and scripts belong to the clip, not to a group");
  } else if (tag == "use") {
    // readPlacement has already taken the on attribute, so it is looked up again on the node to
    // learn whether one was given.
    readUse(attributes, ease, !expand(node.attribute("on").value(), context.params).empty(),
            context, element);
  } else if (tag == "place" || tag == "clip") {
    element.kind = Kind::Place;
    const int first = wholeNumber(attributes.take("frame").value_or("1"));
    if (tag == "clip") {
      element.clip = readBody(node, readTiming(attributes), context);
    } else {
      const std::string name = attributes.require("clip");
      element.clip = readNamed(name, attributes.takeRest(), context);
    }
    element.clipFrames = Track::constant(within(*element.clip, first));
  } else {
    throw Fault("unknown element <" + std::string(tag) + '>');
  }
  return element;
}

void ClipReader::readUse(Attributes& attributes, Ease ease, bool hasOn, const Context& context,
                         Element& element) {
  element.kind = Kind::InStep;
  const std::string name = attributes.require("clip");
  const auto frame = attributes.take("frame");
  const auto at = attributes.take("at");
  const auto until = attributes.take("until");
  element.clip = readNamed(name, attributes.takeRest(), context);

  const double length = element.clip->frames;
  if (frame) {
    element.clipFrames = Track::parse(*frame, ease).clamped(1, length);
    return;
  }
  // Without until the clip runs at its own pace: 10 frames with at 5 span the holder's frames 5 to
  // 14, and frame 8 shows the clip's 4. With until 23 they are stretched over 5 to 23, and frame 7
  // shows the clip's 2.
  const double first = at ? number(*at) : 1;
  const double last = until ? number(*until) : first + length - 1;
  if (last < first) throw Fault("until lies before at");
  element.clipFrames = Track({{first, 1, Ease::Linear}, {last, length, Ease::Linear}});
  // A still that is given no time is simply always there.
  if (!hasOn && (at || until || length > 1))
    element.on = {static_cast<int>(std::lround(first)), static_cast<int>(std::lround(last))};
}

}  // namespace tovila
