// The popup panels of the table window and the mouse-over areas that open them.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/PopupPanels.h"

namespace dmbj::test {
namespace {

using Area = std::array<int, 4>;

// A table of the size with a window two pixels wider than its client area, the rack at (250, 400) design units
// away from nothing in particular, and the error box where the layout puts it for the dealer's side.
PopupPanelInputs Inputs(int format, int size, bool lifelike = false, bool headsUp = false) {
    // Pixels per design unit for the six table sizes, from 640 wide (1) to 1600 wide (2.5).
    static constexpr double scale[6] = {1, 1.25, 1.6, 1.8, 2, 2.5};
    PopupPanelInputs in;
    in.format = format;
    in.tableSize = size;
    in.u = scale[size];
    in.clientWidth = 640 * in.u;
    in.clientHeight = 440 * in.u;
    // The two extra pixels show which width a placing measures from: the shoe panel's 438 at 640
    // is 642 - 200 - 4, while a panel held inside the window stops at the client width, 800 - 200
    // = 600.
    in.outerWidth = in.clientWidth + 2;
    // The rack stays at these pixels at every size; it is not multiplied by u.
    in.rackX = 250;
    in.rackY = 400;
    in.lifelike = lifelike;
    in.headsUp = headsUp;
    const bool left = format == 1 || format == 4, right = format == 2 || format == 5;
    // The errors panel has to end at the box's right edge: with the dealer at the top at 640 that
    // is 200 + 70 = 270, so a panel 200 wide starts at 70. The Lifelike box ends at 87.5 on the
    // 800 table, which would start the panel at -112.5 and so exercises the left edge.
    const double errLeft = lifelike ? 0 : left ? in.clientWidth - 170 * in.u : right ? 110 * in.u : 200 * in.u;
    in.errorBox = QRectF(errLeft, in.clientHeight - 24 * in.u, 70 * in.u, 24 * in.u);
    // Each panel starts at a corner of its own, so one that the layout leaves alone can be
    // recognised: panel 2 kept is expected at (10, 14). The order is shoe, bankroll, errors, tray,
    // options.
    for (int t = 0; t < 5; ++t) in.panels[t] = QRectF(5 * t, 7 * t, t == 4 ? 186 : 200, t == 4 ? 172 : 146);
    return in;
}

TEST(PopupPanels, PlacesByFormatAndSize) {
    const struct {
        const char* what;
        PopupPanelInputs in;
        int panel;
        QPointF at;
    } table[] = {
        {"top 640: shoe panel 4 pixels inside the outer width", Inputs(0, 0), 0, {438, 0}},
        {"top 640: bankroll panel beside the rack", Inputs(0, 0), 1, {250 - 200 + 1.8 * 33, 400 - 146 + 15}},
        {"top 640: errors panel ends at the error box", Inputs(0, 0), 2, {270 - 200, 440 - 146}},
        {"top Lifelike 1024", Inputs(3, 2, true), 0, {1026 - 1.44 * 200, 19.2}},
        {"top 1152: 0.7 u of the panel from the outer edge", Inputs(11, 3), 0, {1154 - 0.7 * 1.8 * 200, 0}},
        {"left 640: bankroll panel against the right edge", Inputs(1, 0), 1, {642 - 200 - 4, 400 - 146 + 17}},
        {"left 640: shoe panel in the corner", Inputs(4, 0), 0, {0, 0}},
        {"left 1024: bankroll panel beside the rack", Inputs(1, 2), 1, {250 - 200 + 1.8 * 33, 400 - 146 + 24}},
        {"right 640: errors panel at the left edge", Inputs(2, 0), 2, {0, 440 - 146}},
        {"right 640: bankroll panel at the left edge", Inputs(5, 0), 1, {0, 400 - 146 + 15}},
        {"right 1280: errors panel ends at the error box", Inputs(2, 4), 2, {180 * 2 - 200, 880 - 146}},
        {"format 99 at 1024", Inputs(99, 2), 0, {40, 0}},
        {"format 99 at 640", Inputs(99, 0), 0, {0, 0}},
        {"a format without a case keeps the shoe panel", Inputs(8, 2), 0, {0, 0}},
        {"a format without a case keeps the errors panel", Inputs(8, 2), 2, {10, 14}},
        {"options panel in the bottom-right corner", Inputs(0, 1), 4, {800 - 186, 550 - 172}},
        {"tray panel at 640 below the errors panel's top", Inputs(0, 0), 3, {0, 294}},
        {"tray panel, dealer right", Inputs(2, 0), 3, {438, 294}},
        {"tray panel, Lifelike 800", Inputs(3, 1, true), 3, {66, 15}},
        {"tray panel, Lifelike 1600", Inputs(0, 5, true, true), 3, {84, 15}},
        {"tray panel, standard Heads-Up", Inputs(0, 2, false, true), 3, {-10000, -10000}},
        {"tray panel, a format without a case", Inputs(6, 0), 3, {15, 21}},
        // Where the placing would put a panel partly off the window, it stands against the window's edge.
        {"top 800: shoe panel inside the right edge", Inputs(0, 1), 0, {600, 0}},
        {"right 800: shoe panel inside the right edge", Inputs(5, 1), 0, {600, 0}},
        {"Lifelike 800: errors panel inside the left edge", Inputs(3, 1, true), 2, {0, 550 - 146}},
        {"right 640: bankroll panel inside the top edge", [] {
             PopupPanelInputs in = Inputs(2, 0);
             // With the rack this high the bankroll panel would start at 50 - 146 + 15 = -81, so
             // the expected top is 0.
             in.rackY = 50;
             return in;
         }(), 1, {0, 0}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const PopupPanelPlaces out = LayOutPopupPanels(row.in);
        EXPECT_DOUBLE_EQ(out.panels[row.panel].left(), row.at.x());
        EXPECT_DOUBLE_EQ(out.panels[row.panel].top(), row.at.y());
        // Placing may only move a panel; its size must come back as given.
        EXPECT_EQ(out.panels[row.panel].size(), row.in.panels[row.panel].size());
    }
}

// Areas hold whole pixels. The bankroll area at 640 takes its right and bottom edges from the
// panel, 109.4 + 200 giving 309 and 269 + 146 giving 415, but its top from the rack at 400, so it
// covers only the panel's lowest strip.
TEST(PopupPanels, HoverAreas) {
    const struct {
        const char* what;
        PopupPanelInputs in;
        int area;
        Area expected;  // left, right, top, bottom
    } table[] = {
        {"shoe area is its panel", Inputs(0, 0), 0, {438, 638, 0, 146}},
        {"bankroll area starts at the rack", Inputs(0, 0), 1, {243, 309, 400, 415}},
        {"errors area", Inputs(0, 0), 2, {70, 270, 294, 440}},
        {"options area", Inputs(0, 0), 4, {454, 640, 268, 440}},
        {"tray area on a standard table", Inputs(1, 0), 3, {0, 109, 294, 445}},
        {"tray area, dealer right", Inputs(2, 0), 3, {438, 547, 294, 445}},
        {"tray area, Lifelike 800", Inputs(3, 1, true), 3, {66, 175, 15, 166}},
        {"tray area, Lifelike 1024", Inputs(12, 2, true), 3, {84, 224, 15, 208}},
        {"tray area, a format without a case, is its panel", Inputs(8, 0), 3, {15, 215, 21, 167}},
        // A standard Heads-Up table has no tray: its area holds no point at all.
        {"standard Heads-Up, dealer at the top", Inputs(0, 2, false, true), 3, {-10000, -10000, -10000, -10000}},
        {"standard Heads-Up, dealer on the left", Inputs(4, 0, false, true), 3, {-10000, -10000, -10000, -10000}},
        {"Lifelike Heads-Up keeps the tray area", Inputs(0, 3, true, true), 3, {84, 224, 15, 208}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(LayOutPopupPanels(row.in).hover[row.area], row.expected);
    }
}

// The tray panel opens at the corner of its area wherever the area is moved to keep the panel on the window.
TEST(PopupPanels, TrayPanelStandsAtItsArea) {
    for (int format : {0, 1, 2, 3, 4, 5, 8, 11, 12, 13, 99}) {
        for (int size = 0; size < 6; ++size) {
            for (bool lifelike : {false, true}) {
                SCOPED_TRACE(format * 100 + size * 10 + lifelike);
                PopupPanelInputs in = Inputs(format, size, lifelike);
                // At 640 the standard tray stands at y 294, and 300 more would pass the window's
                // 440, so the panel has to move up and its area with it.
                in.panels[3] = QRectF(0, 0, 230, 300);  // larger than the Lifelike tray's area
                const PopupPanelPlaces out = LayOutPopupPanels(in);
                // A double is compared with an int here, so the tray panel must stand on whole
                // pixels.
                EXPECT_EQ(out.panels[3].left(), out.hover[3][0]);
                EXPECT_EQ(out.panels[3].top(), out.hover[3][2]);
            }
        }
    }
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share a suite name. Its
// inputs come from a built table instead of Inputs().
class PopupPanelsBuilt : public BuilderTest {};

// On every table format at every size, and on Heads-Up and Lifelike tables, each popup panel lies on the window,
// and every hover area but the missing tray of a standard Heads-Up table is a real rectangle on the window.
TEST_F(PopupPanelsBuilt, EveryPanelLiesOnTheWindow) {
    enum Variant { Plain, Lifelike, HeadsUp };
    struct Case {
        int format;
        Variant variant;
    };
    std::vector<Case> cases;
    for (int format : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13}) cases.push_back({format, Plain});
    for (int format : {0, 1, 2}) cases.push_back({format, HeadsUp});
    cases.push_back({3, Lifelike});
    for (const Case& c : cases) {
        for (int size = 0; size < 6; ++size) {
            if (c.variant == Lifelike && size == 0) continue;  // not offered
            SCOPED_TRACE(QStringLiteral("format %1 size %2 variant %3").arg(c.format).arg(size).arg(c.variant)
                             .toStdString());
            // Each table starts from a fixture set up anew; the options come after that and before
            // Build, whose layout depends on them.
            SetUp();
            Set(OptLifelike, c.variant == Lifelike);
            Set(OptHeadsUp, c.variant == HeadsUp);
            ASSERT_TRUE(Build(c.format, size));
            const PopupPanelInputs in = CurrentPopupPanelInputs();
            const QRectF window(0, 0, in.clientWidth, in.clientHeight);
            EXPECT_EQ(window.size(), QSizeF(game.TableWidth, game.TableHeight));
            const PopupPanelPlaces out = LayOutPopupPanels(in);
            for (int t = 0; t < 5; ++t) {
                SCOPED_TRACE(t);
                // A Heads-Up table with the dealer on the right still has its tray, so format 2
                // goes through the full checks below.
                const bool noTray =
                    t == 3 && c.variant == HeadsUp && game.CurrentDealerSide != DealerSide::Right;
                if (noTray) {
                    EXPECT_FALSE(window.intersects(out.panels[t]));
                    // Left equal to right leaves the area without width, so no pointer position
                    // can lie in it.
                    EXPECT_EQ(game.HoverRect[t][0], game.HoverRect[t][1]);
                    continue;
                }
                EXPECT_TRUE(window.contains(out.panels[t])) << out.panels[t].left() << "," << out.panels[t].top();
                // The area is read from game, where Build stored it, not from out, so the build's
                // own use of the layout is checked as well.
                const Area& a = game.HoverRect[t];
                EXPECT_LT(a[0], a[1]);
                EXPECT_LT(a[2], a[3]);
                // Only an overlap is asked, because a tray area may run past the edge: at 640 it
                // ends at y 445 on a window 440 high.
                EXPECT_TRUE(window.intersects(QRectF(a[0], a[2], a[1] - a[0], a[3] - a[2])));
            }
        }
    }
}

TEST_F(PopupPanelsBuilt, ShuffleTrackingSpinValueZeroStandsForThree) {
    // Only 0 is replaced: -2 must come through unchanged, so treating every value below 1 as unset
    // would fail here.
    for (const auto& [stored, shown] : {std::pair{0, 3}, std::pair{5, 5}, std::pair{-2, -2}}) {
        SetUp();
        // Stored after SetUp and before Build, because Build makes the replacement, and in this
        // same field.
        game.CurrentPlayer.Block6794 = static_cast<std::int16_t>(stored);
        ASSERT_TRUE(Build(0, 0));
        EXPECT_EQ(game.CurrentPlayer.Block6794, shown);
    }
}

}  // namespace
}  // namespace dmbj::test
