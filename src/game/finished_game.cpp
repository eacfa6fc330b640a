/*
 * Decides how the game on the board stands and hands the record of a won or tied one to the host.
 */
#include "game/finished_game.h"

#include <cstdio>

#include "game/kept_game.h"
#include "host/store.h"

namespace {
bool FailureSaid = false;
}  // namespace

GameResult ResultOf(const GameState& game) {
  if (game.GameTied) return GameResult::Tied;
  if (!game.GameWon) return GameResult::Playing;
  // Five pairs lost, else the five of the last stone.
  if (game.PairCaptures && YellowPairsLost >= 5) return GameResult::GreenWins;
  if (game.PairCaptures && GreenPairsLost >= 5) return GameResult::YellowWins;
  // Walks back past snapshots and Backs to the newest stone, whose colour won.
  for (size_t k = game.Events.size(); k-- > 0;)
    if (game.Events[k].What == RecordedEvent::Stone)
      return game.Events[k].Green ? GameResult::GreenWins : GameResult::YellowWins;
  // Won, but without any stone event to name a winner.
  return GameResult::Playing;
}

void KeepFinishedGameRecord(GameState& game) {
  if (game.Replaying || game.NewGameRequested || !(game.GameWon || game.GameTied)) return;
  GameRecord record = RecordOf(game);
  record.Result = ResultOf(game);
  std::string why;
  // Keeping is tried for each finished game; FailureSaid silences only the repeated message.
  if (host::KeepFinishedGame(FormatGameRecord(record), why) || FailureSaid) return;
  FailureSaid = true;
  std::fprintf(stderr, "quorvel: the finished game's record is not kept: %s\n", why.c_str());
}
