// The user guide against the table a new player gets: the guide's table of menu entries names the menus of the
// menu bar and the entries each of them shows, no more and no fewer, in their order.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "geometry/TableWindow.h"
#include "platform/Paths.h"
#include "platform/Toolbar.h"
#include "presentation/StatusLine.h"
#include "shared/GameState.h"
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

}  // namespace
}  // namespace dmbj
