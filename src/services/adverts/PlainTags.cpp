/*
 * Rewrites a page in one pass from left to right, keeping text and bare tags. Tags are matched in
 * a lower-case copy of equal length, so one index serves both it and the original, from which text
 * is copied. Blocks become paragraphs, table cells become blanks, and unseen elements are skipped
 * with their contents.
 */
#include "services/adverts/PlainTags.h"

#include <glib.h>

#include <algorithm>
#include <set>

namespace tovila {
namespace {

using Names = std::set<std::string_view>;

const Names kKept{"a",  "b",  "strong", "i",  "em", "br", "p",  "div", "ul",
                  "ol", "li", "h1",     "h2", "h3", "h4", "h5", "h6"};
const Names kBlocks{"address", "article", "blockquote", "dd",      "dt",    "footer",
                    "header",  "hr",      "pre",        "section", "table", "tr"};
const Names kCells{"td", "th"};
// What these hold is not for reading.
const Names kUnseen{"iframe", "script", "select", "style", "svg", "template", "title"};

// Gives the place just past the mark, or the end of the text if there is none, so the pass still
// finishes on a cut-off page.
std::size_t after(std::string_view text, std::string_view mark, std::size_t from) {
  const std::size_t found = text.find(mark, from);
  return found == text.npos ? text.size() : found + mark.size();
}

// A ">" in a quoted value does not end the tag.
std::size_t endOfTag(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] != '>') {
    // A quote counts only straight after "=", so a stray apostrophe does not swallow the page. The
    // look back needs at to be 1 or more, as it is after a "<".
    const bool quote = (text[at] == '"' || text[at] == '\'') && text[at - 1] == '=';
    at = quote ? after(text, text.substr(at, 1), at + 1) : at + 1;
  }
  return std::min(at + 1, text.size());
}

}  // namespace

std::string withPlainTags(std::string_view html) {
  std::string lower(html);
  std::ranges::transform(lower, lower.begin(), g_ascii_tolower);
  const std::string_view text = lower;

  std::string plain;
  int tags = 0;
  for (std::size_t at = 0; at < text.size();) {
    const bool closing = text.substr(at).starts_with("</");
    const std::size_t start = at + (closing ? 2 : 1);
    const char first = start < text.size() ? text[start] : ' ';
    if (text[at] != '<') {
      plain += html[at++];
    } else if (first == '!' || first == '?') {
      at = after(text, text.substr(at).starts_with("<!--") ? "-->" : ">", at);
    } else if (!g_ascii_isalpha(first)) {
      // A "<" that starts no tag is kept as text: "a < b" becomes "a &lt; b".
      plain += "&lt;";
      ++at;
    } else {
      std::string name(text.substr(start, text.find_first_of(" \t\r\n\f/>", start) - start));
      at = endOfTag(text, start);
      // As paragraphs they need no end tags, which rows and rules often lack.
      if (kBlocks.contains(name)) name = "p";
      // A self-closed tag holds nothing to skip; without an end tag, the rest of the page goes.
      // Opening and closing tags both count, so the 4001st kept one becomes a blank.
      if (kUnseen.contains(name) && !closing && !text.substr(0, at).ends_with("/>"))
        at = endOfTag(text, after(text, "</" + name, at));
      else if (kKept.contains(name) && ++tags <= kMostPlainTags)
        plain += (closing ? "</" : "<") + name + '>';
      else if (kKept.contains(name) || kCells.contains(name))
        plain += ' ';
    }
  }
  return plain;
}

}  // namespace tovila
