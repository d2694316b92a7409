/*
 * Lays out text with Pango and draws it with cairo. The layout is built when `layout` is first
 * asked for, shared by measuring and painting, and kept until `invalidate` drops it on a change of
 * text, style or fonts. `textOrigin` places the laid-out block in the box, and both `inkBounds`
 * and `paint` start from there.
 */
#include "engine/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

#include "engine/Characters.h"
#include "engine/Fonts.h"
#include "engine/draw/Bitmap.h"

namespace tovila {
namespace {

constexpr const char* kFamilies = "Quicksand,Noto Sans";

// Without hinting a text measures the same at every window size.
PangoLayout* newLayout(PangoFontMap* fonts, const TextStyle& style) {
  PangoContext* context = pango_font_map_create_context(fonts);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_language(
      context, pango_language_from_string(style.language.empty() ? "en" : style.language.c_str()));
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, kFamilies);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  // An absolute size is in the field's units, not in points, so the screen's resolution has no
  // say: 28 becomes 28 * 1024 Pango units.
  pango_font_description_set_absolute_size(font, std::max(style.size, 1.0) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  return layout;
}

Rect toRect(const PangoRectangle& rect) {
  return {pango_units_to_double(rect.x), pango_units_to_double(rect.y),
          pango_units_to_double(rect.width), pango_units_to_double(rect.height)};
}

}  // namespace

TextField::TextField(const Rect& box, TextStyle style) : box_(box), style_(std::move(style)) {}

TextField::~TextField() { g_clear_object(&layout_); }

void TextField::invalidate() {
  g_clear_object(&layout_);
  // An unchanged look promises an unchanged painting, so it has to change along with the layout.
  changeLook();
}

void TextField::setStyle(TextStyle style) {
  if (style == style_) return;
  style_ = std::move(style);
  invalidate();
}

void TextField::useFonts(std::shared_ptr<Fonts> fonts) {
  if (fonts == fonts_) return;
  fonts_ = std::move(fonts);
  invalidate();
}

void TextField::write(std::string_view text, bool markup) {
  if (text == value_ && markup == markup_) return;
  value_ = validUtf8(text);
  markup_ = markup;
  invalidate();
}

// The field owns the result and lets go of it at the next `invalidate`, so callers must not keep
// the bare pointer.
PangoLayout* TextField::layout() const {
  if (layout_) return layout_;
  layout_ = newLayout(fonts_ ? fonts_->map() : pango_cairo_font_map_get_default(), style_);
  // Indexed by `Align`, so the order must stay Left, Centre, Right.
  constexpr PangoAlignment kAligns[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout_, kAligns[static_cast<int>(style_.align)]);
  if (style_.wrap) {
    // Only a wrapping text gets a width. Without one, Pango aligns the lines to each other and
    // `textOrigin` puts the block in its place.
    pango_layout_set_width(layout_, pango_units_from_double(box_.width));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }
  if (markup_)
    pango_layout_set_markup(layout_, value_.c_str(), -1);
  else
    pango_layout_set_text(layout_, value_.c_str(), -1);
  return layout_;
}

void measureWith(PangoFontMap* fonts, const TextStyle& style, const std::string& text) {
  PangoLayout* layout = newLayout(fonts, style);
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_layout_get_extents(layout, nullptr, nullptr);
  g_object_unref(layout);
}

Rect TextField::lineExtents() const {
  PangoRectangle lines;
  pango_layout_get_extents(layout(), nullptr, &lines);
  return toRect(lines);
}

double TextField::textWidth() const { return lineExtents().width; }

double TextField::textHeight() const { return lineExtents().height; }

int TextField::lineCount() const { return pango_layout_get_line_count(layout()); }

int TextField::missingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout()); }

Point TextField::textOrigin() const {
  const Rect lines = lineExtents();
  // `Align` counts 0, 1, 2: in a box 100 wide, a line of 60 leaves 40 to spare and is shifted by
  // 0, 20 or 40. A wrapped text has already been aligned by Pango across the box.
  const double spare = style_.wrap ? 0 : box_.width - lines.width;
  return {box_.x + spare * static_cast<int>(style_.align) / 2,
          box_.y + (style_.middle ? (box_.height - lines.height) / 2 : 0)};
}

Rect TextField::inkBounds() const {
  PangoRectangle ink;
  pango_layout_get_extents(layout(), &ink, nullptr);
  // Half of the outline's stroke lies outside the letters: at size 28 it is 7 wide, so the bounds
  // grow by 3.5, and 1 more.
  return Matrix::translation(textOrigin()).apply(toRect(ink)).grown(outlineWidth() / 2 + 1);
}

void TextField::paint(cairo_t* canvas, double opacity) const {
  const Point origin = textOrigin();
  cairo_translate(canvas, origin.x, origin.y);
  // The outline goes first, as the letters then cover the half of its stroke that falls inside
  // them.
  if (style_.outline) {
    pango_cairo_layout_path(canvas, layout());
    setSource(canvas, *style_.outline, opacity);
    cairo_set_line_width(canvas, outlineWidth());
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(canvas);
  }
  setSource(canvas, style_.colour, opacity);
  pango_cairo_show_layout(canvas, layout());
  cairo_new_path(canvas);
}

}  // namespace tovila
