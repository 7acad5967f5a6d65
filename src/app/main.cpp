#include <QApplication>

#include "platform/Random.h"
#include "platform/RunTime.h"
#include "session/ProgramEnd.h"
#include "session/StartUp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("dmbj");
    app.setQuitOnLastWindowClosed(false);
    dmbj::Randomize();
    dmbj::SetProcessEndsWithWindow(true);
    const int code = dmbj::StartProgram() ? app.exec() : dmbj::StartEndStatus();
    dmbj::ReleaseProgramResources();  // done already on every way here; repeating it is harmless
    // Every file is closed by now (the table window's unload, or the start that ended): the process ends at
    // once instead of waiting on the tear-down of the window system, audio and library state.
    dmbj::EndProcess(code);
}
