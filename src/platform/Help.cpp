/*
 * Shows the HTML user guide in a single window with a contents tree, a filtered keyword list and a
 * page view. ShowHelpTopic and ShowHelpIndex go through Present, which checks that the guide
 * exists, creates or reuses the window, has it Load the folder and parents it to an active modal
 * window before a page is opened. Load runs regular expressions over the pages and stores a
 * finished file URL in each tree and list entry. Entries, context numbers and internal links end
 * in Open, which shows just files under the loaded folder, while Follow first hands http and https
 * links to the desktop. TheWindow holds the shared window, and the small functions at the end do
 * nothing when there is none.
 */
#include "platform/Help.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace dmbj {

namespace {

// A file that cannot be opened yields an empty string, so the match loops of the callers run zero
// times: without a keyword page the index list is simply empty.
QString ReadPage(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The text of an HTML fragment without its tags and with the few entities the guide uses.
QString PlainText(QString html) {
    // Tags go before the entities are decoded. The other way round, an escaped less-than sign in
    // the text would become a real one and be cut out as the start of a tag.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // Collapses line breaks and runs of spaces, so a heading wrapped over several source lines
    // becomes a one-line entry.
    return html.simplified();
}

// The href stays as written in the page, possibly relative and with a fragment; the text has been
// through PlainText.
struct Link {
    QString href;
    QString text;
};

// Every <a href="…">text</a> of a piece of HTML, in order.
std::vector<Link> Links(const QString& html) {
    // Matches double-quoted href values. The lazy group stops at the first closing tag, so two
    // links in one paragraph stay two matches, and the dot option lets a link's text span lines.
    static const QRegularExpression re(QStringLiteral(R"re(<a\s[^>]*href\s*=\s*"([^"]*)"[^>]*>(.*?)</a>)re"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    std::vector<Link> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1), PlainText(m.captured(2))});
    }
    return out;
}

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Shown pages pass through Open, except that Back and Forward drive the browser's own history
// directly. Closing or Esc just hides the window, so its page, history and loaded guide are still
// there at the next call.
class HelpWindow : public QWidget {
public:
    HelpWindow() {
        // The window flag keeps this a separate window even while Present makes it the child of a
        // modal one.
        setWindowFlag(Qt::Window);
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowTitle(QStringLiteral("DM-Rozar Blackjack Trainer Help"));
        // 980 x 700, or less on a smaller screen: the whole window, and so the page's text, stays on it.
        QRect screen = ScreenAvailableArea();
        // With no usable screen area the fallback goes through the same scaling and gives 931 x
        // 630.
        if (screen.isEmpty()) screen = QRect(0, 0, 980, 700);
        // On a 1024 x 600 area this gives 972 x 540 (1024 * 19 / 20 and 600 * 9 / 10 in whole
        // numbers); on 1920 x 1080 both caps apply and it is 980 x 700.
        const QSize size(std::min(980, screen.width() * 19 / 20), std::min(700, screen.height() * 9 / 10));
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen));

        auto* buttons = new QHBoxLayout;
        back_ = new QPushButton(QStringLiteral("< &Back"));
        forward_ = new QPushButton(QStringLiteral("&Forward >"));
        auto* home = new QPushButton(QStringLiteral("&Contents"));
        auto* index = new QPushButton(QStringLiteral("&Index"));
        for (QPushButton* b : {back_, forward_, home, index}) {
            b->setAutoDefault(false);
            buttons->addWidget(b);
        }
        buttons->addStretch(1);
        // The window closes by its own button and by Esc too, so that it can be put away on a desktop that gives
        // windows no close box.
        auto* close = new QPushButton(QStringLiteral("C&lose"));
        close->setAutoDefault(false);
        buttons->addWidget(close);
        connect(close, &QPushButton::clicked, this, &QWidget::hide);

        tree_ = new QTreeWidget;
        tree_->setHeaderHidden(true);
        auto* indexPane = new QWidget;
        auto* indexLayout = new QVBoxLayout(indexPane);
        indexLayout->setContentsMargins(0, 0, 0, 0);
        filter_ = new QLineEdit;
        filter_->setPlaceholderText(QStringLiteral("Type a keyword"));
        keywords_ = new QListWidget;
        indexLayout->addWidget(filter_);
        indexLayout->addWidget(keywords_);
        tabs_ = new QTabWidget;
        tabs_->addTab(tree_, QStringLiteral("Contents"));
        tabs_->addTab(indexPane, QStringLiteral("Index"));

        browser_ = new QTextBrowser;
        // The browser must not load clicked links itself: it then just emits anchorClicked, and
        // Follow and Open decide what is shown. Otherwise a click would bypass the folder check in
        // Open.
        browser_->setOpenLinks(false);
        browser_->setOpenExternalLinks(false);
        auto* split = new QSplitter;
        split->addWidget(tabs_);
        split->addWidget(browser_);
        // Extra width goes to the page view rather than the contents pane; the starting sizes
        // below add up to the full 980.
        split->setStretchFactor(1, 1);
        split->setSizes({260, 720});

        note_ = new QLabel;
        note_->setWordWrap(true);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(split, 1);
        layout->addWidget(note_);

        // Both start disabled because there is no history yet; from then on the browser's
        // availability signals switch them.
        back_->setEnabled(false);
        forward_->setEnabled(false);
        connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
        connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
        connect(home, &QPushButton::clicked, this, [this] { OpenContents(); });
        connect(index, &QPushButton::clicked, this, [this] { OpenIndex(); });
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Follow(url); });
        // A keyboard activation and a single mouse click arrive as different signals, so both are
        // connected, here and for the keyword list.
        connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OpenItem(item); });
        connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OpenItem(item); });
        connect(keywords_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenKeyword(item); });
        connect(keywords_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OpenKeyword(item); });
        connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) { Filter(text); });
        // Return opens the first keyword the filter has left visible, and does nothing when none
        // is.
        connect(filter_, &QLineEdit::returnPressed, this, [this] {
            for (int i = 0; i < keywords_->count(); ++i)
                if (!keywords_->item(i)->isHidden()) {
                    OpenKeyword(keywords_->item(i));
                    return;
                }
        });
    }

    // Reads the guide of a help folder (again when the folder changed).
    void Load(const QString& helpFolder) {
        const QString folder = QFileInfo(helpFolder).absoluteFilePath();
        // The same folder is not read twice, so changed headings or keywords show up in the lists
        // only after another folder was loaded or the window was recreated.
        if (folder == folder_) return;
        folder_ = folder;
        anchors_ = HelpAnchors(folder_);
        tree_->clear();
        keywords_->clear();
        // Contents: the pages the contents page lists, each with its sections (headings that carry an id).
        for (const Link& l : Links(ReadPage(PageFile(QStringLiteral("index.html"))))) {
            const QUrl url = QUrl(l.href);
            // Only whole pages of the guide: no section links, no web addresses.
            if (!url.isRelative() || url.path().isEmpty() || url.hasFragment()) continue;
            auto* page = new QTreeWidgetItem(tree_, {l.text});
            // The entry keeps an absolute file URL, so OpenItem can pass it to Open whatever page
            // is in view.
            page->setData(0, Qt::UserRole, PageUrl(l.href));
            static const QRegularExpression heading(QStringLiteral(R"re(<h2[^>]*\sid\s*=\s*"([^"]+)"[^>]*>(.*?)</h2>)re"),
                                                    QRegularExpression::CaseInsensitiveOption |
                                                        QRegularExpression::DotMatchesEverythingOption);
            // A level-two heading without an id is skipped, as there would be nothing to jump to.
            for (auto it = heading.globalMatch(ReadPage(PageFile(url.path()))); it.hasNext();) {
                const auto m = it.next();
                auto* section = new QTreeWidgetItem(page, {PlainText(m.captured(2))});
                // For a page rules.html with a heading whose id is split, this stores the help
                // folder's URL followed by rules.html#split.
                section->setData(0, Qt::UserRole, PageUrl(url.path() + QLatin1Char('#') + m.captured(1)));
            }
        }
        // Index: the keywords of the keyword page.
        for (const Link& l : Links(ReadPage(PageFile(QString::fromLatin1(kHelpIndexPage))))) {
            // Links with a fragment are kept here, unlike in the contents, so a keyword can lead
            // straight to a section.
            if (l.text.isEmpty() || !QUrl(l.href).isRelative()) continue;
            auto* item = new QListWidgetItem(l.text, keywords_);
            item->setData(Qt::UserRole, PageUrl(l.href));
        }
    }

    void OpenContext(int context) {
        const auto it = anchors_.find(QStringLiteral("ctx%1").arg(context));
        if (context <= 0 || it == anchors_.end()) {
            OpenContents();
            return;
        }
        tabs_->setCurrentIndex(0);
        // If ctx16 was found in markers.html, context 16 opens markers.html#ctx16 in the help
        // folder.
        Open(PageUrl(it->second + QStringLiteral("#ctx%1").arg(context)));
    }

    void OpenContents() {
        tabs_->setCurrentIndex(0);
        Open(PageUrl(QStringLiteral("index.html")));
    }

    void OpenIndex() {
        tabs_->setCurrentIndex(1);
        // Clearing the field emits textChanged, and Filter with an empty text unhides the whole
        // list.
        filter_->clear();
        filter_->setFocus();
        Open(PageUrl(QString::fromLatin1(kHelpIndexPage)));
    }

    // A link of a page, a contents entry or a keyword: internal pages open here, web addresses on the desktop.
    void Follow(const QUrl& link) {
        // Relative links count from the page in view, so a bare #split stays on that page. Before
        // any page is shown the source is invalid and the link is taken as it is.
        const QUrl url = browser_->source().isValid() ? browser_->source().resolved(link) : link;
        if (IsWebAddress(url)) {
            if (OpenUrl(url) == UrlOpenResult::Opened)
                note_->setText(QStringLiteral("%1 was opened in your web browser.").arg(url.toString()));
            else
                note_->setText(QStringLiteral("No web browser could open %1.").arg(url.toString()));
            return;
        }
        Open(url);
    }

    QTextBrowser* Browser() const { return browser_; }
    QString Note() const { return note_->text(); }
    // Includes entries the filter has hidden.
    QStringList Keywords() const {
        QStringList out;
        for (int i = 0; i < keywords_->count(); ++i) out << keywords_->item(i)->text();
        return out;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The key arrives here when the focused child did not use it; Esc with a modifier goes on
        // to the base class.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            hide();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    QString PageFile(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    QUrl PageUrl(const QString& href) const {
        // The trailing slash matters: resolved() replaces whatever follows the last slash. From
        // /app/help/ the link rules.html gives /app/help/rules.html, but from /app/help it would
        // give /app/rules.html.
        return QUrl::fromLocalFile(folder_ + QLatin1Char('/')).resolved(QUrl(href));
    }

    // Shows a page of the guide; anything outside the help folder or missing leaves the page in view as it is.
    void Open(const QUrl& url) {
        const QString path = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath() : QString();
        // Comparing with the slash appended keeps a sibling folder such as help-old from passing
        // as part of help.
        const bool inside = !path.isEmpty() && path.startsWith(folder_ + QLatin1Char('/'));
        if (!inside || !QFileInfo(path).isFile()) {
            note_->setText(inside ? QStringLiteral("The page \"%1\" is missing from the help pages.")
                                        .arg(QFileInfo(path).fileName())
                                  : QStringLiteral("This link cannot be opened here: %1").arg(url.toString()));
            return;
        }
        // Removes the message of an earlier refused or missing link once a page does open.
        note_->clear();
        browser_->setSource(url);
        if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
    }

    void OpenItem(QTreeWidgetItem* item) {
        if (item) Open(item->data(0, Qt::UserRole).toUrl());
    }
    void OpenKeyword(QListWidgetItem* item) {
        if (item) Open(item->data(Qt::UserRole).toUrl());
    }
    void Filter(const QString& text) {
        for (int i = 0; i < keywords_->count(); ++i) {
            QListWidgetItem* item = keywords_->item(i);
            // An empty filter matches everything. Typing " split " finds "Splitting pairs", since
            // outer spaces and case are ignored.
            item->setHidden(!item->text().contains(text.trimmed(), Qt::CaseInsensitive));
        }
    }

    // Absolute path of the loaded guide: Load compares against it to skip a reload, and Open uses
    // it as the boundary for pages.
    QString folder_;
    // Anchor name to file name, rebuilt by Load together with folder_; OpenContext looks up its
    // ctx names here.
    std::map<QString, QString> anchors_;
    // This and the widgets below are created in the constructor and owned through Qt's parent
    // chain once laid out, so they are not deleted by hand.
    QPushButton* back_;
    QPushButton* forward_;
    QTabWidget* tabs_;
    QTreeWidget* tree_;
    QLineEdit* filter_;
    QListWidget* keywords_;
    QTextBrowser* browser_;
    QLabel* note_;
};

// The QPointer turns null by itself when the window is deleted, whether by CloseHelpWindow or
// along with a modal parent, so callers test it before use.
QPointer<HelpWindow>& TheWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

// While a modal window is up, the help window lives as its child (a modal window blocks every other window);
// when that window hides, the help window becomes a window of its own again and stays open.
class ModalOwnerWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            HelpWindow* w = TheWindow();
            // The help window may have moved to another modal window in the meantime; it is
            // released only by its current parent.
            if (w && w->parentWidget() == watched) {
                // setParent hides the widget and can lose its place, so geometry and visibility
                // are read first and restored afterwards.
                const QRect geometry = w->geometry();
                const bool visible = w->isVisible();
                w->setParent(nullptr, Qt::Window);
                w->setGeometry(geometry);
                if (visible) w->show();
            }
            // The watch serves one hide; Present installs it again when help is next opened over a
            // modal window.
            watched->removeEventFilter(this);
        }
        // False lets the watched window handle the event as usual.
        return false;
    }
};

// Returns null, after a message box, when the main page is missing; otherwise the window is
// loaded, visible and in front, and the caller still has to open a page.
HelpWindow* Present(const QString& folder) {
    const QString file = HelpFile(folder);
    if (!FileExists(file)) {
        MsgBox(QStringLiteral("The help pages could not be found.\n\nMissing file: %1")
                   .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())),
               vbExclamation);
        return nullptr;
    }
    QPointer<HelpWindow>& window = TheWindow();
    // Noted before creation, because only a new window is centred below; a reused one stays where
    // the user put it.
    const bool first = !window;
    if (first) window = new HelpWindow;
    window->Load(QFileInfo(ResolvePath(file)).absolutePath());
    QWidget* modal = QApplication::activeModalWidget();
    // A widget cannot be its own parent.
    if (modal == window) modal = nullptr;
    // Reparenting hides the window, so it is done only when the parent really changes. With no
    // modal window up, the parent goes back to null.
    if (window->parentWidget() != modal) {
        const QRect geometry = window->geometry();
        const bool placed = window->isVisible();
        window->setParent(modal, Qt::Window);
        if (placed) window->setGeometry(geometry);
    }
    if (modal) {
        static ModalOwnerWatch watch;
        // Opening help again over the same modal window leaves one filter on it, not two.
        modal->removeEventFilter(&watch);
        modal->installEventFilter(&watch);
    }
    window->show();
    if (first) CenterWindowOnScreen(window, 0);
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

QString HelpFile(const QString& folder) {
    QString f = folder;
    // An empty folder gets no slash, so the path stays the relative help/index.html instead of
    // pointing at the file system root.
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return ResolvePath(f + QStringLiteral("help/index.html"));
}

// This list does not limit OpenContext, which accepts any positive number that has an anchor in
// the loaded pages.
const std::vector<int>& HelpContexts() {
    // The setup window's pages (2 player and table, 6 casino, 7 the last page), the markers window (16), the
    // tables window (26), the keyboard, limits and settings windows' topics (173, 174, 183), the toolbar's two
    // help topics (197, 213), the customize popup statistics window (206) and the settings window (231).
    static const std::vector<int> contexts{2, 6, 7, 16, 26, 173, 174, 183, 197, 206, 213, 231};
    return contexts;
}

std::map<QString, QString> HelpAnchors(const QString& helpFolder) {
    // Takes id and name attributes of any element, so a meta element's name lands in the map as
    // well. Values must be in double quotes.
    static const QRegularExpression re(QStringLiteral(R"re(\s(?:id|name)\s*=\s*"([^"]+)")re"),
                                       QRegularExpression::CaseInsensitiveOption);
    std::map<QString, QString> anchors;
    const QDir dir(helpFolder);
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QString html = ReadPage(dir.filePath(name));
        // emplace keeps the first entry, and files come in name order: an anchor present in both
        // a.html and b.html leads to a.html.
        for (auto it = re.globalMatch(html); it.hasNext();) anchors.emplace(it.next().captured(1), name);
    }
    return anchors;
}

// True means that the window is up, not that the topic was found: an unknown number shows the
// contents and still returns true.
bool ShowHelpTopic(const QString& folder, int context) {
    HelpWindow* w = Present(folder);
    if (!w) return false;
    w->OpenContext(context);
    return true;
}

// Present checks just the main page, so a missing keyword page still returns true and is reported
// in the note line.
bool ShowHelpIndex(const QString& folder) {
    HelpWindow* w = Present(folder);
    if (!w) return false;
    w->OpenIndex();
    return true;
}

QTextBrowser* HelpBrowser() { return TheWindow() ? TheWindow()->Browser() : nullptr; }

QStringList HelpIndexKeywords() { return TheWindow() ? TheWindow()->Keywords() : QStringList(); }

// Without a window the link is dropped; none is created for it.
void FollowHelpLink(const QUrl& link) {
    if (TheWindow()) TheWindow()->Follow(link);
}

QString HelpNote() { return TheWindow() ? TheWindow()->Note() : QString(); }

// Deleting null is harmless when no window exists. Afterwards the shared pointer is null, so the
// next Present builds and centres a new window with an empty history.
void CloseHelpWindow() { delete TheWindow().data(); }

}  // namespace dmbj
