// The bonus tables: the template ("bon.dat") copied to a new player, and the player's record of "bonuses.dat"
// read at the session start; then the bonus rules of every set judge a few settled hands.
#include "FuzzHarness.h"
#include "play/Settlement.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"

using namespace dmbj;

namespace {

// Hands of one seat: two to five cards, suited and mixed, with aces, sevens and ten-value cards.
constexpr int Hands[][5] = {{1, 10, 0, 0, 0},    {7, 20, 33, 0, 0},  {7, 8, 9, 0, 0},     {2, 3, 4, 5, 6},
                            {14, 27, 40, 0, 0}, {13, 12, 0, 0, 0}, {20, 46, 7, 1, 0}, {6, 19, 32, 45, 0}};

void JudgeHands() {
    const int hand = 6;
    for (int set = 0; set < 3; ++set) {
        game.ActiveBonusSet = set;
        for (const auto& cards : Hands) {
            for (int j = 0; j < 10; ++j) game.RoundCards[static_cast<std::size_t>(hand * 10 + j)] = j < 5 ? static_cast<std::int16_t>(cards[j]) : 0;
            game.MoneyTable[hand][MainBet] = Currency(25);
            game.MoneyTable[hand][BlackjackBonus] = Currency();
            for (const char* text : {" 21 ", " Win ", " Lose "}) {
                QString outcome = QString::fromLatin1(text);
                ApplyBonusRules(outcome, hand);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutShippedFiles();
    fuzz::PutFile(NamesFileName, fuzz::SeedFile(QStringLiteral("names"), NamesFileName));
    fuzz::PutFile(BonusTemplateFileName, data, size);
    fuzz::PutFile(BonusesFileName, data, size);
    if (!RunSetupLoadSequence()) return 0;
    LoadUserAndStartSession(3);
    JudgeHands();
    CopyBonusTemplateToPlayer(3);
    JudgeHands();
    return 0;
}
