#pragma once
// A headless round for hand-play tests: bets on the spots, two passes of cards from a scripted (or random)
// shoe, the dealer's peek, and the hand-off to the walk of the hands, as the deal phase leaves the table.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "round/Shoe.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/Walk.h"
#include "platform/Random.h"
#include "support/Seams.h"

namespace dmbj::test {

struct Seat {
    int seat;        // 1..7
    SpotState owner;  // Human or Computer
    Currency bet;
};

class RoundTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        game.CardsPerDeck = 52;
        game.DecksInPlay = 6;
        game.PlayerDelay = 0;
        game.DealDelay = 0;
        game.PayoffDelay = 0;
        game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
        game.CurrentPlayer.Decks = 6;
        game.CurrentPlayer.Penetration = 75;
        game.CurrentPlayer.SessionMinBankroll = Currency(99999999);
        SeedRandom(7);
    }

    // The next cards come in this order (ranks with suits as card codes), then the shoe goes on at random.
    void ScriptShoe(const std::vector<int>& codes) {
        game.ShoeCards.fill(0);
        for (std::size_t i = 0; i < codes.size(); ++i) game.ShoeCards[i] = static_cast<std::int16_t>(codes[i]);
        game.CardsDealt = 0;
        game.ShoeInOrder = true;
    }

    // Seats the players; the first human seat becomes UserSpot1, the next UserSpot2.
    void SeatPlayers(const std::vector<Seat>& seats) {
        seats_ = seats;
        game.UserSpot1 = game.UserSpot2 = 0;
        for (const Seat& s : seats) {
            const int h = s.seat * 6;
            game.HandOwner[h] = s.owner;
            if (s.owner == SpotState::Human) {
                if (game.UserSpot1 == 0) game.UserSpot1 = h;
                else if (game.UserSpot2 == 0) game.UserSpot2 = h;
            }
        }
    }

    // Deals a round as the deal phase does and hands it to the walk. Bets come off the rack for user spots.
    void Deal() {
        for (int slot = 0; slot < state::CardSlotCount; ++slot) {
            game.CardValues[slot] = game.TableCards[slot] = game.RoundCards[slot] = 0;
            game.CardCounted[slot] = 'N';
        }
        for (int h = 0; h < state::HandCount; ++h) {
            if (game.HandOwner[h] == SpotState::HumanSplit || game.HandOwner[h] == SpotState::ComputerSplit)
                game.HandOwner[h] = SpotState::Empty;
            game.HandDoubledSideways[h] = 0;
            game.HandLog[h] = HandLogRecord{};
        }
        for (const Seat& s : seats_) {
            const int h = s.seat * 6;
            game.MoneyTable[h][MainBet] = s.bet;
            if (s.owner == SpotState::Human) game.Bankroll -= s.bet;
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (const Seat& s : seats_) DealCardToSlot(s.seat * 60 + pass, 1, 0);
            if (pass == 0 || (!GetOption(OptNoHoleCard) && !GetOption(OptMultiAction))) DealCardToSlot(pass, pass == 0 ? 1 : 0, 0);
        }
        game.DealerUpCard = game.CardValues[0];
        game.DealerHasBlackjack = (game.CardValues[0] + game.CardValues[1] == 11) &&
                                  (game.CardValues[0] == 1 || game.CardValues[1] == 1);
        const bool aceOrTen = game.DealerUpCard == 1 || game.DealerUpCard == 10;
        const bool peeks = aceOrTen && !GetOption(OptNoHoleCard) && !GetOption(OptMultiAction) && peek_;
        game.DealerBlackjackShown = peeks && game.DealerHasBlackjack;
        game.DealerShowsAceOrTen = aceOrTen && !peeks && !GetOption(OptSevenAndAHalf);
        // The deal clears the round's values before the insurance offer, where an early surrender is made.
        game.FinalSettlementRunning = false;
        game.SettlingDealerHand = 0;
        game.SeatSplitCount.fill(0);
        game.HandSurrendered.fill(false);
        for (auto& b : game.BoxSurrenderPending) b.fill(false);
        if (onDealt_) onDealt_();
        game.FirstPlayHand = 6;
        game.CurrentHand = 5;
        game.LastWalkHand = 47;
        game.WalkWrapped = 0;
        game.RoundInProgress = true;
        for (const Seat& s : seats_)
            if (s.owner == SpotState::Human) game.HandLog[s.seat * 6].Bet = 2 * static_cast<int>(s.bet.ToInteger());
        PlayOutRound();
    }

    // The table ready for the round engine's own deal phase: limits of 5 and 500, in play, a round to come.
    static void OpenTableForDeals() {
        game.TableMinBet = Currency(5);
        game.TableMaxBet = Currency(500);
        game.TableInPlay = true;
        game.NewRoundPending = true;
    }

    // A user hand waits for a decision.
    static bool Waiting() {
        return game.RoundInProgress && (IsPlayButtonEnabled(PlayButton::Stand) || IsPlayButtonEnabled(PlayButton::Hit) ||
                                        IsPlayButtonEnabled(PlayButton::Surrender));
    }

    // Plays the user's hands with the actions in order ('H' hit, 'S' stand, 'D' double, 'd' double for 5,
    // 'P' split, 'R' surrender); a hand still waiting when they run out stands.
    static void Play(const std::string& actions) {
        std::size_t i = 0;
        for (int guard = 0; Waiting() && guard < 50; ++guard) {
            const char a = i < actions.size() ? actions[i++] : 'S';
            switch (a) {
            case 'H': CmdHitClick(); break;
            case 'D': CmdDoubleClick(); break;
            case 'd':  // a double for less: 5 typed in the bet box first
                game.DoubleForLess = Currency(5);
                CmdDoubleClick();
                break;
            case 'P': CmdSplitClick(); break;
            case 'R': CmdSurrenderClick(); break;
            default: CmdStandClick(); break;
            }
        }
    }

    // Presses one of the enabled play buttons at random until no user hand waits; the hands the walk waited at for
    // a decision go into `turned` where one is given.
    template <class Rng>
    static void PlayAtRandom(Rng& pick, std::set<int>* turned = nullptr) {
        for (int guard = 0; Waiting() && guard < 60; ++guard) {
            if (turned) turned->insert(game.CurrentHand);
            std::vector<PlayButton> live;
            for (PlayButton b : {PlayButton::Hit, PlayButton::Stand, PlayButton::Double, PlayButton::Split,
                                 PlayButton::Surrender})
                if (IsPlayButtonEnabled(b)) live.push_back(b);
            switch (live[pick() % live.size()]) {
            case PlayButton::Hit: CmdHitClick(); break;
            case PlayButton::Stand: CmdStandClick(); break;
            case PlayButton::Double: CmdDoubleClick(); break;
            case PlayButton::Split: CmdSplitClick(); break;
            case PlayButton::Surrender: CmdSurrenderClick(); break;
            }
        }
    }

    // A Multi-Action table: the user at seat 4 with 10, 10 and 20 in the three boxes, 70 left in the rack,
    // holding T, 9 against a ten up and three dealer hands of 17, 19 and 21.
    void DealMultiActionTenNineAgainstThreeDealerHands() {
        Options({OptMultiAction});
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        game.MoneyTable[24][Box2MainBet] = Currency(10);
        game.MoneyTable[24][Box3MainBet] = Currency(20);
        game.Bankroll -= Currency(30);
        ScriptShoe({Card(10), Card(10, 1), Card(9), Card(7), Card(9, 1), Card(1)});
        Deal();
    }

    // The user's money: the rack plus everything on the user's spots.
    static Currency UserMoney() {
        Currency sum = game.Bankroll;
        for (int spot : {game.UserSpot1, game.UserSpot2})
            if (spot >= 6)
                for (int h = spot; h < spot + 6; ++h)
                    for (int k = 0; k < BetKindCount; ++k)
                        if (k != Tip && k != TipWinnings) sum += game.MoneyTable[h][k];
        return sum;
    }

    // Takes every amount off the user's spots back to the rack, as the player does between rounds.
    static void CollectUserSpots() {
        for (int spot : {game.UserSpot1, game.UserSpot2})
            if (spot >= 6)
                for (int h = spot; h < spot + 6; ++h)
                    for (int k = 0; k < BetKindCount; ++k) {
                        if (k != Tip && k != TipWinnings) game.Bankroll += game.MoneyTable[h][k];
                        game.MoneyTable[h][k] = Currency{};
                    }
        for (int h = 6; h <= 47; ++h)
            for (int k = 0; k < BetKindCount; ++k) game.MoneyTable[h][k] = Currency{};
    }

    InstantClockScope clock_;
    std::vector<Seat> seats_;
    bool peek_ = true;
    std::function<void()> onDealt_;  // runs after the cards are dealt, before the walk (the insurance offer)
};

}  // namespace dmbj::test
