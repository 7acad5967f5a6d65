/*
 * Keeps three scheme colours in the shared game state and paints windows with them, choosing the
 * treatment by each control's run-time type. PickColorScheme has to run before ApplyColorScheme,
 * because painting reads the stored colours. The options are asked again while painting, for bold
 * captions and spinner arrows, so after a change of the colour option the scheme must be picked
 * anew or the two disagree. The balloon switch shares only the options with the rest.
 */
#include "session/ColorScheme.h"

#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/IndexTab.h"
#include "platform/PictureButton.h"
#include "platform/Spinner.h"
#include "platform/Toolbar.h"
#include "builder/WindowPlace.h"
#include "windows/HelpBalloons.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

ColorRef Color(std::int32_t c) { return static_cast<ColorRef>(c); }

// The first matching kind wins, and a control that matches none is left as it is.
void ColorByKind(Control& c) {
    const ColorRef back = Color(game.SchemeBackColor);
    const ColorRef control = Color(game.SchemeControlColor);
    const bool bold = !GetOption(OptUnboldFonts);
    if (auto* b = dynamic_cast<Command3D*>(&c)) {
        b->SetBackColor(back);
        // A screen of 96 dots per inch has 1440 / 96 = 15 twips per pixel. Any other positive
        // value gives buttons the small font; zero or less leaves their font alone.
        if (game.TwipsPerPixel != 15 && game.TwipsPerPixel > 0) {
            b->SetFontName(QStringLiteral("Small Fonts"));
            b->SetFontSize(6);
        }
    } else if (auto* p = dynamic_cast<Panel3D*>(&c)) {
        p->SetBackColor(control);
    } else if (dynamic_cast<Check3D*>(&c) || dynamic_cast<OptionButton*>(&c) || dynamic_cast<Label*>(&c)) {
        c.SetBackColor(control);
        // Bold, unless that would cut the caption at the control's width.
        c.SetFontBold(bold && BoldCaptionFits(c));
    } else if (dynamic_cast<ComboBox*>(&c)) {
        c.SetBackColor(RGB(255, 255, 255));
    } else if (auto* tabs = dynamic_cast<IndexTab*>(&c)) {
        // In the warm scheme the back colour (240, 232, 208) gives (224, 216, 192) for the tabs
        // behind. Each byte must be at least 16, or the subtraction borrows from the byte above
        // it.
        tabs->SetBackColor(back);
        tabs->SetFrontTabColor(back);
        tabs->SetTabOutlineColor(back);
        // The tabs behind: the scheme's back colour less 16 in each byte, taken as one number.
        tabs->SetBackTabColor(back - RGB(16, 16, 16));
    }
}

// The program's own warm colours, rather than the plain greys.
bool OwnColors() { return !GetOption(OptWindowsColors) && !game.LowColorDisplay; }

}  // namespace

void PickColorScheme() {
    if (OwnColors()) {
        game.SchemeBackColor = RGB(240, 232, 208);
        game.SchemeControlColor = RGB(255, 224, 192);
        game.SchemeBarColor = RGB(184, 48, 56);
    } else {
        game.SchemeBackColor = RGB(192, 192, 192);
        game.SchemeControlColor = RGB(192, 192, 192);
        game.SchemeBarColor = 0;
    }
}

void ApplyColorScheme(Form& window) {
    const ColorRef back = Color(game.SchemeBackColor);
    window.SetBackColor(back);
    for (Control* c : window.Controls()) {
        if (!c) continue;
        // Toolbars, picture buttons, spinners and text boxes keep their own colours here.
        const bool own = dynamic_cast<Toolbar*>(c) || dynamic_cast<PictureButton*>(c) || dynamic_cast<Spinner*>(c) ||
                         dynamic_cast<TextBox*>(c);
        if (!own) ColorByKind(*c);
        // Has to follow ColorByKind, which has just given the panel the control colour.
        if (auto* p = dynamic_cast<Panel3D*>(c); p && p->BevelOuter() == BevelRaised && p->BevelInner() == BevelInset) {
            p->SetBackColor(back);
            p->SetBevelWidth(0);
        }
        if (dynamic_cast<Frame*>(c)) c->SetBackColor(back);
        if (auto* s = dynamic_cast<Spinner*>(c)) {
            s->SetBackColor(back);
            if (OwnColors()) {
                s->SetArrowColor(RGB(64, 0, 0));
                s->SetShadeColor(RGB(191, 160, 128));
            }
        }
        // Matched by name and placed last, so the bar colour replaces whatever the control's kind
        // received above.
        if (c->Name() == QStringLiteral("WebBar")) c->SetBackColor(Color(game.SchemeBarColor));
    }
}

// The option is stored as "off", so finding it set means the balloons go on. Option, balloons and
// button colours change together.
void ToggleHelpBalloons(PictureButton& button) {
    if (GetOption(OptBalloonsOff)) {
        SetOption(OptBalloonsOff, false);
        SwitchHelpBalloons(true);
        button.SetFaceColors(RGB(0, 0, 255), RGB(0, 255, 255));
    } else {
        SetOption(OptBalloonsOff, true);
        SwitchHelpBalloons(false);
        button.SetFaceColors(RGB(192, 192, 192), RGB(255, 255, 255));
    }
    SavePlayerRecord();
}

}  // namespace dmbj
