// The tables window's cell editor: the typed value's rules, picks, special conditions, custom tables, and the
// edited cell kept in the strategy's file.
#include <QFile>
#include <QFileDevice>

#include "StatisticsFixture.h"
#include "statistics/TablesWindow.h"
#include "strategy/StrategyFile.h"

namespace dmbj::test {
namespace {

using K = StrategyTableKind;

class CellEditor : public StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        StrategyBuilder s(StrategyCell::Never);
        s.Write(5);
        ASSERT_TRUE(LoadPlayingStrategies());
    }
    void TearDown() override {
        TablesWindowRef().Unload();
        StatisticsTest::TearDown();
    }
    // The editor of the strategy tables on a kind.
    TablesWindow& OpenEditor(int kind) {
        game.ErrorTablesMode = -1;
        game.TablesKind = kind;
        TablesWindow& w = TablesWindowRef().Get();
        w.vtab2->SetCurrentTab(TabOfTablesKind(kind));
        w.RefreshTableGrid();
        return w;
    }
    // A left click in the middle of grid cell (r, c).
    static void ClickCell(TablesWindow& w, int r, int c, int button = 1) {
        w.HandleTableGridClick(button, 0, (c + 0.5) * w.G1->ColWidth(0), (r + 0.5) * w.G1->RowHeight(0));
    }
    static void Type(TablesWindow& w, const QString& text) {
        w.bluebox->SetText(text);
        w.CommitCellEdit();
    }
};

TEST_F(CellEditor, TypedValuesAreRoundedAndClamped) {
    TablesWindow& w = OpenEditor(0);
    EXPECT_EQ(game.TablesViewMode, TablesView::Editor);
    struct {
        const char* typed;
        int stored;
    } cases[] = {{"", 0}, {"abc", 0}, {"400", 300}, {"-1000", -300}, {"7.5", 8}, {"6.5", 6}, {" 4 ", 4}};
    for (const auto& c : cases) {
        w.ColorKeyClick(6);  // the value pick
        ClickCell(w, 3, 4);
        ASSERT_TRUE(w.bluebox->Visible()) << c.typed;
        Type(w, QString::fromLatin1(c.typed));
        EXPECT_FALSE(w.bluebox->Visible());
        EXPECT_EQ(game.HardStandTable[2][3], c.stored) << c.typed;
        EXPECT_EQ(w.G1->TextMatrix(3, 4), QString::number(c.stored)) << c.typed;
    }
}

TEST_F(CellEditor, AStarKeepsTheBoxOpenAndWritesNothing) {
    TablesWindow& w = OpenEditor(0);
    w.ColorKeyClick(6);
    ClickCell(w, 1, 1);
    EXPECT_EQ(game.HardStandTable[0][0], 0);  // the cell was opened for a value
    w.bluebox->SetText(QStringLiteral("*"));
    w.CommitCellEdit();
    EXPECT_TRUE(w.bluebox->Visible());
}

TEST_F(CellEditor, PicksByKindAndReverseIndexInTheSplitTable) {
    TablesWindow& w = OpenEditor(3);
    w.PopChoice(QStringLiteral("Split < Value"), 12);  // on the last clicked cell: none yet
    ClickCell(w, 2, 5);
    w.PopChoice(QStringLiteral("Split < Value"), 12);
    Type(w, QStringLiteral("4"));
    EXPECT_EQ(game.PairSplitTable[1][4], 4 - 31500);
    EXPECT_EQ(w.G1->TextMatrix(2, 5), QStringLiteral("4"));
    ClickCell(w, 1, 1);
    w.PopChoice(QStringLiteral("Split"), 5);
    EXPECT_EQ(game.PairSplitTable[0][0], StrategyCell::Always);
    EXPECT_EQ(BackAt(*w.G1, 1, 1), kGreen);
    // Hit/stand: green is "never stand".
    TablesWindowRef().Unload();
    TablesWindow& h = OpenEditor(0);
    h.ColorKeyClick(5);
    ClickCell(h, 4, 4);
    EXPECT_EQ(game.HardStandTable[3][3], StrategyCell::Always);
    EXPECT_EQ(BackAt(*h.G1, 4, 4), kRed);
}

TEST_F(CellEditor, SpecialConditionWritesItsCode) {
    TablesWindow& w = OpenEditor(5);
    ClickCell(w, 2, 2);
    w.ColorKeyClick(6);
    ClickCell(w, 2, 2);
    w.PopChoice(SpecialCodeText(1001), 1001);
    EXPECT_EQ(game.SurrenderTable[1][1], 1001);
    EXPECT_EQ(w.G1->TextMatrix(2, 2), QStringLiteral("A"));
    EXPECT_EQ(w.SpecialActions(), QStringList{QStringLiteral("A - Surrender 10,6 only")});
}

TEST_F(CellEditor, HeaderAndGreyCellsChangeNothing) {
    TablesWindow& w = OpenEditor(1);  // hard double down: grid row 8 has no label
    const auto before = game.HardDoubleTable;
    ClickCell(w, 0, 3);
    ClickCell(w, 4, 0);
    ClickCell(w, 8, 3);
    ClickCell(w, 11, 3);
    EXPECT_EQ(game.HardDoubleTable, before);
    EXPECT_FALSE(w.bluebox->Visible());
}

TEST_F(CellEditor, CustomTablesToggleAndAreStored) {
    game.CustomTablesMode = true;
    for (auto& v : game.CurrentPlayer.CustomTables) v = StrategyCell::Always;
    TablesWindow& w = OpenEditor(0);
    EXPECT_EQ(BackAt(*w.G1, 1, 1), kRed);
    ClickCell(w, 1, 1, 2);  // a right click toggles as well
    EXPECT_EQ(BackAt(*w.G1, 1, 1), kGreen);
    EXPECT_EQ(game.CurrentPlayer.CustomTable(0, 0, 0), StrategyCell::Never);
    EXPECT_EQ(StoredPlayer().CustomTable(0, 0, 0), StrategyCell::Never);
    ClickCell(w, 1, 1);
    EXPECT_EQ(StoredPlayer().CustomTable(0, 0, 0), StrategyCell::Always);
}

TEST_F(CellEditor, DrillMarksFollowTheGreyCells) {
    game.DrillMarkModeA = true;
    game.PlayMaskA.Cells.fill(0);
    game.CurrentPlayer.StrategyVariant = -1;
    game.ErrorTablesMode = 0;
    game.TablesKind = 0;
    TablesWindow& w = TablesWindowRef().Get();
    EXPECT_EQ(BackAt(*w.G1, 2, 2), kGrey);
    ClickCell(w, 2, 2);
    EXPECT_EQ(game.PlayMaskA.Cells[static_cast<std::size_t>(PlayMaskRecord::CellIndex(1, 1, 0))], -1);
    EXPECT_NE(BackAt(*w.G1, 2, 2), kGrey);
    ClickCell(w, 2, 2);
    EXPECT_EQ(game.PlayMaskA.Cells[static_cast<std::size_t>(PlayMaskRecord::CellIndex(1, 1, 0))], 0);
}

TEST_F(CellEditor, AnEditedCellSurvivesARestart) {
    TablesWindow& w = OpenEditor(4);
    w.ColorKeyClick(6);
    ClickCell(w, 3, 7);
    Type(w, QStringLiteral("-2"));
    ClickCell(w, 5, 2);
    w.PopChoice(QStringLiteral("Stand"), 2);
    TablesWindowRef().Unload();
    game.SoftStandTable = {};
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.SoftStandTable[2][6], -2);
    EXPECT_EQ(game.SoftStandTable[4][1], StrategyCell::Always);
}

// The furthest values the editor writes are a strategy's: the next load takes them without a word (a box no
// test answers fails the test) and keeps the file where it is.
TEST_F(CellEditor, EditsAtTheEditorsLimitsAreNeverTakenForDamage) {
    TablesWindow& split = OpenEditor(3);
    ClickCell(split, 2, 5);
    split.PopChoice(QStringLiteral("Split < Value"), 12);
    Type(split, QStringLiteral("-1000"));
    ClickCell(split, 3, 5);
    split.PopChoice(QStringLiteral("Split >= Value"), 11);
    Type(split, QStringLiteral("1000"));
    ClickCell(split, 4, 4);
    split.PopChoice(QStringLiteral("Remove Entry"), 14);
    TablesWindowRef().Unload();
    TablesWindow& surrender = OpenEditor(5);
    ClickCell(surrender, 1, 1);
    surrender.PopChoice(SpecialCodeText(1042), 1042);
    TablesWindowRef().Unload();
    const auto edited = game.PairSplitTable;
    ASSERT_EQ(edited[1][4], -300 - 31500);
    ASSERT_EQ(edited[2][4], 300);
    ASSERT_EQ(edited[3][3], StrategyCell::Empty);
    game.PairSplitTable = {};
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.PairSplitTable, edited);
    EXPECT_EQ(game.SurrenderTable[0][0], 1042);
    EXPECT_TRUE(QFile::exists(Path("USp5.dat")));
}

TEST_F(CellEditor, AnEditThatCannotBeWrittenIsReportedAndTheFileKept) {
    TablesWindow& w = OpenEditor(0);
    w.ColorKeyClick(5);
    // Since the load, the file was cut short (another program, a full disk): the edit cannot be stored in it.
    const QString file = Path("USp5.dat");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray before = f.read(1000);
    f.resize(1000);
    f.close();
    ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, QStringLiteral("could not be saved"));
    ClickCell(w, 2, 2);
    EXPECT_EQ(game.HardStandTable[1][1], StrategyCell::Always);  // the strategy in memory has the edit
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

}  // namespace
}  // namespace dmbj::test
