/*
 * Turns the current game state and options into a finished table by listing the build as named,
 * partly conditional steps and handing that list to RunNamedSteps. The steps pass nothing to each
 * other directly: they work through shared state such as `game`, the options, the picture holders
 * and the back buffer, so their order is part of the logic. When the user aborts, BuildTable
 * releases what was loaded and queues the end of the program, so its caller still gets control
 * back first.
 */
#include "builder/TableBuilder.h"

#include <QCoreApplication>

#include "builder/BuilderSteps.h"
#include "builder/FeltMarkings.h"
#include "builder/PopupPanels.h"
#include "builder/StripMasks.h"
#include "builder/TablePainting.h"
#include "builder/WindowPlace.h"
#include "geometry/PictureHolders.h"
#include "shared/Codes.h"
#include "geometry/CardImages.h"
#include "geometry/TableControls.h"
#include "geometry/TableGraphics.h"
#include "geometry/LifelikeLayout.h"
#include "presentation/HandRemoval.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/ProgramEnd.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

bool Side(DealerSide side) { return game.CurrentDealerSide == side; }

}  // namespace

// Only makes the list; nothing is built until the steps run. Each condition is evaluated when its
// step is reached, so it sees options and state as the earlier steps left them. A new step has to
// stand after those that set the values it reads and before those that use its results.
std::vector<NamedStep> TableBuildSteps() {
    using namespace build;
    // These conditions read the dealer side anew at each call. The combined conditions below
    // capture them by value, because these locals are gone by the time the returned list runs; a
    // capture by reference would dangle.
    const auto top = [] { return Side(DealerSide::Top); };
    const auto left = [] { return Side(DealerSide::Left); };
    const auto right = [] { return Side(DealerSide::Right); };
    // Layout comes before painting, and the felt is cleared before any picture goes on it, since
    // clearing later would wipe the pictures out. Painting stands between the start and the end of
    // half scale because it divides by HalfScaleFactor. The strip's stripes follow the clean-table
    // copies, which keeps them out of those copies. Example: with the dealer at the top,
    // OptMultiAction on and OptHeadsUp off, the bet boxes, their painting and the bottom-edge
    // pictures run, while the seat circles and both side layouts are skipped. Each file loaded in
    // a step of its own can be retried alone.
    return {
        {QStringLiteral("Flags"), {}, SetBuildFlags},
        {QStringLiteral("Release of the previous images"), {}, ReleaseBuilderImages},
        {QStringLiteral("Money returned to the rack"), {}, ReturnPlayersMoney},
        {QStringLiteral("Window picture"), {}, [] { LoadBackgroundPicture(0); }},
        {QStringLiteral("Control strip picture"), {}, [] { LoadBackgroundPicture(1); }},
        {QStringLiteral("Back buffer picture"), {}, [] { LoadBackgroundPicture(2); }},
        {QStringLiteral("Card area picture"), {}, [] { LoadBackgroundPicture(3); }},
        {QStringLiteral("Felt colours"), {}, SetFeltColors},
        {QStringLiteral("Computer players"), {}, LimitComputerPlayers},
        {QStringLiteral("Multi-Action options"), {}, SwitchOffMultiActionOptions},
        {QStringLiteral("Player record"), {}, [] { SavePlayerRecord(); }},
        {QStringLiteral("Back buffer size"), {}, SizeBackBuffer},
        {QStringLiteral("Window controls"), {}, LayOutTableControls},
        {QStringLiteral("Card size"), {}, SetCardSize},
        {QStringLiteral("Card images"), {}, GenerateCardImages},
        {QStringLiteral("Chip-count panel"), {}, SizeChipCountPanel},
        {QStringLiteral("Control strip and gauge"), {}, SetStripAndGauge},
        {QStringLiteral("Seat roles"), {}, AssignSeatRoles},
        {QStringLiteral("Side-circle centres cleared"), {}, ClearSideCircleCentres},
        {QStringLiteral("Heads-Up pictures hidden"), [] { return !GetOption(OptHeadsUp); },
         [] {
             // This step only hides the two controls; with OptHeadsUp on it is skipped and does
             // not show them itself.
             SetTableControlVisible(QStringLiteral("destpic"), false);
             SetTableControlVisible(QStringLiteral("picBox"), false);
         }},
        {QStringLiteral("Dealer-at-top card places"), top, LayOutDealerTop},
        {QStringLiteral("Shared bet places"), {}, PlaceSharedBets},
        {QStringLiteral("Lifelike card slots"), {}, LayOutLifelikeCardSlots},
        {QStringLiteral("Lifelike bet spots"), {}, LayOutLifelikeBetSpots},
        {QStringLiteral("Dealer-on-the-left layout"), left, LayOutDealerLeft},
        {QStringLiteral("Dealer-on-the-right layout"), right, LayOutDealerRight},
        {QStringLiteral("Rack"), {}, PlaceRack},
        {QStringLiteral("Seat money"), {}, ClearSeatMoney},
        {QStringLiteral("Stretch modes"), {}, SetStretchModes},
        {QStringLiteral("Half scale"), {}, StartHalfScale},
        {QStringLiteral("Circle radius and pens"), {}, SetCircleRadiusAndPens},
        {QStringLiteral("Felt cleared"), {}, ClearFelt},
        {QStringLiteral("Dealer-at-top pictures"), top, PaintTopBackgroundPictures},
        {QStringLiteral("Multi-Action bet boxes"), [=] { return top() && GetOption(OptMultiAction); },
         PlaceMultiActionBoxes},
        {QStringLiteral("Multi-Action box painting"), [=] { return top() && GetOption(OptMultiAction); },
         PaintMultiActionBetBoxes},
        {QStringLiteral("Seat circles"), [=] { return top() && !GetOption(OptMultiAction); }, PaintSeatCircles},
        {QStringLiteral("Bottom-edge pictures"), [=] { return top() && !GetOption(OptHeadsUp); },
         PaintBottomEdgePictures},
        {QStringLiteral("Dealer-on-the-left painting"), left, PaintLeftBackground},
        {QStringLiteral("Dealer-on-the-right painting"), right, PaintRightBackground},
        {QStringLiteral("Alternative seating"), [] { return game.CurrentPlayer.AltPlayersOn != 0; },
         ApplyAlternativeSeating},
        {QStringLiteral("User spots the table shows"), {}, KeepUserSpotsTheTableShows},
        {QStringLiteral("Felt markings"), {}, PaintFeltMarkings},
        {QStringLiteral("Bets the table no longer offers"), {}, ReturnUnofferedBets},
        {QStringLiteral("Rack clear of the seats"), {}, ClearRackOfSeats},
        {QStringLiteral("Rack bar"), {}, DrawRackBar},
        {QStringLiteral("Single-spot side circle"), {}, MoveSingleSpotSideCircle},
        {QStringLiteral("End of half scale"), {}, EndHalfScale},
        {QStringLiteral("Window size"), {}, SizeTableWindow},
        {QStringLiteral("Window fitting"), {}, FitTableWindow},
        {QStringLiteral("Table picture"), {}, StretchTableScreen},
        {QStringLiteral("Tournament panel"), [] { return game.TournamentMode; }, PlaceTournamentPanel},
        {QStringLiteral("Window centred"), {}, CenterTableWindow},
        {QStringLiteral("Clean-table copies"), {}, CopyCleanTable},
        {QStringLiteral("Strip backdrop"), {}, PlaceStripBackdropAndMasks},
        {QStringLiteral("Shoe mask"), {}, [] { LoadStripMask(0); }},
        {QStringLiteral("Shoe picture mask"), {}, [] { LoadStripMask(1); }},
        {QStringLiteral("Tray mask"), {}, [] { LoadStripMask(2); }},
        {QStringLiteral("Tray picture mask"), {}, [] { LoadStripMask(3); }},
        {QStringLiteral("Popup panels and hover areas"), {}, PlacePopupPanels},
        {QStringLiteral("Small screen"), {}, MaximizeTableOnSmallScreen},
    };
}

bool BuildTable() {
    // A table built afresh holds no card taken off it, whatever hand an earlier table took off in a round left
    // unfinished.
    ClearGoneSlots();
    // RunNamedSteps appends to the list it is given, so names of an earlier build would otherwise
    // stay in front. After an Abort in "Card size" the list ends with "Window controls".
    game.LastBuildSteps.clear();
    // Counts builds started, so an aborted one is included.
    ++game.BuildCount;
    const StepsOutcome outcome = RunNamedSteps(TableBuildSteps(), &game.LastBuildSteps);
    // The end of the build lets the picture holder go; the next build makes it afresh.
    UnloadFrm1024();
    // Completed also covers a build in which failed steps were ignored, so true does not mean that
    // every step succeeded.
    if (outcome == StepsOutcome::Completed) return true;
    // From here on only the Abort path runs; the card images made by an earlier step are not kept
    // for a table that will not be shown.
    ReleaseCardImages();
    game.BuildAborted = true;
    ReleaseProgramResources();
    // The program ends with an error status, as the table cannot be shown. Queued, so that the end also comes when
    // the build ran before the event loop started.
    const int status = EndAfterFailure();
    // The status is captured by value, as the lambda runs from the event loop after this function
    // has returned.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [status] { QCoreApplication::exit(status); },
                              Qt::QueuedConnection);
    // The program is still running at this point, so the caller must stop using the table on false
    // instead of expecting the call not to return.
    return false;
}

}  // namespace dmbj
