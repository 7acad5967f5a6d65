#include "strategy/PlayCheck.h"

#include <QString>
#include <limits>

#include "presentation/ErrorPanels.h"
#include "presentation/PlayTools.h"
#include "presentation/Sound.h"
#include "presentation/StatusLine.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "session/SharedUtilities.h"
#include "shared/Accuracy.h"
#include "play/HandRules.h"
#include "platform/Currency.h"
#include "session/Options.h"
#include "shared/Codes.h"
#include "shared/GameState.h"
#include "strategy/CorrectPlay.h"
#include "strategy/Counting.h"
#include "strategy/ErrorTables.h"

namespace dmbj {
namespace {


constexpr int Red = 255, Yellow = 65535, Black = 0;
constexpr std::int16_t ErrorCellLimit = 32000;

bool ButtonEnabled(PlayButton b) { return game.PlayButtonEnabled[static_cast<std::size_t>(b)]; }

void Increment(std::int16_t& counter) {
    if (counter < std::numeric_limits<std::int16_t>::max()) ++counter;
}
void Increment(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

// Error table of the decision kind that decided (surrender, split, soft double, hard double, soft and hard
// hit/stand); -1 for kinds that have none.
int ErrorTableOf(int checkTable) {
    switch (checkTable) {
        case 1: return static_cast<int>(StrategyTableKind::Surrender);
        case 2: return static_cast<int>(StrategyTableKind::Split);
        case 3: return static_cast<int>(StrategyTableKind::SoftDouble);
        case 4: return static_cast<int>(StrategyTableKind::HardDouble);
        case 5: return static_cast<int>(StrategyTableKind::SoftHitStand);
        case 6: return static_cast<int>(StrategyTableKind::HardHitStand);
        default: return -1;
    }
}

bool IsUsersHand(int hand) {
    if (hand < 0 || hand >= static_cast<int>(game.HandOwner.size())) return false;
    const auto owner = game.HandOwner[static_cast<std::size_t>(hand)];
    return owner == SpotState::Empty || owner == SpotState::Human || owner == SpotState::HumanSplit;
}

int AskEngine() {
    return static_cast<int>(GetCorrectPlay(game.HandTotal, game.HandHardTotal, game.DealerUpCard, game.CheckFirstCard,
                                           game.CheckSecondCard, game.CheckMayDouble, game.CheckMayDoubleSoft,
                                           game.CheckMaySplit, game.CheckMaySurrender, game.CheckInsurance ? -1 : 0,
                                           game.PlayCount));
}

void ShowPercentCorrect() {
    auto& panel = game.ErrorPanel;
    panel.BackColor = game.ErrorBoxBackColor;
    panel.ForeColor = game.ErrorBoxForeColor;
    panel.Visible = true;
    panel.DetailsVisible = true;
    if (game.PlayDecisionCount >= 1) {
        game.PercentCorrectShown = PercentCorrect(game.PlayDecisionCount, game.PlayErrorCount);
        panel.Caption = QString::number(game.PercentCorrectShown) + QStringLiteral("%");
    }
    ShowErrorPanels();
}

}  // namespace

void CheckPlayDecision(int action, int mode) {
    game.CorrectionPending = false;
    const bool warn = GetOption(OptWarningOnStrategyError), percent = GetOption(OptShowPercentCorrect);
    if (action >= 0 && !((warn || percent) && (IsUsersHand(game.CurrentHand) || action == 7))) return;

    // The hand's first two slots must lie on the table (the last hand has one slot only).
    const int hand = game.CurrentHand >= 0 && game.CurrentHand * 10 + 1 < static_cast<int>(game.CardValues.size())
                         ? game.CurrentHand
                         : 0;
    const auto first = static_cast<std::size_t>(hand * 10);
    ComputeHandTotals(0, 0);
    ComputeHandTotals(hand * 10, 1);

    game.CheckInsurance = action == 5 || action == 7 || (action == -1 && game.InsuranceOffered != 0);
    game.CheckMayDouble = game.CheckMayDoubleSoft = ButtonEnabled(PlayButton::Double);
    game.CheckMaySplit = ButtonEnabled(PlayButton::Split);
    game.CheckMaySurrender = ButtonEnabled(PlayButton::Surrender);
    game.CheckFirstCard = game.CardValues[first];
    game.CheckSecondCard = game.CardValues[first + 1];
    game.FirstCardCode = game.TableCards[first];
    game.SecondCardCode = game.TableCards[first + 1];
    const bool soft = game.HandTotal != game.HandHardTotal;
    if (soft) {
        game.CheckFirstCard = 1;
        game.CheckSecondCard = game.HandTotal - 11;
    }

    switch (action) {
        case 0: case 1: game.CheckCategory = 6; break;
        case 2: game.CheckCategory = 4; break;
        case 3: game.CheckCategory = 2; break;
        case 4: game.CheckCategory = 1; break;
        default: break;
    }
    if (soft && game.CheckCategory == 6) game.CheckCategory = 5;
    if (soft && game.CheckCategory == 4) game.CheckCategory = 3;

    // The play at the real shoe position, and the plays that would be right with the same running count a few
    // cards earlier and later: an action equal to one of those is a close call. The deciding cell is the one of
    // the real position.
    int p0 = AskEngine();
    const int table = game.CheckTable, column = game.CheckColumn, row = game.CheckRow, tableRow = game.CheckTableRow;
    const int saved = game.CardsDealt;
    const int closeCall = game.CurrentPlayer.CloseCallCards;
    game.CardsDealt = std::max(saved - closeCall, 1);
    CountCard(0);
    const int p1 = AskEngine();
    game.CardsDealt = saved + closeCall;
    if (game.CardsDealt > game.DecksInPlay * 52) game.CardsDealt = game.DecksInPlay * 52 - 1;
    CountCard(0);
    const int p2 = AskEngine();
    // A shifted look past a switch point put another strategy in force (its tags and true-count method):
    // the real position's strategy comes back before the counts are recomputed and the next card is counted.
    game.CardsDealt = saved;
    SwitchStrategyByDepth();
    CountCard(0);
    game.CheckTable = table;
    game.CheckColumn = column;
    game.CheckRow = row;
    game.CheckTableRow = tableRow;

    if (action == -2) {
        game.CorrectPlay = p0;
        return;
    }

    if (action >= 0 && mode != 0) {
        Increment(game.PlayDecisionCount);
        if (game.CheckTable > game.CheckCategory && game.CheckTable != 13 && game.CheckTable != 7) {
            game.CheckTable = game.CheckCategory;
            game.CheckColumn = game.CheckTableRow;
        }
        if (game.CheckTable >= 0 && game.CheckTable < 16) {
            auto& counts = game.DecisionCounts[static_cast<std::size_t>(game.CheckTable)];
            Increment(counts[0]);
            if (action != p0 && action != p1 && action != p2) Increment(counts[1]);
        }
        SaveDecisionCounters();
    }

    auto& panel = game.ErrorPanel;
    game.ErrorText.clear();
    HideErrorDetails();

    if (p0 == 0 && GetOption(OptSurrenderAfterDouble) && !ButtonEnabled(PlayButton::Hit))
        p0 = action;

    if (action != p0) {
        const bool closeCallPlay = action == p1 || action == p2;
        if (mode != 0) {
            Increment(game.PlayErrorCount);
            SaveDecisionCounters();
        }
        if (mode == -2) game.CorrectionPending = true;
        if (action >= 0) PlaySoundEffect(SoundEffect::Buzz);

        if (warn || action == -1) {
            switch (p0) {
                case 0: panel.Caption = QStringLiteral("Hit"); break;
                case 1: panel.Caption = QStringLiteral("Stand"); break;
                case 2: panel.Caption = QStringLiteral("DD"); break;
                case 3: panel.Caption = QStringLiteral("Split"); break;
                case 4: panel.Caption = QStringLiteral("Surr."); break;
                case 5: panel.Caption = game.BustOutOffered ? QStringLiteral("B.O.") : QStringLiteral("Insure"); break;
                case 7:
                    if (action == 5) panel.Caption = QStringLiteral("Pass");
                    break;
                default: break;
            }
            // The hand's play-log row notes the error made; a suggestion is no error, and only the players'
            // hands have a row.
            if (action >= 0 && hand >= 6 && panel.Caption.size() >= 2)
                game.HandLog[static_cast<std::size_t>(hand)].ErrorMade = panel.Caption.at(1).toLatin1();
            game.ErrorText = panel.Caption;
            if (panel.Visible) panel.DetailsVisible = true;

            if (action >= 0 && !closeCallPlay) {
                const int kind = ErrorTableOf(game.CheckTable);
                if (kind >= 0 && game.CheckColumn >= 0 && game.CheckColumn <= 9 && game.CheckRow >= 0 &&
                    game.CheckRow <= 9) {
                    auto& cell = game.PlayerErrorTables
                                     .PlayErrors[static_cast<std::size_t>(
                                         ErrorTablesRecord::CellIndex(game.CheckColumn, game.CheckRow, kind))];
                    if (cell < ErrorCellLimit) ++cell;
                }
                if (game.CurrentPlayerNumber >= 2) SaveAndReportErrorTables();
            }

            const bool correctionAllowed = GetOption(OptAllowPlayCorrection);
            if (action == -1) {
                panel.BackColor = game.ErrorBoxBackColor;
                panel.ForeColor = game.ErrorBoxForeColor;
                game.ErrorText.clear();
                panel.DetailsVisible = false;
            } else {
                // No tip about play correction comes with the error: no settings page offers that option, and
                // a message here would stand in front of the panel the player is to read.
                panel.BackColor = closeCallPlay ? Yellow : Red;
                panel.ForeColor = Black;
            }

            game.InputBusy = true;
            panel.Visible = true;
            if (correctionAllowed) panel.DetailsVisible = true;
            ShowErrorPanels();
            game.ErrorPauseBusy = true;
            PaintPlayToolsNow();  // the pause runs no window events: the strip goes blank before it
            WaitSeconds(2.0f);
            game.ErrorPauseBusy = false;
            ShowPlayToolsNow();
            if (!percent) {
                panel.Caption.clear();
                panel.BackColor = game.ErrorBoxBackColor;
                ShowErrorPanels();
            }
            game.InputBusy = false;
        }
    }

    if (percent) ShowPercentCorrect();
}

void GatePlayCorrection(int action) {
    if (!GetOption(OptAllowPlayCorrection) || game.CorrectionPending) {
        game.CorrectionPending = false;
        return;
    }
    CheckPlayDecision(action, -2);
}

void ErrorDetailsClick() {
    // With an error on show the keyboard goes back to the table, whose error panel holds the correct play.
    if (!game.ErrorText.isEmpty()) {
        FocusDealStripAfterError();
    } else {
        ShowMessageWindow(QStringLiteral("There was no Error"));
    }
}

}  // namespace dmbj
