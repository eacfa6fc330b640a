// The opening screen: the title, the board frame and grid, the example game
// stone by stone at its times, and the question with its answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "shell/opening_screen.h"
#include "tests/test_support.h"

namespace {

struct StoneAt {
  int X, Y;
  uint32_t Colour;
  unsigned Time;  // ms after the screen starts
};
// In the order they are placed: Yellow's diagonal, Green's column.
const StoneAt Stones[9] = {{215, 175, Yellow, 0},   {245, 205, Yellow, 0},   {335, 175, Green, 150},
                           {275, 235, Yellow, 300}, {335, 205, Green, 450},  {305, 265, Yellow, 600},
                           {335, 235, Green, 750},  {335, 295, Yellow, 900}, {335, 265, Green, 1050}};
constexpr unsigned QuestionTime = 1200;

// Per test, as the tests may run side by side.
std::string ShotName(unsigned t) {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return TestPath("opening_" + test + "_" + std::to_string(t) + ".png");
}

class Opening : public ::testing::Test {
 protected:
  void SetUp() override {
    script::Reset();
    StartTestGraphics();  // the kernel's start values, as after InitGraph
  }
  // Runs the opening screen with shots at `times`, then `input`.
  bool Run(const std::vector<unsigned>& times, const std::string& input) {
    std::string text;
    unsigned at = 0;
    for (unsigned t : times) {
      if (t > at) text += "wait " + std::to_string(t - at) + "\n";
      at = t;
      std::remove(ShotName(t).c_str());
      text += "shot " + ShotName(t) + "\n";
    }
    text += input;
    std::string error;
    EXPECT_TRUE(script::LoadText(text, error)) << error;
    script::SetEnding(script::Ending::Throw);
    bool answer = false;
    OpeningScreen(answer);
    return answer;
  }
};

TEST_F(Opening, ExampleGameStoneByStoneEveryHundredAndFiftyMs) {
  std::vector<unsigned> times = {1};
  for (unsigned t = 150; t <= QuestionTime; t += 150) {
    times.push_back(t - 1);
    times.push_back(t);
  }
  Run(times, "wait 100\nclick 220 390\nwait 100\n");
  for (unsigned t : times) {
    SCOPED_TRACE(t);
    Shot s;
    ASSERT_TRUE(ReadShot(ShotName(t), s));
    for (const StoneAt& stone : Stones) {
      SCOPED_TRACE(std::to_string(stone.X) + "," + std::to_string(stone.Y));
      const bool placed = stone.Time <= t;
      // Centre on a grid intersection (red until the stone covers it), and
      // a point off the lines inside the disc.
      EXPECT_EQ(s.At(stone.X, stone.Y), placed ? stone.Colour : Red);
      EXPECT_EQ(s.At(stone.X + 8, stone.Y - 9), placed ? stone.Colour : Blue);
      EXPECT_EQ(s.At(stone.X + 12, stone.Y - 12), Blue) << "radius 15";
    }
    // The question comes 150 ms after the last stone.
    EXPECT_EQ(s.At(320, 415) == LightBlue, t >= QuestionTime);
  }
}

TEST_F(Opening, TitleFrameAndBoardOnBlue) {
  Run({QuestionTime - 1}, "wait 100\nclick 220 390\nwait 100\n");
  Shot s;
  ASSERT_TRUE(ReadShot(ShotName(QuestionTime - 1), s));
  // The white frame round the screen; colour 0 shows blue inside.
  for (int i = 0; i < 640; i += 40) {
    EXPECT_EQ(s.At(i, 479), White) << i;
    EXPECT_EQ(s.At(0, i * 3 / 4), White) << i;
    EXPECT_EQ(s.At(639, i * 3 / 4), White) << i;
  }
  EXPECT_EQ(s.At(5, 0), White);
  EXPECT_EQ(s.At(1, 1), Blue);
  EXPECT_EQ(s.At(100, 300), Blue);
  EXPECT_EQ(s.At(600, 470), Blue);
  // The title in yellow sans-serif size 6 centred on x = 319 at the top.
  {
    const std::vector<uint32_t> shown = s.Rgb;
    StartTestGraphics();
    SetBkColor(1);
    SetColor(15);
    Rectangle(0, 0, 639, 479);
    SetColor(14);
    SetTextStyle(SansSerifFont, HorizDir, 6);
    SetTextJustify(CenterText, TopText);
    OutTextXY(319, 0, "VGA-Quorvel 2.0");
    const std::vector<uint32_t> title = script::Picture();
    EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + 52 * 640, title.begin()));
  }
  // The credit line below it, also centred.
  int left = 640, right = -1, pixels = 0;
  for (int y = 52; y <= 96; ++y)
    for (int x = 1; x <= 638; ++x)
      if (s.At(x, y) == Yellow) {
        left = std::min(left, x);
        right = std::max(right, x);
        ++pixels;
      }
  EXPECT_GT(pixels, 300);
  EXPECT_NEAR((left + right) / 2.0, 319, 4);
  EXPECT_EQ(CountIn(s, {1, 52, 638, 56}, Yellow), 0) << "starts at y = 57";
  EXPECT_EQ(CountIn(s, {1, 96, 638, 478}, Yellow), CountIn(s, {180, 140, 350, 310}, Yellow)) << "only the stones";
  // Thick outer square, thin inner square and the 11 x 11 grid, in red.
  for (int d = -1; d <= 1; ++d) {
    EXPECT_EQ(s.At(140 + d, 300), Red);
    EXPECT_EQ(s.At(500 + d, 300), Red);
    EXPECT_EQ(s.At(320, 100 + d), Red);
    EXPECT_EQ(s.At(320, 460 + d), Red);
  }
  EXPECT_EQ(s.At(143, 300), Blue);
  EXPECT_EQ(s.At(152, 300), Blue);
  for (int k = 0; k <= 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.At(155 + 30 * k, 430), Red);
    EXPECT_EQ(s.At(470, 115 + 30 * k), Red);
    EXPECT_EQ(s.At(157 + 30 * k, 430), Blue) << "thin lines";
  }
  EXPECT_EQ(CountIn(s, {156, 326, 184, 354}, Red), 0);
}

TEST_F(Opening, QuestionBoxAndTheAnswer) {
  struct Case {
    const char* Input;
    bool Answer;
  } cases[] = {
      {"click 220 390\n", true},
      {"click 190 370\n", true},
      {"click 420 410\n", false},
      {"click 445 390\n", false},
      // Outside both zones (the right end of No, below the boxes, the
      // question) nothing happens.
      {"click 450 390\nwait 50\nclick 300 330\nwait 50\nclick 250 411\nwait 50\nclick 395 390\n", false},
      {"click 446 390\nwait 50\nclick 189 390\nwait 50\nclick 250 410\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Input);
    SetUp();
    const bool answer = Run({QuestionTime - 1, QuestionTime}, std::string("wait 100\n") + c.Input + "wait 100\n");
    EXPECT_EQ(answer, c.Answer);
    EXPECT_FALSE(script::PointerShown());

    Shot before, box;
    ASSERT_TRUE(ReadShot(ShotName(QuestionTime - 1), before));
    ASSERT_TRUE(ReadShot(ShotName(QuestionTime), box));
    // Light blue box in a red frame; the question in yellow; Yes and No
    // with their captions and shadows in colour 0, which shows blue.
    EXPECT_EQ(box.At(141, 321), Red);
    EXPECT_EQ(box.At(320, 415), LightBlue);
    EXPECT_EQ(box.At(500, 370), Red);
    EXPECT_GT(CountIn(box, {145, 322, 495, 365}, Yellow), 300);
    EXPECT_EQ(box.At(192, 372), Cyan);
    EXPECT_EQ(box.At(397, 372), Cyan);
    EXPECT_EQ(box.At(255, 405), Blue) << "Yes shadow";
    EXPECT_EQ(box.At(460, 405), Blue) << "No shadow";
    EXPECT_GT(CountIn(box, {191, 371, 249, 399}, Blue), 20) << "Yes caption";
    EXPECT_GT(CountIn(box, {396, 371, 454, 399}, Blue), 20) << "No caption";
    // Afterwards the screen is as it was before the box.
    const std::vector<uint32_t> after = script::Picture();
    int differing = 0, fx = -1, fy = -1;
    for (int i = 0; i < 640 * 480; ++i)
      if (after[i] != before.Rgb[i]) {
        if (differing++ == 0) fx = i % 640, fy = i / 640;
      }
    EXPECT_EQ(differing, 0) << "left behind after the box closed, first at " << fx << "," << fy;
  }
}

}  // namespace
