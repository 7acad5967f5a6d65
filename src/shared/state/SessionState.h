#pragma once
// Shared values of the session part of the program: how the setup window runs, the screen measures, the casino,
// the shoe and player values in play and the play log's file name.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/records/CasinoRecord.h"

namespace dmbj::state {

struct SessionState {
    // The setup window.
    int UserSetupMode = 0;       // 0 program start, 3 reopened by the expertise command, 99 nothing to do
    bool SetupStarting = false;  // the setup window runs its start sequence
    bool QuitRequested = false;  // the setup window asks the start-up to end the program
    bool QuitAfterFailure = false;  // with QuitRequested: the start cannot go on (told), not the user's choice
    bool DrillMode = false;      // "/DR" on the command line
    bool JournalMode = false;    // "/JR" on the command line
    int SetupPage = 0;                  // the page the setup window shows (SetupPage* constants)
    bool SetupUnloadRequested = false;  // the setup window is to close
    bool TableChoiceAsked = false;      // the player loads to choose the table again (Change Table)
    // A Lifelike six- or seven-seat table played, on a screen that holds only 640x480, as the classic table of its
    // seats for this run only: the stored format (0 or 3) whose player record keeps the Lifelike option on; -1 none.
    int LifelikeHeldFormat = -1;

    // Screen measures.
    Currency ScreenScale = 1;  // 1.25 on a screen of 15 twips per pixel, else 1
    int SmallFontSize = 8;
    int LargeFontSize = 10;
    float PictureScaleX = 1.0f;
    float PictureScaleY = 1.0f;
    bool LowColorDisplay = false;
    std::array<std::int16_t, 501> ExpectedAces{};  // aces expected among i cards, i / 13 rounded

    // The casino.
    QString CasinoFileName = QStringLiteral("back3b.rle");
    QString CasinoName;
    CasinoRecord CurrentCasino{};
    int CasinoMapKind = 0;  // the kind of map the casino was chosen by (2 city, 3 state)

    // Shoe and table values in play; they change only through ApplyShoeAndSpeedSettings("G").
    int DecksInPlay = 4;
    int PlayersInPlay = 5;
    int PenetrationInPlay = 66;
    int PenetrationCopy = 66;
    int BurnCardsInPlay = 2;

    // The session's judged bets and bet errors (the play counters are with the strategy state).
    std::int32_t BetDecisionCount = 0;
    std::int32_t BetErrorCount = 0;
    int PercentBetsCorrectShown = 0;        // the percentage last shown in the bet error panel
    std::int32_t SessionStartBankroll = 0;  // the bankroll at the start of the session, whole units

    // Colours set at start.
    std::int32_t DarkRedColor = 128;        // RGB(128, 0, 0)
    std::int32_t FeltColor = 0x008000;      // RGB(0, 128, 0), the table's felt

    QString LogFileName;  // "L", the session number, ".", 100 + the player number
    QStringList WriteFailuresTold;  // the files whose failed write was told and has not worked since
    QStringList FullDiskFailures;   // the files that failed for a full disk since it was told; empty: not told
};

}  // namespace dmbj::state
