// What a player sees on the real table window built from the shipped pictures, at the formats and sizes where it
// went wrong: cards that fit their pictures, cards, chips and signs inside the felt, captions that fit their
// controls. Each case builds one table at a time (the large tables take much memory).
#include <QFontMetrics>
#include <QRectF>
#include <QToolButton>
#include <cmath>

#include "TableWindowFixture.h"
#include "platform/Controls3D.h"
#include "platform/TableScreen.h"
#include "presentation/CardDrawing.h"
#include "presentation/StatusLine.h"
#include "shared/Cards.h"

namespace dmbj::test {
namespace {

class TableLooks : public TableWindowTest {
protected:
    static const QImage& ScreenImage() { return W().frmtableX->Screen().Image(); }

    struct Share {
        double white = 0, coloured = 0;
    };
    // The shares of near-white pixels and of coloured ones (neither white, grey nor black: a card back's pattern,
    // the art's see-through magenta, the felt) in a rectangle of the screen.
    static Share Pixels(const QRect& r) {
        const QImage& img = ScreenImage();
        int white = 0, coloured = 0, all = 0;
        for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x, ++all) {
                const QColor c = img.pixelColor(x, y);
                white += c.red() > 215 && c.green() > 215 && c.blue() > 215;
                const int hi = std::max({c.red(), c.green(), c.blue()}), lo = std::min({c.red(), c.green(), c.blue()});
                coloured += hi - lo > 60;
            }
        return all ? Share{static_cast<double>(white) / all, static_cast<double>(coloured) / all} : Share{};
    }
};

// The realistic tables, with and without the Lifelike option: a dealt five of spades shows a whole white face with
// black marks, no stripe of a card back, of another picture or of the see-through colour.
TEST_F(TableLooks, RealisticTablesDrawCardsThatFitTheirPictures) {
    struct Case {
        int format, size;
        bool lifelike;
    };
    const Case cases[] = {{11, 2, false}, {12, 2, false}, {11, 5, false}, {11, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", size " << c.size << ", lifelike " << c.lifelike);
        Set(OptLifelike, c.lifelike);
        ASSERT_TRUE(Build(c.format, c.size));
        const int slot = game.UserSpot1 * 10;
        ASSERT_GT(slot, 0);
        // A five of spades: a face with few marks, mostly white.
        DealFaceUp(slot, 5);
        const QPoint at = game.CardPlace[static_cast<std::size_t>(slot)];
        const QRect card(at, QSize(game.CardWidth, game.CardHeight));
        const Share s = Pixels(card.adjusted(4, 4, -4, -4));
        EXPECT_GT(s.white, 0.6) << "a white face";
        EXPECT_LT(s.coloured, 0.01) << "only white and black on the card";
        EXPECT_TRUE(QRect(0, 0, game.TableWidth, game.TableHeight).contains(card));
    }
}

// The status box holds one line: under the sign of a Multi-Action or Head-On table it is as wide as a long text
// needs, inside the table.
TEST_F(TableLooks, LongStatusTextsKeepToOneLineInsideTheTable) {
    struct Case {
        const char* name;
        int format, size, option;
    };
    const Case cases[] = {{"Multi-Action", 6, 1, OptMultiAction}, {"Head-On", 3, 1, OptHeadsUp}, {"Head-On", 3, 2, OptHeadsUp}};
    const QString text = QStringLiteral(" Must bet first two spots ");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", size " << c.size);
        Set(OptMultiAction, false);
        Set(OptHeadsUp, false);
        Set(c.option);
        ASSERT_TRUE(Build(c.format, c.size));
        ShowStatusMessage(text, 255, 0);
        Panel3D* box = W().statbox;
        ASSERT_TRUE(box->Visible());
        EXPECT_EQ(box->Caption(), text);
        EXPECT_GE(box->Width(), QFontMetrics(box->font()).horizontalAdvance(text) + 2 * box->Inset());
        EXPECT_LE(box->Left() + box->Width(), game.TableWidth);
        ShowStatusMessage(QString(), 0, 0);
    }
}

// The insurance line is printed on the felt of a realistic table without the Lifelike photograph at every size.
TEST_F(TableLooks, RealisticTablesPrintTheInsuranceLineAtEverySize) {
    Set(OptInsurance);
    for (int size : {2, 4, 5}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Build(11, size));
        const QImage& back = W().theback->Surface().Image();
        // The gold of the line's print in its band (below the logo, above the seats), between the side edges.
        const double u = static_cast<double>(game.TableScaleNum) / game.TableScaleDen;
        int gold = 0;
        for (int y = static_cast<int>(130 * u); y < static_cast<int>(230 * u); ++y)
            for (int x = game.TableWidth / 8; x < game.TableWidth * 7 / 8; ++x) {
                const QColor c = back.pixelColor(x, y);
                gold += c.red() > 150 && c.green() > 120 && c.blue() < 130 && c.red() > c.blue() + 60;
            }
        EXPECT_GT(gold, game.TableWidth / 2) << "the insurance line";
    }
}

// The play buttons, on the table and in the toolbar, show their whole captions at every size on a screen of scale
// 1.25 (the fixture's).
TEST_F(TableLooks, PlayButtonCaptionsFitTheirButtons) {
    Set(OptPlayButtons);
    for (int size : {1, 2, 4, 5}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Build(3, size));
        int tools = 0;
        for (QToolButton* t : W().BBar->findChildren<QToolButton*>()) {
            if (t->text().trimmed().isEmpty() || t->minimumWidth() == 0) continue;
            ++tools;
            EXPECT_GE(t->minimumWidth(), t->fontMetrics().horizontalAdvance(t->text().remove(QLatin1Char('&'))) + 8)
                << t->text().toStdString();
        }
        EXPECT_GT(tools, 4) << "the control band's tools of fixed width";
        for (Command3D* b : {W().cmdhit, W().cmdstand, W().cmdSplit, W().cmddouble, W().cmdsurrender}) {
            const QString caption = b->Caption().remove(QLatin1Char('&'));
            const QFontMetrics m(b->font());
            EXPECT_LE(m.horizontalAdvance(caption) + 4, b->Width()) << caption.toStdString();
            EXPECT_LE(m.height(), b->Height()) << caption.toStdString();
        }
    }
}

// On a Heads-Up table below 1152 wide the dealer's cards laid from right to left (the display without simple
// dealer cards) all lie on the table: the fourth card came out past the left edge at 1024.
TEST_F(TableLooks, HeadsUpDealerCardsStayOnTheTable) {
    Set(OptHeadsUp);
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Build(3, size));
        for (int slot : {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33}) {
            const int x = game.CardPlace[static_cast<std::size_t>(slot)].x();
            EXPECT_GE(x, 0) << slot;
            EXPECT_LE(x + game.CardWidth, game.TableWidth) << slot;
        }
    }
}

QRectF ControlRect(const Control* c) { return QRectF(c->Left(), c->Top(), c->Width(), c->Height()); }

// The limit sign shows every line of its caption whole inside it, and the Head-On table's Tray button covers
// neither the sign nor the Head-On picture.
TEST_F(TableLooks, LimitSignsShowTheirCaptionWhole) {
    struct Case {
        const char* name;
        int size, option;
    };
    const Case cases[] = {{"Head-On", 1, OptHeadsUp},  {"Head-On", 2, OptHeadsUp}, {"Lifelike", 2, OptLifelike},
                          {"Lifelike", 5, OptLifelike}, {"plain", 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", size " << c.size);
        Set(OptHeadsUp, false);
        Set(OptLifelike, false);
        if (c.option >= 0) Set(c.option);
        ASSERT_TRUE(Build(3, c.size));
        Panel3D* sign = W().cmdlimit;
        const QStringList lines = sign->Caption().split(QLatin1Char('\n'));
        EXPECT_TRUE(sign->Caption().contains(QLatin1String("Limit")));
        EXPECT_LE(lines.size(), 2);
        const QFontMetrics m(sign->font());
        const int in = sign->Inset();
        for (const QString& line : lines) EXPECT_LE(m.horizontalAdvance(line), sign->Width() - 2 * in) << line.toStdString();
        EXPECT_LE(m.lineSpacing() * lines.size(), sign->Height() - 2 * in + m.leading() + 1);
        if (c.option == OptHeadsUp) {
            const QRectF tray = ControlRect(W().cmdTray);
            EXPECT_FALSE(tray.intersects(ControlRect(W().cmdlimitback)));
            if (game.TableWidth >= 1024) {
                EXPECT_FALSE(tray.intersects(QRectF(318, 284, 164, 123)));
            }
            EXPECT_TRUE(QRectF(0, 0, game.TableWidth, game.TableHeight).contains(tray));
            // Its caption whole, descenders included.
            const QFontMetrics tm(W().cmdTray->font());
            EXPECT_LE(tm.height(), W().cmdTray->Height() - W().cmdTray->Inset());
            EXPECT_LE(tm.horizontalAdvance(W().cmdTray->Caption()), W().cmdTray->Width() - 2 * W().cmdTray->Inset());
        }
    }
}

// Every betting circle of a Lifelike table lies on the felt: the table picture just below each circle's lowest
// edge shows green felt, not the padded rail or its wooden apron (the two middle circles lay on the rail).
TEST_F(TableLooks, LifelikeBettingCirclesLieOnTheFelt) {
    struct Case {
        int format, size;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {3, 3}, {3, 4}, {3, 5}};
    Set(OptLifelike);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", size " << c.size);
        ASSERT_TRUE(Build(c.format, c.size));
        ASSERT_TRUE(game.LifelikeOnStandard);
        const QImage& back = W().theback->Surface().Image();
        const int f = std::max(1, static_cast<int>(game.HalfScaleFactor));
        const double r = 0.92 * game.BetCircleRadius, ry = 0.7 * r;
        const double u = static_cast<double>(game.TableScaleNum) / game.TableScaleDen;
        for (int s = 2; s <= 5; ++s) {
            // A quarter of the radius from the circle's middle toward the table's middle (the rack bar may stand
            // at the middle), just below its drawn edge.
            const QPoint bet = game.BetPlace[static_cast<std::size_t>(6 * s)];
            const double cx = static_cast<double>(bet.x() + game.ChipWidth + game.ChipOffsetX - f * (3 * s + 2)) / f;
            const double cy = bet.y() + 25 * u;
            const double toward = cx < game.TableWidth / 2.0 ? 1 : -1;
            const int x = static_cast<int>(cx + toward * r / 4), y = static_cast<int>(cy + 0.97 * ry + 7);
            ASSERT_LT(y, back.height()) << "seat " << s;
            const QColor below = back.pixelColor(x, y);
            EXPECT_TRUE(below.green() > below.red() + 20 && below.green() > below.blue())
                << "seat " << s << " at " << x << ", " << y << ": " << below.name().toStdString();
        }
    }
}

// Every betting circle of a realistic table, with or without the Lifelike option (the tournament's table), lies
// on the felt with its chips and money labels: the table picture just below the circle's lowest edge shows green
// felt, not the padded rail, and the labels lie inside the circle. The middle seats' circles reached past the
// table's bottom edge.
TEST_F(TableLooks, RealisticBettingCirclesLieOnTheFelt) {
    struct Case {
        int size;
        bool lifelike;
    };
    const Case cases[] = {{1, true}, {2, true}, {5, true}, {2, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", lifelike " << c.lifelike);
        Set(OptLifelike, c.lifelike);
        ASSERT_TRUE(Build(11, c.size));
        ASSERT_TRUE(game.RealisticTable);
        const QImage& back = W().theback->Surface().Image();
        const double r = 0.92 * game.BetCircleRadius, ry = 0.7 * r;
        const double u = static_cast<double>(game.TableScaleNum) / game.TableScaleDen;
        int seen = 0;
        for (int s = 1; s <= 6; ++s) {
            const QPoint bet = game.BetPlace[static_cast<std::size_t>(6 * s)];
            const double cx = bet.x() + game.ChipWidth + game.ChipOffsetX - (3 * s + 2);
            const double cy = bet.y() + 25 * u;
            if (cx < 0 || cx > game.TableWidth) continue;  // seat 1 lies past the 800-wide table's edge
            ++seen;
            for (double toward : {-0.25, 0.0, 0.25}) {
                const int x = static_cast<int>(cx + toward * r);
                const int y = static_cast<int>(cy + ry * std::sqrt(1 - toward * toward) + 7);
                if (x < 0 || x >= back.width()) continue;
                ASSERT_LT(y, back.height()) << "seat " << s;
                const QColor below = back.pixelColor(x, y);
                EXPECT_TRUE(below.green() > below.red() + 20 && below.green() > below.blue())
                    << "seat " << s << " at " << x << ", " << y << ": " << below.name().toStdString();
            }
            // The bet's label and, in a tournament, the chips' label under it, above the circle's lowest edge.
            const double labels = bet.y() + game.ChipHeight + 20 * u + 0.68 * game.ChipHeight;
            EXPECT_LT(labels, cy + ry + 5) << "seat " << s;
        }
        EXPECT_GE(seen, 5);
    }
}

}  // namespace
}  // namespace dmbj::test
