#include "round/HotSeat.h"

#include "geometry/ControlStrip.h"
#include "presentation/Chips.h"
#include "presentation/Sound.h"
#include "round/RoundCommon.h"
#include "windows/PauseBanner.h"

namespace dmbj {

int RackSeat() {
    if (!game.MultiHuman) return 0;
    if (game.HumanCount < 2) return game.UserSpot1 / 6;
    return !game.TurnsEnded && game.TurnSeat >= 1 && game.TurnSeat <= 6 ? game.TurnSeat : 0;
}

void ReturnRackToSeat() {
    const int seat = RackSeat();
    if (seat >= 1 && seat <= 6) game.SeatChips[static_cast<std::size_t>(seat)] = game.Bankroll;
}

void ShowPlayerTurn(int seat, const QString& text) {
    if (!game.MultiHuman) return;
    // The turn before, if one still runs, keeps what it moved: its player's bets left his rack for his spot.
    ReturnRackToSeat();
    game.TurnsEnded = false;
    game.TurnPlayer = game.TurnSeat = seat;
    // His chips are the rack's from now on, the tones' waits included, where a key of his may already act.
    if (seat >= 1 && seat <= 7) game.Bankroll = game.SeatChips[seat];
    if (game.HumanCount > 1 && GetOption(OptTurnTones)) {
        for (int i = 0; i < seat - 2; ++i) {
            PlaySoundEffect(static_cast<SoundEffect>(seat + 5));
            WaitSeconds(0.1f);
        }
    }
    UpdateChipRack(-1, 0);
    QString name = seat >= 1 && seat <= 6 ? RecordText(game.CurrentPlayer.SeatNames[seat]) : QString();
    game.TurnBannerText = name + text;
    if (game.HumanCount > 1 && GetOption(OptTurnSign)) game.TurnBannerVisible = true;
    UpdateTurnBanner();
    // The sign comes up over the table; the keys stay the table's, for the player whose turn it is.
    FocusControlStrip();
}

void EndHotSeatTurns() {
    ReturnRackToSeat();
    if (game.HumanCount < 2) {
        game.TurnsEnded = true;
        return;
    }
    if (game.TurnsEnded) return;
    game.TurnsEnded = true;
    game.Bankroll = Currency{};
    UpdateChipRack(-1, 0);
    game.TurnBannerVisible = false;
    UpdateTurnBanner();
}

}  // namespace dmbj
