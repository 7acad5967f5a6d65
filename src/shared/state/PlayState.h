#pragma once
// Shared values of hand play and settlement.
#include <QString>
#include <array>
#include <cstdint>

#include "shared/records/BonusRecord.h"
#include "shared/state/HandState.h"

namespace dmbj {

// One user hand's play-log row in memory: money in half units (twice the amount, negative for a loss),
// small numbers in one-character fields as character codes.
struct HandLogRecord {
    std::int32_t CurrentMoney = 0;
    std::int32_t Tips = 0;
    std::int32_t Markers = 0;
    std::int32_t OverUnder = 0;
    std::int32_t Bet = 0;
    char Blackjack = 'N';
    char Insurance = 'N';
    char SideBet = 'N';
    char DoubleDown = 'N';
    char Result = 'N';
    char Error = 'N';
    std::array<unsigned char, 16> ErrorKinds{};  // per DecisionKind
    unsigned char TrueCount = 0;
    unsigned char RunningCount = 0;
    unsigned char TrueCountBefore = 0;
    unsigned char DecksLeft = 0;
    std::int16_t Depth = 0;
    unsigned char HandNumber = 0;
    char Split = 'N';
    char ErrorMade = 'N';
};

// Twice each seat's chips after a tournament hand.
struct SeatMoneyLogRecord {
    std::int32_t FirstSeatMoney = 0;
    std::array<std::int32_t, 7> SeatMoney{};  // seats 2..6
    char Mark = ' ';
};

// The five play buttons, in the order their tools sit in the toolbar.
enum class PlayButton : int { Hit = 0, Stand = 1, Double = 2, Split = 3, Surrender = 4 };
constexpr int PlayButtonCount = 5;

}  // namespace dmbj

namespace dmbj::state {

struct PlayState {
    // The pending dealer error (at most one).
    int DealerErrorHand = 0;  // 0 = none
    QString DealerErrorName;
    std::int32_t DealerErrorAmount = 0;
    float DealerErrorRate = 0.5f;
    int DealerErrorLogId = 0;
    int PlayLogCurrentId = 0;  // idnl of the play log's last row

    bool BustOutOffered = false;  // the Bust Out bet is offered through the insurance controls

    std::array<HandLogRecord, HandCount> HandLog{};
    HandLogRecord LastHandLogEntry{};
    SeatMoneyLogRecord SeatMoneyLogEntry{};

    BonusRecord PlayerBonuses{};
    int ActiveBonusSet = 0;

    bool RackHoverOn = false;  // the user is to act on a hand

    // Play buttons with their toolbar tools (band "Controls"); a disabled tool shows the caption " ".
    std::array<bool, PlayButtonCount> PlayButtonEnabled{};
    std::array<bool, PlayButtonCount> PlayToolEnabled{};
    std::array<QString, PlayButtonCount> PlayToolCaption{" ", " ", " ", " ", " "};
    bool MenuToolEnabled = true;
    QString MenuToolCaption = QStringLiteral("&Menu");
    bool FoulEnabled = false;  // cmderror and the "Foul" tools
    QString FoulToolCaption = QStringLiteral(" ");

    // The outcome label last laid on a hand.
    int OutcomeArtRow = 0;
    int OutcomeLabelX = 0;
    int OutcomeLabelY = 0;

    // The tournament panels the end of a tournament hand writes.
    QString TournamentProgressText;     // pnltour(7): the round's progress
    bool TournamentPanelVisible = true;  // pnlt1(2)

    bool SevensSettling = false;    // a sevens payout is on its way to the rack
    bool PlayActionRunning = false;  // a play of the user's is judged and carried out: the strip offers it nothing
    bool RoundEnding = false;        // the round end runs the next betting phase; a deal waits until it is over
    std::array<bool, HandCount> SurrenderSettled{};  // the hand's surrender has been settled this round
    // The play-log row of each user hand settled this round (its first, under Multi-Action): 0 none yet, -1 settled
    // with no row written (logging off).
    std::array<int, HandCount> HandRowId{};
};

}  // namespace dmbj::state
