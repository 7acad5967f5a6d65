// The play-log row of each settled user hand and the seat-money row of a tournament hand.
#include <QDateTime>
#include <QVariantMap>

#include <algorithm>
#include <array>

#include "platform/Currency.h"
#include "play/HandRows.h"
#include "play/MoneyTable.h"
#include "play/PlayInternal.h"
#include "session/Options.h"
#include "shared/Cards.h"

namespace dmbj::play {

namespace {

// The tips laid this round on a lone player's spots that were dealt no hand (no bet lay there), doubled. No row of
// their own takes them: they left the player's money with the round, and the row of the first spot with a bet takes
// them (`tipsWithoutHandRow`, that spot's own hand; 0 when no spot holds a bet). That hand's tip never comes back to
// the player, where a split hand's does against a blackjack the dealer shows after the play: in a split hand's row
// the tips that come back could not be told from these. With players taking turns it stays 0: each seat's tips go
// to its own rows.
std::int32_t tipsWithoutHand = 0;
int tipsWithoutHandRow = 0;
// With players taking turns, the seat of the row logged last, whose money `NetMoney` holds.
int netMoneySeat = 0;

unsigned char CountCode(double value) {
    const std::int64_t v = RoundHalfEven(value);
    if (v > 100) return 200;
    if (v < -100) return 0;
    return static_cast<unsigned char>(v + 100);
}

QString Letter(char c) { return QString(QChar(static_cast<unsigned char>(c))); }
QString CodeText(unsigned char c) { return QString(QChar(c)); }

QString CardText(int value) {
    if (value == 1) return QStringLiteral("A");
    if (value == 10) return QStringLiteral("T");
    return QString::number(value);
}

QString HandsText(int hand) {
    QString text;
    for (int j = 0; j < 10; ++j) {
        const int code = game.RoundCards[static_cast<std::size_t>(hand * 10 + j)];
        if (code > 0) text += CardText(GetCardValue(code));
    }
    return text + QStringLiteral("v") + CardText(game.DealerUpCard);
}

int AddHandRow(const HandLogRecord& e, int hand) {
    QVariantMap f;
    f[QStringLiteral("currentmoney")] = e.CurrentMoney;
    f[QStringLiteral("tips")] = e.Tips;
    f[QStringLiteral("logmarkers")] = e.Markers;
    f[QStringLiteral("logoverunder")] = e.OverUnder;
    f[QStringLiteral("logbet")] = e.Bet;
    f[QStringLiteral("logbj")] = Letter(e.Blackjack);
    f[QStringLiteral("logins")] = Letter(e.Insurance);
    f[QStringLiteral("logsidebet")] = Letter(e.SideBet);
    f[QStringLiteral("logdd")] = Letter(e.DoubleDown);
    f[QStringLiteral("logsplit")] = Letter(e.Split);
    f[QStringLiteral("logstat")] = Letter(e.Result);
    f[QStringLiteral("logerror")] = Letter(e.Error);
    f[QStringLiteral("logerrarray0")] = CodeText(e.ErrorKinds[0]);
    for (int k = 1; k < 16; ++k) f[QStringLiteral("LogErrArray%1").arg(k)] = CodeText(e.ErrorKinds[static_cast<std::size_t>(k)]);
    f[QStringLiteral("LogCountTrue")] = static_cast<int>(e.TrueCount);
    f[QStringLiteral("logcountwhole")] = static_cast<int>(e.RunningCount);
    f[QStringLiteral("logcounttrue_before")] = static_cast<int>(e.TrueCountBefore);
    f[QStringLiteral("logdecks")] = static_cast<int>(e.DecksLeft);
    f[QStringLiteral("logdepth")] = static_cast<int>(e.Depth);
    f[QStringLiteral("loghand")] = static_cast<int>(e.HandNumber);
    f[QStringLiteral("logerrorMade")] = Letter(e.ErrorMade);
    f[QStringLiteral("hands")] = HandsText(hand);
    f[QStringLiteral("loguser")] = game.CurrentPlayerNumber;
    f[QStringLiteral("logsession")] = game.CurrentPlayer.SessionNumber;
    f[QStringLiteral("trip")] = game.CurrentPlayer.TripNumber;
    f[QStringLiteral("LogDate")] = QDateTime::currentDateTime();
    // A tournament hand's rows reach the log with the state its end stores (EndTournamentHand), or not at all.
    if (!IsNormalPlay()) BeginPlayLogHand();
    const int id = PlayLogAddRow(f);
    if (id <= 0) return -1;
    game.PlayLogCurrentId = id;
    // The row of the hand a pending dealer error struck is the one the Foul button corrects.
    if (hand == game.DealerErrorHand && game.DealerErrorLogId == PendingErrorRow) game.DealerErrorLogId = id;
    return id;
}

// Completes the hand's entry with the letters it holds and adds its rows.
void CompleteHandLogRow(const QString& outcome, int hand) {
    HandLogRecord& e = game.HandLog[static_cast<std::size_t>(hand)];
    const auto& p = game.CurrentPlayer;
    for (int k = 0; k < 16; ++k) {
        const int decisions = p.DecisionCount(k, 0);
        std::int64_t pct = 0;
        if (decisions != 0) pct = RoundHalfEven(p.DecisionCount(k, 1) * 100.0 / decisions);
        e.ErrorKinds[static_cast<std::size_t>(k)] = static_cast<unsigned char>(pct < 0 ? 0 : (pct > 255 ? 255 : pct));
    }
    e.Result = outcome.size() >= 2 ? static_cast<char>(outcome.at(1).toLatin1()) : 'L';
    const int ch = game.CurrentHand;
    if (ch >= 0 && ch <= 47 && Money(ch, game.SettlingBoxBase + 2) == Currency{}) e.Result = 'L';
    if (outcome == QLatin1String(" Bonus ")) e.Result = 'X';
    const int seat = hand / 6;
    // The money after this hand: what other hands of the round moved already (another spot's side bet or lost
    // insurance, say) belongs to their own rows.
    const Currency m = MoneyForHandRow(hand);
    const bool multiAction = GetOption(OptMultiAction);
    // A box's row logs the box's stake as it was laid, in half dollars: a half dollar of it is kept.
    const auto boxBet = [](int box) { return Doubled(game.BoxStakes[static_cast<std::size_t>(box)]); };
    if (multiAction && game.SettlingDealerHand > 0) e.Bet = boxBet(game.SettlingDealerHand - 1);
    e.CurrentMoney = Doubled(m);
    e.Markers = Doubled(game.MarkersOwed);
    e.ErrorKinds[0] = static_cast<unsigned char>(std::clamp(game.PercentCorrect, 0, 255));
    e.RunningCount = CountCode(game.RunningCountAtDeal);
    e.TrueCount = CountCode(game.TrueCountAtDeal);
    game.LastHandLogEntry = e;
    // The player's money before this hand: after the hand logged last, with the markers owed now.
    const std::int64_t moneyBefore = std::int64_t{game.NetMoney} + e.Markers;
    const bool keepLogs = GetOption(OptKeepLogs);
    // The player's money after each row, kept whether or not the log is written, for the round's statistics. While
    // a row is written it is still the money before that row, which a log started afresh opens with.
    int& rowId = game.HandRowId[static_cast<std::size_t>(hand)];
    const auto logRow = [&] {
        // The row of the first spot with a bet: the money it records lacks the tips of the spots dealt no hand,
        // and so it tells them among its tips (the first of its rows, in Multi-Action).
        const std::int32_t ownTips = e.Tips;
        if (hand == tipsWithoutHandRow) {
            e.Tips += tipsWithoutHand;
            tipsWithoutHand = 0;
            tipsWithoutHandRow = 0;
        }
        const int id = keepLogs ? AddHandRow(e, hand) : -1;
        e.Tips = ownTips;
        if (rowId == 0) rowId = id;
        game.NetMoney = e.CurrentMoney - e.Markers;
        netMoneySeat = seat;
    };
    if (multiAction && game.SettlingDealerHand == 0) {
        // The hand settles every box at once (a bust, a natural, a bonus): one row per box, each with its own bet
        // and the money after that box, so that the rows add up box by box to the money after the hand. Each box's
        // own change is what lies on it now less its stake (and the double that matched it); what the hand moved
        // beside its boxes (a share of the insurance) goes with the first box's row.
        const std::int64_t change = std::int64_t{e.CurrentMoney} - moneyBefore;
        const std::int32_t after = e.CurrentMoney;
        const bool doubled = e.DoubleDown == 'H' || e.DoubleDown == 'S';
        std::array<std::int64_t, 3> own{};
        std::int64_t boxesChange = 0;
        for (int b = 0; b < 3; ++b) {
            if (boxBet(b) <= 0) continue;
            const int base = BoxKindBases[static_cast<std::size_t>(b)];
            Currency onBox = Money(hand, base + DoubleDown) + Money(hand, base + DoubleWinnings) +
                             Money(hand, base + MainBet) + Money(hand, base + Winnings);
            if (b == 0) onBox += Money(hand, BlackjackBonus);
            own[static_cast<std::size_t>(b)] = std::int64_t{Doubled(onBox)} - std::int64_t{boxBet(b)} * (doubled ? 2 : 1);
            boxesChange += own[static_cast<std::size_t>(b)];
        }
        std::int64_t money = moneyBefore + (change - boxesChange);
        for (int b = 0; b < 3; ++b) {
            if (boxBet(b) <= 0) continue;
            e.Bet = boxBet(b);
            money += own[static_cast<std::size_t>(b)];
            e.CurrentMoney = static_cast<std::int32_t>(money);
            logRow();
        }
        e.CurrentMoney = after;
        game.NetMoney = after - e.Markers;
    } else {
        if (game.HumanCount > 1) e.Tips = seat;
        logRow();
    }
}

}  // namespace

void CompleteHandLogEntry(const QString& outcome, int hand) {
    HandLogRecord& entry = game.HandLog[static_cast<std::size_t>(hand)];
    // A double stake still lying on the box and not won has come back (a push, or a loss to a blackjack the dealer
    // showed only after the play, which takes the bet alone): the row tells no double, so that its result gives the
    // money it moved. The half of a surrendered double is no double come back: that row keeps the letter, and its
    // result gives up half of bet and double. The hand keeps its letters for the rows of its other boxes.
    const char doubled = entry.DoubleDown, split = entry.Split;
    const std::int32_t bet = entry.Bet;
    const int settled = game.CurrentHand;
    const int box = game.SettlingBoxBase;
    const bool doubleCameBack = outcome != QLatin1String(" Surrender ") && settled >= 0 && settled <= 47 &&
                                Money(settled, box + DoubleDown) > Currency{} &&
                                Money(settled, box + DoubleWinnings) == Currency{};
    // A double for other than the bet logs the bet and the double together: come back, the bet alone was at stake.
    const bool forOtherThanTheBet = doubled == 'h' || doubled == 's';
    if (doubleCameBack) {
        if (forOtherThanTheBet) entry.Bet -= Doubled(Money(settled, box + DoubleDown));
        entry.DoubleDown = entry.Split = 'N';
    }
    CompleteHandLogRow(outcome, hand);
    entry.DoubleDown = doubled;
    entry.Split = split;
    if (doubleCameBack && forOtherThanTheBet) entry.Bet = bet;
}

void AddSeatMoneyLogRow() {
    const SeatMoneyLogRecord& e = game.SeatMoneyLogEntry;
    QVariantMap f;
    f[QStringLiteral("loguser")] = game.CurrentPlayerNumber;
    for (int seat = 2; seat <= 6; ++seat)
        f[QStringLiteral("logseatsmoneya%1").arg(seat - 1)] = e.SeatMoney[static_cast<std::size_t>(seat)];
    f[QStringLiteral("logseatsmoney1")] = e.FirstSeatMoney;
    f[QStringLiteral("logbj")] = QStringLiteral("X");
    f[QStringLiteral("logrountstart")] = 0;
    f[QStringLiteral("logsession")] = game.CurrentPlayer.SessionNumber;
    f[QStringLiteral("trip")] = game.CurrentPlayer.TripNumber;
    f[QStringLiteral("LogDate")] = QDateTime::currentDateTime();
    const int id = PlayLogAddRow(f);
    if (id > 0) game.PlayLogCurrentId = id;
}

}  // namespace dmbj::play

namespace dmbj {

using namespace play;

void KeepChangeForHandRow(int hand, Currency change) {
    if (hand < 6 || hand > 47) return;
    const auto h = static_cast<std::size_t>(hand);
    if (!IsUserHand(hand)) return;  // only the player's hands have rows
    const int rowId = game.HandRowId[h];
    if (rowId == 0) {
        game.ChangeForHandRow[h] += change;
        return;
    }
    // The hand's row is written: it takes the change, and so does the money of every row after it that is the
    // same player's (with players taking turns, the rows of the hand's seat alone).
    const std::int32_t doubled = Doubled(change);
    const int seat = game.HumanCount > 1 ? hand / 6 : 0;
    if (seat == 0 || seat == netMoneySeat) game.NetMoney += doubled;
    if (rowId > 0 && GetOption(OptKeepLogs)) {
        const HandLogRecord& e = game.HandLog[h];
        PlayLogSetFields(rowId, {{QStringLiteral("logsidebet"), Letter(e.SideBet)},
                                 {QStringLiteral("logoverunder"), e.OverUnder}});
        PlayLogAddToField(rowId, QStringLiteral("currentmoney"), doubled, seat);
    }
}

void StartChangesForHandRows() {
    game.ChangeForHandRow.fill(Currency{});
    game.HandRowId.fill(0);
    tipsWithoutHand = 0;
    tipsWithoutHandRow = 0;
    netMoneySeat = 0;
    // A tip leaves the player's money when it is laid on the tipping line; its spot's row records it. A spot
    // without a bet is dealt no hand and gets no row: its tip goes to the row of the first spot with a bet, whose
    // own hand keeps it for that row (with players taking turns each seat's rows hold that seat's money alone, and
    // a seat without a bet has none this round).
    Currency unbetTips{};
    for (int spot : UserSpotList()) {
        if (spot < 6 || spot > 47) continue;
        if (game.HumanCount <= 1 && Money(spot, MainBet) <= Currency{}) {
            unbetTips += Money(spot, Tip);
            continue;
        }
        if (game.HumanCount <= 1 && tipsWithoutHandRow == 0) tipsWithoutHandRow = spot;
        KeepChangeForHandRow(spot, -Money(spot, Tip));
    }
    tipsWithoutHand = Doubled(unbetTips);
    if (tipsWithoutHandRow != 0 && tipsWithoutHand != 0) KeepChangeForHandRow(tipsWithoutHandRow, -unbetTips);
}

bool TakeTipsWithoutARow() {
    // Left only where no spot held a bet: a spot with a bet is dealt a hand, whose row takes them.
    const bool left = tipsWithoutHand != 0 && tipsWithoutHandRow == 0;
    tipsWithoutHand = 0;
    tipsWithoutHandRow = 0;
    return left;
}

Currency MoneyForHandRow(int hand) {
    const int seat = hand / 6;
    Currency money = PlayerMoney(seat);
    const bool ownSeatOnly = game.HumanCount > 1;
    for (int h = 6; h <= 47; ++h)
        if (h != hand && (!ownSeatOnly || h / 6 == seat)) money -= game.ChangeForHandRow[static_cast<std::size_t>(h)];
    if (hand >= 6 && hand <= 47) game.ChangeForHandRow[static_cast<std::size_t>(hand)] = Currency{};
    return money;
}

}  // namespace dmbj
