#include "round/TournamentFiles.h"

#include <QFileInfo>
#include <algorithm>

#include "round/RoundCommon.h"
#include "presentation/StatusLine.h"
#include "session/SessionFiles.h"

namespace dmbj {

namespace {

constexpr int MaxRoundChips = 32767;  // the round's chips go into a 16-bit field of the player record

// Reads record 1 of a settings file (a missing file is created empty and reads as an empty record; the shipped
// default is never made empty, so that the next seeding of the data folder still brings it).
bool ReadDefFile(const QString& name, TournamentDefRecord& def, QString* error) {
    def = TournamentDefRecord{};
    if (name == TournamentDefaultFileName && !QFileInfo::exists(ResolvePath(DataFile(name)))) return false;
    RecordFile file;
    if (!file.Open(DataFile(name), TournamentDefRecord::Size)) {
        if (error) *error = file.LastError();
        def = TournamentDefRecord{};
        return false;
    }
    def = DecodeRecord<TournamentDefRecord>(file.Read(1));
    file.Close();
    return true;
}

void Refuse(const QString& name, const QString& fault) {
    ShowMessageWindow(QStringLiteral("The tournament file %1 is damaged (%2); its rounds are not used.").arg(name, fault));
}

}  // namespace

QString CheckTournamentDef(const TournamentDefRecord& def) {
    if (def.Rounds < 0 || def.Rounds > MaxTournamentRounds)
        return QStringLiteral("%1 rounds; a tournament has 1 to %2").arg(def.Rounds).arg(MaxTournamentRounds);
    for (int r = 1; r <= def.Rounds; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const std::int32_t chips = def.RoundChips[i], low = def.RoundMinBets[i], high = def.RoundMaxBets[i];
        const int length = def.RoundLengths[i];
        if (chips < 1 || chips > MaxRoundChips)
            return QStringLiteral("round %1 starts with %2 chips; 1 to %3 are allowed").arg(r).arg(chips).arg(MaxRoundChips);
        if (low < 1 || high < low)
            return QStringLiteral("round %1 has the table limits %2 to %3").arg(r).arg(low).arg(high);
        if (length < 1 || length > MaxRoundLength)
            return QStringLiteral("round %1 is %2 long; 1 to %3 hands or minutes are allowed").arg(r).arg(length).arg(MaxRoundLength);
    }
    return QString();
}

QString TournamentSettingsFileName(int playerNumber) {
    return QStringLiteral("Current%1.tmx").arg(playerNumber);
}

void ReadTournamentSettings() {
    TournamentDefRecord def;
    const QString own = TournamentSettingsFileName(game.CurrentPlayerNumber);
    ReadDefFile(own, def, nullptr);
    if (def.Rounds != 0) {
        const QString fault = CheckTournamentDef(def);
        if (fault.isEmpty()) {
            game.CurrentTournamentDef = def;
            return;
        }
        Refuse(own, fault);
    }
    ReadDefFile(TournamentDefaultFileName, def, nullptr);
    const QString fault = CheckTournamentDef(def);
    if (!fault.isEmpty()) {
        Refuse(TournamentDefaultFileName, fault);
        def = TournamentDefRecord{};
    }
    game.CurrentTournamentDef = def;
}

int TournamentHistoryRecordNumber(int round, int progress) {
    return round * HistoryRecordsPerRound + std::clamp(progress, 0, HistoryRecordsPerRound - 1);
}

bool OpenTournamentHistoryAfresh() {
    RecordFile& log = TournamentLogFile();
    log.Close();
    if (!OpenTournamentLogFile()) {
        ReportWriteFailure(TournamentLogFileName, log.LastError());
        return false;
    }
    // Round r uses records r x 250 to r x 250 + 249, so the last round's stretch ends below (rounds + 1) x 250.
    const int rounds = std::clamp<int>(game.CurrentTournamentDef.Rounds, 0, MaxTournamentRounds);
    // One write for them all: a write per record would copy the whole file each time, for seconds on end.
    if (!log.Fill(1, (rounds + 1) * HistoryRecordsPerRound - 1, QByteArray(TournamentLogRecord::Size, '\0'))) {
        ReportWriteFailure(TournamentLogFileName, log.LastError());
        return false;
    }
    log.Flush();
    auto& p = game.CurrentPlayer;
    p.LogMaxRound = 0;
    p.LogHandsPerRound.fill(0);
    return true;
}

void SaveTournamentHandRecord() { SaveTournamentHandRecord(game.SeatChips); }

void SaveTournamentHandRecord(const std::array<Currency, 8>& seatChips) {
    auto& p = game.CurrentPlayer;
    TournamentLogRecord e;
    for (int slot = 1; slot <= 416; ++slot)
        e.SlotCards[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(std::clamp<int>(game.CardValues[slot], 0, 255));
    e.NextCard = static_cast<std::int16_t>(std::clamp(game.DealCardNumber, -32768, 32767));
    for (int seat = 1; seat <= 6; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        e.SeatChips[s] = static_cast<float>(seatChips[s].ToDouble());
        e.SeatSatOut[s] = p.SeatSatOut[s];
        e.SeatLastBets[s] = game.SeatLastBet[s];
    }
    e.FirstBetSeat = static_cast<std::int16_t>(game.FirstBetSpot);
    e.FirstDealSeat = static_cast<std::int16_t>(game.FirstDealSpot);
    game.TournamentLogEntry = e;

    // The hand that ends a tournament has put the round number back to 0 already; it belongs to its round.
    const int r = p.TournamentRound > 0 ? p.TournamentRound : game.HistoryRound;
    if (r < 0 || r > MaxTournamentRounds) return;  // no round of the history: nothing to record
    auto& hands = p.LogHandsPerRound[static_cast<std::size_t>(r)];
    if (hands < p.RoundProgress) hands = p.RoundProgress;
    if (p.LogMaxRound < r) p.LogMaxRound = static_cast<std::int16_t>(r);
    RecordFile& log = TournamentLogFile();
    if (log.IsOpen()) {
        const bool written = log.Write(TournamentHistoryRecordNumber(r, p.RoundProgress), EncodeRecord(e));
        ReportWrite(TournamentLogFileName, written, log.LastError());
    }
    SavePlayerRecord();
}

}  // namespace dmbj
