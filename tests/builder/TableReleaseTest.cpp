// What a table build leaves in memory: the pictures of the last table alone. A player may change the table's size
// and format as often as he likes, and a test program builds hundreds of tables one after another; neither may
// keep the pictures of the tables before (a 1600 x 1200 table's pictures take some 35 MB).
#include <fstream>
#include <vector>

#include "BuilderFixture.h"
#include "platform/Gdi.h"
#include "session/ProgramEnd.h"

namespace dmbj::test {
namespace {

// The resident size of this process in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

struct Variant {
    const char* name;
    int format;
    int option;
};
const Variant Variants[] = {{"side table", 0, -1}, {"dealer at the top", 3, -1}, {"realistic", 11, -1},
                            {"Lifelike", 3, OptLifelike}, {"Heads-Up", 3, OptHeadsUp}};

class TableRelease : public PaintingTest {
public:
    bool PaintVariant(const Variant& v, int size) {
        Set(OptLifelike, v.option == OptLifelike);
        Set(OptHeadsUp, v.option == OptHeadsUp);
        return Paint(v.format, size);
    }
};

// The tables built one after another, as the settings window rebuilds them: each build frees the pictures of the
// one before, so the second time round every table holds the drawing objects it held the first time, and the
// process has not grown by a table's pictures.
TEST_F(TableRelease, EachBuildFreesThePicturesOfTheTableBefore) {
    std::vector<int> firstRound;
    double firstRoundSize = 0;
    for (int round = 0; round < 2; ++round) {
        std::size_t n = 0;
        for (const Variant& v : Variants) {
            for (int size : {0, 3, 5}) {
                SCOPED_TRACE(testing::Message() << v.name << " size " << size << " round " << round);
                ASSERT_TRUE(PaintVariant(v, size));
                if (round == 0)
                    firstRound.push_back(LiveGdiObjectCount());
                else
                    EXPECT_EQ(LiveGdiObjectCount(), firstRound[n]);
                ++n;
            }
        }
        if (round == 0) firstRoundSize = ResidentMegabytes();
        else EXPECT_LT(ResidentMegabytes() - firstRoundSize, 64.0) << "MB more after the second round of builds";
    }
}

// The reset every table test starts with, and the program's end, free every picture a build made: a test program
// that builds table after table at the largest size stays at the size of one table.
TEST_F(TableRelease, TheResetBetweenTablesAndTheProgramsEndFreeEveryPictureOfTheTable) {
    // The first build also makes the picture holders the program keeps for its whole run.
    ASSERT_TRUE(PaintVariant(Variants[0], 0));
    ResetForTableWindow();
    const int before = LiveGdiObjectCount();
    double firstSize = 0;
    int n = 0;
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.name);
        SetUp();
        ASSERT_TRUE(PaintVariant(v, 5));
        EXPECT_GT(LiveGdiObjectCount(), before + 8) << "the build made its pictures";
        if (n++ == 0) firstSize = ResidentMegabytes();
        ResetForTableWindow();
        EXPECT_EQ(LiveGdiObjectCount(), before);
    }
    EXPECT_LT(ResidentMegabytes() - firstSize, 64.0) << "MB more after building the tables";

    SetUp();
    ASSERT_TRUE(PaintVariant(Variants[1], 5));
    ReleaseProgramResources();
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

}  // namespace
}  // namespace dmbj::test
