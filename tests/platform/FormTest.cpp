// Windows: loading on first reference, modal showing with scripted answers, unloading (also while a handler
// waits), key and mouse events in the window's units.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/KeyCodes.h"
#include "platform/Pointer.h"
#include "support/Seams.h"

using namespace dmbj;

namespace {

// Runs the deletions that Qt has put off until the event loop (as returning to the loop would).
void FlushDeletes() {
    // The null receiver covers put-off deletions of every object. They are sent by hand because
    // processEvents alone can leave a DeferredDelete event waiting when no event loop has been
    // entered and left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A window that writes each event it hears into one log, so a test can check both which events
// came and their order with a single comparison. Several overrides also change their arguments,
// which lets tests see how the window's answer steers what follows.
class LogForm : public Form {
public:
    LogForm() : Form("frmLog") {
        cmdOK = new CommandButton(this, "cmdOK");
        cmdOK->SetCaption("&OK");
        // The click is logged before Unload starts, so "cmdOK_Click" stands ahead of "QueryUnload"
        // and "Unload" in the expected logs.
        cmdOK->OnClick = [this] {
            log.push_back("cmdOK_Click");
            Unload();
        };
        ++created;
    }
    ~LogForm() override { ++destroyed; }

    std::vector<std::string> log;
    // Handed out as the answer in Form_QueryUnload. Nonzero refuses the unload and the window
    // stays loaded; 0 lets it go on.
    int cancelQuery = 0;
    // -1 means no unload has been asked about yet, so a stale value cannot pass for a real mode.
    int lastUnloadMode = -1;
    CommandButton* cmdOK;
    // Runs inside Form_Load, so it has to be set before the window loads. A FormRef loads on the
    // first reference, which is too late for it; a test that needs this hook creates the window
    // with new.
    std::function<void()> onLoad;
    // These counts run on across all tests in the process, so a test compares against a count
    // taken beforehand, not against a fixed number.
    static inline int created = 0;
    static inline int destroyed = 0;

protected:
    void Form_Load() override {
        log.push_back("Load");
        if (onLoad) onLoad();
    }
    void Form_Activate() override { log.push_back("Activate"); }
    void Form_QueryUnload(int& cancel, UnloadMode mode) override {
        log.push_back("QueryUnload");
        lastUnloadMode = static_cast<int>(mode);
        cancel = cancelQuery;
    }
    void Form_Unload(int&) override { log.push_back("Unload"); }
    void Form_KeyDown(int& keyCode, int shift) override {
        log.push_back("KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
        // A code set to 0 stops the key here: the control that has the key does not get its own
        // KeyDown.
        if (keyCode == vbKeyF1) keyCode = 0;
    }
    void Form_KeyPress(int& keyAscii) override {
        // Logged before the character is changed, so the log holds what arrived (97 for 'a') while
        // the text box receives what was made of it ('A').
        log.push_back("KeyPress " + std::to_string(keyAscii));
        if (keyAscii == 'x') keyAscii = 0;  // swallowed
        if (keyAscii == 'a') keyAscii = 'A';
    }
    void Form_MouseDown(int button, int shift, double x, double y) override {
        log.push_back("MouseDown " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    void Form_Click() override { log.push_back("Click"); }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scripts and the pointer's clip outlive a single test. Clearing them on both sides keeps
        // one test's script from answering another's modal window.
        ClearModalScripts();
        ResetPointer();
    }
    void TearDown() override {
        ClearModalScripts();
        ResetPointer();
        // The test body's locals, FormRefs among them, are already gone here, so windows unloaded
        // in the body are freed before the next test starts.
        FlushDeletes();
    }
};

TEST_F(FormTest, FormRefLoadsOnFirstReferenceAndAfreshAfterUnload) {
    FormRef<LogForm> frm;
    EXPECT_FALSE(frm.IsLoaded());
    const int before = LogForm::created;
    frm->SetCaption("Message");  // the first reference loads the window
    EXPECT_EQ(LogForm::created, before + 1);
    EXPECT_EQ(frm->log, (std::vector<std::string>{"Load"}));
    frm->SetCaption("Again");  // the same window
    EXPECT_EQ(LogForm::created, before + 1);

    // Take the address while the window is loaded. After Unload, going through frm again would
    // load a new window, so the old one's log can be read only through this pointer, which turns
    // null when the window is freed.
    QPointer<LogForm> first = &*frm;
    EXPECT_TRUE(frm.Unload());
    EXPECT_FALSE(frm.IsLoaded());
    EXPECT_EQ(first->log, (std::vector<std::string>{"Load", "QueryUnload", "Unload"}));
    FlushDeletes();
    EXPECT_TRUE(first.isNull());

    frm->Caption();  // a fresh window, loaded again
    EXPECT_EQ(LogForm::created, before + 2);
    EXPECT_EQ(frm->log, (std::vector<std::string>{"Load"}));
    frm.Unload();
}

TEST_F(FormTest, ModalShowRunsTheScriptAndReturnsAfterTheWindowUnloads) {
    FormRef<LogForm> frm;
    int scripted = 0;
    // The script runs in place of the user while Show(vbModal) is under way. The cast holds
    // because the window shown under this name is a LogForm.
    SetModalScript("frmLog", [&](Form& f) {
        ++scripted;
        EXPECT_TRUE(f.IsModal());
        EXPECT_TRUE(f.isVisible());
        static_cast<LogForm&>(f).cmdOK->click();  // the user presses OK
    });
    // Needed after Show: by then the window is unloaded, and frm-> would make a new one with a log
    // of just "Load".
    QPointer<LogForm> shown = &*frm;
    frm->Show(vbModal);
    // Show returned after the click unloaded the window; it is still whole until the event loop frees it.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(scripted, 1);
    EXPECT_EQ(shown->log, (std::vector<std::string>{"Load", "Activate", "cmdOK_Click", "QueryUnload", "Unload"}));
    EXPECT_EQ(shown->lastUnloadMode, static_cast<int>(UnloadMode::FormCode));
    EXPECT_FALSE(frm.IsLoaded());
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());
}

TEST_F(FormTest, ModalShowWithoutScriptRunsAnEventLoopUntilHidden) {
    // A null default script makes Show run its real event loop. The setting is shared, so the old
    // script is kept and put back once Show returns.
    const ModalScript before = SetDefaultModalScript(nullptr);
    FormRef<LogForm> frm;
    QObject scope;  // the test's timers go with it
    // Armed before Show, because Show does not return until the window is hidden. The zero timer
    // fires once the modal loop runs, and hiding the window ends that loop.
    QTimer::singleShot(0, &scope, [&] { frm->Hide(); });
    frm->Show(vbModal);
    SetDefaultModalScript(before);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(frm.IsLoaded());  // hidden, not unloaded
    frm.Unload();
}

TEST_F(FormTest, TheDefaultScriptAnswersWindowsWithoutAScriptOfTheirOwn) {
    std::vector<QString> answered;
    const ModalScript before = SetDefaultModalScript([&](Form& f) { answered.push_back(f.Name()); });
    // A script under another window's name must not be picked for frmLog, nor keep the default
    // from answering.
    SetModalScript("frmOther", [](Form&) {});
    FormRef<LogForm> frm;
    frm->Show(vbModal);
    EXPECT_EQ(answered, (std::vector<QString>{"frmLog"}));
    EXPECT_FALSE(frm->isVisible());
    SetDefaultModalScript(before);
    frm.Unload();
}

TEST_F(FormTest, ScriptThatLeavesTheWindowOpenHidesIt) {
    FormRef<LogForm> frm;
    SetModalScript("frmlog", [](Form&) {});  // names match without regard to case
    frm->Show(vbModal);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(frm->IsModal());
    frm.Unload();
}

TEST_F(FormTest, WindowThatUnloadsItselfWhileLoadingIsNotShown) {
    auto* f = new LogForm();
    // Set before Show, which does the loading. The unload therefore happens in the middle of Show,
    // between Form_Load and the point where the window would appear.
    f->onLoad = [f] { f->Unload(); };
    int scripted = 0;
    SetModalScript("frmLog", [&](Form&) { ++scripted; });
    f->Show(vbModal);
    EXPECT_EQ(scripted, 0);
    EXPECT_FALSE(f->isVisible());
    // There is no "Activate": Show gives up once loading has ended in an unload, and the script is
    // not run either.
    EXPECT_EQ(f->log, (std::vector<std::string>{"Load", "QueryUnload", "Unload"}));
    FlushDeletes();
}

TEST_F(FormTest, QueryUnloadCanCancelTheCloseBox) {
    FormRef<LogForm> frm;
    frm->Show();
    frm->cancelQuery = 1;
    QCloseEvent close;
    // sendEvent delivers at once, so the outcome can be checked on the next line. The same event
    // object serves for both tries.
    QApplication::sendEvent(&*frm, &close);
    EXPECT_TRUE(frm.IsLoaded());
    // Closing by the close box reports FormControlMenu, while a call to Unload from code reports
    // FormCode, as the modal test above expects.
    EXPECT_EQ(frm->lastUnloadMode, static_cast<int>(UnloadMode::FormControlMenu));
    frm->cancelQuery = 0;
    QApplication::sendEvent(&*frm, &close);
    EXPECT_FALSE(frm.IsLoaded());
}

// A handler that waits and lets events run, during which the window is closed: the window must stay whole until
// the handler returns, and be freed after.
TEST_F(FormTest, UnloadWhileAHandlerWaitsFreesTheWindowOnlyAfterTheHandlerReturns) {
    FormRef<LogForm> frm;
    QPointer<LogForm> form = &*frm;
    bool sawControlAfterWait = false;
    bool aliveAfterWait = false;
    form->cmdOK->OnClick = [&] {
        // A plain pointer taken before the wait. It is used again only after form has been found
        // not null, since the wait could have ended the window's life.
        LogForm* self = form.data();
        // The user closes the window while this handler waits.
        QEventLoop wait;
        // With wait as its context the timer fires inside wait.exec(), so the close arrives while
        // this click handler is still on the stack.
        QTimer::singleShot(0, &wait, [&] {
            QCloseEvent close;
            QApplication::sendEvent(form.data(), &close);
        });
        // Five milliseconds leaves the zero timer room to fire first, so the window is already
        // closed when the wait ends.
        QTimer::singleShot(5, &wait, &QEventLoop::quit);
        wait.exec();
        // A wait that also runs put-off deletions, as a one-pass event run would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterWait = !form.isNull();
        if (aliveAfterWait) {
            self->cmdOK->SetCaption("still here");  // the handler goes on using its window
            sawControlAfterWait = self->cmdOK->Caption() == "still here";
            self->log.push_back("handler done");
        }
    };
    form->Show();
    // click() runs the handler to its end before returning, so everything below sees the window
    // unloaded but not yet freed.
    form->cmdOK->click();
    EXPECT_TRUE(aliveAfterWait);
    EXPECT_TRUE(sawControlAfterWait);
    ASSERT_FALSE(form.isNull());
    EXPECT_FALSE(form->IsLoaded());
    // "QueryUnload" and "Unload" were logged during the wait, so the handler's own entry comes
    // last.
    EXPECT_EQ(form->log.back(), "handler done");
    FlushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(frm.IsLoaded());
}

TEST_F(FormTest, ModalWindowClosedFromAHandlerInsideItsOwnLoopReturnsSafely) {
    FormRef<LogForm> frm;
    QPointer<LogForm> form = &*frm;
    QObject scope;  // the test's timers go with it
    // Armed before Show so that it fires in the modal loop. Here the window is unloaded, not just
    // hidden, from inside the loop that Show is still running, and Show must still return with the
    // window whole.
    QTimer::singleShot(0, &scope, [&] { form->cmdOK->click(); });  // OK unloads the window inside the modal loop
    const ModalScript before = SetDefaultModalScript(nullptr);  // the real modal loop, no script
    form->Show(vbModal);
    SetDefaultModalScript(before);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->log.back(), "Unload");
    FlushDeletes();
    EXPECT_TRUE(form.isNull());
}

TEST_F(FormTest, ClosingADialogReactivatesTheWindowBehindIt) {
    FormRef<LogForm> table;
    table->Show();
    // A second window with the same name as the table. Only the dialog meets the script, because
    // the table is shown without vbModal.
    auto* dialog = new LogForm();
    SetModalScript("frmLog", [](Form& f) { f.Unload(); });
    dialog->Show(vbModal);
    EXPECT_EQ(Form::ActiveForm(), &*table);
    // The table hears of it once events run, not inside the dialog's unload.
    EXPECT_EQ(table->log, (std::vector<std::string>{"Load", "Activate"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(table->log, (std::vector<std::string>{"Load", "Activate", "Activate"}));
    // A second round of events adds nothing: closing one dialog gives exactly one extra
    // "Activate".
    QCoreApplication::processEvents();
    EXPECT_EQ(table->log.size(), 3u);
    table.Unload();
}

TEST_F(FormTest, AWindowCentredOnItsOwnerFirstShowsOverTheWindowBehindIt) {
    FormRef<LogForm> table;
    table->setGeometry(100, 50, 400, 300);
    table->Show();
    auto* message = new LogForm();
    message->resize(200, 100);
    // Size and start-up position are set before Show, since the place is worked out when the
    // window first appears.
    message->SetStartUpPosition(1);
    SetModalScript("frmLog", [](Form& f) { f.Unload(); });
    message->Show(vbModal);
    // The message is unloaded by now but not freed, so its geometry can still be read. Leaving
    // frames aside, the table spans x 100 to 499 with centre 299, and a 200 pixel message centred
    // on it spans 200 to 399, also centre 299.
    EXPECT_EQ(message->frameGeometry().center(), table->frameGeometry().center());
    table.Unload();
}

TEST_F(FormTest, KeyPreviewRoutesKeysToTheWindowFirst) {
    FormRef<LogForm> frm;
    auto* box = new TextBox(&*frm, "txt");
    std::vector<std::string> boxLog;
    box->OnKeyDown = [&](int& code, int) { boxLog.push_back("box KeyDown " + std::to_string(code)); };
    frm->Show();
    frm->log.clear();

    auto press = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(box, &down);
    };
    // With the keypad modifier the code is 101, the keypad's own 5, and not 53, the code of the 5
    // in the top row. The typed character is "5" either way.
    press(Qt::Key_5, Qt::KeypadModifier, "5");
    EXPECT_TRUE(frm->log.empty());  // without key preview the window hears nothing
    EXPECT_EQ(boxLog, (std::vector<std::string>{"box KeyDown 101"}));
    EXPECT_EQ(box->Text(), "5");

    frm->SetKeyPreview(true);
    boxLog.clear();
    // The key code 88 still reaches the box; only the character 120 is set to 0, so the box logs a
    // KeyDown but gains no text.
    press(Qt::Key_X, Qt::NoModifier, "x");  // the window swallows the character
    press(Qt::Key_A, Qt::ShiftModifier, "a");  // the window changes it
    // Control arrives as shift value 2. The empty text brings no KeyPress, and the zeroed code
    // keeps the box from hearing the key, so boxLog stays at two entries.
    press(Qt::Key_F1, Qt::ControlModifier, "");  // the window swallows the key
    EXPECT_EQ(frm->log, (std::vector<std::string>{"KeyDown 88 0", "KeyPress 120", "KeyDown 65 1", "KeyPress 97",
                                                  "KeyDown 112 2"}));
    EXPECT_EQ(boxLog, (std::vector<std::string>{"box KeyDown 88", "box KeyDown 65"}));
    EXPECT_EQ(box->Text(), "5A");

    // With no control focused a key reaches the window itself.
    frm->log.clear();
    QKeyEvent toWindow(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QApplication::sendEvent(&*frm, &toWindow);
    EXPECT_EQ(frm->log, (std::vector<std::string>{"KeyDown 27 0", "KeyPress 27"}));
    frm.Unload();
}

TEST_F(FormTest, EnterClicksTheDefaultButton) {
    FormRef<LogForm> frm;
    frm->cmdOK->SetDefault(true);
    auto* box = new TextBox(&*frm, "txt");
    frm->Show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Enter ends in cmdOK's Unload, so the log must be read through a pointer taken before the key
    // is sent.
    QPointer<LogForm> form = &*frm;
    QApplication::sendEvent(box, &enter);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->log, (std::vector<std::string>{"Load", "Activate", "cmdOK_Click", "QueryUnload", "Unload"}));
}

TEST_F(FormTest, MousePlacesAreInTheWindowsScaleAndClampedToTheClip) {
    FormRef<LogForm> frm;
    frm->resize(200, 100);
    frm->Show();
    QWidget* client = frm->ClientWidget();
    auto pressAt = [&](QPoint p, Qt::KeyboardModifiers mods) {
        // The global place is filled in as well, because the clip rectangle set further down is in
        // screen coordinates.
        QMouseEvent down(QEvent::MouseButtonPress, p, client->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(client, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, client->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(client, &up);
    };
    frm->log.clear();
    // 10 x 15 = 150 and 20 x 15 = 300, with Shift giving 1. The next press, in pixels, reports 10
    // and 20 unchanged.
    pressAt(QPoint(10, 20), Qt::ShiftModifier);  // twips: 15 per pixel
    frm->SetScaleMode(ScaleMode::Pixels);
    pressAt(QPoint(10, 20), Qt::NoModifier);
    // A 5 x 8 clip at the client's corner holds x 0 to 4 and y 0 to 7, so a press at (10, 20) is
    // reported as (4, 7). TearDown lifts the clip.
    ClipCursor(QRect(client->mapToGlobal(QPoint(0, 0)), QSize(5, 8)));
    pressAt(QPoint(10, 20), Qt::NoModifier);
    EXPECT_EQ(frm->log, (std::vector<std::string>{"MouseDown 1 1 150 300", "Click", "MouseDown 1 0 10 20", "Click",
                                                  "MouseDown 1 0 4 7", "Click"}));
    frm.Unload();
}

TEST_F(FormTest, OuterSizeIsInTwipsAndScaleSizeInTheWindowsUnits) {
    FormRef<LogForm> frm;
    frm->SetScaleMode(ScaleMode::Pixels);
    frm->SetClientSize(320, 200);
    EXPECT_DOUBLE_EQ(frm->ScaleWidth(), 320);
    EXPECT_DOUBLE_EQ(frm->ScaleHeight(), 200);
    // Changing the unit leaves the window's size alone and only changes how it is read: 320 pixels
    // x 15 = 4800 twips.
    frm->SetScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(frm->ScaleWidth(), 4800);
    frm->Move(0, 0, 4770, 3030);
    EXPECT_DOUBLE_EQ(frm->Width(), 4770);  // 318 pixels
    EXPECT_DOUBLE_EQ(frm->Height(), 3030);  // 202 pixels
    frm.Unload();
}


TEST_F(FormTest, AMessageBoxOverAWindowUnloadedWhileTheBoxIsUpReturnsSafely) {
    auto* form = new LogForm;
    form->Show();
    form->activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != form) {
        // The skip leaves the test early, so the window is unloaded first; TearDown still runs and
        // frees it.
        form->Unload();
        GTEST_SKIP() << "this platform activates no window";
    }
    QPointer<LogForm> alive(form);
    SetDialogHandler(nullptr);  // the real box
    // While the box is up, something else unloads the window under it; then the user answers the box.
    QTimer::singleShot(0, form, [form] { form->Unload(); });
    QObject scope;  // the test's timers go with it: left armed, they would close a later test's box
    // Two zero timers, one inside the other, put the closing a round later than the unload above,
    // so the box is still up when the window under it goes.
    QTimer::singleShot(0, &scope, [&scope] {
        QTimer::singleShot(0, &scope, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    });
    const int answer = MsgBox("Shuffle now?", vbOKCancel);
    // Puts back the test dialog handler that was taken out for the real box, before any check can
    // end the test.
    test::InstallTestDefaults();
    EXPECT_EQ(answer, vbCancel);
    FlushDeletes();
    EXPECT_TRUE(alive.isNull()) << "the unloaded window is freed once the box has gone";
}

}  // namespace
