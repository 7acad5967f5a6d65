#pragma once
// A new player at the real table window (1024 x 768, the classic table the setup window lists fourth), dealt at once
// without the table's pauses, whose statistics popups a test reads from the control strip; a later start takes the
// stored player over the same data folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "builder/PopupPanelControls.h"
#include "geometry/TableWindow.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "shared/GameState.h"
#include "support/ProgramRun.h"

namespace dmbj::test {

class StatsAtTheTable : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        SeedRandom(11);
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, 3, 1));
        NoPace();
    }
    void TearDown() override {
        // A popup menu left open would take the next test's first click.
        if (TableForm* w = TableWindow().Peek())
            if (QMenu* m = w->BBar->Bands(QStringLiteral("PopB")).Menu()) m->hide();
        NewPlayerTest::TearDown();
    }

    static void NoPace() { game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0; }
    static TableForm& W() { return *TableWindow().Peek(); }

    // A later start: the setup window loads the stored player by itself.
    void StartAgain() {
        ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 1024, 768));
        ASSERT_EQ(game.CurrentPlayerNumber, 2);
        NoPace();
    }

    // The Bankroll popup's figures, opened by resting the pointer on the control strip's Bankroll tool (from
    // another tool, so that the pointer enters it afresh); null, failing the test, when it does not open.
    static Grid* BankrollPopup() {
        Band& strip = W().BBar->Bands(QStringLiteral("Controls"));
        strip.Tools(QStringLiteral("Shoe")).Action()->hover();
        strip.Tools(QStringLiteral("Bankroll")).Action()->hover();
        QCoreApplication::processEvents();
        PopupPanelControls* popups = PopupPanelsOf(&W());
        EXPECT_TRUE(popups && popups->pnlPeekN(1).isVisibleTo(&W()));
        return popups ? &popups->GN(1) : nullptr;
    }

    // The round in play (if any) played out by the advised plays (the popup's "Play for me") until it is over.
    static void PlayOut() {
        for (int turn = 0; game.RoundInProgress; ++turn) {
            ASSERT_LT(turn, 20) << "the round does not end";
            W().BBar->Bands(QStringLiteral("Pop")).Tools(QStringLiteral("Play for me")).Action()->trigger();
            QCoreApplication::processEvents();
        }
    }
};

}  // namespace dmbj::test
