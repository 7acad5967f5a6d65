// Every control event that the program gives a handler is connected on the loaded real window: a control the
// player can click, type into or move over never does nothing because its handler was left unconnected.
#include <functional>
#include <map>

#include "platform/Spinner.h"
#include "statistics/CustomizeStatsWindow.h"
#include "statistics/TablesWindow.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/AboutWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/LimitsWindow.h"
#include "windows/MarkersWindow.h"
#include "windows/MessageWindow.h"
#include "windows/PauseBanner.h"
#include "windows/QuickStartWizard.h"
#include "windows/RenameWindow.h"
#include "windows/SettingsWindow.h"

namespace dmbj::test {
namespace {

struct HandledEvent {
    const char* window;
    const char* control;  // every element of a control array of that name
    const char* event;
};

// The (window, control, event) triples that carry a handler. Events whose handler does nothing by design (the
// deal strip's KeyUp, the error panel's Click, the depth pictures' MouseMove, the tournament's Stop and Clear
// buttons) are not listed.
constexpr HandledEvent Handled[] = {
    // The table window: play buttons, Foul, details, camouflage bet, signs and panels.
    {"frmtable", "cmdhit", "Click"},
    {"frmtable", "cmdstand", "Click"},
    {"frmtable", "cmddouble", "Click"},
    {"frmtable", "cmdSplit", "Click"},
    {"frmtable", "cmdsurrender", "Click"},
    {"frmtable", "cmderror", "Click"},
    {"frmtable", "cmdq", "Click"},
    {"frmtable", "cmdCam", "Click"},
    {"frmtable", "statbox", "Click"},
    {"frmtable", "statbox", "MouseUp"},
    {"frmtable", "cmdlimit", "Click"},
    {"frmtable", "cmdmarker", "Click"},
    {"frmtable", "cmdhide", "Click"},
    {"frmtable", "cmdcont", "MouseMove"},
    {"frmtable", "cmdcont", "MouseUp"},
    {"frmtable", "pnlpeek", "Click"},
    {"frmtable", "opts", "Click"},
    {"frmtable", "cmdAlter", "Click"},
    {"frmtable", "cmdGo", "Click"},
    {"frmtable", "cmdSBet", "Click"},
    {"frmtable", "cmdChips2", "MouseDown"},
    {"frmtable", "cmdChips2", "MouseUp"},
    {"frmtable", "BBar", "ToolClick"},
    {"frmtable", "BBar", "BandOpen"},
    {"frmtable", "BBar", "ToolEnter"},
    // The settings window.
    {"frmenvopt", "cmdOptOK", "Click"},
    {"frmenvopt", "cmdball", "Click"},
    {"frmenvopt", "cmdhelp", "Click"},
    {"frmenvopt", "optx", "Click"},
    {"frmenvopt", "opte", "Click"},
    {"frmenvopt", "optExp", "Click"},
    {"frmenvopt", "optRounds", "Click"},
    {"frmenvopt", "cmbHDD", "Click"},
    {"frmenvopt", "cmbSDD", "Click"},
    {"frmenvopt", "scrdealpercent", "Change"},
    {"frmenvopt", "optdecks", "Change"},
    {"frmenvopt", "optplayers", "Change"},
    {"frmenvopt", "startmoney", "LostFocus"},
    // The statistics windows.
    {"frmCustStat", "optShow", "Click"},
    {"frmCustStat", "GN", "Click"},
    {"frmCustStat", "cmdInit", "Click"},
    {"frmCustStat", "cmdhelp", "Click"},
    {"frmtabhn", "cmdShow", "Click"},
    {"frmtabhn", "cmdReset", "Click"},
    {"frmtabhn", "cmdexit", "Click"},
    {"frmtabhn", "opta", "Click"},
    {"frmtabhn", "optb", "Click"},
    {"frmtabhn", "cmdhelp", "Click"},
    {"frmtabhn", "cmdball", "Click"},
    {"frmtabhn", "vtab2", "Click"},
    {"frmtabhn", "G1", "MouseDown"},
    {"frmtabhn", "boxt", "Click"},
    {"frmtabhn", "bluebox", "KeyPress"},
    {"frmtabhn", "bluebox", "LostFocus"},
    // The wizard and the small windows.
    {"frmquick", "cmdcmd", "Click"},
    {"frmKeys", "cmdcancel", "Click"},
    {"frmKeys", "cmdhelp", "Click"},
    {"frmlimits", "optlimits", "Click"},
    {"frmlimits", "cmdImport", "Click"},
    {"frmmarkers", "cmdborrow", "Click"},
    {"frmmarkers", "cmdPayOff", "Click"},
    {"frmmarkers", "cmdcancel", "Click"},
    {"frmmarkers", "cmdhelp", "Click"},
    {"frmpause", "Command3D1", "Click"},
    {"Message", "cmdexit", "Click"},
    {"frmabout", "command1", "Click"},
    {"frmRename", "cmdinit", "Click"},
};

class ControlInventory : public TableWindowTest {};

TEST_F(ControlInventory, EveryHandledEventOfTheLoadedWindowsIsConnected) {
    Set(OptPlayButtons);
    Set(OptDealerErrorsOn);
    ASSERT_TRUE(Build(0, 1));
    const std::map<QString, std::function<Form*()>> windows = {
        {QStringLiteral("frmtable"), [] { return static_cast<Form*>(TableWindow().Peek()); }},
        {QStringLiteral("frmenvopt"), [] { return static_cast<Form*>(&SettingsWindow().Get()); }},
        {QStringLiteral("frmCustStat"), [] { return static_cast<Form*>(&CustStatWindow().Get()); }},
        {QStringLiteral("frmtabhn"), [] { return static_cast<Form*>(&TablesWindowRef().Get()); }},
        {QStringLiteral("frmquick"), [] { return static_cast<Form*>(&QuickStartWizard().Get()); }},
        {QStringLiteral("frmKeys"), [] { return static_cast<Form*>(&KeyboardWindow().Get()); }},
        {QStringLiteral("frmlimits"), [] { return static_cast<Form*>(&LimitsWindow().Get()); }},
        {QStringLiteral("frmmarkers"), [] { return static_cast<Form*>(&MarkersWindow().Get()); }},
        {QStringLiteral("frmpause"), [] { return static_cast<Form*>(&PauseBanner().Get()); }},
        {QStringLiteral("Message"), [] { return static_cast<Form*>(&MessageWindow().Get()); }},
        {QStringLiteral("frmabout"), [] { return static_cast<Form*>(&AboutWindow().Get()); }},
        {QStringLiteral("frmRename"), [] { return static_cast<Form*>(&RenameWindow().Get()); }},
    };
    for (const HandledEvent& h : Handled) {
        const QString where = QStringLiteral("%1.%2 %3").arg(QLatin1String(h.window), QLatin1String(h.control),
                                                               QLatin1String(h.event));
        Form* form = windows.at(QLatin1String(h.window))();
        ASSERT_NE(form, nullptr) << where.toStdString();
        int found = 0;
        for (Control* c : form->Controls()) {
            if (c->Name() != QLatin1String(h.control)) continue;
            ++found;
            EXPECT_TRUE(c->HasHandler(QLatin1String(h.event)))
                << where.toStdString() << " (element " << c->Index() << ") has no handler";
        }
        EXPECT_GT(found, 0) << where.toStdString() << ": no such control";
    }
    // The table picture passes the presses, moves, releases and double clicks on the felt to the window.
    TableScreen& felt = *W().frmtableX;
    EXPECT_TRUE(felt.MouseDown && felt.MouseMove && felt.MouseUp && felt.DblClick);
    for (auto unload : std::initializer_list<std::function<void()>>{
             [] { SettingsWindow().Unload(); }, [] { CustStatWindow().Unload(); }, [] { TablesWindowRef().Unload(); },
             [] { QuickStartWizard().Unload(); }, [] { KeyboardWindow().Unload(); }, [] { LimitsWindow().Unload(); },
             [] { MarkersWindow().Unload(); }, [] { PauseBanner().Unload(); }, [] { MessageWindow().Unload(); },
             [] { AboutWindow().Unload(); }, [] { RenameWindow().Unload(); }})
        unload();
}

// The question the inventory asks of a control answers for the control's own events and only while a handler
// is connected.
TEST_F(ControlInventory, AControlTellsWhichOfItsEventsHaveAHandler) {
    Form form(QStringLiteral("frmx"));
    auto* check = new Check3D(&form, QStringLiteral("chk"));
    auto* text = new TextBox(&form, QStringLiteral("txt"));
    auto* spin = new Spinner(&form, QStringLiteral("spn"));
    EXPECT_FALSE(check->HasHandler(QStringLiteral("Click")));
    check->OnClick = [](int) {};
    EXPECT_TRUE(check->HasHandler(QStringLiteral("Click")));
    EXPECT_FALSE(check->HasHandler(QStringLiteral("MouseUp")));
    text->OnLostFocus = [] {};
    EXPECT_TRUE(text->HasHandler(QStringLiteral("LostFocus")));
    EXPECT_FALSE(text->HasHandler(QStringLiteral("Change")));
    text->OnChange = [] {};
    EXPECT_TRUE(text->HasHandler(QStringLiteral("Change")));
    spin->OnSpinUp = [] {};
    EXPECT_TRUE(spin->HasHandler(QStringLiteral("SpinUp")));
    EXPECT_FALSE(spin->HasHandler(QStringLiteral("SpinDown")));
    EXPECT_FALSE(spin->HasHandler(QStringLiteral("NoSuchEvent")));
}

}  // namespace
}  // namespace dmbj::test
