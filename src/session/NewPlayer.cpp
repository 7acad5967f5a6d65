#include "session/NewPlayer.h"

#include "platform/Currency.h"
#include "geometry/TableFormats.h"
#include "platform/Sound.h"
#include "session/Environment.h"
#include "session/Options.h"
#include "session/NamesFileCheck.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"
#include "strategy/ErrorTables.h"
#include "strategy/StrategyFile.h"

namespace dmbj {

namespace {

// Writes the cleared error tables as the player's record, opening the file when it is not open yet. Written into the
// open file, they are written again at the next save; a file that would not open is not tried again in this run.
void WriteNewPlayerErrorTables() {
    QString error;
    const bool saved = SavePlayerErrorTables() || (OpenErrorTablesFile(&error) && SavePlayerErrorTables());
    ReportWrite(QStringLiteral("The error tables"), saved, error.isEmpty() ? ErrorTablesLastError() : error,
                error.isEmpty() ? WrittenAgain::AtNextSave : WrittenAgain::Never);
}

}  // namespace

void SetTableSizeValues() {
    SetTableScale();
    game.TableWidth = static_cast<int>(RoundHalfEven(640.0 * game.TableScaleNum / game.TableScaleDen));
    game.TableHeight = static_cast<int>(RoundHalfEven(440.0 * game.TableScaleNum / game.TableScaleDen));
    int small = 8, large = 10;
    switch (game.TableWidth) {
        case 800: small = 10; large = 12; break;
        case 1024: small = 12; large = 15; break;
        case 1280: small = 15; large = 15; break;
        default: break;
    }
    const double scale = game.ScreenScale.ToDouble();
    game.SmallFontSize = static_cast<int>(RoundHalfEven(small * scale));
    game.LargeFontSize = static_cast<int>(RoundHalfEven(large * scale));
}

void ApplyNewUserDefaults() {
    PlayerRecord& r = game.CurrentPlayer;
    r = PlayerRecord{};  // every byte zero
    for (int i = 0; i <= 199; ++i) r.OptionFlagsHigh[i] = 'N';
    for (int i = 0; i <= 199; ++i) r.OptionFlagsLow[i] = 'N';

    for (int i : {0, 3, 5, 6, 7, 11, 12, 17, 60, 63, 65, 66, 67, 71, 72, 77, 110}) r.Block4740[i] = -1;
    r.Block3274 = 1;
    r.IndexLimit = 99;
    r.AlwaysIndex = -99;
    r.Decks = 4;
    r.BiasedShoePercent = 50;
    r.Penetration = 66;
    r.HopEntryCount = 4;
    r.DealerSpeed = 60;
    r.PlayersSpeed = 60;
    r.BetInsureSpeed = 50;
    r.PayoffSpeed = 60;
    r.AnimationSpeed = 10;
    r.ComputerPlayers = 5;
    r.TableFormat = 3;
    r.BurnCards = 2;
    r.NeedsCasino = 'Y';
    r.SetupPending = 'Y';
    r.StartMoney = Currency(1000);
    // The program plays strategy 5 at every start; a new player's strategies load before that start does,
    // so the player starts on it too rather than on a strategy 0 that nobody ships.
    r.PlayStrategyNumber = 5;
    r.PlayMode = 2;
    r.RoundMinBet = 5;
    r.RoundMaxBet = 300;
    r.TournamentRounds = 4;
    r.RoundLength = 60;
    r.TournamentChips = 600;
    r.CasinoNumber = 9999;
    r.TableSize = static_cast<std::int16_t>(std::clamp(game.MaxTableSize, 0, 5));
    r.DealerErrorFrequency = 50;

    SetTableSizeValues();
    game.Bankroll = r.StartMoney;
    game.MarkersOwed = Currency(0);
    r.SessionStartMoney = static_cast<std::int32_t>(r.StartMoney.ToInteger());
    // No bet and no bankroll seen yet: the two session minimums start at their "none yet" value, so that the
    // first rounds lower them (from 0 nothing could).
    r.SessionMinBet = Currency(99999999);
    r.SessionMinBankroll = Currency(99999999);
    r.Block530.fill(0);

    for (int opt : {OptSoundOn, OptShowChipCount, OptGestureSound, OptTossBlackjacks, OptFlag170, OptAnimateChips,
                    OptKeypadBetting, OptWarningOnStrategyError, OptConfirmOddPlays})
        SetOption(opt, true);
    SetOption(WaveInputDeviceCount() > 0 ? OptWaveSounds : OptSoundOn, true);
    for (int opt : {OptKeepLogs, OptDealerDoesntWait, OptDiscardTray, OptTurnTones, OptAnimateDealerCards})
        SetOption(opt, true);
    // The bets are judged against the betting strategy as the plays are against the playing strategy: no window
    // offers this option, so a player who did not start with it would never have a bet judged.
    SetOption(OptCheckBets, true);

    ApplyShoeAndSpeedSettings(QStringLiteral("G"));
    r.CustomTables.fill(-32000);

    r.TripNumber = 0;
    r.SessionNumber = 0;
    r.Block820 = 40;
    r.CloseCallCards = 6;
    r.Block4546 = 1353;
    r.Block3258 = 2;
    r.Block5282 = 3;
    r.Block4587 = 2;
    r.Block5280 = 3;
    const char letters[] = {'H', 'S', 'P', 'R', 'D'};
    for (int i = 0; i < 5; ++i) r.ActionLetters[i] = letters[i];
    for (int i : {0, 1, 3, 5, 7}) r.ShuffleTrackOptions[i] = -1;
    r.Block5908 = 2;
    r.Block5978 = -1;
    r.Text5980 = QString(50, QLatin1Char(' '));
    r.PopupOff[0] = -1;
    r.PopupOff[3] = -1;

    PrepareStrategiesAndStatsFile();

    ClearPlayerErrorTables();
    if (game.CurrentPlayerNumber >= 2) WriteNewPlayerErrorTables();
}

bool CreateNewUser(const QString& name) {
    ApplyNewUserDefaults();
    game.CurrentPlayer.Name = name.left(30);

    game.CurrentPlayer.DecisionCounts.fill(0);
    game.PlayDecisionCount = 0;
    game.PlayErrorCount = 0;
    game.BetDecisionCount = 0;
    game.BetErrorCount = 0;
    game.CurrentPlayer.NewPlayerWelcome = 'Y';
    game.CurrentPlayer.Char495 = 'Y';

    RecordFile& names = NamesFile();
    {
        // The player asked for the new player: each click that cannot make him says why, as the first one did.
        const TellEveryWriteFailure asked;
        const bool open = names.IsOpen() || OpenNamesFile();
        if (!ReportWrite(QStringLiteral("The names file"), open, names.LastError())) return false;
        game.NamesHeader.LastPlayer = game.CurrentPlayer.Name;
        if (!SaveNamesHeader()) return false;

        // After the last full record; a file of only the header gets record 2.
        int number = static_cast<int>(RoundHalfEven(static_cast<double>(names.SizeInBytes()) / NamesRecordLength + 1));
        if (number < 2) number = 2;
        game.CurrentPlayerNumber = number;
        if (!SavePlayerRecord()) return false;
    }
    const int number = game.CurrentPlayerNumber;
    // The number may have been a player's lost with a damaged or removed names file: his hands are not the new
    // player's.
    const QString earlierLog = SetAsideLogOfEarlierPlayer(number);
    if (!earlierLog.isEmpty()) ReportDamagedFile(earlierLog);

    CopyBonusTemplateToPlayer(number);
    game.LogFileName = QStringLiteral("L%1.%2").arg(game.CurrentPlayer.SessionNumber).arg(100 + number);
    PrepareStrategiesAndStatsFile();

    ClearPlayerErrorTables();
    WriteNewPlayerErrorTables();

    game.SetupStarting = false;
    game.CasinoName = RecordText(game.CurrentCasino.Name);
    LoadPlayingStrategies();
    return true;
}

}  // namespace dmbj
