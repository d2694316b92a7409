// Draws pictures and frames of clips side by side into a PNG, for whoever works on the art.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/ContentCheck.h"
#include "engine/ContentError.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/art/Library.h"
#include "engine/art/XmlFile.h"
#include "engine/draw/Renderer.h"
#include "platform/DataFolder.h"

namespace tovila {
namespace {

constexpr const char* kUsage = R"(usage: tovila-look OUT.png [--zones] THING...
       tovila-look --check [DATA]   checks all that the game loads, from DATA or its own data
  pantry                    every picture of a folder
  kitchen/bowl#front        a picture
  shell/title:screen        a clip on its first frame
  cake/bowls:yellow@5,9-90/6   frame 5 and every sixth from 9 to 90; @all/6 for the whole clip
  ...,deco1=3,colour=pink   after a clip: a child's frame, or a param
Cues are not answered, so translated labels stay empty. --zones tints the unseen zones.
)";

constexpr double kSheetWidth = 1600;
constexpr double kCaptionHeight = 20;

// `area` is the part of the node to show. A clip's cells get theirs once the bounds of its chosen
// frames are known.
struct Cell {
  std::shared_ptr<Node> node;
  Rect area;
  std::string caption;
};

void tintZones(Node& node) {
  for (const auto& child : node.children()) tintZones(*child);
  if (const auto* zone = dynamic_cast<Zone*>(&node))
    node.addChild(std::make_shared<Box>(zone->area, Colour{0x00A0FF})).alpha = 0.3;
}

// Takes `5`, `9-90`, `9-90/6`, `all` or `all/6`. A lone number is both ends of its range; `9-90/6`
// gives 9, 15 and so on to 87, the last that does not pass 90. A stride of 0 counts as 1, or the
// loop would not end.
void addFrames(std::string_view range, int last, std::vector<int>& frames) {
  const auto stride = split(range, '/');
  const auto ends = split(stride[0], '-');
  const bool all = stride[0] == "all";
  const int step = std::max(1, stride.size() > 1 ? wholeNumber(stride[1]) : 1);
  if (!all) last = wholeNumber(ends.back());
  for (int frame = all ? 1 : wholeNumber(ends[0]); frame <= last; frame += step)
    frames.push_back(frame);
}

class ContactSheet {
 public:
  // Read as each clip is posed, so it must be set before `add`.
  bool zones = false;

  void add(const std::string& thing) {
    const auto folder = library_.dataFolder() / "pictures" / thing;
    if (thing.find(':') != std::string::npos) return addClip(thing);
    if (!std::filesystem::is_directory(folder)) return addPicture(thing);
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder))
      names.push_back(thing + '/' + file.path().stem().string());
    // A folder is listed in no particular order, so sorting keeps the sheet the same from run to
    // run.
    std::ranges::sort(names);
    for (const auto& name : names) addPicture(name);
  }

  Bitmap draw() {
    // A single clip that fills the stage is captured directly, without a frame or a caption.
    if (cells_.size() == 1 && cells_[0].area == kStageRect)
      return renderer_.capture(*cells_[0].node);
    double aspect = 0;
    for (const Cell& cell : cells_) aspect = std::max(aspect, cell.area.height / cell.area.width);
    // Caps the row height, so that one tall picture does not stretch the whole sheet; `place`
    // shrinks it to fit.
    aspect = std::min(aspect, 1.1);
    const auto count = static_cast<double>(cells_.size());
    // Eight cells of aspect 1 give the root of 8 * 1.3, about 3.2, so 4 columns; each is 1600 / 4
    // = 400 wide and 420 high with its caption, and two rows make a sheet of 1600 by 840. The
    // divisor of at least 1.6 keeps a lone cell to a width of 1000.
    const double columns = std::min(count, std::ceil(std::sqrt(count * aspect * 1.3)));
    const double width = std::floor(kSheetWidth / std::max(columns, 1.6));
    const double height = std::floor(width * aspect + kCaptionHeight);
    const Rect area{0, 0, columns * width, std::ceil(count / columns) * height};

    const auto sheet = std::make_shared<Node>();
    sheet->addChild(std::make_shared<Box>(area, Colour{0xFFFFFF}));
    Point corner;
    for (const Cell& cell : cells_) {
      place(cell, {corner.x + 3, corner.y + 3, width - 6, height - kCaptionHeight - 3}, *sheet);
      corner =
          corner.x + width < area.width ? corner + Point{width, 0} : Point{0, corner.y + height};
    }
    return renderer_.capture(*sheet, area, static_cast<int>(area.width),
                             static_cast<int>(area.height));
  }

 private:
  void addPicture(const std::string& name) {
    const auto sprite = std::make_shared<Sprite>(library_.picture(name));
    cells_.push_back({sprite, sprite->localBounds(), name.substr(name.find('/') + 1)});
  }

  void addClip(std::string thing) {
    // The `@` becomes a comma, so that frames and settings split alike:
    // `cake/bowls:yellow@5,colour=pink` gives the name, the range `5` and a pair. The fields are
    // views into `thing`, which must not change after this.
    std::ranges::replace(thing, '@', ',');
    const auto fields = split(thing, ',');
    const std::string name(fields[0]);
    Params params, childFrames;
    std::vector<std::string_view> ranges;
    for (const auto field : std::span(fields).subspan(1)) {
      const auto pair = split(field, '=');
      if (pair.size() == 1)
        ranges.push_back(field);
      else
        (isParam(name, pair[0]) ? params : childFrames).emplace(pair[0], pair[1]);
    }
    // The ranges wait until here because `all` needs the clip's frame count, which comes from the
    // definition, and that needs the params.
    const auto definition = library_.definition(name, params);
    std::vector<int> frames;
    for (const auto range : ranges) addFrames(range, definition->frames, frames);
    if (frames.empty()) frames.push_back(1);

    // All frames share one area, so that movement shows.
    const std::size_t first = cells_.size();
    Rect area;
    for (const int frame : frames) {
      const auto clip = pose(definition, frame, childFrames);
      area = area.united(clip->localBounds());
      cells_.push_back({clip, {}, name.substr(name.find(':') + 1) + ' ' + std::to_string(frame)});
    }
    // A clip that nearly covers the stage gets exactly the stage's area, which lets `draw` capture
    // it directly if it is alone; others get a margin of 6.
    const bool fillsStage = area.intersected(kStageRect).width > 1270 && area.height > 710;
    for (Cell& cell : std::span(cells_).subspan(first))
      cell.area = fillsStage ? kStageRect : area.grown(6);
  }

  // Looks in the clip's XML for a declared param of this name; a word such as `colour=red` counts
  // up to its equals sign. A name that is not declared is taken by `addClip` as a child whose
  // frame is to be set.
  bool isParam(const std::string& clip, std::string_view name) const {
    const std::size_t colon = clip.find(':');
    const std::string path = "clips/" + clip.substr(0, colon) + ".xml";
    const XmlFile file(path, library_.read(path));
    const auto node = file.root().find_child_by_attribute("id", clip.substr(colon + 1).c_str());
    return std::ranges::any_of(words(node.attribute("params").value()), [name](auto word) {
      return word.substr(0, word.find('=')) == name;
    });
  }

  std::shared_ptr<Clip> pose(const std::shared_ptr<const ClipDefinition>& definition, int frame,
                             const Params& childFrames) const {
    auto clip = Clip::make(definition, frame);
    for (const auto& [path, childFrame] : childFrames) {
      auto* child = dynamic_cast<Clip*>(clip->findDeep(path));
      (child ? *child : clip->clip(path)).gotoAndStop(wholeNumber(childFrame));
    }
    // On a stage, anchors take hold and the frame's script runs.
    const auto stage = std::make_shared<Stage>();
    stage->addChild(clip);
    // Comes after the script has run, so that zones it has added are tinted too.
    if (zones) tintZones(*clip);
    return clip;
  }

  static void place(const Cell& cell, const Rect& room, Node& sheet) {
    // The tighter direction decides, and nothing is enlarged more than twice: an area of 100 by 50
    // in a room of 394 by 397 could grow 3.94 times, but gets 2.
    const double scale =
        std::min({room.width / cell.area.width, room.height / cell.area.height, 2.0});
    Node& frame = sheet.addChild(std::make_shared<Node>());
    frame.detail = scale;
    frame.setScale(scale);
    frame.moveTo(room.centre() - cell.area.centre() * scale);
    frame.addChild(std::make_shared<Box>(cell.area, Colour{0xF7DDB8}));
    frame.addChild(cell.node);
    frame.addChild(std::make_shared<Box>(cell.area, kCocoa)).isMask = true;
    // Marks the thing's own origin. It goes on the sheet and not in the frame, so it is neither
    // scaled nor cut off by the mask.
    sheet.addChild(std::make_shared<Box>(Rect{}.grown(2), Colour{0x0000FF}))
        .moveTo(frame.position());
    const Rect line{room.x, room.bottom(), room.width, kCaptionHeight};
    sheet.addChild(std::make_shared<TextField>(line, TextStyle{.size = 14})).setValue(cell.caption);
  }

  Library library_{findDataFolder()};
  Renderer renderer_;
  std::vector<Cell> cells_;
};

}  // namespace
}  // namespace tovila

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments[0] == "--check" && arguments.size() <= 2) {
    const auto faults = tovila::checkContent(
        arguments.size() == 2 ? std::filesystem::path(arguments[1]) : tovila::findDataFolder());
    for (const std::string& fault : faults.all()) std::cerr << fault << '\n';
    // The exit code tells a calling script whether there were faults, without reading the output.
    return faults.all().empty() ? 0 : 1;
  }
  if (arguments.size() < 2) {
    std::cerr << tovila::kUsage;
    return 2;
  }
  tovila::ContactSheet sheet;
  for (const std::string& argument : std::span(arguments).subspan(1)) {
    if (argument == "--zones")
      sheet.zones = true;
    else
      sheet.add(argument);
  }
  if (sheet.draw().savePng(arguments[0])) return 0;
  throw tovila::ContentError(arguments[0], "cannot be written");
} catch (const std::exception& fault) {
  std::cerr << fault.what() << '\n';
  return 1;
}
