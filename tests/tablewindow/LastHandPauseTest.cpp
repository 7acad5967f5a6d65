// File > Last Hand on the table window: the last round's cards are drawn again and the banner with "Click to
// Continue" waits for the player's click. The banner hides none of those cards, the dealer's along the table's top
// edge included, at 800x600, 1024x768 and 1600x1200, on a desktop that draws no title area over the window (as
// here, and under a bare X server).
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "platform/Toolbar.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/PauseBanner.h"

namespace dmbj {
namespace {

constexpr int SevenSeatsDealerAtTop = 3;

class LastHandPause : public test::TableWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        game.CurrentPlayer.QuickStartShown = 'Y';
        ASSERT_TRUE(Build(SevenSeatsDealerAtTop, GetParam()));
        W().Show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        ClearModalScripts();
        PauseBanner().Unload();
        TableWindowTest::TearDown();
    }
    // A card's place on the screen.
    static QRect OnScreen(int slot) {
        const QPoint at = W().frmtableX->mapToGlobal(game.CardPlace[static_cast<std::size_t>(slot)]);
        return QRect(at, QSize(game.CardWidth, game.CardHeight));
    }
    // The table picture shows the green felt in the middle of a card's place.
    static bool FeltAt(int slot) {
        const QPoint centre =
            game.CardPlace[static_cast<std::size_t>(slot)] + QPoint(game.CardWidth / 2, game.CardHeight / 2);
        const QColor c = W().frmtableX->Screen().Image().pixelColor(centre);
        return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    }
};

TEST_P(LastHandPause, TheBannerHidesNoneOfTheCardsTheLastHandShows) {
    // The last round: the dealer drew to three cards; seats 1, 4 and 7 held two each.
    const std::vector<std::pair<int, int>> round = {{0, 10},  {1, 19},   {2, 31},  {60, 1},  {61, 13},
                                                    {240, 9}, {241, 22}, {420, 5}, {421, 44}};
    for (const auto& [slot, code] : round)
        game.RoundCards[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);

    int pauses = 0;
    SetModalScript(QStringLiteral("frmpause"), [&](Form& f) {
        ++pauses;
        auto& banner = static_cast<PauseForm&>(f);
        const QRect strip = banner.frameGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_FALSE(banner.Panel3D1->Visible()) << "a turn sign on the last-hand pause";
        QWidget* button = banner.Command3D1->Widget();
        EXPECT_TRUE(button->isVisible());
        const QRect click(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(strip.contains(click)) << "Click to Continue is cut by the banner's edge";
        EXPECT_TRUE(screen.contains(click)) << "Click to Continue is off the screen at " << click.y();
        const QRect table(W().frmtableX->mapToGlobal(QPoint(0, 0)), QSize(game.TableWidth, game.TableHeight));
        EXPECT_FALSE(strip.intersects(table)) << "the banner " << strip.y() << ".." << strip.bottom()
                                              << " lies over the table " << table.y() << ".." << table.bottom();
        for (const auto& [slot, code] : round) {
            SCOPED_TRACE(slot);
            // The card is drawn again on the table, and the banner lies over none of it.
            EXPECT_FALSE(FeltAt(slot)) << "no card drawn";
            EXPECT_FALSE(strip.intersects(OnScreen(slot)))
                << "the banner " << strip.y() << ".." << strip.bottom() << " lies over the card at "
                << OnScreen(slot).y() << ".." << OnScreen(slot).bottom();
        }
        banner.Command3D1->click();
    });
    W().BBar->Bands(QStringLiteral("File")).Tools(QStringLiteral("Last Hand")).Action()->trigger();
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(PauseBanner()->isVisible());
    // The click went on: the replayed cards are cleared away.
    for (const auto& [slot, code] : round) EXPECT_TRUE(FeltAt(slot)) << "slot " << slot << " still shows a card";
}

std::string SizeName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"640x480", "800x600", "1024x768", "1152x864", "1280x1024", "1600x1200"};
    return std::string("Size") + names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Sizes, LastHandPause, ::testing::Values(1, 2, 5), SizeName);

}  // namespace
}  // namespace dmbj
