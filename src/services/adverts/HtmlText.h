// Reads a web page as a column of paragraphs: headings, lists, bold, italics and coloured links.
// Scripts, styles and pictures are left out, and nothing that the page refers to is fetched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovila {

struct Paragraph {
  // Pango markup.
  std::string markup;
  // 1 to 6 for a heading, else 0.
  int heading = 0;
  // The number of lists that it lies in.
  int indent = 0;

  bool operator==(const Paragraph&) const = default;
};

// Takes any bytes: broken HTML and broken UTF-8 are mended as a browser would.
std::vector<Paragraph> readHtml(std::string_view html, std::string_view linkColour);

}  // namespace tovila
