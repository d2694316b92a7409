#include "services/adverts/HtmlText.h"

#include <glib.h>
#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <unordered_set>
#include <utility>

namespace tovila {
namespace {

// No page that is meant to be read nests deeper, and the stack has an end.
constexpr int kMaxDepth = 200;

constexpr std::array kUnseen{GUMBO_TAG_HEAD,   GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_TITLE,
                             GUMBO_TAG_IFRAME, GUMBO_TAG_SVG,    GUMBO_TAG_SELECT};
constexpr std::array kHeadings{GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3,
                               GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
constexpr std::array kBlocks{
    GUMBO_TAG_P,       GUMBO_TAG_DIV,    GUMBO_TAG_UL,         GUMBO_TAG_OL,
    GUMBO_TAG_LI,      GUMBO_TAG_DT,     GUMBO_TAG_DD,         GUMBO_TAG_TR,
    GUMBO_TAG_HR,      GUMBO_TAG_PRE,    GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_SECTION,
    GUMBO_TAG_ARTICLE, GUMBO_TAG_HEADER, GUMBO_TAG_FOOTER,     GUMBO_TAG_ADDRESS};

bool isAmong(GumboTag tag, std::span<const GumboTag> tags) {
  return std::ranges::find(tags, tag) != tags.end();
}

// A parsed page. It keeps the parser's allocations itself, because the parser's own clean-up
// recurses as deep as the page nests.
class Document {
 public:
  explicit Document(std::string_view html) {
    options_.userdata = &blocks_;
    options_.allocator = [](void* blocks, std::size_t size) {
      return *static_cast<Blocks*>(blocks)->insert(std::malloc(size)).first;
    };
    options_.deallocator = [](void* blocks, void* block) {
      static_cast<Blocks*>(blocks)->erase(block);
      std::free(block);
    };
    options_.max_errors = 0;
    root_ = gumbo_parse_with_options(&options_, html.data(), html.size())->root;
  }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document() {
    for (void* block : blocks_) std::free(block);
  }

  const GumboNode& root() const { return *root_; }

 private:
  using Blocks = std::unordered_set<void*>;

  Blocks blocks_;
  GumboOptions options_ = kGumboDefaultOptions;
  const GumboNode* root_ = nullptr;
};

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

  std::vector<Paragraph> read(const GumboNode& root) {
    visit(root, {}, 0);
    endParagraph();
    return std::move(paragraphs_);
  }

 private:
  void visit(const GumboNode& node, const Style& style, int depth) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
      addText(node.v.text.text, style);
    } else if (node.type == GUMBO_NODE_ELEMENT && depth < kMaxDepth &&
               !isAmong(node.v.element.tag, kUnseen)) {
      visitElement(node.v.element, style, depth);
    }
  }

  void visitElement(const GumboElement& element, Style style, int depth) {
    const GumboTag tag = element.tag;
    const auto* heading = std::ranges::find(kHeadings, tag);
    const bool block = heading != kHeadings.end() || isAmong(tag, kBlocks);
    if (block) endParagraph();

    int itemNumber = 0;
    if (heading != kHeadings.end())
      style.heading = static_cast<int>(heading - kHeadings.begin()) + 1;
    style.link |= tag == GUMBO_TAG_A;
    style.italic |= tag == GUMBO_TAG_I || tag == GUMBO_TAG_EM;
    style.bold |= tag == GUMBO_TAG_B || tag == GUMBO_TAG_STRONG || style.heading > 0 || style.link;
    if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
      ++style.indent;
      style.itemNumber = tag == GUMBO_TAG_OL ? &itemNumber : nullptr;
    } else if (tag == GUMBO_TAG_LI) {
      bullet_ = style.itemNumber ? std::to_string(++*style.itemNumber) + ". " : "\u2022 ";
    } else if (tag == GUMBO_TAG_BR) {
      gap_ = "\n";
    } else if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) {
      gap_ = " ";
    }

    for (const void* child : std::span(element.children.data, element.children.length)) {
      visit(*static_cast<const GumboNode*>(child), style, depth + 1);
    }
    if (block) endParagraph();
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

  std::string styled(const std::string& text, const Style& style) const {
    g_autofree char* valid = g_utf8_make_valid(text.c_str(), -1);
    g_autofree char* escaped = g_markup_escape_text(valid, -1);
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
  return Reader(linkColour).read(Document(html).root());
}

}  // namespace tovila
