#pragma once
// The steps of the table build that lay out the table, one function each (shared state in, shared state out).
#include <QSize>
#include <functional>

namespace dmbj::build {

// Flags, images, colours, the player's limits and the back buffer.
void SetBuildFlags();
void ReleaseBuilderImages();
void ReturnPlayersMoney();
void LoadBackgroundPicture(int target);  // 0 window, 1 control strip, 2 back buffer, 3 card area
void SetFeltColors();
void LimitComputerPlayers();
void SwitchOffMultiActionOptions();
void SizeBackBuffer();
void SetCardSize();
void SetStripAndGauge();
void SizeChipCountPanel();

// Seats, cards and bets.
void AssignSeatRoles();
void LayOutDealerTop();
void PlaceSharedBets();
void LayOutDealerLeft();
void LayOutDealerRight();
// The dealer's card slots alone, for the dealer side and the dealer-card display in force.
void LayOutDealerCards();
void LayOutDealerTopCards();
// Chip places of the split hands of the spot at hand h, beside the spot's chips at its height.
void PlaceSplitBets(int h);
// How many split steps from the seat's column the cards of split hand k (1..5) lie: hands 2 and 3 one and two
// steps, hand 1 three, hand 4 four and hand 5 five, so that no two split hands share a place.
int SplitStep(int k);

// After the geometry.
void PlaceRack();
void ClearSeatMoney();
void StartHalfScale();
void SetCircleRadiusAndPens();
void PlaceMultiActionBoxes();
void ApplyAlternativeSeating();
// The user keeps the spots the felt shows as his, numbered in seat order: one on the Head-On table, one on a
// Multi-Action table and in a tournament (whose seating adds the players taking turns), the seats a Lifelike felt
// shows.
void KeepUserSpotsTheTableShows();
void ReturnUnofferedBets();
// Moves the rack's upper row clear of the seats' circles and cards on the painted table (dealer at the top).
void ClearRackOfSeats();

// Closing phase.
void MoveSingleSpotSideCircle();
void EndHalfScale();
void SizeTableWindow();
void FitTableWindow();
void PlaceTournamentPanel();
// Gives the attached back buffer the size BackBufferWidth x BackBufferHeight (rounded), keeping its drawing.
void SizeBackSurface();

// The client area (pixels) that the table window has at an outer size in twips. The default stands for a framed
// window of the platform's usual borders; a window or a test may put its own in place (an empty one restores it).
using ClientAreaFunction = std::function<QSize(double outerWidthTwips, double outerHeightTwips)>;
void SetTableWindowClientArea(ClientAreaFunction f);
QSize TableWindowClientArea(double outerWidthTwips, double outerHeightTwips);

}  // namespace dmbj::build
