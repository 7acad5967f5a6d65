#pragma once
// Money shown as chips: the denominations' breakdown of an amount, one chip of a stack, the user's chip rack, the
// stacks of every bet at the hands with the seats' money labels, chips gliding across the table and the chips the
// pointer carries. Everything draws into the back buffer and reaches the screen through the rectangle services of
// presentation/BackBuffer.h; with no table attached only the bookkeeping runs.
#include <QRect>
#include <QString>
#include <utility>
#include <cstdint>

#include "platform/Currency.h"

namespace dmbj {

// --- Breakdown ---

// The index (0 the $1000 chip .. 6 the smallest chip) of the next chip an amount is made of, or -1 when no chip
// fits the rest. `everyChip` takes every chip that fits (the stacks of less than 2.50).
int NextChipIndex(Currency rest, bool everyChip = false);
// Number of chips the breakdown gives for an amount, after an amount of x.25 or x.75 is lowered by 0.25.
int CountChipsForAmount(Currency amount);
// Rounds a computed bet to an amount chips pay easily (mode 0: above 10 to fives, then above 75 to quarters, then
// above 300 to hundreds), in place; also returns it as a 16-bit integer.
std::int16_t RoundBetAmount(std::int32_t& amount, int mode);
// An amount as the table prints it: "$1,234" when whole, "$1,234.50" otherwise.
QString ChipMoneyText(Currency amount);

// --- The rack with the dealer at the top ---

// The stack of the rack's upper row in a column (0 the column of stack 2, the lower row's first, counted by the
// rack's pitch; 4 the last, where the tall stack 6 stands): stacks 0 and 1 stand in two neighbouring columns, the
// others hold none of the upper row (-1).
int UpperRackStackInColumn(int column);
// The upper row's empty columns right of stack 1 and left of stack 6 (none while stacks 0 and 1 stand beside
// stack 6): a point whose x lies there is over no stack of the upper row.
bool InUpperRackGapRight(float x);

// --- Drawing ---

// Draws one chip into the back buffer with its top-left corner at (x, y): `chip` is the rack stack 0..6 whose face
// it takes, or 7 for the 0.50 piece inside a stack of less than 2.50; `position` is the number of chips above it
// (0: the top chip, drawn whole; the others show their edge).
void DrawChipInStack(int x, int y, int chip, int position);

// Brings the rack up to date: stack -1 recomputes every stack from the bankroll and draws those that changed;
// 0..6 draws only that stack when its count differs from the one shown. Then prints the bankroll on the rack's bar,
// or in a tournament every seat's chips under its spot.
void UpdateChipRack(int stack, int mode);

// Draws again, into the back buffer, the rack's stacks (as last drawn) whose chips reach into the area, after the
// area was cleared to the empty table (a seat's label, a region restored at the round's end).
void RedrawRackStacksIn(const QRect& area);

// Draws the chips of a hand's bets and the seat's money label (spot -1 every hand, 0 nothing). The mode says
// which stacks are drawn and how the screen is updated: 0 erase and show, 1 draw over and show, 2 erase and
// collect for a deferred redraw, 3 draw into the back buffer only, 5 the insurance only, 8 and 9 one side bet.
// On the Multi-Action table modes 1 and 2 lay the cards (and labels) the hand's chips reach over them again.
void DrawSpotBets(int spot, int mode);

// Insurance chips lie on top of the cards: the insurance stacks shown on the felt that a card just laid at `card`
// (its rectangle on the table) reaches are drawn again over it and shown, so that a hand climbing over the
// insurance line hides none of the money staked there.
void LayInsuranceChipsOver(const QRect& card);

// Shows chips worth the amount gliding from one place to another (a hand 1..48, 0 the insurance line of the
// current hand's seat, -1 the house, -2 the rack), the offsets added to the end point. Moves no money; runs
// only with chip animation on.
void AnimateChipMove(int fromPlace, int toPlace, Currency amount, int xOffset, int yOffset);

// The pointer handler of the table for chips: the pointer shape while a decision is awaited, the chip-count panel
// beside the rack, and the chips carried at the pointer (button, shift as the move event gives them); while chips
// glide across the table (ChipsMoving) the pointer carries none.
void TrackChipDrag(int button, int shift, float x, float y);

// Gives the table window the pointer shape (a MousePointer value; 0 the window's own) and keeps it.
void SetTablePointer(int shape);

// Sends the chips carried by the pointer back to the rack: the bankroll grows by the lifted amount.
void ReturnCarriedChipsToRack();

// True while the player's chips are in his hand: carried by the pointer, or let go where nothing takes them and
// gliding back to the rack. Their money has left the rack and lies on no spot; a chip flight would take the
// carrying display over and leave them with no way back, so nothing deals or plays the round on meanwhile.
bool ChipsInHand();

// The box of a seat's money label (seat 1..7): where its text is printed, the least it clears.
QRect SeatLabelBox(int s);

// Prints a seat label's text (`field`, `textWidth` pixels of it shown) at (textX, y) below a label box starting at x:
// clears the box, the text and whatever the seat's last label covered (`last`, which becomes what this one covers),
// writes in the label colour and shows the area on the screen.
void PaintSeatLabelText(int x, int textX, int y, const QString& field, double textWidth, std::pair<int, int>& last);

// A table built anew shows no label yet: what the seats' labels covered on the table before is forgotten, so that
// the first label of a seat clears no more than its own place (the old places may lie over another seat's label).
void ForgetSeatLabelExtents();

}  // namespace dmbj
