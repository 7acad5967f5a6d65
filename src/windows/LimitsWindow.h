#pragma once
// The table limits window `frmlimits` ("Set Table Limits"): one of five preset ranges of the player, or a
// custom pair typed by the user, and the box "Double low limit with 2 hands". It stores the choice; its opener
// (the limit sign's Click) applies it. The window has no cancel button and no key of its own but F1: its close
// box, or a click on the range in force, leaves the choice as it was. Every way out stores the box and writes the
// player record.
#include <QString>

#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"

namespace dmbj {

class LimitsForm : public Form {
public:
    LimitsForm();

    Panel3D* text1_4;  // the instructions across the top (text1(4))
    Frame3D* fraCasino;
    Frame3D* fraCustom;
    ControlArray<Panel3D> optlimits;      // preset ranges 0..4
    ControlArray<TextBox> OptLimits2;     // custom minimum (0) and maximum (1)
    Label* lblMin;
    Label* lblMax;
    ControlArray<CommandButton> cmdImport;  // 0: "Use &Custom"
    ControlArray<Check3D> optx;             // 35: "Double low limit with 2 hands"
    ControlArray<OptionButton> optlimitselect;  // hidden, 0..5

    void RangeClick(int index);
    void UseCustomClick();
    void StoreLimitChoiceAndClose();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // F1 opens the window's help topic (the window has no help button).
    void Form_KeyDown(int& keyCode, int shift) override;
};

// The limits window's help topic.
inline constexpr int LimitsHelpContext = 174;
// Takes the help balloon away and opens the help at the limits window's topic (the arguments are not used).
void ShowLimitsWindowHelp(int, int, int, int);

FormRef<LimitsForm>& LimitsWindow();

// Shows the limits window modally and returns when it has closed (the limit sign's Click, in normal play and
// between rounds).
void ShowLimitsWindow();

// The colours of a limit range panel by its minimum (the same bands as the limit sign).
struct LimitBand {
    unsigned back;
    unsigned text;
    bool inUse;
};
LimitBand LimitBandFor(int minimum);

// Checks one custom limit box's text: true with the amount (the whole part of its absolute value, capped at
// `cap`; 0 is an amount), or false with the message to show.
bool CheckLimitText(const QString& text, int cap, int& amount, QString& message);

}  // namespace dmbj
