/*
 * Brings the menu and toolbar into their starting state: each tool is looked up by band and tool
 * name, then its visibility, caption, enabled state or check mark is changed. The table size
 * functions share one list of tool names indexed by size code. Play tool captions are written both
 * to the bar and to the game state, so the two agree. Enabling the sizes reads the current player
 * and the largest size from the game state, which must be set by then.
 */
#include "session/StartUpMenus.h"

#include "platform/Toolbar.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

// The position in the list is the table size code, so code 2 is "1024x768"; another order would
// enable and check the wrong tools.
constexpr const char* SizeTools[6] = {"640x480", "800x600", "1024x768", "1152x864", "1280x1024", "1600x1200"};

// A tool of a band; a band or tool the bar does not have fails the start (the bar raises a control error).
Tool* ToolOf(Toolbar& bar, const char* band, const char* tool) {
    return &bar.Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool));
}

void Show(Toolbar& bar, const char* band, const char* tool, bool visible) {
    if (Tool* t = ToolOf(bar, band, tool)) t->SetVisible(visible);
}

void Caption(Toolbar& bar, const char* band, const char* tool, const QString& caption) {
    if (Tool* t = ToolOf(bar, band, tool)) t->SetCaption(caption);
}

}  // namespace

const char* TableSizeToolName(int tableSize) {
    return tableSize >= 0 && tableSize <= 5 ? SizeTools[tableSize] : "";
}

void SetMenuToolsAtStart(Toolbar& bar) {
    struct Entry {
        const char* band;
        const char* tool;
        bool visible;
    };
    // Each row must name a tool the bar has, since a wrong name ends the start with an error.
    // Drills has two rows: hidden in the Tools band, shown in the Strategies band.
    static constexpr Entry entries[] = {
        {"File", "Reset Stats", true},
        {"File", "New Session", false},
        {"File", "Tournaments", false},
        {"Options", "Custom Bonuses", false},
        {"Options", "Table Size", true},  // the sizes the screen holds and the table takes
        {"Options", "Table Format", false},
        {"Strategies", "Playing Strategies (Complex)", false},
        {"Strategies", "Betting Strategies (Complex)", false},
        {"Strategies", "Over/Under Strategy", false},
        {"History", "Statistics Tables", false},
        {"History", "Graphs", false},
        {"History", "Display Playing Logs", false},
        {"History", "Maintain Logs", false},
        {"Tools", "DMJournal", false},
        {"Tools", "Risk of Ruin Calculator", false},
        {"Casino", "Edit Casino", false},
        {"Options", "Seat Selection", false},
        {"Options", "Expertise", false},
        {"Options", "Deck Edit", false},
        {"Casino", "Search Casino Data Base", false},
        {"Casino", "View Casino Data Base", false},
        {"Strategies", "Playing Strategy", false},
        {"Strategies", "Playing Strategy2", true},
        {"Menu", "Tools", false},
        {"Menu2", "Tools", false},
        {"Menu", "Casino DB", false},
        {"Menu2", "Casino DB", false},
        {"WebM", "Tablescout load rules", false},
        {"WebM", "DM What's New", false},
        {"WebM", "DM Latest Update", false},
        {"WebM", "Tablescout stats", false},
        {"WebM", "Tablescout signup", false},
        {"File", "printsetup", false},
        {"File", "Pause", false},
        {"Help", "New Features", false},
        {"Help", "Other Products", false},
        {"Tools", "Drills", false},
        {"Strategies", "Drills", true},
    };
    for (const Entry& e : entries) Show(bar, e.band, e.tool, e.visible);
    Caption(bar, "Strategies", "Betting Strategy", QStringLiteral("&Betting Strategy"));
    Show(bar, "Menu", "Strategies", false);
    Show(bar, "Menu2", "Strategies", false);
    Caption(bar, "Help", "miHAbout", QStringLiteral("&About ") + AppTitle);
}

void SetPlayToolsAtStart(Toolbar& bar) {
    const QString blank = QStringLiteral(" ");
    Caption(bar, "Controls", "cmdsplit", blank);
    Caption(bar, "Controls", "Foul", blank);
    Caption(bar, "Controls", "cmdsurrender", blank);
    Caption(bar, "Controls", "cmddouble", blank);
    Caption(bar, "Controls", "cmdhit", QStringLiteral("&Deal"));
    Caption(bar, "Controls", "cmdstand", blank);
    Caption(bar, "Controls", "cmdinsure", blank);
    // The round keeps the same captions: the tools show what it keeps, and a click is dispatched by it.
    game.PlayToolCaption.fill(blank);
    game.PlayToolEnabled.fill(false);
    // Set after the two fills, which would otherwise blank and disable the hit tool again.
    game.PlayToolCaption[static_cast<std::size_t>(PlayButton::Hit)] = QStringLiteral("&Deal");
    game.PlayToolEnabled[static_cast<std::size_t>(PlayButton::Hit)] = true;
    game.FoulToolCaption = blank;
    // Red is the lowest byte, then green, then blue: 255 + 192 * 256 + 192 * 65536 = 12632319.
    bar.SetForeColor(12632319);  // RGB(255, 192, 192)
}

void EnableTableSizeTools(Toolbar& bar) {
    const int current = game.CurrentPlayer.TableSize;
    // The tournament table is built by its own start: its size stays while it is in use.
    const bool tournament = TableModeOfPlayer() == 7;
    for (int size = 0; size <= 5; ++size) {
        // With a largest size of 3 and a current size of 4, sizes 0 to 3 follow TableCanTakeSize,
        // 4 stays enabled as the current one and 5 is disabled. In a tournament only the current
        // size stays enabled.
        const bool takes = !tournament && size <= game.MaxTableSize && TableCanTakeSize(size);
        if (Tool* t = ToolOf(bar, "size", SizeTools[size])) t->SetEnabled(takes || size == current);
    }
}

// Clearing also takes the mark off the wanted tool, so the mark is set afterwards. A code outside
// 0 to 5 with clearOthers leaves no size checked; without clearOthers, earlier marks stay.
void CheckTableSizeTool(Toolbar& bar, int tableSize, bool clearOthers) {
    if (clearOthers)
        for (int size = 5; size >= 0; --size)
            if (Tool* t = ToolOf(bar, "size", SizeTools[size])) t->SetChecked(false);
    if (tableSize < 0 || tableSize > 5) return;
    if (Tool* t = ToolOf(bar, "size", SizeTools[tableSize])) t->SetChecked(true);
}

}  // namespace dmbj
