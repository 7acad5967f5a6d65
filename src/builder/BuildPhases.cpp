// The steps of the build that belong to no layout: flags, images, background pictures, felt colours, the player's
// limits and forced options, the back buffer and the card size.
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "builder/BuilderSteps.h"
#include "builder/StepRunner.h"
#include "geometry/CardArtMetrics.h"
#include "geometry/DesignUnits.h"
#include "geometry/LifelikeLayout.h"
#include "platform/Controls3D.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "geometry/CardImages.h"
#include "geometry/TableControls.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "platform/Picture.h"
#include "platform/PictureSurface.h"
#include "platform/GraphicsSlots.h"
#include "presentation/TableControls.h"
#include "session/Options.h"
#include "session/StartUpValues.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

// Options a Multi-Action table does without, in the order they are switched off.
constexpr int MultiActionOffOptions[] = {OptTipping,          OptDealerErrorsOn,  OptCardsFaceDown, OptDealerPeeksOnTen,
                                         OptDealerPeeksOnAce, OptTipsFollowBet,   OptDealerCardsBothUp,
                                         OptOverUnder13,      OptRoyalMatch,      OptBlackjackSideBet,
                                         OptSevensSideBet,    OptRedBlackSideBet};

}  // namespace

void SetBuildFlags() {
    const int format = game.TableFormat;
    game.RealisticTable = format >= 11 && format <= 13;
    game.LifelikeOnStandard = !game.RealisticTable && GetOption(OptLifelike);
    // The realistic tables use the card set of the next smaller size; there is none below the first.
    game.CardSetNumber = std::max(0, game.CurrentPlayer.TableSize - (game.RealisticTable ? 1 : 0));
    game.LifelikeActive = LifelikeCardArtWanted();
    for (const char* name : {"cmdhide", "cmdcust", "destpic", "picBox"}) SetTableControlVisible(QString::fromLatin1(name), false);
}

void ReturnPlayersMoney() {
    // Whatever lies at a hand of the user goes back to the rack before the seats are given out anew, so that the
    // clearing of the seats' money later in the build takes nothing the user owns.
    for (int h = 6; h <= 47; ++h) {
        const SpotState owner = game.HandOwner[h];
        if (owner != SpotState::Human && owner != SpotState::HumanSplit) continue;
        for (auto& amount : game.MoneyTable[h]) {
            game.Bankroll += amount;
            amount = Currency{};
        }
    }
}

void ReleaseBuilderImages() {
    FreeGraphicsSlots(game.DCBitmaps, game.SavedObjects, {{5, &game.BuilderDC5}, {4, &game.BuilderDC4}});
    ReleaseCardImages();
}

namespace {

// The window, the control strip, the back buffer and the card area; null where there is no window.
PictureSurface* BackgroundPictureTarget(int target) {
    TableForm* window = TableWindow().Peek();
    switch (target) {
    case 0: return window ? &window->Surface() : nullptr;
    case 1: return window ? &window->cmdcont->Surface() : nullptr;
    case 2: return TableTargets().BackSurface;
    default: return &CardArtPictures().cardarea;
    }
}

}  // namespace

void LoadBackgroundPicture(int target) {
    PictureSurface* surface = BackgroundPictureTarget(target);
    if (!GetOption(OptRainbowBackground)) {
        if (surface) surface->ClearPicture();
        return;
    }
    // A picture that cannot be loaded leaves the one there as it was.
    const QString path = game.DataPath + QStringLiteral("rainbow.dib");
    const std::optional<QImage> picture = LoadPictureFile(path);
    if (!picture) {
        throw StepFailure(QFileInfo::exists(path) ? QStringLiteral("Invalid picture: %1").arg(path)
                                                  : QStringLiteral("File not found: %1").arg(path));
    }
    if (surface) surface->SetPicture(*picture);
}

void SetFeltColors() {
    PlayerRecord& r = game.CurrentPlayer;
    // A warped-card Heads-Up table has colours of its own; the player's are kept and come back with any other table.
    if (GetOption(OptWarpedCards) && GetOption(OptHeadsUp)) {
        if (!game.ColorsHeldForHeadsUp) {
            game.HeldFeltColor = r.FeltColor;
            game.HeldCardAreaColor = r.CardAreaColor;
            game.ColorsHeldForHeadsUp = true;
        }
        r.CardAreaColor = Rgb(255, 0, 0);
        r.FeltColor = Rgb(0, 128, 0);
    } else if (game.ColorsHeldForHeadsUp) {
        r.FeltColor = game.HeldFeltColor;
        r.CardAreaColor = game.HeldCardAreaColor;
        game.ColorsHeldForHeadsUp = false;
    }
    game.TableBackColor = static_cast<std::uint32_t>(r.FeltColor);
    game.FeltColor = r.FeltColor;
    if (GetOption(OptLifelike)) {
        game.FeltColor = Rgb(0, 32, 0);
        game.TableBackColor = static_cast<std::uint32_t>(game.FeltColor);
    }
}

void LimitComputerPlayers() {
    auto& cp = game.CurrentPlayer.ComputerPlayers;
    const int s = game.SeatCount;
    const bool oneSeat = GetOption(OptOneSeatOnly);
    const bool lifelike = GetOption(OptLifelike);
    if (cp > s - 3 && !oneSeat) cp = static_cast<std::int16_t>(s - 2);
    if (cp > s - 2 && oneSeat) cp = static_cast<std::int16_t>(s - 1);
    if (lifelike) cp = static_cast<std::int16_t>(std::min<int>(cp, LifelikeComputerPlayersMost(oneSeat)));
}

void SwitchOffMultiActionOptions() {
    auto& held = game.OptionsHeldForMultiAction;
    if (GetOption(OptMultiAction)) {
        // The player's own choices are kept, so that they come back with the next table that offers them.
        for (int option : MultiActionOffOptions) {
            const bool alreadyHeld =
                std::any_of(held.begin(), held.end(), [option](const auto& p) { return p.first == option; });
            if (!alreadyHeld) held.emplace_back(option, GetOption(option));
            SetOption(option, false);
        }
        game.CurrentPlayer.ComputerPlayers = std::min<std::int16_t>(game.CurrentPlayer.ComputerPlayers, 4);
    } else if (!held.empty()) {
        for (const auto& [option, value] : held) SetOption(option, value);
        held.clear();
    }
}

void SizeBackBuffer() {
    if (GetOption(OptHalfSizeBuffer) && game.TableWidth != 640) {
        game.BackBufferHeight = game.TableHeight / 2.0;
        game.BackBufferWidth = game.TableWidth / 2.0;
    } else {
        game.BackBufferHeight = game.TableHeight;
        game.BackBufferWidth = game.TableWidth;
    }
    SizeBackSurface();
}

void SetCardSize() {
    game.CardWidth = geo::Round(67.0 * game.CardSizeScaleNum / game.CardSizeScaleDen);
    game.CardHeight = geo::Round(92.0 * game.CardSizeScaleNum / game.CardSizeScaleDen);
    if (game.LifelikeActive) {
        const int size = game.CurrentPlayer.TableSize;
        game.CardWidth = 100;
        game.CardHeight = geo::Round(game.CardHeight * 0.7);
        if (size == 1) game.CardWidth = 78, game.CardHeight = 80;
        if (size > 3) game.CardWidth = 125, game.CardHeight = 129;
        if (game.TableFormat >= 11 && game.TableFormat <= 13) {
            game.CardWidth = 78, game.CardHeight = 80;
            if (size > 3) game.CardWidth = 100, game.CardHeight = 103;
        }
    }
    game.SeatLayoutKind.fill(0);
    game.SeatDoublesTenEleven.fill(false);
    game.SeatSplitsAcesEights.fill(false);
}

// The chip count over the rack grows with the chips, in the large font of the table's size.
void SizeChipCountPanel() {
    Panel3D* panel = TableControls().pnlnum;
    if (panel == nullptr) return;
    const double side = game.ChipWidth * 0.67;
    panel->SetWidth(side);
    panel->SetHeight(side);
    panel->SetFontSize(game.LargeFontSize);
}

void SetStripAndGauge() {
    const double w = game.ControlStripWidth;
    const double h = game.ControlStripHeight;
    game.GaugeTop = geo::S(3);
    game.GaugeInset = geo::S(13);
    game.GaugeRight = geo::Round(w - game.GaugeInset);
    game.GaugeMaxLength = geo::Round(w - game.GaugeInset - game.GaugeTop - geo::U(9));
    game.GaugeHeight = geo::Round(h - 2.0 * game.GaugeTop);
    game.SplitFactor = game.SeatCount == 7 ? 7 : 13;
    game.UserSpot2 = game.UserSpot3 = game.UserSpot4 = game.UserSpot5 = game.UserSpot6 = game.UserSpot7 = 0;
}

}  // namespace dmbj::build
