#pragma once
// The program as a whole: its title, its command line and the test for another running copy.
#include <QString>

namespace dmbj {

// The title of the program's message boxes.
QString ProgramTitle();

// The command line after the program's name, its arguments joined by blanks.
QString CommandLine();
// Replaces the command line the program sees (tests); `ResetCommandLine` restores the real one.
void SetCommandLine(const QString& commandLine);
void ResetCommandLine();

// True when another copy of the program holds the running-copy lock in the folder. Otherwise this copy takes
// the lock and keeps it until it ends (or `ReleaseRunningCopyLock`). A lock left by a copy that has died is
// taken over.
bool AnotherCopyRunning(const QString& folder);
void ReleaseRunningCopyLock();

// Ends the process at once with `code`, once the program has closed its files: the running-copy lock is
// released and the standard streams flushed, and nothing else is torn down (the window system connection, the
// audio output, the libraries' own clean-up), since the system frees all of it with the process.
[[noreturn]] void EndProcess(int code);

// The program's own run: once its window closes the process ends there and then (`EndProcess`), also from
// inside a round that is being dealt. Off unless the program's main sets it.
void SetProcessEndsWithWindow(bool ends);
bool ProcessEndsWithWindow();

}  // namespace dmbj
