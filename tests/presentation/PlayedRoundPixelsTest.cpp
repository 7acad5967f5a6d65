// Headless rounds played by the round engine and hand play on the real table window (800 x 600, built
// offscreen from the shipped pictures), with chosen pixels checked: the user's card face at its slot, the
// dealer's hole card face down and then turned, the chip stack of a known bet, the status box's text and the
// outcome label laid on the settled hand.
#include <functional>

#include "play/RoundHarness.h"
#include "presentation/BackBuffer.h"
#include "round/Timers.h"
#include "geometry/TableControls.h"
#include "platform/Controls3D.h"
#include "platform/TableScreen.h"
#include "presentation/Chips.h"
#include "presentation/HandRemoval.h"
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class PlayedRoundPixels : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        StopTableTimers();
        UseLoneUserTable();
        Options({OptSoundOn, OptWaveSounds});
        ASSERT_TRUE(TableWindowTest::Build(3, 1));
        ASSERT_TRUE(TableGraphicsAttached());
        ASSERT_EQ(game.TableWidth, 800);
    }
    void TearDown() override {
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static const QImage& ScreenImage() { return TableWindow().Peek()->frmtableX->Screen().Image(); }

    // The share of the rectangle's pixels that are near white.
    static double WhiteShare(const QImage& img, const QRect& r) {
        int white = 0, all = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x, ++all) {
                const QColor c = img.pixelColor(x, y);
                white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        return all ? static_cast<double>(white) / all : 0;
    }
    // The card's inner pixels, inside a margin of a sixth of its size.
    static double WhiteShare(const QImage& img, int slot) {
        const QPoint at = game.CardPlace[static_cast<std::size_t>(slot)];
        const int w = game.CardWidth, h = game.CardHeight;
        return WhiteShare(img, QRect(at.x() + w / 6, at.y() + h / 6, w - w / 3, h - h / 3));
    }

    HookedSoundSink sound_;
};

TEST_F(PlayedRoundPixels, CardsChipsStatusAndOutcomeShowOnTheTable) {
    const QImage clean = ScreenImage().copy();
    const int seat = 3, spot = seat * 6, slot = spot * 10;
    ASSERT_EQ(game.SeatLayoutKind[seat], 0) << "upright cards at seat 3 of this table";
    game.Bankroll = Currency(200);
    SeatPlayers({{seat, SpotState::Human, Currency(30)}});
    // The user holds T, 9; the dealer 7 up and a ten in the hole (17, stands): the user's 19 wins.
    ScriptShoe({Card(10), Card(7), Card(9, 2), Card(10, 1)});
    // The bet lies on the spot as the betting left it; the dealer's cards go to their places as the deal sets them.
    onDealt_ = [spot] { DrawSpotBets(spot, 0); };
    PrepareDealerCardPlaces();
    // The up card lies over the right part of the hole card; the strip left of it is the hole card's own.
    const QPoint up = game.CardPlace[0], hole = game.CardPlace[1];
    ASSERT_GT(up.x() - hole.x(), 10);
    const QRect holeStrip(hole.x() + 2, hole.y() + game.CardHeight / 6, up.x() - hole.x() - 4,
                          game.CardHeight - game.CardHeight / 3);
    Deal();
    ASSERT_TRUE(Waiting());

    // The user's first card lies face up at its slot (a white face), where the clean table showed before.
    const QImage dealt = ScreenImage().copy();
    EXPECT_GT(WhiteShare(dealt, slot), 0.5);
    EXPECT_LT(WhiteShare(clean, slot), 0.05);
    // The hole card lies face down: its back is not a white face.
    EXPECT_LT(WhiteShare(dealt, holeStrip), 0.2);
    EXPECT_EQ(game.SlotFace[1], 0);

    // The bet of 30 is a stack of two chips (25 and 5): its top chip lies one chip step above its base, and
    // nothing is drawn above it.
    const QPoint base = game.BetPlace[spot];
    const int stackX = base.x() + game.ChipWidth + game.ChipWidth / 2;
    const int top = game.HandStackRegion[spot][1];
    EXPECT_EQ(top, base.y() - game.ChipStep);
    EXPECT_NE(dealt.pixel(stackX, top + game.ChipHeight / 2), clean.pixel(stackX, top + game.ChipHeight / 2));
    EXPECT_EQ(dealt.pixel(stackX, top - 4), clean.pixel(stackX, top - 4));

    // At the chips sound of the settled hand the label lies on the cards and the hole card shows its face.
    QImage settled;
    sound_.hook = [&](const QString& name) {
        if (name == QLatin1String("chips2.wav") && settled.isNull() && game.OutcomeLabelX > 0) settled = ScreenImage().copy();
    };
    Play("S");
    sound_.hook = nullptr;
    ASSERT_FALSE(settled.isNull()) << "no chips sound after a won hand";
    EXPECT_GT(WhiteShare(settled, holeStrip), 0.5) << "the hole card was turned";
    // The label is the " Win " row of the label art, copied as it stands.
    const int lx = game.OutcomeLabelX, ly = game.OutcomeLabelY;
    const QImage* art = DcImage(game.PipImageDC);
    ASSERT_NE(art, nullptr);
    int same = 0, checked = 0;
    for (int j = 1; j < game.OutcomeArtWidth - 1; j += 3)
        for (int i = 1; i < game.OutcomeArtHeight - 2; i += 3, ++checked)
            same += settled.pixel(lx + i, ly + j) == art->pixel(game.OutcomeArtRow + i, game.OutcomeArtBase + j);
    EXPECT_EQ(same, checked);
    EXPECT_NE(settled.copy(lx, ly, game.OutcomeArtHeight - 1, game.OutcomeArtWidth),
              clean.copy(lx, ly, game.OutcomeArtHeight - 1, game.OutcomeArtWidth));

    // The status box shows the dealer's word in its place, in its fore colour.
    TableForm& w = *TableWindow().Peek();
    ShowStatusMessage(QStringLiteral(" Place your bets "), 16777215.0f);
    ASSERT_TRUE(w.statbox->Visible());
    EXPECT_EQ(w.statbox->Caption(), QStringLiteral(" Place your bets "));
    const QImage box = w.statbox->grab().toImage();
    int text = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) text += box.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_GT(text, 10) << "white letters in the box";
}


// A busted hand leaves a Lifelike table gathered and flown to the tray; the round's bookkeeping (counts, money,
// the hand's log) ends the same as in the same round played without a table picture.
TEST_F(PlayedRoundPixels, ALifelikeRemovalKeepsTheRoundsBookkeeping) {
    struct Outcome {
        float runningCount;
        Currency money;
        std::array<char, state::CardSlotCount> counted;
        int cardsDealt;
    };
    const auto playRound = [this](bool table) {
        if (!table) {
            AttachBackBuffer(nullptr);
            TableTargets().Screen = 0;
        }
        game.Bankroll = Currency(200);
        game.RunningCount = 0;
        SeatPlayers({{3, SpotState::Human, Currency(10)}});
        // The user holds T, 6 and busts with a ten; the dealer has 7 and a ten.
        ScriptShoe({Card(10), Card(7), Card(6, 2), Card(10, 1), Card(10, 3)});
        PrepareDealerCardPlaces();
        Deal();
        EXPECT_TRUE(Waiting());
        Play("H");
        return Outcome{game.RunningCount, UserMoney(), game.CardCounted, game.CardsDealt};
    };
    Options({OptLifelike, OptAnimateDealerCards});
    ASSERT_TRUE(TableWindowTest::Build(3, 1));
    ASSERT_TRUE(game.LifelikeActive);
    // The busted hand is gathered: its slots are gone from the picture by the dealer's next sound.
    bool gathered = false;
    sound_.hook = [&](const QString&) { gathered = gathered || SlotGoneFromTable(180); };
    const Outcome drawn = playRound(true);
    sound_.hook = nullptr;
    EXPECT_TRUE(gathered);
    const Outcome headless = playRound(false);
    EXPECT_EQ(drawn.runningCount, headless.runningCount);
    EXPECT_EQ(drawn.money, headless.money);
    EXPECT_EQ(drawn.money, Currency(190));
    EXPECT_EQ(drawn.counted, headless.counted);
    EXPECT_EQ(drawn.cardsDealt, headless.cardsDealt);
}

}  // namespace
}  // namespace dmbj::test
