#include "localisation/TextFit.h"

#include <algorithm>
#include <map>

#include "engine/Characters.h"
#include "engine/TextField.h"

namespace tovila {
namespace {

constexpr int kSpare = 5;
constexpr int kLift = 2;
constexpr int kMostSizes = 100;

// Texts are not hinted, so they grow in proportion to their size. Measuring each line once, at one
// size, saves loading the fonts again for every size that is tried.
class Ruler {
 public:
  explicit Ruler(const TextField& field)
      : probe_({}, {.size = kProbeSize, .language = field.style().language}) {
    probe_.useFonts(field.fonts());
  }

  // The width of the widest line, and the height of all.
  Rect measure(const std::u32string& text, int size) {
    Rect extent;
    for (const std::u32string& line : linesOf(text)) {
      const auto [known, fresh] = lines_.try_emplace(line);
      if (fresh) {
        probe_.setValue(encodeUtf8(line));
        known->second = {.width = probe_.textWidth(), .height = probe_.textHeight()};
      }
      extent.width = std::max(extent.width, known->second.width * size / kProbeSize);
      extent.height += known->second.height * size / kProbeSize;
    }
    return extent;
  }

 private:
  static constexpr double kProbeSize = 100;

  TextField probe_;
  std::map<std::u32string, Rect> lines_;
};

// The field's horizontal scale on the stage over its vertical one.
double squeezeOf(const TextField& field) {
  const Matrix matrix = field.toStage();
  return matrix.scaleY() > 0 ? matrix.scaleX() / matrix.scaleY() : 1;
}

// In a field squeezed to three quarters or four fifths, widths count a tenth more.
double widthFactor(const TextField& field) {
  const double percent = std::round(100 * squeezeOf(field));
  return percent == 75 || percent == 80 ? 1.1 : 1;
}

class Fitter {
 public:
  Fitter(const TextField& field, int maxLine)
      : ruler_(field),
        width_(std::trunc(field.box().width)),
        height_(std::trunc(field.box().height)),
        widthFactor_(widthFactor(field)),
        maxLine_(maxLine) {}

  // The text with its line breaks, if it fits at this size.
  std::optional<std::u32string> attempt(const std::u32string& text, int size) {
    const auto wrapped = overflows(text, size) ? claclLen(text, size) : text;
    if (!wrapped) return std::nullopt;
    const Rect extent = ruler_.measure(*wrapped, size);
    const bool fits =
        extent.height + kSpare <= height_ && extent.width * widthFactor_ + kSpare <= width_;
    return fits ? wrapped : std::nullopt;
  }

 private:
  bool overflows(const std::u32string& text, int size) {
    return std::trunc(ruler_.measure(text, size).width * widthFactor_) > width_;
  }

  // Breaks the text into lines and counts them. A smaller size is preferred to a split word, and to
  // a break for the very last character.
  std::optional<std::u32string> claclLen(const std::u32string& text, int size) {
    std::u32string wrapped;
    int lines = 1;
    for (const char32_t character : text) {
      wrapped += character;
      if (!overflows(wrapped, size)) continue;
      const auto blank = wrapped.rfind(' ');
      if (blank == wrapped.npos || ++lines > maxLine_ || wrapped.size() == text.size())
        return std::nullopt;
      wrapped[blank] = '\n';
    }
    return wrapped;
  }

  Ruler ruler_;
  double width_;
  double height_;
  double widthFactor_;
  int maxLine_;
};

}  // namespace

double centreLineOf(const TextField& field) { return field.y + field.box().centre().y; }

void fitText(TextField& field, std::string_view text, const TextFit& fit, int sizeCorrection) {
  const std::u32string characters = decodeUtf8(text);
  const int smallest = std::max(1, fit.startSize - kMostSizes + 1);
  Fitter fitter(field, fit.maxLine);
  int size = fit.startSize;
  auto fitted = fitter.attempt(characters, size);
  while (!fitted && size > smallest) fitted = fitter.attempt(characters, --size);

  TextStyle style = field.style();
  style.size = std::max(1, size + sizeCorrection);
  style.bold = true;
  style.wrap = false;
  style.middle = fit.centreLine.has_value();
  field.setStyle(std::move(style));
  field.setValue(encodeUtf8(fitted.value_or(characters)));
  if (!fit.centreLine) return;
  const double top = *fit.centreLine - kLift - field.textHeight() * squeezeOf(field) / 2;
  field.y = top - field.textOrigin().y;
}

}  // namespace tovila
