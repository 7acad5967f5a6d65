// Round start and the checks of the user's bets against the table limits and the side-bet rules.
#include <algorithm>

#include "play/HandRows.h"
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

Currency Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }


// The betting tools come back for the next try.
void RestoreDealTools() {
    SetPlayTool(PlayButton::Hit, QStringLiteral("&Deal"), true);
    SetPlayTool(PlayButton::Stand, QStringLiteral("&Rebet"), true);
}

// Always returns false, so CheckBets can hand the result straight back. It clears the
// RoundInProgress flag that StartRound sets, so a refused bet does not leave a round open.
bool Refuse(const char* message) {
    RestoreDealTools();
    ShowStatusMessage(QString::fromLatin1(message), state::ColorRed, 4);
    game.RoundInProgress = false;
    return false;
}

// The first refusal message for the bets on the table, or nullptr when they pass.
const char* FirstBrokenRule() {
    const Currency zero{};
    auto spots = UserSpots();
    // The rules run in order and the first one broken supplies the message. With several human
    // players the main-bet limits in this block are skipped, while the rules after it still apply.
    if (!game.MultiHuman) {
        std::array<Currency, 9> bets{};
        for (int i = 0; i < 7; ++i) bets[i] = Money(spots[i], BetKind::MainBet);
        bets[7] = Money(game.UserSpot1, BetKind::Box2MainBet);
        bets[8] = Money(game.UserSpot1, BetKind::Box3MainBet);
        // A tournament player whose bankroll is used up may bet less than the minimum: with a
        // minimum of 10 and a bankroll of 0, a bet of 5 passes. The maximum still holds.
        bool allInTournament = InTournament() && game.Bankroll <= zero;
        // A tournament round's limits are fixed: the limit sign changes nothing there, so it is not offered.
        const bool tournament = InTournament();
        // An amount of zero is an empty spot, not a bet below the minimum.
        for (Currency b : bets)
            if (b > zero && b < game.TableMinBet && !allInTournament)
                return tournament ? " Bet below table minimum " : " Bet below table minimum. Click on the limit sign to change ";
        for (Currency b : bets)
            if (b > game.TableMaxBet)
                return tournament ? " Bet above table maximum " : " Bet above table maximum. Click on the limit sign to change ";
    }
    Currency first = Money(game.UserSpot1, BetKind::MainBet), second = Money(game.UserSpot2, BetKind::MainBet);
    Currency twiceMin = game.TableMinBet + game.TableMinBet;
    // Applies only when both spots carry a bet. With a minimum of 10, bets of 20 and 15 are
    // refused, 20 and 20 pass, and 15 on one spot alone passes.
    if (first > zero && second > zero && (first < twiceMin || second < twiceMin) &&
        GetOption(OptDoubleMinimumTwoHands) && !InTournament())
        return " Bet must be double table minimum with two hands";
    for (int spot : spots)
        if (Money(spot, BetKind::Tip) > game.TableMaxBet) return " Tip above table maximum ";
    Currency box1 = Money(game.UserSpot1, BetKind::MainBet), box2 = Money(game.UserSpot1, BetKind::Box2MainBet),
             box3 = Money(game.UserSpot1, BetKind::Box3MainBet);
    bool multiAction = GetOption(OptMultiAction);
    // The third box is optional here: 10, 10, 0 passes but 10, 0, 10 is refused. Three empty boxes
    // pass this rule.
    if (multiAction && GetOption(OptMultiActionThreeBets) && box1 + box2 + box3 > zero &&
        (box1 == zero || box2 == zero))
        return " Must bet first two spots ";
    if (multiAction && !GetOption(OptMultiActionThreeBets) && box1 + box2 + box3 > zero && box1 == zero)
        return " Must bet first spot ";
    // Each side bet is compared with the main bet on its own, not as a sum: a main bet of 10
    // allows 10 on both.
    if (!GetOption(OptSideBetOverMain))
        for (int spot : spots)
            if (Money(spot, BetKind::SideBetB) > Money(spot, BetKind::MainBet) ||
                Money(spot, BetKind::SideBetA) > Money(spot, BetKind::MainBet))
                return " Side bet cannot be greater than regular bet ";
    for (int spot : {game.UserSpot1, game.UserSpot2})
        if (Money(spot, BetKind::SideBetB) > game.TableMaxBet || Money(spot, BetKind::SideBetA) > game.TableMaxBet)
            return " Side bet above table maximum ";
    // Decides only when OptSideBetOverMain is on; otherwise a side bet beside an empty main bet
    // has already failed the comparison above.
    for (int i = 0; i < 6; ++i) {
        int spot = spots[i];
        if (Money(spot, BetKind::MainBet) == zero &&
            (Money(spot, BetKind::SideBetB) > zero || Money(spot, BetKind::SideBetA) > zero))
            return " Cannot make side bet without main bet ";
    }
    return nullptr;
}

}  // namespace

void StartRound() {
    game.DealerErrorHand = 0;
    game.CardValues.fill(0);
    for (int s = 0; s < 480; ++s) game.CardCounted[s] = 'N';
    game.HandSurrendered.fill(false);
    for (auto& hand : game.BoxSurrenderPending) hand.fill(false);
    game.WaitState = DecisionWaitState::Idle;
    game.RoundInProgress = true;
    game.DealRequested = false;
    ShowStatusMessage(QString(), state::ColorBlack);
    // Raised before the loop, because every row's log stores it as HandNumber.
    game.HandsThisShoe += 1;
    for (int h = 6; h <= 47; ++h) {
        game.HandDoubledSideways[h] = false;
        // Only rows made by a split are emptied; other owners keep their rows for the new round.
        if (game.HandOwner[h] == SpotState::HumanSplit || game.HandOwner[h] == SpotState::ComputerSplit)
            game.HandOwner[h] = SpotState::Empty;
        auto& log = game.HandLog[h];
        log.Tips = 0;
        log.OverUnder = 0;
        log.Blackjack = log.Insurance = log.SideBet = log.DoubleDown = log.Split = 'N';
        log.Error = ' ';
        log.ErrorMade = 'Y';
        // Shifted by 100 so that negative counts fit an unsigned byte: -3 is stored as 97 and 5 as
        // 105, while counts beyond 100 either way are held at 0 or 200.
        log.TrueCountBefore = static_cast<unsigned char>(std::clamp(game.TrueCount + 100, 0, 200));
        log.Depth = static_cast<std::int16_t>(std::clamp(game.CardsDealt, -32768, 32767));
        log.DecksLeft = static_cast<unsigned char>(std::clamp<int>(game.CurrentPlayer.Decks, 0, 255));
        log.HandNumber = static_cast<unsigned char>(std::clamp(game.HandsThisShoe, 0, 255));
    }
    StartChangesForHandRows();
}

bool CheckBets() {
    Currency onSeats{};
    // Sums the main bets of rows 6, 12 and so on to 42, whoever owns them. Money in the second or
    // third box alone does not count as a bet here.
    for (int h = 6; h <= 42; h += 6) onSeats += Money(h, BetKind::MainBet);
    if (onSeats == Currency{}) {
        ShowStatusMessage(QStringLiteral(" Please place a bet "), state::ColorWhite, 4);
        game.RoundInProgress = false;
        RestoreDealTools();
        return false;
    }
    if (const char* message = FirstBrokenRule()) return Refuse(message);
    return true;
}

}  // namespace dmbj
