#pragma once
// The tournament's files: the settings record with its rounds, and the history of every round and hand.
#include <QString>
#include <array>

#include "platform/Currency.h"
#include "shared/records/TournamentRecords.h"

namespace dmbj {

inline const QString TournamentDefaultFileName = QStringLiteral("CurrentDef.tmx");

// Bounds of a tournament: the history keeps the hand counts of rounds 0 to 19, and 250 records per round.
inline constexpr int MaxTournamentRounds = 19;
inline constexpr int HistoryRecordsPerRound = 250;
// A round by hands records up to its length plus one (the hand that ends it), so 248 hands keep every record
// inside the round's own stretch of the history.
inline constexpr int MaxRoundLength = HistoryRecordsPerRound - 2;

// What is wrong with a settings record (its first fault), or an empty text when every round it holds can be
// played. An empty record (no rounds) is in order.
QString CheckTournamentDef(const TournamentDefRecord& def);

// The settings file of a player: "Current", the player number and ".tmx".
QString TournamentSettingsFileName(int playerNumber);

// Reads the tournament's rounds into CurrentTournamentDef at start-up: the player's own settings file, or
// "CurrentDef.tmx" when that holds no rounds. A damaged file is refused with a message and its rounds are not
// used; when neither file can be used the tournament has no rounds.
void ReadTournamentSettings();

// The history record of a round and progress: round x 250 + progress, the progress kept within the round's
// own 250 records.
int TournamentHistoryRecordNumber(int round, int progress);

// At a tournament's start: opens the history again and blanks every record the tournament can use.
// False, with the reason reported, when the history cannot be written.
bool OpenTournamentHistoryAfresh();

// Writes the record of the current hand (or of the round's start) into the history and the player record, with
// the seats' chips `seatChips` (seats 1..6): all that each seat holds, what lies on its spots included, since a
// round taken up again from the record starts with its spots empty. Without them, the seats' SeatChips.
void SaveTournamentHandRecord(const std::array<Currency, 8>& seatChips);
void SaveTournamentHandRecord();

}  // namespace dmbj
