/*
 * Fills the text screen with the farewell and holds it until the player reacts. The text is
 * written first and the wait begins after it, so that the player can read it before an answer
 * counts. Only the greeting and the prompt go to host::Say, not the text between them.
 */
#include "shell/closing_screen.h"

#include "host/host.h"
#include "shell/text_screen.h"
#include "ui/mouse.h"

void ClosingScreen() {
  constexpr int White = 15, Red = 4;
  ClearTextScreen();
  SetTextColour(Red, true);
  WriteAt(10, 5, "Thank you for playing VGA-Quorvel 2.0!");
  SetTextColour(White, false);
  WriteAt(10, 7, "VGA-Quorvel is a five-in-a-row board game for the mouse: Green");
  WriteAt(10, 8, "against Yellow on a grid of 9 to 19 lines, with pair captures,");
  WriteAt(10, 9, "a fork rule and a computer opponent at three logic levels.");
  WriteAt(10, 10, "It is free software: you may use, copy, share and change it,");
  WriteAt(10, 11, "and pass it on to your friends.");
  SetTextColour(Red, false);
  WriteAt(10, 13, "Where to find more:");
  SetTextColour(White, false);
  WriteAt(20, 15, "The source code is in the project's repository,");
  WriteAt(20, 16, "with the history of every change.");
  WriteAt(20, 17, "The manual Quorvel.txt is in the game's documentation");
  WriteAt(20, 18, "folder: the rules, the options and the commands.");
  WriteAt(20, 19, "Instr and About in the game show the short version.");
  WriteAt(20, 21, "Have fun and good luck!");
  SetTextColour(White, true);
  WriteAt(10, 25, "Hit any key to continue ....");
  host::Say("Thank you for playing VGA-Quorvel 2.0! Hit any key to continue.", false);
  // The key stays in the keyboard buffer for whatever runs next.
  // A left press counts only if it is new: not the rest of the Yes that led
  // here.
  BeginPlayerWait();
  // A left press is taken here so that it is used up, while a waiting key is only noticed. Each
  // way out is a break, so EndPlayerWait always closes what BeginPlayerWait opened.
  for (;;) {
    if (PollPress()) {
      TakePress();
      break;
    }
    if (RightButton || MiddleButton || host::KeyWaiting()) break;
  }
  EndPlayerWait();
}
