#include <QApplication>
#include <QMainWindow>

#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "session/SharedUtilities.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("dmbj");
    dmbj::Randomize();
    QString error;
    if (!dmbj::ResolveFolders(&error)) dmbj::MsgBox(error, dmbj::vbExclamation);
    QMainWindow w;
    w.setWindowTitle("DM-Rozar Blackjack Trainer");
    w.resize(640, 480);
    w.show();
    return app.exec();
}
