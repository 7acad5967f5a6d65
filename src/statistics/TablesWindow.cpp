/*
 * Paints one grid with a strategy table, the player's error counts or the custom tables, and turns
 * clicks on it into stored changes. A tab sets game.TablesKind, and RefreshTableGrid repaints
 * everything from the global game state, which must therefore be set before the window is shown.
 * The painted colours double as data: the click code reads grey and red back from the cells. A
 * strategy edit goes from the click through the picked colour and code to DoPop, then to the typed
 * box if a number is needed, and ends in StoreCell, which updates memory and file.
 */
#include "statistics/TablesWindow.h"

#include <cmath>

#include "geometry/TableWindow.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/Help.h"
#include "presentation/ErrorPanels.h"
#include "session/ColorScheme.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "statistics/CountsPage.h"
#include "strategy/ErrorTables.h"
#include "strategy/StrategyFile.h"
#include "windows/HelpBalloons.h"

namespace dmbj {

namespace {

constexpr ColorRef Green = RGB(0, 255, 0);
constexpr ColorRef Red = RGB(255, 0, 0);
constexpr ColorRef Cyan = RGB(0, 255, 255);
constexpr ColorRef Blue = RGB(0, 0, 255);
constexpr ColorRef Grey = RGB(192, 192, 192);
constexpr ColorRef White = RGB(255, 255, 255);
constexpr ColorRef Black = RGB(0, 0, 0);
constexpr double Px = 15;  // twips per pixel of this window's measures
constexpr int HelpContext = 26;

// Indexed by tab, giving the table kind. The two orders differ: tab 1, the soft hit/stand page, is
// kind 4, so neither number may be used for the other.
constexpr int TabKinds[7] = {0, 4, 1, 2, 3, 5, 6};

// Tool i + 1 gets entry i. The texts are compared with the colour key's captions to choose the
// visible tools and again in SetPickFor to choose a colour, so a wording changed here must be
// changed there too.
const char* const PopTools[14] = {"Hit",         "Stand",          "Double Down",    "No Double Down", "Split",
                                  "No Split",    "Play",           "Surrender",      "Hit < Value",    "DD >= Value",
                                  "Split >= Value", "Split < Value", "Surrender >= Value", "Remove Entry"};

// Null stands for a kind without a strategy table, such as the counts page, kind 6. Callers must
// test for it.
state::StrategyTable* StrategyTableOf(int kind) {
    switch (kind) {
        case 0: return &game.HardStandTable;
        case 1: return &game.HardDoubleTable;
        case 2: return &game.SoftDoubleTable;
        case 3: return &game.PairSplitTable;
        case 4: return &game.SoftStandTable;
        case 5: return &game.SurrenderTable;
        default: return nullptr;
    }
}

// Row and column are not checked here; the caller keeps them below TablesRowCount and ten.
int StrategyValue(int kind, int row, int col) {
    const state::StrategyTable* t = StrategyTableOf(kind);
    return t ? (*t)[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : 0;
}

// The comparison relies on the error views having the highest view numbers.
bool ErrorView(int view) { return view >= TablesView::PlayErrors; }

// The inner size, in pixels, of a window of inner size `design` that the screen's free area holds with its frame. The
// frame is taken to be the one the desktop draws around the table window (a window's own is known only once it
// shows).
QSize InnerSizeOnScreen(QSize design) {
    const QRect area = ScreenAvailableArea();
    if (area.isEmpty()) return design;
    QSize frame(0, 0);
    if (const TableForm* table = TableWindow().Peek(); table && table->isVisible())
        frame = table->frameGeometry().size() - table->geometry().size();
    // The smaller measure wins on each side. A 640 x 480 area and a 6 x 32 frame leave at most 634
    // x 448. Without a visible table window the frame counts as zero.
    return design.boundedTo(area.size() - frame);
}

// The colour keys' captions by kind: green, red, cyan, blue (empty: hidden).
std::array<QString, 4> KeyCaptions(int kind) {
    // The four texts belong to boxes 4, 5, 6 and 0 in that order. The refresh leaves box 0 hidden
    // when the fourth is empty.
    switch (kind) {
        case 0: case 4: return {QStringLiteral("Hit"), QStringLiteral("Stand"), QStringLiteral("Hit < Value"), QString()};
        case 1: case 2:
            return {QStringLiteral("Double Down"), QStringLiteral("No Double Down"), QStringLiteral("DD >= Value"), QString()};
        case 3:
            return {QStringLiteral("Split"), QStringLiteral("No Split"), QStringLiteral("Split >= Value"),
                    QStringLiteral("Split < Value")};
        case 5:
            return {QStringLiteral("Play"), QStringLiteral("Surrender"), QStringLiteral("Surrender >= Value"),
                    QStringLiteral("Surrender < Value")};
        default: return {};
    }
}

// The back colour of a strategy cell, and whether its text is white.
ColorRef CellColour(int kind, int v, bool& whiteText) {
    whiteText = false;
    // Values from -31999 to -31001 carry a reversed index, one that applies below the value
    // instead of from it upwards. The grid shows them as v + 31500.
    const bool reverse = (v >= -31999 && v <= -31001) || v == StrategyCell::ReverseVR;
    const bool hitStand = kind == 0 || kind == 4;
    // Never standing means hitting and never surrendering means playing, so Never is green in
    // those kinds. For doubling and splitting, Never is the refusal and turns red.
    if (v == StrategyCell::Never) return (hitStand || kind == 5) ? Green : Red;
    if (v == StrategyCell::Always) return (hitStand || kind == 5) ? Red : Green;
    if (reverse && (kind == 3 || kind == 5)) {
        whiteText = true;
        return Blue;
    }
    // Whatever is left counts as an index: plain numbers, special codes, and reversed values in
    // kinds other than splitting and surrender.
    return Cyan;
}

QString Description(int code) {
    // ReverseVR lies outside the special codes' own range and borrows the text of code 1017.
    return SpecialCodeText(code == StrategyCell::ReverseVR ? 1017 : code);
}

// Leaves the grid's current cell at r, c; code that relies on the current cell must set it again
// afterwards.
void SetCell(Grid& g, int r, int c, ColorRef back, ColorRef fore) {
    g.SetRow(r);
    g.SetCol(c);
    g.SetCellBackColor(back);
    g.SetCellForeColor(fore);
}

// Reading a colour moves the current cell too. The last pass of RefreshTableGrid uses this and
// recolours the cell it has just read.
ColorRef BackOf(Grid& g, int r, int c) {
    g.SetRow(r);
    g.SetCol(c);
    return g.CellBackColor();
}

}  // namespace

int TablesKindOfTab(int tab) { return tab >= 0 && tab <= 6 ? TabKinds[tab] : 0; }

// The inverse of TablesKindOfTab; a kind without a tab falls back to the first one.
int TabOfTablesKind(int kind) {
    for (int t = 0; t < 7; ++t)
        if (TabKinds[t] == kind) return t;
    return 0;
}

QString TablesTabCaptions(bool withCountsPage) {
    QString s = QStringLiteral("Hard Hit/Stand|Soft Hit/Stand|Hard Double Down|Soft Double Down|Split|Surrender");
    if (withCountsPage) s += QStringLiteral("|Insurance/Counts");
    return s;
}

// Row 0 is the highest hand: kind 0 runs 17, 16 down to 11 and ends with "2-10", kinds 2 and 4 run
// A9 to A2. The empty label of the hard doubling table's last row has an effect: the refresh greys
// a row without a label, and grey cells cannot be edited.
QString TablesRowLabel(int kind, int r) {
    static const char* const Pairs[10] = {"A,A", "10,10", "9,9", "8,8", "7,7", "6,6", "5,5", "4,4", "3,3", "2,2"};
    static const char* const Surrender[10] = {"17", "16", "15", "14", "13", "12", "9,9", "8,8", "7,7", "A,7"};
    if (r < 0 || r >= TablesRowCount(kind)) return {};
    switch (kind) {
        case 0: return r == 7 ? QStringLiteral("2-10") : QString::number(17 - r);
        case 1: return r == 7 ? QString() : QString::number(11 - r);
        case 2: case 4: return QStringLiteral("A") + QString::number(9 - r);
        case 3: return QString::fromLatin1(Pairs[r]);
        case 5: return QString::fromLatin1(Surrender[r]);
        default: return {};
    }
}

QString TablesTitle(int kind) {
    switch (kind) {
        case 0: return QStringLiteral("Hard Hit/Stand Table");
        case 4: return QStringLiteral("Soft Hit/Stand Table");
        case 1: return QStringLiteral("Hard Double Down");
        case 2: return QStringLiteral("Soft Double Down");
        case 3: return QStringLiteral("Splitting Pairs");
        case 5: return QStringLiteral("Surrender Table");
        default: return {};
    }
}

// Pairs and surrender have ten hands and the other tables eight. Kinds outside the tables have
// none, which makes loops over them do nothing.
int TablesRowCount(int kind) {
    if (kind == 3 || kind == 5) return 10;
    return kind >= 0 && kind <= 4 ? 8 : 0;
}

// The first character is dropped and up to three remain. A description starting " A - " gives " A
// -", is cut to " A" before the dash, and becomes "A". The padding keeps the two-character test
// valid for short descriptions.
QString SpecialCodeTag(int code) {
    QString head = Description(code).left(4);
    while (head.size() < 4) head += QLatin1Char(' ');
    if (head.mid(2, 2) == QStringLiteral(" -")) head = head.left(2);
    return head.mid(1).trimmed();
}

// A description's first character is left out of the list entry. ReverseVR keeps its whole text
// behind a blank instead, and ListSpecialActions trims before comparing, so the blank does not
// make a second entry.
QString SpecialActionEntry(int code) {
    const QString d = Description(code);
    if (code == StrategyCell::ReverseVR) return QLatin1Char(' ') + d;
    return d.mid(1);
}

TablesWindow::TablesWindow() : Form(QStringLiteral("frmtabhn")) {
    SetCaption(QStringLiteral("Error Table"));
    SetBorderStyle(3);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(1);

    auto panel = [](Container* in, const QString& name, int index, double l, double t, double w, double h,
                    const QString& caption = QString()) {
        auto* p = new Panel3D(in, name, index);
        p->Move(l, t, w, h);
        // A null caption means none was passed, so the panel's own is left alone; an empty but
        // non-null text would still be set.
        if (!caption.isNull()) p->SetCaption(caption);
        return p;
    };

    WebBar.Add(panel(this, QStringLiteral("WebBar"), 24, 0, 0, 9150, 300, QStringLiteral("     Archives")));
    WebBar(24).SetFontName(QStringLiteral("Verdana"));
    WebBar(24).SetAlignment(AlignLeftMiddle);
    WebBar(24).SetFontSize(8);
    WebBar.Add(panel(this, QStringLiteral("WebBar"), 25, 0, 285, 270, 6300));
    pnlunder = panel(this, QStringLiteral("pnlunder"), -1, 150, 30, 7785, 6675);

    // Inside pnlunder, places are twips as well.
    vtab2 = new IndexTab(pnlunder, QStringLiteral("vtab2"));
    vtab2->Move(0, 60, 7755, 5850);
    vtab2->SetCaption(TablesTabCaptions(true));
    G1 = new Grid(pnlunder, QStringLiteral("G1"));
    G1->Move(810, 1110, 6495, 3375);
    ddd.Add(panel(pnlunder, QStringLiteral("ddd"), 0, 3100, 690, 1620, 285, QStringLiteral(" Dealer's Up Card ")));
    ddd.Add(panel(pnlunder, QStringLiteral("ddd"), 1, 150, 2325, 600, 630, QStringLiteral("You Have")));
    for (int i : {0, 1}) ddd(i).SetFontSize(7);

    auto* key = new Frame3D(pnlunder, QStringLiteral("Frame3D1"), 2);
    key->Move(105, 4020, 2160, 1755);
    key->SetCaption(QStringLiteral("Color Key"));
    Frame3D1.Add(key);
    // The control numbers from top to bottom. Box 0 comes last and stands for the fourth colour,
    // which only some kinds have.
    const int keyIndex[4] = {4, 5, 6, 0};
    const char* const keyText[4] = {"Hit", "Stand", "Hit <= Value", "No Change"};
    for (int k = 0; k < 4; ++k) {
        auto* b = panel(key, QStringLiteral("boxt"), keyIndex[k], 180, 300 + 330 * k, 1800, 336,
                        QString::fromLatin1(keyText[k]));
        b->SetFontSize(7);
        boxt.Add(b);
        // The handler needs the control number, not the loop position, and captures its own copy
        // because k has changed by the time of a click.
        const int i = keyIndex[k];
        b->OnClick = [this, i] { ColorKeyClick(i); };
    }
    boxt(0).SetVisible(false);
    auto* special = new Frame3D(pnlunder, QStringLiteral("Frame3D1"), 3);
    special->Move(2325, 4020, 5130, 1755);
    special->SetCaption(QStringLiteral("Special Actions"));
    Frame3D1.Add(special);
    List1 = new Grid(special, QStringLiteral("List1"));
    List1->Move(165, 330, 4740, 1230);
    List1->SetCols(1);
    List1->SetRows(0);
    List1->SetFixedRows(0);
    List1->SetFixedCols(0);
    List1->SetColWidth(0, 4700);
    List1->SetGridLines(false);

    // Has the same place and size as the colour key frame, because the refresh shows one instead
    // of the other while drill marks are set.
    pnlMask = panel(pnlunder, QStringLiteral("pnlMask"), -1, 105, 4020, 2160, 1755,
                    QStringLiteral("Click a cell if you wish to use an index. Click again to turn it back off."));
    pnlMask->SetVisible(false);

    // The "Insurance/Counts" page.
    Panel3D1 = panel(pnlunder, QStringLiteral("Panel3D1"), -1, 75, 675, 7440, 5160);
    Panel3D1->SetVisible(false);
    auto grid = [this](const QString& name, double t, double h) {
        auto* g = new Grid(Panel3D1, name);
        g->Move(30, t, 7350, h);
        g->SetFixedCols(0);
        return g;
    };
    G10 = grid(QStringLiteral("G10"), 15, 1005);
    G10->SetCols(11);
    G10->SetRows(3);
    G10->SetFixedCols(1);
    G11 = grid(QStringLiteral("G11"), 1065, 780);
    G11->SetCols(8);
    G11->SetRows(3);
    G12 = grid(QStringLiteral("G12"), 1875, 780);
    G12->SetCols(8);
    G12->SetRows(3);
    G13 = grid(QStringLiteral("G13"), 2685, 780);
    G13->SetCols(10);
    G13->SetRows(3);
    // Rows 0 and 1 carry the title and the column heads, which leaves row 2 for the values.
    for (Grid* g : {G10, G11, G12, G13}) g->SetFixedRows(2);
    SSPanel2.Add(panel(Panel3D1, QStringLiteral("SSPanel2"), 6, 2190, 3525, 3015, 1620, QStringLiteral("Insurance Rule")));
    SSPanel2(6).SetAlignment(AlignCenterTop);
    const char* const rules[4] = {"Never Insure", "Red Seven Rule", "Use Insurance Decks Table", "Use Insurance Hand Table"};
    const double ruleWidth[4] = {2205, 2205, 2745, 2670};
    for (int i = 0; i < 4; ++i) {
        auto* o = new Option3D(&SSPanel2(6), QStringLiteral("opti"), i);
        o->SetCaption(QString::fromLatin1(rules[i]));
        o->Move(225, 345 + 300 * i, ruleWidth[i], 300);
        opti.Add(o);
    }

    cmdReset = new Command3D(pnlunder, QStringLiteral("cmdReset"));
    cmdReset->SetCaption(QStringLiteral("&Reset"));
    cmdReset->Move(3060, 5955, 1380, 390);
    cmdReset->OnClick = [this] { ResetClick(); };
    cmdShow = new Command3D(pnlunder, QStringLiteral("cmdShow"));
    cmdShow->SetCaption(QStringLiteral("&Show Tables"));
    cmdShow->Move(4560, 5955, 1380, 390);
    cmdShow->SetVisible(false);
    cmdShow->OnClick = [this] { ShowClick(); };
    cmdexit = new Command3D(pnlunder, QStringLiteral("cmdexit"));
    cmdexit->SetCaption(QStringLiteral("E&xit"));
    cmdexit->Move(6060, 5955, 1380, 390);
    cmdexit->OnClick = [this] { ExitClick(); };
    cmdexit->SetCancel(true);  // Esc closes the window as Exit does

    // Controls of the window over pnlunder.
    SSPanel1.Add(panel(this, QStringLiteral("SSPanel1"), 5, 1845, 4320, 2295, 1440, QStringLiteral("Table Reset Rules")));
    SSPanel1.Add(panel(this, QStringLiteral("SSPanel1"), 6, 4350, 4320, 2295, 1440, QStringLiteral("Display")));
    const char* const ruleCaptions[3] = {"At DMBJ startup", "At new session", "Only when reset hit"};
    const char* const displayCaptions[3] = {"Play Errors", "Drill Errors", "Both"};
    for (int i = 0; i < 3; ++i) {
        SSPanel1(5).SetAlignment(AlignCenterTop);
        SSPanel1(6).SetAlignment(AlignCenterTop);
        auto* a = new Option3D(&SSPanel1(5), QStringLiteral("opta"), i);
        a->SetCaption(QString::fromLatin1(ruleCaptions[i]));
        a->Move(210, 350 * (i + 1), 1950, 300);
        // A click that reports 0 comes from a button being switched off and is ignored, so one
        // change of rule saves the record once.
        a->OnClick = [this, i](int value) {
            if (value != 0) ResetRuleClick(i);
        };
        opta.Add(a);
        auto* b = new Option3D(&SSPanel1(6), QStringLiteral("optb"), i);
        b->SetCaption(QString::fromLatin1(displayCaptions[i]));
        b->Move(210, 350 * (i + 1), 1950, 300);
        b->OnClick = [this, i](int value) {
            if (value != 0) ErrorDisplayClick(i);
        };
        optb.Add(b);
    }
    pnlsys.Add(panel(this, QStringLiteral("pnlsys"), 0, 2205, 4725, 4320, 585,
                     QStringLiteral("Green cells signify hands that will be drilled. Click on a cell to change the color.")));
    pnlsys.Add(panel(this, QStringLiteral("pnlsys"), 1, 1905, 90, 4770, 585,
                     QStringLiteral("Click on a cell with the right mouse button.")));
    for (int i : {0, 1}) pnlsys(i).SetVisible(false);
    bluebox = new TextBox(this, QStringLiteral("bluebox"));
    bluebox->Move(7905, 1905, 480, 288);
    bluebox->SetVisible(false);
    bluebox->SetBackColor(Cyan);
    bluebox->SetText(QStringLiteral(" "));
    bluebox->OnKeyPress = [this](int& key) {
        // Enter and Esc both store what was typed; Esc does not bring the old entry back.
        if (key == 13 || key == 27) CommitCellEdit();
    };
    // Leaving the box stores the entry as well. Once a key has committed it the box is hidden, and
    // CommitCellEdit returns at once for a hidden box.
    bluebox->OnLostFocus = [this] { CommitCellEdit(); };
    cmdhelp = new CommandButton(this, QStringLiteral("cmdhelp"));
    cmdhelp->SetCaption(QStringLiteral("?"));
    cmdhelp->Move(0, 0, 525, 555);
    cmdhelp->OnClick = [this] {
        // No balloon stays over the window while the help covers it.
        HideHelpBalloon();
        SetMousePointer(MousePointer::Hourglass);
        ShowHelpTopic(game.AppFolder, HelpContextID());
        SetMousePointer(MousePointer::Default);
    };
    cmdball = new PictureButton(this, QStringLiteral("cmdball"));
    cmdball->SetCaption(QStringLiteral("i"));
    cmdball->Move(0, 0, 480, 465);
    cmdball->OnClick = [this] { BalloonsClick(); };

    BBar = new Toolbar(this, QStringLiteral("BBar"));
    Band& pop = BBar->AddBand(QStringLiteral("Pop"), BandType::Popup);
    // The tools are named "1" to "14", and PopChoice gets that name back as a number.
    for (int i = 0; i < 14; ++i) pop.AddTool(QString::number(i + 1), QString::fromLatin1(PopTools[i]));
    BBar->AddBand(QStringLiteral("Spec"), BandType::Popup);
    pop.AddTool(QStringLiteral("15"), QStringLiteral("Special Conditions")).SetSubBand(QStringLiteral("Spec"));
    BBar->OnToolClick = [this](const QString& name) {
        const int id = name.toInt();
        QString caption;
        // The click passes only the tool's name, so both bands are searched for its caption. Names
        // do not clash: actions use 1 to 15 and special conditions their codes above 1000.
        for (Band* band : {BBar->FindBand(QStringLiteral("Pop")), BBar->FindBand(QStringLiteral("Spec"))})
            if (band)
                if (Tool* t = band->FindTool(name)) caption = t->Caption();
        PopChoice(caption, id);
    };
    BBar->SetVisible(false);

    G1->OnMouseDown = [this](int button, int shift, double x, double y) { HandleTableGridClick(button, shift, x, y); };
    vtab2->OnClick = [this] { TabChange(); };
}

void TablesWindow::Form_Load() {
    // 1. Size: the design's, as far as the screen holds it (a 640 x 480 screen holds less; the steps below place
    // the controls by the inner size).
    SetWidth(9660);
    SetHeight(7170 + 12 * Px);
    const QSize inner = InnerSizeOnScreen(size());
    // Only a screen too small for the design changes the size. The placing steps below read the
    // inner size, so this must come before them.
    if (inner != size()) SetClientSize(inner.width() * Px, inner.height() * Px);
    // 2. The right-click hint, by the view the previous showing left.
    pnlsys(1).SetVisible(game.TablesViewMode != 0 && game.ErrorTablesMode != 0);
    if (game.CustomTablesMode || game.TablesShowErrors) pnlsys(1).SetVisible(false);
    // 3. Every control moves 30 right and 25 down in its container's measure (pixels for the window's own).
    for (Control* c : Controls()) {
        if (c == BBar) continue;
        // The shift differs by container: pnlunder, on the window, goes from 150 to 600, while G1,
        // inside it, goes from 810 to 840.
        const bool own = c->ContainerOf() == static_cast<Container*>(this);
        c->Move(c->Left() + (own ? 30 * Px : 30), c->Top() + (own ? 25 * Px : 25));
    }
    // 4. The two bars along the top and the left edge.
    WebBar(24).Move(9 * Px, 9 * Px);
    // The bars get absolute places after the shift above, which moved them along with everything
    // else.
    WebBar(25).Move(9 * Px, 27 * Px);
    // 5. Colours of the scheme (the two bars take its bar colour).
    ApplyColorScheme(*this);
    for (int i : {24, 25}) WebBar(i).SetForeColor(White);
    // 6. Colour key.
    boxt(4).SetBackColor(Green);
    boxt(5).SetBackColor(Red);
    boxt(6).SetBackColor(Cyan);
    boxt(0).SetBackColor(Black);
    // 7. pnlunder centred across the window.
    pnlunder->SetLeft((ScaleWidth() - pnlunder->Width()) / 2);
    // 8. The view.
    game.TablesViewMode = game.ErrorTablesMode;
    // The button switches between two sets of contents, so a plain strategy view, which has only
    // one, does not show it.
    cmdShow->SetVisible(game.ErrorTablesMode > 1 || game.CustomTablesMode);
    // 9. Grid G1: room for eleven columns and eleven rows and a margin.
    G1->SetFormatString(QStringLiteral("|2|3|4|5|6|7|8|9|X|A"));
    G1->SetRows(11);
    G1->SetFixedRows(1);
    G1->SetFixedCols(1);
    // Column 0 takes the hands and columns 1 to 10 the dealer's cards 2 to 9, X and A, so grid
    // column c is strategy column c - 1. Equal widths are required: HandleTableGridClick divides
    // by the width of column 0 to find the cell.
    for (int c = 0; c <= 10; ++c) {
        G1->SetColWidth(c, 600);
        G1->SetColAlignment(c, GridAlignCenter);
    }
    for (int r = 0; r <= 10; ++r) G1->SetRowHeight(r, 255);
    G1->SetTop(1110);
    G1->SetWidth(11 * G1->ColWidth(0) + 4 * Px);
    // Eleven rows of 255 and two pixels make 2835. Row heights must be equal for the same reason
    // as the widths.
    G1->SetHeight(11 * G1->RowHeight(0) + 2 * Px);
    // 10. The counts page's title rows merge.
    for (Grid* g : {G10, G11, G12, G13}) g->SetMergeRow(0, true);
    // 11. The player's choices.
    const int rule = std::clamp<int>(game.CurrentPlayer.ErrorResetRule, 0, 2);
    // The clamps keep a stored number outside 0 to 2 from addressing an option button that does
    // not exist.
    const int display = std::clamp<int>(game.CurrentPlayer.ErrorDisplay, 0, 2);
    opta(rule).SetValue(true);
    optb(display).SetValue(true);
    // If setting the display option raises its click, ErrorDisplayClick may have changed the mode,
    // so the view is matched to it again before the grid is filled.
    game.TablesViewMode = game.ErrorTablesMode;
    // 12. The grid.
    if (game.ErrorTablesMode == -1 || game.TablesStartTab <= 0) {
        // No tab is chosen on this path, so the kind stays as the caller set it.
        RefreshTableGrid();
    } else {
        const int tab = std::clamp(game.TablesStartTab, 0, vtab2->NumTabs() - 1);
        // Choosing the tab that is already current would not announce a change, so the refill is
        // called directly.
        if (vtab2->CurrentTab() == tab) TabChange();
        else vtab2->SetCurrentTab(tab);
    }
    // 13. The help and balloon buttons in the lower right corner.
    const double W = ScaleWidth() / Px, H = ScaleHeight() / Px;
    cmdhelp->Move((W - 41) * Px, (H - 38) * Px, 34 * Px, 36 * Px);
    // The button ends 46 pixels above the lower edge and the help button starts at 38, which
    // leaves a gap of 8 pixels between them.
    cmdball->Move((W - 32 - 8) * Px, (H - 36 - 31 - 10) * Px, 32 * Px, 31 * Px);
    // 14. Counts page headings.
    BuildCountsPageHeadings();
    // 15. The in-cell box is one cell big.
    bluebox->SetWidth(G1->ColWidth(1) - Px);
    // One pixel less than the cell in each direction leaves the grid lines visible around the box.
    bluebox->SetHeight(G1->RowHeight(1) - Px);
    // 16.
    if (game.TablesViewMode == 0) cmdhelp->SetVisible(false);
    // 17. Counts page values and the starting counts by decks.
    BuildCountsPageValues();
    // 18.
    pnlunder->SetBackColor(static_cast<ColorRef>(game.SchemeBackColor));
    // 19. The editor's look.
    if (game.TablesViewMode == -1 || game.CustomTablesMode) {
        G1->SetEnabled(true);
        G1->SetBackColor(Black);
    }
    // Without tabs the table cannot be changed in the editor, so the caller's kind holds until the
    // window closes. This also matches the popup, whose conditions are added once for the kind
    // found at load.
    if (game.TablesViewMode == -1 && !game.CustomTablesMode) vtab2->SetVisible(false);
    // 20.
    List1->SetBackColor(Cyan);
    // 21. The special conditions of the editor's popup.
    Band& spec = BBar->Bands(QStringLiteral("Spec"));
    std::vector<int> codes = {1015, 1016, 1017, 1018};
    if (game.CurrentPlayStrategy.TrueCountMethod == 2) codes.insert(codes.end(), {1010, 1011, 1042});
    // Indexed by table kind, not by tab. The counts page, kind 6, adds no conditions of its own.
    static const std::vector<int> ByKind[7] = {
        {1003, 1004, 1006, 1007, 1009, 1012, 1014, 1019, 1021, 1022, 1023, 1024, 1033, 1034, 1035, 1036, 1037, 1039, 1042},
        {1005, 1020, 1025, 1026, 1027, 1028, 1039, 1042},
        {1025, 1026, 1027, 1028},
        {1038},
        {1008, 1021, 1022, 1023, 1024},
        {1001, 1002, 1029, 1030, 1031, 1032, 1042},
        {}};
    for (int code : ByKind[std::clamp(game.TablesKind, 0, 6)]) codes.push_back(code);
    for (int code : codes) {
        const QString name = QString::number(code);
        // The lists overlap: with TrueCountMethod 2, code 1042 comes in once from there and again
        // from kind 0, but gets a single tool.
        if (!spec.FindTool(name)) spec.AddTool(name, SpecialCodeText(code));  // each code once
    }
    // 22.
    pnlsys(0).SetVisible(game.CustomTablesMode);
    // 23.
    SetHelpContextID(HelpContext);
}

void TablesWindow::Form_Activate() {
    ColorBalloonButton(*cmdball, !GetOption(OptBalloonsOff));
    game.TablesHwnd = hWnd();
    // The balloons explain this window's controls while it is open.
    BlnSetParent(this);
    // The box belongs to the window and the grid to pnlunder, so raising the grid afterwards does
    // not cover the box.
    bluebox->ZOrder(0);
    G1->ZOrder(0);
}

void TablesWindow::Form_Unload(int& cancel) {
    (void)cancel;
    // The balloons were bound to this window in Form_Activate and need the table again before it
    // goes.
    AttachHelpBalloonToTable();
}

// Switches the balloons themselves, not only the stored choice, and recolours the button.
void TablesWindow::BalloonsClick() { ToggleHelpBalloons(*cmdball); }

// Rebuilds the whole page and has to run after any change of kind, view or mode. The order counts:
// cells first get their numbers and colours, then ListSpecialActions turns code numbers into tags,
// and only then are the texts of cells without an index removed by colour.
void TablesWindow::RefreshTableGrid() {
    const int kind = game.TablesKind;
    const int view = game.TablesViewMode;
    const bool errors = ErrorView(view);
    Grid& g = *G1;
    // 1.
    g.SetRedraw(false);
    // 2.
    Band& pop = BBar->Bands(QStringLiteral("Pop"));
    // All actions are hidden first; the last step shows those whose captions the colour key uses
    // for this kind.
    for (int i = 1; i <= 14; ++i) pop.Tools(QString::number(i)).SetVisible(false);
    // 3.
    if (!errors) {
        SSPanel1(5).SetVisible(false);
        SSPanel1(6).SetVisible(false);
        Frame3D1(2).SetVisible(true);
        Frame3D1(3).SetVisible(true);
        cmdReset->SetVisible(false);
        // While drill marks are being set the colour key gives way to the hint on how to click.
        if (game.DrillMarkModeA || game.DrillMarkModeB) {
            Frame3D1(2).SetVisible(false);
            pnlMask->SetVisible(true);
        }
    } else {
        SSPanel1(5).SetVisible(true);
        SSPanel1(6).SetVisible(true);
        Frame3D1(2).SetVisible(false);
        Frame3D1(3).SetVisible(false);
        cmdReset->SetVisible(true);
    }
    // 4. The tabs.
    const bool seven = !errors && !game.DrillMarkModeA && !game.DrillMarkModeB && !game.CustomTablesMode &&
                       !game.TablesShowErrors;
    // The counts page is offered only with the plain strategy tables. The caption is replaced only
    // when it differs, so an ordinary refresh does not disturb the tab choice.
    if (vtab2->Caption() != TablesTabCaptions(seven)) {
        const int keep = TabOfTablesKind(kind);
        vtab2->SetCaption(TablesTabCaptions(seven));
        // The counts page has no place among six tabs: its position 6 is not below 6, and the
        // choice is left alone.
        if (keep < vtab2->NumTabs() && vtab2->CurrentTab() != keep) {
            // Choosing the tab of the kind on show keeps the kind: no refill from the tab's click.
            auto handler = vtab2->OnClick;
            // With the handler in place, choosing a tab would call TabChange and start this
            // refresh again from inside itself.
            vtab2->OnClick = nullptr;
            vtab2->SetCurrentTab(keep);
            vtab2->OnClick = handler;
        }
    }
    // Seven tabs at four a row and six at three a row both take two rows, so the grid below keeps
    // its place.
    vtab2->SetTabsPerRow(seven ? 4 : 3);
    // 5.
    Panel3D1->SetVisible(kind == 6);
    // 6.
    boxt(0).SetCaption(QString());
    boxt(0).SetVisible(false);
    // 7. Blank what lies outside the kind's reach.
    for (int r = 1; r <= 10; ++r) {
        g.SetTextMatrix(r, 0, QString());
        // Rows 9 and 10 exist only for pairs and surrender. Greyed here, they look empty for the
        // eight-row kinds and are filled again below for the others.
        if (r >= 9)
            for (int c = 1; c <= 10; ++c) {
                g.SetTextMatrix(r, c, QString());
                SetCell(g, r, c, Grey, Black);
            }
    }
    // Cells that are not filled below must hold no code, or ListSpecialActions would work with
    // those of the table shown before.
    GridCellCodes.fill(std::nullopt);
    // 8. The cells.
    QString title;
    if (kind >= 0 && kind <= 5) {
        const auto keys = KeyCaptions(kind);
        boxt(4).SetCaption(keys[0]);
        boxt(5).SetCaption(keys[1]);
        boxt(6).SetCaption(keys[2]);
        if (!keys[3].isEmpty()) {
            boxt(0).SetCaption(keys[3]);
            boxt(0).SetBackColor(Blue);
            boxt(0).SetForeColor(White);
            boxt(0).SetVisible(true);
        }
        const auto& e = game.PlayerErrorTables;
        for (int r = 0; r < TablesRowCount(kind); ++r) {
            for (int c = 0; c < 10; ++c) {
                const int strategy = StrategyValue(kind, r, c);
                const auto cell = static_cast<std::size_t>(ErrorTablesRecord::CellIndex(r, c, kind));
                // Counts are added in full integers: two tables near the 16-bit limit cannot overflow.
                int v = strategy;
                // The value shown depends on the view, while the plain strategy value stays the
                // default for views that show no errors.
                if (view == TablesView::PlayErrors) v = e.PlayErrors[cell];
                else if (view == TablesView::DrillErrors) v = e.DrillErrors[cell];
                else if (view == TablesView::BothErrors) v = int{e.PlayErrors[cell]} + int{e.DrillErrors[cell]};
                if (game.CustomTablesMode && cmdShow->Caption() == QStringLiteral("&Show Tables")) {
                    const int custom = game.CurrentPlayer.CustomTable(r, c, kind);
                    // The custom tables use Never for green and Always for red in every kind, as
                    // DoPop writes them. CellColour has it the other way round for kinds 1 to 3,
                    // so the sign is turned, which needs the two codes to be negatives of each
                    // other.
                    v = (kind == 1 || kind == 2 || kind == 3) ? -custom : custom;
                }
                // The strategy's own code is kept even when the cell shows an error count or a
                // custom entry.
                GridCellCodes[static_cast<std::size_t>(10 * r + c)] = strategy;
                QString text;
                // Error counts always show as numbers, however large; strategy values only inside the index range.
                if (errors ? v != 0 : (v > -31000 && v < 31000)) text = QString::number(v);
                bool whiteText = false;
                ColorRef back = CellColour(kind, v, whiteText);
                // Takes the offset off a reversed index: -31490 shows as 10 and -31512 as -12. The
                // range test above had left the text empty.
                if ((kind == 3 || kind == 5) && v > -32000 && v < -31000) text = QString::number(v + 31500);
                if (errors) whiteText = false;
                g.SetTextMatrix(r + 1, c + 1, text);
                // Any mark other than -1 greys the cell. The click handler reads that grey back to
                // decide which way to switch the mark.
                if (game.DrillMarkModeA &&
                    game.PlayMaskA.Cells[static_cast<std::size_t>(PlayMaskRecord::CellIndex(r, c, kind))] != -1)
                    back = Grey;
                if (game.DrillMarkModeB &&
                    game.PlayMaskB.Cells[static_cast<std::size_t>(PlayMaskRecord::CellIndex(r, c, kind))] != -1)
                    back = Grey;
                SetCell(g, r + 1, c + 1, back, whiteText ? White : Black);
            }
        }
        for (int r = 0; r < TablesRowCount(kind); ++r) g.SetTextMatrix(r + 1, 0, TablesRowLabel(kind, r));
        title = TablesTitle(kind);
    }
    // 9.
    ListSpecialActions();
    // 10.
    WebBar(24).SetCaption(QStringLiteral("    ") + game.StrategyName + QStringLiteral(": ") + title);
    // 11.
    if (view == TablesView::Editor) {
        // Each refresh sets the pick back to green, so a pick made for one table is not carried to
        // another, where the same colour can need the opposite code.
        cmdhelp->SetVisible(true);
        PickColor = Green;
        PickCode = (kind == 0 || kind == 4 || kind == 5) ? StrategyCell::Never : StrategyCell::Always;
    }
    // 12.
    SetMousePointer(MousePointer::Default);
    // 13.
    if (!errors) {
        // Only index cells keep a text, since red and green say everything by colour. Special
        // codes sit in cyan or blue cells, so the tags written by ListSpecialActions survive this
        // pass.
        for (int r = 1; r <= 10; ++r) {
            const bool noLabel = g.TextMatrix(r, 0).isEmpty();
            for (int c = 1; c <= 10; ++c) {
                const ColorRef back = BackOf(g, r, c);
                if (back != Cyan && back != Blue) g.SetTextMatrix(r, c, QString());
                if (back != Blue) g.SetCellForeColor(Black);
                // Catches a row inside the kind's reach that has no hand, such as the eighth row
                // of hard doubling.
                if (noLabel) g.SetCellBackColor(Grey);
            }
        }
        for (int i : {4, 5, 6}) boxt(i).SetVisible(true);
        List1->SetVisible(true);
    } else {
        SetHelpContextID(HelpContext);
        cmdhelp->SetVisible(true);
        SetCaption(QStringLiteral("Error Table: ") + title);
        for (int i : {4, 5, 6, 0}) boxt(i).SetVisible(false);
        List1->SetVisible(false);
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                const QString text = g.TextMatrix(r, c);
                g.SetRow(r);
                g.SetCol(c);
                // Replaces the strategy colours chosen above: in an error view red means at least
                // one error and grey none.
                if (text.isEmpty() || text == QStringLiteral("0")) {
                    g.SetCellBackColor(Grey);
                    g.SetTextMatrix(r, c, QString());
                } else {
                    g.SetCellBackColor(Red);
                }
                g.SetCellForeColor(Black);
            }
    }
    // 14. The popup offers the actions of the colour key.
    for (int i : {4, 5, 6, 0}) {
        // A tool becomes visible only if its caption equals that of a key box. An empty caption
        // means that this kind does not use the box.
        const QString caption = boxt(i).Caption();
        if (caption.isEmpty()) continue;
        for (int t = 1; t <= 14; ++t)
            if (pop.Tools(QString::number(t)).Caption() == caption) pop.Tools(QString::number(t)).SetVisible(true);
    }
    // 15.
    g.SetRedraw(true);
}

// Collects each special condition on show once and replaces its number in the cell with a short
// tag. It reads the grid's texts and GridCellCodes together, so both must be up to date for every
// cell that has a text.
void TablesWindow::ListSpecialActions() {
    // Views above 1 show error counts, which would be mistaken for codes once they passed 1000.
    if (game.TablesViewMode > 1) return;
    QStringList entries;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            if (G1->TextMatrix(r, c).isEmpty()) continue;
            // Grid rows and columns start at 1 and the codes at 0: row 3, column 5 reads element
            // 24.
            const auto& code = GridCellCodes[static_cast<std::size_t>(10 * (r - 1) + (c - 1))];
            // Special conditions lie from 1001 to 1099; ordinary indexes and the Never and Always
            // markers fall outside.
            if (!code || *code <= 1000 || *code >= 1100) continue;
            // Codes without a description (none in a loaded strategy) keep their number.
            if (Description(*code).isEmpty()) continue;
            const QString entry = SpecialActionEntry(*code);
            bool present = false;
            for (const QString& e : entries)
                if (e.trimmed() == entry.trimmed()) present = true;
            if (!present) entries << entry;
            G1->SetTextMatrix(r, c, SpecialCodeTag(*code));
        }
    // With no entries this sets zero rows, which also clears what the previous table had listed.
    List1->SetRows(static_cast<int>(entries.size()));
    for (int i = 0; i < entries.size(); ++i) List1->SetTextMatrix(i, 0, entries[i]);
}

QStringList TablesWindow::SpecialActions() const {
    QStringList out;
    for (int i = 0; i < List1->Rows(); ++i) out << List1->TextMatrix(i, 0);
    return out;
}

// Setting the kind before the refresh is what changes the table; the refresh itself shows or hides
// the counts panel. The grid is hidden here because that panel takes its place.
void TablesWindow::TabChange() {
    const int tab = vtab2->CurrentTab();
    const bool counts = tab == 6;
    G1->SetVisible(!counts);
    ddd(1).SetVisible(!counts);
    game.TablesKind = TablesKindOfTab(tab);
    RefreshTableGrid();
}

void TablesWindow::ShowClick() {
    // The caption is the button's state: "&Show Tables" means errors or custom entries are on
    // show. RefreshTableGrid tests the same text for custom tables, so the caption must change
    // before each refresh.
    if (cmdShow->Caption() == QStringLiteral("&Show Tables")) {
        if (game.CustomTablesMode) {
            cmdShow->SetCaption(QStringLiteral("&Show Custom"));
            game.TablesViewMode = TablesView::StrategyWithCustom;
        } else {
            cmdShow->SetCaption(QStringLiteral("&Show Errors"));
            game.TablesViewMode = TablesView::Strategy;
        }
        Frame3D1(3).ZOrder(0);
        Frame3D1(2).ZOrder(0);
        pnlsys(0).SetVisible(false);
        RefreshTableGrid();
        return;
    }
    cmdShow->SetCaption(QStringLiteral("&Show Tables"));
    // The stored display choices 0, 1 and 2 become the modes 2, 3 and 4. Custom tables always
    // return to the editor mode.
    game.ErrorTablesMode = game.CustomTablesMode ? -1 : std::clamp<int>(game.CurrentPlayer.ErrorDisplay, 0, 2) + 2;
    game.TablesViewMode = game.ErrorTablesMode;
    // The page being left has no counterpart among the error tables, so the first tab is chosen,
    // and its click does the refill.
    if (game.TablesKind == 6) {
        vtab2->SetCurrentTab(0);
        return;
    }
    pnlsys(0).ZOrder(0);
    pnlsys(0).SetVisible(game.CustomTablesMode);
    RefreshTableGrid();
}

// Returns false when the player declines, with nothing changed. Otherwise the figures in memory,
// in the player record and those set aside for an unfinished round are all zeroed before the
// counters and tables are saved, so none of them can bring old values back.
bool TablesWindow::ResetClick() {
    // Nothing can be undone after this: ask first.
    if (MsgBox(QStringLiteral("Reset every error table and the play and bet counters to zero?"), vbYesNo | 32,
               QStringLiteral("Reset")) != vbYes)
        return false;
    SetMousePointer(MousePointer::Hourglass);
    ClearPlayerErrorTables();
    game.PlayDecisionCount = 0;
    game.PlayErrorCount = 0;
    game.BetDecisionCount = 0;
    game.BetErrorCount = 0;
    for (auto& kind : game.DecisionCounts) kind = {0, 0};
    game.CurrentPlayer.DecisionCounts.fill(0);
    // Reset during a round: the figures stored while the round is unfinished are reset as well.
    game.BetStatsBeforePendingRound.DecisionCounts.fill(0);
    game.BetStatsBeforePendingRound.AccuracyCounts.fill(0);
    game.ErrorPanel.Caption = QStringLiteral("100%");
    game.BetPanel.Caption = QStringLiteral("100%");
    ShowErrorPanels();
    SaveDecisionCounters();
    SaveAndReportErrorTables();
    RefreshTableGrid();
    SetMousePointer(MousePointer::Default);
    return true;
}

void TablesWindow::ResetRuleClick(int index) {
    // An index outside the three buttons is dropped, so the record only ever receives 0 to 2 from
    // here.
    if (index < 0 || index > 2) return;
    game.CurrentPlayer.ErrorResetRule = static_cast<std::int16_t>(index);
    SavePlayerRecord();
}

void TablesWindow::ErrorDisplayClick(int index) {
    if (index >= 0 && index <= 2) {
        game.CurrentPlayer.ErrorDisplay = static_cast<std::int16_t>(index);
        // The mode changes only while error tables are on show. In the editor or a strategy view
        // the choice is just stored for the next time.
        if (game.ErrorTablesMode > 0) game.ErrorTablesMode = index + 2;
        game.TablesViewMode = game.ErrorTablesMode;
        SavePlayerRecord();
    }
    RefreshTableGrid();
}

void TablesWindow::ExitClick() {
    // A number still in the box would be lost with the window, so it is stored first.
    CommitCellEdit();
    Unload();
}

// Cells are numbered row by row: with eleven columns, row 2 and column 3 give 25.
int TablesWindow::GetGridCellIndex(int row, int col) const { return G1->Cols() * row + col; }

void TablesWindow::HandleTableGridClick(int button, int /*shift*/, double x, double y) {
    const double rowHeight = G1->RowHeight(0), colWidth = G1->ColWidth(0);
    if (rowHeight <= 0 || colWidth <= 0) return;
    // Both the position and the row height are whole numbers at the division, which drops the
    // rest: 600 at a height of 255 is row 2.
    ClickRow = static_cast<int>(std::lround(y)) / static_cast<int>(rowHeight);
    ClickCol = static_cast<int>(std::lround(x)) / static_cast<int>(colWidth);
    // Row and column 0 are headings, and the grid's margin can give 11; neither is a cell. The
    // position stays in members because the popup's choice arrives later.
    if (ClickRow <= 0 || ClickCol <= 0 || ClickRow > 10 || ClickCol > 10) return;
    const int kind = game.TablesKind;
    if (game.DrillMarkModeB || game.DrillMarkModeA) {
        G1->SetRow(ClickRow);
        G1->SetCol(ClickCol);
        if (kind >= 0 && kind <= 5) {
            // If both mark modes are on, mask B takes the click.
            PlayMaskRecord& mask = game.DrillMarkModeB ? game.PlayMaskB : game.PlayMaskA;
            auto& mark = mask.Cells[static_cast<std::size_t>(PlayMaskRecord::CellIndex(ClickRow - 1, ClickCol - 1, kind))];
            // The mark is switched by what the cell shows: grey, not marked, becomes -1, and any
            // other colour becomes 0.
            mark = G1->CellBackColor() == Grey ? -1 : 0;
            // The strategies are loaded again before the repaint, so the grid shows the tables as
            // they stand after the load.
            LoadPlayingStrategies();
            RefreshTableGrid();
        }
        return;
    }
    if (game.TablesViewMode == TablesView::Editor) {
        // An open box still belongs to the previous cell. It is stored before DoPop replaces the
        // edit position.
        CommitCellEdit();
        G1->SetRow(ClickRow);
        G1->SetCol(ClickCol);
        // Grey cells lie outside the current table and have no entry to edit.
        if (G1->CellBackColor() == Grey) return;
        // The right button asks which action to set, while the left applies the colour picked
        // last. Custom tables have no menu, since their cells only switch between two colours.
        if (button == 2 && !game.CustomTablesMode) BBar->PopupMenu(QStringLiteral("Pop"));
        else DoPop();
    }
}

// Turns an action's caption into the colour to paint and the code to store. "Stand" on a hard
// table gives red and Always, "No Split" on the pairs gives red and Never. Code 0 and the reversed
// offset are no final values: they tell DoPop to ask for a number.
void TablesWindow::SetPickFor(const QString& caption) {
    const int kind = game.TablesKind;
    const bool greenNever = kind == 0 || kind == 4 || kind == 5;
    static const QStringList GreenSide = {QStringLiteral("Hit"), QStringLiteral("Split"), QStringLiteral("Double Down"),
                                          QStringLiteral("Play")};
    static const QStringList RedSide = {QStringLiteral("Stand"), QStringLiteral("Surrender"),
                                        QStringLiteral("No Double Down"), QStringLiteral("No Split")};
    bluebox->SetForeColor(Black);
    if (GreenSide.contains(caption)) {
        PickColor = Green;
        PickCode = greenNever ? StrategyCell::Never : StrategyCell::Always;
    } else if (RedSide.contains(caption)) {
        PickColor = Red;
        PickCode = greenNever ? StrategyCell::Always : StrategyCell::Never;
    } else if (caption == QStringLiteral("Split < Value")) {
        PickColor = Blue;
        PickCode = 0;
        if (kind == 3) {
            // The typed number is added to this offset later, which puts the entry in the reversed
            // range that CellColour paints blue.
            PickCode = StrategyCell::ReverseIndexOffset;
            bluebox->SetForeColor(White);
        }
    } else {
        // Captions not named above, the "Value" actions among them, need a number and start from
        // code 0.
        PickColor = Cyan;
        PickCode = 0;
    }
}

void TablesWindow::ColorKeyClick(int index) {
    // Must come before the pick changes: CommitCellEdit adds PickCode to the typed number, and a
    // new pick would store the old entry in the wrong form.
    CommitCellEdit();
    const int kind = game.TablesKind;
    if (index == 4 || index == 5 || index == 6) {
        const auto keys = KeyCaptions(kind);
        // "value" matches none of the captions SetPickFor knows, so box 6 ends up cyan with a
        // typed index whatever the kind.
        SetPickFor(index == 6 ? QStringLiteral("value") : keys[static_cast<std::size_t>(index - 4)]);
    } else if (index == 0) {
        // Box 0 clears an entry, except on the pairs table, where it is the "Split < Value" key.
        PickColor = Black;
        PickCode = StrategyCell::Empty;
        if (kind == 3) {
            PickColor = Blue;
            PickCode = StrategyCell::ReverseIndexOffset;
            bluebox->SetForeColor(White);
        }
    } else {
        return;
    }
    bluebox->SetBackColor(PickColor);
}

void TablesWindow::PopChoice(const QString& caption, int id) {
    if (id >= 1000) {
        // A special condition: its code goes into the cell.
        G1->SetRow(ClickRow);
        G1->SetCol(ClickCol);
        TablesToolIndex = id;
        HideBox();
        G1->SetTextMatrix(EditRow + 1, EditCol + 1, QString::number(id));
        StoreCell(EditRow, EditCol, id);
        ListSpecialActions();
        return;
    }
    // Tool 15 only opens the submenu, and a name that is not a number arrives as 0.
    if (id == 15 || id <= 0) return;
    PickColor = Cyan;
    PickCode = 0;
    bluebox->SetForeColor(Black);
    SetPickFor(caption);
    // SetPickFor does not know this caption and has just picked an index, so the pick is replaced
    // by the empty entry.
    if (caption == QStringLiteral("Remove Entry")) {
        PickColor = Black;
        PickCode = StrategyCell::Empty;
    }
    bluebox->SetBackColor(PickColor);
    DoPop();
}

void TablesWindow::DoPop() {
    if (ClickRow < 1 || ClickRow > 10 || ClickCol < 1 || ClickCol > 10) return;
    G1->SetRow(ClickRow);
    G1->SetCol(ClickCol);
    // The edit position is kept twice: EditGridRow and EditGridCol count from 1 for the grid,
    // EditRow and EditCol from 0 for the strategy table.
    EditGridRow = ClickRow;
    EditGridCol = ClickCol;
    bluebox->SetText(QString());
    const int r = ClickRow - 1, c = ClickCol - 1;
    const int kind = game.TablesKind;
    if (G1->CellBackColor() == Grey) return;
    // Custom tables are only switched between green and red, and the change goes to the player
    // record instead of the strategy file.
    if (game.CustomTablesMode) {
        if (kind < 0 || kind > 5) return;
        std::int16_t& entry = game.CurrentPlayer.CustomTable(r, c, kind);
        if (G1->CellBackColor() == Red) {
            G1->SetCellBackColor(Green);
            entry = StrategyCell::Never;
        } else {
            G1->SetCellBackColor(Red);
            entry = StrategyCell::Always;
        }
        SavePlayerRecord();
        return;
    }
    G1->SetCellBackColor(PickColor);
    G1->SetCellForeColor(PickColor == Blue ? White : Black);
    G1->SetTextMatrix(ClickRow, ClickCol, QString());
    int code = PickCode;
    // Both codes call for a number. Until it is typed the entry is stored as 0, an index of zero,
    // and CommitCellEdit replaces it.
    if (PickCode == 0 || PickCode == StrategyCell::ReverseIndexOffset) {
        EditRow = r;
        EditCol = c;
        ShowBox();
        code = 0;
    } else {
        HideBox();
    }
    // The cell's text was emptied above, so its old code, still in GridCellCodes until StoreCell
    // runs, is not listed.
    ListSpecialActions();
    if (kind >= 0 && kind <= 5) StoreCell(r, c, code);
}

void TablesWindow::ShowBox() {
    const QRect cell = G1->CellRect(EditGridRow, EditGridCol);
    const QRect grid = G1->PixelRect();
    const QRect under = pnlunder->PixelRect();
    // The box sits on the window and not in the grid, so the places of the cell in the grid, the
    // grid in pnlunder and pnlunder in the window are added up in pixels and turned into twips.
    bluebox->Move((under.left() + grid.left() + cell.left() + 1) * Px, (under.top() + grid.top() + cell.top()) * Px);
    bluebox->SetVisible(true);
    bluebox->ZOrder(0);
    try {
        // The focus can be refused, for example while the window is not showing. The box stays
        // visible then and takes input once it is clicked.
        bluebox->SetFocus();
    } catch (const ControlError&) {
    }
}

void TablesWindow::HideBox() {
    bluebox->SetText(QString());
    bluebox->SetVisible(false);
}

void TablesWindow::CommitCellEdit() {
    // A hidden box has nothing to store, which makes this harmless to call before every other
    // action. A lone "*" is left in the box.
    if (!bluebox->Visible() || bluebox->Text() == QStringLiteral("*")) return;
    QString text = bluebox->Text().trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    // "12.5" becomes 12, "999" becomes 300, and an empty or unreadable text becomes 0. Infinite
    // values are caught before rounding, which needs a number that fits an integer.
    const long long value = ok && std::isfinite(number) ? std::clamp<long long>(RoundHalfEven(number), -300, 300) : 0;
    // The box is hidden before anything else: the focus change that follows cannot commit it twice.
    HideBox();
    G1->SetTextArray(GetGridCellIndex(EditGridRow, EditGridCol), QString::number(value));
    // For a plain index PickCode is 0 and the number is stored as typed. For a reversed one, 5 is
    // stored as 5 + ReverseIndexOffset, though the cell shows the 5.
    StoreCell(EditRow, EditCol, static_cast<int>(value + PickCode));
    ListSpecialActions();
}

// The single place where a strategy cell changes: the table in memory, the codes behind the grid
// and the strategy's file are updated together, so edits should not write to the table directly.
void TablesWindow::StoreCell(int row, int col, int code) {
    const int kind = game.TablesKind;
    state::StrategyTable* table = StrategyTableOf(kind);
    if (!table || row < 0 || row > 9 || col < 0 || col > 9) return;
    // Clamped because the tables hold 16-bit values, and a plain cast would wrap a larger code
    // into a different entry.
    const auto value = static_cast<std::int16_t>(std::clamp(code, -32768, 32767));
    (*table)[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value;
    GridCellCodes[static_cast<std::size_t>(10 * row + col)] = value;
    // The edit is kept in the strategy's file; a failed write leaves the file as it was and says so.
    QString error;
    // The change in memory stays when the write fails, so the session plays on with the new entry
    // while the file keeps the old one.
    if (!StoreStrategyCell(game.CurrentPlayer.PlayStrategyNumber, kind, row, col, value, &error))
        MsgBox(QStringLiteral("The strategy cell could not be saved; the strategy file keeps its last saved tables.\n") +
                   error,
               vbOKOnly | 48, QStringLiteral("Error"));
}

void TablesWindow::BuildCountsPageHeadings() {
    const double w = G11->Width();
    for (Grid* g : {G11, G12}) {
        const QString title = g == G11 ? QStringLiteral("Starting Count by Decks") : QStringLiteral("Insurance Decks Table");
        for (int i = 0; i < 8; ++i) {
            // Every column gets the same title so that the merged first row reads as one heading.
            g->SetTextMatrix(0, i, title);
            g->SetTextMatrix(1, i, QString::number(i + 1));
            g->SetColAlignment(i, GridAlignCenter);
            g->SetColWidth(i, static_cast<double>(RoundHalfEven(w / 8)));
        }
        // The last column takes the rounding difference: a width of 7350 gives seven columns of
        // 919 and one of 917, and the grid is filled exactly.
        g->SetColWidth(7, w - 7 * g->ColWidth(0));
    }
    // G10 has a label column in front, so its ten values start at column 1, while those of G13
    // start at column 0.
    for (int v = 1; v <= 10; ++v) {
        G10->SetTextMatrix(0, v, QStringLiteral("Card Point Values"));
        G13->SetTextMatrix(0, v - 1, QStringLiteral("Insurance Hands Table"));
        G10->SetColAlignment(v, GridAlignCenter);
        G13->SetColAlignment(v - 1, GridAlignCenter);
        G10->SetColWidth(v, static_cast<double>(RoundHalfEven(G10->Width() / 11)));
        G13->SetColWidth(v - 1, static_cast<double>(RoundHalfEven(G13->Width() / 10)));
    }
    // Here the label column takes the rest: ten columns of 668 leave 670 of 7350.
    G10->SetColWidth(0, G10->Width() - 10 * G10->ColWidth(1));
    G13->SetColWidth(9, G13->Width() - 9 * G13->ColWidth(0));
}

// Reads the strategy in use but can also change it, since missing starting counts are completed in
// the record itself before they are shown.
void TablesWindow::BuildCountsPageValues() {
    PlayStrategyRecord& s = game.CurrentPlayStrategy;
    const bool twoTables = s.UsesRedTags != 0;
    // 1.
    if (twoTables) {
        G10->SetRows(4);
        G10->SetTextMatrix(2, 0, QStringLiteral("Red"));
        G10->SetTextMatrix(3, 0, QStringLiteral("Black"));
    } else {
        G10->SetTextMatrix(2, 0, QString());
        G10->SetRows(3);
    }
    // 2.
    for (int v = 1; v <= 10; ++v) {
        // The tag arrays are read from element 1, so the card value is the index and element 0 is
        // not used here.
        const auto i = static_cast<std::size_t>(v);
        G10->SetTextMatrix(1, v, QString::number(v));
        G10->SetTextMatrix(2, v, CountTagText(s.CountTags[i]));
        if (twoTables) G10->SetTextMatrix(3, v, s.CountTags[i] != 10000 ? CountTagText(s.RedTags[i]) : QString());
    }
    // 3.
    G13->SetTextMatrix(1, 0, QStringLiteral("<13"));
    // Columns 1 to 8 stand for hands of 13 to 20, between "<13" in column 0 and "BJ" in column 9.
    // The ten columns match the ten elements of InsuranceByHand.
    for (int i = 1; i <= 8; ++i) G13->SetTextMatrix(1, i, QString::number(12 + i));
    G13->SetTextMatrix(1, 9, QStringLiteral("BJ"));
    for (int i = 0; i < 10; ++i) G13->SetTextMatrix(2, i, InsuranceIndexText(s.InsuranceByHand[static_cast<std::size_t>(i)]));
    // 4.
    const int button = InsuranceRuleButton(s.InsuranceCode);
    // A code without a rule gives -1, and no button is marked.
    if (button >= 0) {
        opti(button).SetEnabled(true);
        opti(button).SetValue(true);
    }
    // 5.
    for (int i = 0; i < 8; ++i)
        G12->SetTextMatrix(2, i, InsuranceDecksShown(s.InsuranceCode)
                                     ? InsuranceIndexText(s.InsuranceByDecks[static_cast<std::size_t>(i)])
                                     : QString());
    // 6. (The load completes them too; a strategy edited in memory since then is completed here.)
    CompleteStartingCounts(s);
    // 7.
    for (int i = 0; i < 8; ++i) G11->SetTextMatrix(2, i, QString::number(s.StartCountByDecks[static_cast<std::size_t>(i)]));
    // 8.
    G10->SetTextMatrix(1, 1, QStringLiteral("A"));
}

FormRef<TablesWindow>& TablesWindowRef() {
    static FormRef<TablesWindow> ref;
    return ref;
}

void OpenErrorTables() {
    // Mode, tab and kind are set before the window is first touched, because Form_Load reads them
    // to choose the view. Tab 0 makes it fill the grid directly with kind 0.
    game.ErrorTablesMode = std::clamp<int>(game.CurrentPlayer.ErrorDisplay, 0, 2) + 2;
    game.TablesShowErrors = true;
    game.TablesStartTab = 0;
    game.TablesKind = 0;
    TablesWindowRef()->Show(vbModal);
    game.TablesShowErrors = false;
    // The modal call returns only after closing. Unloading makes the next opening load afresh with
    // the state of that moment, and the flag is cleared first so that other uses of the window are
    // not taken for the error tables.
    TablesWindowRef().Unload();
}

}  // namespace dmbj
