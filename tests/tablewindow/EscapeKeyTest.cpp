// Esc in the windows the table's menus open: each closes as its Exit button closes it, with what that button keeps
// (the keys chosen, a marker borrowed, the money the lessons played with put back), whichever control has the focus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "geometry/TableWindow.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Toolbar.h"
#include "presentation/StatusLine.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "support/ProgramRun.h"
#include "windows/KeyboardWindow.h"
#include "windows/MarkersWindow.h"
#include "windows/QuickStartWizard.h"

namespace dmbj {
namespace {

class EscapeKey : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, 3, 1));
        ClearModalScripts();
    }
    static TableForm& W() { return *TableWindow().Peek(); }

    // Esc pressed and let go as the keyboard sends it: to the control of the window that has the focus (the window
    // itself when none has).
    static void PressEscape(Form& f) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &f) target = &f;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(target, &e);
        }
    }

    // Opens a window by its menu entry; `inside` runs while it is shown (it may press Esc itself). True when the
    // window was gone after Esc: closed by the key, not by the test.
    bool EscapeFrom(const char* band, const char* tool, const char* window,
                    const std::function<void(Form&)>& inside = {}) {
        bool shown = false, closed = false;
        SetModalScript(QString::fromLatin1(window), [&](Form& f) {
            shown = true;
            QCoreApplication::processEvents();
            if (inside) inside(f);
            if (!f.IsUnloaded()) PressEscape(f);
            closed = f.IsUnloaded();
            if (!closed) f.Unload();
        });
        W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).Action()->trigger();
        QCoreApplication::processEvents();
        ClearModalScripts();
        EXPECT_TRUE(shown) << window << " did not open";
        return closed;
    }
};

TEST_F(EscapeKey, ClosesEachWindowTheMenusOpen) {
    struct Case {
        const char* band;
        const char* tool;
        const char* window;
    };
    const Case cases[] = {
        {"Options", "Keyboard", "frmKeys"},
        {"History", "Customize Popup Stats", "frmCustStat"},
        {"History", "Error Tables", "frmtabhn"},
        {"File", "Markers", "frmmarkers"},
        {"Help", "miHAbout", "frmabout"},
        {"File", "Quick Start Wizard", "frmquick"},
        {"Options", "Settings", "frmenvopt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_TRUE(EscapeFrom(c.band, c.tool, c.window)) << "Esc left the window open";
    }
}

// Keyboard Options: Esc in the list being changed stores the lists and writes the map, as Exit does.
TEST_F(EscapeKey, KeepsTheKeysChosenInKeyboardOptions) {
    ASSERT_EQ(game.CurrentPlayer.KeyMap[1], 'H');
    ASSERT_TRUE(EscapeFrom("Options", "Keyboard", "frmKeys", [](Form& f) {
        auto& w = static_cast<KeyboardForm&>(f);
        ComboBox& hit = w.Combo1(1);
        ASSERT_EQ(KeyboardForm::SlotOfList(1), 1);
        hit.SetText(QStringLiteral("K"));
        hit.SetFocus();
        QCoreApplication::processEvents();
        PressEscape(f);
    }));
    EXPECT_EQ(game.CurrentPlayer.KeyMap[1], 'K');
    CloseSessionFiles();
    ASSERT_TRUE(OpenNamesFile());
    EXPECT_EQ(DecodeRecord<PlayerRecord>(NamesFile().Read(2)).KeyMap[1], 'K');
}

// Markers: a marker borrowed stays borrowed (closing changes nothing), and the rack shows the money at once.
TEST_F(EscapeKey, KeepsAMarkerBorrowed) {
    const Currency before = game.Bankroll, marker = game.CurrentPlayer.StartMoney;
    ASSERT_TRUE(EscapeFrom("File", "Markers", "frmmarkers", [](Form& f) {
        static_cast<MarkersForm&>(f).cmdborrow->Press();
    }));
    EXPECT_EQ(game.Bankroll, before + marker);
    EXPECT_EQ(game.MarkersOwed, marker);
}

// The lessons: Esc in the middle of one puts back what the lesson played with, as Exit does.
TEST_F(EscapeKey, LeavesTheLessonsWithTheTableAsItWas) {
    const Currency bankroll = game.Bankroll;
    const int decks = game.CurrentPlayer.Decks;
    ASSERT_TRUE(EscapeFrom("File", "Quick Start Wizard", "frmquick", [&](Form& f) {
        auto& w = static_cast<QuickStartForm&>(f);
        for (int step = 0; step < 5; ++step) w.cmdcmd(0).Press();  // to the lesson of the bankroll
        ASSERT_EQ(w.WizardStep, 5);
        ASSERT_NE(game.Bankroll, bankroll);
    }));
    EXPECT_EQ(game.Bankroll, bankroll);
    EXPECT_EQ(game.CurrentPlayer.Decks, decks);
}

}  // namespace
}  // namespace dmbj
