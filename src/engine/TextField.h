// A text in a box, shaped and measured by Pango in the field's own units.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Node.h"

using PangoFontMap = struct _PangoFontMap;
using PangoLayout = struct _PangoLayout;

namespace tovila {

class Fonts;

struct TextStyle {
  enum class Align : unsigned char { Left, Centre, Right };

  double size = 28;
  bool bold = true;
  Colour colour = kCocoa;
  std::optional<Colour> outline;
  Align align = Align::Centre;
  // Breaks lines at the box's width; otherwise only at line ends in the text.
  bool wrap = false;
  // Stands in the middle of the box's height; otherwise starts at its top.
  bool middle = true;
  // A tag such as "ja" or "zh-cn", which chooses between the fonts of a script.
  std::string language;

  bool operator==(const TextStyle&) const = default;
};

// Lays out a text of this style with these fonts, and forgets it: the fonts it needs are then open.
void measureWith(PangoFontMap* fonts, const TextStyle& style, const std::string& text);

class TextField : public Node {
 public:
  explicit TextField(const Rect& box, TextStyle style = {});
  ~TextField() override;

  const Rect& box() const { return box_; }
  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);
  const std::string& value() const { return value_; }
  // Bytes that are not UTF-8 show as the replacement character.
  void setValue(std::string_view text) { write(text, false); }
  // Takes Pango markup.
  void setMarkup(std::string_view markup) { write(markup, true); }
  // Fonts of its own rather than the game's.
  void useFonts(std::shared_ptr<Fonts> fonts);
  const std::shared_ptr<Fonts>& fonts() const { return fonts_; }
  // Lets go of the laid-out text, and so of its fonts, until it is next measured or drawn.
  void dropLayout() { invalidate(); }

  // Of the widest line.
  double textWidth() const;
  double textHeight() const;
  int lineCount() const;
  // How many characters no font can show.
  int missingGlyphs() const;
  // The laid-out text, whose top left corner is at `textOrigin()`.
  PangoLayout* layout() const;
  Point textOrigin() const;

  Rect shapeBounds() const override { return box_; }
  bool paints() const override { return !value_.empty(); }
  Rect inkBounds() const override;
  void paint(cairo_t* canvas, double opacity) const override;

 private:
  void write(std::string_view text, bool markup);
  void invalidate();
  Rect lineExtents() const;
  double outlineWidth() const { return style_.outline ? style_.size / 4 : 0; }

  Rect box_;
  TextStyle style_;
  std::shared_ptr<Fonts> fonts_;
  std::string value_;
  bool markup_ = false;
  mutable PangoLayout* layout_ = nullptr;
};

}  // namespace tovila
