#include "session/SetupWindow.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/Help.h"
#include "platform/KeyCodes.h"
#include "session/Environment.h"
#include "session/NewPlayer.h"
#include "session/SessionFiles.h"
#include "geometry/TableWindow.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "windows/HelpBalloons.h"

namespace dmbj {

namespace {

constexpr int kPages = 3;

// Puts the focus on a page's first control, so that typing and Enter go to that page and not to the button that
// happened to keep the focus. A window not shown yet takes no focus; its page gets it when it is shown.
void FocusOn(Control* control) {
    try {
        control->SetFocus();
    } catch (const ControlError&) {
    }
}

}  // namespace

QString SetupWindow::TableModeText(int picture) {
    static const char* const texts[12] = {
        "Six seats, dealer at the top",    "Seven seats, dealer at the left", "Six seats, dealer at the left",
        "Seven seats, dealer at the top",  "Six seats, dealer at the right",  "Seven seats, dealer at the right",
        "Multi-Action table",              "Tournament table",                "Head-On: one seat against the dealer",
        "Lifelike mode, six seats",        "Lifelike mode, seven seats",      "Lifelike seven-seat table",
    };
    return picture >= 0 && picture < 12 ? QString::fromLatin1(texts[picture]) : QString();
}

bool SetupWindow::TableModeOffered(int picture) {
    if (picture < 0 || picture > 11) return false;
    if ((picture == 9 || picture == 10) && game.LowColorDisplay) return false;
    return TableSizeForMode(picture) >= 0;
}

bool SetupWindow::ChooseOfferedTableMode(int picture) {
    // A mode the table size does not take is played at the nearest size the screen holds that takes it.
    const int size = TableSizeForMode(picture);
    if (size >= 0 && size != game.CurrentPlayer.TableSize) {
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(size);
        SetTableSizeValues();
    }
    return ChooseTableMode(picture);
}

QString SetupWindow::LeftOutTableModesText() {
    static const char* const sizeNames[6] = {"640x480", "800x600", "1024x768", "1152x864", "1280x1024", "1600x1200"};
    // The modes left out, named once each (the two Lifelike modes together), by what they need: a larger screen
    // (the smallest table size that takes them) or more colours.
    QList<QPair<QString, QStringList>> needs;
    const auto add = [&needs](const QString& need, const QString& name) {
        for (auto& n : needs)
            if (n.first == need) {
                if (!n.second.contains(name)) n.second << name;
                return;
            }
        needs.append({need, {name}});
    };
    // The seven-seat table picture left out while the Lifelike mode of seven seats is listed: the note tells the two
    // apart, or it would seem to leave out a table the list offers.
    const QString sevenSeatTable =
        TableModeOffered(10) ? QStringLiteral("the Lifelike seven-seat table (a table picture of its own, not "
                                              "\u201C%1\u201D)")
                                   .arg(TableModeText(10))
                             : QStringLiteral("the Lifelike seven-seat table");
    for (int picture = 0; picture < 12; ++picture) {
        if (TableModeOffered(picture)) continue;
        const bool lifelike = picture == 9 || picture == 10;
        const QString name = lifelike        ? QStringLiteral("the Lifelike modes")
                             : picture == 7  ? QStringLiteral("the tournament table")
                             : picture == 8  ? QStringLiteral("Head-On")
                             : picture == 11 ? sevenSeatTable
                                             : TableModeText(picture);
        if (lifelike && game.LowColorDisplay) {
            add(QStringLiteral("a display of at least 16-bit colour"), name);
            continue;
        }
        int size = 0;
        while (size < 6 && !TableModeTakesSize(picture, size)) ++size;
        if (size < 6) add(QStringLiteral("a screen of %1 or more").arg(QString::fromLatin1(sizeNames[size])), name);
    }
    if (needs.isEmpty()) return {};
    QStringList parts;
    for (const auto& n : needs) {
        QStringList names = n.second;
        const QString last = names.takeLast();
        const QString all = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
        parts << QStringLiteral("%1, which need%2 %3").arg(all, n.second.size() > 1 ? QString() : QStringLiteral("s"),
                                                          n.first);
    }
    return QStringLiteral("Not listed here: %1.").arg(parts.join(QStringLiteral("; ")));
}

int SetupWindow::DefaultTableModePicture() {
    // A table wider than 1024 pixels is offered a Lifelike mode first, which plays at that size; on a display short
    // of colours the Lifelike seven-seat table.
    if (game.TableWidth > 1024) return game.LowColorDisplay ? 11 : 10;
    return 3;
}

SetupWindow::SetupWindow() : Form(QStringLiteral("frmwho")) {
    SetBorderStyle(3);
    SetClientSize(6600, 6200);

    SSPanel7 = new PictureBox(this, QStringLiteral("SSPanel7"));
    SSPanel7->Move(300, 150, 6000, 2600);
    SSPanel8 = new Panel3D(this, QStringLiteral("SSPanel8"));
    SSPanel8->Move(5100, 5700, 1200, 330);
    lblTitle = new Label(this, QStringLiteral("lblTitle"));
    lblTitle->Move(300, 900, 6000, 900);
    lblTitle->SetAlignment(vbCenter);
    lblTitle->SetFontSize(16);
    lblTitle->SetFontBold(true);
    lblPrompt = new Label(this, QStringLiteral("lblPrompt"));
    lblPrompt->Move(300, 2900, 6000, 700);
    lblPrompt->SetWordWrap(true);

    lblName = new Label(this, QStringLiteral("lblName"));
    lblName->Move(300, 3700, 1600, 330);
    lblName->SetCaption(QStringLiteral("Player name:"));
    txtName = new TextBox(this, QStringLiteral("txtName"));
    txtName->Move(1900, 3650, 4400, 375);
    txtName->SetMaxLength(30);
    cmdPlay = new CommandButton(this, QStringLiteral("cmdPlay"));
    cmdPlay->SetCaption(QStringLiteral("&Play"));
    cmdPlay->Move(300, 4400, 1800, 450);
    cmdNewUser = new CommandButton(this, QStringLiteral("cmdNewUser"));
    cmdNewUser->SetCaption(QStringLiteral("&New User"));
    cmdNewUser->Move(2400, 4400, 1800, 450);
    cmdQuit = new CommandButton(this, QStringLiteral("cmdQuit"));
    cmdQuit->SetCaption(QStringLiteral("&Quit"));
    cmdQuit->Move(4500, 4400, 1800, 450);
    cmdQuit->SetCancel(true);

    cmdHelp = new CommandButton(this, QStringLiteral("cmdHelp"));
    cmdHelp->SetCaption(QStringLiteral("&Help"));
    cmdHelp->Move(300, 5650, 1200, 400);

    cmdChangeTable = new CommandButton(this, QStringLiteral("cmdChangeTable"));
    cmdChangeTable->SetCaption(QStringLiteral("&Change Table"));
    cmdChangeTable->Move(2400, 4400, 1800, 450);

    cboTableMode = new ComboBox(this, QStringLiteral("cboTableMode"), -1, 2);
    cboTableMode->Move(300, 3650, 6000, 375);
    cmdTableMode = new CommandButton(this, QStringLiteral("cmdTableMode"));
    cmdTableMode->SetCaption(QStringLiteral("&Continue"));
    cmdTableMode->Move(2400, 4400, 1800, 450);
    lblLeftOut = new Label(this, QStringLiteral("lblLeftOut"));
    lblLeftOut->Move(300, 4950, 6000, 650);
    lblLeftOut->SetWordWrap(true);

    cboCasino = new ComboBox(this, QStringLiteral("cboCasino"), -1, 2);
    cboCasino->Move(300, 3650, 6000, 375);
    cmdCasino = new CommandButton(this, QStringLiteral("cmdCasino"));
    cmdCasino->SetCaption(QStringLiteral("&Play"));
    cmdCasino->Move(2400, 4400, 1800, 450);

    cmdPlay->OnClick = [this] {
        StartWithCurrentUser();
        Follow();
    };
    cmdNewUser->OnClick = [this] { NewUserClick(); };
    cmdQuit->OnClick = [this] {
        QuitFromSetupWindow();
        Follow();
    };
    cmdHelp->OnClick = [this] {
        // The help topic of the page in view: the player and table pages share one.
        SetMousePointer(MousePointer::Hourglass);
        ShowHelpTopic(game.AppFolder, game.SetupPage == SetupPageCasino ? 6 : 2);
        SetMousePointer(MousePointer::Default);
    };
    cmdTableMode->OnClick = [this] {
        if (cboTableMode->ListIndex() < 0) {
            MsgBox(QStringLiteral("Please choose a table from the list."), vbExclamation);
            return;
        }
        ChooseOfferedTableMode(cboTableMode->ItemData(cboTableMode->ListIndex()));
        Follow();
    };
    cmdChangeTable->OnClick = [this] { ChangeTableClick(); };
    cmdCasino->OnClick = [this] {
        const int index = cboCasino->ListIndex();
        if (index < 0) {
            MsgBox(QStringLiteral("Please choose a casino from the list."), vbExclamation);
            return;
        }
        ChooseCasinoFromSetup([index] { return index + 1; });
        Follow();
    };

    Timer1.SetEnabled(false);
    Timer1.OnTimer = [this] {
        Timer1.SetEnabled(false);
        // Without a player the session start asks for a new one: its page is in view while the user reads that.
        if (StoredPlayerCount() == 0) ShowPage(SetupPagePlayer);
        // Shift held down as the player is loaded: the table and the casino are chosen again.
        if (StoredPlayerCount() > 0 && (ShiftStateNow() & vbShiftMask) != 0) {
            ChangeTableClick();
            return;
        }
        StartWithCurrentUser();
        Follow();
    };
    ShowPage(0);
}

void SetupWindow::Form_Load() {
    SetHeight(6705);
    SSPanel8->SetCaption(QStringLiteral("V1.0"));
    game.SetupUnloadRequested = false;
    game.SetupPage = 0;

    // A display that cannot show the window's colours exactly.
    const ColorRef paper = RGB(240, 232, 208);
    game.LowColorDisplay = GetNearestColor(0, paper) != paper;
    if (game.LowColorDisplay && game.CurrentPlayer.Colors256Shown == 0) {
        game.CurrentPlayer.Colors256Shown = -1;
        MsgBox(QStringLiteral("You are operating in 256 color mode. The screens will be far easier to read if you "
                              "switch to 16k color mode or higher."));
    }
    const QString picture = DataFile(QStringLiteral("dmbjt.jpg"));
    if (FileExists(picture)) SSPanel7->LoadPicture(ResolvePath(picture));
    SSPanel7->SetVisible(FileExists(picture));
    lblTitle->SetCaption(AppTitle);
    lblTitle->SetVisible(!SSPanel7->Visible());
    // The balloons answer for this window while it is open.
    game.WhoHwnd = hWnd();
    BlnSetParent(this);
    SetCaption(AppTitle);

    SetScreenScale(TwipsPerPixelUnit);
    if (game.UserSetupMode == 0)
        MeasureScreen(static_cast<int>(ScreenWidthTwips() / TwipsPerPixelUnit),
                      static_cast<int>(ScreenHeightTwips() / TwipsPerPixelUnit));
    lblPrompt->SetCaption(QStringLiteral("Opening your player files..."));
    if (!RunSetupLoadSequence() || game.SetupUnloadRequested) {
        Unload();
        return;
    }
    if (game.UserSetupMode == 99) Timer1.SetEnabled(false);
    ShowPage(game.SetupPage);
}

void SetupWindow::Form_Activate() {
    game.WhoHwnd = hWnd();
    if (activated_) return;
    activated_ = true;
    if (game.SetupStarting) {
        Timer1.SetInterval(1500);
        Timer1.SetEnabled(true);
    }
}

void SetupWindow::Form_QueryUnload(int& cancel, UnloadMode mode) {
    (void)cancel;
    // Closed by the user (or the desktop): the program ends.
    if (mode != UnloadMode::FormCode) game.QuitRequested = true;
    game.SetupStarting = false;
    if (game.UserSetupMode != 99) game.UserSetupMode = 0;
    Timer1.SetEnabled(false);
}

void SetupWindow::ChangeTableClick() {
    Timer1.SetEnabled(false);
    // The stored table is chosen again in any case: one the screen does not take is not refused first.
    game.TableChoiceAsked = true;
    StartWithCurrentUser();
    game.TableChoiceAsked = false;
    if (game.SetupUnloadRequested && !game.QuitRequested && game.CurrentPlayerNumber >= 2) {
        // The player is loaded as at every start; the window stays for the table-mode page and then the casino
        // page, whose choice starts the session as for a new player.
        game.SetupUnloadRequested = false;
        game.CurrentPlayer.SetupPending = 'Y';
        DoTran1(SetupPageTableMode);
    }
    Follow();
}

void SetupWindow::FillTableModes() {
    cboTableMode->Clear();
    int preferred = -1;
    // A player choosing again finds the table in use chosen; a new player the one offered first.
    const int first = game.CurrentPlayer.NeedsCasino == 'Y' ? DefaultTableModePicture() : TableModeOfPlayer();
    for (int picture = 0; picture < 12; ++picture) {
        if (!TableModeOffered(picture)) continue;
        cboTableMode->AddItem(TableModeText(picture));
        cboTableMode->SetItemData(cboTableMode->ListCount() - 1, picture);
        if (picture == first) preferred = cboTableMode->ListCount() - 1;
    }
    if (cboTableMode->ListCount() > 0) cboTableMode->SetListIndex(preferred >= 0 ? preferred : 0);
}

void SetupWindow::Follow() {
    if (game.SetupUnloadRequested) {
        Unload();
        return;
    }
    ShowPage(game.SetupPage);
}

void SetupWindow::ShowPage(int page) {
    const bool player = page == SetupPagePlayer, mode = page == SetupPageTableMode, casino = page == SetupPageCasino;
    lblName->SetVisible(player);
    txtName->SetVisible(player);
    cmdPlay->SetVisible(player);
    cmdNewUser->SetVisible(player);
    cmdQuit->SetVisible(page != 0 && page <= kPages);
    cboTableMode->SetVisible(mode);
    cmdTableMode->SetVisible(mode);
    lblLeftOut->SetVisible(false);
    cboCasino->SetVisible(casino);
    cmdCasino->SetVisible(casino);
    if (player) {
        const bool none = StoredPlayerCount() == 0;
        cmdNewUser->SetEnabled(none);
        cmdPlay->SetEnabled(!none);
        lblPrompt->SetCaption(none ? QStringLiteral("Welcome. Type your name and click on New User to create your "
                                                    "player.")
                                   : QStringLiteral("Click on Play to start."));
        if (none) {
            cmdNewUser->SetDefault(true);
            FocusOn(txtName);
        } else {
            cmdPlay->SetDefault(true);
            FocusOn(cmdPlay);
        }
    } else if (mode) {
        lblPrompt->SetCaption(QStringLiteral("Choose the table you want to play at."));
        FillTableModes();
        lblLeftOut->SetCaption(LeftOutTableModesText());
        lblLeftOut->SetVisible(!lblLeftOut->Caption().isEmpty());
        cmdTableMode->SetDefault(true);
        FocusOn(cboTableMode);
    } else if (casino) {
        lblPrompt->SetCaption(QStringLiteral("Choose the casino whose rules you want to play by."));
        FillCasinos();
        cmdCasino->SetDefault(true);
        FocusOn(cboCasino);
    } else {
        // A stored player is loaded a moment after the window shows; the player may stay to change the table.
        const bool stored = game.SetupStarting && StoredPlayerCount() > 0;
        lblPrompt->SetCaption(stored ? QStringLiteral("Opening your player files... Click Change Table (or hold "
                                                      "Shift) to choose another table or casino.")
                                     : QStringLiteral("Opening your player files..."));
    }
    cmdChangeTable->SetVisible(page == 0 && game.SetupStarting && StoredPlayerCount() > 0);
}

void SetupWindow::FillCasinos() {
    cboCasino->Clear();
    game.CasinoFileName = CasinoFileNameFor(game.CurrentPlayer.CasinoFileChoice);
    const CasinoRecord keep = game.CurrentCasino;
    const int count = CasinoCount();
    for (int n = 1; n <= count; ++n) {
        if (!LoadCasinoRecord(n)) break;
        cboCasino->AddItem(RecordText(game.CurrentCasino.Name));
    }
    game.CurrentCasino = keep;
    // A player choosing again finds the casino played at chosen; a new player (no casino yet) the first one.
    const int played = game.CurrentPlayer.CasinoNumber;
    if (cboCasino->ListCount() > 0)
        cboCasino->SetListIndex(played >= 1 && played <= cboCasino->ListCount() ? played - 1 : 0);
    else
        lblPrompt->SetCaption(QStringLiteral("No casinos were found in %1.").arg(game.CasinoFileName));
}

void SetupWindow::NewUserClick() {
    const QString name = txtName->Text().trimmed();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Please type a name for the new player."), vbExclamation);
        txtName->SetFocus();
        return;
    }
    if (StoredPlayerCount() > 0) {
        MsgBox(QStringLiteral("A player already exists. Click on Play to start."), vbExclamation);
        return;
    }
    if (!StartNewUserDirectly(name) && game.CurrentPlayerNumber < 2 && !game.SetupUnloadRequested) {
        FocusOn(txtName);
        return;
    }
    Follow();
}

void ShowSetupWindow() {
    FormRef<SetupWindow> frmwho;
    frmwho->Show(vbModal);
    // Opened over the table, the window hands the balloons back to it.
    if (TableWindow().Peek()) AttachHelpBalloonToTable();
}

}  // namespace dmbj
