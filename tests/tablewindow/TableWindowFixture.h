#pragma once
// The table window built for a table format and size, with the shipped pictures, the player's options all off, a
// screen of 15 twips per pixel (screen scale 1.25), the instant clock and dialogs that fail the test unless
// scripted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "geometry/TableFormats.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "presentation/CardDrawing.h"
#include "shared/Cards.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "strategy/StrategyFile.h"
#include "support/Seams.h"
#include "support/TableSetup.h"

namespace dmbj::test {

class TableWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        ResetForTableWindow();
        StopTableTimers();
        SeedRandom(20261214);
        auto& p = game.CurrentPlayer;
        p.ComputerPlayers = 3;
        p.FeltColor = 0x008000;
        p.CardAreaColor = 0x0000FF;
    }
    void TearDown() override {
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Links to every shipped picture, in a folder of the test's own (the build writes the player's files there).
    static QString PictureFolder() { return ShippedPictureFolder(); }

    static void Set(int option, bool on = true) { SetOption(option, on); }

    // Sets the player's format and size; the first call loads the window (whose load builds the table), later
    // calls rebuild the table in it. False when the build was ended.
    static bool Build(int format, int size) {
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(size);
        SetTableScale();
        game.TableWidth = game.TableScaleNum * 640 / game.TableScaleDen;
        game.TableHeight = game.TableScaleNum * 440 / game.TableScaleDen;
        game.CurrentPlayer.TableFormat = static_cast<std::int16_t>(format);
        if (!TableWindow().IsLoaded()) {
            TableWindow().Get();
            return !game.BuildAborted;
        }
        const bool built = SetTableFormat(game.CurrentPlayer.TableFormat);
        TableWindow()->FitToTable();
        return built;
    }

    static TableForm& W() { return *TableWindow().Peek(); }

    // Lays a card face up at a slot as the deal does and draws it.
    static void DealFaceUp(int slot, int code) {
        game.TableCards[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);
        game.CardValues[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(GetCardValue(code));
        game.CardCounted[static_cast<std::size_t>(slot)] = 'N';
        DrawCardAtSlot(slot, code, 1);
    }

    // The shipped basic strategy (number 5) as the player's playing strategy, read through a link in a folder of
    // the tests' own.
    static void UseShippedPlayStrategy() {
        static QTemporaryDir dir;
        const QString name = QStringLiteral("USp5.dat");
        if (!QFile::exists(dir.filePath(name))) {
            ASSERT_TRUE(QFile::link(QDir(BuildShareFolder()).filePath(name), dir.filePath(name)));
        }
        const QString data = game.DataPath;
        game.DataPath = dir.path() + QLatin1Char('/');
        game.CurrentPlayer.PlayStrategyNumber = 5;
        const bool loaded = LoadPlayingStrategies();
        game.DataPath = data;
        ASSERT_TRUE(loaded);
    }

    InstantClockScope clock;
    ScriptedDialogs dialogs;
};

}  // namespace dmbj::test
