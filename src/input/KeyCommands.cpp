// The key-press handler of the table window: the player's key map turned into table commands.
#include "input/KeyCommands.h"

#include "input/TypedBets.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "input/WindowCommands.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/DealTriggers.h"
#include "round/HotSeat.h"
#include "round/SideBets.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "shared/UserSpots.h"
#include "strategy/PlayCheck.h"
#include "presentation/PlayTools.h"

namespace dmbj {

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyPlus = 43;

Currency& Money(int hand, int kind) { return game.MoneyTable[static_cast<std::size_t>(hand)][static_cast<std::size_t>(kind)]; }

// A hand position whose first card slot and money row exist.
bool ValidHand(int hand) { return hand >= 1 && hand < state::HandCount; }

// The hand positions b..b+5 of a seat exist (seats 1..7).
bool ValidBetSeat(int b) { return b >= 6 && b + 5 < state::HandCount; }

// The typed character upper-cased, as a single byte (-1 for a code that is no character).
int UpperKeyByte(int code) {
    if (code <= 0 || code > 255) return -1;
    const char byte = static_cast<char>(code);
    const QString upper = DecodeWin1252(&byte, 1).toUpper();
    const QByteArray back = EncodeWin1252(upper, 1);
    // A capital with no single-byte form keeps the character as typed.
    if (back.size() != 1 || DecodeWin1252(back.constData(), 1) != upper) return code;
    return static_cast<unsigned char>(back.at(0));
}

bool SlotMatches(int keyByte, KeySlot slot) {
    const int stored = KeyMapChar(slot);
    return stored != 0 && keyByte == stored;
}

Currency InsuranceStake(Currency stake) {
    if (!game.BustOutOffered) stake = Half(stake);
    return TrimQuarter(stake);
}

// Insurance by the insure key; returns false when the handler must end (the tournament money refusal).
bool InsureByKey(bool insureKey) {
    bool insured = false;
    if (game.HumanCount <= 1) {
        const auto spots = UserSpotList();
        for (int s : spots) {
            if (!insureKey || game.InsuranceOffered == 0 || !MayTakeInsurance(s)) continue;
            const bool first = s == game.UserSpot1;
            if (first && game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal) &&
                game.Bankroll < Half(Money(s, BetKind::MainBet))) {
                MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
                game.WaitState = DecisionWaitState::Decided;
                return false;
            }
            game.CurrentHand = s;
            Currency stake = Money(s, BetKind::MainBet);
            if (first) stake += Money(s, Box2KindBase + 2) + Money(s, Box3KindBase + 2);
            stake = InsuranceStake(stake);
            Money(s, BetKind::Insurance) = stake;
            game.Bankroll -= stake;
            AnimateChipMove(-2, 0, stake, 0, 0);
            DrawSpotBets(s, 5);
            insured = true;
        }
    } else {
        const int h = game.TurnPlayer * 6;
        if (insureKey && game.InsuranceOffered != 0 && MayTakeInsurance(h)) {
            game.CurrentHand = h;
            const Currency stake = InsuranceStake(Money(h, BetKind::MainBet));
            Money(h, BetKind::Insurance) = stake;
            game.Bankroll -= stake;
            DrawSpotBets(h, 5);
            insured = true;
        }
    }
    if (insured) {
        ShowPlayToolsNow();  // the strip offers what is left to insure or to give up at once
        CheckPlayDecision(static_cast<int>(PlayDecision::Insure), -1);
    }
    if (insureKey && game.HumanCount <= 1) {
        Currency total{};
        for (int s : UserSpotList())
            if (ValidHand(s)) total += Money(s, BetKind::Insurance);
        if (total > Currency{}) UpdateChipRack(-1, 0);
    }
    return true;
}

void SelectSpotByKey(int keyByte) {
    if (game.HumanCount > 1) return;
    struct SpotKey {
        KeySlot slot;
        int number;
        int spot;
    };
    const SpotKey keys[] = {{KeySlot::SelectSpot1, 1, UserSpotNumber(1)}, {KeySlot::SelectSpot2, 2, UserSpotNumber(2)},
                            {KeySlot::SelectSpot3, 3, UserSpotNumber(3)}, {KeySlot::SelectSpot4, 4, UserSpotNumber(4)},
                            {KeySlot::SelectSpot5, 5, UserSpotNumber(5)}, {KeySlot::SelectSpot6, 6, UserSpotNumber(6)},
                            {KeySlot::SelectSpot7, 7, UserSpotNumber(7)}};
    for (const SpotKey& k : keys) {
        if (!SlotMatches(keyByte, k.slot) || !BetsOpen()) continue;
        if (k.number > 1 && k.spot <= 0) continue;
        game.UserHandTurn = k.number;
        game.CurrentHand = k.spot;
        MarkActiveSpot(k.spot * 10);
    }
}

void BetMinimumByKey(int b) {
    // On the Multi-Action table the key bets the minimum in each box the table draws: the rack must hold them all,
    // or a rack of fewer minimums would stake past its last chip.
    const int boxes = BoxesPerSeat();
    const Currency min = game.TableMinBet;
    if (!BetsOpen() || game.Bankroll < min * static_cast<double>(boxes) || !ValidBetSeat(b)) return;
    for (int box = 0; box < boxes; ++box) {
        Money(b, BoxKindBases[static_cast<std::size_t>(box)] + 2) += min;
        game.Bankroll -= min;
    }
    DrawSpotBets(b, 0);
    UpdateChipRack(-1, 0);
    ArmAutoDealTimer();
}

void ClearBetsByKey(int b) {
    if (!BetsOpen() || !ValidBetSeat(b)) return;
    TakeBackSeatBets(b);
    for (int p = b; p <= b + 5; ++p) DrawSpotBets(p, 0);
    UpdateChipRack(-1, 0);
}

}  // namespace

int KeyMapChar(KeySlot slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (i >= game.CurrentPlayer.KeyMap.size()) return 0;
    return static_cast<unsigned char>(game.CurrentPlayer.KeyMap[i]);
}

int KeyBetSeat() {
    // Players taking turns: the keys bet for the player whose turn runs, from his chips in the rack; between two
    // turns (the computer players bet, the hand is played) the rack is no one's and the keys bet nothing.
    if (game.HumanCount > 1) return RackSeat() != 0 ? game.TurnSeat * 6 : 0;
    // The user's spots need not be neighbours (a seating plan), and his bets may have passed his last one (a deal
    // held back or refused): the turn then starts again at his first spot, never on a seat that is not his.
    if (UserSpotNumber(game.UserHandTurn) <= 0) game.UserHandTurn = 1;
    return UserSpotNumber(game.UserHandTurn);
}

void TakeBackSeatBets(int b) {
    if (!ValidBetSeat(b)) return;
    static constexpr int kinds[] = {BetKind::DoubleDown, BetKind::Spare1,       BetKind::MainBet,
                                    BetKind::Winnings,   BetKind::BlackjackBonus, BetKind::Tip,
                                    BetKind::SideBetA,   BetKind::SideBetB,     10, 11, 12, 13, 14, 15, 16, 17};
    for (int p = b; p <= b + 5; ++p) {
        for (int k : kinds) {
            game.Bankroll += Money(p, k);
            Money(p, k) = Currency{};
        }
    }
}

void TableKeyPress(int& keyAscii) {
    const int code = keyAscii;  // the handler never changes the key
    const int key = UpperKeyByte(code);
    // Chips in the hand are put down first: no key plays or deals around them.
    if (game.InputBusy || !game.TableInPlay || ChipsInHand()) return;
    if (GetOption(OptMultiAction) && code == KeyPlus) return;

    if (TypedBetBoxShown()) {
        if (code == KeyEnter) CommitTypedBet();
        return;
    }

    if (SlotMatches(key, KeySlot::Deal) || code == KeyEnter) ClickControlStrip();

    struct PlayKey {
        KeySlot slot;
        PlayButton button;
        void (*click)();
    };
    static constexpr PlayKey playKeys[] = {{KeySlot::Hit, PlayButton::Hit, CmdHitClick},
                                           {KeySlot::Stand, PlayButton::Stand, CmdStandClick},
                                           {KeySlot::Split, PlayButton::Split, CmdSplitClick},
                                           {KeySlot::Double, PlayButton::Double, CmdDoubleClick},
                                           {KeySlot::Surrender, PlayButton::Surrender, CmdSurrenderClick}};
    for (const PlayKey& k : playKeys)
        if (SlotMatches(key, k.slot) && IsPlayButtonEnabled(k.button)) k.click();

    if (SlotMatches(key, KeySlot::ErrorInfo)) ErrorDetailsClick();
    if (SlotMatches(key, KeySlot::Pause)) {
        PauseGame();
        return;
    }
    if (SlotMatches(key, KeySlot::ChangeLimits)) {
        LimitSignClick();
        return;
    }
    if (SlotMatches(key, KeySlot::Foul) && game.FoulEnabled) {
        CmdErrorClick();
        return;
    }

    const int b = KeyBetSeat();
    SelectSpotByKey(key);
    if (code == KeyPlus) OpenTypedBetOnPlus(code);
    if (SlotMatches(key, KeySlot::BetMinimum)) BetMinimumByKey(b);
    if (SlotMatches(key, KeySlot::ClearBets)) ClearBetsByKey(b);

    // The typed-bet box may have opened above: the insure and pass keys wait until it closes.
    if (TypedBetBoxShown()) return;
    const bool insureKey = SlotMatches(key, KeySlot::Insure);
    if (!InsureByKey(insureKey)) return;
    if ((insureKey || SlotMatches(key, KeySlot::Pass)) && game.InsuranceOffered != 0)
        game.WaitState = DecisionWaitState::Decided;
}

}  // namespace dmbj
