#pragma once
// The start of the program as far as the session goes: folders, the running-copy test, the command-line
// switches, the setup window and the start values, then the table window with the table built in it.

#include <QString>
#include <functional>

namespace dmbj {

// The trainer's title: the caption of the setup window and the title of the program's other windows.
inline const QString AppTitle = QStringLiteral("DM-Rozar Blackjack Trainer");

// The setup window and what follows it: true when a player is loaded and the program goes on; false when the
// program is to end (the user quit, or no player could be had).
bool RunSessionStart();
// What follows the setup window: the start values, the casino row of the play log, the player record written
// and the tournament seats (false when the program is to end).
bool FinishSessionStart();

// The whole start: false when the program ends at once (another copy runs on the data folder, the data folder
// cannot be used, or the session start ends it). On true the table window is shown and the caller runs the event
// loop.
bool StartProgram();
// After a start that ended (StartProgram false): the process's exit status, 0 when the start ended as the user
// asked (Quit in the setup window, a drill or journal run), 1 when it could not go on (told in a message). 0
// after a start that went on, unless the program later ended after a failure (EndAfterFailure).
int StartEndStatus();
// The program is to end because it cannot go on (a table build given up by Abort): its exit status becomes 1,
// which this returns.
int EndAfterFailure();
// The message for a start on a data folder that a running copy of the program holds.
QString AlreadyRunningText(const QString& folder);

// Whether the command line holds the switch as a word of its own (exact case).
bool HasSwitch(const QString& commandLine, const QString& name);

// Runs one step of the start; a failure (false, or an error thrown) is told in a message box naming the step,
// and the result is false.
bool RunStartStep(const QString& step, const std::function<bool()>& body);
QString StartFailureText(const QString& step, const QString& reason);

// After the setup window: builds the table in the table window and shows it (false when the build failed,
// which was told).
bool OpenTableAtStart();

// The end of a drill start ("/DR"): the table window is built and never shown, its graphics are freed and the
// window is unloaded, which ends the program (with StartEndStatus, 1 when the build failed).
void EndDrillStart();

// The message shown when nothing can be saved in the data folder, for `reason`; `fileInTheWay` names the file
// that stands where the folder (or one above it) should be, empty when there is none.
QString DataFolderProblemText(const QString& folder, const QString& reason, const QString& fileInTheWay);

}  // namespace dmbj
