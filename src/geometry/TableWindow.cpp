/*
 * Builds the table window, points the shared drawing targets at its pictures, and runs it from
 * load to the end of the program. The constructor creates the controls, mostly hidden, and then
 * hands the window to the wiring functions. The load attaches the targets before it asks for the
 * table format, because the build draws through those handles, and it holds painting back until
 * everything is set. Unloading takes the targets away before the resources are released. The free
 * functions at the end serve a rebuild and reach the window through `Peek`, so they never create
 * one.
 */
#include "geometry/TableWindow.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "builder/TablePainting.h"
#include "geometry/CardImages.h"
#include "geometry/TableFormats.h"
#include "geometry/TablePictures.h"
#include "input/PointerTracking.h"
#include "input/KeyCommands.h"
#include "input/ToolDispatch.h"
#include "input/TypedBets.h"
#include "input/WindowCommands.h"
#include "platform/Desktop.h"
#include "platform/RunTime.h"
#include "presentation/ErrorPanels.h"
#include "shared/Codes.h"
#include "round/DealTriggers.h"
#include "builder/WindowPlace.h"
#include "geometry/TableControls.h"
#include "geometry/TableGraphics.h"
#include "presentation/PlayTools.h"
#include "presentation/TableControls.h"
#include "presentation/TableLifecycle.h"
#include "round/Timers.h"
#include "round/TournamentPanel.h"
#include "session/Options.h"
#include "session/ProgramEnd.h"
#include "session/StartUp.h"
#include "session/TableStartUp.h"
#include "shared/GameState.h"
#include "statistics/TableStatsControls.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

constexpr ColorRef Black = RGB(0, 0, 0);
constexpr ColorRef White = RGB(255, 255, 255);
constexpr ColorRef Grey = RGB(192, 192, 192);

// The measures go to `Move` unchanged, so their unit is the container's: pixels directly on the
// window, twips inside another panel. The same four numbers therefore give a very different size
// once the parent changes.
Panel3D* MakePanel(Container* c, const char* name, double l, double t, double w, double h, ColorRef back,
                   ColorRef fore, const QString& caption = QString(), int index = -1) {
    auto* p = new Panel3D(c, QString::fromLatin1(name), index);
    p->Move(l, t, w, h);
    p->SetBackColor(back);
    p->SetForeColor(fore);
    p->SetCaption(caption);
    return p;
}

Command3D* MakeButton(Container* c, const char* name, double l, double t, double w, double h, const QString& caption,
                      int index = -1) {
    auto* b = new Command3D(c, QString::fromLatin1(name), index);
    b->Move(l, t, w, h);
    b->SetCaption(caption);
    return b;
}

// One row of a band's tool list. `name` is the key by which `Tools(...)` finds the tool later,
// while `caption` is just the text shown, with & before the access key.
struct ToolDesign {
    const char* name;
    const char* caption;
    bool hidden;
};

// Appends the tools in the order of the list. A hidden one is created all the same and merely made
// invisible, so looking it up by name works: "Custom Bonuses" starts hidden and still gets its
// sub-band in MakeToolbar.
void AddTools(Band& band, std::initializer_list<ToolDesign> tools) {
    for (const ToolDesign& t : tools) {
        Tool& tool = band.AddTool(QString::fromLatin1(t.name), QString::fromLatin1(t.caption));
        if (t.hidden) tool.SetVisible(false);
    }
}

}  // namespace

// The control pointers have no initial value in the class, so nothing may read one before its line
// here has run. That is why the tournament panel and the toolbar are made before the follow and
// wire calls, which receive the whole window.
TableForm::TableForm() : Form(QStringLiteral("frmtable")) {
    SetScaleMode(ScaleMode::Pixels);
    SetBackColor(Black);
    SetKeyPreview(true);

    // The table picture lies under every control of the window.
    frmtableX = new TableScreen(ClientWidget());
    frmtableX->setObjectName(QStringLiteral("frmtableX"));
    frmtableX->move(0, 0);
    frmtableX->resize(640, 440);
    frmtableX->lower();
    // A repaint of the picture is answered by Form_Paint. `PaintSuspended` is true from
    // construction on, so a paint that arrives before the load has finished does nothing.
    frmtableX->Paint = [this] { Form_Paint(); };

    theback = new PictureBox(this, QStringLiteral("theback"));
    theback->SetBorderStyle(0);
    theback->SetScaleMode(ScaleMode::Pixels);
    theback->SetAutoRedraw(true);
    // 640 x 440 is a starting size, the same as the table picture's; SizeBackBuffer replaces it
    // with the size of the build. The picture is hidden, and its content reaches the screen by
    // being copied from its hDC.
    theback->Move(0, 0, 640, 440);
    theback->SetVisible(false);
    destpic = new PictureBox(this, QStringLiteral("destpic"));
    destpic->SetBorderStyle(0);
    destpic->SetScaleMode(ScaleMode::Pixels);
    destpic->Move(0, 0, 164, 123);
    destpic->SetVisible(false);
    picBox = MakePanel(this, "picBox", 0, 0, 180, 140, Black, White);
    picBox->SetVisible(false);

    cmdcont = new PictureBox(this, QStringLiteral("cmdcont"));
    cmdcont->SetBorderStyle(0);
    cmdcont->SetScaleMode(ScaleMode::Pixels);
    cmdcont->SetAutoRedraw(true);
    cmdcont->SetBackColor(Black);
    cmdcont->SetMousePointer(MousePointer::Arrow);
    cmdcont->Move(480, 0, 160, 29);
    cmdCam = MakePanel(this, "cmdCam", 306, 0, 27, 24, Grey, Black, QStringLiteral("$"));
    cmdCam->SetVisible(false);

    cmdlimitback = MakePanel(this, "cmdlimitback", 0, 0, 160, 29, Black, White);
    cmdlimitback->SetBevelWidth(1);
    cmdlimitback->SetBorderWidth(2);
    // The sign sits centred on its back panel: 160 - 4 - 152 leaves 4 pixels at the right as at
    // the left, and 29 - 7 - 15 leaves 7 below as above. Changing one of the two panels means
    // changing the other.
    cmdlimit = MakePanel(this, "cmdlimit", 4, 7, 152, 15, Black, White, QStringLiteral("Limit"));
    cmdlimit->SetBevelOuter(BevelNone);
    cmdlimit->SetBorderWidth(0);

    statbox = MakePanel(this, "statbox", 274, 156, 91, 33, Black, White);
    statbox->SetFontBold(true);
    statbox->SetVisible(false);
    pnlpeek = MakePanel(this, "pnlpeek", 234, 156, 171, 146, Black, White);
    pnlpeek->SetVisible(false);
    cmdmarker = MakePanel(this, "cmdmarker", 552, 400, 72, 24, RGB(255, 255, 0), Black, QStringLiteral("Markers"));
    cmdmarker->SetVisible(false);
    cmdTray = MakePanel(this, "cmdTray", 342, 362, 70, 24, Grey, Black, QStringLiteral("Tray"));
    cmdTray->SetVisible(false);
    // The shuffle-tracking depth pictures at the left (the shoe) and right (the tray) edges; the table format
    // places them.
    for (int i = 0; i < 2; ++i) {
        // The loop index is also the control's index in `PicST`. At the design width the second
        // picture ends flush with the right edge: 623 + 17 = 640.
        auto* depth = new PictureBox(this, QStringLiteral("PicST"), i);
        depth->SetBorderStyle(0);
        depth->SetScaleMode(ScaleMode::Pixels);
        depth->SetAutoRedraw(true);
        depth->SetBackColor(White);
        depth->Move(i == 0 ? 0 : 623, 0, 17, 68);
        depth->SetVisible(false);
        PicST.Add(depth);
    }

    pnlerr = MakePanel(this, "PnlErr", 200, 416, 70, 24, Black, White);
    pnlerr->SetVisible(false);
    PnlErrB = MakePanel(this, "PnlErrB", 200, 392, 70, 24, Black, White);
    PnlErrB->SetVisible(false);
    cmdq = MakePanel(this, "cmdq", 270, 416, 27, 24, Grey, Black, QStringLiteral("?"));
    cmdq->SetVisible(false);

    // The play buttons keep the window's design size, 576 x 288 twips.
    cmderror = MakeButton(this, "cmderror", 0, 0, 38.4, 19.2, QStringLiteral("Foul"));
    // At 15 twips to the pixel, 576 twips make 38.4 pixels and 288 make 19.2. The fractions are
    // kept here, not rounded.
    cmderror->SetVisible(false);
    cmdhit = MakeButton(this, "cmdhit", 0, 416, 38.4, 19.2, QStringLiteral("Hit"));
    cmdstand = MakeButton(this, "cmdstand", 48, 392, 38.4, 19.2, QStringLiteral("Stand"));
    cmdSplit = MakeButton(this, "cmdSplit", 48, 416, 38.4, 19.2, QStringLiteral("Split"));
    cmddouble = MakeButton(this, "cmddouble", 96, 416, 38.4, 19.2, QStringLiteral("Double"));
    cmdsurrender = MakeButton(this, "cmdsurrender", 0, 392, 38.4, 19.2, QStringLiteral("Surr."));
    // The load decides from the options whether Stand, Hit, Split and Double appear, so the window
    // never opens with buttons that the player has switched off.
    for (Command3D* b : {cmdhit, cmdstand, cmdSplit, cmddouble, cmdsurrender}) b->SetVisible(false);
    cmdhide = MakeButton(this, "cmdhide", 240, 200, 70, 23, QStringLiteral("Hide"));
    cmdcust = MakeButton(this, "cmdcust", 330, 200, 70, 23, QStringLiteral("Customize"));
    cmdhide->SetVisible(false);
    cmdcust->SetVisible(false);

    pnlbet = MakePanel(this, "pnlbet", 0, 0, 60, 20, Black, White);
    pnlbet->SetVisible(false);
    pnlnum = MakePanel(this, "pnlnum", 0, 0, 40, 20, Black, White);
    pnlnum->SetVisible(false);

    MakeTournamentPanel();
    MakeToolbar();
    FollowPlayTools(*this);
    WireMouseInput(*this);
    WireTableCommands(*this);
    // The Heads-Up table's tray panel opens the discard popup, as the strip's Tray tool does.
    cmdTray->OnClick = [] { ToolHover(QStringLiteral("tray")); };
    WireTournamentPanel(*this);
}

// Each target is compared with this window's own picture before it is cleared. If another surface
// has been attached in the meantime, it stays attached. The comparisons read the pictures
// themselves, so these must still exist when the body runs.
TableForm::~TableForm() {
    // The drawings must not reach pictures that are gone.
    if (TableTargets().BackSurface == &theback->Surface()) AttachBackBuffer(nullptr);
    TableDrawTargets& t = TableTargets();
    if (t.Screen == frmtableX->hDC()) t.Screen = 0;
    // The refresh function goes together with the handle, because it holds a bare pointer to
    // `cmdcont` and calling it later would reach a deleted control.
    if (t.Strip == cmdcont->hDC()) {
        t.Strip = 0;
        t.RefreshStrip = nullptr;
    }
    // The shared record of controls is emptied as a whole, and only if it still names this window.
    if (TableControls().frmtable == this) TableControls() = {};
}

void TableForm::MakeTournamentPanel() {
    // A compact panel, so that it finds room on the felt beside the seats (its place: PlaceTournamentPanel). Measures
    // inside the panel are twips. Start and Stop on top; below them on the left the round and hand counters, the
    // sit-out button and Clear; on the right one row per seat: the button that shows the seat's chips on the rack,
    // then the seat's chips.
    pnlTourn = MakePanel(this, "pnlTourn", 0, 90, 150, 132, Black, White);
    pnlTourn->SetVisible(false);
    cmdGoP = MakePanel(pnlTourn, "cmdGoP", 60, 45, 1050, 345, Grey, Black);
    cmdGo = MakeButton(cmdGoP, "cmdGo", 45, 45, 960, 255, QStringLiteral("Start"));
    cmdStopP = MakePanel(pnlTourn, "cmdStopP", 1140, 45, 1050, 345, Grey, Black);
    cmdStop = MakeButton(cmdStopP, "cmdStop", 45, 45, 960, 255, QStringLiteral("Stop"));
    // Two columns of 1050 twips: the left runs from 60 to 1110, the right from 1140 to 2190, which
    // leaves a gap of 30. Rows start every 255 twips and are 240 high, 15 apart; the sixth ends at
    // 420 + 5 * 255 + 240 = 1935. At 15 twips to the pixel the panel measures 2250 x 1980, so both
    // columns and all six rows fit.
    constexpr double top = 420, pitch = 255, row = 240, left = 60, right = 1140, half = 1050;
    for (int i = 0; i <= 5; ++i)
        pnltour.Add(MakePanel(pnlTourn, "pnltour", right + 315, top + pitch * i, half - 315, row, White, Black, QString(), i));
    // The left column alternates label and value. "Round" stands at 420 with its value, index 6,
    // at 675; "Hand" stands at 930 with its value, index 7, at 1185. The Bet and Clear buttons
    // take the last two rows, 1440 and 1695.
    pnltour.Add(MakePanel(pnlTourn, "pnltour", left, top + pitch, half, row, White, Black, QString(), 6));
    pnltour.Add(MakePanel(pnlTourn, "pnltour", left, top + 3 * pitch, half, row, White, Black, QString(), 7));
    Panel3D1.Add(MakePanel(pnlTourn, "Panel3D1", left, top, half, row, RGB(128, 0, 0), White, QStringLiteral("Round"), 6));
    Panel3D1.Add(MakePanel(pnlTourn, "Panel3D1", left, top + 2 * pitch, half, row, RGB(128, 0, 0), White, QStringLiteral("Hand"), 7));
    cmdSBet = MakeButton(pnlTourn, "cmdSBet", left, top + 4 * pitch, half, row, QStringLiteral("Bet"));
    // Covers the other seats' chips when they are hidden (the seat buttons stay free).
    pnlt1.Add(MakePanel(pnlTourn, "pnlt1", right + 315, top, half - 315, 6 * pitch - (pitch - row), Grey, Black, QString(), 2));
    // The array is addressed by the control's own index, not by position: its single panel has
    // index 2. The panel's height is 6 * 255 - 15 = 1515, so it reaches from 420 to 1935, exactly
    // the bottom of the sixth seat row.
    pnlt1(2).SetVisible(false);
    static const char* chips[] = {"1", "2", "3", "4", "5", "6"};  // a held button shows that seat's chips
    for (int i = 0; i < 6; ++i)
        cmdChips2.Add(MakeButton(pnlTourn, "cmdChips2", right, top + pitch * i, 300, row, QString::fromLatin1(chips[i]), i));
    cmdChipsx = MakeButton(pnlTourn, "cmdChipsx", left, top + 5 * pitch, half, row, QStringLiteral("Clear"));
}

// Bands and tools are tied together by name, so a renamed band or tool has to be renamed wherever
// it is looked up. Tool names need to differ only within their band: "Drills" stands in both
// Strategies and Tools, and "mark" in three popups.
void TableForm::MakeToolbar() {
    BBar = new Toolbar(this, QStringLiteral("BBar"));
    Toolbar& bar = *BBar;
    // A dark bar: its text is light red, and white under the pointer.
    bar.SetBackColor(Black);
    // Popup bands first: the menu entries open them.
    AddTools(bar.AddBand(QStringLiteral("File"), BandType::Popup),
             {{"Pause", "&Pause", true}, {"Shuffle", "&Shuffle", false}, {"Last Hand", "&Last Hand", false},
              {"New Session", "&New Session", true}, {"Reset Stats", "Reset Stats", false},
              {"Markers", "&Markers", false}, {"Tournaments", "&Tournaments", true},
              {"Quick Start Wizard", "&Quick Start Wizard", false}, {"printsetup", "&Print Setup...", true},
              {"exit", "E&xit", false}});
    AddTools(bar.AddBand(QStringLiteral("Bonuses"), BandType::Popup),
             {{"Normal Bonuses", "&Normal Bonuses", false}, {"Spanish 21 Bonuses", "&Spanish 21 Bonuses", false}});
    AddTools(bar.AddBand(QStringLiteral("size"), BandType::Popup),
             {{"640x480", "640x&480", false}, {"800x600", "800x&600", false}, {"1024x768", "1024x&768", false},
              {"1152x864", "1152x&864", false}, {"1280x1024", "1280x&1024", false},
              {"1600x1200", "1600x1&200", false}});
    Band& options = bar.AddBand(QStringLiteral("Options"), BandType::Popup);
    AddTools(options, {{"Settings", "&Settings", false}, {"Custom Bonuses", "&Custom Bonuses", true},
                       {"Table Size", "&Table Size", true}, {"Table Format", "Table &Format", true},
                       {"Seat Selection", "Se&at Selection", true}, {"Keyboard", "Keyboard", false},
                       {"Expertise", "&Expertise", true}, {"Deck Edit", "&Deck Edit", true},
                       {"Limits", "Limits", false}});
    // Both entries start hidden. Their sub-bands are linked now, so whatever shows them later
    // finds the menus already in place.
    options.Tools(QStringLiteral("Custom Bonuses")).SetSubBand(QStringLiteral("Bonuses"));
    options.Tools(QStringLiteral("Table Size")).SetSubBand(QStringLiteral("size"));
    AddTools(bar.AddBand(QStringLiteral("Maps"), BandType::Popup),
             {{"City Maps", "&City Maps", false}, {"State Maps", "&State Maps", false}});
    Band& casino = bar.AddBand(QStringLiteral("Casino"), BandType::Popup);
    AddTools(casino, {{"Select Casino", "Select &Casino", false}, {"Maps", "&Maps", false},
                      {"View Casino Data Base", "&View Casino Data Base", true},
                      {"Edit Casino", "&Edit Casino", true},
                      {"Search Casino Data Base", "S&earch Casino Data Base", true}});
    casino.Tools(QStringLiteral("Maps")).SetSubBand(QStringLiteral("Maps"));
    AddTools(bar.AddBand(QStringLiteral("Strategies"), BandType::Popup),
             {{"Playing Strategy", "&Playing Strategy (Simple)", true},
              {"Playing Strategies (Complex)", "Playing Strategies (Complex)", true},
              {"Playing Strategy2", "&Playing Strategy", false},
              {"Betting Strategy", "&Betting Strategy (Simple)", false},
              {"Betting Strategies (Complex)", "Betting Strategies (Complex)", true},
              {"Over/Under Strategy", "&Over/Under Strategy", true}, {"Drills", "&Drills", false}});
    AddTools(bar.AddBand(QStringLiteral("History"), BandType::Popup),
             {{"Statistics Tables", "&Statistics Tables", true}, {"Error Tables", "&Error Tables", false},
              {"Graphs", "&Graphs", true}, {"Do it Yourself Stats", "&Do it Yourself Stats", false},
              {"Display Playing Logs", "Display Playing &Logs", true}, {"Maintain Logs", "&Maintain Logs", true},
              {"Customize Popup Stats", "Customize &Popup Stats", false}});
    AddTools(bar.AddBand(QStringLiteral("Tools"), BandType::Popup),
             {{"Drills", "&Drills Program", false}, {"Tutor", "&Tutor", true}, {"DMJournal", "&Journal", true},
              {"Simulator", "&Simulator", false}, {"Risk of Ruin Calculator", "&Risk of Ruin Calculator", true},
              {"Dealer Probabilities", "Dealer &Probabilities", false},
              {"True Count Calculator", "&True Count Calculator", false},
              {"Advantage Calculator", "&Advantage Calculator", false}});
    AddTools(bar.AddBand(QStringLiteral("Help"), BandType::Popup),
             {{"miHContents", "&Contents", false}, {"miHSearch", "&Search", false},
              {"New Features", "&New Features", true}, {"Other Products", "&Other Blackjack Products", true},
              {"Suggestion Play", "Suggested &Play", false}, {"Show Numbers", "Show Num&bers", false},
              {"miHAbout", "&About Dalmora", false}});
    AddTools(bar.AddBand(QStringLiteral("WebM"), BandType::Popup),
             {{"DM What's New", "DM What's &New", true}, {"DM Latest Update", "DM Latest &Update", true},
              {"Tablescout load rules", "&Tablescout Select Casino", true},
              {"Tablescout stats", "Tablescout &Statistics", true}, {"Player Site Signup", "&Player Site Signup", true},
              {"Tablescout signup", "&Tablescout signup", false}, {"RUXA Updates", "&RUXA Updates", false},
              {"DM Updates", "D&M Updates", false}});
    AddTools(bar.AddBand(QStringLiteral("PopI"), BandType::Popup),
             {{"cmdinsure", "&Insure", false}, {"Pass", "&Pass", false}, {"mark", "Mark", false},
              {"marked", "marked", false}, {"keycard", "keycard", false}});
    AddTools(bar.AddBand(QStringLiteral("Pop"), BandType::Popup),
             {{"cmdhit", "&Hit", false}, {"cmdstand", "&Stand", false}, {"cmddouble", "&Double", false},
              {"cmdsplit", "S&plit", false}, {"cmdsurrender", "Su&rrender", false}, {"Suggest", "Su&ggest", false},
              {"Play for me", "Play for &me", false}, {"mark", "Mark", false}, {"marked", "marked", false},
              {"keycard", "keycard", false}});
    Band& popB = bar.AddBand(QStringLiteral("PopB"), BandType::Popup);
    AddTools(popB, {{"Deal", "&Deal", false}, {"Foul", "&Foul", false}});
    // The fifteen entries are named bet1 to bet15, with no bet0, and start with a single blank as
    // their text.
    for (int i = 1; i <= 15; ++i) popB.AddTool(QStringLiteral("bet%1").arg(i), QStringLiteral(" "));
    AddTools(bar.AddBand(QStringLiteral("PopM"), BandType::Popup),
             {{"mark", "Mark", false}, {"marked", "marked", false}, {"keycard", "keycard", false}});

    // Two menu bars with the same entries: "Menu2" drops over the table's top edge while the pointer is there.
    for (const char* name : {"Menu2", "Menu"}) {
        // Each of the two bands gets tools of its own. Showing or hiding an entry in "Menu"
        // therefore leaves its twin in "Menu2" as it was, and a change meant for both has to be
        // made twice.
        Band& menu = bar.AddBand(QString::fromLatin1(name), BandType::MenuBar);
        AddTools(menu, {{"File", "&File", false}, {"Options", "&Options", false}, {"Casino DB", "&Casino DB", true},
                        {"Strategies", "&Strategies", true}, {"History", "His&tory", false},
                        {"Tools", "&Tools", true}, {"Web", "&Web", false}, {"Help", "&Help", false}});
        // For these six the entry's name is also the name of the popup band it opens, so one
        // string serves for both.
        for (const char* entry : {"File", "Options", "Strategies", "History", "Tools", "Help"})
            menu.Tools(QString::fromLatin1(entry)).SetSubBand(QString::fromLatin1(entry));
        // These two entries are linked singly because their names differ from their bands':
        // "Casino DB" opens "Casino" and "Web" opens "WebM".
        menu.Tools(QStringLiteral("Casino DB")).SetSubBand(QStringLiteral("Casino"));
        menu.Tools(QStringLiteral("Web")).SetSubBand(QStringLiteral("WebM"));
    }
    Band& dropDown = bar.Bands(QStringLiteral("Menu2"));
    dropDown.Widget()->setFixedHeight(MenuBandHeight);
    dropDown.SetVisible(false);
    dropDown.Float();
    // The menus are hidden while the table is played: the band above drops from the table's top edge, and the
    // control strip's Menu tool (Alt+M) opens them too. The menu bar keeps them for both.
    bar.Bands(QStringLiteral("Menu")).SetVisible(false);
    // The control strip's "Menu" tool opens the menu bar's entries as a popup menu (the same entries, so what
    // the menu bar hides it hides too).
    bar.AddBand(QStringLiteral("MenuPop"), BandType::Popup).ShowToolsOf(bar.Bands(QStringLiteral("Menu")));

    Band& controls = bar.AddBand(QStringLiteral("Controls"), BandType::Normal);
    // The play tools carry the same names as in the "Pop" popup, such as cmdhit and cmdsplit. The
    // Dummy tools show a blank, and their names are numbered so that each can be told apart within
    // the band.
    AddTools(controls, {{"Menu", "&Menu", false}, {"Dummy", " ", false}, {"Tray", "&Tray", false},
                        {"Errors", "&Errors", false}, {"Bankroll", "&Bankroll", false}, {"Shoe", "S&hoe", false},
                        {"Dummy3", " ", false}, {"Foul", "&Foul", false}, {"cmdhit", "&Hit", false},
                        {"cmdstand", "&Stand", false}, {"cmddouble", "&Double", false}, {"cmdsplit", "S&plit", false},
                        {"cmdsurrender", "Su&rrender", false}, {"cmdinsure", "&Insure", false},
                        {"Dummy2", " ", false}, {"Cards", "&Cards", false}, {"Help", "Help", false}});
    controls.Tools(QStringLiteral("Menu")).SetToolTipText(QStringLiteral("DM Menu"));
    controls.Tools(QStringLiteral("Menu")).SetSubBand(QStringLiteral("MenuPop"));
    controls.Tools(QStringLiteral("Foul")).SetToolTipText(QStringLiteral("Dealer Error"));
    controls.Tools(QStringLiteral("Cards")).SetToolTipText(QStringLiteral("Show Shuffle PopUps"));
    controls.Tools(QStringLiteral("Help")).SetToolTipText(QStringLiteral("Help for the current screen"));
    // The control strip runs along the window's bottom edge, under the table.
    bar.DockAt(Form::DockEdge::Bottom);
}

// The record receives copies of handles and sizes, not links to the controls. After a picture gets
// a new DC, or the strip is moved or resized, the record keeps the old values until this runs
// again.
void TableForm::AttachDrawTargets() {
    AttachBackBuffer(&theback->Surface());
    TableDrawTargets& t = TableTargets();
    t.Screen = frmtableX->hDC();
    t.Strip = cmdcont->hDC();
    t.StripScaleWidth = cmdcont->ScaleWidth();
    t.StripScaleHeight = cmdcont->ScaleHeight();
    t.StripLeft = cmdcont->Left();
    // The lambda captures the strip's pointer alone and does not keep the control alive. Both the
    // destructor and the unload therefore clear `RefreshStrip`.
    PictureBox* strip = cmdcont;
    t.RefreshStrip = [strip] { strip->Refresh(); };
    // The values are assigned by position, so their order must follow the record's declaration.
    // The window comes last, as the `frmtable` member that the destructor compares with itself.
    TableControls() = {statbox, cmdlimit, cmdlimitback, pnlnum, this};
}

void TableForm::SizeBackBuffer() {
    // The cast drops a fraction, so 799.6 would give 799, and a size of zero or less becomes 1.
    // The picture is thus never asked to take an empty size.
    const int w = std::max(1, static_cast<int>(game.BackBufferWidth));
    const int h = std::max(1, static_cast<int>(game.BackBufferHeight));
    // An unchanged size skips the move and leaves the picture alone. The attachment below is
    // renewed in either case, because `Back` is a copy of the DC taken when the surface was
    // attached and may be out of date after a resize.
    if (theback->Surface().Width() != w || theback->Surface().Height() != h) theback->Move(0, 0, w, h);
    AttachBackBuffer(&theback->Surface());
}

void TableForm::FitToTable() {
    const int w = std::max(1, game.TableWidth);
    const int h = std::max(1, game.TableHeight);
    SetClientSize(w, h);
    frmtableX->setGeometry(0, 0, w, h);
    // The picture takes the size at once, also while the window is not shown yet.
    frmtableX->Screen().SetPixelSize(w, h);
    // The picture fills the whole client area, so it is put at the bottom of the stack once more;
    // above the other controls it would cover the panels and buttons.
    frmtableX->lower();
}

// The order matters: targets first, then the table format, then the options that show or hide
// controls, and the first paint last. Each step relies on what the earlier ones have set up.
void TableForm::Form_Load() {
    PaintSuspended = true;
    if (game.UserSetupShown) StartUpTableWindow(*this);
    // This has to come before the build. CreateTableBitmap makes its bitmaps compatible with the
    // `Screen` handle, and drawings sent to a handle that is still 0 would leave nothing behind.
    AttachDrawTargets();
    cmdCam->SetVisible(GetOption(OptCamouflageButton));
    // The multi-action option overrides the player's format by writing 6 into the current player
    // itself. The format held there before is not kept, so switching the option off does not bring
    // it back by itself.
    if (GetOption(OptMultiAction)) game.CurrentPlayer.TableFormat = 6;
    SetTableFormat(game.CurrentPlayer.TableFormat);
    WireStatistics(*this);
    MaximizeTableOnSmallScreen();
    const bool playButtons = GetOption(OptPlayButtons);
    for (Command3D* b : {cmdstand, cmdhit, cmdSplit, cmddouble}) b->SetVisible(playButtons);
    cmderror->SetVisible(GetOption(OptDealerErrorsOn));
    // With the option on, the button is visible but cannot be pressed yet; something else has to
    // enable it.
    cmderror->SetEnabled(false);
    // The error panels take their normal colours and show with the play check or the percentage on (the bet
    // panel only on the table that has one).
    game.ErrorPanel.BackColor = game.BetPanel.BackColor = game.ErrorBoxBackColor;
    game.ErrorPanel.ForeColor = game.BetPanel.ForeColor = game.ErrorBoxForeColor;
    // Either option is enough. The flags are only ever switched on here: with both options off
    // they keep the value they had, and ShowErrorPanels works from that.
    if (GetOption(OptWarningOnStrategyError) || GetOption(OptShowPercentCorrect))
        game.ErrorPanel.Visible = game.BetPanel.Visible = true;
    ShowErrorPanels();
    // The flag has to fall before the call below, since Form_Paint returns at once while it is set
    // and the window would miss its first picture.
    PaintSuspended = false;
    Form_Paint();
}

// The queued call is bound to this window as its context. If the window is destroyed before the
// event loop gets to it, Qt drops the call.
void TableForm::Form_Activate() {
    // Play starts once the code that showed the window (the start) has finished.
    QMetaObject::invokeMethod(this, [] { ActivateTable(); }, Qt::QueuedConnection);
}

// Reached both from the table picture's repaint and directly at the end of the load, so the check
// on `PaintSuspended` covers both ways in.
void TableForm::Form_Paint() {
    if (PaintSuspended) return;
    PaintTableWindow(*this);
}

void TableForm::Form_Resize() { ResizeTableWindow(*this); }

// `cancel` is left as it came, so the closing is not refused here. Unlike the destructor, the
// unload clears the targets without asking whose they are, because the program ends with this
// window. They go before the resources are released, so that a late drawing finds handle 0 instead
// of a picture on its way out.
void TableForm::Form_Unload(int& cancel) {
    (void)cancel;
    AttachBackBuffer(nullptr);
    TableTargets().Screen = 0;
    TableTargets().Strip = 0;
    TableTargets().RefreshStrip = nullptr;
    ReleaseProgramResources();
    // Every file is closed now. The program's own run ends here and then: a round being dealt or played below on
    // the stack would otherwise go on through its waits and card flights, for seconds, before the event loop
    // could return. Its status is the start's: 0, or an error when a drill start could not build the table.
    if (ProcessEndsWithWindow()) EndProcess(StartEndStatus());
    // Ends the program. quit() would ask every window to close first, and one that refuses left the program
    // running with nothing on screen. Outside an event loop (a start that ends early) there is nothing to end.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void TableForm::Form_KeyDown(int& keyCode, int shift) { TableKeyDown(keyCode, shift); }
void TableForm::Form_KeyUp(int& keyCode, int shift) { TableKeyUp(keyCode, shift); }
void TableForm::Form_KeyPress(int& keyAscii) { TableKeyPress(keyAscii); }

// The holder is a local static, made at the first call and shared by all callers. Using the
// reference creates and loads the window; `Peek` hands back the existing window or null, which
// suits code that must not start a build by accident.
FormRef<TableForm>& TableWindow() {
    static FormRef<TableForm> frmtable;
    return frmtable;
}

void ShowBuiltTable() {
    TableForm* w = TableWindow().Peek();
    if (!w) return;
    w->FitToTable();
    // The size is read after FitToTable, so it is the new table's. The copy is one to one from the
    // top left corner, without scaling; whatever the back buffer holds beyond that size is not
    // shown.
    const int width = w->frmtableX->width(), height = w->frmtableX->height();
    BitBlt(w->frmtableX->hDC(), 0, 0, width, height, w->theback->hDC(), 0, 0, SRCCOPY);
}

// All three conditions must hold. The width is a computed fraction, so the limit is written as
// below 1025: a 1024 pixel screen that comes out as 1024.3 still counts, which a test for at most
// 1024 would refuse.
bool TableWantsMaximizing(double screenWidthPixels) {
    return GetOption(OptHideTaskBar) && game.CurrentPlayer.TableSize == game.MaxTableSize &&
           screenWidthPixels < 1025;
}

void MaximizeTableOnSmallScreen() {
    const double scale = game.ScreenScale.ToDouble();
    // A scale of zero or less, as before it has been set, would make the division below
    // meaningless, so the window is left as it is.
    if (scale <= 0) return;
    // Example: a screen of 15360 twips with a scale of 1.25 gives 15360 / 1.25 / 12 = 1024 pixels,
    // which is narrow enough. With a scale of 1 the same screen gives 1280 and is not maximised.
    const double screenPixels = ScreenWidthTwips() / scale / 12;
    if (!TableWantsMaximizing(screenPixels)) return;
    if (TableForm* w = TableWindow().Peek()) w->SetWindowState(2);
}

// The card pictures and the clean-table piece are shrunk even when no window exists; just the back
// buffer and the window's own surface depend on one. A build has to follow before anything is
// drawn from these pictures again.
void ShrinkPictureBuffers() {
    CardArtHolders& art = CardArtPictures();
    for (PictureSurface* p : {&TablePaint().thetable, &art.set0bmpb, &art.set0bmpd, &art.set0bmpbx})
        p->SetPixelSize(100, 100);
    // The flag must fall together with the pictures, or later code would take the tray picture for
    // loaded and skip loading it.
    game.TrayPictureLoaded = false;
    TablePaint().thetable.Cls();
    art.set0bmpb.Cls();
    art.set0bmpbx.Cls();
    if (TableForm* w = TableWindow().Peek()) {
        // SizeBackBuffer undoes this at the next build: it finds 100 x 100 instead of the size
        // wanted, enlarges the picture and attaches it again.
        w->theback->Move(0, 0, 100, 100);
        w->theback->Cls();
        // The window's own surface is cleared too, but keeps its size.
        w->Surface().Cls();
    }
}

}  // namespace dmbj
