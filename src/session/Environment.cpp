/*
 * Turns the player's stored shoe and speed settings into values for play, and reads casino records
 * from the current casino file. Settings travel through the player record: a call with the
 * window's controls stores them there, a later call with "G" copies the shoe values into play, and
 * both recompute the delays. CasinoCount gives the upper bound that LoadCasinoRecord checks, and
 * both depend on game.CasinoFileName being set beforehand.
 */
#include "session/Environment.h"

#include "platform/Files.h"
#include "platform/WholeRecord.h"
#include "presentation/StatusLine.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"

namespace dmbj {

// A higher speed gives a shorter wait: dealer speed 60 gives (101 - 60) / 120 = 0.34, and speed
// 100 still leaves 0.008. The bet and insurance wait is 50 / 8 + 1.5 = 7.75 at speed 50 and falls
// to 1.5 at speed 100.
void ComputeDelays() {
    const PlayerRecord& r = game.CurrentPlayer;
    // The differences in whole numbers, the division in double precision, stored single precision.
    game.DealDelay = static_cast<float>((101 - r.DealerSpeed) / 120.0);
    game.PayoffDelay = static_cast<float>((101 - r.PayoffSpeed) / 120.0);
    game.PlayerDelay = static_cast<float>((101 - r.PlayersSpeed) / 125.0);
    game.BetInsureWait = static_cast<float>((100 - r.BetInsureSpeed) / 8.0 + 1.5);
}

void ApplyShoeAndSpeedSettings(const QString& source, const ShoeAndSpeedControls& controls) {
    PlayerRecord& r = game.CurrentPlayer;
    if (source == QLatin1String("G")) {
        game.DecksInPlay = r.Decks;
        game.PlayersInPlay = r.ComputerPlayers;
        game.PenetrationInPlay = r.Penetration;
        game.PenetrationCopy = r.Penetration;
        game.BurnCardsInPlay = r.BurnCards;
    } else {
        r.Decks = static_cast<std::int16_t>(controls.Decks);
        r.Penetration = static_cast<std::int16_t>(controls.DealPercent);
        r.DealerSpeed = static_cast<std::int16_t>(controls.Speeds[0]);
        r.PlayersSpeed = static_cast<std::int16_t>(controls.Speeds[1]);
        r.BetInsureSpeed = static_cast<std::int16_t>(controls.Speeds[2]);
        r.PayoffSpeed = static_cast<std::int16_t>(controls.Speeds[3]);
        // The bar runs against the stored value: position 17 is stored as 10, and the range 4 to
        // 25 becomes 23 to 2.
        r.AnimationSpeed = static_cast<std::int16_t>(27 - controls.AnimationBar);
        r.ComputerPlayers = static_cast<std::int16_t>(controls.Players);
        r.BurnCards = static_cast<std::int16_t>(controls.Burn);
    }
    ComputeDelays();
}

QString CasinoFileNameFor(int casinoFileChoice) {
    return casinoFileChoice != 0 ? QStringLiteral("skdb.bin") : QStringLiteral("back3b.rle");
}

int CasinoCount() {
    RecordFile file;
    const QString path = DataFile(game.CasinoFileName);
    if (!FileExists(path) || !file.Open(path, CasinoRecordLength)) return 0;
    // Only whole records are casinos.
    return static_cast<int>(file.SizeInBytes() / CasinoRecordLength);
}

bool LoadCasinoRecord(int casino) {
    if (casino == -1) return true;
    // A missing or unopenable file counts zero casinos, so every number except -1 ends here,
    // before CurrentCasino is touched.
    if (casino < 1 || casino > CasinoCount()) {
        // A casino that the file's end cuts off is not read as zeros; the user is told that the file is damaged.
        RecordFile file;
        const QString path = DataFile(game.CasinoFileName);
        if (casino >= 1 && FileExists(path) && file.Open(path, CasinoRecordLength) && EndsInsideRecord(file, casino))
            ShowMessageWindow(CutShortMessage(QStringLiteral("casino"), file, casino));
        return false;
    }
    RecordFile file;
    if (!file.Open(DataFile(game.CasinoFileName), CasinoRecordLength)) return false;
    game.CurrentCasino = DecodeRecord<CasinoRecord>(file.Read(casino));
    return true;
}

}  // namespace dmbj

