// Whole games played with the keyboard alone, as the keys' pointer plays
// them: the arrows go from place to place of the wait in progress, Enter
// and Space press there. Runs of the script tool judged from their shots,
// and the program run here, where its end can be seen.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "game/program.h"
#include "host/host.h"
#include "host/script/script_host.h"
#include "position/board.h"
#include "ui/graph.h"
#include "shell/instructions.h"
#include "tests/game_run.h"
#include "tests/test_support.h"
#include "ui/mouse.h"
#include "ui/setup_dialog.h"

namespace {

// A run played with keys: each key pressed for 30 ms, 20 ms apart; after
// the last of a row, `gap` ms for what it answers to be drawn. The mouse
// never moves from (0, 0).
class KeyRun : public PlayerRun {
 public:
  explicit KeyRun(std::string name) : PlayerRun(std::move(name)) { Text = "wait 1300\n"; }

  void Keys(std::initializer_list<const char*> names, int gap = 700) {
    for (const char* k : names) Text += std::string("key ") + k + "\nwait 20\n";
    Text += "wait " + std::to_string(gap) + "\n";
  }
  void Line(const std::string& line) { Text += line + "\n"; }
};

constexpr Box PageArea{40, 95, 600, 478};
// The board size's box, and with its shadow and the strokes above it.
constexpr Box BoardSizeFace{175, 210, 295, 240}, BoardSizeBox{175, 205, 302, 247};

// Drawn as on the title screen, whose background shows as blue.
Shot Page(int index) {
  return Drawn([&] {
    SetBkColor(1);
    DrawInstructionPage(index);
  });
}

Shot BoardSizeShown(int size) {
  const int16_t kept = BoardSize;
  BoardSize = static_cast<int16_t>(size);
  // In the thick lines the Setup window draws with.
  Shot s = Drawn([] {
    SetBkColor(1);
    SetLineStyle(SolidLn, 0, ThickWidth);
    ShowBoardSize();
  });
  BoardSize = kept;
  return s;
}

// Every wait of a game: the opening question, the instruction pages, Setup,
// moves, Help, Back, the Options window, both answers to "Exit to DOS?" and
// the closing screen, with nothing but keys. On an 11 x 11 board the
// points lie 40 pixels apart.
TEST(KeyboardGame, EveryWaitIsAnsweredWithKeysAlone) {
  const std::string store = TestPath("keys-store");
  std::filesystem::remove_all(store);
  std::filesystem::create_directories(store);
  KeyRun run("keys_every_wait");
  // From (0, 0) the first place to the right is Yes.
  run.Keys({"right", "enter"});
  run.Snap("contents");
  run.Keys({"right", "right", "enter"});  // Done, Next
  run.Snap("introduction");
  run.Keys({"left", "left", "space"});  // Done, Prev
  run.Snap("contents_again");
  run.Keys({"right", "enter"}, 900);  // Done
  run.Snap("setup");
  // Up from Done: Sound, Colour, Player 2, the board size's minus.
  run.Keys({"up", "up", "up", "up", "enter"}, 300);
  run.Snap("setup_eleven");
  run.Keys({"down", "down", "down", "down", "enter"}, 900);  // back down to Done
  run.Snap("game");
  // From Done, left to the point (11, 8), up to (6, 8).
  run.Keys({"left", "up", "up", "up", "up", "up", "enter"}, 2000);
  run.Snap("moved");
  // Along the row to its end, on to Help beside it.
  run.Keys({"right", "right", "right", "right", "enter"}, 3000);
  run.Snap("helped");
  run.Keys({"up", "enter"}, 1000);  // Back
  run.Snap("back");
  run.Line("options");
  run.Line("wait 500");
  run.Snap("options");
  // Down the boxes to Move numbers, then on to Done.
  run.Keys({"down", "down", "down", "down", "down", "enter"}, 300);
  run.Snap("options_changed");
  run.Keys({"down", "down", "down", "down", "down", "enter"}, 800);
  run.Snap("options_done");
  // Along the bottom row and up the panel to Quit; No to it.
  run.Keys({"right", "right", "right", "right", "up", "up", "up", "enter"}, 600);
  run.Snap("quit_asked");
  run.Keys({"left", "enter"}, 800);
  run.Snap("quit_no");
  run.Keys({"right", "right", "right", "right", "up", "up", "enter"}, 600);
  run.Keys({"left", "left", "enter"}, 1500);  // No, then Yes
  run.Snap("closing");
  run.Keys({"space"}, 500);
  ASSERT_EQ(run.Go("--store " + store), 0);

  EXPECT_EQ(Differences(run.Get("contents"), Page(0), PageArea), 0);
  EXPECT_EQ(Differences(run.Get("introduction"), Page(1), PageArea), 0);
  EXPECT_EQ(Differences(run.Get("contents_again"), Page(0), PageArea), 0);

  const Shot setup = run.Get("setup"), eleven = run.Get("setup_eleven");
  EXPECT_EQ(Differences(setup, BoardSizeShown(12), BoardSizeFace), 0);
  EXPECT_EQ(Differences(eleven, BoardSizeShown(11), BoardSizeFace), 0);
  EXPECT_EQ(Differences(setup, eleven, WholeScreen, {BoardSizeBox}), 0) << "only the board size changed";

  const Shot game = run.Get("game"), moved = run.Get("moved"), helped = run.Get("helped"), back = run.Get("back");
  EXPECT_EQ(StonesOn(game, 11, 40), 0);
  EXPECT_EQ(game.At(40, 40), Red) << "an 11 x 11 grid";
  EXPECT_EQ(StoneOn(moved, 6, 8, 40), Green);
  EXPECT_EQ(StonesOn(moved, 11, 40), 2) << "the stone and the computer's reply";
  EXPECT_EQ(StoneOn(helped, 6, 8, 40), Green);
  EXPECT_EQ(StonesOn(helped, 11, 40), 4) << "Help's stone and the reply";
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(StoneOn(back, r, c, 40), StoneOn(moved, r, c, 40)) << r << "," << c;

  // The Options window: Move numbers changed there, and kept; Done puts the
  // game back, its stones now numbered.
  const Shot options = run.Get("options"), changed = run.Get("options_changed"), done = run.Get("options_done");
  const Box moveNumbersBox{418, 305, 547, 335};
  EXPECT_GT(Differences(options, back, WholeScreen), 10000) << "no Options window";
  EXPECT_GT(Differences(options, changed, moveNumbersBox), 0);
  EXPECT_EQ(Differences(options, changed, WholeScreen, {moveNumbersBox}), 0);
  EXPECT_NE(ReadText(store + "/settings.txt").find("move-numbers = yes\n"), std::string::npos);
  EXPECT_EQ(Differences(done, back, RightPanel), 0);
  EXPECT_GT(Differences(done, back, BoardArea), 0) << "the stones' numbers";

  // No leaves the game as it was; Yes leaves for the closing screen, which
  // waits for its key though many keys were pressed in play.
  EXPECT_GT(CountIn(run.Get("quit_asked"), {60, 200, 420, 300}, Blue), 20000);
  EXPECT_EQ(Differences(run.Get("quit_no"), done, WholeScreen), 0);
  const Shot closing = run.Get("closing");
  EXPECT_EQ(CountIn(closing, WholeScreen, Grey), 0);
  EXPECT_GT(CountIn(closing, WholeScreen, White), 1000);
}

// A held Enter is a held button: Setup's box steps as under a held mouse
// button, and the key's own auto-repeat adds no press. A held arrow steps
// at each repeat. Each pair of runs must end on the same screen.
TEST(KeyboardGame, HeldKeysActAsAHeldButtonAndTheirRepeatPressesNothing) {
  auto repeated = [](const char* key, int times) {
    std::string s = std::string("keydown ") + key + "\n";
    for (int i = 0; i < times; ++i) s += std::string("wait 33\nkeyrepeat ") + key + "\n";
    return s + "wait 33\nkeyup " + key + "\n";
  };
  // To Sound: from (0, 0) right to Yes and on to No, the answer, then left
  // from No. Up from there: Colour, Player 2, the board size's minus.
  const std::string toSound = "wait 1300\nkey right\nwait 20\nkey right\nwait 20\nkey enter\nwait 700\n"
                              "key left\nwait 20\n";
  const std::string up3 = "key up\nwait 20\nkey up\nwait 20\nkey up\nwait 20\n";
  const std::string mouse = AnswerNoToInstructions + "move 205 225\nwait 200\n";
  struct Case {
    const char* Name;
    std::string Keys, Mouse;
    int Size;  // the board size shown after
  } cases[] = {
      // Held on the minus: two steps, as under a mouse button held as long.
      {"enter", toSound + up3 + repeated("enter", 13) + "wait 300\n", mouse + "hold 205 225 462\nwait 300\n", 10},
      // Let go before the button's own repeat is due: one step, however
      // often the key repeated.
      {"space", toSound + up3 + repeated("space", 8) + "wait 300\n", mouse + "click 205 225\nwait 300\n", 11},
      // The arrow held: its repeats step on to the minus.
      {"arrow", toSound + repeated("up", 2) + "key enter\nwait 300\n", mouse + "click 205 225\nwait 300\n", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string keys = TestPath(std::string("keys_held_") + c.Name + ".png"),
                      mouse = TestPath(std::string("keys_held_") + c.Name + "_mouse.png");
    ASSERT_EQ(RunQuorvelScript(std::string("keys_held_") + c.Name, c.Keys + "shot " + keys + "\n"), 0);
    ASSERT_EQ(RunQuorvelScript(std::string("keys_held_mouse_") + c.Name, c.Mouse + "shot " + mouse + "\n"), 0);
    Shot k, m;
    ASSERT_TRUE(ReadShot(keys, k) && ReadShot(mouse, m));
    EXPECT_EQ(Differences(k, BoardSizeShown(c.Size), BoardSizeFace), 0);
    EXPECT_EQ(Differences(k, m, WholeScreen), 0);
  }
}

// The program itself, with the script run out as a closed window would
// end it: keys that played the game are no key for the closing screen,
// which still waits; a key pressed there ends it.
TEST(KeyboardGame, KeysPressedInPlayLeaveTheClosingScreenWaiting) {
  // No to the question, Done, a stone on (12, 8), Quit and Yes.
  const std::string play =
      "wait 1300\nkey right\nwait 20\nkey right\nwait 20\nkey enter\nwait 700\n"
      "key down\nwait 20\nkey enter\nwait 900\n"
      "key left\nwait 20\nkey enter\nwait 2000\n"
      "key right\nwait 20\nkey right\nwait 20\nkey right\nwait 20\nkey right\nwait 20\nkey right\nwait 20\n"
      "key up\nwait 20\nkey up\nwait 20\nkey up\nwait 20\nkey enter\nwait 600\n"
      "key left\nwait 20\nkey left\nwait 20\nkey escape\nwait 20\nkey enter\nwait 1500\n";
  struct Case {
    const char* AtTheEnd;
    bool Waits;
  } cases[] = {{"", true}, {"key left\n", false}, {"key enter\n", false}, {"key space\n", false}, {"key\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.AtTheEnd);
    ForgetPresses();
    script::Reset();
    std::string error;
    ASSERT_TRUE(script::LoadText(play + c.AtTheEnd + "wait 1000\n", error)) << error;
    script::SetEnding(script::Ending::Throw);
    bool waited = false;
    try {
      EXPECT_EQ(QuorvelMain(), 0);
    } catch (const script::ScriptEnded&) {
      waited = true;
    }
    EXPECT_EQ(waited, c.Waits);
    EXPECT_FALSE(host::Video().GraphicsMode) << "not at the closing screen";
    if (!c.Waits) {
      EXPECT_LT(script::Clock(), script::ScriptEnd() - 900);
    }
  }
}

}  // namespace
