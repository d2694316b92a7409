/*
 * Turns HTML into paragraphs of Pango markup. The page is first cut down by withPlainTags, then
 * parsed by Gumbo, and Reader walks the tree. Style is copied on the way down, so what an element
 * sets ends with it, while current_, bullet_ and gap_ carry unfinished text from node to node.
 * endParagraph moves current_ to the result and does nothing when it is empty, so blocks may call
 * it freely.
 */
#include "services/adverts/HtmlText.h"

#include <glib.h>
#include <gumbo.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/Characters.h"
#include "services/adverts/PlainTags.h"

namespace tovila {
namespace {

// No page that is meant to be read nests deeper, and the stack has an end.
constexpr int kMaxDepth = 200;

// In bytes. A longer paragraph is broken up, so that each piece can be laid out within a frame.
constexpr std::size_t kLongParagraph = 2000;

constexpr std::array kHeadings{GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3,
                               GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
constexpr std::array kBlocks{GUMBO_TAG_P, GUMBO_TAG_DIV, GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_LI};

// What an element hands down to all that it holds.
struct Style {
  bool bold = false;
  bool italic = false;
  bool link = false;
  int heading = 0;
  int indent = 0;
  // The count of the numbered list around it.
  int* itemNumber = nullptr;
};

class Reader {
 public:
  explicit Reader(std::string_view linkColour) : linkColour_(linkColour) {}

  // Moves the result out, so a Reader serves for one page.
  std::vector<Paragraph> read(const GumboNode& root) {
    visit(root, {}, 0);
    endParagraph();
    return std::move(paragraphs_);
  }

 private:
  // At depth 200 text is still read, but an element is skipped with all that it holds.
  void visit(const GumboNode& node, const Style& style, int depth) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
      addText(node.v.text.text, style);
    } else if (node.type == GUMBO_NODE_ELEMENT && depth < kMaxDepth) {
      visitElement(node.v.element, style, depth);
    }
  }

  void visitElement(const GumboElement& element, Style style, int depth) {
    const GumboTag tag = element.tag;
    const auto* heading = std::ranges::find(kHeadings, tag);
    const bool block = heading != kHeadings.end() || std::ranges::count(kBlocks, tag) > 0;
    if (block) endParagraph();

    // The items' styles point to this local count, which is valid because they are visited before
    // the call returns. A nested numbered list starts a count of its own.
    int itemNumber = 0;
    if (heading != kHeadings.end())
      style.heading = static_cast<int>(heading - kHeadings.begin()) + 1;
    style.link |= tag == GUMBO_TAG_A;
    style.italic |= tag == GUMBO_TAG_I || tag == GUMBO_TAG_EM;
    // Comes after heading and link are set, since both make the text bold.
    style.bold |= tag == GUMBO_TAG_B || tag == GUMBO_TAG_STRONG || style.heading > 0 || style.link;
    if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
      ++style.indent;
      style.itemNumber = tag == GUMBO_TAG_OL ? &itemNumber : nullptr;
    } else if (tag == GUMBO_TAG_LI) {
      bullet_ = style.itemNumber ? std::to_string(++*style.itemNumber) + ". " : "\u2022 ";
    } else if (tag == GUMBO_TAG_BR) {
      // Replaces a pending blank, and blanks that follow do not replace it.
      gap_ = "\n";
    }

    for (const void* child : std::span(element.children.data, element.children.length)) {
      visit(*static_cast<const GumboNode*>(child), style, depth + 1);
    }
    if (block) endParagraph();
    // An item without text leaves its bullet unused, and the next paragraph must not take it.
    if (tag == GUMBO_TAG_LI) bullet_.clear();
  }

  // White space shrinks to one blank, which is written only when more text follows it.
  void addText(std::string_view text, const Style& style) {
    std::string run;
    for (const char c : text) {
      if (g_ascii_isspace(c)) {
        if (gap_.empty()) gap_ = " ";
        continue;
      }
      if (breaksBefore(c, run)) {
        // Emptying the run sends the next byte down the branch that opens a paragraph, with the
        // same heading and indent but no bullet.
        current_.markup += styled(std::exchange(run, {}), style);
        endParagraph();
      }
      // Between two runs the gap stays outside the tags: "one <b>two</b>" leaves "one" in the
      // markup and a blank in gap_, which is added before "<b>two</b>". At the start of a
      // paragraph the gap is dropped.
      if (!run.empty()) {
        run += gap_;
      } else if (current_.markup.empty()) {
        current_ = {std::exchange(bullet_, {}), style.heading, style.indent};
      } else {
        current_.markup += gap_;
      }
      gap_.clear();
      run += c;
    }
    if (!run.empty()) current_.markup += styled(run, style);
  }

  // At a blank if one comes in time, and never within a character.
  bool breaksBefore(char byte, const std::string& run) const {
    // UTF-8 continuation bytes have 10 as their top bits: in C3 A9, A9 & C0 is 80, so no break
    // falls there. The limit is 2000 bytes after a blank and 4000 without one.
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    return startsCharacter &&
           current_.markup.size() + run.size() > (gap_.empty() ? 2 : 1) * kLongParagraph;
  }

  std::string styled(const std::string& text, const Style& style) const {
    // Escaped before the tags go round it, or they would be escaped too.
    g_autofree char* escaped = g_markup_escape_text(validUtf8(text).c_str(), -1);
    std::string markup = escaped;
    if (style.italic) markup = "<i>" + markup + "</i>";
    if (style.bold) markup = "<b>" + markup + "</b>";
    if (style.link) markup = "<span color='" + linkColour_ + "'>" + markup + "</span>";
    return markup;
  }

  void endParagraph() {
    if (!current_.markup.empty()) paragraphs_.push_back(std::exchange(current_, {}));
  }

  std::string linkColour_;
  std::vector<Paragraph> paragraphs_;
  Paragraph current_;
  std::string bullet_;
  std::string gap_;
};

}  // namespace

std::vector<Paragraph> readHtml(std::string_view html, std::string_view linkColour) {
  // Must outlive the document, whose nodes point into this buffer.
  const std::string plain = withPlainTags(html);
  GumboOptions options = kGumboDefaultOptions;
  // Keeps no record of parse errors; parsing goes on regardless.
  options.max_errors = 0;
  GumboOutput* document = gumbo_parse_with_options(&options, plain.data(), plain.size());
  auto page = Reader(linkColour).read(*document->root);
  gumbo_destroy_output(&options, document);
  return page;
}

}  // namespace tovila
