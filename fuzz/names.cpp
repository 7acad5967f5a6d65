// The names file: the start sequence reads its header and counts its players, then the player of record 2 is
// loaded, brought into range and its session started (shoe, table size, casino, strategies, statistics file).
#include "FuzzHarness.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"
#include "FuzzPlay.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutShippedFiles();
    fuzz::PutFile(NamesFileName, data, size);
    if (!RunSetupLoadSequence()) return 0;
    LoadUserAndStartSession(3);
    if (game.CurrentPlayerNumber != 2) return 0;
    // Nothing the session start did may take a field back out of its range.
    PlayerRecord again = game.CurrentPlayer;
    DMBJ_FUZZ_CHECK(BringPlayerRecordIntoRange(again, game.MaxTableSize) == 0);
    // The shoe and the plays the record asks for.
    fuzz::CountOneDeck();
    fuzz::AskEveryPlay();
    // A new session writes the record back; loading it again gives the same player.
    LoadUserAndStartSession(2);
    if (game.CurrentPlayerNumber != 2) return 0;
    const QByteArray written = EncodeRecord(game.CurrentPlayer);
    LoadUserAndStartSession(3);
    DMBJ_FUZZ_CHECK(game.CurrentPlayerNumber == 2);
    DMBJ_FUZZ_CHECK(RecordText(game.CurrentPlayer.Name) == RecordText(DecodeRecord<PlayerRecord>(written).Name));
    return 0;
}
