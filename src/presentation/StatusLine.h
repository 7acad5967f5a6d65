#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace dmbj {

// Shows the dealer's text in the status box in a colour (an RGB value held in a real); an empty text hides
// the box. The same text already showing is left as it is. While the pause holds the next deal
// (`AutoDealPaused`), the box shows " Game Paused " where it would be hidden or call for bets.
void ShowStatusMessage(const QString& text, float colour, int kind = 0);
// The pause has begun or ended: " Game Paused " shows in the status box whatever it showed, or goes with the pause.
void ShowPauseInStatus();
// Hides the status box whatever it shows, " Game Paused " included: the table it stands on is being rebuilt, and
// the next text is placed anew on the new table.
void HideStatusBox();

// Shows the program's small modal message window, unless the same text comes again within 0.4 seconds of the
// window's last closing. The window attaches itself with SetMessageWindowHook; until then only the text and the
// count of messages are kept. Setting the hook returns the one it replaces.
void ShowMessageWindow(const QString& text);
std::function<void(const QString&)> SetMessageWindowHook(std::function<void(const QString&)> show);

// Sets a toolbar tool's caption and enabled state ("Controls", "cmdhit").
void SetTool(const QString& band, const QString& name, const QString& caption, bool enabled);
void EnableTool(const QString& band, const QString& name, bool enabled);
QString ToolCaption(const QString& band, const QString& name);
bool ToolEnabled(const QString& band, const QString& name);

// Remembers the active-spot marker (a card slot number) and starts the marker timer, which ticks 4 seconds
// later and then every second; 0 erases the marker and stops the timer.
void MarkActiveSpot(int position);

}  // namespace dmbj
