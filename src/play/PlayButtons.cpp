/*
 * Keeps one enabled flag per play button in the shared game state, with a matching tool flag and
 * caption. Switching goes through one setter, which redraws the tools only when the button's flag
 * changes; the click test reads the same flag.
 */
#include "play/PlayButtons.h"

#include "presentation/PlayTools.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

// The letters after the ampersands are D, H, S, P and R: Split and Surrender leave S to Stand, so
// no two captions share one.
QString EnabledCaption(PlayButton b) {
    switch (b) {
    case PlayButton::Double: return QStringLiteral("&Double");
    case PlayButton::Hit: return QStringLiteral("&Hit");
    case PlayButton::Stand: return QStringLiteral("&Stand");
    case PlayButton::Split: return QStringLiteral("S&plit");
    case PlayButton::Surrender: return QStringLiteral("Su&rrender");
    }
    return QStringLiteral(" ");
}

}  // namespace

void SetPlayButtonState(PlayButton button, int enabled) {
    const auto i = static_cast<std::size_t>(button);
    if (enabled == 0) {
        if (!game.PlayButtonEnabled[i]) return;
        game.PlayButtonEnabled[i] = false;
        game.PlayToolEnabled[i] = false;
        game.PlayToolCaption[i] = QStringLiteral(" ");
        ShowPlayToolsNow();  // also while a wait of the round keeps the window from following by itself
        return;
    }
    const int seat = game.CurrentSeat;
    // Seat 2 looks at hand 12, the seat's first, even while a split hand is played; the range
    // tests must come before the index.
    const bool human = seat >= 0 && seat * 6 < state::HandCount &&
                       game.HandOwner[static_cast<std::size_t>(seat * 6)] == SpotState::Human;
    if (!human || enabled != -1) return;
    // Cleared even when the button is already on, so it has to stand before the early return.
    game.DoubleForLess = Currency{};
    if (game.PlayButtonEnabled[i]) return;
    game.PlayButtonEnabled[i] = true;
    game.PlayToolEnabled[i] = true;
    game.PlayToolCaption[i] = EnabledCaption(button);
    ShowPlayToolsNow();
}

bool IsPlayButtonEnabled(PlayButton button) { return game.PlayButtonEnabled[static_cast<std::size_t>(button)]; }

bool PlayClickAccepted(PlayButton button) { return !game.InputBusy && IsPlayButtonEnabled(button); }

void SwitchPlayButtonsOff() {
    for (PlayButton b : {PlayButton::Double, PlayButton::Surrender, PlayButton::Split, PlayButton::Hit, PlayButton::Stand})
        SetPlayButtonState(b, 0);
}

}  // namespace dmbj
