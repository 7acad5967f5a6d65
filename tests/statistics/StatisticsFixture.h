#pragma once
// Shared set-up of the statistics tests: a player in an open names file and error-tables file over a temporary
// data folder, and the loaded playing strategy 5 made by the strategy tests' builder.
#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "platform/Grid.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "strategy/ErrorTables.h"
#include "strategy/StrategyFixture.h"

namespace dmbj::test {

inline constexpr ColorRef kGreen = RGB(0, 255, 0);
inline constexpr ColorRef kRed = RGB(255, 0, 0);
inline constexpr ColorRef kCyan = RGB(0, 255, 255);
inline constexpr ColorRef kBlue = RGB(0, 0, 255);
inline constexpr ColorRef kGrey = RGB(192, 192, 192);
inline constexpr ColorRef kWhite = RGB(255, 255, 255);
inline constexpr ColorRef kBlack = RGB(0, 0, 0);

class StatisticsTest : public StrategyTest {
protected:
    void SetUp() override {
        StrategyTest::SetUp();
        CloseSessionFiles();
        CloseErrorTablesFile();
        game.CurrentPlayerNumber = 2;
        ASSERT_TRUE(OpenNamesFile());
        ASSERT_TRUE(OpenErrorTablesFile());
        ASSERT_TRUE(SavePlayerRecord());
        ASSERT_TRUE(SavePlayerErrorTables());
    }
    void TearDown() override {
        CloseErrorTablesFile();
        CloseSessionFiles();
        StrategyTest::TearDown();
    }
    // The player record as the names file holds it.
    static PlayerRecord StoredPlayer() {
        return DecodeRecord<PlayerRecord>(NamesFile().Read(game.CurrentPlayerNumber));
    }
    static ColorRef BackAt(Grid& g, int r, int c) {
        g.SetRow(r);
        g.SetCol(c);
        return g.CellBackColor();
    }
    static ColorRef ForeAt(Grid& g, int r, int c) {
        g.SetRow(r);
        g.SetCol(c);
        return g.CellForeColor();
    }
};

}  // namespace dmbj::test
