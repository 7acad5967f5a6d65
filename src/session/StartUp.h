#pragma once
// The start of the program as far as the session goes: folders, the running-copy test, the command-line
// switches, the setup window and the start values, then a plain table window until the table is built.

#include <QString>

namespace dmbj {

// The trainer's title: the caption of the setup window and the title of the program's other windows.
inline const QString AppTitle = QStringLiteral("DM-Rozar Blackjack Trainer");

// The setup window and what follows it: true when a player is loaded and the program goes on; false when the
// program is to end (the user quit, or no player could be had).
bool RunSessionStart();

// The whole start: false when the program ends at once (another copy runs, the data folder cannot be made, or
// the session start ends it). On true the table window is shown and the caller runs the event loop.
bool StartProgram();

// The text of the plain table window: the player, the casino, and whether the player was saved.
QString PlainTableText();
// The message shown when nothing can be saved in the data folder.
QString DataFolderProblemText(const QString& folder, const QString& reason);

}  // namespace dmbj
