// Options > Table Size between rounds: the new table shows the user's spots as a fresh table of that size shows
// them, each with its "$0" label, whatever size the table had before.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "geometry/TableWindow.h"
#include "platform/Toolbar.h"
#include "presentation/BackBuffer.h"
#include "presentation/Chips.h"
#include "shared/GameState.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class SpotLabelsAfterSize : public test::NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }

    // A new player at the table `mode` of the setup window on a screen of the given size.
    void Start(int screenWidth, int screenHeight, int mode) {
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, screenWidth, screenHeight, mode, 1));
        ASSERT_FALSE(game.RoundInProgress);
    }

    static void ChooseSize(const char* size) {
        W().BBar->Bands(QStringLiteral("size")).Tools(QString::fromLatin1(size)).Action()->trigger();
        QCoreApplication::processEvents();
    }

    static std::vector<int> UserSeats() {
        std::vector<int> seats;
        for (int spot : {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4, game.UserSpot5,
                         game.UserSpot6, game.UserSpot7})
            if (spot > 0) seats.push_back(spot / 6);
        return seats;
    }

    // What the screen shows around the seat's money label: the label's field and half its width to each side.
    static QImage LabelSeen(int seat) {
        const QRect box = SeatLabelBox(seat);
        return W().frmtableX->Screen().Image().copy(box.left() - box.width() / 2, box.top(), 2 * box.width(),
                                                    box.height());
    }

    // True when the seat's money label shows letters: taking it off the table (the clean table put back over its
    // field) changes what the screen shows there.
    static bool ShowsLetters(int seat) {
        const QImage seen = LabelSeen(seat);
        const QRect box = SeatLabelBox(seat);
        const QRect field(box.left() - box.width() / 2, box.top(), 2 * box.width(), box.height());
        RestoreBackgroundRect(field.x(), field.y(), field.width(), field.height());
        CopyRectToScreen(field.x(), field.y(), field.width(), field.height());
        return LabelSeen(seat) != seen;
    }
};

TEST_F(SpotLabelsAfterSize, EveryUserSpotShowsItsLabelAsAFreshTableOfTheNewSizeDoes) {
    constexpr int SixSeats = 0, SevenSeats = 3, LifelikeSix = 9, LifelikeSeven = 10;
    struct Size {
        int width, height;
        const char* tool;
    };
    constexpr Size S800{800, 600, "800x600"}, S1024{1024, 768, "1024x768"}, S1280{1280, 1024, "1280x1024"},
        S1600{1600, 1200, "1600x1200"};
    // The player's screen, the size the table has (the screen's own or one chosen before) and the size chosen.
    struct Case {
        int mode;
        Size screen, from, to;
    };
    const Case cases[] = {
        {LifelikeSeven, S1280, S1280, S800}, {LifelikeSeven, S1600, S1600, S800}, {LifelikeSeven, S1024, S1024, S800},
        {LifelikeSeven, S1024, S800, S1024}, {LifelikeSeven, S1280, S1280, S1024}, {LifelikeSeven, S1280, S800, S1280},
        {LifelikeSix, S1280, S1280, S800},   {LifelikeSix, S1024, S1024, S800},    {LifelikeSix, S1280, S800, S1024},
        {SevenSeats, S1024, S1024, S800},    {SevenSeats, S1024, S800, S1024},     {SixSeats, S1024, S1024, S800},
        {SixSeats, S1024, S800, S1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("table mode %1, %2 -> %3")
                         .arg(c.mode)
                         .arg(QString::fromLatin1(c.from.tool), QString::fromLatin1(c.to.tool))
                         .toStdString());
        // A fresh table of the new size: a new player on a screen of that size.
        ASSERT_NO_FATAL_FAILURE(Start(c.to.width, c.to.height, c.mode));
        ASSERT_EQ(game.TableWidth, c.to.width);
        const std::vector<int> seats = UserSeats();
        ASSERT_GE(seats.size(), 2u);
        std::vector<QImage> fresh;
        for (int seat : seats) fresh.push_back(LabelSeen(seat));
        for (int seat : seats) ASSERT_TRUE(ShowsLetters(seat)) << "the fresh table shows no label at seat " << seat;

        // The same player's table at the old size, changed between rounds.
        ASSERT_NO_FATAL_FAILURE(Start(c.screen.width, c.screen.height, c.mode));
        if (game.TableWidth != c.from.width) ChooseSize(c.from.tool);
        ASSERT_EQ(game.TableWidth, c.from.width);
        ChooseSize(c.to.tool);
        ASSERT_EQ(game.TableWidth, c.to.width);
        ASSERT_EQ(UserSeats(), seats) << "the new size seats the user elsewhere";
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const int seat = seats[i];
            ASSERT_TRUE(game.HandOwner[static_cast<std::size_t>(6 * seat)] == SpotState::Human);
            EXPECT_TRUE(LabelSeen(seat) == fresh[i]) << "seat " << seat << " is not shown as on a fresh table";
        }
    }
}

}  // namespace
}  // namespace dmbj
