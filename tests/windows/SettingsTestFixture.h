/*
 * Gives the window tests a player whose settings are ordinary values in range, so a test changes
 * only what it is about. SetUp resets the global game state, writes a names file and hooks the
 * message window. A test then opens windows on game.CurrentPlayer, and Stored reads back what
 * reached the file. The session files and the hook are global, so TearDown releases both.
 */
#pragma once
// A loaded player (record 2 of a names file in a temporary data folder), the instant clock, and the message
// window's texts collected instead of shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/Form.h"
#include "platform/RecordCodec.h"
#include "presentation/StatusLine.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "support/Seams.h"

namespace dmbj {

class WindowsPlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CloseSessionFiles();
        game = GameState{};
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath("data");
        game.DataPath = dir_.filePath("data") + "/";
        game.AppFolder = game.DataPath;
        QFile names(game.DataPath + NamesFileName);
        ASSERT_TRUE(names.open(QIODevice::WriteOnly));
        // A blank header of 252 bytes, the size of the names header.
        names.write(QByteArray(252, '\0'));
        names.close();
        PlayerRecord& p = game.CurrentPlayer;
        p.OptionFlagsLow.fill('N');
        p.OptionFlagsHigh.fill('N');
        p.Decks = 4;
        p.Penetration = 70;
        p.DealerSpeed = p.PlayersSpeed = p.BetInsureSpeed = p.PayoffSpeed = 60;
        p.AnimationSpeed = 10;
        p.ComputerPlayers = 3;
        p.BurnCards = 1;
        p.StartMoney = Currency(1000);
        p.EffectsVolume = 70;
        p.VoiceVolume = 70;
        p.ExpertiseLevel = 2;
        // A style of 0 here would make a visit to the settings window fill in the default seat
        // table.
        p.SeatPlayStyle[1] = 1;
        game.CurrentPlayerNumber = 2;
        game.SeatCount = 7;
        SetMessageWindowHook([this](const QString& text) { messages << text; });
    }
    void TearDown() override {
        ClearModalScripts();
        SetMessageWindowHook(nullptr);
        CloseSessionFiles();
    }
    // The player's record as the names file holds it.
    PlayerRecord Stored() {
        // Closed and opened again, so the record is read from the file afresh.
        CloseSessionFiles();
        EXPECT_TRUE(OpenNamesFile());
        return DecodeRecord<PlayerRecord>(NamesFile().Read(2));
    }

    test::InstantClockScope clock;
    QTemporaryDir dir_;
    QStringList messages;
};

}  // namespace dmbj
