#pragma once
// Shared values of the help balloons and the small windows of the table (wizard, markers, banner, message,
// about, rename).
#include <QString>

#include "platform/Currency.h"
#include "shared/records/CountSystemRecord.h"

namespace dmbj::state {

struct AuxWindowsState {
    // Window handles the help balloons compare with the attached window (0 until the window stores its own;
    // never cleared, so a handle stays stored after its window has closed).
    int SettingsHwnd = 0;
    int TableHwnd = 0;
    int TablesHwnd = 0;
    int WhoHwnd = 0;
    // 1 while balloons show, 0 while they are off (the balloon control's own switch follows it).
    int BalloonsOn = 1;
    // The text found for the current balloon request (empty: none) and the control's name it was asked for.
    QString BalloonMessage;
    QString BalloonControlName;

    // Markers outstanding (borrowed and not paid back); kept in the player record too, so the debt outlives
    // the program run until it is paid or a new session starts.
    Currency MarkersOwed{};

    // The rename window's selection: 0 text only, 1 betting strategy, 2 playing strategy (or, with a negative
    // number, a count system), 3 a "ush" file; and the file's number as text.
    int RenameKind = 0;
    QString RenameFileId;
    // The count system whose file was read last (the rename window reads it).
    CountSystemRecord CurrentCountSystem{};
};

}  // namespace dmbj::state
