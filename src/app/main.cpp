#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("dmbj");
    QMainWindow w;
    w.setWindowTitle("DM-Rozar Blackjack Trainer");
    w.resize(640, 480);
    w.show();
    return app.exec();
}
