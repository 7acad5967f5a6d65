// The popup panels' controls as the table window's design has them.
#include "builder/PopupPanelControls.h"

#include <QPointer>
#include <memory>

#include "platform/Form.h"

namespace dmbj {

namespace {

// Holds the controls of one window at a time. QPointer turns null when the window is destroyed, so
// a new window at the same address is not taken for the old one.
struct Held {
    QPointer<Form> owner;
    std::unique_ptr<PopupPanelControls> controls;
};

Held& Current() {
    static Held held;
    return held;
}

// Captions of the shuffle-tracking check boxes 0 to 7, and their order from the top of the frame.
const char* const OptionCaptions[8] = {"Show Tens (nines)", "Show Aces",     "Same Color",   "Show Segments",
                                       "Always Visible",    "Magnifier On",  "Show Marked", "Mark the Cards"};
// Row 0 shows box 6, row 1 box 7, and then boxes 0 to 5 follow; the control indices stay tied to
// the captions.
constexpr int OptionOrder[8] = {6, 7, 0, 1, 2, 3, 4, 5};

void Make(Form* form, PopupPanelControls& c) {
    for (int t = 0; t < 5; ++t) {
        auto* panel = new Panel3D(form, QStringLiteral("pnlPeekN"), t);
        panel->Move(0, 0, t == 4 ? 186 : 200, t == 4 ? 172 : 146);
        panel->SetVisible(false);
        c.pnlPeekN.Add(panel);
        if (t == 4) break;
        // Inside a panel places are twips.
        auto* grid = new Grid(panel, QStringLiteral("GN"), t);
        // At 15 twips to the pixel the grid ends at 1800, where the button starts, and the button
        // ends at 2190, the panel's height of 146 pixels.
        grid->Move(15, 15, 198 * 15, 1800 - 15);
        grid->SetCols(2);
        c.GN.Add(grid);
        auto* button = new Command3D(panel, QStringLiteral("cmdAlter"), t);
        button->SetCaption(QStringLiteral("Customize Stat Tables"));
        button->Move(195, 1800, 2490, 390);
        c.cmdAlter.Add(button);
    }
    Panel3D* options = &c.pnlPeekN(4);
    auto* frame = new Panel3D(options, QStringLiteral("SSPanel1"), 1);
    frame->Move(4 * 15, 4 * 15, 178 * 15, 164 * 15);
    frame->SetCaption(QStringLiteral("DMShuffle PopUp Options"));
    frame->SetAlignment(AlignCenterTop);
    c.SSPanel1.Add(frame);
    for (int row = 0; row < 8; ++row) {
        const int i = OptionOrder[row];
        auto* box = new Check3D(frame, QStringLiteral("opts"), i);
        box->SetCaption(QString::fromLatin1(OptionCaptions[i]));
        // Box 6 shares the top row with the spinner, so it is narrower: it ends at pixel 124 and
        // the spinner starts at 128.
        box->Move(6 * 15, (20 + 17 * row) * 15, (i == 6 ? 118 : 164) * 15, 16 * 15);
        c.opts.Add(box);
    }
    auto* spinner = new Spinner(frame, QStringLiteral("SPKeys"), 1);
    spinner->Move(128 * 15, 19 * 15, 44 * 15, 18 * 15);
    c.SPKeys.Add(spinner);
}

}  // namespace

PopupPanelControls* PopupPanelsOf(Form* form) {
    if (!form) return nullptr;
    Held& held = Current();
    // A call for another window replaces the held set, so pointers returned for the earlier window
    // must not be used afterwards.
    if (held.owner != form || !held.controls) {
        held.owner = form;
        held.controls = std::make_unique<PopupPanelControls>();
        Make(form, *held.controls);
    }
    return held.controls.get();
}

}  // namespace dmbj
