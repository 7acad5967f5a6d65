#pragma once
// The tables window `frmtabhn`: one tab per decision kind, a 10 by 10 grid of player hands against dealer up
// cards showing the player's error counts (play, drill or both) or the playing strategy's own table, the reset
// rule and display choices, the seventh page of count tags and insurance tables, and the cell editor of the
// strategy tables and the custom tables.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/IndexTab.h"
#include "platform/PictureButton.h"
#include "platform/Toolbar.h"

namespace dmbj {

// The view of the tables window (`TablesViewMode`).
namespace TablesView {
constexpr int Editor = -1;
constexpr int Strategy = 0;
constexpr int StrategyWithCustom = 1;
constexpr int PlayErrors = 2;
constexpr int DrillErrors = 3;
constexpr int BothErrors = 4;
}  // namespace TablesView

// The table kind of each tab position, and the tab position of each kind.
int TablesKindOfTab(int tab);
int TabOfTablesKind(int kind);
// The six tab captions, and the seventh.
QString TablesTabCaptions(bool withCountsPage);
// Grid row labels (grid rows 1 to 10) and the title of a table kind.
QString TablesRowLabel(int kind, int tableRow);
QString TablesTitle(int kind);
// The rows a kind fills: 8, or 10 for the split and surrender tables; 0 for the counts page.
int TablesRowCount(int kind);
// The tag that stands in a cell for special code `code` ("A" for 1001, "VR" for 1017 and 1098).
QString SpecialCodeTag(int code);
// The Special Actions entry of a code ("A - Surrender 10,6 only").
QString SpecialActionEntry(int code);

class TablesWindow : public Form {
public:
    TablesWindow();

    // Design.
    ControlArray<Panel3D> WebBar;    // 24 the title bar, 25 the bar down the left side
    Panel3D* pnlunder;
    ControlArray<Panel3D> SSPanel1;  // 5 "Table Reset Rules", 6 "Display"
    ControlArray<Option3D> opta;     // 0..2 the reset rule
    ControlArray<Option3D> optb;     // 0..2 the error display
    ControlArray<Panel3D> pnlsys;    // 0, 1: hints
    TextBox* bluebox;                // the in-cell editor
    CommandButton* cmdhelp;
    PictureButton* cmdball;          // the help balloons on or off
    Toolbar* BBar;                   // popup bands "Pop" and "Spec"
    IndexTab* vtab2;
    Grid* G1;
    ControlArray<Panel3D> ddd;       // 0 " Dealer's Up Card ", 1 "You Have"
    ControlArray<Frame3D> Frame3D1;  // 2 "Color Key", 3 "Special Actions"
    ControlArray<Panel3D> boxt;      // 4, 5, 6 and the hidden 0: the colour key
    Grid* List1;                     // the Special Actions list, one entry a row
    Panel3D* pnlMask;
    Panel3D* Panel3D1;               // the "Insurance/Counts" page
    Grid* G10;
    Grid* G11;
    Grid* G12;
    Grid* G13;
    ControlArray<Panel3D> SSPanel2;  // 6 "Insurance Rule"
    ControlArray<Option3D> opti;     // 0..3
    Command3D* cmdReset;
    Command3D* cmdShow;
    Command3D* cmdexit;

    // The code behind each cell after a fill: element 10 x table row + dealer column; empty where the fill did not
    // visit.
    std::array<std::optional<int>, 101> GridCellCodes;
    // The cell editor's pick and the cells it works on.
    ColorRef PickColor = 0;
    int PickCode = 0;
    int ClickRow = 0, ClickCol = 0;
    int EditGridRow = 0, EditGridCol = 0;
    int EditRow = 0, EditCol = 0;
    // The last special condition chosen in the editor's popup.
    int TablesToolIndex = 0;

    // Fills G1, its frames, the tabs, the title and the Special Actions list for `TablesKind` and the view.
    void RefreshTableGrid();
    void ListSpecialActions();
    // The entries of the Special Actions list.
    QStringList SpecialActions() const;

    // Handlers.
    void TabChange();
    void ShowClick();
    // Asks first; false when the user kept the tables.
    bool ResetClick();
    void ResetRuleClick(int index);
    void ErrorDisplayClick(int index);
    void ExitClick();
    void BalloonsClick();
    void HandleTableGridClick(int button, int shift, double x, double y);
    void DoPop();
    void CommitCellEdit();
    void ColorKeyClick(int index);
    void PopChoice(const QString& caption, int id);
    int GetGridCellIndex(int row, int col) const;

    // The pages built by the load, for the counts page's two halves.
    void BuildCountsPageHeadings();
    void BuildCountsPageValues();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void SetPickFor(const QString& caption);
    void ShowBox();
    void HideBox();
    void StoreCell(int row, int col, int code);
};

// The window, created afresh after each unload.
FormRef<TablesWindow>& TablesWindowRef();

// The table window's "error tables" command, the only opener of the tables window: sets the window's state from
// the player's display choice, shows it modally on the first tab and unloads it when it has closed.
void OpenErrorTables();

}  // namespace dmbj
