#include "session/SessionStart.h"
#include "session/NewSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Currency.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "platform/WholeRecord.h"
#include "presentation/StatusLine.h"
#include "session/ApplySettings.h"
#include "session/Environment.h"
#include "session/NamesFileCheck.h"
#include "session/NewPlayer.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "session/StartUpMenus.h"
#include "shared/GameState.h"
#include "strategy/ErrorTables.h"
#include "strategy/StrategyFile.h"

namespace dmbj {

void SetScreenScale(int twipsPerPixel) {
    game.ScreenScale = twipsPerPixel == 15 ? Currency::FromDouble(1.25) : Currency(1);
    const double s = game.ScreenScale.ToDouble();
    game.TwipsPerPixel = static_cast<int>(RoundHalfEven(12 * s));
    game.SmallFontSize = static_cast<int>(RoundHalfEven(8 * s));
    game.LargeFontSize = static_cast<int>(RoundHalfEven(10 * s));
}

void MeasureScreen(int w, int h) {
    game.MaxTableSize = 0;
    game.PictureScaleX = 1.0f;
    game.PictureScaleY = 1.0f;
    if (w >= 800 && h >= 600) {
        game.MaxTableSize = 1;
        game.PictureScaleX = static_cast<float>(12.73 / 12.9);
        game.PictureScaleY = static_cast<float>(12.11 / 12.115);
    }
    const int sizes[4][2] = {{1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}};
    for (int i = 0; i < 4; ++i) {
        if (w >= sizes[i][0] && h >= sizes[i][1]) {
            game.MaxTableSize = 2 + i;
            game.PictureScaleX = static_cast<float>(12.57 / 12.9);
            game.PictureScaleY = static_cast<float>(12.09 / 12.15);
        }
    }
}

int StoredPlayerCount() {
    RecordFile& names = NamesFile();
    if (!names.IsOpen() && (!FileExists(DataFile(NamesFileName)) || !OpenNamesFile())) return 0;
    // Whole records only: a player record cut short is no player.
    return static_cast<int>(std::clamp<qint64>(names.SizeInBytes() / NamesRecordLength - 1, 0, 32766));
}

void CopyBonusTemplateToPlayer(int playerNumber) {
    RecordFile templ;
    // A missing template reads as zeros.
    game.PlayerBonuses = BonusRecord{};
    if (templ.Open(DataFile(BonusTemplateFileName), BonusRecordLength)) {
        // A cut-off template is not copied: its missing bytes are no bonus rules.
        if (EndsInsideRecord(templ, 1)) {
            ReportDamagedFile(CutShortMessage(QStringLiteral("bonus"), templ));
            return;
        }
        game.PlayerBonuses = DecodeRecord<BonusRecord>(templ.Read(1));
    }
    templ.Close();
    RecordFile bonuses;
    const bool written = bonuses.Open(DataFile(BonusesFileName), BonusRecordLength) &&
                         bonuses.Write(playerNumber, EncodeRecord(game.PlayerBonuses));
    ReportWrite(QStringLiteral("The bonus file"), written, bonuses.LastError());
}

namespace {

// The start cannot go on: the user was told why, and the program ends with an error status.
void QuitAfterFailure() {
    game.QuitRequested = true;
    game.QuitAfterFailure = true;
}

// The names file could not be opened or made (`failed`) for `reason`: what the user is told before the program
// ends. A folder in the file's place is named as such, since checking the disk would not help.
void EndStartForNamesFile(const QString& failed, const QString& reason) {
    const QString path = ResolvePath(DataFile(NamesFileName));
    const QFileInfo info(path);
    // Only what is true of the player file is said: the start may already have copied the program's own files into
    // the data folder.
    const QString kept = info.isFile() ? QStringLiteral("The file was not changed. ") : QString();
    const QString next = info.isDir()
                             ? QStringLiteral("The program ends now. A folder stands where the file should be: move or "
                                              "rename that folder, then start the program again.")
                             : QStringLiteral("The program ends now; check the disk and start it again.");
    MsgBox(QStringLiteral("Your player file %1 could not be %2: %3\n\n%4%5")
               .arg(QDir::toNativeSeparators(path), failed, reason, kept, next),
           vbCritical);
    QuitAfterFailure();
}

}  // namespace

bool RunSetupLoadSequence() {
    game.CasinoFileName = QStringLiteral("back3b.rle");
    if (game.UserSetupMode == 0) {
        game.ExpectedAces[0] = 0;
        for (int i = 1; i <= 500; ++i) game.ExpectedAces[i] = static_cast<std::int16_t>(RoundHalfEven(i / 13.0));
    }

    // Count the names file.
    if (game.UserSetupMode == 0) {
        game.CurrentPlayerNumber = 1;
        RecordFile& names = NamesFile();
        names.Close();
        QString notice;
        const NamesFileState state = CheckNamesFile(&notice);
        if (state == NamesFileState::Unreadable) {
            MsgBox(notice, vbCritical);
            QuitAfterFailure();
            UnloadSetupWindow();
            return false;
        }
        if (!notice.isEmpty()) ReportDamagedFile(notice);
        const bool fresh = !QFileInfo::exists(ResolvePath(DataFile(NamesFileName)));
        if (fresh && (game.DrillMode || game.JournalMode)) {
            ShowMessageWindow(game.DrillMode
                                  ? QStringLiteral("You must initialize DM by entering DMBJ before you can use the drills.")
                                  : QStringLiteral("You must initialize DM by entering DMBJ before you can use the journal."));
            QuitAfterFailure();
            UnloadSetupWindow();
            return false;
        }
        if (fresh) {
            // A new names file comes into being with its header whole: an empty file is never left behind.
            game.NamesHeader = NamesHeaderRecord{};
            game.NamesHeader.LastPlayer = QString(30, QLatin1Char(' '));
            game.NamesHeader.Text30 = QString(118, QLatin1Char(' '));
            game.NamesHeader.Block150 = 300;
            QString error;
            if (!WriteWholeFile(DataFile(NamesFileName), EncodeRecord(game.NamesHeader).left(NamesHeaderRecord::Size),
                                &error)) {
                EndStartForNamesFile(QStringLiteral("made"), error);
                return false;
            }
        }
        if (!OpenNamesFile()) {
            EndStartForNamesFile(QStringLiteral("opened"), names.LastError());
            return false;
        }
        if (fresh) {
            game.PlayerBonuses = BonusRecord{};
            RecordFile bonuses;
            const bool written = bonuses.Open(DataFile(BonusesFileName), BonusRecordLength) &&
                                 bonuses.Write(1, EncodeRecord(game.PlayerBonuses));
            ReportWrite(QStringLiteral("The bonus file"), written, bonuses.LastError());
        } else {
            game.NamesHeader = DecodeRecord<NamesHeaderRecord>(names.Read(1).left(NamesHeaderRecord::Size));
            game.CurrentPlayerNumber = static_cast<int>(std::clamp<qint64>(names.RecordCount(), 1, 32767));
            game.NamesHeader.Block150 = 300;
            SaveNamesHeader();
            RecordFile bonuses;
            if (bonuses.Open(DataFile(BonusesFileName), BonusRecordLength))
                game.PlayerBonuses = DecodeRecord<BonusRecord>(bonuses.Read(game.CurrentPlayerNumber));
        }
    }

    if (game.UserSetupMode != 0) {
        game.UserSetupMode = 99;
        return true;
    }

    game.SetupStarting = true;
    // Read the header again (the file stays closed until the player is loaded).
    {
        RecordFile& names = NamesFile();
        names.Close();
        if (OpenNamesFile())
            game.NamesHeader = DecodeRecord<NamesHeaderRecord>(names.Read(1).left(NamesHeaderRecord::Size));
        names.Close();
    }
    {
        // A shipped file of the program's folder: read when present, never created there (a missing one reads
        // as zeros).
        RecordFile adj;
        game.PictureAdjust = DecodeRecord<PictureAdjustRecord>(QByteArray(PictureAdjustRecordLength, '\0'));
        if (FileExists(AppFile(PictureAdjustFileName)) &&
            adj.Open(AppFile(PictureAdjustFileName), PictureAdjustRecordLength))
            game.PictureAdjust = DecodeRecord<PictureAdjustRecord>(adj.Read(1));
    }
    {
        RecordFile ou;
        if (FileExists(DataFile(OverUnderFileName)) && ou.Open(DataFile(OverUnderFileName), OverUnderRecordLength) &&
            ou.SizeInBytes() > 0) {
            if (HoldsWholeRecord(ou, 1))
                game.CurrentOverUnder = DecodeRecord<OverUnderRecord>(ou.Read(1));
            else
                ReportDamagedFile(CutShortMessage(QStringLiteral("over/under"), ou));
        }
    }
    game.CardsPerDeck = 52;
    game.TargetTotal = 21;
    for (int i = 0; i <= 199; ++i) {
        game.CurrentPlayer.OptionFlagsLow[i] = 'N';
        game.CurrentPlayer.OptionFlagsHigh[i] = 'N';
    }
    {
        QString error;
        if (!OpenErrorTablesFile(&error)) ReportWriteFailure(QStringLiteral("The error tables"), error);
        StartErrorTablesForSession();  // cleared; an empty file gets records for the players before
        const bool masks = LoadPlayMasks(&error);
        ReportWrite(QStringLiteral("The play masks"), masks, error, WrittenAgain::AtNextStart);
    }
    OpenTournamentLogFile();  // a failure here is not fatal

    if (game.DrillMode) StartWithCurrentUser();
    return true;
}

void PrepareStrategiesAndStatsFile() {
    LoadPlayingStrategies();
    PlayerRecord& r = game.CurrentPlayer;
    if (r.SeatPlayStyle[1] == 0) {
        for (int i = 1; i <= 6; ++i) {
            r.SeatNames[i] = QStringLiteral("Player %1").arg(i);
            r.SeatInPlay[i] = -1;
        }
        const std::int16_t play[] = {2, 1, 2, 2, 1, 2}, bet[] = {2, 3, 2, 2, 2, 2}, end[] = {2, 2, 2, 3, 2, 2},
                           size[] = {1, 2, 3, 1, 2, 3}, kind[] = {0, 1, 1, 2, 1, 1};
        for (int i = 1; i <= 6; ++i) {
            r.SeatPlayStyle[i] = play[i - 1];
            r.SeatBetStyle[i] = bet[i - 1];
            r.SeatEndPlay[i] = end[i - 1];
            r.SeatBetSize[i] = size[i - 1];
            r.SeatKind[i] = kind[i - 1];
        }
        r.Block774 = 5;
        r.SeatInPlay[1] = 0;
    }
    if (game.CurrentPlayerNumber < 2) return;
    // A new file gets its records of zeros; one that has them is in order.
    RecordFile stata;
    const bool written = stata.Open(DataFile(StataFileName(game.CurrentPlayerNumber)), StataRecordLength) &&
                         (stata.SizeInBytes() > 0 || stata.Fill(1, StataRecordCount, QByteArray(StataRecordLength, '\0')));
    ReportWrite(QStringLiteral("The statistics file"), written, stata.LastError(), WrittenAgain::AtNextStart);
}

namespace {

void SetLogFileName() {
    game.LogFileName = QStringLiteral("L%1.%2").arg(game.CurrentPlayer.SessionNumber).arg(100 + game.CurrentPlayerNumber);
}

}  // namespace

void LoadUserAndStartSession(int mode) {
    game.CurrentPlayerNumber = 1;
    RecordFile& names = NamesFile();
    names.Close();
    OpenNamesFile();
    // Whole records only: a player record cut short is no player.
    if (names.SizeInBytes() < 2 * NamesRecordLength) {
        names.Close();
        ShowMessageWindow(QStringLiteral(
            "Please select a player and click on Play or add a new user name and click on New User."));
        game.CurrentPlayerNumber = -1;
        return;
    }
    const QByteArray stored = names.Read(2);
    if (names.ReadFailed()) {
        // Zeros in place of the player are never loaded, nor written back over the player.
        MsgBox(QStringLiteral("Your player could not be read from %1: %2\n\nYour player was not changed. The program ends "
                              "now; check the disk and start it again.")
                   .arg(names.Path(), names.LastError()),
               vbCritical);
        names.Close();
        game.CurrentPlayerNumber = -1;
        QuitAfterFailure();
        return;
    }
    game.CurrentPlayerNumber = 2;
    game.CurrentPlayer = DecodeRecord<PlayerRecord>(stored);
    // Settings held for players taking turns belonged to the record loaded before.
    game.DealerDoesntWaitHeld = false;
    game.SitOutAllowedHeld = 0;
    BringPlayerRecordIntoRange(game.CurrentPlayer, game.MaxTableSize);
    {
        RecordFile bonuses;
        if (bonuses.Open(DataFile(BonusesFileName), BonusRecordLength)) {
            if (EndsInsideRecord(bonuses, 2)) {
                ReportDamagedFile(CutShortMessage(QStringLiteral("bonus"), bonuses, 2));
                game.PlayerBonuses = BonusRecord{};
            } else {
                game.PlayerBonuses = DecodeRecord<BonusRecord>(bonuses.Read(2));
            }
        }
    }
    PlayerRecord& r = game.CurrentPlayer;
    // The session count as stored: a player put back to the defaults goes on counting from it, so that the
    // new session's log name does not take the name of an earlier one.
    const std::int32_t storedSession = r.SessionNumber;
    if (mode == 0) {
        // The defaults clear the whole record; the player keeps the name.
        const QString name = r.Name;
        ApplyNewUserDefaults();
        r.Name = name;
    }
    if (mode == 0 || mode == 2) {
        r.SessionNumber = storedSession;
        SetLogFileName();
        if (GetOption(OptReplaceLogEachSession)) QFile::remove(DataFile(game.LogFileName));
        if (GetOption(OptKeepLogs)) r.SessionNumber = storedSession + 1;
        r.PlayMode = 2;
        SavePlayerRecord();
    }
    SetLogFileName();
    // The money starts again from the start money, and with it the markers: none owed.
    game.Bankroll = r.StartMoney;
    game.MarkersOwed = Currency(0);
    StartNetMoneyFromTable();
    r.SessionStartMoney = static_cast<std::int32_t>(r.StartMoney.ToInteger());
    if (r.SeatNames[1] == QString(10, QLatin1Char(' '))) r.SeatNames[1] = QStringLiteral("Player 1");

    game.NamesHeader.LastPlayer = r.Name;
    ApplyShoeAndSpeedSettings(QStringLiteral("G"));
    SaveNamesHeader();

    // The stored tables come back when the player keeps them across starts (ErrorResetRule above 0).
    {
        QString error;
        if (!StartErrorTablesForSession(&error))
            MsgBox(QStringLiteral("Your error tables could not be read: %1\n\nThey start empty for this session, and "
                                  "the stored ones are left as they are: they are not written over.")
                       .arg(error),
                   vbExclamation);
    }

    if (r.TableSize == 0 && GetOption(OptLifelike)) r.TableSize = 1;
    if (r.TableSize > game.MaxTableSize) r.TableSize = static_cast<std::int16_t>(std::max(0, game.MaxTableSize));
    game.LifelikeHeldFormat = -1;
    if (r.SetupPending != 'Y') {
        // A table kept from a larger screen, on one that holds only 640x480: a Lifelike six- or seven-seat table is
        // the classic table of its seats there, as the Table Size command's 640x480 makes it, for this run only.
        // The player's record keeps the Lifelike table, which comes back at the next start on a larger screen.
        const int mode = TableModeOfPlayer();
        if (r.TableSize == 0 && (mode == 9 || mode == 10)) {
            SetOption(OptLifelike, false);
            game.LifelikeHeldFormat = r.TableFormat;
        }
    }
    SetTableSizeValues();
    // A table no size of this screen takes (the tournament's, the Lifelike seven-seat table, Head-On) is not
    // played here: the player is told why, as the table-mode page tells it, and chooses another table. (One who
    // asked to choose again is not told.)
    if (r.SetupPending != 'Y' && !game.TableChoiceAsked && TableSizeForMode(TableModeOfPlayer()) < 0) {
        RefuseTableModeAtThisSize(TableModeOfPlayer());
        r.SetupPending = 'Y';
    }

    r.PlayStrategyNumber = 5;
    if (!GetOption(OptMultiActionOneBet) && !GetOption(OptMultiActionTwoBets) && !GetOption(OptMultiActionThreeBets))
        SetOption(OptMultiActionThreeBets, true);

    if (r.SetupPending == 'Y') {
        DoTran1(SetupPageTableMode);
        return;
    }

    game.CasinoFileName = CasinoFileNameFor(r.CasinoFileChoice);
    game.CasinoName = RecordText(r.CasinoName);
    if (r.CasinoNumber != -1 && LoadCasinoRecord(r.CasinoNumber)) game.CasinoName = RecordText(game.CurrentCasino.Name);

    PrepareStrategiesAndStatsFile();
}

void StartWithCurrentUser() {
    LoadUserAndStartSession(3);
    if (game.QuitRequested) {
        UnloadSetupWindow();
        return;
    }
    // A player still to choose a table mode stays in the window on that page.
    if (game.CurrentPlayerNumber >= 2 && game.CurrentPlayer.SetupPending == 'Y') return;
    if (game.CurrentPlayerNumber < 2) {
        DoTran1(SetupPagePlayer);
        return;
    }
    UnloadSetupWindow();
}

void DoTran1(int page) {
    if (game.UserSetupMode == 99) {
        UnloadSetupWindow();
        return;
    }
    game.SetupPage = page;
}

void UnloadSetupWindow() {
    game.SetupUnloadRequested = true;
    game.SetupStarting = false;
    game.UserSetupMode = 0;
}

namespace {

constexpr int kTableWidths[6] = {640, 800, 1024, 1152, 1280, 1600};

// The table format each picture of the table-mode page sets up.
constexpr std::int16_t kFormatOfPicture[12] = {0, 4, 1, 3, 2, 5, 6, 7, 0, 0, 3, 11};

// "1600x1200" for a table 1600 pixels wide: the screen size a table width needs (the size tool's name).
QString SizeNameOfWidth(int width) {
    for (int size = 0; size < 6; ++size)
        if (kTableWidths[size] == width) return QString::fromLatin1(TableSizeToolName(size));
    return QStringLiteral("%1 pixels").arg(width);
}

}  // namespace

bool TableModeTakesSize(int picture, int size) {
    if (picture < 0 || picture > 11 || size < 0 || size > 5) return false;
    const int width = kTableWidths[size];
    switch (picture) {
        // The tournament table is a Lifelike table (its start switches Lifelike on), and none is drawn at 640x480.
        case 7: case 9: case 10: return width >= 800;
        case 11: return width >= 1024;
        case 8: return width >= 800 && width <= 1024;
        default: return width <= 1024;
    }
}

int TableModeOfPlayer() {
    const PlayerRecord& r = game.CurrentPlayer;
    if (r.TableFormat == 7 || r.PlayMode != static_cast<std::int16_t>(GameMode::Normal)) return 7;
    if (r.TableFormat >= 11 && r.TableFormat <= 13) return 11;
    if (GetOption(OptLifelike)) return r.TableFormat == 3 ? 10 : 9;
    if (GetOption(OptHeadsUp)) return 8;
    if (GetOption(OptMultiAction) || r.TableFormat == 6) return 6;
    for (int picture = 0; picture <= 5; ++picture)
        if (kFormatOfPicture[picture] == r.TableFormat) return picture;
    return 3;
}

bool TableCanTakeSize(int size) {
    const int mode = TableModeOfPlayer();
    return TableModeTakesSize(mode, size) || (size == 0 && (mode == 9 || mode == 10));
}

int TableSizeForMode(int picture) {
    const int current = game.CurrentPlayer.TableSize;
    const int largest = std::clamp(game.MaxTableSize, 0, 5);
    // The player's size is kept, unless it is only the largest the present table takes on a screen that holds a
    // larger one (1024x768 for a Head-On or Multi-Action table): that is no choice of the player's.
    const bool heldDown = current < largest && !TableModeTakesSize(TableModeOfPlayer(), current + 1);
    if (current >= 0 && current <= largest && TableModeTakesSize(picture, current) && !heldDown) return current;
    for (int size = largest; size >= 0; --size)
        if (TableModeTakesSize(picture, size)) return size;
    return -1;
}

QString LifelikeTableSizeRefusedText() {
    return QStringLiteral(
        "Lifelike modes are not valid unless your video driver supports 800x600 resolution and the table size is "
        "set to 800x600 or higher. (See OPTIONS - TABLE SIZE on the main menu or click on Help.)");
}

QString TournamentTableSizeRefusedText() {
    return QStringLiteral(
        "The tournament is played at a table of 800x600 or larger, and this screen holds no table larger than 640x480. "
        "Please choose another table to play at here: the tournament table is offered on a screen of 800x600 or more.");
}

bool RefuseTableModeAtThisSize(int picture) {
    const bool lifelike = picture == 9 || picture == 10;
    // The tournament's table is Lifelike too, but the player is told of the tournament: a screen that holds no
    // larger table cannot play it at any table size.
    if (picture == 7 && game.TableWidth < 800) {
        ShowMessageWindow(game.MaxTableSize < 1 ? TournamentTableSizeRefusedText() : LifelikeTableSizeRefusedText());
        return true;
    }
    if (lifelike && game.TableWidth < 800) {
        ShowMessageWindow(LifelikeTableSizeRefusedText());
        return true;
    }
    if (picture == 11 && game.TableWidth < 1024) {
        ShowMessageWindow(QStringLiteral(
            "Lifelike Seven Seat mode is not valid unless your video driver supports 1024x768 resolution and the table "
            "size is set to 1024x768 or higher. (See OPTIONS - TABLE SIZE on the main menu or click on Help.)"));
        return true;
    }
    // The tournament table is a Lifelike table too (its start switches Lifelike on).
    if (!lifelike && picture != 11 && picture != 7 && game.TableWidth > 1024) {
        ShowMessageWindow(QStringLiteral("Only Lifelike modes are valid at %1 resolution. (See OPTIONS - TABLE SIZE on "
                                         "the main menu or click on Help.)")
                              .arg(SizeNameOfWidth(game.TableWidth)));
        return true;
    }
    if (picture == 8 && game.TableWidth < 800) {
        MsgBox(QStringLiteral("Head-On mode is not valid unless your video driver supports 800x600 resolution and the "
                              "table size is set to 800x600 or higher. (See OPTIONS - TABLE SIZE on the main menu.)"),
               vbExclamation, QStringLiteral("Error"));
        return true;
    }
    return false;
}

bool ChooseTableMode(int picture) {
    if (picture < 0 || picture > 11) return false;
    const bool lifelike = picture == 9 || picture == 10;
    if (RefuseTableModeAtThisSize(picture)) return false;
    if (lifelike && game.LowColorDisplay) {
        ShowMessageWindow(QStringLiteral(
            "The Lifelike modes require that your Windows video driver be set to at least 16bit color depth. Click on "
            "the Help button for more information."));
        return false;
    }
    PlayerRecord& r = game.CurrentPlayer;
    SetOption(OptLifelike, lifelike);
    game.LifelikeHeldFormat = -1;  // the table chosen now is the player's table
    r.TableFormat = kFormatOfPicture[picture];
    // The Multi-Action table is stored as the seven-seat table with Multi-Action on, and the table's start builds
    // the Multi-Action table while it is on: any other table chosen switches it off.
    SetOption(OptMultiAction, picture == 6);
    if (picture == 8) {
        SetOption(OptHeadsUp, true);
        SetOption(OptDealerErrorsOn, false);
        SetOption(OptSimpleDealerCards, true);
        SetOption(OptPlayersComeAndGo, false);
        SetOption(OptPlayButtons, false);
        r.PlayMode = 2;
    } else {
        SetOption(OptHeadsUp, false);
    }
    r.SetupPending = 'N';
    r.AltPlayersOn = 0;
    DoTran1(SetupPageCasino);
    return true;
}

void ChooseCasinoFromSetup(const std::function<int()>& chooser) {
    PlayerRecord& r = game.CurrentPlayer;
    r.CasinoNumber = -1;
    int chosen = chooser ? chooser() : -1;
    if (chosen != -1 && (chosen < 1 || chosen > CasinoCount())) chosen = -1;  // not a casino of the file
    r.CasinoNumber = static_cast<std::int16_t>(chosen);
    if (r.CasinoNumber == -1) return;
    r.NeedsCasino = 'N';
    // The chosen casino's house rules become the player's rules.
    game.CasinoFileName = CasinoFileNameFor(r.CasinoFileChoice);
    if (LoadCasinoRecord(r.CasinoNumber)) ApplyCasinoRules();
    SavePlayerRecord();
    LoadUserAndStartSession(2);
    UnloadSetupWindow();
}

void ChooseCasinoByMapFromSetup(int mapKind, const std::function<int()>& chooser) {
    static bool running = false;
    if (running) return;
    running = true;
    game.CasinoMapKind = mapKind;
    ChooseCasinoFromSetup(chooser);
    running = false;
}

void LoadCasinoAndCloseSetup() {
    const int n = game.CurrentPlayer.CasinoNumber;
    if (n < 9999) LoadCasinoRecord(n);
    UnloadSetupWindow();
}

void PlayWithStartMoney() {
    game.Bankroll = game.CurrentPlayer.StartMoney;
    game.CurrentPlayer.SessionStartMoney = static_cast<std::int32_t>(game.CurrentPlayer.StartMoney.ToInteger());
    LoadUserAndStartSession(2);
}

void PlayWithDefaultSettings() {
    LoadUserAndStartSession(0);
    // The defaults ask for a table mode: the window stays on that page until one is chosen.
    if (game.CurrentPlayerNumber >= 2 && game.CurrentPlayer.SetupPending == 'Y') return;
    UnloadSetupWindow();
}

bool StartNewUserDirectly(const QString& name) {
    // The record holds one byte per letter, in the Western European character set: a letter outside it would
    // be stored as '?' for good, so the name is refused and the user told which letters.
    const QString outside = CharactersOutsideWin1252(name);
    if (!outside.isEmpty()) {
        QStringList letters;
        for (qsizetype i = 0; i < outside.size(); ++i) {
            QString c = outside.at(i);
            if (outside.at(i).isHighSurrogate() && i + 1 < outside.size()) c += outside.at(++i);
            letters << QStringLiteral("\u201C%1\u201D").arg(c);
        }
        MsgBox(QStringLiteral("A player name cannot hold %1 %2. Please type the name without %3, for example with "
                              "the plain letter instead.")
                   .arg(letters.size() == 1 ? QStringLiteral("the letter") : QStringLiteral("the letters"),
                        letters.join(QStringLiteral(", ")),
                        letters.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")),
               vbExclamation);
        game.CurrentPlayerNumber = -1;  // nothing was created: no player is loaded
        return false;
    }
    game.CurrentPlayerNumber = 2;
    if (!CreateNewUser(name)) {
        game.CurrentPlayerNumber = -1;  // nothing was created: no player is loaded
        return false;
    }
    // The new player goes on to the table-mode choice.
    LoadUserAndStartSession(3);
    return game.CurrentPlayerNumber >= 2;
}

void QuitFromSetupWindow() {
    game.QuitRequested = true;
    UnloadSetupWindow();
}

}  // namespace dmbj
