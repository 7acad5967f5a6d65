#pragma once
// What the tests and benchmarks of the real table window set before building it: a plain normal-play player and
// the window's measures, with the shipped pictures linked into a folder of the program's own (the window's load
// writes the player's files into its data folder, which must never be the build's shipped files).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "geometry/CardImages.h"
#include "platform/Currency.h"
#include "platform/GraphicsSlots.h"
#include "platform/Paths.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj::test {

inline QString ShippedPictureFolder() {
    static QTemporaryDir dir;
    static const bool filled = [] {
        const QDir share(dmbj::BuildShareFolder());
        for (const QString& name : share.entryList({"*.bmp", "*.dib"}, QDir::Files))
            QFile::link(share.filePath(name), dir.filePath(name));
        return true;
    }();
    (void)filled;
    return dir.path() + QLatin1Char('/');
}

// The chip and screen measures of the table window, and its folders.
inline void UseTableWindowMeasures() {
    game.ChipWidth = 33;
    game.ChipHeight = 25;
    game.ChipStep = 3;
    game.TwipsPerPixel = 15;
    game.ScreenScale = Currency::FromDouble(1.25);
    game.DataPath = game.AppFolder = ShippedPictureFolder();
}

// The user alone at the table (no computer players), on the plain green felt with the blue card area, with the
// table window's measures: the start of the round tests drawn on the real window.
inline void UseLoneUserTable() {
    auto& p = game.CurrentPlayer;
    p.ComputerPlayers = 0;
    p.FeltColor = 0x008000;
    p.CardAreaColor = 0x0000FF;
    UseTableWindowMeasures();
}

// Frees the graphics slots a table build made (the card art, the clean table, the builder's work pictures), as
// the program's end does. `game` holds only their handles: a reset without this leaves the pictures of every
// table built before in the drawing layer for the rest of the test program.
inline void FreeTableGraphics() {
    FreeGraphicsSlots(game.DCBitmaps, game.SavedObjects,
                      {{6, &game.TableBackgroundDC}, {5, &game.BuilderDC5}, {4, &game.BuilderDC4}});
    ReleaseCardImages();
}

// A fresh game: every option off, normal play, six decks at 75 %, and the table window's measures.
inline void ResetForTableWindow() {
    FreeTableGraphics();
    game = GameState{};
    auto& p = game.CurrentPlayer;
    p.OptionFlagsLow.fill('N');
    p.OptionFlagsHigh.fill('N');
    p.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    p.Decks = 6;
    p.Penetration = 75;
    game.DecksInPlay = 6;
    UseTableWindowMeasures();
}

}  // namespace dmbj::test
