// The control strip along the bottom of the window while a new player's rounds are dealt and when they end, and
// the Menu tool's access key after a window of the program closed over the table. The player is made through the
// real start at the seven-seat table and the strip is read as he sees it: the tools' captions and states, the pixels
// the window shows, and what a click on the Menu tool or Alt+M opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>
#include <string>

#include "geometry/TableWindow.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "round/DealPhase.h"
#include "round/Timers.h"
#include "support/Pictures.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

// The shortcut step of a key's delivery (Qt's own key tests offer keys to the shortcuts the same way).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace dmbj {
namespace {

constexpr int SevenSeatsDealerAtTop = 3;  // the setup window's table mode
constexpr int Queen = 12, Nine = 9, Seven = 7;

struct Screen {
    const char* name;
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class StripDuringDeal : public test::NewPlayerTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, GetParam().width, GetParam().height,
                                                            SevenSeatsDealerAtTop, 1, false));
        ASSERT_TRUE(W().isVisible());
        // The first activation: the quick start wizard, which the player looks at before he leaves it by its Exit
        // button, then the new shoe and the computer players' bets.
        SetModalScript(QStringLiteral("frmquick"), [](Form& f) {
            QCoreApplication::processEvents();
            static_cast<QuickStartForm&>(f).cmdcmd_Click(2);
        });
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(game.TableInPlay);
        ASSERT_EQ(game.CurrentPlayer.QuickStartShown, 'Y') << "the wizard was not shown";
        game.CurrentPlayer.BurnCards = 0;
    }
    void TearDown() override {
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        NewPlayerTest::TearDown();
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static QWidget& Focus() { return W().focusWidget() ? *W().focusWidget() : static_cast<QWidget&>(W()); }
    static void Key(char c) { test::TypeKey(Focus(), c); }
    static void Enter() {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(&Focus(), &e);
        }
    }
    // Alt+M as the keyboard delivers it: offered to the shortcuts first, then to the control with the focus.
    static void AltM() {
        if (!qt_sendShortcutOverrideEvent(&Focus(), 0, Qt::Key_M, Qt::AltModifier, QStringLiteral("m"), false, 1)) {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, Qt::Key_M, Qt::AltModifier, QStringLiteral("m"));
                QCoreApplication::sendEvent(&Focus(), &e);
            }
        }
    }
    static void LeftClick(QWidget* w) {
        const QPointF at = QRectF(w->rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }

    static Tool& StripTool(const char* name) {
        return W().BBar->Bands(QStringLiteral("Controls")).Tools(QString::fromLatin1(name));
    }
    static QToolButton* Button(const char* name) {
        auto* strip = qobject_cast<QToolBar*>(W().BBar->Bands(QStringLiteral("Controls")).Widget());
        return strip ? qobject_cast<QToolButton*>(strip->widgetForAction(StripTool(name).Action())) : nullptr;
    }
    // What the window shows on the screen now.
    static QImage OnScreen() { return W().screen()->grabWindow(W().winId()).toImage(); }
    // The pixels of the tool's caption in a picture of the window: the tool's place left of its menu arrow, where
    // they differ from the strip's own colour.
    static int CaptionPixels(const QImage& shown, const char* name) {
        QToolButton* b = Button(name);
        if (!b || !b->isVisible()) return -1;
        const QRect place(b->mapTo(&W(), QPoint(0, 0)), QSize(b->width() - 16, b->height()));
        const QColor strip = shown.pixelColor(place.topLeft() + QPoint(1, 1));
        int n = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                n += std::abs(c.red() - strip.red()) + std::abs(c.green() - strip.green()) +
                         std::abs(c.blue() - strip.blue()) > 120;
            }
        return n;
    }
    // The Menu tool opened by `open` (a click on it, or Alt+M), as the player opens it: true when the menus in one
    // list opened. They run a loop of their own until they close, in which they are seen, `whileOpen` runs and
    // they are closed; menus still open when the click or the key has returned are closed then.
    static bool OpensMenus(const std::function<void()>& open, const std::function<void()>& whileOpen = {}) {
        QWidget* const menus = W().BBar->Bands(QStringLiteral("MenuPop")).Menu();
        bool opened = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* p = QApplication::activePopupWidget();
            if (!p) return;
            look.stop();
            opened = p == menus;
            if (whileOpen) whileOpen();
            p->close();
        });
        look.start(0);
        open();
        look.stop();
        if (QWidget* p = QApplication::activePopupWidget()) {
            opened = opened || p == menus;
            p->close();
        }
        // Closed, the menus leave the keyboard with the window they opened over, as an X desktop does; the
        // offscreen screen keeps them as its active window.
        if (QWidget* active = QApplication::activeWindow(); active && !active->isVisible()) {
            W().activateWindow();
            QCoreApplication::processEvents();
        }
        return opened;
    }
    static bool ClickOpensMenu() { return OpensMenus([] { LeftClick(Button("Menu")); }); }
    static bool AltMOpensMenu() { return OpensMenus(AltM); }
    static int SeatsWithBets() {
        int seats = 0;
        for (int h = 6; h <= 42; h += 6)
            seats += game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][BetKind::MainBet] > Currency{};
        return seats;
    }
    // Every seat with a bet gets a queen and a nine, the dealer a seven up and a queen in the hole: no insurance,
    // and the player stands on 19.
    static void LayRound() {
        const auto seats = static_cast<std::size_t>(SeatsWithBets());
        std::vector<int> codes(seats, Queen);
        codes.push_back(Seven);
        codes.insert(codes.end(), seats, Nine);
        codes.push_back(Queen);
        test::LayShoeInOrder(codes);
    }
};

// Each way of dealing deals a round of the player's $10 (and its winnings), which the betting strategy judges wrong: while the table
// holds its advice the strip's Deal and Rebet tools are blank and grey on the screen, and from the first card to the
// dealer's up card so is the Menu tool, which opens nothing then; when the round has ended the three come back
// while the computer players bet the next round.
TEST_P(StripDuringDeal, DealRebetAndMenuAreBlankFromTheDealAndComeBackAtTheRoundsEnd) {
    struct Deal {
        const char* name;
        std::function<void(test::InstantClockScope&)> deal;
    };
    const Deal deals[] = {
        {"the deal key", [](test::InstantClockScope&) { Key('g'); }},
        {"Enter", [](test::InstantClockScope&) { Enter(); }},
        {"the Deal tool", [](test::InstantClockScope&) { LeftClick(Button("cmdhit")); }},
        {"the deal strip", [](test::InstantClockScope&) { LeftClick(W().cmdcont); }},
        {"the automatic deal",
         [](test::InstantClockScope& clock) {
             ASSERT_TRUE(clock->IsArmed(&AutoDealTimer())) << "the bet key arms the dealer's own deal";
             clock->FireTimer(&AutoDealTimer());
         }},
    };
    const char* const tools[] = {"cmdhit", "cmdstand", "Menu"};
    const int spot = game.UserSpot1;
    Key('b');
    Key('b');
    ASSERT_EQ(game.MoneyTable[spot][BetKind::MainBet], Currency(10));
    int holdLooks = 0;  // over every deal
    for (const Deal& d : deals) {
        SCOPED_TRACE(d.name);
        ASSERT_GE(game.MoneyTable[spot][BetKind::MainBet], Currency(10)) << "the bet and its winnings stay";
        ArmAutoDealTimer();
        LayRound();
        ASSERT_EQ(StripTool("cmdhit").Caption(), QStringLiteral("&Deal"));
        {
            const QImage shown = OnScreen();
            ASSERT_GT(CaptionPixels(shown, "cmdhit"), 20) << "the Deal tool's caption shows between rounds";
            ASSERT_GT(CaptionPixels(shown, "Menu"), 20) << "the Menu tool's caption shows between rounds";
        }

        // Every pass of the event loop while the bet's advice is held, from the first card of the deal to the
        // dealer's up card, and while the round's end has the next round bet: what the strip shows, tool by tool.
        int passLooks = 0, endLooks = 0;
        std::map<std::string, int> shownInHold, litInHold, captionInPass, litInPass, shownInPass, greyAtEnd, blankAtEnd;
        bool clickOpened = false, altMOpened = false, started = false;
        std::function<void()> watch = [&] {
            started = started || game.RoundInProgress;
            if (DealOpening() && game.InputBusy && !game.RoundInProgress) {
                ++holdLooks;
                const QImage shown = OnScreen();
                for (const char* tool : {"cmdhit", "cmdstand"}) {
                    shownInHold[tool] += CaptionPixels(shown, tool) != 0;
                    litInHold[tool] += Button(tool)->isEnabled();
                }
            }
            bool anyCard = false;
            for (int h = 6; h <= 42; h += 6) anyCard = anyCard || game.CardValues[h * 10] > 0;
            if (game.RoundInProgress && anyCard && game.CardValues[0] == 0) {
                const QImage shown = OnScreen();
                for (const char* tool : tools) {
                    captionInPass[tool] += StripTool(tool).Caption() != QStringLiteral(" ");
                    litInPass[tool] += Button(tool)->isEnabled();
                    shownInPass[tool] += CaptionPixels(shown, tool) != 0;
                }
                if (passLooks++ == 0) {
                    test::KeepPicture(shown, QStringLiteral("strip-first-pass-%1.png").arg(GetParam().name));
                    clickOpened = ClickOpensMenu();
                    altMOpened = AltMOpensMenu();
                }
            }
            if (game.RoundEnding && game.PlayToolCaption[static_cast<std::size_t>(PlayButton::Hit)] ==
                                        QStringLiteral("&Deal")) {
                const QImage shown = OnScreen();
                for (const char* tool : tools) {
                    greyAtEnd[tool] += !Button(tool)->isEnabled();
                    blankAtEnd[tool] += CaptionPixels(shown, tool) <= 20;
                }
                if (endLooks++ == 0) test::KeepPicture(shown, QStringLiteral("strip-round-end-%1.png").arg(GetParam().name));
            }
            if (!started || game.RoundInProgress) clock_->After(0.001, watch);
        };
        clock_->After(0.001, watch);
        d.deal(clock_);
        ASSERT_TRUE(game.RoundInProgress) << "no round was dealt";
        ASSERT_EQ(game.CardValues[spot * 10], 10);
        ASSERT_EQ(game.CardValues[spot * 10 + 1], Nine);
        Key('s');
        for (int guard = 0; guard < 200 && game.RoundInProgress; ++guard) clock_->Advance(0.05);
        ASSERT_FALSE(game.RoundInProgress) << "the round did not end";
        clock_->Advance(0.01);  // the watch's last look, after which it stops

        ASSERT_GT(passLooks, 1) << "no look at the strip during the first pass";
        ASSERT_GT(endLooks, 0) << "no look at the strip while the next round was bet";
        for (const char* tool : tools) {
            EXPECT_EQ(shownInHold[tool], 0) << tool << ": a caption on the screen in " << shownInHold[tool]
                                            << " looks while the bet's advice was held";
            EXPECT_EQ(litInHold[tool], 0) << tool << ": lit in " << litInHold[tool] << " looks at the held advice";
            EXPECT_EQ(captionInPass[tool], 0) << tool << ": captioned in " << captionInPass[tool] << " of "
                                              << passLooks << " looks at the first pass";
            EXPECT_EQ(litInPass[tool], 0) << tool << ": lit in " << litInPass[tool] << " looks at the first pass";
            EXPECT_EQ(shownInPass[tool], 0) << tool << ": a caption on the screen in " << shownInPass[tool]
                                            << " looks at the first pass";
            EXPECT_EQ(greyAtEnd[tool], 0) << tool << ": grey in " << greyAtEnd[tool] << " of " << endLooks
                                          << " looks while the next round was bet";
            EXPECT_EQ(blankAtEnd[tool], 0) << tool << ": no caption on the screen in " << blankAtEnd[tool]
                                           << " looks while the next round was bet";
        }
        EXPECT_FALSE(clickOpened) << "a click on the Menu tool opened the menus during the deal";
        EXPECT_FALSE(altMOpened) << "Alt+M opened the menus during the deal";
        EXPECT_EQ(StripTool("Menu").Caption(), QStringLiteral("&Menu"));
        EXPECT_EQ(StripTool("cmdstand").Caption(), QStringLiteral("&Rebet"));
        EXPECT_TRUE(dialogs_.Texts().isEmpty()) << dialogs_.Texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_GT(holdLooks, 0) << "no deal held the bet's advice";
}

// The Menu tool goes blank with the round's first cards, not with the deal command: while the table holds the
// advice on the player's $10 bet, before any card is dealt, a click on the tool or its key Alt+M opens the menus in
// one list, and the deal waits while they are open, however long; once they close, the cards come and the tool is
// blank.
TEST_P(StripDuringDeal, WhileTheBetsAdviceIsHeldTheMenuToolOpensTheMenusAndTheDealWaitsForThem) {
    struct Way {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {{"a click on the Menu tool", [] { LeftClick(Button("Menu")); }}, {"Alt+M", AltM}};
    const int spot = game.UserSpot1;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Key('0');
        Key('b');
        Key('b');
        ASSERT_EQ(game.MoneyTable[spot][BetKind::MainBet], Currency(10));
        LayRound();
        const int dealtBefore = game.CardsDealt;
        bool held = false, opened = false, waitedWhileOpen = false, blankAfter = false;
        std::function<void()> watch = [&] {
            if (!held && DealOpening() && game.InputBusy && !game.RoundInProgress) {
                held = true;
                ASSERT_EQ(StripTool("Menu").Caption(), QStringLiteral("&Menu"));
                // The player keeps the menus open for a while.
                opened = OpensMenus(way.open, [&] {
                    clock_->Advance(5.0);
                    waitedWhileOpen = game.CardsDealt == dealtBefore && !game.RoundInProgress;
                });
            }
            if (held && game.RoundInProgress && game.CardValues[spot * 10] > 0) {
                blankAfter = StripTool("Menu").Caption() == QStringLiteral(" ") && !Button("Menu")->isEnabled();
                return;
            }
            clock_->After(0.001, watch);
        };
        clock_->After(0.001, watch);
        Key('g');
        ASSERT_TRUE(held) << "the bet's advice was not held";
        EXPECT_TRUE(opened) << "no menus opened while the advice was held";
        EXPECT_TRUE(waitedWhileOpen) << "the deal went on while the menus were open";
        ASSERT_TRUE(game.RoundInProgress) << "no round was dealt after the menus closed";
        EXPECT_EQ(game.CardValues[spot * 10], 10);
        EXPECT_EQ(game.CardValues[spot * 10 + 1], Nine);
        EXPECT_TRUE(blankAfter) << "the Menu tool was not blank once the cards were dealt";
        Key('s');
        for (int guard = 0; guard < 200 && game.RoundInProgress; ++guard) clock_->Advance(0.05);
        ASSERT_FALSE(game.RoundInProgress);
    }
    EXPECT_TRUE(dialogs_.Texts().isEmpty()) << dialogs_.Texts().join(QLatin1Char('|')).toStdString();
}

// A window of the program closes over the new player's table: the quick start wizard at his first table, then a
// message box of the table (a typed bet below the minimum). The table takes the keyboard back each time, and Alt+M
// opens the menus under the Menu tool while " Place your bets " shows, at once and every time.
TEST_P(StripDuringDeal, AltMOpensTheMenusAfterAWindowClosedOverTheTable) {
    ASSERT_EQ(game.Bankroll, Currency(1000));
    const char* const closings[] = {"the quick start wizard", "a message box"};
    for (const char* closed : closings) {
        SCOPED_TRACE(closed);
        if (closed == closings[1]) {
            // The bet box by "+", $1 typed and Enter: the real box says why, and its OK button closes it.
            SetDialogHandler({});
            QString said;
            QObject boxAnswer;  // the answer goes with this pass: a box that never came leaves nothing armed
            QTimer::singleShot(0, &boxAnswer, [&said] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                said = box->text();
                box->defaultButton()->click();
            });
            for (const auto& [key, text] : {std::pair{Qt::Key_Plus, "+"}, std::pair{Qt::Key_1, "1"}})
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent e(type, key, Qt::NoModifier, QString::fromLatin1(text));
                    QCoreApplication::sendEvent(&Focus(), &e);
                }
            Enter();
            SetDialogHandler([](const DialogCall& call) {
                ADD_FAILURE() << "a box: " << call.prompt.toStdString();
                return DialogAnswer{};
            });
            ASSERT_EQ(said, QStringLiteral("You have bet below the table minimum."));
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(QApplication::activeWindow(), &W()) << "the table did not get the keyboard back";
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(AltMOpensMenu()) << "Alt+M number " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StripDuringDeal,
                         ::testing::Values(Screen{"800x600", 800, 600}, Screen{"1024x768", 1024, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dmbj
