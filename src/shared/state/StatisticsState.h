#pragma once
// Shared values of the statistics part of the program: the tables window's state.
#include <array>
#include <cstdint>

#include "platform/Currency.h"

namespace dmbj::state {

// The session's bet statistics of the player record that a deal adds to, and its verdict counters (the bet's
// judgement at the deal, the plays of the round).
struct SessionBetStats {
    std::int32_t Rounds = 0;
    Currency TotalBet, MinBet, MaxBet;
    std::array<std::int16_t, 42> DecisionCounts{};
    std::array<std::int32_t, 4> AccuracyCounts{};
};

struct StatisticsState {
    // View asked for when the tables window opens: 2 play errors, 3 drill errors, 4 both (the player's error
    // display + 2); -1 the strategy-table editor (with custom tables only).
    int ErrorTablesMode = 0;
    // Set from the error tables command's set-up until the tables window has closed.
    bool TablesShowErrors = false;
    // Tab to open at; 0 or less opens at the first tab.
    int TablesStartTab = 0;
    // The strategy table kind on show (0 to 6).
    int TablesKind = 0;
    // The tables window edits the player's custom tables / marks drill cells (nothing sets them).
    bool CustomTablesMode = false;
    bool DrillMarkModeA = false;
    bool DrillMarkModeB = false;
    // (The tables window's handle while it is active is TablesHwnd, kept with the other windows' handles.)
    // The tables window's own view, kept from one showing to the next: -1 editor, 0 strategy tables, 1 strategy
    // tables with custom tables enabled, 2 play errors, 3 drill errors, 4 both.
    int TablesViewMode = 0;
    // A round is counted in the session's rounds (at its deal) and the round end has not yet added the bankroll
    // after it: the bankroll average leaves that round out until then.
    bool RoundBankrollPending = false;
    // The bet statistics as they stood before that round was counted, and the verdict counters as they stood
    // before its bet was judged. While its bankroll is pending the player record is written with these, so that
    // the file holds a round's count, its money and its verdicts together (a round the program never ends, by an
    // exit or a kill, is left out of the stored statistics altogether).
    SessionBetStats BetStatsBeforePendingRound;
};

}  // namespace dmbj::state
