#include "presentation/PlayTools.h"

#include <QAbstractEventDispatcher>
#include <QPointer>

#include "geometry/TableWindow.h"
#include "play/PlayActions.h"
#include "platform/Toolbar.h"
#include "round/RoundCommon.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

void ShowTool(Toolbar& bar, const QString& band, const QString& name, const QString* caption, bool enabled) {
    Band* b = bar.FindBand(band);
    Tool* t = b ? b->FindTool(name) : nullptr;
    if (!t) return;
    if (caption && t->Caption() != *caption) t->SetCaption(*caption);
    if (t->Enabled() != enabled) t->SetEnabled(enabled);
}

void ShowEnabled(Control* c, bool enabled) {
    if (c && c->Enabled() != enabled) c->SetEnabled(enabled);
}

}  // namespace

void ShowPlayTools(TableForm& w) {
    static const QString controls = QStringLiteral("Controls");
    // In the order of PlayButton: Hit, Stand, Double, Split, Surrender.
    static const QString playTools[PlayButtonCount] = {QStringLiteral("cmdhit"), QStringLiteral("cmdstand"),
                                                       QStringLiteral("cmddouble"), QStringLiteral("cmdsplit"),
                                                       QStringLiteral("cmdsurrender")};
    Command3D* const playButtons[PlayButtonCount] = {w.cmdhit, w.cmdstand, w.cmddouble, w.cmdSplit, w.cmdsurrender};
    Toolbar& bar = *w.BBar;
    // While a verdict is shown the table takes no key and the strip no click: the tools and buttons are not lit
    // meanwhile, a play tool blank as every play tool that is not to be used.
    const bool paused = game.ErrorPauseBusy;
    // A tournament that is not running (before its Start, between its rounds, under its pause cover) takes no deal
    // and no play from the strip: its play tools are blank and out meanwhile.
    const bool held = TournamentHeld();
    // A play the player has made is being carried out (judged, staked, settled): the hand is offered nothing more,
    // so the tools the verdict's pause put out stay out until the walk offers the next decision.
    const bool played = game.PlayActionRunning;
    const QString blank = QStringLiteral(" ");
    // At the insurance offer the Surrender stands only while it has a spot left to give up (none after an
    // insurance where insured hands may not surrender, nor once each spot is given up).
    const bool offer = game.InsuranceOffered != 0 && !game.BustOutOffered;
    const bool surrenderLeft = !offer || SurrenderLeftAtOffer();
    for (int i = 0; i < PlayButtonCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool left = i != static_cast<int>(PlayButton::Surrender) || surrenderLeft;
        const bool out = paused || played || !left;
        ShowTool(bar, controls, playTools[i], out || held ? &blank : &game.PlayToolCaption[k],
                 game.PlayToolEnabled[k] && !out && !held);
        ShowEnabled(playButtons[i], game.PlayButtonEnabled[k] && !out);
    }
    // The Insure tool stands while the offer has a spot left to insure.
    const bool insurance = InsuranceLeftAtOffer() && !paused && !held;
    const QString insure = insurance ? QStringLiteral("&Insure") : blank;
    ShowTool(bar, controls, QStringLiteral("cmdinsure"), &insure, insurance);
    ShowTool(bar, controls, QStringLiteral("Menu"), &game.MenuToolCaption, game.MenuToolEnabled && !paused);
    // The strip's other tools keep their captions and are not lit while their clicks are not taken.
    for (const char* name : {"Tray", "Errors", "Bankroll", "Shoe", "Help"})
        ShowTool(bar, controls, QString::fromLatin1(name), nullptr, !paused);
    ShowTool(bar, controls, QStringLiteral("Foul"), paused ? &blank : &game.FoulToolCaption, game.FoulEnabled && !paused);
    ShowTool(bar, QStringLiteral("PopB"), QStringLiteral("Foul"), nullptr, game.FoulEnabled && !paused);
    ShowEnabled(w.cmderror, game.FoulEnabled && !paused);
}

void ShowPlayToolsNow() {
    if (TableForm* w = TableWindow().Peek(); w && w->BBar) ShowPlayTools(*w);
}

void PaintPlayToolsNow() {
    TableForm* w = TableWindow().Peek();
    if (!w || !w->BBar) return;
    ShowPlayTools(*w);
    w->BBar->Refresh();  // a repaint brings every pending change of the window onto the screen, the buttons' too
}

void SetPlayTool(PlayButton button, const QString& caption, bool enabled) {
    game.PlayToolCaption[static_cast<std::size_t>(button)] = caption;
    game.PlayToolEnabled[static_cast<std::size_t>(button)] = enabled;
    ShowPlayToolsNow();
}

void SetMenuTool(const QString& caption, bool enabled) {
    game.MenuToolCaption = caption;
    game.MenuToolEnabled = enabled;
    ShowPlayToolsNow();
}

void SetFoulTool(const QString& caption, bool enabled) {
    game.FoulToolCaption = caption;
    game.FoulEnabled = enabled;
    ShowPlayToolsNow();
}

void FollowPlayTools(TableForm& w) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    QPointer<TableForm> window(&w);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &w, [window] {
        if (window && window->BBar) ShowPlayTools(*window);
    });
}

}  // namespace dmbj
