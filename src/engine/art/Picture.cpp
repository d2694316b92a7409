/*
 * Draws an SVG through librsvg, whole or one part of it, from source text that is kept unparsed.
 * The constructor reads the view box and checks the part, `bounds` measures the part once, and
 * `blankRaster` sizes from it the bitmap that `drawRows` fills. Each measuring or drawing opens a
 * handle of its own, so none is shared between threads. `covers` looks points up in a small raster
 * made on first use.
 */
#include "engine/art/Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "engine/ContentError.h"
#include "engine/art/Notation.h"
#include "engine/art/XmlFile.h"

namespace tovila {
namespace {

constexpr double kSilhouetteSize = 200;
// Out of 255, so pixels below about a tenth of full strength count as not drawn.
constexpr std::uint32_t kLeastAlpha = 24;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: its message is copied before the error that holds it is freed.
[[noreturn]] void fail(const std::string& file, GError* error) {
  const std::string fault = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw ContentError(file, fault);
}

Svg open(const std::string& file, const std::string& source, const std::string& styles) {
  const auto bytes = [](const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
  };
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_data(bytes(source), source.size(), &error), g_object_unref);
  if (!svg || !rsvg_handle_set_stylesheet(svg.get(), bytes(styles), styles.size(), &error))
    fail(file, error);
  return svg;
}

Rect viewBoxOf(const XmlFile& xml) {
  std::vector<double> numbers;
  for (const auto word : words(xml.root().attribute("viewBox").value()))
    numbers.push_back(sum(word).value_or(0));
  // The four must be parted by blanks, and a box without width or height is refused.
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
    throw ContentError(xml.placeOf(xml.root()), "needs a viewBox of four numbers");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A viewport equal to the view box makes one unit of the picture one unit of the canvas, with no
// shift.
RsvgRectangle viewport(const Rect& box) { return {box.x, box.y, box.width, box.height}; }

}  // namespace

Picture::Picture(std::string file, std::string source, const std::string& part,
                 std::shared_ptr<const std::string> styleSheet)
    : file_(std::move(file)),
      source_(std::move(source)),
      part_(part.empty() ? "" : '#' + part),
      styleSheet_(std::move(styleSheet)) {
  // The tree serves only these checks and is then dropped. A missing part is thus reported on
  // loading, not on drawing.
  const XmlFile xml(file_, source_);
  viewBox_ = viewBoxOf(xml);
  const auto isPart = [&](pugi::xml_node node) { return node.attribute("id").value() == part; };
  if (!part.empty() && !xml.root().find_node(isPart))
    throw ContentError(file_, "has no part \"" + part + '"');
}

const Rect& Picture::bounds() const {
  if (part_.empty()) return viewBox_;
  // Should measuring throw, the flag stays unset and the next call tries again.
  std::call_once(measured_, [this] {
    const RsvgRectangle port = viewport(viewBox_);
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    // librsvg reports a see-through shape in the wrong place, so the part is measured opaque.
    const Svg svg = open(file_, source_, *styleSheet_ + "*{opacity:1 !important}");
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), part_.c_str(), &port, &ink, &logical,
                                            &error))
      fail(file_, error);
    partBounds_ = Rect{ink.x, ink.y, ink.width, ink.height}.grown(1).intersected(viewBox_);
  });
  return partBounds_;
}

Raster Picture::blankRaster(double scaleX, double scaleY) const {
  // Bounds of {10, 20, 30, 40} at a scale of 2 become {20, 40, 60, 80}, before `wholePixels`.
  const Rect pixels = wholePixels(Matrix::scaling(scaleX, scaleY).apply(bounds()));
  const Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  // Cairo skips a bitmap that it believes to be empty, and does not see its rows being drawn.
  bitmap.markChanged();
  return {bitmap, {pixels.x, pixels.y}, {scaleX, scaleY}};
}

Raster Picture::rasterise(double scaleX, double scaleY, std::optional<Colour> colour) const {
  Raster raster = blankRaster(scaleX, scaleY);
  drawRows(raster, 0, raster.bitmap.height(), colour);
  return raster;
}

void Picture::drawRows(const Raster& raster, int top, int bottom,
                       std::optional<Colour> colour) const {
  if (raster.bitmap.empty() || top == bottom) return;
  // Sets what `currentColor` stands for, so shapes that do not use it keep their own colours.
  const std::string tint = colour ? "svg{color:" + colour->hex() + " !important}" : "";
  const Svg svg = open(file_, source_, *styleSheet_ + tint);
  const Canvas canvas = raster.bitmap.rows(top, bottom).canvas();
  // Cairo applies the later call first, so points are scaled and then moved by whole pixels. With
  // scale 2, corner 40 and top 10, a y of 25 becomes 50 and lands on row 0 of this band.
  cairo_translate(canvas.get(), -raster.corner.x, -raster.corner.y - top);
  cairo_scale(canvas.get(), raster.scale.x, raster.scale.y);
  const RsvgRectangle port = viewport(viewBox_);
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(svg.get(), canvas.get(), part_.empty() ? nullptr : part_.c_str(),
                                &port, &error))
    fail(file_, error);
}

const Picture::Silhouette& Picture::silhouette() const {
  if (silhouette_) return *silhouette_;
  // Only ever shrinks: 800 by 400 gets a scale of 0.25, while 100 by 50 stays at 1.
  const double scale = std::min(1.0, kSilhouetteSize / std::max(bounds().width, bounds().height));
  const auto [bitmap, corner, scales] = rasterise(scale, scale, std::nullopt);
  Silhouette map{scale, {corner.x, corner.y, 1.0 * bitmap.width(), 1.0 * bitmap.height()}, {}};
  // Goes row by row, the order that the index in `covers` counts on.
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      map.drawn.push_back(bitmap.row(y)[x] >> 24 >= kLeastAlpha);
  return silhouette_.emplace(std::move(map));
}

bool Picture::covers(Point point) const {
  if (!bounds().contains(point)) return false;
  const Silhouette& map = silhouette();
  // At a scale of 0.25, with a map 200 wide that starts at 0, 0, the point 410, 42 falls in cell
  // 102, 10, which is index 2102.
  const Point cell{std::floor(point.x * map.scale), std::floor(point.y * map.scale)};
  if (!map.area.contains(cell)) return false;
  const double index = (cell.y - map.area.y) * map.area.width + cell.x - map.area.x;
  return map.drawn[static_cast<std::size_t>(index)];
}

}  // namespace tovila
