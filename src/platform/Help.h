#pragma once
// The help viewer: the program's HTML help pages, opened in the desktop's viewer at a context number.
#include <QString>

namespace dmbj {

// The help pages' main file under a folder: folder + "help/index.html".
QString HelpFile(const QString& folder);
// Opens the help at the topic of a context number (anchor "ctx<N>"); 0 opens the contents. A missing help file
// is reported in a message box. False when nothing was opened.
bool ShowHelpTopic(const QString& folder, int context);
// Opens the help's keyword index (anchor "index").
bool ShowHelpIndex(const QString& folder);

}  // namespace dmbj
