#include "engine/Fonts.h"

#include <pango/pangocairo.h>

namespace tovila {
namespace {

// Cairo keeps the last fonts that were let go of, each with its file open, in case they are asked
// for again. As many blank ones as it keeps push them out.
constexpr int kFontsCairoKeeps = 256;

void pushOutKeptFonts() {
  cairo_font_face_t* blank = cairo_user_font_face_create();
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_matrix_t size;
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (int i = 1; i <= kFontsCairoKeeps; ++i) {
    cairo_matrix_init_scale(&size, i, i);
    cairo_scaled_font_destroy(cairo_scaled_font_create(blank, &size, &identity, options));
  }
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(blank);
}

}  // namespace

Fonts::~Fonts() {
  if (finding_.joinable()) finding_.join();
  g_clear_object(&map_);
}

PangoFontMap* Fonts::map() {
  if (finding_.joinable()) finding_.join();
  if (!map_) map_ = pango_cairo_font_map_new();
  return map_;
}

void Fonts::findAhead(std::vector<std::pair<TextStyle, std::string>> texts) {
  PangoFontMap* fonts = map();
  finding_ = std::jthread([fonts, texts = std::move(texts)] {
    for (const auto& [style, text] : texts) measureWith(fonts, style, text);
  });
}

void Fonts::letGo() {
  if (finding_.joinable()) finding_.join();
  if (!map_) return;
  g_clear_object(&map_);
  pushOutKeptFonts();
}

}  // namespace tovila
