#pragma once
// Small procedures every window and the round engine share: the two timed waits, window centring, the file
// test, the system folder, web pages, the Num Lock switch, the Insure tool, the other installation's folder,
// the program's folders, and a few hooks that do nothing.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

#include "platform/Files.h"  // FileExists

class QWidget;

namespace dmbj {

// Waits the seconds without running any window event (the table stays still), then runs pending events once.
// With the vary-player-speed option on it then draws a new PlayerDelay between 0.2 and 3.4 times DealDelay.
void WaitSeconds(float seconds);

// Waits the seconds while running window events throughout; keeps waiting past the time for as long as
// WaitState is Hold. Handlers may re-enter the caller's code during the wait.
void DelayWithEvents(float seconds);

// Centres a window on the screen, leaving a 20-pixel band at the bottom for the task bar; a maximised window
// stays where it is.
void CenterForm(QWidget* form);

// The system folder, with a trailing separator. On this system that is the system-wide configuration folder,
// "/etc/"; the program only reads from it.
QString GetWindowsFolder();

// Opens a web address (http or https) in the default browser. Failures are shown to the user: "Could not find
// associated Browser" when the desktop has no browser, "Web Page not Opened" when the page could not be opened.
// No file is written.
void OpenWebPage(const QString& address, QWidget* owner);

// Switches the keyboard's Num Lock. The desktop owns the lock state on this system, so this does nothing.
void SetNumLock(bool on);

// The toolbar's Insure tool follows InsuranceOffered: enabled with the caption "&Insure" while insurance is
// offered, else disabled with the caption " ". The table window installs the hook that sets the tool; without
// one (no toolbar) nothing happens.
void RefreshInsureTool();
void SetInsureToolHook(std::function<void(bool enabled, const QString& caption)> hook);

// Where the utilities' messages to the user go (the program's message window, once the table installs it);
// a message box until then.
void SetUtilityMessageSink(std::function<void(const QString& text)> sink);

// The store of installation values outside the data files, reached like a registry: a root, a key path with
// '\' between its parts and a value name.
enum class RegistryRoot : std::int32_t { ClassesRoot = 0, CurrentUser = 1, LocalMachine = 2, Users = 3 };
struct RegistryKey {
    QString path;       // settings group of the key; empty when the key was not found
    bool Open() const { return !path.isEmpty(); }
};
constexpr std::int32_t RegistryOk = 0;
constexpr std::int32_t RegistryNotFound = 2;
constexpr std::int32_t RegistryBadKey = 6;

RegistryKey OpenRegistryKey(RegistryRoot root, const QString& subKey);
// Reads a value: text values as text, whole numbers as numbers; 0 on success. A missing value returns
// RegistryNotFound, a key that is not open RegistryBadKey, and a value of any other kind -1, each leaving
// `value` as it was.
std::int32_t QueryRegistryValue(const RegistryKey& key, const QString& valueName, QVariant& value);
// Writes a value (set-up and tests; the program itself only reads).
void WriteRegistryValue(RegistryRoot root, const QString& subKey, const QString& valueName, const QVariant& value);
// The folder a value names, with a trailing separator. The value must name an existing folder by an absolute
// path; a missing key or value, or any other text, gives an empty text, and no path may be built from it.
QString ReadRegistryFolder(RegistryRoot root, const QString& subKey, const QString& valueName);

// Finds the program folder and the player's data folder, fills the data folder with the shipped files it
// lacks (only from a share folder of shipped data, never from the program's own folder), and sets
// game.AppFolder and game.DataPath. False, with the reason, when the data folder cannot be
// made or a shipped file could not be copied into it.
bool ResolveFolders(QString* error = nullptr);
// The message for shipped files that could not be copied into the data folder: how many are missing (a few of
// them named), why (a disk without room for them, with the room they need and the room free, else the system's
// reason), and what the player can do. `failures` are the shipped files' paths under `appFolder`.
QString SeedFailureText(const QString& dataPath, const QString& appFolder, const QStringList& failures,
                        const QString& reason, qint64 freeBytes);

// Hooks the windows call that do nothing.
void ShowWaitMessage(const QString& text);
void ExplainWindow(QWidget* form, int topic);
void RestoreAssistantPosition();
void ShowHeadsUpShoeGauge(float percentLeft);

}  // namespace dmbj
