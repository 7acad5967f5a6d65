// The end of a tournament hand: the money on the table goes back to the seats, the round's progress advances
// and the next hand's betting phase starts.
#include "pending/Pending.h"
#include "play/PlayInternal.h"
#include "session/Options.h"

namespace dmbj::play {

void EndTournamentHand() {
    game.BetPausedAtHuman = 0;
    if (!game.MultiHuman) game.SeatChips[4] = game.Bankroll;
    for (int seat = 1; seat <= 6; ++seat) {
        for (int h = seat * 6; h <= seat * 6 + 4; ++h)
            for (int k = DoubleDown; k <= BlackjackBonus; ++k) game.SeatChips[static_cast<std::size_t>(seat)] += Money(h, k);
    }
    game.SeatMoneyLogEntry.FirstSeatMoney = Doubled(game.SeatChips[1]);
    for (int seat = 2; seat <= 6; ++seat)
        game.SeatMoneyLogEntry.SeatMoney[static_cast<std::size_t>(seat)] = Doubled(game.SeatChips[static_cast<std::size_t>(seat)]);
    game.SeatMoneyLogEntry.Mark = 'X';
    ShowSeatChipTotals(0);
    if (CurrentMode() == GameMode::HandsTournament) game.CurrentPlayer.RoundProgress += 1;
    SavePlayerRecord();
    if (GetOption(OptKeepLogs)) AddSeatMoneyLogRow();
    SaveTournamentHandRecord();
    RunBettingPhase();
}

}  // namespace dmbj::play
