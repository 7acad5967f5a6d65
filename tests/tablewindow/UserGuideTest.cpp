// The user guide against the table a new player gets: the guide's table of menu entries names the menus of the
// menu bar and the entries each of them shows, no more and no fewer, in their order; and each window's help
// button opens the guide at a topic on the page that tells of that window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <utility>
#include <vector>

#include "geometry/TableWindow.h"
#include "platform/Form.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/Toolbar.h"
#include "play/MoneyTable.h"
#include "presentation/StatusLine.h"
#include "session/Environment.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "windows/SettingsWindow.h"
#include "support/ProgramRun.h"

namespace dmbj {
namespace {

using MenuList = std::vector<std::pair<QString, QStringList>>;

QString Plain(QString text) {
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.simplified();
}

// The rows "menu, entry" of the guide's table of menu entries, grouped by menu in the order they come.
MenuList GuideMenus() {
    QFile f(BuildShareFolder() + QStringLiteral("/help/menus.html"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression table(QStringLiteral(R"re(<table[^>]*\sid="menuentries"[^>]*>(.*?)</table>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral(R"re(<tr>\s*<td>(.*?)</td>\s*<td>(.*?)</td>)re"),
                                        QRegularExpression::DotMatchesEverythingOption);
    MenuList out;
    const auto t = table.match(html);
    if (!t.hasMatch()) return out;
    for (auto it = row.globalMatch(t.captured(1)); it.hasNext();) {
        const auto m = it.next();
        const QString menu = Plain(m.captured(1)), entry = Plain(m.captured(2));
        if (out.empty() || out.back().first != menu) out.push_back({menu, {}});
        out.back().second << entry;
    }
    return out;
}

// What the menu bar shows: each visible menu with its visible entries, as their captions read.
MenuList ShownMenus(QMenuBar* bar) {
    const auto caption = [](const QAction* a) { return a->text().remove(QLatin1Char('&')).simplified(); };
    MenuList out;
    for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        out.push_back({caption(a), {}});
        if (QMenu* menu = a->menu())
            for (QAction* e : menu->actions())
                if (e->isVisible() && !e->isSeparator()) out.back().second << caption(e);
    }
    return out;
}

class UserGuide : public ::testing::Test {
protected:
    void SetUp() override {
        test::EndProgram();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(test::InstallShippedFiles(dir_.path() + QLatin1Char('/')), QString());
        SetMessageWindowHook([](const QString&) {});
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(dir_.path() + QLatin1Char('/'), 1024, 768, 3, 1));
    }
    void TearDown() override {
        SetMessageWindowHook({});
        ClearModalScripts();
        test::EndProgram();
    }
    QTemporaryDir dir_;
};

TEST_F(UserGuide, NamesEveryMenuAndEntryTheMenuBarShows) {
    TableForm* w = TableWindow().Peek();
    ASSERT_NE(w, nullptr);
    auto* bar = qobject_cast<QMenuBar*>(w->BBar->Bands(QStringLiteral("Menu")).Widget());
    ASSERT_NE(bar, nullptr);
    const MenuList shown = ShownMenus(bar);
    const MenuList guide = GuideMenus();
    ASSERT_FALSE(guide.empty()) << "menus.html holds no table of menu entries";
    ASSERT_GE(shown.size(), 3u);
    QStringList shownNames, guideNames;
    for (const auto& m : shown) shownNames << m.first;
    for (const auto& m : guide) guideNames << m.first;
    EXPECT_EQ(guideNames.join(", ").toStdString(), shownNames.join(", ").toStdString());
    for (const auto& [menu, entries] : shown) {
        SCOPED_TRACE("menu " + menu.toStdString());
        QStringList named;
        for (const auto& m : guide)
            if (m.first == menu) named = m.second;
        EXPECT_EQ(named.join(", ").toStdString(), entries.join(", ").toStdString());
    }
}

// Where the help window shows: the page's file name and the anchor it was opened at, when that anchor is one the
// shown page holds ("" otherwise: the guide fell back to its contents, or the page lacks the anchor).
struct HelpShown {
    std::string page, anchor;
};
HelpShown ShownHelp() {
    QTextBrowser* b = HelpBrowser();
    if (!b) return {};
    const QUrl source = b->source();
    const QString anchor = source.fragment();
    const QString html = b->document()->toHtml();
    const bool held = !anchor.isEmpty() && html.contains(QStringLiteral("name=\"%1\"").arg(anchor));
    return {source.fileName().toStdString(), held ? anchor.toStdString() : std::string()};
}

TEST_F(UserGuide, EachWindowsHelpButtonOpensThePageThatTellsOfIt) {
    game.AppFolder = WithTrailingSeparator(BuildShareFolder());
    TableForm* w = TableWindow().Peek();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* band;
        const char* tool;
        const char* window;
        const char* page;
    };
    const Case cases[] = {
        {"Options", "Settings", "frmenvopt", "settings.html"},
        {"Options", "Keyboard", "frmKeys", "keys.html"},
        {"File", "Markers", "frmmarkers", "table.html"},
        {"History", "Error Tables", "frmtabhn", "stats.html"},
        {"History", "Customize Popup Stats", "frmCustStat", "stats.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        CloseHelpWindow();
        bool shown = false;
        HelpShown help;
        SetModalScript(QString::fromLatin1(c.window), [&](Form& f) {
            shown = true;
            Control* button = f.FindControl(QStringLiteral("cmdhelp"));
            auto* clickable = button ? qobject_cast<QAbstractButton*>(button->Widget()) : nullptr;
            if (clickable) clickable->click();
            QCoreApplication::processEvents();
            help = ShownHelp();
            f.Unload();
        });
        w->BBar->Bands(QString::fromLatin1(c.band)).Tools(QString::fromLatin1(c.tool)).Action()->trigger();
        QCoreApplication::processEvents();
        ClearModalScripts();
        ASSERT_TRUE(shown);
        EXPECT_EQ(help.page, c.page);
        EXPECT_NE(help.anchor, "") << "opened at no topic of the page";
    }
    CloseHelpWindow();
}

// Tipping and the side bets come with a stored record (or a casino file) only: the guide says so, names each of
// them, and tells what the Bust Out bet pays on. What it says of the program must hold: the settings window has no
// box for any of them and no shipped casino lists one (tipping is no house rule at all).
TEST_F(UserGuide, TellsHowTippingAndTheSideBetsComeAndWhatBustOutPaysOn) {
    QFile f(BuildShareFolder() + QStringLiteral("/help/play.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const qsizetype from = html.indexOf(QStringLiteral("<h2 id=\"tips\">"));
    ASSERT_GE(from, 0) << "play.html has no section on tips and side bets";
    const QString section = Plain(html.mid(from, html.indexOf(QStringLiteral("<h2"), from + 4) - from));
    EXPECT_TRUE(section.contains(QStringLiteral("no window of this version sets"))) << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("none of the shipped casinos offers"))) << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("stored player record"))) << section.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<p id=\"bustout\">")));
    EXPECT_TRUE(section.contains(QStringLiteral("wins 2 to 1 only when the first card the dealer draws is a ten")))
        << section.toStdString();

    struct Bet {
        int option;
        const char* named;
    };
    const Bet bets[] = {
        {OptTipping, "Tipping"},          {OptOverUnder13, "Over/Under 13"}, {OptRedBlackSideBet, "Red/Black"},
        {OptRoyalMatch, "Royal Match"},   {OptSevensSideBet, "Sevens"},      {OptBlackjackSideBet, "blackjack side bet"},
        {OptBustOutBet, "Bust Out"},
    };
    std::vector<int> boxes;
    SetModalScript(QStringLiteral("frmenvopt"), [&](Form& form) {
        auto& w = static_cast<SettingsForm&>(form);
        for (const Bet& b : bets)
            if (w.optx.Exists(b.option) || w.opte.Exists(b.option)) boxes.push_back(b.option);
        w.Unload();
    });
    TableWindow().Peek()->BBar->Bands(QStringLiteral("Options")).Tools(QStringLiteral("Settings")).Action()->trigger();
    QCoreApplication::processEvents();
    ClearModalScripts();
    EXPECT_TRUE(boxes.empty()) << "the settings window sets option " << boxes.front();
    const CasinoRecord kept = game.CurrentCasino;
    const int casinos = CasinoCount();
    ASSERT_GT(casinos, 1);
    for (const Bet& b : bets) {
        SCOPED_TRACE(b.named);
        EXPECT_TRUE(section.contains(QString::fromLatin1(b.named)));
        if (b.option > 99) continue;  // the casino's rules hold options 0 to 99 only
        for (int n = 1; n <= casinos; ++n) {
            ASSERT_TRUE(LoadCasinoRecord(n));
            EXPECT_NE(game.CurrentCasino.RuleFlags[static_cast<std::size_t>(b.option)], 'Y') << "casino " << n;
        }
    }
    game.CurrentCasino = kept;
}

// What a surrender gives back where half the bet would end in 25 or 75 cents: the guide's table of surrendered bets
// holds such halves, each row as the program halves a surrendered bet, and the keys' page sends the player there.
TEST_F(UserGuide, TellsHowAnOddHalfOfASurrenderedBetIsCut) {
    const auto page = [](const char* name) {
        QFile f(BuildShareFolder() + QStringLiteral("/help/") + QString::fromLatin1(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString play = page("play.html");
    static const QRegularExpression table(QStringLiteral(R"re(<table[^>]*\sid="surrenderhalves"[^>]*>(.*?)</table>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(
        QStringLiteral(R"re(<tr>\s*<td>\$([0-9.,]+)</td>\s*<td>\$([0-9.,]+)</td>\s*<td>\$([0-9.,]+)</td>)re"));
    const auto t = table.match(play);
    ASSERT_TRUE(t.hasMatch()) << "play.html has no table of surrendered bets";
    ASSERT_LT(play.indexOf(QStringLiteral("<h2 id=\"surrender\">")), t.capturedStart());
    ASSERT_GT(play.indexOf(QStringLiteral("<h2 id=\"insurance\">")), t.capturedStart()) << "the table stands outside Surrender";
    const auto money = [](const QString& text) { return Currency::FromDouble(QString(text).remove(QLatin1Char(',')).toDouble()); };
    int rows = 0, cut = 0;
    for (auto it = row.globalMatch(t.captured(1)); it.hasNext(); ++rows) {
        const auto m = it.next();
        const Currency bet = money(m.captured(1)), back = money(m.captured(2)), lost = money(m.captured(3));
        SCOPED_TRACE(m.captured(0).toStdString());
        EXPECT_EQ(back, TrimQuarter(Half(bet)));
        EXPECT_EQ(back + lost, bet);
        if (back != Half(bet)) ++cut;
    }
    EXPECT_GE(rows, 3);
    EXPECT_GE(cut, 1) << "no row shows a half that is cut";
    const QString text = Plain(play.mid(t.capturedStart() - 400, 400));
    EXPECT_TRUE(text.contains(QStringLiteral("25 or 75 cents"))) << text.toStdString();

    const QString keys = page("keys.html");
    static const QRegularExpression surrenderKey(QStringLiteral(R"re(<tr><td>Surrender</td>.*?</tr>)re"));
    const QString key = surrenderKey.match(keys).captured(0);
    EXPECT_TRUE(key.contains(QStringLiteral("href=\"play.html#surrender\""))) << key.toStdString();
}

}  // namespace
}  // namespace dmbj
