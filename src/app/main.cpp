#include <QApplication>

#include "platform/Random.h"
#include "session/StartUp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("dmbj");
    app.setQuitOnLastWindowClosed(false);
    dmbj::Randomize();
    if (!dmbj::StartProgram()) return 0;
    return app.exec();
}
