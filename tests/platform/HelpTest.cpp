/*
 * Drives the program's help window against two guides: a three-page one written into a temporary
 * folder, and the one shipped with the program. The tests open pages by context number or as the
 * keyword index, then read the result back through HelpBrowser(), HelpNote() and
 * HelpIndexKeywords(). A recording opener stands between the window and the desktop, so a test can
 * tell a link shown in the window from one handed out. The window is reached through free
 * functions and not owned by a test, so it has to be closed when a test is done with it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "platform/Help.h"
#include "platform/Paths.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

// The anchors the page view really holds (what scrolling to an anchor can find), not what the file's text says.
std::set<QString> DocumentAnchors(const QTextDocument* doc) {
    // Qt may keep an anchor name on a block's own format or on a text fragment inside it, so both
    // are gathered; the set drops names met in both.
    std::set<QString> names;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (const QString& n : b.charFormat().anchorNames()) names.insert(n);
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString& n : it.fragment().charFormat().anchorNames()) names.insert(n);
    }
    return names;
}

// The parent folder must exist already. A failed open ends only this helper, not the calling test.
// The file is closed on return, so the page is complete before anything reads it.
void WriteFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

// The local path leaves out the fragment, so topic.html#ctx5 gives topic.html. The help window
// must exist, since the browser is dereferenced unchecked.
QString ShownFile() { return QFileInfo(HelpBrowser()->source().toLocalFile()).fileName(); }

// A small guide: a contents page, a topic page holding context 5 far down, its keyword page.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening a file for writing does not create its folder, so this comes before the pages.
        ASSERT_TRUE(QDir(dir.path()).mkpath("help"));
        WriteFile(dir.filePath("help/index.html"),
                  "<html><body><h1 id=\"contents\">Guide</h1><ul><li><a href=\"topic.html\">Topic</a></li>"
                  "<li><a href=\"keywords.html\">Index</a></li></ul></body></html>");
        QByteArray topic = "<html><body><h1>Topic</h1>";
        // The filler pushes ctx5 well below the top of the page, so opening the context means more
        // than showing the page's first lines.
        for (int i = 0; i < 80; ++i) topic += "<p>Filler line of the topic page.</p>";
        topic += "<h2 id=\"ctx5\">Context five</h2><p>See <a href=\"missing.html\">a lost page</a>, "
                 "<a href=\"https://example.org/x\">the web</a>.</p></body></html>";
        WriteFile(dir.filePath("help/topic.html"), topic);
        WriteFile(dir.filePath("help/keywords.html"),
                  "<html><body><ul><li><a href=\"topic.html#ctx5\">Fifth thing</a></li>"
                  "<li><a href=\"index.html\">Contents</a></li></ul></body></html>");
        // The help functions take the folder that holds help/, with its trailing slash, not the
        // help folder itself.
        folder = dir.path() + "/";
    }
    // Runs before the fixture's members are destroyed, so the window closes while its pages still
    // exist. The history test counts on no pages being left from an earlier test.
    void TearDown() override { CloseHelpWindow(); }

    QTemporaryDir dir;
    QString folder;
    test::RecordingUrlOpener opener;
};

TEST_F(HelpWindowTest, OpensTheProgramsOwnWindowAtThePageHoldingTheContext) {
    ASSERT_TRUE(ShowHelpTopic(folder, 5));
    QTextBrowser* browser = HelpBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_FALSE(browser->window()->isModal());
    EXPECT_EQ(ShownFile(), "topic.html");
    EXPECT_EQ(browser->source().fragment(), "ctx5");
    // The address would carry the fragment ctx5 even if the page had no such anchor, so the parsed
    // document is asked as well.
    EXPECT_TRUE(DocumentAnchors(browser->document()).count("ctx5"));
    // Nothing went to the desktop.
    EXPECT_TRUE(opener.opened.empty());

    // Context 0 and a number no page holds open the contents, in the same window.
    ASSERT_TRUE(ShowHelpTopic(folder, 0));
    // The same pointer shows that the second call reused the window and did not build another.
    EXPECT_EQ(HelpBrowser(), browser);
    EXPECT_EQ(ShownFile(), "index.html");
    ASSERT_TRUE(ShowHelpTopic(folder, 99));
    EXPECT_EQ(ShownFile(), "index.html");
}

// The three calls leave the history contents, topic, keywords. Two steps back reach the contents,
// where nothing earlier remains, and one step forward returns to the topic.
TEST_F(HelpWindowTest, BackAndForwardWalkThePagesRead) {
    ASSERT_TRUE(ShowHelpTopic(folder, 0));
    ASSERT_TRUE(ShowHelpTopic(folder, 5));
    ASSERT_TRUE(ShowHelpIndex(folder));
    QTextBrowser* browser = HelpBrowser();
    EXPECT_EQ(ShownFile(), "keywords.html");
    ASSERT_TRUE(browser->isBackwardAvailable());
    browser->backward();
    EXPECT_EQ(ShownFile(), "topic.html");
    browser->backward();
    EXPECT_EQ(ShownFile(), "index.html");
    EXPECT_FALSE(browser->isBackwardAvailable());
    browser->forward();
    EXPECT_EQ(ShownFile(), "topic.html");
}

TEST_F(HelpWindowTest, LinksStayInTheWindowWebAddressesGoToTheDesktopAndAMissingPageBreaksNothing) {
    ASSERT_TRUE(ShowHelpTopic(folder, 5));
    // A relative link to a page that does not exist leaves the current page up and names the lost
    // page in the note.
    FollowHelpLink(QUrl("missing.html"));
    EXPECT_EQ(ShownFile(), "topic.html");
    EXPECT_TRUE(HelpNote().contains("missing.html"));

    FollowHelpLink(QUrl("https://example.org/x"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("https://example.org/x"));

    // A local file outside the guide and any other scheme are refused, not handed to the desktop.
    FollowHelpLink(QUrl::fromLocalFile(dir.filePath("help/../outside.html")));
    FollowHelpLink(QUrl("file:///etc/passwd"));
    FollowHelpLink(QUrl("ftp://example.org/"));
    // Still the one web address from above: the three refused links added nothing.
    EXPECT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(ShownFile(), "topic.html");

    FollowHelpLink(QUrl("index.html"));
    EXPECT_EQ(ShownFile(), "index.html");
    // Opening a page that exists clears the note left by the earlier links.
    EXPECT_TRUE(HelpNote().isEmpty());
}

TEST_F(HelpWindowTest, TheIndexListsTheKeywordPage) {
    ASSERT_TRUE(ShowHelpIndex(folder));
    EXPECT_EQ(ShownFile(), "keywords.html");
    // The keywords are the link texts in page order; sorted, Contents would come first.
    EXPECT_EQ(HelpIndexKeywords(), QStringList({"Fifth thing", "Contents"}));
}

TEST_F(HelpWindowTest, OpenedOverAModalWindowItIsUsableAndOutlivesIt) {
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    ASSERT_TRUE(ShowHelpTopic(folder, 5));
    QWidget* window = HelpBrowser()->window();
    // A window outside the modal one would take no input until it closes.
    EXPECT_EQ(window->parentWidget(), &dialog);
    // It has a parent and is still a top-level window of its own, not a widget laid out inside the
    // dialog.
    EXPECT_TRUE(window->isWindow());
    dialog.hide();
    // The dialog is a local object and would delete its children with it, so the help window must
    // have no parent by now. The browser is fetched again instead of going through the saved
    // window pointer.
    ASSERT_NE(HelpBrowser(), nullptr);
    EXPECT_EQ(HelpBrowser()->window()->parentWidget(), nullptr);
    EXPECT_TRUE(HelpBrowser()->window()->isVisible());
    EXPECT_EQ(ShownFile(), "topic.html");
}

TEST(Help, AMissingHelpFileIsReportedAndNothingIsOpened) {
    QTemporaryDir dir;
    test::RecordingUrlOpener opener;
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "help pages could not be found");
    // The temporary folder is empty, so the call fails whatever the context number is.
    EXPECT_FALSE(ShowHelpTopic(dir.path() + "/", 26));
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(dialogs.Texts().join("").contains("help/index.html"));
}

// The guide the program ships.
QString ShippedHelp() { return (dmbj::BuildShareFolder() + QStringLiteral("/help")); }

// Works in two passes, because a link may point to a page that comes later in the list: first the
// anchors of all pages, then the links checked against them.
TEST(ShippedGuide, EveryInternalLinkAndAnchorResolves) {
    const QDir help(ShippedHelp());
    const QStringList pages = help.entryList({"*.html"}, QDir::Files);
    // An empty or wrong folder would make the loops below pass without checking anything.
    ASSERT_GE(pages.size(), 5);
    // Anchors by page.
    std::map<QString, std::set<QString>> anchors;
    // The leading whitespace keeps attributes such as data-id from matching. Only double-quoted
    // values are seen.
    const QRegularExpression anchorRe(R"re(\s(?:id|name)\s*=\s*"([^"]+)")re");
    const QRegularExpression linkRe(R"re(\s(?:href|src)\s*=\s*"([^"]*)")re");
    for (const QString& page : pages) {
        QFile f(help.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (auto it = anchorRe.globalMatch(html); it.hasNext();) anchors[page].insert(it.next().captured(1));
    }
    int links = 0;
    for (const QString& page : pages) {
        QFile f(help.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (auto it = linkRe.globalMatch(html); it.hasNext();) {
            const QUrl url(it.next().captured(1));
            // Absolute addresses must be web ones. They are not fetched and do not count as
            // internal links.
            if (!url.isRelative()) {
                EXPECT_TRUE(url.scheme() == "http" || url.scheme() == "https")
                    << page.toStdString() << ": " << url.toString().toStdString();
                continue;
            }
            ++links;
            // A link such as #ctx5 has an empty path and means the page it stands on;
            // topic.html#ctx5 gives topic.html.
            const QString target = url.path().isEmpty() ? page : url.path();
            EXPECT_TRUE(help.exists(target)) << page.toStdString() << " links to " << target.toStdString();
            if (url.hasFragment()) {
                // For a target that is not one of the pages, the map yields an empty set, so the
                // check fails with a message and does not throw.
                EXPECT_TRUE(anchors[target].count(url.fragment()))
                    << page.toStdString() << " links to " << url.toString().toStdString();
            }
        }
    }
    EXPECT_GT(links, 50);
}

TEST(ShippedGuide, EveryContextTheProgramOpensShowsItsAnchor) {
    const auto anchors = HelpAnchors(ShippedHelp());
    ASSERT_FALSE(HelpContexts().empty());
    test::RecordingUrlOpener opener;
    // Strips the last part of the path, so /x/help becomes /x/, the form ShowHelpTopic expects.
    const QString folder = QFileInfo(ShippedHelp()).absolutePath() + "/";
    for (int context : HelpContexts()) {
        const QString anchor = QStringLiteral("ctx%1").arg(context);
        ASSERT_TRUE(anchors.count(anchor)) << "no page holds " << anchor.toStdString();
        ASSERT_TRUE(ShowHelpTopic(folder, context));
        // HelpAnchors maps an anchor to the name of the page holding it, which must be the page
        // now shown.
        EXPECT_EQ(ShownFile(), anchors.at(anchor));
        EXPECT_TRUE(DocumentAnchors(HelpBrowser()->document()).count(anchor)) << anchor.toStdString();
    }
    // The index lists the keyword page's entries, and each opens a page of the guide.
    ASSERT_TRUE(ShowHelpIndex(folder));
    EXPECT_GT(HelpIndexKeywords().size(), 40);
    EXPECT_TRUE(opener.opened.empty());
    CloseHelpWindow();
}

// On a desktop that gives windows no close box, the window is put away by Esc, wherever the keyboard is in it, or
// by its Close button; the next topic shows it again.
TEST_F(HelpWindowTest, EscOrTheCloseButtonPutsTheWindowAway) {
    ASSERT_TRUE(ShowHelpTopic(folder, 5));
    QWidget* window = HelpBrowser()->window();
    const auto pressEsc = [](QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Delivery is immediate and needs no keyboard focus, so visibility can be checked on the
        // next line.
        QApplication::sendEvent(target, &press);
    };
    QLineEdit* filter = window->findChild<QLineEdit*>();
    ASSERT_NE(filter, nullptr);
    for (QWidget* target : {static_cast<QWidget*>(HelpBrowser()), static_cast<QWidget*>(filter)}) {
        // The Esc of the previous turn hid the window, so it is shown again first. The window
        // pointer taken at the start must stay good, which means hiding does not destroy it.
        ASSERT_TRUE(ShowHelpTopic(folder, 5));
        ASSERT_TRUE(window->isVisible());
        pressEsc(target);
        EXPECT_FALSE(window->isVisible()) << target->metaObject()->className();
    }
    ASSERT_TRUE(ShowHelpTopic(folder, 0));
    ASSERT_TRUE(window->isVisible());
    QPushButton* close = nullptr;
    // The ampersand marks the shortcut letter, so a button labelled &Close also compares equal to
    // Close.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Close")) close = b;
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(ShowHelpTopic(folder, 5));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ShownFile(), "topic.html");
}

TEST_F(HelpWindowTest, TheWindowStaysOnTheScreen) {
    ASSERT_TRUE(ShowHelpTopic(folder, 0));
    QWidget* window = HelpBrowser()->window();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a wider screen the window would fit without being adjusted, and the check below would
    // prove nothing.
    ASSERT_LT(screen.width(), 980) << "the offscreen screen is smaller than the window's own size";
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().width();
}

}  // namespace
}  // namespace dmbj
