/*
 * Reads the attributes of elements, texts and scripts into their structs. readPlacement handles
 * what all kinds of element share and returns the easing, so that a caller can use it for further
 * tracks. Each reader takes what it knows from the Attributes it is handed and leaves the rest, so
 * the caller can treat the remainder as params or as mistakes.
 */
#include "engine/art/ElementReader.h"

#include <algorithm>

namespace tovila {
namespace {

constexpr std::pair<std::string_view, double Node::*> kProperties[] = {
    {"x", &Node::x}, {"y", &Node::y}, {"rotation", &Node::rotation}, {"alpha", &Node::alpha}};

Ease readEase(Attributes& attributes) {
  const std::string name = attributes.take("ease").value_or("smooth");
  if (const auto ease = easeNamed(name)) return *ease;
  throw std::invalid_argument("no easing is called \"" + name + '"');
}

void readMotions(Attributes& attributes, Ease ease, Element& element) {
  const auto track = [&](std::string_view name) -> std::optional<Track> {
    const auto text = attributes.take(name);
    return text ? std::optional(Track::parse(*text, ease)) : std::nullopt;
  };
  for (const auto& [name, property] : kProperties)
    if (auto own = track(name)) element.motions.push_back({property, *std::move(own)});

  const bool turns = std::ranges::any_of(element.motions, [](const Motion& motion) {
    return motion.property == &Node::rotation && motion.track.peak() > 0;
  });

  const auto both = track("scale");
  double peak = 0;
  for (const auto& [name, property] :
       {std::pair("scaleX", &Node::scaleX), std::pair("scaleY", &Node::scaleY)}) {
    auto own = track(name);
    if (both) own = own ? own->times(*both) : both;
    // An axis with no scale counts as 1, so scaleX at 0.5 alone still needs detail 1. With scale
    // at 2 and scaleX at 1.5 the peaks are 3 and 2, and detail becomes 3.
    peak = std::max(peak, own ? own->peak() : 1);
    if (own) element.motions.push_back({property, *std::move(own)});
  }
  // A peak of 0 has no usable logarithm, so it becomes 1. For a turning element detail is then
  // rounded up to a half power of two: 1.2 gives about 1.41, and 3 gives 4.
  element.detail = peak > 0 ? peak : 1;
  // Scattered things come in all sizes and angles; a few rasters serve them all.
  if (turns) element.detail = std::exp2(std::ceil(2 * std::log2(element.detail)) / 2);
}

std::shared_ptr<const Filters> readGlow(const std::string& text) {
  const auto fields = words(text);
  if (fields.size() != 2) throw std::invalid_argument("a glow is a colour and a radius");
  return std::make_shared<Filters>(Filters{.glow = Glow{colourFrom(fields[0]), number(fields[1])}});
}

Command readCommand(std::string_view text) {
  using Verb = Command::Verb;
  Command command;
  for (const auto word : words(text)) command.words.emplace_back(word);
  // Matches by the first word and throws if the number of words after it is wrong. A command that
  // matches none of the verbs below stays a Cue with its words, so a misspelt verb is not refused
  // here.
  const auto is = [&](std::string_view verb, std::size_t arguments) {
    if (command.words[0] != verb) return false;
    if (command.words.size() == arguments + 1) return true;
    throw std::invalid_argument('"' + std::string(text) + "\" has the wrong number of words");
  };
  if (is("stop", 0)) command.verb = Verb::Stop;
  if (is("play", 0)) command.verb = Verb::Play;
  if (is("hide", 1)) command.verb = Verb::Hide;
  if (is("goto", 1)) {
    command.verb = Verb::Goto;
    command.value = number(command.words[1]);
  }
  // In "set lid alpha 0.5" the third word picks the property; frame is not in kProperties and
  // leads to SetFrame instead.
  if (is("set", 3)) {
    for (const auto& [name, property] : kProperties)
      if (name == command.words[2]) command.property = property;
    if (!command.property && command.words[2] != "frame")
      throw std::invalid_argument("cannot set " + command.words[2]);
    command.verb = command.property ? Verb::Set : Verb::SetFrame;
    command.value = number(command.words[3]);
  }
  return command;
}

}  // namespace

Ease readPlacement(Attributes& attributes, Element& element) {
  element.name = attributes.take("name").value_or("");
  if (const auto on = attributes.take("on")) element.on = FrameSet::parse(*on);
  element.visible = attributes.flag("visible", true);
  element.mask = attributes.flag("mask", false);
  element.front = attributes.flag("inFront", false);
  element.ridesOverCarried = attributes.flag("ridesOverCarried", false);
  element.input =
      attributes.choice("input", Input::Normal, {{"none", Input::None}, {"whole", Input::Whole}});
  // What is drawn out of its order would be pressed in the wrong place.
  if (element.front) element.input = Input::None;
  if (const auto glow = attributes.take("glow")) element.filters = readGlow(*glow);
  // The pin is taken only along with over; alone it stays among the attributes, to be refused or
  // passed on as a param.
  if (const auto over = attributes.take("over")) {
    using Pin = Anchor::Pin;
    const Pin pin = attributes.choice(
        "pin", Pin::Middle, {{"origin", Pin::Origin}, {"middle", Pin::Middle}, {"top", Pin::Top}});
    element.anchor = std::make_shared<Anchor>(Anchor{*over, pin});
  }
  const Ease ease = readEase(attributes);
  readMotions(attributes, ease, element);
  return ease;
}

Rect readArea(Attributes& attributes) {
  const double width = attributes.number("w", 0);
  const double height = attributes.number("h", 0);
  // Without left and top the area is centred on the origin: w 100 and h 40 give left -50 and top
  // -20.
  return {attributes.number("left", -width / 2), attributes.number("top", -height / 2), width,
          height};
}

Element::Text readText(Attributes& attributes) {
  using Align = TextStyle::Align;
  TextStyle style;
  style.size = attributes.number("size", style.size);
  style.colour = attributes.colour("colour").value_or(style.colour);
  style.outline = attributes.colour("outline");
  style.wrap = attributes.flag("wrap", false);
  style.align = attributes.choice(
      "align", Align::Centre,
      {{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}});
  return {style, attributes.take("value").value_or("")};
}

Script readScript(Attributes& attributes) {
  Script script{FrameSet::parse(attributes.require("frame")), {}};
  const std::string commands = attributes.take("do").value_or("");
  // Empty pieces are skipped, so a doubled semicolon adds no command.
  for (const auto text : split(commands, ';'))
    if (!text.empty()) script.commands.push_back(readCommand(text));
  return script;
}

}  // namespace tovila
