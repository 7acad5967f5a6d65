#pragma once
// Shared values of the program's start and of applying settings: the setup window's one showing, the colour
// scheme of the secondary windows, and the flags the settings window and the help read.
#include <QString>
#include <cstdint>

namespace dmbj::state {

struct StartUpState {
    bool UserSetupShown = false;  // the setup window has been shown in this run

    // The colour scheme of the secondary windows (own warm colours, or plain greys).
    std::int32_t SchemeBackColor = 0xD0E8F0;     // RGB(240, 232, 208)
    std::int32_t SchemeControlColor = 0xC0E0FF;  // RGB(255, 224, 192)
    std::int32_t SchemeBarColor = 0x3830B8;      // RGB(184, 48, 56)

    bool SettingsViewOnly = false;  // the settings window shows the settings without storing them
    bool CasinoEditMode = false;    // the settings window edits the casino's rules
    bool FormatChanged = false;     // the table format changed while settings were applied
    QString HelpFormName;           // the window whose help topic the help key opens
    QString NewSessionKind;         // "FF": the new-session command starts without asking
};

}  // namespace dmbj::state
