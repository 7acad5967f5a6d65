// The pause and turn banner over the table: its blink, the turn sign of hot-seat play and the last-hand pause.
#include <gtest/gtest.h>

#include "round/HotSeat.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/PauseBanner.h"

namespace dmbj {
namespace {

class BannerFixture : public test::TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(0, 2));
        W().Show();
        game.CurrentPlayer.SeatNames[2] = QStringLiteral("  Ann     ");
        game.CurrentPlayer.SeatNames[4] = QStringLiteral("Bob       ");
        game.MultiHuman = true;
        game.HumanCount = 2;
        Set(OptTurnSign);
    }
    void TearDown() override {
        ClearModalScripts();
        PauseBanner().Unload();
        TableWindowTest::TearDown();
    }
};

TEST_F(BannerFixture, TheTurnSignNamesThePlayerAndAClickHidesItUntilTheNextTurn) {
    ShowPlayerTurn(2, QStringLiteral(" Bet"));
    PauseForm& banner = *PauseBanner();
    EXPECT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.Panel3D1->Caption().trimmed(), QStringLiteral("Ann Bet"));
    EXPECT_TRUE(banner.Panel3D1->Visible());
    // It lies over the top edge of the table window, within its width (beside the limit sign, which stays in
    // sight).
    EXPECT_DOUBLE_EQ(banner.Top(), W().Top());
    EXPECT_GE(banner.Left(), W().Left());
    EXPECT_LE(banner.Left() + banner.Width(), W().Left() + W().Width());

    banner.Command3D1->click();
    EXPECT_FALSE(banner.isVisible());
    ShowPlayerTurn(4, QStringLiteral(" Play"));
    EXPECT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.Panel3D1->Caption().trimmed(), QStringLiteral("Bob Play"));
    EndHotSeatTurns();
    EXPECT_FALSE(banner.isVisible());
}

// A seat's name in the player's record is padded to its ten characters, by blanks or by zero bytes (a name
// never set is ten zero bytes). The sign and the rack's turn line read the name alone, whichever padding the
// record holds.
TEST_F(BannerFixture, TheTurnShowsTheSeatsNameWithoutItsPadding) {
    struct Case {
        QByteArray field;  // the ten bytes of seat 2's name in the stored record
        const char* shown;
    };
    const Case cases[] = {
        {QByteArray(" Ann      "), " Ann Bet"},
        {QByteArray("Ann\0\0\0\0\0\0\0", 10), " Ann Bet"},
        {QByteArray(10, '\0'), "  Bet"},
    };
    // The rack's line "name:  chips" as the first case draws it.
    const QRect rackLine(game.RackX - 3 * game.ChipWidth, game.RackY, qRound(5.33 * game.ChipWidth),
                         qRound(0.75 * game.ChipHeight));
    QImage firstLine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        QByteArray stored = EncodeRecord(game.CurrentPlayer);
        stored.replace(714 + 10, 10, c.field);
        game.CurrentPlayer.SeatNames = DecodeRecord<PlayerRecord>(stored).SeatNames;
        ShowPlayerTurn(2, QStringLiteral(" Bet"));
        EXPECT_EQ(PauseBanner()->Panel3D1->Caption().toStdString(), c.shown);
        const QImage line = W().theback->Surface().Image().copy(rackLine);
        if (firstLine.isNull()) {
            firstLine = line;
        } else if (c.field.startsWith("Ann")) {
            EXPECT_EQ(line, firstLine) << "the rack's line differs";
        }
    }
}

TEST_F(BannerFixture, WithTheTurnSignOffOrOneHumanTheBannerStaysHidden) {
    Set(OptTurnSign, false);
    ShowPlayerTurn(2, QStringLiteral(" Insurance"));
    EXPECT_FALSE(PauseBanner()->isVisible());
    EXPECT_EQ(PauseBanner()->Panel3D1->Caption().trimmed(), QStringLiteral("Ann Insurance"));
    Set(OptTurnSign);
    game.HumanCount = 1;
    ShowPlayerTurn(2, QStringLiteral(" Bet"));
    EXPECT_FALSE(PauseBanner()->isVisible());
}

// A turn hands the keyboard to the table's deal strip, wherever the last player left it, so the next player's
// keys (a bet, the deal, a play) reach the table and no button pressed before is pressed again by Enter.
TEST_F(BannerFixture, ATurnGivesTheKeysToTheTable) {
    game.TableInPlay = true;  // the table's first activation (the wizard, the shuffle) is over
    W().activateWindow();
    W().cmdhit->setEnabled(true);
    W().cmdhit->setVisible(true);
    W().cmdhit->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().focusWidget(), W().cmdhit);
    ShowPlayerTurn(4, QStringLiteral(" Play"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(PauseBanner()->isVisible());
    EXPECT_EQ(W().focusWidget(), W().cmdcont) << "the keys stayed with the button pressed last";
}

TEST_F(BannerFixture, TheButtonBlinksGreyThenBlueAfterEachActivation) {
    ShowPlayerTurn(2, QStringLiteral(" Bet"));
    PauseForm& banner = *PauseBanner();
    std::vector<ColorRef> colours;
    for (int i = 0; i < 3; ++i) {
        clock->FireTimer(&banner.Timer1);
        colours.push_back(banner.Command3D1->ForeColor());
    }
    EXPECT_EQ(colours, (std::vector<ColorRef>{RGB(128, 128, 128), RGB(0, 0, 255), RGB(128, 128, 128)}));
}

TEST_F(BannerFixture, TheLastHandPauseHidesTheSignAndWaitsForTheClick) {
    ShowPlayerTurn(2, QStringLiteral(" Bet"));  // a turn sign already on screen gives way
    bool signShown = true;
    SetModalScript(QStringLiteral("frmpause"), [&](Form& w) {
        auto& b = static_cast<PauseForm&>(w);
        signShown = b.Panel3D1->Visible();
        b.Command3D1->click();
    });
    ShowLastHandPause();
    EXPECT_FALSE(signShown);
    EXPECT_FALSE(PauseBanner()->isVisible());
    EXPECT_TRUE(PauseBanner().IsLoaded());  // hidden, never unloaded
}

}  // namespace
}  // namespace dmbj
