// The index tab, the spinner, the picture button and the help balloon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "support/Seams.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/HelpBalloon.h"
#include "platform/IndexTab.h"
#include "platform/PictureButton.h"
#include "platform/Spinner.h"

using namespace dmbj;

namespace {

class Window : public Form {
public:
    Window() : Form("frmTest") {}
};

class WindowControlsTest : public ::testing::Test {
protected:
    // Positions given to Move are then pixels, the same unit as the points the mouse helpers send.
    void SetUp() override { frm->SetScaleMode(ScaleMode::Pixels); }
    void TearDown() override {
        if (frm.IsLoaded()) frm.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Sends a left press and, unless told not to, its release straight to the widget, so the
    // handlers have run by the time it returns. The release names the left button as its cause but
    // reports no button as still held, as Qt does.
    void Press(QWidget* w, QPoint p, bool release = true) {
        QMouseEvent down(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        if (!release) return;
        QMouseEvent up(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }
    // A move with no button down, the way a pointer comes to rest on a control.
    void MoveOver(QWidget* w) {
        const QPoint p(2, 2);
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Time moves when a test advances it, so delays are exact and cost no waiting. Members are
    // destroyed in reverse order, so the clock outlives the form declared after it.
    test::InstantClockScope clock;
    FormRef<Window> frm;
};

TEST_F(WindowControlsTest, ChoosingAnotherTabRaisesClickOnceWithTheNewTabCurrent) {
    auto* tab = new IndexTab(&*frm, "vtab2");
    tab->Move(0, 0, 420, 300);
    tab->SetCaption("Hard Hit/Stand|Soft Hit/Stand|Hard Double Down|Soft Double Down|Split|Surrender|Insurance/Counts");
    // Seven tabs at four to a row make two rows, 0..3 and 4..6, so tab 5 is in the second.
    tab->SetTabsPerRow(4);
    EXPECT_EQ(tab->NumTabs(), 7);
    EXPECT_EQ(tab->CurrentTab(), 0);  // the first captions choose the first tab
    frm->Show();
    std::vector<int> clicks;
    // The handler reads the current tab itself, so the recorded number proves that the change was
    // made before the event was raised.
    tab->OnClick = [&] { clicks.push_back(tab->CurrentTab()); };

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<int> clicks;
    };
    // The cases run in order on the same tab control, and each starts from the state the one
    // before it left. Moving one changes what the next should expect.
    const Case cases[] = {
        {"user clicks tab 5 (second row)", [&] { Press(tab, tab->TabRect(5).center()); }, {5}},
        {"user clicks the current tab", [&] { Press(tab, tab->TabRect(5).center()); }, {}},
        {"user clicks the page below the tabs", [&] { Press(tab, tab->PageRect().center()); }, {}},
        {"code chooses tab 0", [&] { tab->SetCurrentTab(0); }, {0}},
        {"code chooses the current tab", [&] { tab->SetCurrentTab(0); }, {}},
        {"six tabs, three to a row: tab 0 stays", [&] {
             // With six captions at three to a row, the second row holds tabs 3, 4 and 5, so the
             // next case finds tab 5 in third place.
             tab->SetCaption("Hard Hit/Stand|Soft Hit/Stand|Hard Double Down|Soft Double Down|Split|Surrender");
             tab->SetTabsPerRow(3);
         }, {}},
        {"user clicks the third tab of the second row", [&] { Press(tab, tab->TabRect(5).center()); }, {5}},
        {"three tabs: the chosen one is gone, the last becomes current", [&] { tab->SetCaption("A|B|C"); }, {2}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        c.act();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    EXPECT_EQ(tab->TabCaption(1), "B");
    EXPECT_EQ(tab->TabAt(tab->TabRect(1).center()), 1);
    // Three tabs are left, numbered 0..2, so 3 is the first number out of range.
    EXPECT_THROW(tab->SetCurrentTab(3), ControlError);
    EXPECT_THROW(tab->SetTabsPerRow(0), ControlError);
}

TEST_F(WindowControlsTest, SpinnerArrowsRaiseSpinUpOrDownAndChangeWithinTheRange) {
    ControlArray<Spinner> spk;
    std::vector<std::string> events;
    // Setup is given before any element is added, and the element loaded further down gets its
    // handlers from it too. Each handler keeps its own copy of the number text, because n is gone
    // when Setup returns.
    spk.Setup = [&](Spinner& s) {
        const std::string n = std::to_string(s.Index());
        s.OnSpinUp = [&events, n] { events.push_back("up" + n); };
        s.OnSpinDown = [&events, n] { events.push_back("down" + n); };
        s.OnChange = [&events, n, &s] { events.push_back("change" + n + "=" + std::to_string(s.Value())); };
    };
    auto* first = new Spinner(&*frm, "SPKeys", 1);
    first->Move(10, 10, 60, 24);
    // The range is set before the value, since a value is held within the range that applies at
    // that moment.
    first->SetMin(1);
    first->SetMax(8);
    first->SetValue(7);
    spk.Add(first);
    frm->Show();
    Spinner& s = spk(1);

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> events;
        int value;
    };
    // As with the tabs, each case goes on from the last value. An arrow raises its spin event
    // first and the change after it; at the end of the range it raises neither. A value set by the
    // program raises the change alone, and not when it stays the same.
    const Case cases[] = {
        {"click on the up arrow", [&] { Press(&s, s.UpArrowRect().center()); }, {"up1", "change1=8"}, 8},
        {"up arrow at the top", [&] { Press(&s, s.UpArrowRect().center()); }, {}, 8},
        {"click on the down arrow", [&] { Press(&s, s.DownArrowRect().center()); }, {"down1", "change1=7"}, 7},
        {"the program sets a value", [&] { s.SetValue(3); }, {"change1=3"}, 3},
        {"the same value again", [&] { s.SetValue(3); }, {}, 3},
        {"a value above the range is held at Max", [&] { s.SetValue(12); }, {"change1=8"}, 8},
        {"a lower Max pushes the value down", [&] { s.SetMax(5); }, {"change1=5"}, 5},
    };
    for (const Case& c : cases) {
        events.clear();
        c.act();
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(s.Value(), c.value) << c.what;
    }

    // An element loaded at run time copies the range and value without raising anything, then works alike.
    events.clear();
    // The copy is taken from the element as it stands now, with Max lowered to 5 and value 5, and
    // not from its first settings.
    Spinner& loaded = spk.Load(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(loaded.Max(), 5);
    EXPECT_EQ(loaded.Value(), 5);
    loaded.SetVisible(true);
    // Spin(-1) does what a click on the down arrow does: 5 goes to 4, and the events carry the new
    // element's number 2.
    loaded.Spin(-1);
    EXPECT_EQ(events, (std::vector<std::string>{"down2", "change2=4"}));
    s.SetEnabled(false);
    events.clear();
    // A disabled spinner ignores spins asked for by code as well as those from the mouse.
    s.Spin(-1);
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowControlsTest, PictureButtonShowsItsPictureOnItsFaceColoursAndRaisesClick) {
    auto* b = new PictureButton(&*frm, "cmdhelp");
    b->Move(0, 0, 40, 40);
    // Centred on a 40 by 40 button, a 10 by 10 picture covers about 15..24 both ways. The point
    // (20, 20) hits it, and the points at y 6 and 33 show the face.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 200));
    b->SetPicture(picture);
    b->SetFaceColors(RGB(0, 0, 255), RGB(0, 255, 255));
    EXPECT_EQ(b->Picture(), picture);
    frm->Show();
    int clicks = 0;
    b->OnClick = [&] { ++clicks; };

    const QImage shot = b->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 20), QColor(200, 0, 200));  // the picture in the middle
    // Both face colours have full blue, so green tells the place in the blend: about 255 * 6 / 40
    // = 38 near the top and 255 * 33 / 40 = 210 near the bottom. The limits 60 and 190 leave room
    // for a border or rounding.
    const QColor top = shot.pixelColor(20, 6), bottom = shot.pixelColor(20, 33);
    EXPECT_GT(top.blue(), 200);
    EXPECT_LT(top.green(), 60);     // near the first colour, blue
    EXPECT_GT(bottom.green(), 190);  // near the second, cyan

    Press(b, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
    Press(b, QPoint(20, 20), false);  // pressed but not let go: no click yet
    EXPECT_EQ(clicks, 1);
    b->SetEnabled(false);
    // Pressing from code respects the disabled state too.
    b->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowControlsTest, BalloonShowsTheControlsTextAfterTheDelayUnlessOffCancelledOrElsewhere) {
    auto* spinner = new Spinner(&*frm, "optdecks");
    spinner->Move(10, 10, 60, 24);
    auto* check = new CheckBox(&*frm, "optx", 17);
    check->Move(10, 50, 120, 20);
    auto* panel = new Label(&*frm, "Panel3D3");
    panel->Move(10, 80, 120, 20);
    frm->Show();

    HelpBalloon bln;
    bln.SetShowDelay(500);
    // The delay is in milliseconds, while the clock advances in seconds.
    std::vector<QString> requests;
    // The balloon asks for its text at the moment it is about to show. The handler answers by
    // setting the text, or sets show to 0 to cancel; an element of a control array is named with
    // its index, as in optx(17).
    bln.OnRequest = [&](QString& name, int& show) {
        requests.push_back(name);
        if (name == "optdecks") bln.SetBalloonText("Number of decks in the shoe.");
        else if (name == "optx(17)") bln.SetBalloonText("Dealer hits soft 17.");
        else show = 0;
    };
    bln.Attach(&*frm);
    EXPECT_EQ(bln.AttachedWindowHandle(), frm->hWnd());

    // Resting on the spinner's number box (a part of the spinner) shows its text after the delay, not before.
    MoveOver(spinner->findChild<QWidget*>());
    // At 0.4 s the delay of 0.5 s is not over, and the program has not even been asked yet. The
    // next 0.2 s takes it past the limit.
    clock->Advance(0.4);
    EXPECT_FALSE(bln.Showing());
    EXPECT_TRUE(requests.empty());
    clock->Advance(0.2);
    ASSERT_TRUE(bln.Showing());
    EXPECT_EQ(bln.ShownText(), "Number of decks in the shoe.");
    EXPECT_EQ(bln.ShownFor(), "optdecks");

    // Another control: the balloon goes, and the array element's comes with its index in the name.
    MoveOver(check);
    EXPECT_FALSE(bln.Showing());
    // The delay starts afresh with each control, and reaching exactly 0.5 s is enough.
    clock->Advance(0.5);
    EXPECT_EQ(bln.ShownText(), "Dealer hits soft 17.");
    EXPECT_EQ(requests.back(), "optx(17)");
    bln.HideBalloon();
    EXPECT_FALSE(bln.Showing());

    // A control the program has no text for is cancelled.
    MoveOver(panel);
    clock->Advance(0.5);
    // The request was made and turned down, which differs from the cases below where none is made.
    EXPECT_EQ(requests.back(), "Panel3D3");
    EXPECT_FALSE(bln.Showing());

    // Switched off: nothing is asked or shown; switching off takes away a balloon on screen.
    MoveOver(spinner);
    clock->Advance(0.5);
    ASSERT_TRUE(bln.Showing());
    bln.SetBalloonsOn(false);
    EXPECT_FALSE(bln.Showing());
    // Counting the requests shows that the handler is not called at all, and not just that nothing
    // appears.
    const size_t asked = requests.size();
    MoveOver(check);
    clock->Advance(1.0);
    EXPECT_FALSE(bln.Showing());
    EXPECT_EQ(requests.size(), asked);

    // On again, but attached to another window: this window's controls get no balloon.
    bln.SetBalloonsOn(true);
    bln.Attach(nullptr);
    MoveOver(spinner);
    clock->Advance(1.0);
    EXPECT_FALSE(bln.Showing());
    EXPECT_EQ(requests.size(), asked);

    // A press on the control takes the balloon away.
    bln.Attach(&*frm);
    MoveOver(check);
    clock->Advance(0.5);
    ASSERT_TRUE(bln.Showing());
    // The press goes to the control and not to the balloon, so the balloon has to watch the mouse
    // events of the window it is attached to.
    Press(check, QPoint(2, 2));
    EXPECT_FALSE(bln.Showing());
}

}  // namespace
