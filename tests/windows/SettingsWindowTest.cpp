// The settings window: what Load shows, what OK stores, the small controls' checks and limits, the default seat
// table, and a change made during a round.
#include <QApplication>
#include <QKeyEvent>

#include "SettingsTestFixture.h"
#include "session/Environment.h"
#include "session/Options.h"
#include "shared/Options.h"
#include "windows/SettingsWindow.h"

namespace dmbj {
namespace settings_window_test {

class SettingsWindowTest : public WindowsPlayerFixture {
protected:
    // Shows the window with a script in place of the user.
    void Visit(const std::function<void(SettingsForm&)>& script) {
        // The script must close the window itself, by OK, Esc, the close box or Unload; the check
        // below expects it gone once ShowSettingsWindow returns.
        SetModalScript("frmenvopt", [&](Form& f) { script(static_cast<SettingsForm&>(f)); });
        ShowSettingsWindow();
        EXPECT_FALSE(SettingsWindow().IsLoaded());
    }
    static void PressEnterIn(QWidget* widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // sendEvent delivers the key before it returns, so the caller can check the window on the
        // next line.
        QApplication::sendEvent(widget, &press);
    }
};

TEST_F(SettingsWindowTest, LoadShowsTheStoredSettings) {
    PlayerRecord& p = game.CurrentPlayer;
    p.OptionFlagsLow[OptDoubleAfterSplit] = 'Y';
    p.OptionFlagsLow[OptLateSurrender] = 'y';  // only "Y" is on
    p.OptionFlagsLow[OptDealerHitsSoft17] = ' ';
    p.OptionFlagsLow[OptDealerPeeksOnTen] = 'Y';  // without the peek on an Ace: shown as stored
    p.OptionFlagsLow[OptDoubleOn10And11] = 'Y';
    p.OptionFlagsLow[OptDoubleOn8] = 'Y';
    p.OptionFlagsLow[OptDoubleAnySoft] = 'Y';
    p.OptionFlagsLow[OptDoubleSoftA8A9Only] = 'Y';
    p.OptionFlagsHigh[OptVoiceHandTotals - 100] = 'Y';
    // Below the lowest penetration of 25: the window shows 25, and OK then stores 25.
    p.Penetration = 10;
    // A speed or volume of 0 counts as not set. Loading the window writes 10, 76 and 82 into the
    // record itself, before OK is pressed.
    p.AnimationSpeed = 0;
    p.EffectsVolume = 0;
    p.VoiceVolume = 0;
    p.RoundsPerShoe = 7;
    p.ExpertiseLevel = 1;
    Visit([&](SettingsForm& w) {
        EXPECT_EQ(w.Caption(), "Settings");
        EXPECT_TRUE(w.optx(OptDoubleAfterSplit).Value());
        EXPECT_FALSE(w.optx(OptLateSurrender).Value());
        EXPECT_FALSE(w.optx(OptDealerHitsSoft17).Value());
        EXPECT_TRUE(w.optx(OptDealerPeeksOnTen).Value());
        EXPECT_FALSE(w.optx(OptDealerPeeksOnAce).Value());
        EXPECT_TRUE(w.opte(OptVoiceHandTotals).Value());
        EXPECT_FALSE(w.opte(OptSoundOn).Value());
        EXPECT_EQ(w.optdealpercent->Caption(), "25");
        // The slider runs against the stored speed and the two add up to 27, so a speed of 10
        // stands at 17.
        EXPECT_EQ(w.optspeed(4).Value(), 17);
        EXPECT_EQ(p.AnimationSpeed, 10);
        EXPECT_EQ(p.EffectsVolume, 76);
        EXPECT_EQ(p.VoiceVolume, 82);
        EXPECT_TRUE(w.optRounds->Value());
        EXPECT_TRUE(w.spnRounds->Visible());
        EXPECT_EQ(w.spnRounds->Value(), 7);
        EXPECT_FALSE(w.scrdealpercent->Enabled());
        EXPECT_FALSE(w.optdealpercent->Visible());
        EXPECT_EQ(w.Panel3D3->Caption(), "Penetration by Rounds");
        // Doubling on 10 and 11 and on 8, but not on 9, fits none of the list's entries, so none
        // is selected and the list shows a text of its own.
        EXPECT_EQ(w.cmbHDD->ListIndex(), -1);
        EXPECT_EQ(w.cmbHDD->Text(), "Any hard count");
        // With both soft flags stored, the wider one decides what is shown.
        EXPECT_EQ(w.cmbSDD->Text(), "Any soft hand");
        EXPECT_EQ(w.startmoney->Text(), "1,000");
        EXPECT_FALSE(w.pnlExp->Visible());
        EXPECT_EQ(w.LoadComplete, -1);
        // Selecting the stored level at Load is not a choice: no option is switched on, nothing is written.
        EXPECT_EQ(p.OptionFlagsHigh[OptHideHandSigns - 100], 'N');
        w.cmdOptOK->Press();
    });
    // OK writes the flags from the boxes, so the stored 'y' and the blank, both shown as off,
    // become a plain 'N'.
    EXPECT_EQ(p.OptionFlagsLow[OptLateSurrender], 'N');
    EXPECT_EQ(p.OptionFlagsLow[OptDealerHitsSoft17], 'N');
    EXPECT_EQ(p.Penetration, 25);
}

// The options without a box in this window must come through OK byte for byte. That is why one of
// them holds a small 'y', which would turn into 'Y' or 'N' if OK wrote it.
TEST_F(SettingsWindowTest, OkStoresEveryControlAndOnlyTheWindowsOwnFlags) {
    PlayerRecord& p = game.CurrentPlayer;
    p.OptionFlagsLow[OptResplitToFourHands] = 'y';  // no box: left as it is
    p.OptionFlagsHigh[OptKeepLogs - 100] = 'Y';
    Visit([&](SettingsForm& w) {
        w.optx(OptDealerHitsSoft17).SetValue(true);
        w.opte(OptSoundOn).SetValue(true);
        w.cmbHDD->SetListIndex(4);  // "Any hard hand"
        w.optspeed(0).SetValue(100);
        w.optspeed(1).SetValue(1);
        w.optspeed(2).SetValue(1);
        w.optspeed(3).SetValue(50);
        w.optspeed(4).SetValue(25);
        w.scrdealpercent->SetValue(80);
        w.optdecks->SetValue(6);
        w.optplayers->SetValue(2);
        w.optburn->SetValue(5);
        w.startmoney->SetText(QStringLiteral("2500"));
        w.cmdOptOK->Press();
    });
    EXPECT_EQ(p.OptionFlagsLow[OptDealerHitsSoft17], 'Y');
    EXPECT_EQ(p.OptionFlagsHigh[OptSoundOn - 100], 'Y');
    // The last entry of the list includes the narrower doubles, so four flags are stored for one
    // choice.
    for (int n : {OptDoubleOn10And11, OptDoubleOn9, OptDoubleOn8, OptDoubleAnyHard})
        EXPECT_EQ(p.OptionFlagsLow[static_cast<std::size_t>(n)], 'Y') << n;
    EXPECT_EQ(p.OptionFlagsLow[OptResplitToFourHands], 'y');
    EXPECT_EQ(p.OptionFlagsHigh[OptKeepLogs - 100], 'Y');
    EXPECT_EQ(p.DealerSpeed, 100);
    // A higher slider value means a shorter wait. The deal delay is (101 - 100) / 120, the
    // players' delay (101 - 1) / 125, and the bet and insure wait (100 - 1) / 8 + 1.5 = 13.875.
    EXPECT_FLOAT_EQ(game.DealDelay, 1.0f / 120);
    EXPECT_FLOAT_EQ(game.BetInsureWait, 13.875f);
    EXPECT_FLOAT_EQ(game.PlayerDelay, 100.0f / 125);
    // 27 - 25 = 2, the same reversal as when the window loads.
    EXPECT_EQ(p.AnimationSpeed, 2);
    EXPECT_EQ(p.Penetration, 80);
    EXPECT_EQ(p.Decks, 6);
    EXPECT_EQ(p.ComputerPlayers, 2);
    EXPECT_EQ(p.BurnCards, 5);
    EXPECT_EQ(p.StartMoney, Currency(2500));
    // No round is in progress, so OK puts the new shoe in play at once and not only into the
    // record.
    EXPECT_EQ(game.DecksInPlay, 6);
    EXPECT_EQ(game.PenetrationInPlay, 80);
}

TEST_F(SettingsWindowTest, SavedSettingsAreInForceAfterTheRecordIsReadBack) {
    Visit([&](SettingsForm& w) {
        w.optx(OptDealerHitsSoft17).SetValue(true);
        w.optx(OptDealerPeeksOnTen).SetValue(true);
        w.cmbSDD->SetListIndex(1);  // "A8 and A9 only"
        w.opte(OptVoiceHandTotals).SetValue(true);
        w.optdecks->SetValue(2);
        w.scrdealpercent->SetValue(90);
        w.optspeed(0).SetValue(40);
        w.optspeed(4).SetValue(4);
        w.optburn->SetValue(3);
        w.optRounds->SetValue(true);
        w.spnRounds->SetValue(9);
        w.startmoney->SetText(QStringLiteral("750"));
        w.cmdOptOK->Press();
    });
    // The next start of the program reads the record back and puts it in play.
    PlayerRecord stored = Stored();
    BringPlayerRecordIntoRange(stored, 5);
    // Wipes the state the window left in memory, so the checks below can pass only on what came
    // back from the file. The record has to be read before this, as Stored needs game.DataPath.
    game = GameState{};
    game.CurrentPlayer = stored;
    ApplyShoeAndSpeedSettings(QStringLiteral("G"));
    EXPECT_TRUE(GetOption(OptDealerHitsSoft17));
    EXPECT_TRUE(GetOption(OptDealerPeeksOnTen));
    EXPECT_TRUE(GetOption(OptDealerPeeksOnAce));  // ticked by the interlock
    EXPECT_TRUE(GetOption(OptDoubleSoftA8A9Only));
    EXPECT_FALSE(GetOption(OptDoubleAnySoft));
    EXPECT_TRUE(GetOption(OptVoiceHandTotals));
    EXPECT_EQ(game.DecksInPlay, 2);
    EXPECT_EQ(game.PenetrationInPlay, 90);
    EXPECT_EQ(game.BurnCardsInPlay, 3);
    // (101 - 40) / 120 for the deal delay; the animation slider at 4 is stored as 27 - 4 = 23.
    EXPECT_FLOAT_EQ(game.DealDelay, 61.0f / 120);
    EXPECT_EQ(stored.AnimationSpeed, 23);
    EXPECT_EQ(stored.RoundsPerShoe, 9);
    EXPECT_EQ(stored.StartMoney, Currency(750));
}

TEST_F(SettingsWindowTest, EnterInTheStartMoneyBoxChecksItBeforeOkStoresIt) {
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "Non-numeric character found in START MONEY box");
    bool stayedOpen = false;
    Visit([&](SettingsForm& w) {
        w.startmoney->SetText(QStringLiteral("abc"));
        // Enter reaches OK while the focus stays in the box, so the amount has to be checked
        // without the box being left. The text is no number: the message appears, and the window
        // must stay open with nothing stored.
        PressEnterIn(w.startmoney);  // OK is the default button; the box keeps the focus
        stayedOpen = w.IsLoaded() && !w.IsUnloaded();
        // The blanks are dropped and 50000 is brought down to the upper limit of 10000, so this
        // Enter stores the amount and closes the window.
        w.startmoney->SetText(QStringLiteral(" 50000 "));
        PressEnterIn(w.startmoney);
    });
    EXPECT_TRUE(stayedOpen);
    // One message in all, so the second Enter raised none.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].title, "Input Error");
    EXPECT_EQ(game.CurrentPlayer.StartMoney, Currency(10000));
    EXPECT_EQ(Stored().StartMoney, Currency(10000));
}

TEST_F(SettingsWindowTest, StartMoneyIsAWholeAmountFromTenToTenThousand) {
    struct Case {
        const char* text;
        bool number;
        int amount;
        const char* shown;
    };
    // Fractions are cut off, so 12.9 gives 12. Amounts outside the range move to the nearer limit:
    // 5 and -20 become 10, and 50000 becomes 10000. Blanks around the number and a thousands comma
    // are accepted. An empty text, an exponent or trailing letters are not a number.
    const Case cases[] = {
        {"12.9", true, 12, "12"},       {"5", true, 10, "10"},         {"-20", true, 10, "10"},
        {"50000", true, 10000, "10,000"}, {" 2500 ", true, 2500, "2,500"}, {"2,500", true, 2500, "2,500"},
        {"abc", false, 0, "abc"},       {"", false, 0, ""},            {"1e3", false, 0, "1e3"},
        {"12abc", false, 0, "12abc"},
    };
    for (const Case& c : cases) {
        int amount = 0;
        EXPECT_EQ(ParseStartMoney(QString::fromLatin1(c.text), amount), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(amount, c.amount) << c.text;
        }
    }
    test::ScriptedDialogs dialogs;
    Visit([&](SettingsForm& w) {
        for (const Case& c : cases) {
            // The answer is queued before the box is left, and only for the texts that bring up
            // the message.
            if (!c.number) dialogs.Answer(vbOK, "Non-numeric character found in START MONEY box");
            w.startmoney->SetText(QString::fromLatin1(c.text));
            EXPECT_EQ(w.StartMoneyLostFocus(), c.number) << c.text;
            // An accepted amount is written back with its thousands comma, while a rejected text
            // stays as typed for the user to correct.
            EXPECT_EQ(w.startmoney->Text(), QString::fromLatin1(c.shown)) << c.text;
        }
        // The last case leaves "12abc" in the box, so a valid amount goes in before OK.
        w.startmoney->SetText(QStringLiteral("100"));
        w.cmdOptOK->Press();
    });
}

TEST_F(SettingsWindowTest, DoubleDownListsSetTheHiddenBoxes) {
    Visit([&](SettingsForm& w) {
        const int hard[4] = {OptDoubleOn10And11, OptDoubleOn9, OptDoubleOn8, OptDoubleAnyHard};
        // Entry n of the list ticks the first n boxes: entry 2 gives 10 and 11 together with 9,
        // and entry 4 gives all four.
        const bool expected[5][4] = {{false, false, false, false}, {true, false, false, false},
                                     {true, true, false, false},   {true, true, true, false},
                                     {true, true, true, true}};
        // The order goes up and down on purpose, as a choice must also untick what a wider one
        // set. Going from 4 to 2 has to clear the boxes for 8 and for any hard hand.
        for (int entry : {4, 2, 0, 3, 1, 4, 2}) {
            w.cmbHDD->SetListIndex(entry);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(w.optx(hard[i]).Value(), expected[entry][i]) << entry << " " << i;
        }
        w.cmbSDD->SetListIndex(2);  // "Any soft hand": 78 then 1, which clears 78 again
        EXPECT_TRUE(w.optx(OptDoubleAnySoft).Value());
        EXPECT_FALSE(w.optx(OptDoubleSoftA8A9Only).Value());
        w.cmbSDD->SetListIndex(1);
        EXPECT_FALSE(w.optx(OptDoubleAnySoft).Value());
        EXPECT_TRUE(w.optx(OptDoubleSoftA8A9Only).Value());
        w.cmbSDD->SetListIndex(0);
        EXPECT_FALSE(w.optx(OptDoubleAnySoft).Value());
        EXPECT_FALSE(w.optx(OptDoubleSoftA8A9Only).Value());
        w.cmdOptOK->Press();
    });
}

// A peek on 10 needs the peek on an Ace, and neither goes with the rule of no hole card. Ticking
// the 10 therefore ticks the Ace and clears no hole card. Unticking the 10 leaves the Ace, but
// unticking the Ace takes the 10 along. Ticking no hole card clears the peek again.
TEST_F(SettingsWindowTest, TheWindowsOwnInterlocks) {
    Visit([&](SettingsForm& w) {
        w.optx(OptNoHoleCard).SetValue(true);
        w.optx(OptDealerPeeksOnTen).SetValue(true);
        EXPECT_TRUE(w.optx(OptDealerPeeksOnAce).Value());
        EXPECT_FALSE(w.optx(OptNoHoleCard).Value());
        w.optx(OptDealerPeeksOnTen).SetValue(false);
        EXPECT_TRUE(w.optx(OptDealerPeeksOnAce).Value());
        w.optx(OptDealerPeeksOnTen).SetValue(true);
        w.optx(OptDealerPeeksOnAce).SetValue(false);
        EXPECT_FALSE(w.optx(OptDealerPeeksOnTen).Value());
        w.optx(OptDealerPeeksOnAce).SetValue(true);
        w.optx(OptNoHoleCard).SetValue(true);
        EXPECT_FALSE(w.optx(OptDealerPeeksOnAce).Value());
        w.cmdOptOK->Press();
    });
}

TEST_F(SettingsWindowTest, OtherPlayersStayWithinTheSeats) {
    struct Case {
        int seats;
        bool lifelike;
        int most;
    };
    // Seven seats leave room for 5 other players and six for 4, and the lifelike option lowers
    // both to 2. A seat count of 0 is treated like six seats.
    for (const Case& c : {Case{7, false, 5}, Case{6, false, 4}, Case{7, true, 2}, Case{6, true, 2}, Case{0, false, 4}}) {
        game.SeatCount = c.seats;
        SetOption(OptLifelike, c.lifelike);
        // The case before stored its highest number in the record, so the count goes back to 0.
        game.CurrentPlayer.ComputerPlayers = 0;
        Visit([&](SettingsForm& w) {
            // Eight steps are more than the largest limit of 5, so the control has to stop by
            // itself.
            for (int i = 0; i < 8; ++i) w.optplayers->Spin(+1);
            EXPECT_EQ(w.optplayers->Value(), c.most) << c.seats << " " << c.lifelike;
            w.cmdOptOK->Press();
        });
        EXPECT_EQ(game.CurrentPlayer.ComputerPlayers, c.most);
    }
}

TEST_F(SettingsWindowTest, PenetrationAndFixedRounds) {
    PlayerRecord& p = game.CurrentPlayer;
    Visit([&](SettingsForm& w) {
        // 10 lies below the lowest penetration, so the control moves itself to 25 at once, without
        // waiting for OK.
        w.scrdealpercent->SetValue(10);
        EXPECT_EQ(w.scrdealpercent->Value(), 25);
        EXPECT_EQ(w.optdealpercent->Caption(), "25");
        w.optRounds->SetValue(true);
        // The record held no rounds, so ticking the box starts with 5. The rounds then replace the
        // percentage, whose control is disabled until the box is unticked.
        EXPECT_EQ(p.RoundsPerShoe, 5);
        EXPECT_TRUE(w.spnRounds->Visible());
        EXPECT_EQ(w.spnRounds->Value(), 5);
        EXPECT_FALSE(w.scrdealpercent->Enabled());
        w.optRounds->SetValue(false);
        EXPECT_EQ(p.RoundsPerShoe, 0);  // at once, before OK
        EXPECT_FALSE(w.spnRounds->Visible());
        EXPECT_TRUE(w.scrdealpercent->Enabled());
        EXPECT_EQ(w.Panel3D3->Caption(), "Penetration by Percent");
        w.cmdOptOK->Press();
    });
    EXPECT_EQ(p.Penetration, 25);
}

// Esc (wherever the focus is) and the close box leave the window and store nothing: not the changed controls,
// not the fixed rounds the box writes at once, not an unchecked start-money text.
TEST_F(SettingsWindowTest, EscAndTheCloseBoxLeaveWithoutStoring) {
    enum Way { EscInTheMoneyBox, EscOnTheWindow, CloseBox };
    PlayerRecord& p = game.CurrentPlayer;
    // The raw bytes of the names file before any visit, compared at the end so that a write to any
    // record in it would show.
    const QByteArray namesBefore = [&] {
        QFile f(game.DataPath + NamesFileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (const Way way : {EscInTheMoneyBox, EscOnTheWindow, CloseBox}) {
        const PlayerRecord before = p;
        bool closed = false;
        Visit([&](SettingsForm& w) {
            w.optdecks->SetValue(8);
            w.optspeed(0).SetValue(100);
            w.optx(OptDoubleAfterSplit).SetValue(!w.optx(OptDoubleAfterSplit).Value());
            w.opte(OptSoundOn).SetValue(true);
            w.optRounds->SetValue(true);  // writes the record's rounds at once
            ASSERT_EQ(p.RoundsPerShoe, 5);
            w.startmoney->SetText(QStringLiteral("abc"));
            if (way == CloseBox) {
                w.close();  // what the window manager's close box sends
            } else {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
                QApplication::sendEvent(way == EscInTheMoneyBox ? static_cast<QWidget*>(w.startmoney) : &w, &esc);
            }
            closed = w.IsUnloaded();
            // If the window did not close, the script unloads it so that Visit can return and the
            // check below reports which way failed.
            if (!closed) w.Unload();
        });
        EXPECT_TRUE(closed) << way;
        EXPECT_TRUE(messages.isEmpty()) << way;  // no complaint about the money box left behind
        // Compares the whole encoded record, so the rounds written as soon as the box was ticked
        // must have been taken back too.
        EXPECT_EQ(EncodeRecord(p), EncodeRecord(before)) << way;
        EXPECT_EQ(game.DecksInPlay, before.Decks) << way;
        // With the fixture's dealer speed of 60 this is (101 - 60) / 120 = 41 / 120, not the 1 /
        // 120 of the slider at 100.
        EXPECT_FLOAT_EQ(game.DealDelay, (101 - before.DealerSpeed) / 120.0f) << way;
    }
    QFile names(game.DataPath + NamesFileName);
    ASSERT_TRUE(names.open(QIODevice::ReadOnly));
    EXPECT_EQ(names.readAll(), namesBefore);
}

TEST_F(SettingsWindowTest, AnEmptySeatTableGetsTheDefaults) {
    PlayerRecord& p = game.CurrentPlayer;
    // A play style of 0 in seat 1 marks the seat table as empty.
    p.SeatPlayStyle[1] = 0;
    Visit([&](SettingsForm& w) { w.cmdOptOK->Press(); });
    EXPECT_EQ(p.SeatKind[1], 0);
    EXPECT_EQ(p.SeatKind[4], 2);
    EXPECT_EQ(p.SeatPlayStyle[2], 1);
    EXPECT_EQ(p.SeatInPlay[2], -1);
    // The names are padded with blanks to ten characters.
    EXPECT_EQ(p.SeatNames[3], "Player 3  ");
    EXPECT_EQ(p.Block774, 5);
    EXPECT_EQ(game.SettingsLoading, 3);

    p.SeatPlayStyle[1] = 1;
    // The default for this seat is 2. With a play style in seat 1 the table counts as set up, so
    // the visit must leave this 1 alone.
    p.SeatKind[4] = 1;
    Visit([&](SettingsForm& w) { w.cmdOptOK->Press(); });
    EXPECT_EQ(p.SeatKind[4], 1);  // a table already set up is kept
}

TEST_F(SettingsWindowTest, TheHeaderChoiceIsWrittenAtOnceBesideTheLastPlayersName) {
    // The file on disk starts with a blank header, so the name and the 300 can reach it only from
    // the header in memory. This shows that writing the choice puts the other fields out with it
    // and does not blank the last player's name.
    game.NamesHeader.LastPlayer = QStringLiteral("Ann").leftJustified(30);
    game.NamesHeader.Block150 = 300;
    Visit([&](SettingsForm& w) {
        w.StoreNamesHeaderChoice(-7);
        w.cmdOptOK->Press();
    });
    CloseSessionFiles();
    QFile f(game.DataPath + NamesFileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray header = f.read(252);
    ASSERT_EQ(header.size(), 252);
    EXPECT_EQ(header.mid(164, 2), QByteArray("\xF9\xFF", 2));  // -7, low byte first
    EXPECT_EQ(header.left(30), QByteArray("Ann").leftJustified(30, ' '));
    // 300 is 0x012C, stored as the bytes 2C and 01.
    EXPECT_EQ(header.mid(150, 2), QByteArray("\x2C\x01", 2));
    EXPECT_EQ(DecodeRecord<NamesHeaderRecord>(header).Block164, -7);
}

TEST_F(SettingsWindowTest, AChangeDuringARoundWaitsForTheRoundsEnd) {
    PlayerRecord& p = game.CurrentPlayer;
    // Puts the fixture's shoe and pace in play first, so there is a known state the hand must
    // keep: 4 decks and a deal delay of 41 / 120.
    ApplyShoeAndSpeedSettings(QStringLiteral("G"));
    const float dealDelay = game.DealDelay;
    game.RoundInProgress = true;
    Visit([&](SettingsForm& w) {
        w.optdecks->SetValue(2);
        w.optx(OptDealerHitsSoft17).SetValue(true);
        w.optspeed(0).SetValue(100);
        w.cmdOptOK->Press();
    });
    // The hand in play keeps its rules, shoe and pace, in memory and in the file.
    EXPECT_EQ(p.Decks, 4);
    EXPECT_FALSE(GetOption(OptDealerHitsSoft17));
    EXPECT_EQ(game.DecksInPlay, 4);
    EXPECT_FLOAT_EQ(game.DealDelay, dealDelay);
    EXPECT_EQ(Stored().Decks, 4);
    // The choices wait in a record of their own, game.SettingsDeferredRecord, and this flag says
    // that one is waiting.
    EXPECT_TRUE(game.SettingsDeferred);
    EXPECT_EQ(messages, QStringList{"Your new settings take effect when this round is over."});

    // A second visit in the same round shows the waiting changes.
    Visit([&](SettingsForm& w) {
        EXPECT_EQ(w.optdecks->Value(), 2);
        EXPECT_TRUE(w.optx(OptDealerHitsSoft17).Value());
        w.optburn->SetValue(4);
        w.cmdOptOK->Press();
    });
    // The record in play still has its one burn card. The 4 joins the 2 decks already waiting,
    // since the second visit started from the waiting record and not from the one in play.
    EXPECT_EQ(p.BurnCards, 1);

    // Once the round is over the changes are in force.
    game.RoundInProgress = false;
    Visit([&](SettingsForm& w) {
        EXPECT_EQ(w.optdecks->Value(), 2);
        EXPECT_EQ(w.optburn->Value(), 4);
        // OK without a further change is enough here: the window showed the waiting values, and
        // outside a round they go into the record, into play and into the file.
        w.cmdOptOK->Press();
    });
    EXPECT_FALSE(game.SettingsDeferred);
    EXPECT_EQ(p.Decks, 2);
    EXPECT_EQ(p.BurnCards, 4);
    EXPECT_TRUE(GetOption(OptDealerHitsSoft17));
    EXPECT_EQ(game.DecksInPlay, 2);
    EXPECT_FLOAT_EQ(game.DealDelay, 1.0f / 120);
    EXPECT_EQ(Stored().Decks, 2);
}

// Esc during a round leaves the window without storing: no word about new settings, and what an earlier visit of
// the round stored still waits for the round's end.
TEST_F(SettingsWindowTest, EscDuringARoundStoresNothingAndSaysNothing) {
    enum Before { VolumesNeverSet, ChangesWaiting };
    PlayerRecord& p = game.CurrentPlayer;
    for (const Before before : {VolumesNeverSet, ChangesWaiting}) {
        SCOPED_TRACE(before == VolumesNeverSet ? "volumes never set" : "changes waiting");
        game.SettingsDeferred = false;
        game.RoundInProgress = true;
        if (before == VolumesNeverSet) {
            // Loading the window changes the record in this case, though the user did nothing. Esc
            // has to take that back as well, and it must not count as a new setting that waits for
            // the round's end.
            p.EffectsVolume = 0;  // the window's load fills in the volumes
            p.VoiceVolume = 0;
        } else {
            Visit([&](SettingsForm& w) {
                w.optburn->SetValue(3);
                w.cmdOptOK->Press();
            });
            ASSERT_TRUE(game.SettingsDeferred);
            // Drops the message of the preparing visit, so the check below hears only what Esc
            // causes.
            messages.clear();
        }
        const PlayerRecord inPlay = p;
        bool closed = false;
        Visit([&](SettingsForm& w) {
            // A change that Esc must drop. In the second case the waiting record has to keep its 4
            // decks and the 3 burn cards from the visit before.
            w.optdecks->SetValue(6);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(&w, &esc);
            closed = w.IsUnloaded();
            if (!closed) w.Unload();
        });
        EXPECT_TRUE(closed) << "Esc left the window open";
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(EncodeRecord(p), EncodeRecord(inPlay));
        // The flag must stay as it was: still off in the first case, still on in the second.
        EXPECT_EQ(game.SettingsDeferred, before == ChangesWaiting);
        if (before == ChangesWaiting) {
            EXPECT_EQ(game.SettingsDeferredRecord.BurnCards, 3);
            EXPECT_EQ(game.SettingsDeferredRecord.Decks, 4);
        }
    }
}

// During a round, OK defers only when something differs. The fixture's values pass through the
// window unchanged, for example an animation speed of 10, shown as 17 and stored as 27 - 17 = 10,
// so nothing waits and no message appears.
TEST_F(SettingsWindowTest, NothingWaitsWhenTheRoundsVisitChangesNothing) {
    game.RoundInProgress = true;
    Visit([&](SettingsForm& w) { w.cmdOptOK->Press(); });
    EXPECT_FALSE(game.SettingsDeferred);
    EXPECT_TRUE(messages.isEmpty());
}

}  // namespace settings_window_test
}  // namespace dmbj
