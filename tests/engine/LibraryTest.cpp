/*
 * Writes markup into a workshop's folder, asks the library for clips from it, and checks what
 * comes back or which fault is thrown. Several tests rewrite the file after a first read and give
 * clip "a" 3 frames in place of 2, so the frame count tells whether the library kept what it had
 * or read again. Others check that a fault names its place, and how repeats and sums are worked
 * out.
 */
#include <gmock/gmock.h>

#include "engine/ContentError.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Library, AFaultNamesItsFileAndLine) {
  const std::pair<const char*, const char*> kFaults[] = {
      {R"(<picture src="t/none"/>)", "pictures/t/none.svg: cannot be read"},
      {R"(<picture src="t/broken"/>)", "pictures/t/broken.svg:2"},
      {R"(<picture src="t/ring#lid"/>)", "has no part \"lid\""},
      {R"(<picture src="t/ring" color="red"/>)", "unknown attribute color"},
      {R"(<picture src="t/ring" x="5:0 2:1"/>)", "not in order"},
      {R"(<picture src="t/ring" x="$nothing"/>)", "no param $nothing"},
      {R"(<zone w="1+"/>)", "not a number"},
      {R"(<place clip="absent"/>)", "there is no clip absent"},
      {R"(<place clip="main"/>)", "holds itself"},
      {R"(<label name="a1" frame="2"/>)", "no frame 2"},
      {R"(<zone w=3/>)", "attribute"},
  };
  for (const auto& row : kFaults) {
    // A workshop for each row keeps one row's files and clips from reaching the next.
    Workshop workshop;
    workshop.folder.write("pictures/t/broken.svg", "<svg>\n<g></svg>");
    EXPECT_THAT(
        [&] { workshop.show(std::string("<clip id=\"main\">\n") + row.first + "</clip>"); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("clips/t/t.xml:2"), HasSubstr(row.second))))
        << row.first;
  }
}

TEST(Library, AScreenThatComesBackIsNotReadAgain) {
  Workshop workshop;
  workshop.folder.write("clips/t/screens.xml",
                        R"(<clips><clip id="a" frames="2"/><clip id="b"/></clips>)");
  Library& library = *workshop.library;
  // The made clip is dropped at the end of this line, and only the address of its definition is
  // kept. The address means something later only because the library itself holds the definition.
  const ClipDefinition* first = &library.make("t/screens:a")->definition();
  library.make("t/screens:b");
  // The new file has 3 frames for "a" and no "b". A second reading would show in both checks
  // below.
  workshop.folder.write("clips/t/screens.xml", R"(<clips><clip id="a" frames="3"/></clips>)");
  const auto again = library.make("t/screens:a");
  EXPECT_EQ(&again->definition(), first);
  EXPECT_EQ(again->totalFrames(), 2);
}

TEST(Library, AClipReadAheadIsTheOneAskedForAndAFaultInItIsThrownThen) {
  Workshop workshop;
  workshop.folder.write("clips/t/screens.xml", R"(<clips>
      <clip id="a" frames="2"><place clip="b"/></clip><clip id="b"/><clip id="c"><zone w="x"/></clip>
    </clips>)");
  Library& library = *workshop.library;
  int loaded = 0;
  library.onLoad = [&](const ClipDefinition&) { ++loaded; };
  // The fault in "c" must not come out here. It is held until "c" is asked for, and still names
  // its file and line then.
  library.readAhead({"t/screens:a", "t/screens:c"});
  EXPECT_EQ(library.make("t/screens:a")->totalFrames(), 2);
  EXPECT_THAT(
      [&] { library.definition("t/screens:c"); },
      ThrowsMessage<ContentError>(HasSubstr("clips/t/screens.xml:2: \"x\" is not a number")));
  // One call covers "a" together with the "b" placed in it, and the faulty "c" adds none.
  EXPECT_EQ(loaded, 1);
}

TEST(Library, AClipReadAheadAndLetGoIsReadAfreshWhenAskedFor) {
  Workshop workshop;
  workshop.folder.write("clips/t/screens.xml", R"(<clips><clip id="a" frames="2"/></clips>)");
  Library& library = *workshop.library;
  library.readAhead({"t/screens:a"});
  // A new list takes the place of the one before, so an empty list lets "a" go and the next
  // request reads the changed file.
  library.readAhead({});
  workshop.folder.write("clips/t/screens.xml", R"(<clips><clip id="a" frames="3"/></clips>)");
  EXPECT_EQ(library.make("t/screens:a")->totalFrames(), 3);
}

// An advert break names the restaurant that it leads back to while that restaurant is being left.
TEST(Library, AClipInUseWhenReadAheadOutlivesWhatUsedIt) {
  Workshop workshop;
  std::string clips = R"(<clips><clip id="a" frames="2"/>)";
  for (int i = 0; i < 40; ++i) clips += "<clip id=\"other" + std::to_string(i) + "\"/>";
  workshop.folder.write("clips/t/screens.xml", clips + "</clips>");
  Library& library = *workshop.library;
  auto screen = library.make("t/screens:a");
  // The clip is in use at this moment, so there is nothing to read, yet the request must still
  // count as a hold on it. Once the screen is reset, this hold alone keeps the 2-frame definition
  // while the 40 others pass through.
  library.readAhead({"t/screens:a"});
  screen.reset();
  // As many others as would push it out of those kept after use.
  for (int i = 0; i < 40; ++i) library.make("t/screens:other" + std::to_string(i));
  workshop.folder.write("clips/t/screens.xml", R"(<clips><clip id="a" frames="3"/></clips>)");
  EXPECT_EQ(library.make("t/screens:a")->totalFrames(), 2);
}

TEST(Library, AnUnknownChildLabelOrFrameNamesTheClip) {
  Workshop workshop;
  Clip& clip = workshop.show(R"(<clip id="main" frames="2"/>)");
  const auto naming = [](const char* what) {
    return ThrowsMessage<ContentError>(AllOf(HasSubstr("clips/t/t.xml:1"), HasSubstr(what)));
  };
  EXPECT_THAT([&] { clip.child("bowl"); }, naming("bowl"));
  EXPECT_THAT([&] { clip.gotoAndPlay("a1"); }, naming("a1"));
  EXPECT_THAT([&] { clip.gotoAndStop(3); }, naming("no frame 3"));
}

// The two lists advance together, giving 1 a, 2 b and 3 c rather than nine pairs, and the test on
// $i%2 drops b. Angles are in degrees: for a, 10 + sin(90) * -5 = 5, and for c, 10 + sin(270) * -5
// = 15.
TEST(Library, RepeatsRunTheirListsSideBySide) {
  Workshop workshop;
  const Clip& clip = workshop.show(R"x(<clip id="main">
      <repeat i="1-3" what="a b c">
        <if test="$i%2"><zone name="$what" w="1" h="1" x="10+sin($i*90)*-5"/></if>
      </repeat></clip>)x");
  ASSERT_EQ(clip.children().size(), 2);
  EXPECT_DOUBLE_EQ(clip.child("a").x, 5);
  EXPECT_DOUBLE_EQ(clip.child("c").x, 15);
}

// A repeat of one word names a sum once for what it holds, as a bead turned along a curve uses
// its place on it twice.
TEST(Library, ARepeatOfOneWordNamesASumForWhatItHolds) {
  Workshop workshop;
  const Clip& clip = workshop.show(R"x(<clip id="main">
      <repeat i="1-2"><repeat at="{$i*10}">
        <zone name="z$i" w="1" h="1" x="$at" rotation="atan($at/10-1)"/>
      </repeat></repeat></clip>)x");
  // The sum gives 10 and then 20, and the zone uses it for x and for its angle: atan(10/10-1) is 0
  // and atan(20/10-1) is 45 degrees.
  EXPECT_DOUBLE_EQ(clip.child("z1").x, 10);
  EXPECT_NEAR(clip.child("z1").rotation, 0, 1e-9);
  EXPECT_DOUBLE_EQ(clip.child("z2").x, 20);
  EXPECT_NEAR(clip.child("z2").rotation, 45, 1e-9);
}

}  // namespace
}  // namespace tovila
