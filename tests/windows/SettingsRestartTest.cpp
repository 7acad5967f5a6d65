// Settings made in the settings window, at the limit sign and in the keyboard window, saved, and the program
// started again: every changed setting is in force at the table the new start opens, in what the table itself
// uses (the rules the round reads, the shoe, the pace, the seats, the bankroll, the sounds, the balloons, the
// limit sign and the keys).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "geometry/TableWindow.h"
#include "input/KeyCommands.h"
#include "input/WindowCommands.h"
#include "platform/HelpBalloon.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "presentation/Sound.h"
#include "presentation/StatusLine.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "session/ApplySettings.h"
#include "session/Options.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "strategy/ErrorTables.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "support/TableSetup.h"
#include "windows/HelpBalloons.h"
#include "windows/KeyboardWindow.h"
#include "windows/LimitsWindow.h"
#include "windows/QuickStartWizard.h"
#include "windows/SettingsWindow.h"

namespace dmbj {
namespace {

class SettingsRestart : public ::testing::Test {
protected:
    void SetUp() override {
        EndProgram();
        ASSERT_TRUE(dir_.isValid());
        data_ = dir_.path() + QLatin1Char('/');
        // The shipped files, as the first start puts them into the player's data folder.
        ASSERT_EQ(test::InstallShippedFiles(data_), QString());
        // One casino, whose house rules the new player takes over: no hole card, no peek, doubles on soft 19
        // and 20 only, and every other rule of the settings window off.
        CasinoRecord casino;
        casino.Name = QStringLiteral("Harbor Lights");
        casino.RuleFlags.fill('N');
        for (int rule : {OptNoHoleCard, OptDoubleSoftA8A9Only}) casino.RuleFlags[static_cast<std::size_t>(rule)] = 'Y';
        QFile casinos(data_ + QStringLiteral("back3b.rle"));
        ASSERT_TRUE(casinos.open(QIODevice::WriteOnly | QIODevice::Truncate));
        casinos.write(EncodeRecord(casino));
    }
    void TearDown() override {
        ClearModalScripts();
        EndProgram();
        SetMessageWindowHook(nullptr);  // it keeps this test's messages
    }

    static void EndProgram() { test::EndProgram(); }

    // A start of the program from a clear state: the setup window's start sequence, the player (a new one named
    // Ann at the first start, who takes table mode 3 and the casino; the stored one afterwards, as Play does),
    // the rest of the session start, and the table window with its first activation.
    void StartProgram(bool newPlayer) {
        game = GameState{};
        test::UseTableWindowMeasures();
        game.DataPath = data_;  // the pictures stay in the shipped folder
        MeasureScreen(1024, 768);
        SetMessageWindowHook([this](const QString& text) { messages << text; });
        ASSERT_TRUE(RunSetupLoadSequence());
        if (newPlayer) {
            ASSERT_TRUE(StartNewUserDirectly(QStringLiteral("Ann")));
            ASSERT_TRUE(ChooseTableMode(3));
            ChooseCasinoFromSetup([] { return 1; });
            // The table offers the new player the quick start wizard, which the player leaves at once.
            SetModalScript(QStringLiteral("frmquick"),
                           [](Form& f) { static_cast<QuickStartForm&>(f).cmdcmd_Click(2); });
        } else {
            StartWithCurrentUser();
        }
        ASSERT_EQ(game.CurrentPlayerNumber, 2);
        ASSERT_TRUE(FinishSessionStart());
        ASSERT_TRUE(OpenTableAtStart());
        QCoreApplication::sendPostedEvents();  // the first activation: a new shoe and the betting phase
        ASSERT_TRUE(game.TableInPlay);
        ASSERT_FALSE(game.RoundInProgress);
    }

    // Deals one card from the shoe into no slot, with the rounds since the shuffle set first; true when the
    // shoe was shuffled for it.
    static bool ShuffledForCardAfterRounds(int rounds) {
        game.RoundsSinceShuffle = rounds;
        const int dealt = game.CardsDealt;
        EXPECT_TRUE(DealCardToSlot(-1, 0, 0));
        return game.CardsDealt <= dealt;
    }

    // Whether the dealer calls a hand of 10 and 7 (slots 1 and 2), which is taken off again afterwards.
    bool DealerCallsSeventeen() {
        sounds.played.clear();
        game.TableCards[1] = 10;
        game.TableCards[2] = 7;
        game.CardValues[1] = 10;
        game.CardValues[2] = 7;
        game.SlotFace[1] = game.SlotFace[2] = 1;
        SpeakHandTotal(0);
        for (int slot : {1, 2}) {
            game.TableCards[static_cast<std::size_t>(slot)] = 0;
            game.CardValues[static_cast<std::size_t>(slot)] = 0;
            game.SlotFace[static_cast<std::size_t>(slot)] = 0;
        }
        for (const auto& p : sounds.played)
            if (p.name.startsWith(QLatin1String("17"))) return true;
        return false;
    }

    // Whether dealing a card plays no sound effect.
    bool CardsDealtSilently() {
        sounds.played.clear();
        EXPECT_TRUE(DealCardToSlot(-1, 0, 0));
        return sounds.played.empty();
    }

    static int ComputerSeats() {
        int n = 0;
        for (int seat = 1; seat <= 7; ++seat)
            if (game.HandOwner[static_cast<std::size_t>(seat * 6)] == SpotState::Computer) ++n;
        return n;
    }

    QTemporaryDir dir_;
    QString data_;
    QStringList messages;
    test::InstantClockScope clock;
    test::ScriptedDialogs dialogs;
    test::RecordingSoundSink sounds;
};

bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }

// One setting of the window: how the user changes it, and whether the table uses the changed value.
struct SettingCase {
    const char* name;
    std::function<void(SettingsForm&)> change;
    std::function<bool()> inForce;
};

TEST_F(SettingsRestart, EveryChangedSettingIsInForceAtTheTableAfterARestart) {
    auto option = [](int n, bool on) { return [n, on] { return GetOption(n) == on; }; };
    auto tick = [](int n, bool on) { return [n, on](SettingsForm& w) { w.optx(n).SetValue(on); }; };
    const SettingCase cases[] = {
        {"double after split", tick(OptDoubleAfterSplit, true), option(OptDoubleAfterSplit, true)},
        {"late surrender", tick(OptLateSurrender, true), option(OptLateSurrender, true)},
        {"dealer hits soft 17", tick(OptDealerHitsSoft17, true), option(OptDealerHitsSoft17, true)},
        {"cards dealt face down", tick(OptCardsFaceDown, true), option(OptCardsFaceDown, true)},
        {"hole card dealt", tick(OptNoHoleCard, false), option(OptNoHoleCard, false)},
        {"dealer peeks on 10", tick(OptDealerPeeksOnTen, true), option(OptDealerPeeksOnTen, true)},
        {"dealer peeks on Ace", tick(OptDealerPeeksOnAce, true), option(OptDealerPeeksOnAce, true)},
        {"hard doubles: any hard hand", [](SettingsForm& w) { w.cmbHDD->SetListIndex(4); },
         [] {
             return GetOption(OptDoubleOn10And11) && GetOption(OptDoubleOn9) && GetOption(OptDoubleOn8) &&
                    GetOption(OptDoubleAnyHard);
         }},
        {"soft doubles: any soft hand", [](SettingsForm& w) { w.cmbSDD->SetListIndex(2); },
         [] { return GetOption(OptDoubleAnySoft) && !GetOption(OptDoubleSoftA8A9Only); }},
        {"dealer calls the totals", [](SettingsForm& w) { w.opte(OptVoiceHandTotals).SetValue(true); },
         [this] { return DealerCallsSeventeen(); }},
        {"dealer speed", [](SettingsForm& w) { w.optspeed(0).SetValue(90); },
         [] { return Near(game.DealDelay, 11.0 / 120); }},
        {"players' speed", [](SettingsForm& w) { w.optspeed(1).SetValue(20); },
         [] { return Near(game.PlayerDelay, 81.0 / 125); }},
        {"bet and insure speed", [](SettingsForm& w) { w.optspeed(2).SetValue(76); },
         [] { return Near(game.BetInsureWait, 24.0 / 8 + 1.5); }},
        {"payoff speed", [](SettingsForm& w) { w.optspeed(3).SetValue(35); },
         [] { return Near(game.PayoffDelay, 66.0 / 120); }},
        {"animation speed", [](SettingsForm& w) { w.optspeed(4).SetValue(21); },
         [] { return game.CurrentPlayer.AnimationSpeed == 6; }},
        {"decks in the shoe", [](SettingsForm& w) { w.optdecks->SetValue(2); },
         [] { return game.DecksInPlay == 2 && CardsLeftInShoe() + game.CardsDealt == 2 * 52; }},
        {"penetration", [](SettingsForm& w) { w.scrdealpercent->SetValue(85); },
         [] { return game.Penetration == 85 && CutCardLimit() == 2 * 52 * 85 / 100 - 1; }},
        {"burn cards", [](SettingsForm& w) { w.optburn->SetValue(4); },
         [] { return game.CardsDealt == 4; }},
        {"other players", [](SettingsForm& w) { w.optplayers->SetValue(2); },
         [] { return ComputerSeats() == 2; }},
        {"help balloons off", [](SettingsForm& w) { w.cmdball->Press(); },
         [] { return !HelpBalloonControl().BalloonsOn() && game.BalloonsOn == 0; }},
        {"starting money", [](SettingsForm& w) { w.startmoney->SetText(QStringLiteral("2500")); },
         [] { return game.Bankroll == Currency(2500) && game.CurrentPlayer.SessionStartMoney == 2500; }},
        // Last, as their checks deal from the shoe.
        {"sound effects off", [](SettingsForm& w) { w.opte(OptSoundOn).SetValue(false); },
         [this] { return !GetOption(OptSoundOn) && CardsDealtSilently(); }},
        {"fixed rounds per shoe",
         [](SettingsForm& w) {
             w.optRounds->SetValue(true);
             w.spnRounds->SetValue(7);
         },
         [] { return !ShuffledForCardAfterRounds(6) && ShuffledForCardAfterRounds(7); }},
    };
    const auto limitsOnTheSign = [] {
        const TableForm* table = TableWindow().Peek();
        return game.TableMinBet == Currency(15) && game.TableMaxBet == Currency(750) && table &&
               table->cmdlimit->Caption().contains(QLatin1String("$15")) &&
               table->cmdlimit->Caption().contains(QLatin1String("$750"));
    };

    // The key of the limits command, moved from L to K in the keyboard window: K opens the limits window (which
    // is left as it stands) and L no longer does.
    int limitsOpened = 0;
    const auto keyOpensLimits = [&](char key) {
        SetModalScript(QStringLiteral("frmlimits"), [&](Form& f) {
            ++limitsOpened;
            f.Unload();
        });
        const int before = limitsOpened;
        int ascii = key;
        TableKeyPress(ascii);
        return limitsOpened > before;
    };
    const auto limitsOnKeyK = [&] { return keyOpensLimits('K') && !keyOpensLimits('L'); };

    ASSERT_NO_FATAL_FAILURE(StartProgram(true));
    // Nothing of the change is in force before it is made.
    for (const SettingCase& c : cases) EXPECT_FALSE(c.inForce()) << "before the change: " << c.name;
    EXPECT_FALSE(limitsOnTheSign());
    EXPECT_FALSE(limitsOnKeyK());

    SetModalScript(QStringLiteral("frmenvopt"), [&](Form& f) {
        auto& w = static_cast<SettingsForm&>(f);
        for (const SettingCase& c : cases) c.change(w);
        w.cmdOptOK->Press();
    });
    OpenSettings();
    ASSERT_FALSE(SettingsWindow().IsLoaded());
    SetModalScript(QStringLiteral("frmlimits"), [](Form& f) {
        auto& w = static_cast<LimitsForm&>(f);
        w.OptLimits2(0).SetText(QStringLiteral("15"));
        w.OptLimits2(1).SetText(QStringLiteral("750"));
        w.UseCustomClick();
    });
    LimitSignClick();
    EXPECT_TRUE(limitsOnTheSign());
    SetModalScript(QStringLiteral("frmKeys"), [](Form& f) {
        auto& w = static_cast<KeyboardForm&>(f);
        for (int list = 0; list < KeyboardForm::ListCount; ++list)
            if (KeyboardForm::SlotOfList(list) == static_cast<int>(KeySlot::ChangeLimits))
                w.Combo1(list).SetText(QStringLiteral("K"));
        w.cmdcancel->Press();
    });
    ShowKeyboardWindow();

    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartProgram(false));
    for (const SettingCase& c : cases) EXPECT_TRUE(c.inForce()) << "after the restart: " << c.name;
    EXPECT_TRUE(limitsOnTheSign());
    EXPECT_TRUE(limitsOnKeyK());

    // The window opened again shows what the restart brought back: OK without a change changes none of it.
    const PlayerRecord restarted = game.CurrentPlayer;
    SetModalScript(QStringLiteral("frmenvopt"), [](Form& f) { static_cast<SettingsForm&>(f).cmdOptOK->Press(); });
    OpenSettings();
    PlayerRecord merged = restarted;
    CopySettingsWindowFields(game.CurrentPlayer, merged);
    EXPECT_EQ(EncodeRecord(merged), EncodeRecord(restarted));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsRestart, SettingsMadeDuringARoundAreKeptWhenTheProgramEndsBeforeTheRoundDoes) {
    ASSERT_NO_FATAL_FAILURE(StartProgram(true));
    game.RoundInProgress = true;  // a hand is being played
    SetModalScript(QStringLiteral("frmenvopt"), [](Form& f) {
        auto& w = static_cast<SettingsForm&>(f);
        w.optdecks->SetValue(2);
        w.optx(OptDealerHitsSoft17).SetValue(true);
        w.cmdOptOK->Press();
    });
    OpenSettings();
    ASSERT_EQ(messages, QStringList{"Your new settings take effect when this round is over."});
    EXPECT_EQ(game.DecksInPlay, 4);  // the hand goes on with its shoe

    // The program ends in the middle of the hand; the next start deals from the shoe the user chose.
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartProgram(false));
    EXPECT_EQ(game.CurrentPlayer.Decks, 2);
    EXPECT_EQ(CardsLeftInShoe() + game.CardsDealt, 2 * 52);
    EXPECT_TRUE(GetOption(OptDealerHitsSoft17));
}

}  // namespace
}  // namespace dmbj
