/*
 * Runs small HTML pages through readHtml and withPlainTags and compares the paragraphs that come
 * out, each with its markup, heading level and list depth. The pages range from ordinary ones to
 * broken, deeply nested and very long ones.
 */
#include <gmock/gmock.h>

#include "services/adverts/HtmlText.h"
#include "services/adverts/PlainTags.h"

namespace tovila {
namespace {

using testing::ElementsAre;

TEST(HtmlText, KeepsTheShapeOfAPageAndDropsWhatIsNotForReading) {
  const auto page = readHtml(R"(<title>T</title><style>p { }</style>
      <h2>Your
          data</h2><script>alert(1)</script>
      <p>We <strong>never</strong> sell it &amp; <em>won't</em>.<br> <a href="x">Ask&lt;us</a><img src="y">
      <ol><li>One<ul><li><p>Inner</ul><li>Two</ol>End)",
                             "#00C26F");
  EXPECT_THAT(page, ElementsAre(Paragraph{"<b>Your data</b>", 2},
                                Paragraph{"We <b>never</b> sell it &amp; <i>won&apos;t</i>.\n"
                                          "<span color='#00C26F'><b>Ask&lt;us</b></span>"},
                                Paragraph{"1. One", 0, 1}, Paragraph{"\u2022 Inner", 0, 2},
                                Paragraph{"2. Two", 0, 1}, Paragraph{"End"}));
}

TEST(HtmlText, SurvivesBrokenBytesAndEndlessNesting) {
  // The italic opened inside the bold outlives it and is reopened for the c, while the stray
  // closing tag and the unfinished last one add no paragraph.
  EXPECT_THAT(readHtml("</p><b>a\xff<i></b>c<p <", ""),
              ElementsAre(Paragraph{"<b>a\uFFFD</b><i>c</i>"}));
  std::string deep = "top";
  // Text before the nesting survives; text at the bottom of it is dropped.
  for (int level = 0; level < 100'000; ++level) deep += "<div>";
  EXPECT_THAT(readHtml(deep + "bottom", ""), ElementsAre(Paragraph{"top"}));
}

TEST(HtmlText, TheParserNeverSeesWhatWouldStopOrStallIt) {
  for (const char* page :
       {"x<table><math><select><mi><select></table>", "x<table><svg><select><title><select><td>"})
    EXPECT_THAT(readHtml(page, ""), ElementsAre(Paragraph{"x"})) << page;
  // The bracket in the quoted attribute does not end the tag, and a space keeps 2 and 3 apart
  // where the cell began.
  EXPECT_EQ(withPlainTags("<!DOCTYPE html><P id='a>b' c=d>1 < 2<!-- <b> --><svg/><TD>3</P >"),
            "<p>1 &lt; 2 3</p>");
}

TEST(HtmlText, ALongParagraphIsBrokenUpWithoutLosingAnything) {
  for (const std::string unit : {"word ", "\u0e01"}) {
    std::string text;
    while (text.size() < 20'000) text += unit;
    std::string read;
    for (const Paragraph& paragraph : readHtml(text, "")) {
      EXPECT_LT(paragraph.markup.size(), 4100U);
      // A break swallows the space it falls on, so one is put back per piece. The three-byte
      // letters have none, and a cut inside one would spoil the comparison.
      read += paragraph.markup + (unit.ends_with(' ') ? " " : "");
    }
    EXPECT_TRUE(read == text) << unit;
  }
}

}  // namespace
}  // namespace tovila
