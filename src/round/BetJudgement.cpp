// The camouflage count and the judgement of the user's bet against the betting strategy.
#include "presentation/Chips.h"
#include "presentation/ErrorPanels.h"
#include "round/DealPhase.h"
#include "round/RoundCommon.h"
#include "shared/Accuracy.h"

namespace dmbj {

namespace {

constexpr int LastDealCardNumber = 500;  // the strategy's tables by shoe depth end here

void Count(DecisionKind kind, int column) {
    auto& cell = game.DecisionCounts[static_cast<int>(kind)][column];
    if (cell < 32767) ++cell;
}

int BettingUnit() { return game.CurrentPlayer.BettingUnit > 0 ? game.CurrentPlayer.BettingUnit : 1; }

long long WholeAmount(Currency amount) { return amount.ToInteger(); }

// The strategy sits out or comes back by its entry and exit rules.
void ApplyOutOfPlayRules(int x) {
    int part = 0;
    if (game.BetStratByDepth != 0 && game.DealCardNumber >= 0 && game.DealCardNumber <= LastDealCardNumber)
        part = game.BetStratPartByCards[game.DealCardNumber];
    if (part < 0 || part > 6) part = 0;
    const int rounds = 0;  // rounds are not counted for the round-based rules
    if (game.BetStratInPlay == -1) {
        int limit = game.BetStratExitLimit[part];
        switch (game.BetStratExitRule[part]) {
            case 1: game.BetStratInPlay = 0; break;
            case 2: if (rounds + 1 >= limit) game.BetStratInPlay = 0; break;
            case 3: if (game.BetCountRow >= limit + 70) game.BetStratInPlay = 0; break;
            case 4: if (x >= limit + 40) game.BetStratInPlay = 0; break;
            default: break;
        }
    } else if (game.BetStratInPlay == 0) {
        int limit = game.BetStratEntryLimit[part];
        switch (game.BetStratEntryRule[part]) {
            case 2: if (rounds + 1 >= limit) game.BetStratInPlay = 1; break;
            case 3: if (game.BetCountRow <= limit + 70) game.BetStratInPlay = game.BetStratEntryState; break;
            case 4: if (x <= limit + 40) game.BetStratInPlay = game.BetStratEntryState; break;
            default: break;
        }
    }
}

// The ramp row for the count.
int RampRow(int x) {
    int base = game.BetStratBaseCount, row;
    if (game.BetStratByRunningCount != 0) {
        int c = game.BetCountRow;
        row = c > base + 90 ? 21 : c < base + 70 ? 0 : c - base - 69;
    } else {
        row = x > base + 60 ? 21 : x < base + 40 ? 0 : x - base - 39;
    }
    if (game.BetStratByDepth != 0 && game.DealCardNumber >= 0 && game.DealCardNumber <= LastDealCardNumber)
        row += game.BetStratRowShift[game.DealCardNumber];
    return std::clamp(row, 0, static_cast<int>(game.BetRamp.size()) - 1);
}

struct Recommendation {
    int hands = 1;
    long long unitsPerHand = 0;
};

Recommendation Decode(long long code) {
    Recommendation r;
    if (code <= 1000) {
        r.unitsPerHand = code;
        return r;
    }
    int subtractions = 0;
    while (code > 1000 && subtractions < 6) {
        code -= 1000;
        ++subtractions;
    }
    r.hands = std::min(subtractions + 1, 3);
    r.unitsPerHand = code;
    return r;
}


// Shows the recommendation for two seconds; false when the deal is to stop so that the bet can be corrected.
bool JudgeBetDecision(bool right, DecisionKind kind, const Recommendation& rec) {
    CountUp(game.BetDecisionCount);
    if (!right) {
        Count(kind, 1);
        CountUp(game.BetErrorCount);
    }
    // Stored once every counter of the judgement is up: a later start reads Bet Correct and Bet Errors from the
    // record, and they must agree with the kinds counted.
    SaveDecisionCounters();
    if (right) return true;
    game.CamClicked = true;
    if (game.BetDecisionCount > 0) {
        game.PercentBetsCorrectShown = PercentCorrect(game.BetDecisionCount, game.BetErrorCount);
        game.BetPanel.Caption = QString::number(game.PercentBetsCorrectShown) + QLatin1Char('%');
        ShowErrorPanels();
    }
    const bool onBetPanel = TableHasBetPanel();
    QString& caption = onBetPanel ? game.BetPanel.Caption : game.ErrorPanel.Caption;
    int& back = onBetPanel ? game.BetPanel.BackColor : game.ErrorPanel.BackColor;
    int& fore = onBetPanel ? game.BetPanel.ForeColor : game.ErrorPanel.ForeColor;
    bool& visible = onBetPanel ? game.BetPanel.Visible : game.ErrorPanel.Visible;
    QString saved = caption;
    const char* prefix = rec.hands == 2 ? "2x$" : rec.hands == 3 ? "3x$" : "$";
    caption = QString::fromLatin1(prefix) + QString::number(game.RecommendedBet);
    back = static_cast<int>(state::ColorYellow);
    fore = static_cast<int>(state::ColorBlack);
    visible = true;
    if (!onBetPanel) game.ErrorPanel.DetailsVisible = true;
    ShowErrorPanels();
    game.InputBusy = true;
    WaitSeconds(2.0f);
    if (GetOption(OptShowPercentCorrect)) {
        caption = saved;
        back = game.ErrorBoxBackColor;
        fore = game.ErrorBoxForeColor;
    } else {
        for (auto* p : {&game.BetPanel.Caption, &game.ErrorPanel.Caption}) p->clear();
        game.BetPanel.BackColor = game.ErrorPanel.BackColor = game.ErrorBoxBackColor;
        game.BetPanel.ForeColor = game.ErrorPanel.ForeColor = game.ErrorBoxForeColor;
    }
    ShowErrorPanels();
    game.InputBusy = false;
    if (GetOption(OptStopDealOnBetError)) {
        DrawSpotBets(-1, 0);
        game.ShuffleRequested = false;
        return false;
    }
    return true;
}

// The judgement proper; false when the deal is to stop.
bool JudgeAgainstStrategy() {
    const int unit = BettingUnit();
    // Whole amounts in wide integers: totals above 32,767 are judged like any other.
    long long placed = WholeAmount(game.LastBets[0] + game.LastBets[1] + game.LastBets[30]);
    Currency after{};
    for (Currency c : game.SpotMoneyAfterRound) after += c;
    long long result = WholeAmount(after) - placed;
    placed = RoundHalfEven(static_cast<double>(placed) / unit);
    game.BetChoiceInUse = RoundHalfEven(static_cast<double>(result) / unit);
    game.BetUnitsPlaced = static_cast<int>(std::max<long long>(1, std::min<long long>(placed, 1 << 30)));
    game.BetRampColumn = game.BetUnitsPlaced;

    game.FirstRoundOfShoe = game.NewShoePending;
    game.NewShoePending = false;

    game.BetCountRow = static_cast<int>(RoundHalfEven(game.RunningCount + 70.0));
    int x = (game.CurrentPlayer.BetCountOn == -1 ? game.BetCount : game.TrueCount) + 40;
    game.SettledMainBet = Currency(x);
    game.DealCardNumber = game.CardsDealt + 1;
    game.BetCountPivot = game.CountStartOffset + 70;
    game.BetTrueCountPivot = game.CountStartOffset + 40;

    if (game.BetStratHasRules != 0) ApplyOutOfPlayRules(x);
    game.DealerErrorHand = 0;

    game.RecommendedBet = game.BetRampColumn;
    game.BetRampColumn = std::min<long long>(game.BetRampColumn, 50);
    bool complete = false;
    if (game.BetStratFirstBet > 0 && game.FirstRoundOfShoe) {
        game.RecommendedBet = game.BetStratFirstBet;
        complete = true;
    }
    if (!complete && game.BetChoiceInUse == 0) {
        bool atOrAbove = game.BetStratByRunningCount != 0 ? game.BetCountRow >= game.BetCountPivot
                                                          : x >= game.BetTrueCountPivot;
        int choice = atOrAbove ? game.BetStratChoice[2] : game.BetStratChoice[1];
        if (choice == 2) complete = true;
        else game.BetChoiceInUse = choice;
    }
    if (!complete) {
        int row = RampRow(x);
        const auto& ramp = game.BetChoiceInUse > 0 ? game.BetRamp : game.BetRamp2;
        int column = static_cast<int>(game.BetRampColumn);
        game.RecommendedBet = ramp[row][column];
        while (game.RecommendedBet == 0 && column > 1) {
            --column;
            game.RecommendedBet = ramp[row][column];
        }
        game.BetRampColumn = column;
    }

    Recommendation rec = Decode(game.RecommendedBet);
    game.RecommendedBet = rec.unitsPerHand;
    if (game.BetStratInPlay != 0) {
        game.RecommendedBet = 0;
        rec.hands = 0;
    }

    Count(DecisionKind::BetTooHigh, 0);
    Count(DecisionKind::BetTooLow, 0);
    bool right = true;
    DecisionKind kind = DecisionKind::Other;
    game.RecommendedBet = WithinTableLimits(game.RecommendedBet * unit, rec.hands);
    Currency total{};
    int spotsBet = 0;
    for (int spot : UserSpots()) {
        Currency bet = game.MoneyTable[spot][BetKind::MainBet];
        total += bet;
        if (bet > Currency{}) ++spotsBet;
    }
    game.BetRampColumn = WholeAmount(total);
    if (rec.hands != spotsBet) right = false;
    if (rec.hands != 0) {
        double average = static_cast<double>(game.BetRampColumn) / rec.hands;
        double recommended = static_cast<double>(game.RecommendedBet);
        if (average != recommended) right = false;
        kind = average > recommended ? DecisionKind::BetTooHigh : DecisionKind::BetTooLow;
        if (average > recommended && game.CurrentPlayer.ShuffleOnOverBet != 0) game.ShuffleRequested = true;
    }
    if (!JudgeBetDecision(right, kind, rec)) return false;
    if (game.ShuffleRequested) game.CardsDealt = 10000;
    return true;
}

}  // namespace

// The advice as a bet the table takes: an amount per hand between 0 and the table's minimum is the minimum (twice
// the minimum for two or more hands where the table asks that), one above the maximum the maximum. No bet (a
// strategy sitting the round out) stays no bet.
long long WithinTableLimits(long long perHand, int hands) {
    if (perHand <= 0) return perHand;
    long long lowest = game.TableMinBet.ToInteger();
    if (hands >= 2 && GetOption(OptDoubleMinimumTwoHands)) lowest *= 2;
    const long long highest = game.TableMaxBet.ToInteger();
    if (perHand < lowest) perHand = lowest;
    if (highest > 0 && perHand > highest) perHand = highest;
    return perHand;
}

bool JudgeBet(bool playerIdle) {
    bool judged = !InTournament() && !game.CamClicked && GetOption(OptCheckBets) && !GetOption(OptMultiAction);
    if (playerIdle) {
        // No deal of the player's: nothing is counted, the advice is not shown, and the shoe's first judged round
        // is still to come. The notice of a missed dealer error has been shown, as at a judged deal.
        if (judged) game.DealerErrorHand = 0;
        return true;
    }
    Count(DecisionKind::Camouflage, 0);
    if (game.CamClicked) Count(DecisionKind::Camouflage, 1);
    SaveDecisionCounters();
    if (judged && !JudgeAgainstStrategy()) return false;
    game.CamClicked = false;
    game.FirstRoundOfShoe = false;
    return true;
}

}  // namespace dmbj
