#pragma once
// The table window's own commands: shuffle, markers, limits, pause, the wizard, printer set-up, exit, help, the
// statistics and log commands, and the clicks of the table's signs and small buttons.

namespace dmbj {

class TableForm;

// Normal play only: breaks the running waits and starts a new shoe and a fresh betting phase. Refused (with a
// message) while a round is dealt or played, and while a wait of the round runs below on the stack.
void ShuffleOnRequest();
// The markers window (normal play), then the marker sign, the rack and, between rounds, the betting phase.
void OpenMarkersWindow();
// Stops auto-deal and shows " Game Paused ".
void PauseGame();
// The quick start wizard, then the shoe, the rack and the user's first spot redrawn.
void OpenQuickStartWizard();
// The printer set-up dialog.
void OpenPrinterSetup();
// Closes the files and unloads the table window (which ends the program).
void ExitTableWindow();
// Sets the Spanish 21 option for the choice (1) and at once back: nothing lasting changes.
void SelectBonusSet(int choice);
// The user setup window in its expertise mode (3).
void OpenExpertiseSetup();
// Statistics and log commands; those that need the play log refuse with "Logging is disabled.".
void OpenGraphs(int which);
void OpenStatisticsTables();
void OpenDoItYourselfStats();
void DisplayPlayingLogs();
void OpenOverUnderStrategy();
void MaintainLogs();
// Help: 0 contents, 1 keyword index, 6 the advised play, 7 the card numbers.
void RunHelpCommand(int code);

// Clicks of the table's signs and small buttons.
void LimitSignClick();      // the limit sign cmdlimit (also the "limits" tool and the change-limits key)
void LimitSignMouseMove();  // the pointer over the limit sign
void MarkerSignClick();     // the marker sign cmdmarker
void HideCustomizeClick();  // cmdhide

// Connects the table window's toolbar events and the clicks of its signs and small buttons to the commands.
void WireTableCommands(TableForm& w);

}  // namespace dmbj
