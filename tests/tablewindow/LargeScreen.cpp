// The table window's tests play the largest tables unmaximised, which needs a screen of 1600 x 1200: ctest names
// it in QT_QPA_PLATFORM. Run by hand with no platform named, the program takes that screen by itself, before the
// test main starts the application (which would otherwise take the offscreen platform's own 800 x 800 screen).
#include <QtGlobal>

namespace {

const bool largeScreenNamed = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", DMBJ_LARGE_TEST_SCREEN);
    return true;
}();

}  // namespace
