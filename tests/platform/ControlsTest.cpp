// Controls: places in twips or pixels, events raised by values set in code, control arrays, and a window
// rendered offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"

using namespace dmbj;

namespace {

// An empty window; each test puts in the controls it needs.
class Window : public Form {
public:
    Window() : Form("frmTest") {}
};

// Gives each test its own window. Tests create controls with a container and never delete them, so
// the teardown unloads the window and then carries out the deferred deletes at once, before the
// next test can meet leftovers.
class ControlsTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (frm.IsLoaded()) frm.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FormRef<Window> frm;
};

// A pixel is 15 twips here, so inside the panel 300 twips become 20 pixels and 1500 become 100.
// Positions that fall on half a pixel go to the even neighbour, which is why 10.5 goes down and
// 11.5 goes up.
TEST_F(ControlsTest, PlacesAreInTheContainersUnitsAndRoundToWholePixelsHalfToEven) {
    frm->SetScaleMode(ScaleMode::Pixels);
    auto* panel = new Panel3D(&*frm, "pnl");  // a panel measures what it holds in twips
    panel->Move(10.5, 11.5, 300, 200);
    auto* inner = new Label(panel, "lbl");
    inner->Move(300, 157.5, 1500, 225);
    auto* box = new PictureBox(&*frm, "pic");
    box->SetScaleMode(ScaleMode::Pixels);
    auto* onBox = new Label(box, "lblOnBox");
    onBox->Move(3, 4, 50, 20);

    struct Case {
        Control* control;
        QRect pixels;
    };
    const Case cases[] = {
        {panel, QRect(10, 12, 300, 200)},  // 10.5 -> 10, 11.5 -> 12
        {inner, QRect(20, 10, 100, 15)},   // 157.5 twips = 10.5 pixels -> 10
        {onBox, QRect(5, 6, 50, 20)},      // measured from inside the box's 2-pixel border
    };
    for (const Case& c : cases) EXPECT_EQ(c.control->Widget()->geometry(), c.pixels) << c.control->Name().toStdString();

    // What was set reads back in the container's units, and follows a change of the window's scale mode.
    EXPECT_DOUBLE_EQ(inner->Top(), 157.5);
    // The widget sits at pixel 10, but the place that was set is kept unrounded.
    EXPECT_DOUBLE_EQ(panel->Left(), 10.5);
    frm->SetScaleMode(ScaleMode::Twips);
    // The panel has not moved; only the unit has changed: 10.5 × 15 = 157.5 and 300 × 15 = 4500.
    EXPECT_DOUBLE_EQ(panel->Left(), 157.5);
    EXPECT_DOUBLE_EQ(panel->Width(), 4500);
    EXPECT_THROW(panel->SetWidth(-1), ControlError);
}

// Each kind of control with a value: setting a new value in code raises the event once, setting the same value
// raises nothing.
TEST_F(ControlsTest, AValueSetInCodeRaisesTheControlsEventOncePerChange) {
    // One kind of control. build must run before the two setters, since they reach the control
    // through the pointer that build fills in. The handlers hold a reference to a counter that
    // lives for one turn of the loop below, so a control must raise nothing once its own case is
    // over.
    struct Case {
        const char* kind;
        std::function<void(int& events)> build;  // makes the control and wires the counter
        std::function<void()> setNew, setSame;
    };
    std::vector<Case> cases;
    // Declared outside the cases because the lambdas capture these pointers by reference and share
    // them, and the checks after the loop read two of them.
    CheckBox* check = nullptr;
    OptionButton* option = nullptr;
    Check3D* check3 = nullptr;
    Option3D* option3 = nullptr;
    TextBox* text = nullptr;
    HScrollBar* bar = nullptr;
    ComboBox* listIndexCombo = nullptr;
    ComboBox* textCombo = nullptr;
    cases.push_back({"CheckBox.Value -> Click",
                     [&](int& n) { check = new CheckBox(&*frm, "chk"); check->OnClick = [&n] { ++n; }; },
                     [&] { check->SetValue(vbChecked); }, [&] { check->SetValue(vbChecked); }});
    cases.push_back({"OptionButton.Value -> Click",
                     [&](int& n) { option = new OptionButton(&*frm, "opt"); option->OnClick = [&n] { ++n; }; },
                     [&] { option->SetValue(true); }, [&] { option->SetValue(true); }});
    cases.push_back({"Check3D.Value -> Click(-1)",
                     [&](int& n) {
                         check3 = new Check3D(&*frm, "chk3");
                         // A Click with the wrong argument adds 100, so the expected count of 1
                         // checks both the number of events and the value passed.
                         check3->OnClick = [&n](int v) { n += v == -1 ? 1 : 100; };
                     },
                     [&] { check3->SetValue(true); }, [&] { check3->SetValue(true); }});
    cases.push_back({"Option3D.Value -> Click(-1)",
                     [&](int& n) {
                         option3 = new Option3D(&*frm, "opt3");
                         option3->OnClick = [&n](int v) { n += v == -1 ? 1 : 100; };
                     },
                     [&] { option3->SetValue(true); }, [&] { option3->SetValue(true); }});
    cases.push_back({"TextBox.Text -> Change",
                     [&](int& n) { text = new TextBox(&*frm, "txt"); text->OnChange = [&n] { ++n; }; },
                     [&] { text->SetText("2,500"); }, [&] { text->SetText("2,500"); }});
    cases.push_back({"HScrollBar.Value -> Change",
                     [&](int& n) {
                         bar = new HScrollBar(&*frm, "bar");
                         // Set before the handler is wired, so that only the value's change can be
                         // counted, and wide enough for the 40 set later.
                         bar->SetMax(100);
                         bar->OnChange = [&n] { ++n; };
                     },
                     [&] { bar->SetValue(40); }, [&] { bar->SetValue(40); }});
    cases.push_back({"ComboBox.ListIndex -> Click",
                     [&](int& n) {
                         listIndexCombo = new ComboBox(&*frm, "cmb", -1, 2);
                         listIndexCombo->AddItem("No soft hand");
                         listIndexCombo->AddItem("Any soft hand");
                         listIndexCombo->OnClick = [&n] { ++n; };
                         // Choosing by index must raise Click alone; a stray Change would push the
                         // count past 1.
                         listIndexCombo->OnChange = [&n] { n += 100; };
                     },
                     [&] { listIndexCombo->SetListIndex(1); }, [&] { listIndexCombo->SetListIndex(1); }});
    cases.push_back({"ComboBox.Text -> Change",
                     [&](int& n) {
                         textCombo = new ComboBox(&*frm, "cmbText");
                         textCombo->AddItem("11 or 10");
                         textCombo->OnChange = [&n] { ++n; };
                         // The other way round: setting the text must raise Change and no Click.
                         textCombo->OnClick = [&n] { n += 100; };
                     },
                     [&] { textCombo->SetText("Any hard count"); }, [&] { textCombo->SetText("Any hard count"); }});

    for (Case& c : cases) {
        int events = 0;
        c.build(events);
        // Covers the items added while building as well, since they go in before or after wiring
        // without counting as a choice.
        EXPECT_EQ(events, 0) << c.kind << ": making the control raised an event";
        c.setNew();
        EXPECT_EQ(events, 1) << c.kind;
        c.setSame();
        EXPECT_EQ(events, 1) << c.kind << ": the same value again";
    }
    EXPECT_EQ(listIndexCombo->Text(), "Any soft hand");
    // The text set matches no item, so nothing in the list is selected.
    EXPECT_EQ(textCombo->ListIndex(), -1);
    EXPECT_EQ(textCombo->Text(), "Any hard count");
}

// QComboBox by itself selects the first item put into an empty list. Here the text set beforehand
// must survive, with no selection and no event.
TEST_F(ControlsTest, AddingItemsKeepsAComboBoxWithoutSelection) {
    auto* list = new ComboBox(&*frm, "cmbHDD");
    int events = 0;
    list->OnClick = list->OnChange = [&] { ++events; };
    list->SetText("Any hard count");
    // Setting the text raised a Change of its own; the count starts again so that it covers only
    // the adding.
    events = 0;
    for (const char* item : {"No hard hand", "11 or 10", "11, 10 or 9"}) list->AddItem(item);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Text(), "Any hard count");
    // The index of the item added last: three items, so 2.
    EXPECT_EQ(list->NewIndex(), 2);
    // Valid indices run from 0 to 2.
    EXPECT_THROW(list->SetListIndex(3), ControlError);
}

TEST_F(ControlsTest, AUsersChoiceFromTheListRaisesClickAndTypingRaisesChange) {
    auto* list = new ComboBox(&*frm, "cmbSDD");
    list->AddItem("No soft hand");
    list->AddItem("Any soft hand");
    int clicks = 0, changes = 0;
    list->OnClick = [&] { ++clicks; };
    list->OnChange = [&] { ++changes; };
    frm->Show();
    // The list's own path for a choice: the selection moves, then the choice is announced.
    list->setCurrentIndex(1);
    // Qt sends this signal only for a choice made by the user, so after moving the selection in
    // code the test has to send it itself.
    emit list->activated(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
    // The key goes straight to the control with its text "x", as a typed character would. The
    // click count must not move.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(list, &key);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, SettingAnOptionClearsItsNeighboursWithoutTheirClick) {
    auto* panel = new Panel3D(&*frm, "pnlExp");
    ControlArray<Option3D> optExp;
    std::vector<std::pair<int, int>> clicks;
    // Assigned before the elements are added, so that each one gets its handler. The index is
    // copied into the handler, which then needs no access to the control.
    optExp.Setup = [&](Option3D& o) {
        const int i = o.Index();
        o.OnClick = [&clicks, i](int v) { clicks.push_back({i, v}); };
    };
    // The indices start at 1; an array need not have an element 0.
    for (int i = 1; i <= 3; ++i) optExp.Add(new Option3D(panel, "optExp", i));
    optExp(2).SetValue(true);
    optExp(3).SetValue(true);
    EXPECT_FALSE(optExp(2).Value());
    EXPECT_TRUE(optExp(3).Value());
    // Option 2 was switched off when option 3 came on, and had that raised its Click, a third
    // entry would stand between these two.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, -1}, {3, -1}}));
}

TEST_F(ControlsTest, AChangeHandlerThatCorrectsItsOwnBarRunsNestedAndKeepsTheCorrection) {
    // The penetration bar holds its value at 25 or more from its own Change handler.
    auto* bar = new HScrollBar(&*frm, "scrdealpercent");
    auto* label = new Label(&*frm, "optdealpercent");
    bar->SetMax(100);
    bar->SetLargeChange(10);
    std::vector<int> seen;
    bar->OnChange = [&] {
        seen.push_back(bar->Value());
        // Sets the bar from inside its own event, so the handler runs a second time before this
        // line returns. The second run sees 25, which is not below 25, and so the nesting ends
        // there.
        if (bar->Value() < 25) bar->SetValue(25);
        // Reads the bar again rather than a value saved on entry. The outer run comes here last,
        // and with a saved 10 it would overwrite the 25 that the nested run wrote.
        label->SetCaption(QString::number(bar->Value()));
    };
    bar->SetValue(10);
    EXPECT_EQ(bar->Value(), 25);
    EXPECT_EQ(label->Caption(), "25");
    // The first value is seen before the correction, then the corrected one: two runs, no more.
    EXPECT_EQ(seen, (std::vector<int>{10, 25}));
    bar->SetValue(500);  // outside the range: held at its end
    EXPECT_EQ(bar->Value(), 100);
}

// With Min 25 and Max 4 the values fall from left to right. Qt's own position, the lower-case
// value(), still counts up from the left end, so 17 lies at 25 - 17 = 8.
TEST_F(ControlsTest, ScrollBarWithMinAboveMaxRunsBackward) {
    auto* bar = new HScrollBar(&*frm, "optspeed");
    bar->SetMin(25);
    bar->SetMax(4);
    bar->SetValue(17);
    EXPECT_EQ(bar->Value(), 17);
    EXPECT_EQ(bar->value(), 8);  // 8 steps from the left end, which is 25
    // 1 lies beyond the Max end, so the bar stops at 4, the smallest value in its range.
    bar->SetValue(1);
    EXPECT_EQ(bar->Value(), 4);
}

TEST_F(ControlsTest, ControlArraysKeepTheirIndicesAndLoadCopiesAtRunTime) {
    auto* panel = new Panel3D(&*frm, "pnlRules");
    ControlArray<Check3D> optx;
    std::vector<std::pair<int, int>> clicks;
    optx.Setup = [&](Check3D& c) {
        const int i = c.Index();
        c.OnClick = [&clicks, i](int v) { clicks.push_back({i, v}); };
    };
    // Indices with gaps: the array keeps the numbers given and does not close them up, so element
    // 23 exists while element 1 does not.
    for (int n : {0, 2, 23}) {
        auto& box = optx.Add(new Check3D(panel, "optx", n));
        box.Move(100, 100 + n * 300, 3000, 300);
    }
    optx(0).SetCaption("Double down after split");
    EXPECT_TRUE(optx.Exists(23));
    EXPECT_FALSE(optx.Exists(1));
    // Asking for a missing element throws; it does not create one.
    EXPECT_THROW(optx(1), ControlError);

    // A loaded element takes over the caption and place of element 0 but starts hidden, so code
    // that loads one has to show it.
    Check3D& loaded = optx.Load(40);
    EXPECT_EQ(loaded.Caption(), "Double down after split");
    EXPECT_FALSE(loaded.Visible());
    EXPECT_EQ(loaded.Widget()->geometry(), optx(0).Widget()->geometry());
    loaded.SetValue(true);
    optx(23).SetValue(true);
    optx(23).SetValue(false);
    // The entry for 40 shows that Setup was run for the loaded element too. Switching on passes -1
    // and switching off passes 0.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{40, -1}, {23, -1}, {23, 0}}));
    EXPECT_EQ(frm->FindControl("optx", 40), &loaded);
    // Only elements made by Load can be unloaded; those put in with Add stay.
    EXPECT_THROW(optx.Unload(2), ControlError);  // one of the window's own
    optx.Unload(40);
    EXPECT_FALSE(optx.Exists(40));
    // With 40 gone, the highest index left is 23 again.
    EXPECT_EQ(optx.UBound(), 23);
}

TEST_F(ControlsTest, ALeftClickOnALabelRaisesClickButADragOffItDoesNot) {
    auto* lbl = new Label(&*frm, "lbl");
    lbl->Move(0, 0, 1500, 300);
    int clicks = 0;
    lbl->OnClick = [&] { ++clicks; };
    frm->Show();
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton b) {
        // On a release Qt reports the button as no longer held, so the set of held buttons is
        // empty there and holds the button for the other events.
        QMouseEvent e(type, p, lbl->mapToGlobal(p), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
        QApplication::sendEvent(lbl, &e);
    };
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    // The label is 1500 twips wide, which is 100 pixels, so x = 500 lies well off it and the
    // release makes no Click. The right button's press and release add none either.
    send(QEvent::MouseButtonRelease, QPoint(500, 5), Qt::LeftButton);
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    // A double click: one Click, then DblClick, and no Click for the second release.
    int doubles = 0;
    lbl->OnDblClick = [&] { ++doubles; };
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    // Qt sends this in place of the second press. The release that follows must not count as
    // another Click, so the total goes from 1 to 2 and not to 3.
    send(QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);
    // A disabled control takes no mouse input.
    int downs = 0;
    lbl->OnMouseDown = [&](int, int, double, double) { ++downs; };
    // Neither the Click nor the earlier MouseDown may get through once the control is disabled.
    lbl->SetEnabled(false);
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 0);
}

TEST_F(ControlsTest, AnArrayElementUnloadedByItsOwnHandlerLivesUntilTheHandlerReturns) {
    ControlArray<CommandButton> cmdChips;
    cmdChips.Add(new CommandButton(&*frm, "cmdChips", 0));
    // A guarded pointer that turns null when the widget is destroyed, so the test can tell a freed
    // button without touching it.
    QPointer<QWidget> loaded = cmdChips.Load(1).Widget();
    bool usable = false;
    // The first flush of deferred deletes happens while the button's click is still running, and
    // the button has to survive it. The result is stored in a local variable and checked after the
    // handler is done.
    cmdChips(1).OnClick = [&] {
        cmdChips.Unload(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a wait running events
        usable = !loaded.isNull();
    };
    // click() runs the handler before it returns.
    static_cast<CommandButton*>(loaded.data())->click();
    EXPECT_TRUE(usable);
    // Nothing of the button is running any more, so this second flush has to free it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loaded.isNull());
}

TEST_F(ControlsTest, AnAutoSizedPictureBoxTakesItsPicturesSizeAndShowsWhatIsDrawn) {
    frm->SetScaleMode(ScaleMode::Pixels);
    auto* back7am = new PictureBox(&*frm, "back7am");
    back7am->SetScaleMode(ScaleMode::Pixels);
    back7am->SetAutoSize(true);
    // White, unlike the black picture, so a pixel shows which of the two was painted.
    back7am->SetBackColor(RGB(255, 255, 255));
    QImage picture(164, 123, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 0));
    back7am->SetPicture(picture);
    EXPECT_DOUBLE_EQ(back7am->ScaleWidth(), 164);
    EXPECT_DOUBLE_EQ(back7am->ScaleHeight(), 123);
    // 164 + 2 × 2 = 168 across, and 123 + 2 × 2 = 127 down.
    EXPECT_DOUBLE_EQ(back7am->Width(), 168);  // the single 3-D frame adds 2 pixels on each side
    EXPECT_DOUBLE_EQ(back7am->Height(), 127);

    back7am->Surface().Line(10, 20, 30, 40, RGB(255, 0, 0), LineForm::FilledBox);
    back7am->SetForeColor(RGB(0, 255, 0));  // a new fore colour keeps the drawing
    frm->Show();
    const QImage shot = back7am->Widget()->grab().toImage();
    // The grab includes the frame, so 2 is added to each drawing coordinate. (20, 30) is the
    // middle of the filled box, and (5, 5) lies outside it, where the picture must still show.
    EXPECT_EQ(shot.pixelColor(2 + 20, 2 + 30), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(2 + 5, 2 + 5), QColor(0, 0, 0));
    back7am->ClearPicture();
    EXPECT_EQ(back7am->Picture().isNull(), true);
}

// Renders a small window offscreen and checks the panel's bevels, border and back colour and a label's colour.
TEST_F(ControlsTest, AWindowRendersItsPanelBevelsAndColours) {
    frm->SetScaleMode(ScaleMode::Pixels);
    frm->SetBackColor(RGB(240, 232, 208));
    frm->SetClientSize(120, 80);
    auto* panel = new Panel3D(&*frm, "SSPanel1");
    // The panel covers pixels 10 to 69 across and 10 to 49 down. From the left the outer bevel
    // takes 10 and 11, the border 12 to 14 and the inner bevel 15 and 16, so the face starts at
    // 17. The right side mirrors this: the inner bevel is at 63 and 64 and the outer one at 68 and
    // 69.
    panel->Move(10, 10, 60, 40);
    panel->SetBackColor(RGB(184, 48, 56));
    // A raised bevel is white at the top and left and grey at the bottom and right; an inset one
    // swaps the two colours.
    panel->SetBevelOuter(BevelRaised);
    panel->SetBevelInner(BevelInset);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    auto* label = new Label(&*frm, "lbl");
    label->Move(80, 10, 30, 20);
    label->SetBackColor(RGB(0, 0, 255));
    frm->Show();
    // Grabs only the client area, so the probe points are the same pixels as the places set above.
    const QImage shot = frm->ClientWidget()->grab().toImage();

    const QColor white(255, 255, 255), grey(128, 128, 128), red(184, 48, 56);
    struct Probe {
        QPoint at;
        QColor want;
        const char* what;
    };
    const Probe probes[] = {
        {{5, 5}, QColor(240, 232, 208), "window back colour"},
        {{10, 10}, white, "outer bevel, top-left corner"},
        {{11, 30}, white, "outer bevel, left edge, second pixel"},
        {{69, 30}, grey, "outer bevel, right edge"},
        {{40, 49}, grey, "outer bevel, bottom edge"},
        {{13, 30}, red, "border between the bevels"},
        {{15, 30}, grey, "inner bevel (inset), left edge"},
        {{64, 30}, white, "inner bevel (inset), right edge"},
        {{40, 30}, red, "panel face"},
        {{95, 20}, QColor(0, 0, 255), "label back colour"},
    };
    for (const Probe& p : probes) EXPECT_EQ(shot.pixelColor(p.at), p.want) << p.what;
    // Outer bevel 2, border 3 and inner bevel 2 make 7.
    EXPECT_EQ(panel->Inset(), 7);
}

}  // namespace
