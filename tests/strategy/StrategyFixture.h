#pragma once
// Shared set-up of the strategy tests: a fresh game state with a player whose data folder is a temporary
// folder, and a builder for small playing strategies written into it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Files.h"
#include "session/Options.h"
#include "session/SessionFiles.h"
#include "shared/Codes.h"
#include "shared/GameState.h"
#include "shared/records/PlayStrategyRecord.h"
#include "support/Seams.h"

namespace dmbj::test {

// File table of each working table kind.
inline int FileTableOf(StrategyTableKind kind) {
    switch (kind) {
        case StrategyTableKind::HardHitStand: return StrategyFileTable::HardStand;
        case StrategyTableKind::HardDouble: return StrategyFileTable::HardDouble;
        case StrategyTableKind::SoftDouble: return StrategyFileTable::SoftDouble;
        case StrategyTableKind::Split: return StrategyFileTable::PairSplit;
        case StrategyTableKind::SoftHitStand: return StrategyFileTable::SoftStand;
        default: return StrategyFileTable::Surrender;
    }
}

// A playing strategy made in memory: every base cell starts at `fill`, overlay variants empty.
class StrategyBuilder {
public:
    explicit StrategyBuilder(std::int16_t fill = StrategyCell::Never) {
        r_ = DecodeRecord<PlayStrategyRecord>(QByteArray());
        r_.Version = 3;
        r_.Name = QStringLiteral("Test strategy");
        r_.TrueCountMethod = 1;
        r_.DeckThreshold = 1;
        r_.CountTags = {0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
        for (int v = 0; v < 7; ++v)
            for (int t = 0; t < 6; ++t)
                for (int row = 0; row < 10; ++row)
                    for (int col = 0; col < 10; ++col)
                        r_.Cell(v, t, row, col) = v <= 3 ? fill : StrategyCell::Empty;
    }
    // Sets a cell of the working-table kind in one variant (base variant 0 by default).
    StrategyBuilder& Cell(StrategyTableKind kind, int row, int col, std::int16_t v, int variant = 0) {
        r_.Cell(variant, FileTableOf(kind), row, col) = v;
        return *this;
    }
    // The same cell in all four base variants.
    StrategyBuilder& Base(StrategyTableKind kind, int row, int col, std::int16_t v) {
        for (int variant = 0; variant <= 3; ++variant) Cell(kind, row, col, v, variant);
        return *this;
    }
    PlayStrategyRecord& Record() { return r_; }

    // Writes the strategy as "USp<n>.dat" in the data folder.
    void Write(int n) const {
        ASSERT_TRUE(WriteWholeFile(game.DataPath + QStringLiteral("USp%1.dat").arg(n), EncodeRecord(r_)));
    }

private:
    PlayStrategyRecord r_;
};

class StrategyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        game = GameState{};
        game.DataPath = dir_.path() + QStringLiteral("/");
        auto& p = game.CurrentPlayer;
        p.Decks = 6;
        p.IndexLimit = 99;
        p.AlwaysIndex = -99;
        p.CloseCallCards = 6;
        p.PlayStrategyNumber = 5;
        for (auto& c : p.OptionFlagsLow) c = 'N';
        for (auto& c : p.OptionFlagsHigh) c = 'N';
        game.DecksInPlay = 6;
        game.CardsDealt = 0;
        game.NextCardSlot = 2;
    }
    // The session files stay open between writes: closed here, so that no test writes into the last one's folder.
    void TearDown() override {
        CloseSessionFiles();
        game = GameState{};
    }

    QString Path(const QString& name) const { return game.DataPath + name; }

    QTemporaryDir dir_;
    InstantClockScope clock_;
};

}  // namespace dmbj::test
