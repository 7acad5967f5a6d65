// What a build decides beside the places: the player's limits and forced options, the rack, the circle radius, the
// half-scale build, the Multi-Action boxes, the player's own seating and the size of the table window.
#include <QSize>
#include <algorithm>

#include "BuilderFixture.h"
#include "builder/BuilderSteps.h"

namespace dmbj::test {
namespace {

class BuildSettings : public BuilderTest {};

TEST_F(BuildSettings, ComputerPlayersAreLimitedToTheSeatsTheTableHolds) {
    const struct {
        int format;
        bool oneSeat, lifelike;
        int wanted, kept;
    } table[] = {{3, false, false, 6, 5}, {3, false, false, 4, 4}, {3, true, false, 6, 6}, {3, true, false, 5, 5},
                 {3, false, true, 5, 2},  {3, true, true, 5, 3},   {0, false, false, 5, 4}, {0, true, false, 6, 5},
                 {0, false, true, 3, 2},  {0, true, true, 4, 3},   {6, true, false, 6, 4}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.format * 1000 + row.oneSeat * 100 + row.lifelike * 10 + row.wanted);
        SetUp();
        Set(OptOneSeatOnly, row.oneSeat);
        Set(OptLifelike, row.lifelike);
        game.CurrentPlayer.ComputerPlayers = static_cast<std::int16_t>(row.wanted);
        ASSERT_TRUE(Build(row.format, 2));
        EXPECT_EQ(game.CurrentPlayer.ComputerPlayers, row.kept);
    }
}

// A Multi-Action table switches off what it cannot offer; the player's choices come back with the next table.
TEST_F(BuildSettings, OptionsAMultiActionTableSwitchesOffComeBackAfterIt) {
    const int options[] = {OptTipping,          OptDealerErrorsOn, OptCardsFaceDown,     OptDealerPeeksOnTen,
                           OptDealerPeeksOnAce, OptTipsFollowBet,  OptDealerCardsBothUp, OptOverUnder13,
                           OptRoyalMatch,       OptBlackjackSideBet, OptSevensSideBet,   OptRedBlackSideBet};
    for (int o : {OptTipping, OptCardsFaceDown, OptSevensSideBet}) Set(o);
    ASSERT_TRUE(Build(6, 0));
    EXPECT_TRUE(GetOption(OptMultiAction));
    for (int o : options) EXPECT_FALSE(GetOption(o)) << o;
    ASSERT_TRUE(Build(6, 1));  // a second Multi-Action build keeps the first choices
    ASSERT_TRUE(Build(3, 1));
    EXPECT_FALSE(GetOption(OptMultiAction));
    for (int o : options) {
        const bool chosen = o == OptTipping || o == OptCardsFaceDown || o == OptSevensSideBet;
        EXPECT_EQ(GetOption(o), chosen) << o;
    }
}

TEST_F(BuildSettings, AWarpedHeadsUpTableKeepsThePlayersColoursForTheNextTable) {
    game.CurrentPlayer.FeltColor = 0x112233;
    game.CurrentPlayer.CardAreaColor = 0x445566;
    Set(OptWarpedCards);
    Set(OptHeadsUp);
    ASSERT_TRUE(Build(3, 2));
    EXPECT_EQ(game.CurrentPlayer.FeltColor, 0x008000);
    EXPECT_EQ(game.CurrentPlayer.CardAreaColor, 0x0000FF);
    Set(OptHeadsUp, false);
    ASSERT_TRUE(Build(3, 2));
    EXPECT_EQ(game.CurrentPlayer.FeltColor, 0x112233);
    EXPECT_EQ(game.CurrentPlayer.CardAreaColor, 0x445566);
    EXPECT_EQ(game.FeltColor, 0x112233);
    Set(OptLifelike);
    ASSERT_TRUE(Build(3, 2));
    EXPECT_EQ(game.FeltColor, 0x002000);
    EXPECT_EQ(game.CircleColor, 0xBEF6FEu);
}

TEST_F(BuildSettings, ScalesOfEachTableSize) {
    const int table[6][4] = {{20, 20, 20, 20}, {25, 20, 25, 20}, {16, 10, 16, 10},
                             {18, 10, 16, 10}, {20, 10, 20, 10}, {25, 10, 20, 10}};
    for (int size = 0; size <= 5; ++size) {
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(size);
        SetTableScale();
        EXPECT_EQ((std::array<int, 4>{game.TableScaleNum, game.TableScaleDen, game.CardSizeScaleNum, game.CardSizeScaleDen}),
                  (std::array<int, 4>{table[size][0], table[size][1], table[size][2], table[size][3]}))
            << size;
        EXPECT_EQ(game.CardImageScaleNum, game.CardSizeScaleNum);
    }
    game.CurrentPlayer.TableSize = 9;  // a size from a damaged record changes nothing
    SetTableScale();
    EXPECT_EQ(game.TableScaleNum, 25);
    EXPECT_EQ(game.TableSize, 5);
}

TEST_F(BuildSettings, CardSetByFormatAndSize) {
    const struct {
        int format, size, set;
    } table[] = {{3, 0, 0}, {3, 4, 4}, {11, 4, 3}, {12, 2, 1}, {11, 0, 0}};
    // The card set the card images are built with, at the start of the build (the Lifelike card slots later take
    // the table size itself on a realistic table).
    for (const auto& row : table) {
        game.TableFormat = row.format;
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(row.size);
        build::SetBuildFlags();
        EXPECT_EQ(game.CardSetNumber, row.set) << row.format << " " << row.size;
        EXPECT_EQ(game.RealisticTable, row.format >= 11);
    }
}

TEST_F(BuildSettings, RackPlacesByDealerSide) {
    const struct {
        int format;
        std::vector<QPoint> stacks;
        int rackX, rackY;
    } table[] = {
        {3, {{534, 374}, {570, 374}, {462, 412}, {498, 412}, {534, 412}, {570, 412}, {606, 412}}, 383, 425},
        {4, {{605, 397}, {605, 362}, {605, 324}, {605, 286}, {605, 248}, {605, 210}, {605, 172}}, 562, 425},
        {5, {{2, 397}, {2, 362}, {2, 324}, {2, 286}, {2, 248}, {2, 210}, {2, 172}}, 4, 425},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.format);
        ASSERT_TRUE(Build(row.format, 0));
        EXPECT_EQ(std::vector<QPoint>(game.RackStackPos.begin(), game.RackStackPos.end()), row.stacks);
        EXPECT_EQ(game.RackX, row.rackX);
        EXPECT_EQ(game.RackY, row.rackY);
    }
}

TEST_F(BuildSettings, CircleRadiusAndTheHalfScaleBuildEndWithTheFullTable) {
    const int radius[6] = {52, 65, 83, 93, 104, 130};
    for (int size = 0; size <= 5; ++size) {
        ASSERT_TRUE(Build(3, size));
        EXPECT_EQ(game.BetCircleRadius, radius[size]) << size;
    }
    Set(OptHalfSizeBuffer);
    const struct {
        int size, radius, width, height, den;
    } half[] = {{0, 52, 640, 440, 20}, {1, 32, 800, 550, 20}, {4, 52, 1280, 880, 10}, {5, 65, 1600, 1100, 10}};
    for (const auto& row : half) {
        SCOPED_TRACE(row.size);
        // The back buffer itself, sized by the build: half the table while it paints, the whole table after.
        PictureSurface back(1, 1);
        AttachBackBuffer(&back);
        ASSERT_TRUE(Build(3, row.size));
        AttachBackBuffer(nullptr);
        EXPECT_EQ(game.BetCircleRadius, row.radius);
        EXPECT_EQ(game.TableWidth, row.width);
        EXPECT_EQ(game.TableHeight, row.height);
        EXPECT_EQ(game.TableScaleDen, row.den);
        EXPECT_EQ(QSize(back.Width(), back.Height()), QSize(row.width, row.height));
    }
}

TEST_F(BuildSettings, MultiActionBetBoxes) {
    ASSERT_TRUE(Build(6, 0));
    EXPECT_EQ(game.BetBoxOffset, 39);
    EXPECT_EQ(game.SideCircleY[2], 402);
    EXPECT_EQ(game.SideCircleX[2], game.BetPlace[24].x() + 33);
    // Single spot: the first side circle moves onto the second at the end of the build.
    EXPECT_EQ(game.SideCircleY[1], 402);
    const std::array<int, 3> expected[] = {{0, 0, 0},   {0, 0, 0},       {608, 215, 98}, {game.BetPlace[18].x() + 33, 268, 132},
                                           {game.BetPlace[24].x() + 33, 281, 148}, {176, 266, 134}, {32, 215, 98}};
    for (int seat = 2; seat <= 6; ++seat) EXPECT_EQ(game.SeatBetStackY[seat], expected[seat]) << seat;
    const int offsets[6] = {39, 49, 62, 70, 78, 98};
    for (int size = 1; size <= 5; ++size) {
        ASSERT_TRUE(Build(6, size));
        EXPECT_EQ(game.BetBoxOffset, offsets[size]) << size;
    }
}

TEST_F(BuildSettings, SeatRolesOfTournamentsAndMultiAction) {
    game.CurrentPlayer.UserSpots = 3;
    ASSERT_TRUE(Build(0, 0));
    EXPECT_EQ((std::array<int, 3>{game.UserSpot1, game.UserSpot2, game.UserSpot3}), (std::array<int, 3>{18, 24, 30}));
    ASSERT_TRUE(Build(6, 0));
    EXPECT_EQ((std::array<int, 3>{game.UserSpot1, game.UserSpot2, game.HandCardLimit[12]}), (std::array<int, 3>{24, 0, 7}));
    EXPECT_EQ(game.HandOwner[18], SpotState::Empty);
    // The Multi-Action player bets one spot's boxes, and the Head-On table shows one circle: no third spot there.
    EXPECT_EQ(game.UserSpot3, 0);
    EXPECT_EQ(game.HandOwner[30], SpotState::Empty);
    Set(OptHeadsUp);
    ASSERT_TRUE(Build(0, 1));
    EXPECT_EQ((std::array<int, 3>{game.UserSpot1, game.UserSpot2, game.UserSpot3}), (std::array<int, 3>{18, 0, 0}));
    for (int h : {24, 30}) EXPECT_EQ(game.HandOwner[h], SpotState::Empty) << h;
    Set(OptHeadsUp, false);
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    ASSERT_TRUE(Build(3, 0));
    EXPECT_EQ(game.UserSpot1, 24);
    EXPECT_EQ(game.HandOwner[24], SpotState::Human);
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(game.SeatSplitsAcesEights[s], s >= 3 && s <= 5) << s;
        EXPECT_EQ(game.SeatDoublesTenEleven[s], s >= 2 && s <= 6) << s;
    }
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    ASSERT_TRUE(Build(1, 0));
    EXPECT_EQ((std::array<int, 2>{game.UserSpot1, game.UserSpot2}), (std::array<int, 2>{30, 36}));
    ASSERT_TRUE(Build(5, 0));
    EXPECT_EQ((std::array<int, 2>{game.UserSpot1, game.UserSpot2}), (std::array<int, 2>{6, 12}));
}

// The player's own seating plan: seats in order, only the seats the table has, no circle moved for a spot the user
// does not have.
TEST_F(BuildSettings, AlternativeSeating) {
    game.CurrentPlayer.AltPlayersOn = 1;
    const struct {
        const char* name;
        int format;
        std::array<std::int16_t, 8> plan;
        std::array<int, 3> spots;
        std::vector<int> computers;
    } table[] = {
        {"two spots", 3, {9, 2, 0, 9, 0, 2, 9, 9}, {12, 24, 0}, {6, 30}},
        {"seat 7 of a six-seat table", 0, {9, 9, 9, 2, 9, 9, 9, 0}, {0, 0, 0}, {18}},
        {"nobody", 3, {9, 7, 7, 7, 7, 7, 7, 7}, {0, 0, 0}, {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        game.SideCircleX.fill(-1);
        game.SideCircleY.fill(-1);
        game.CurrentPlayer.Block4484 = row.plan;
        ASSERT_TRUE(Build(row.format, 0));
        EXPECT_EQ((std::array<int, 3>{game.UserSpot1, game.UserSpot2, game.UserSpot3}), row.spots);
        for (int h = 0; h <= 48; ++h) {
            const bool computer = std::find(row.computers.begin(), row.computers.end(), h) != row.computers.end();
            const bool user = h != 0 && (h == row.spots[0] || h == row.spots[1] || h == row.spots[2]);
            EXPECT_EQ(game.HandOwner[h], user ? SpotState::Human : computer ? SpotState::Computer : SpotState::Empty) << h;
        }
        // Without a user spot the seating moves no circle: the first one ends at the second spot's centre that the
        // seat circles gave (seat 4), as on a table with one spot.
        if (row.spots[0] == 0) {
            EXPECT_EQ(game.SideCircleX[1], game.BetPlace[24].x() + 33);
            EXPECT_EQ(game.SideCircleY[1], game.SeatCount == 7 ? 408 : 400);
        }
    }
    // Spot 1 at seat 2 of a seven-seat table: its centre is 4 units further right, on the seat-2 row.
    game.CurrentPlayer.Block4484 = {9, 2, 0, 9, 0, 2, 9, 9};
    ASSERT_TRUE(Build(3, 0));
    EXPECT_EQ(game.SideCircleX[1], game.BetPlace[12].x() + 33 + 4);
    EXPECT_EQ(game.SideCircleY[1], 272 + 52);
    EXPECT_EQ(game.SideCircleY[2], 356 + 52);
    EXPECT_EQ(game.BetPlace[28], QPoint(game.BetPlace[24].x() - 99, game.BetPlace[24].y()));
    EXPECT_EQ(game.BetPlace[25].x(), game.CardPlace[250].x());
}

// Outer sizes in twips; a short client area (a frame of 70 pixels here) gets the taller height at a scale of 1 only.
// The fitting then makes the client area hold the back buffer exactly.
TEST_F(BuildSettings, TableWindowSizes) {
    const struct {
        int size, twipsPerPixel;
        double scale;
        double width, height;
    } table[] = {{0, 15, 1.25, 9632.5, 7433.75}, {5, 15, 1.25, 24081.25, 18583.75}, {0, 12, 1.0, 7706, 6057},
                 {2, 12, 1.0, 12329.6, 9215},     {3, 12, 1.0, 13870.8, 10705}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.size * 100 + row.twipsPerPixel);
        game.ScreenScale = Currency::FromDouble(row.scale);
        game.TwipsPerPixel = row.twipsPerPixel;
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(row.size);
        SetTableScale();
        game.TableWidth = game.TableScaleNum * 640 / game.TableScaleDen;
        const int tpp = row.twipsPerPixel;
        build::SetTableWindowClientArea([tpp](double w, double h) { return QSize(int(w / tpp) - 2, int(h / tpp) - 70); });
        build::SizeTableWindow();
        EXPECT_DOUBLE_EQ(game.TableWindowWidth, row.width);
        EXPECT_DOUBLE_EQ(game.TableWindowHeight, row.height);
        build::SetTableWindowClientArea([tpp](double w, double h) { return QSize(int(w / tpp) - 2, int(h / tpp) - 40); });
        ASSERT_TRUE(Build(3, row.size));
        build::SetTableWindowClientArea({});
        EXPECT_EQ(game.TableClientWidth, game.TableWidth);
        EXPECT_EQ(game.TableClientHeight, game.TableHeight);
        EXPECT_EQ(game.BackBufferHeight, game.TableHeight);
    }
}

// A window that will not shrink (or grow) no longer holds the build: the fitting gives up and the back buffer takes
// the client area the window has.
TEST_F(BuildSettings, WindowFittingEndsWhateverTheWindowDoes) {
    build::SetTableWindowClientArea([](double, double) { return QSize(2000, 1500); });
    ASSERT_TRUE(Build(3, 0));
    EXPECT_EQ(game.BackBufferWidth, 2000);
    EXPECT_EQ(game.BackBufferHeight, 1500);
    EXPECT_FALSE(game.ResizeSuppressed);
    build::SetTableWindowClientArea([](double, double) { return QSize(100, 100); });
    ASSERT_TRUE(Build(3, 0));
    EXPECT_EQ(game.BackBufferWidth, 100);
    build::SetTableWindowClientArea({});
}

}  // namespace
}  // namespace dmbj::test
