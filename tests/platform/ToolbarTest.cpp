// Toolbar bands and tools: found by name, dispatching their names, sized and hidden; the pointer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>

#include "platform/Form.h"
#include "platform/Pointer.h"
#include "platform/Toolbar.h"

using namespace dmbj;

namespace {

// A window with a menu row, a strip of tools and a popup band that the Options tool opens. "Menu"
// names both a band and a tool, and "Foul" is in two bands, so a tool name is unique within its
// band and not in the whole toolbar.
class TableWindow : public Form {
public:
    TableWindow() : Form("frmtable") {
        BBar = new Toolbar(this, "BBar");
        Band& menu = BBar->AddBand("Menu", BandType::MenuBar);
        // The Band references are used after later AddBand calls, so a band must keep its address
        // while others are added.
        Band& strip = BBar->AddBand("Controls", BandType::Normal);
        Band& popup = BBar->AddBand("PopB", BandType::Popup);
        popup.AddTool("Foul", "&Foul");
        popup.AddTool("Stats", "Stats");
        menu.AddTool("File", "&File");
        menu.AddTool("Options", "&Options").SetSubBand("PopB");
        for (const char* name : {"Menu", "cmdhit", "cmdstand", "Foul", "Dummy"}) strip.AddTool(name, name);
        // Names are recorded in lower case, so the tests compare them whatever case the toolbar
        // passes on.
        BBar->OnToolClick = [this](const QString& name) { clicked.push_back(name.toLower().toStdString()); };
    }
    Toolbar* BBar;
    std::vector<std::string> clicked;
};

class ToolbarTest : public ::testing::Test {
protected:
    // The order matters: unloading leaves the window's deletion to a deferred event, and with no
    // event loop that event has to be sent by hand. The pointer state is process-wide and is reset
    // for the next test.
    void TearDown() override {
        if (frm.IsLoaded()) frm.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetPointer();
    }
    FormRef<TableWindow> frm;
};

TEST_F(ToolbarTest, AToolIsFoundByNameAndAClickDispatchesItsName) {
    frm->Show();
    Band& strip = frm->BBar->Bands("controls");
    Tool& hit = strip.Tools("CMDHIT");  // names match without regard to case
    EXPECT_EQ(hit.Name(), "cmdhit");
    hit.Action()->trigger();
    frm->BBar->Bands("PopB").Tools("Foul").Action()->trigger();
    EXPECT_EQ(frm->clicked, (std::vector<std::string>{"cmdhit", "foul"}));

    // A disabled tool dispatches nothing.
    Tool& foul = strip.Tools("Foul");
    foul.SetCaption(" ");
    foul.SetEnabled(false);
    // Triggering the action goes the way of a real click, and QAction ignores it while disabled. A
    // caption of one space is kept as it is and not trimmed away.
    foul.Action()->trigger();
    EXPECT_EQ(frm->clicked.size(), 2u);
    EXPECT_EQ(foul.Caption(), " ");
}

TEST_F(ToolbarTest, AMissingBandOrToolIsAFailure) {
    try {
        // The band exists and the tool does not, so the failure must come from Tools. Callers can
        // tell it by its number, which is why the number is checked as well as the type.
        frm->BBar->Bands("Controls").Tools("Cards");
        FAIL() << "no failure";
    } catch (const ControlError& e) {
        EXPECT_EQ(e.Number(), 35601);
    }
    EXPECT_THROW(frm->BBar->Bands("Nope"), ControlError);
    // "file" clashes with the existing "File": the uniqueness check ignores case just as the
    // lookup does.
    EXPECT_THROW(frm->BBar->Bands("Menu").AddTool("file"), ControlError);  // names are unique in a band
}

TEST_F(ToolbarTest, ToolWidthsVisibilityAndCheckShowOnTheStrip) {
    frm->Show();
    Band& strip = frm->BBar->Bands("Controls");
    // The cast gives null if the band is not backed by a QToolBar. The test then stops here,
    // before the pointer is used to find the buttons.
    auto* bar = qobject_cast<QToolBar*>(strip.Widget());
    ASSERT_NE(bar, nullptr);
    strip.Tools("cmdhit").SetCaption("&Hit");  // the program's caption, narrower than the width
    strip.Tools("cmdhit").SetWidth(39);
    strip.Tools("Menu").SetWidth(55);
    strip.Tools("Dummy").SetVisible(false);
    strip.Tools("cmdstand").SetChecked(true);
    EXPECT_EQ(bar->widgetForAction(strip.Tools("cmdhit").Action())->width(), 39);
    EXPECT_EQ(bar->widgetForAction(strip.Tools("Menu").Action())->width(), 55);
    EXPECT_FALSE(strip.Tools("Dummy").Visible());
    EXPECT_TRUE(strip.Tools("cmdstand").Checked());
    // A checkable QAction flips its mark when triggered, so the toolbar has to keep the mark as it
    // was while still passing the click on.
    strip.Tools("cmdstand").Action()->trigger();  // only the program ticks and clears tools
    EXPECT_TRUE(strip.Tools("cmdstand").Checked());
    // One entry, from the trigger: SetChecked above raised no click.
    EXPECT_EQ(frm->clicked, (std::vector<std::string>{"cmdstand"}));
    // A hidden tool that shows again keeps its width.
    strip.Tools("cmdhit").SetVisible(false);
    strip.Tools("cmdhit").SetVisible(true);
    EXPECT_EQ(bar->widgetForAction(strip.Tools("cmdhit").Action())->width(), 39);
    // A given width never cuts the caption: a long one widens the tool, a short one again gives it its width.
    QWidget* hit = bar->widgetForAction(strip.Tools("cmdhit").Action());
    strip.Tools("cmdhit").SetCaption("&Surrender the hand");
    // The ampersand marks the shortcut letter and is not drawn, so the text is measured without
    // it.
    EXPECT_GE(hit->width(), hit->fontMetrics().horizontalAdvance("Surrender the hand"));
    strip.Tools("cmdhit").SetCaption("&Hit");
    EXPECT_EQ(hit->width(), 39);
}

TEST_F(ToolbarTest, ACaptionWiderThanItsToolsWidthWidensTheToolInsteadOfBeingCut) {
    frm->Show();
    Band& strip = frm->BBar->Bands("Controls");
    auto* bar = qobject_cast<QToolBar*>(strip.Widget());
    ASSERT_NE(bar, nullptr);
    Tool& tool = strip.Tools("Dummy");
    tool.SetCaption(" ");
    tool.SetWidth(60);
    QWidget* button = bar->widgetForAction(tool.Action());
    ASSERT_EQ(button->width(), 60);
    // The play tools change their captions in play: the longest must show whole.
    tool.SetCaption("Su&rrender and more");
    // Strictly wider than the text, since the button needs room around it. With the short caption
    // back, the width set by SetWidth applies again, so widening must not overwrite the stored 60.
    EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance("Surrender and more"));
    tool.SetCaption(" ");
    EXPECT_EQ(button->width(), 60);
}

TEST_F(ToolbarTest, AMenuToolOpensItsPopupBandAndTheToolbarDocksAboveTheClientArea) {
    frm->SetScaleMode(ScaleMode::Pixels);
    // The size asked for is that of the client area alone. The bar takes its room on top of it, so
    // ScaleHeight is still 200 with two rows docked.
    frm->SetClientSize(320, 200);
    frm->Show();
    Tool& options = frm->BBar->Bands("Menu").Tools("Options");
    EXPECT_EQ(options.Action()->menu(), frm->BBar->Bands("PopB").Menu());
    EXPECT_GT(frm->ClientWidget()->y(), 0);
    EXPECT_DOUBLE_EQ(frm->ScaleHeight(), 200);
    // With both docked rows hidden the bar takes no room and the client area moves up to 0. The
    // popup band is a menu and not a row, so it does not count.
    frm->BBar->Bands("Menu").SetVisible(false);
    frm->BBar->Bands("Controls").SetVisible(false);
    EXPECT_EQ(frm->ClientWidget()->y(), 0);
}

// Docked at the bottom, the bar lies along the window's bottom edge under the client area, which starts at the
// window's top and keeps its size; a resize keeps the bar at the edge, and a row hidden gives its room back.
TEST_F(ToolbarTest, ABarDockedAtTheBottomLiesUnderTheClientArea) {
    frm->SetScaleMode(ScaleMode::Pixels);
    frm->BBar->DockAt(Form::DockEdge::Bottom);
    frm->SetClientSize(320, 200);
    frm->Show();
    QCoreApplication::processEvents();
    // Takes the expected client height and checks that client area and bar fill the window with no
    // gap or overlap. QRect::bottom() is the last row inside the rectangle, hence height - 1,
    // while the strip's y plus its height gives the full height.
    const auto check = [this](int clientHeight) {
        QWidget* client = frm->ClientWidget();
        EXPECT_EQ(client->y(), 0);
        EXPECT_EQ(client->height(), clientHeight);
        EXPECT_DOUBLE_EQ(frm->ScaleHeight(), clientHeight);
        const QRect bar = frm->BBar->geometry();
        EXPECT_EQ(bar.top(), clientHeight);
        EXPECT_EQ(bar.bottom(), frm->height() - 1);
        QWidget* strip = frm->BBar->Bands("Controls").Widget();
        EXPECT_EQ(strip->mapTo(frm.Peek(), QPoint(0, 0)).y() + strip->height(), frm->height());
    };
    check(200);
    // All 40 added pixels go to the client area, 200 to 240, and the bar keeps its height and
    // moves down with the edge.
    frm->resize(frm->width(), frm->height() + 40);
    QCoreApplication::processEvents();
    check(240);
    frm->BBar->Bands("Menu").SetVisible(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm->BBar->height(), frm->BBar->Bands("Controls").Widget()->height());
    // Row heights depend on font and style, so the new client height is worked out from the bar
    // and not written as a number.
    check(frm->height() - frm->BBar->height());
}

TEST(PointerTest, HidingCountsAndTheScreenPointerOverridesEveryWindow) {
    ResetPointer();
    // ShowCursor keeps a count and returns its new value: false takes one off, true adds one. The
    // pointer is hidden while the count is below 0, so two hides need two shows.
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EXPECT_EQ(ShowCursor(false), -2);
    EXPECT_EQ(ShowCursor(true), -1);
    SetScreenMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);  // still hidden
    EXPECT_EQ(ShowCursor(true), 0);
    // The hourglass set while hidden was remembered and appears when the count is back at 0.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenMousePointer(MousePointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ResetPointer();
}

TEST(PointerTest, TheClipRectangleClampsPositions) {
    ClipCursor(QRect(100, 50, 200, 100));  // pixels 100..299, 50..149
    // Each axis is held on its own: x 20 rises to 100 and y 400 drops to 149, the last pixel
    // inside.
    EXPECT_EQ(ClampToCursorClip(QPoint(20, 400)), QPoint(100, 149));
    EXPECT_EQ(ClampToCursorClip(QPoint(150, 60)), QPoint(150, 60));
    EXPECT_EQ(ClampToCursorClip(QPoint(300, 10)), QPoint(299, 50));
    // An empty optional lifts the limit, which also leaves no clip behind for later tests.
    ClipCursor(std::nullopt);
    EXPECT_EQ(ClampToCursorClip(QPoint(20, 400)), QPoint(20, 400));
}

}  // namespace
