#pragma once
// A table built without a window: the player's options all off, chips of the 640 x 480 design size, a screen of
// 15 twips per pixel, the instant clock and dialogs that fail the test unless scripted.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

#include <memory>

#include "builder/TableBuilder.h"
#include "geometry/TablePictures.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/PictureSurface.h"
#include "geometry/TableFormats.h"
#include "platform/Random.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Seams.h"
#include "support/TableSetup.h"

namespace dmbj::test {

class BuilderTest : public ::testing::Test {
public:
    void SetUp() override {
        ResetForTableWindow();
        StopTableTimers();
        SeedRandom(20261214);
        auto& p = game.CurrentPlayer;
        p.ComputerPlayers = 3;
        p.FeltColor = 0x008000;
        p.CardAreaColor = 0x0000FF;
        game.DataPath = game.AppFolder = TablePictureFolder();
    }

    static void Set(int option, bool on = true) { SetOption(option, on); }

    // A folder with the generated table pictures (felt, logos, rails, photographs, wedges, shoe and tray masks) and
    // no card or shoe art, so that the card sizes stay those of the design while the table is painted.
    static QString TablePictureFolder() {
        static QTemporaryDir dir;
        static const bool filled = [] {
            const QDir share(dmbj::BuildShareFolder());
            for (const QString& name : share.entryList({"dm*.bmp", "back*.bmp", "wedge*.bmp", "XT*.bmp"}, QDir::Files))
                QFile::link(share.filePath(name), dir.filePath(name));
            return true;
        }();
        (void)filled;
        return dir.path() + QLatin1Char('/');
    }

    // Builds the table of the format at the size; false when the build was ended with Abort.
    static bool Build(int format, int size) {
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(size);
        SetTableScale();
        game.TableWidth = game.TableScaleNum * 640 / game.TableScaleDen;
        game.TableHeight = game.TableScaleNum * 440 / game.TableScaleDen;
        game.CurrentPlayer.TableFormat = static_cast<std::int16_t>(format);
        return SetTableFormat(game.CurrentPlayer.TableFormat);
    }

    static QPoint Card(int slot) { return game.CardPlace[slot]; }
    static QPoint Bet(int hand) { return game.BetPlace[hand]; }

    InstantClockScope clock;
    ScriptedDialogs dialogs;
};

// Colours the painting tests look for.
inline constexpr ColorRef Green = RGB(0, 255, 0);
inline constexpr ColorRef Cream = RGB(254, 246, 190);

// A builder test that looks at the pixels: the table built into a back buffer of its size, on a felt colour unlike
// any colour of the shipped pictures.
class PaintingTest : public BuilderTest {
public:
    static constexpr ColorRef Felt = RGB(10, 20, 30);

    void SetUp() override {
        BuilderTest::SetUp();
        game.CurrentPlayer.FeltColor = Felt;
    }
    void TearDown() override { AttachBackBuffer(nullptr); }

    // Builds the table into a back buffer of its size. A half-size build paints into half of it (`painted`), which
    // is stretched over the whole at the end of the build.
    bool Paint(int format, int size) {
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(size);
        SetTableScale();
        const int w = game.TableScaleNum * 640 / game.TableScaleDen, h = game.TableScaleNum * 440 / game.TableScaleDen;
        const bool half = GetOption(OptHalfSizeBuffer) && w != 640;
        painted = half ? QSize(w / 2, h / 2) : QSize(w, h);
        back = std::make_unique<PictureSurface>(w, h, RGB(255, 255, 255));
        AttachBackBuffer(back.get());
        return Build(format, size);
    }
    ColorRef At(int x, int y) const { return back->Pixel(x, y); }
    static QImage Share(const char* name) { return *LoadPictureFile(game.DataPath + QString::fromLatin1(name)); }
    static ColorRef Of(const QImage& img, int x, int y) { return FromQRgb(img.pixel(x, y)); }

    std::unique_ptr<PictureSurface> back;
    QSize painted;
};

}  // namespace dmbj::test
