// The names file: the start sequence reads its header and counts its players, then the player of record 2 is
// loaded, brought into range and its session started (shoe, table size, casino, strategies, statistics file);
// then the count, the correct plays and the shoe run on what it set.
#include "FuzzHarness.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"
#include "FuzzPlay.h"
#include "platform/Random.h"
#include "round/Shoe.h"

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
    // Shoes of the record's decks, penetration and burn cards: enough cards for several shuffles of a small one.
    SeedRandom(20261214);
    ShuffleShoe();
    for (int i = 0; i < 200; ++i) DealCardToSlot(60, 1, 0.0f);
    // A new session writes the record back; loading it again gives the same player.
    LoadUserAndStartSession(2);
    if (game.CurrentPlayerNumber != 2) return 0;
    const QByteArray written = EncodeRecord(game.CurrentPlayer);
    LoadUserAndStartSession(3);
    DMBJ_FUZZ_CHECK(game.CurrentPlayerNumber == 2);
    DMBJ_FUZZ_CHECK(RecordText(game.CurrentPlayer.Name) == RecordText(DecodeRecord<PlayerRecord>(written).Name));
    return 0;
}
