#pragma once
// What the table shows, kept as values so that the round runs the same with or without table graphics:
// faces of the cards, the status line, the panels, the toolbar tools, the chips carried by the pointer.
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <map>

#include "platform/Currency.h"

namespace dmbj::state {

// Colours are RGB values as the program stores them: red in the low byte (255 red, 65535 yellow).
constexpr std::uint32_t ColorBlack = 0, ColorWhite = 16777215, ColorRed = 255, ColorYellow = 65535,
                        ColorGreen = 65280;

struct PanelView {
    QString Caption;
    int BackColor = 0;  // RGB values
    int ForeColor = 16777215;
    bool Visible = false;
};

struct ToolView {
    QString Caption;
    bool Enabled = true;
};

struct PresentationState {
    std::array<std::int8_t, 481> SlotFace{};  // 1 when the card of the slot lies face up
    int MarkerPosition = 0;                   // active-spot marker; 0 = none
    bool MarkerTimerArmed = false;
    bool MarkerButtonVisible = false;  // the markers button (money below the table minimum)

    // Status line.
    QString StatusText;
    float StatusColor = ColorWhite;
    bool StatusVisible = false;

    // Message window: the same text is not shown again within 0.4 seconds of the window's last closing.
    QString MessageWindowLastText;
    double MessageWindowLastClose = -1.0e9;
    int MessageWindowCount = 0;  // messages shown

    // The bet panel (PnlErrB) beside the error panel.
    PanelView BetPanel;

    // Toolbar tools by band and name ("Tournament/cmdgo") that have no place of their own.
    std::map<QString, ToolView> Tools;

    // Turn banner of several human players.
    QString TurnBannerText;
    bool TurnBannerVisible = false;
    std::uint32_t TurnBannerColor = ColorYellow;

    // Chips. The rack's seven stacks lie at RackStackPos (table pixels); the pointer was last at PointerX, PointerY.
    std::array<QPoint, 7> RackStackPos{};
    int PointerX = 0;
    int PointerY = 0;
    std::array<int, 7> InsuranceChipsShown{};  // per seat 1..7 (element seat - 1)
    std::array<int, 9> RackChipsShown{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    Currency LiftedAmount{};
    Currency DragAmount{};
    // The other bets lifted with the main bet: the tip (or box 2's bet) and box 3's bet.
    Currency DragExtra1{};
    Currency DragExtra2{};
    int DragSource = -1;  // -1 nothing, 0..6 a rack stack, 999 a bet lifted off a spot
    int DragChipCount = 0;

    // Screen regions still to restore: min x, min y, max x, max y (min x 9999 = none).
    std::array<std::array<int, 4>, 9> SeatDirtyRect{};
    std::uint32_t TableTextColor = ColorBlack;
};

}  // namespace dmbj::state
