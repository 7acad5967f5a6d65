// Judgement of the Over/Under 13 side bets against the over/under count.
#include "presentation/ErrorPanels.h"
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "round/Pace.h"
#include "round/RoundCommon.h"
#include "shared/Accuracy.h"

namespace dmbj {

namespace {

Currency Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }

// The counters are 16 bits wide in the player record; a full one stays full.
void CountDecision(DecisionKind kind, int column) {
    auto& cell = game.DecisionCounts[static_cast<int>(kind)][column];
    if (cell < 32767) ++cell;
}

}  // namespace

// Counts one decision per call, then compares each human hand's side bets with the count and shows
// the first mistake found. The percentage display at the end runs even when the judgement is
// switched off.
void JudgeOverUnder() {
    bool error = false;
    if (GetOption(OptOverUnder13) && GetOption(OptOverUnderCount)) {
        CountUp(game.PlayDecisionCount);
        int spot = game.UserSpot1;
        bool overEmpty = Money(spot, BetKind::SideBetB) == Currency{};
        bool underEmpty = Money(spot, BetKind::SideBetA) == Currency{};
        // Column 0 counts the occasions and column 1 the mistakes. The occasions look at the first
        // user spot alone, while the loop below judges all human hands with a bet.
        if (overEmpty) CountDecision(DecisionKind::ShouldBeOver, 0);
        if (underEmpty) CountDecision(DecisionKind::ShouldBeUnder, 0);
        if (!overEmpty || !underEmpty) CountDecision(DecisionKind::ShouldBeNoOverUnder, 0);

        int count = game.OverUnderTrueCount;
        int overAt = game.CurrentOverUnder.OverAt, underAt = game.CurrentOverUnder.UnderAt;
        // Stops at the first mistake, so a call adds at most one error however many hands are
        // wrong.
        for (int h = 6; h <= 42 && !error; h += 6) {
            if (game.HandOwner[h] != SpotState::Human || Money(h, BetKind::MainBet).ToInteger() == 0) continue;
            bool over = Money(h, BetKind::SideBetB) != Currency{}, under = Money(h, BetKind::SideBetA) != Currency{};
            // Both limits belong to the betting side. With OverAt 3 and UnderAt -2, a count of 3
            // without an Over bet is a mistake, and so is -2 without an Under bet; from -1 to 2
            // either bet is one.
            if (!over && count >= overAt) {
                game.ErrorPanel.Caption = QStringLiteral("Over");
                CountDecision(DecisionKind::ShouldBeOver, 1);
                error = true;
            } else if (!under && count <= underAt) {
                game.ErrorPanel.Caption = QStringLiteral("Under");
                CountDecision(DecisionKind::ShouldBeUnder, 1);
                error = true;
            } else if ((over || under) && count > underAt && count < overAt) {
                game.ErrorPanel.Caption = QStringLiteral("No O/U");
                CountDecision(DecisionKind::ShouldBeNoOverUnder, 1);
                error = true;
            }
        }
    }
    SaveDecisionCounters();
    bool showPercent = GetOption(OptShowPercentCorrect);
    if (error) {
        PlayDripSound();
        game.ErrorPanel.BackColor = state::ColorRed;
        game.ErrorPanel.ForeColor = state::ColorBlack;
        // Input counts as busy while the red panel stands for its second, and the flag is released
        // on both display paths.
        game.InputBusy = true;
        game.ErrorPanel.Visible = true;
        ShowErrorPanels();
        WaitSeconds(1.0f);
        // With the percentage on, the panel is not cleared here because the block below repaints
        // it at once.
        if (!showPercent) {
            game.ErrorPanel.Caption.clear();
            game.ErrorPanel.BackColor = game.ErrorBoxBackColor;
            game.BetPanel.Caption.clear();
            game.BetPanel.BackColor = game.ErrorBoxBackColor;
            ShowErrorPanels();
        }
        game.InputBusy = false;
        // Must come before the percentage is worked out, so that the figure includes this mistake.
        // The second save is needed because the first ran before the error was counted.
        CountUp(game.PlayErrorCount);
        SaveDecisionCounters();
    }
    if (showPercent) {
        game.ErrorPanel.BackColor = game.ErrorBoxBackColor;
        game.ErrorPanel.ForeColor = game.ErrorBoxForeColor;
        game.ErrorPanel.Visible = true;
        // Without a counted decision there is nothing to divide by, and the caption stays as it
        // was.
        if (game.PlayDecisionCount > 0) {
            game.PercentCorrectShown = PercentCorrect(game.PlayDecisionCount, game.PlayErrorCount);
            game.ErrorPanel.Caption = QString::number(game.PercentCorrectShown) + QLatin1Char('%');
        }
        ShowErrorPanels();
    }
}

}  // namespace dmbj
