#pragma once
// The table's layout as each table build leaves it: the places that dealing, chip drawing and the mouse read
// (seat ends, spot heights, rack, bet boxes, circle centres, hover areas), the chip marks of the seats, the sizes of
// the back buffer and the table window, and the builder's own working values.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace dmbj::state {

struct TableLayoutState {
    int CrosswiseShift = 0;                  // x shift of a card laid crosswise, pixels
    std::array<QPoint, 8> SeatEndPlace{};    // the place of each seat's last card room
    std::array<int, 8> SeatSpotY{};          // per seat 1..7
    std::array<int, 8> SeatLabelX{};         // per seat 1..7, Lifelike tables
    int ChipOffsetX = 11;                    // round(0.32 x ChipWidth)
    // Multi-Action: x of a seat's column of bet boxes (0) and the y of its second and third box (1, 2).
    std::array<std::array<int, 3>, 8> SeatBetStackY{};
    int BetBoxOffset = 0;                    // half the side of a bet box
    std::array<int, 8> SideCircleX{};        // circle centres of the user's spots 1..7 (element n)
    std::array<int, 8> SideCircleY{};
    int RackX = 0;
    int RackY = 0;
    int BetCircleRadius = 52;
    std::uint32_t LineColor = 0x00FF00;
    std::uint32_t CircleColor = 0x00FF00;
    // Twice the amount last drawn as chips per hand and kind, the top of the chips last drawn at a hand and the
    // y of a hand's insurance chips.
    std::array<std::array<std::int32_t, 18>, 49> DrawnMoney{};
    std::array<int, 49> HandStackTopY{};
    std::array<int, 49> InsuranceStackY{};
    // Mouse-over areas 0..7: left, right, top, bottom.
    std::array<std::array<int, 4>, 8> HoverRect{};
    bool ResizeSuppressed = false;  // the table window's resize handler does nothing while set
    bool CustomBackdrop = false;    // a custom picture (`backpic`) lies behind the table in `destpic`

    // Sizes: the back buffer (pixels; halves while a half-size build paints), the table window's outer size (twips)
    // and its client area (pixels), and the control strip's inner size (pixels).
    double BackBufferWidth = 640;
    double BackBufferHeight = 440;
    // The back buffer holds a half-size painting in its top-left quarter, not yet stretched over the table.
    bool HalfSizePaintingPending = false;
    double TableWindowWidth = 0;
    double TableWindowHeight = 0;
    int TableClientWidth = 640;
    int TableClientHeight = 440;
    double ControlStripWidth = 160;
    double ControlStripHeight = 29;
    std::array<QPoint, 2> DepthPanelPlace{};  // left, top of the two shuffle-tracking panels
    int DepthPanelHeight = 0;
    bool DepthPanelsVisible = false;
    int TournamentPanelTop = 0;
    bool SurrenderButtonVisible = false;
    bool TableRebuilt = false;  // a settings change rebuilt the table (read and cleared by the settings)
    int DeferredTableSize = -1;  // a size chosen while the round's end ran, taken when it is over (-1: none)

    std::uint32_t TableBackColor = 0x008000;  // the table window's back colour

    // Working values of one build.
    int HalfScaleFactor = 1;
    int FullScaleNum = 1;
    int FullScaleDen = 1;
    int FullTableWidth = 640;
    int FullTableHeight = 440;
    int SplitFactor = 7;

    // What the builder keeps of the player's own choices while a build overrides them: the options a
    // Multi-Action table switches off (number, value before) and the colours a warped Heads-Up table replaces.
    std::vector<std::pair<int, bool>> OptionsHeldForMultiAction;
    bool ColorsHeldForHeadsUp = false;
    std::int32_t HeldFeltColor = 0;
    std::int32_t HeldCardAreaColor = 0;

    // The steps the last build ran, by name, and whether a build was ended with Abort.
    QStringList LastBuildSteps;
    bool BuildAborted = false;
    int BuildCount = 0;

    // The side-bet circles of the user's spots 1..7 (element k), as the felt markings leave them: the y of both
    // circles and the x of the first (BetKind::SideBetA) and of the second (BetKind::SideBetB).
    std::array<int, 8> SideBetY{};
    std::array<int, 8> SideBetAX{};
    std::array<int, 8> SideBetBX{};
};

}  // namespace dmbj::state
