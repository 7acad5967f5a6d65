#pragma once
// The help viewer: the program's user guide (HTML pages in folder/help), shown in a help window of the program
// with a contents pane, a keyword index and back/forward buttons, opened at a context number.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <map>
#include <vector>

class QTextBrowser;

namespace dmbj {

// The help pages' main file (the contents page) under a folder: folder + "help/index.html".
QString HelpFile(const QString& folder);
// The keyword index page beside it.
inline constexpr const char* kHelpIndexPage = "keywords.html";
// Every help context number the program's windows and commands open. Each has the anchor "ctx<N>" on one page
// of the guide.
const std::vector<int>& HelpContexts();

// The anchors of the guide's pages: anchor name -> file name (no folder), read from every *.html file of a help
// folder (attributes id="…" and name="…").
std::map<QString, QString> HelpAnchors(const QString& helpFolder);

// Opens the help window at the topic of a context number (anchor "ctx<N>", looked up over every page); 0, or a
// number no page holds, opens the contents. A missing help folder is reported in a message box. False when
// nothing was opened. The window is one for the whole run, non-modal; a second call reuses it.
bool ShowHelpTopic(const QString& folder, int context);
// Opens the help window at its keyword index.
bool ShowHelpIndex(const QString& folder);

// The help window's page view, or null while no help window was opened (tests and the program's own checks).
QTextBrowser* HelpBrowser();
// The keywords of the help window's index list (tests).
QStringList HelpIndexKeywords();
// Follows a link in the help window as a click on it would (tests): internal pages open in the window,
// http/https/mailto addresses go to the desktop's opener, anything else is refused with a note in the window.
void FollowHelpLink(const QUrl& link);
// The note line under the page view (a refused or missing link).
QString HelpNote();
// Closes and deletes the help window (tests).
void CloseHelpWindow();

}  // namespace dmbj
