/*
 * Shows small clips written as markup, moves them by jumps, single frames or ticks, and checks the
 * frame, the children and the cues that come of it. The fixture listens on the stage, so what the
 * scripts say gathers in one list that a test reads after its moves. Frame 1 runs its script too,
 * so such a list can begin with its cue. The last test compares the stage's own list of lively
 * clips with one gathered afresh from the tree.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "support/Workshop.h"

namespace tovila {
namespace {

using testing::ElementsAre;

struct ClipTest : testing::Test, Workshop {
  ClipTest() {
    // Only the last word of a cue is kept, so "say first" is noted as "first".
    scope.listen(*stage, event::kCue, [this](Event& cue) { cues.push_back(cue.words.back()); });
  }

  std::vector<std::string> cues;
};

TEST_F(ClipTest, ScriptsRunInsideTheJumpAndNotForTheFrameAlreadyShown) {
  Clip& clip = show(R"(<clip id="main" frames="9">
      <label name="a1" frame="4"/>
      <script frame="1" do="say first"/>
      <script frame="4" do="say fourth"/>
      <script frame="6" do="stop; say sixth"/>
    </clip>)");
  clip.gotoAndStop("a1");
  EXPECT_THAT(cues, ElementsAre("first", "fourth"));
  // The clip is on frame 4 already, so this jump sets it playing without saying "fourth" again.
  // Ten ticks would carry it past frame 6, but the stop there holds it.
  clip.gotoAndPlay(4);
  tick(10);
  EXPECT_EQ(clip.currentFrame(), 6);
  EXPECT_THAT(cues, ElementsAre("first", "fourth", "sixth"));
}

TEST_F(ClipTest, AFramesOwnPlayOrStopWinsOverTheJump) {
  Clip& clip = show(R"(<clip id="main" frames="6">
      <script frame="2" do="play"/> <script frame="5" do="stop"/> </clip>)");
  // The step onto frame 2 runs its play, and the clip is left playing. The jump to 5 asks for play
  // too, but the stop on that frame runs after the request and wins.
  clip.nextFrame();
  EXPECT_TRUE(clip.playing());
  clip.gotoAndPlay(5);
  EXPECT_FALSE(clip.playing());
  // From frame 5 the first step reaches 6, the last frame. The other two change nothing: nextFrame
  // neither wraps round nor fails at the end.
  for (int i = 0; i < 3; ++i) clip.nextFrame();
  EXPECT_EQ(clip.currentFrame(), 6);
}

TEST_F(ClipTest, AChildIsKeptAcrossItsFramesAndMadeAnewWhenItComesBack) {
  Clip& clip = show(R"(<clip id="main" frames="4">
      <zone name="behind" on="2" w="9" h="9"/>
      <clip name="bowl" on="1-2,4" frames="5" x="7"/>
    </clip>)");
  clip.clip("bowl").gotoAndStop(3);
  clip.child("bowl").x = 100;
  clip.gotoAndStop(2);
  EXPECT_EQ(clip.clip("bowl").currentFrame(), 3);
  EXPECT_EQ(clip.child("bowl").x, 100);
  // The zone is made later than the bowl, on frame 2, yet stands before it among the children. Its
  // place comes from the order in the markup, not from when it was made.
  EXPECT_EQ(clip.children().front()->name, "behind");
  clip.gotoAndStop(3);
  EXPECT_EQ(clip.find("bowl"), nullptr);
  clip.gotoAndStop(4);
  // Frame 3 let the bowl go, so frame 4 makes another from the markup: back on frame 1 and at x 7,
  // with nothing left of frame 3 and x 100.
  EXPECT_EQ(clip.clip("bowl").currentFrame(), 1);
  EXPECT_EQ(clip.child("bowl").x, 7);
}

TEST_F(ClipTest, AShownClipPlaysFromItsFirstFrameOneFrameATick) {
  Clip& clip = show(R"(<clip id="main" frames="3" plays="once">
      <clip name="once" on="2-" frames="3" plays="once"/>
      <clip name="loop" frames="3" plays="loop"/>
    </clip>)");
  // The first tick moves the main clip to frame 2 and so brings "once", which stays on its frame 1
  // for that tick while "loop" goes on to 2. Later "loop" wraps from 3 to 1, and "once" stays on
  // 3.
  for (const auto& [once, loop] : {std::pair(1, 2), {2, 3}, {3, 1}, {3, 2}}) {
    tick();
    EXPECT_EQ(clip.clip("once").currentFrame(), once);
    EXPECT_EQ(clip.clip("loop").currentFrame(), loop);
  }
}

TEST_F(ClipTest, AUsedClipIsStretchedOverItsFramesWithItsParams) {
  Clip& clip = show(R"(
    <clip id="slide" frames="11" params="to n=1">
      <zone name="z{$n+1}" w="2" h="2" x="1:0 11:$to*2" ease="linear"/>
    </clip>
    <clip id="main" frames="40"><use clip="slide" at="10" until="30" to="40+10"/></clip>)");
  // The name z{$n+1} becomes z2 from the default n=1. The zone is there only from frame 10 to 30.
  EXPECT_EQ(clip.find("z2"), nullptr);
  clip.gotoAndStop(15);
  // Frame 15 is 5 of the 20 steps from 10 to 30, a quarter of the way. The path ends at $to*2 with
  // "to" worth 40+10, so at 100, and a quarter of that is 25. Were the sum not taken whole,
  // 40+10*2 would end the path at 60.
  EXPECT_DOUBLE_EQ(clip.child("z2").x, 25);
  clip.gotoAndStop(31);
  EXPECT_EQ(clip.find("z2"), nullptr);
}

TEST_F(ClipTest, ALingeringPictureEndsLateWhileTheScriptsKeepTheirTime) {
  Clip& clip = show(R"(<clip id="main" frames="9" linger="4">
      <script frame="5" do="stop; say done"/>
      <zone name="z" w="2" h="2" x="1:0 5:80" ease="linear"/>
    </clip>)");
  tick();
  clip.play();
  // Four ticks bring the clip from frame 1 to 5, where the script runs on time. The picture has 4
  // + 4 = 8 ticks for the same way, so it is at 40 of 80 and needs the next four ticks to arrive.
  // Its catching up must not run the script again.
  tick(4);
  EXPECT_THAT(cues, ElementsAre("done"));
  EXPECT_NEAR(clip.child("z").x, 40, 1e-6);
  tick(4);
  EXPECT_EQ(clip.child("z").x, 80);
  EXPECT_FALSE(clip.lingering());
  EXPECT_EQ(cues.size(), 1);
}

TEST_F(ClipTest, AnAnchoredZoneFollowsItsProp) {
  Clip& clip = show(R"(<clip id="main">
      <group name="props" x="500"><box name="bag" w="200" h="120" y="300"/></group>
      <clip name="hint" x="30"><zone name="hit" over="bag"/></clip>
    </clip>)");
  clip.child("props/bag").x = -100;
  tick();
  // The bag's centre is at 500 - 100 = 400 across and 300 down, so its box starts at 300, 240. The
  // hint's own x of 30 must not shift the zone.
  EXPECT_EQ(clip.child("hint/hit").stageBounds(), (Rect{300, 240, 200, 120}));
}

TEST_F(ClipTest, ACueMayDestroyTheClipThatGivesIt) {
  // Only a weak pointer is kept, so the test does not itself hold the clip alive.
  std::weak_ptr<Node> watched = show(R"(<clip id="main" frames="3" plays="once">
      <script frame="2" do="say leave; hide late; say unheard"/>
      <clip name="late" on="2" frames="2" plays="loop"><script frame="1" do="say unborn"/></clip>
    </clip>)")
                                    .weak_from_this();
  // Taking the tree down inside the cue ends the script that gave it: "unheard" is not said, and
  // the clip that frame 2 would bring does not say "unborn".
  scope.listen(*stage, event::kCue, [this](Event&) { stage->removeChildren(); });
  tick(3);
  EXPECT_THAT(cues, ElementsAre("leave"));
  EXPECT_TRUE(watched.expired());
}

// Gathers the lively clips the slow way, a parent before what it holds and siblings in order. It
// goes down through nodes that are not clips and clips that are not lively, since a lively one may
// be inside.
std::vector<Clip*> walkLively(const Node& node) {
  std::vector<Clip*> clips;
  for (const auto& child : node.children()) {
    if (Clip* clip = child->asClip(); clip && clip->lively()) clips.push_back(clip);
    std::ranges::copy(walkLively(*child), std::back_inserter(clips));
  }
  return clips;
}

TEST_F(ClipTest, TheClipsThatTicksMoveAreKeptInTheTreesOrderAsItChanges) {
  Clip& main = show(R"(
    <clip id="slide" frames="5" linger="3"><zone w="2" h="2" x="1:0 5:40" ease="linear"/></clip>
    <clip id="main" frames="3">
      <clip name="spin" frames="3" plays="loop"><clip name="inner" on="2-" frames="2"/></clip>
      <clip name="still" frames="5"><place name="slow" clip="slide"/></clip>
      <use name="inStep" clip="slide" at="1" until="3"/>
      <clip name="hint"><zone name="hit" over="still"/></clip>
      <clip name="late" on="3" frames="2" plays="loop"/>
    </clip>)");
  Clip& slow = main.clip("still/slow");
  // Both clips leave their parents in the steps below, so the test holds them itself. "still" also
  // keeps "slow" alive, which is used by plain reference to the end.
  const auto spin = main.child("spin").shared_from_this();
  const auto still = main.child("still").shared_from_this();
  // Each change starts from the tree that the one before it left, so their order matters. "slow"
  // takes 4 ticks to its frame 5 and its picture 3 more, so after 5 ticks it lingers and after 9
  // it has caught up.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a tick", [&] { tick(); }},
      {"a stopped clip plays", [&] { main.clip("still").gotoAndPlay(2); }},
      {"it stops", [&] { main.clip("still").stop(); }},
      {"a playing clip is raised", [&] { spin->raise(); }},
      {"it goes behind another", [&] { main.insertBehind(spin, *still); }},
      {"it moves into a playing clip", [&] { main.clip("spin").addChild(still); }},
      {"a frame brings a clip", [&] { main.gotoAndStop(3); }},
      {"a playing clip leaves", [&] { spin->removeFromParent(); }},
      {"it comes back, on the stage itself", [&] { stage->addChild(still); }},
      {"a lingering picture starts", [&] { slow.play(); }},
      {"it lingers", [&] { tick(5); }},
      {"it has caught up", [&] { tick(4); }},
      {"a frame takes clips away", [&] { main.gotoAndStop(1); }},
  };
  std::set<std::size_t> sizes;
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_EQ(stage->livelyClips(), walkLively(*stage)) << "after " << change;
    sizes.insert(stage->livelyClips().size());
  }
  EXPECT_FALSE(slow.lingering());
  // The list must have had at least three different lengths, or the comparison could pass on a
  // list that hardly changes.
  EXPECT_GE(sizes.size(), 3);
}

}  // namespace
}  // namespace tovila
