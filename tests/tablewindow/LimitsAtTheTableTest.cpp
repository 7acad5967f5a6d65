// Set Table Limits as a player meets it at the table: opened by the limit sign, by Options > Limits and by the
// change-limits key between rounds. Its ways out are a range, Use Custom and the close box; Esc does nothing in it,
// and the close box leaves the table's limits as they were while the table plays on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "windows/LimitsWindow.h"

namespace dmbj {
namespace {

class LimitsAtTheTable : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 800, 600, 3, 1));
        ASSERT_TRUE(game.TableInPlay);
        ASSERT_FALSE(game.RoundInProgress);
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) { test::TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    static void Click(QWidget* target) {
        const QPointF at = QRectF(target->rect()).center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
    }
    static void Esc(QWidget* target) {
        for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
    }
};

// The window's close box leaves the range in force and the custom pair as they were, whatever was typed, and the
// table goes on to its next round. Esc, wherever the focus stands, leaves the window open: it has no cancel.
TEST_F(LimitsAtTheTable, EscLeavesTheWindowOpenAndItsCloseBoxKeepsTheLimits) {
    enum class Opener { Sign, OptionsLimits, Key };
    for (Opener opener : {Opener::Sign, Opener::OptionsLimits, Opener::Key}) {
        SCOPED_TRACE(static_cast<int>(opener));
        if (opener != Opener::Sign) {
            TearDown();
            SetUp();
            if (HasFatalFailure()) return;
        }
        ASSERT_FALSE(GetOption(OptDoubleMinimumTwoHands));
        const Currency minimum = game.TableMinBet, maximum = game.TableMaxBet;
        const QString sign = W().cmdlimit->Caption();
        const auto choice = game.CurrentPlayer.LimitsChoice;
        const auto limits = game.CurrentPlayer.TableLimits;
        bool shown = false, openAfterEsc = true, closed = false;
        QStringList buttons;
        SetModalScript(QStringLiteral("frmlimits"), [&](Form& f) {
            auto& w = static_cast<LimitsForm&>(f);
            shown = true;
            for (Control* c : w.Controls())
                if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Visible()) buttons << b->Caption();
            w.OptLimits2(0).SetText(QStringLiteral("77"));
            w.OptLimits2(1).SetText(QStringLiteral("88"));
            w.optx(OptDoubleMinimumTwoHands).SetValue(true);
            for (QWidget* at : {w.OptLimits2(0).Widget(), w.OptLimits2(1).Widget(),
                                w.optx(OptDoubleMinimumTwoHands).Widget(), w.cmdImport(0).Widget()}) {
                at->setFocus();
                Esc(at);
                openAfterEsc = openAfterEsc && w.IsLoaded() && w.isVisible();
                if (!openAfterEsc) return;
            }
            // The close box, as the desktop sends it.
            QCloseEvent close;
            QApplication::sendEvent(&w, &close);
            closed = !w.IsLoaded();
        });
        switch (opener) {
            case Opener::Sign: Click(W().cmdlimit->Widget()); break;
            case Opener::OptionsLimits:
                W().BBar->Bands(QStringLiteral("Options")).Tools(QStringLiteral("Limits")).Action()->trigger();
                break;
            case Opener::Key: Key('l'); break;
        }
        ASSERT_TRUE(shown) << "the window did not open";
        EXPECT_EQ(buttons, QStringList{QStringLiteral("Use &Custom")});
        EXPECT_TRUE(openAfterEsc) << "Esc closed the window";
        EXPECT_TRUE(closed) << "the close box left the window open";
        EXPECT_FALSE(LimitsWindow().IsLoaded());
        EXPECT_EQ(game.TableMinBet, minimum);
        EXPECT_EQ(game.TableMaxBet, maximum);
        EXPECT_EQ(W().cmdlimit->Caption(), sign);
        EXPECT_EQ(game.CurrentPlayer.LimitsChoice, choice);
        EXPECT_EQ(game.CurrentPlayer.TableLimits, limits);
        EXPECT_TRUE(GetOption(OptDoubleMinimumTwoHands)) << "the two-hands box is kept on every way out";
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('|')).toStdString();
        // The table plays on: a minimum bet by its key, and the deal.
        ClearModalScripts();
        Key('b');
        EXPECT_EQ(game.MoneyTable[game.UserSpot1][BetKind::MainBet], minimum);
        Key('g');
        EXPECT_TRUE(game.RoundInProgress) << game.StatusText.toStdString();
    }
}

}  // namespace
}  // namespace dmbj
