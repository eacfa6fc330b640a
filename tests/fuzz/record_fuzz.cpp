// libFuzzer over the game record's reader: any text, read as a record, is
// a game or no game or refused with the line named, never a crash; a game
// read is written again as it reads, and the rules' check of its moves
// also names the line of any fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/replay.h"
#include "options/game_record.h"

namespace {

void Expect(bool holds) {
  if (!holds) std::abort();
}

bool NamesLine(const std::string& why) { return why.rfind("line ", 0) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  GameRecord record;
  std::string why;
  switch (ParseGameRecord(text, record, why)) {
    case RecordRead::None:
      return 0;
    case RecordRead::Refused:
      Expect(NamesLine(why));
      return 0;
    case RecordRead::Game:
      break;
  }
  const std::string written = FormatGameRecord(record);
  GameRecord again;
  Expect(ParseGameRecord(written, again, why) == RecordRead::Game);
  Expect(FormatGameRecord(again) == written);
  if (!CheckRecordedGame(record, why)) Expect(NamesLine(why));
  return 0;
}
