// The settings, limits and keyboard windows paint their whole design: each is grabbed while shown, and its
// controls lie inside the client area. With DMBJ_SCREENSHOTS set to a folder, the pictures are kept there.
#include <QImage>
#include <QPixmap>

#include "SettingsTestFixture.h"
#include "shared/Options.h"
#include "windows/KeyboardWindow.h"
#include "windows/LimitsWindow.h"
#include "windows/SettingsWindow.h"

namespace dmbj {
namespace settings_screen_test {

class SettingsScreenTest : public WindowsPlayerFixture {
protected:
    // Grabs the shown window, checks its controls fit, keeps the picture when asked to.
    void Look(Form& f, const QString& name) {
        const QImage picture = f.grab().toImage();
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        const QRect client(0, 0, static_cast<int>(f.ScaleWidth() / 15), static_cast<int>(f.ScaleHeight() / 15));
        for (Control* c : f.Controls()) {
            if (!c->Visible() || c->ContainerOf() != static_cast<Container*>(&f)) continue;
            const QRect r = c->PixelRect();
            EXPECT_TRUE(client.adjusted(-1, -1, 1, 1).contains(r)) << name.toStdString() << " " << c->Name().toStdString();
        }
        const QByteArray folder = qgetenv("DMBJ_SCREENSHOTS");
        if (!folder.isEmpty()) picture.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
};

TEST_F(SettingsScreenTest, EachWindowShowsItsWholeDesign) {
    game.CurrentPlayer.TableLimits = {5, 500, 25, 1000, 0, 0, 100, 5000, 501, 10000, 15, 300};
    const char keys[26] = "GHSPDR?ZLF123B0YN   4567 ";
    for (std::size_t i = 0; i < 25; ++i) game.CurrentPlayer.KeyMap[i] = keys[i];
    game.CurrentPlayer.OptionFlagsLow[OptDealerPeeksOnAce] = 'Y';
    game.CurrentPlayer.OptionFlagsLow[OptDoubleOn10And11] = 'Y';
    game.CurrentPlayer.OptionFlagsLow[OptDoubleOn9] = 'Y';
    SetModalScript("frmenvopt", [&](Form& f) {
        Look(f, "settings");
        static_cast<SettingsForm&>(f).cmdOptOK->Press();
    });
    ShowSettingsWindow();
    SetModalScript("frmlimits", [&](Form& f) {
        Look(f, "limits");
        f.Unload();
    });
    ShowLimitsWindow();
    SetModalScript("frmKeys", [&](Form& f) {
        Look(f, "keyboard");
        f.Unload();
    });
    ShowKeyboardWindow();
}

}  // namespace settings_screen_test
}  // namespace dmbj
