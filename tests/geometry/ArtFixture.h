#pragma once
// A table set up for the picture tests: table size, format and modes as the table builder leaves them, a
// temporary folder serving as data and program folder, synthetic picture files whose pixels tell where they came
// from (red = x & 255, green = y & 255, blue = the file's tag), and a back buffer and screen to draw into.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

#include "geometry/CardArtMetrics.h"
#include "geometry/CardImages.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "geometry/TableFormats.h"
#include "platform/Currency.h"
#include "platform/Picture.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj::test {

struct TableSetup {
    int size = 0;
    int format = 3;
    bool headsUp = false;
    bool lifelike = false;
};

constexpr int TableWidths[6] = {640, 800, 1024, 1152, 1280, 1600};

// Sets the table as the table builder does before it builds the card images.
inline void SetUpTable(const TableSetup& t) {
    game.CurrentPlayer.TableSize = static_cast<std::int16_t>(t.size);
    game.CurrentPlayer.TableFormat = static_cast<std::int16_t>(t.format);
    SetOption(OptHeadsUp, t.headsUp);
    SetOption(OptLifelike, t.lifelike);
    SetTableScale();
    // The card scales that go with the table size.
    static constexpr int cardNum[6] = {20, 25, 16, 16, 20, 20};
    static constexpr int cardDen[6] = {20, 20, 10, 10, 10, 10};
    game.CardImageScaleNum = game.CardSizeScaleNum = cardNum[t.size];
    game.CardImageScaleDen = game.CardSizeScaleDen = cardDen[t.size];
    game.TableWidth = TableWidths[t.size];
    game.TableHeight = static_cast<int>(RoundHalfEven(440.0 * game.TableScaleNum / game.TableScaleDen));
    game.LifelikeActive = t.lifelike;
    const bool realistic = t.format >= 11 && t.format <= 13;
    game.CardWidth = static_cast<int>(RoundHalfEven(67.0 * game.CardSizeScaleNum / game.CardSizeScaleDen));
    game.CardHeight = static_cast<int>(RoundHalfEven(92.0 * game.CardSizeScaleNum / game.CardSizeScaleDen));
    if (t.lifelike) {
        game.CardWidth = 100;
        game.CardHeight = static_cast<int>(RoundHalfEven(0.7 * game.CardHeight));
        if (t.size == 1) game.CardWidth = 78, game.CardHeight = 80;
        if (t.size > 3) game.CardWidth = 125, game.CardHeight = 129;
        if (realistic) {
            game.CardWidth = t.size > 3 ? 100 : 78;
            game.CardHeight = t.size > 3 ? 103 : 80;
        }
    }
}

inline QRgb Pattern(int x, int y, int tag) { return qRgb(x & 255, y & 255, tag); }

inline QRgb PixelOf(GdiHandle dc, int x, int y) {
    const QImage* img = DcImage(dc);
    if (!img || !img->valid(x, y)) return 0;
    return img->pixel(x, y) | 0xFF000000u;
}

class ArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        ASSERT_TRUE(dir_.isValid());
        game.DataPath = dir_.path() + "/";
        game.AppFolder = game.DataPath;
    }
    void TearDown() override {
        ReleaseCardImages();
        UnloadCardSetWindow();
        TableTargets() = TableDrawTargets{};
        game = GameState{};
    }

    QString Path(const QString& name) const { return game.DataPath + name; }

    // The tag of a file name (1..250, given out in order of first use).
    int Tag(const QString& name) {
        if (!tags_.contains(name)) tags_.insert(name, tags_.size() + 1);
        return tags_.value(name);
    }

    // Writes a picture file whose pixels follow Pattern with the file's tag. The content is stored as PNG: the
    // loader reads a picture by what it holds, whatever its name says.
    void WriteArt(const QString& name, int width, int height) {
        QImage img(width, height, QImage::Format_RGB32);
        const int tag = Tag(name);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < width; ++x) row[x] = Pattern(x, y, tag);
        }
        ASSERT_TRUE(img.save(Path(name), "PNG"));
    }
    void WriteFilled(const QString& name, int width, int height, QRgb color) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(Path(name), "PNG"));
    }

    // Every card-set file the build may ask for at this table, big enough for every cut.
    void WriteCardSetFiles() {
        const int saveWidth = game.CardWidth, saveHeight = game.CardHeight;
        ComputeCardArtMeasures();
        const int m = game.CardSetNumber;
        const int f = GetOption(OptHeadsUp) ? (game.TableWidth >= 1024 ? 3 : 2) : m;
        game.CardWidth = saveWidth;
        game.CardHeight = saveHeight;
        QList<int> sets{m};
        for (int s : {f, m == 3 ? 2 : m})
            if (!sets.contains(s)) sets.append(s);
        for (int set : sets)
            for (const char* part : {"b", "ch", "am", "amz", "xx", "c1m", "c2m", "c2mz", "c3"})
                WriteArt(QStringLiteral("set%1%2.bmp").arg(set).arg(QLatin1String(part)), 1100, 1000);
        if (GetOption(OptHeadsUp)) {
            for (const char* fixed : {"set1am.bmp", "set2am.bmp"}) WriteArt(QLatin1String(fixed), 1100, 1000);
            WriteArt(QStringLiteral("set3b.bmp"), 310, 550);
            WriteArt(QStringLiteral("set3bx.bmp"), 550, 310);
        }
    }

    // A back buffer and a screen of the table's size, attached as the drawing targets.
    void AttachTable() {
        back_ = std::make_unique<Picture>(game.TableWidth, game.TableHeight, RGB(0, 100, 0));
        screen_ = std::make_unique<Picture>(game.TableWidth, game.TableHeight, RGB(0, 100, 0));
        TableTargets().Back = back_->hDC();
        TableTargets().Screen = screen_->hDC();
    }

    QTemporaryDir dir_;
    QMap<QString, int> tags_;
    std::unique_ptr<Picture> back_, screen_;
};

}  // namespace dmbj::test
