#include "platform/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/RunTime.h"

namespace dmbj {

namespace {

DialogHandler& Handler() {
    static DialogHandler handler;
    return handler;
}

QMessageBox::StandardButton ButtonFor(int answer) {
    switch (answer) {
        case vbOK: return QMessageBox::Ok;
        case vbCancel: return QMessageBox::Cancel;
        case vbAbort: return QMessageBox::Abort;
        case vbRetry: return QMessageBox::Retry;
        case vbIgnore: return QMessageBox::Ignore;
        case vbYes: return QMessageBox::Yes;
        case vbNo: return QMessageBox::No;
        default: return QMessageBox::NoButton;
    }
}

}  // namespace

std::vector<int> MsgBoxAnswers(int style) {
    switch (style & 15) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

int MsgBoxDefaultAnswer(int style) {
    std::vector<int> answers = MsgBoxAnswers(style);
    std::size_t index = 0;
    if ((style & 0xF00) == vbDefaultButton2) index = 1;
    if ((style & 0xF00) == vbDefaultButton3) index = 2;
    if (index >= answers.size()) index = 0;
    return answers[index];
}

void SetDialogHandler(DialogHandler handler) { Handler() = std::move(handler); }

int MsgBox(const QString& prompt, int style, const QString& title) {
    DialogCall call;
    call.kind = DialogCall::Message;
    call.prompt = prompt;
    call.title = title.isEmpty() ? ProgramTitle() : title;
    call.style = style;
    if (Handler()) return Handler()(call).code;

    // The box belongs to the active window, which is kept while the box is up: a window unloaded meanwhile
    // (by a timer, say) is freed only afterwards, never with the box still running on top of it.
    QWidget* owner = QApplication::activeWindow();
    Form::Busy keepOwner(qobject_cast<Form*>(owner));
    QMessageBox box(owner);
    box.setWindowTitle(call.title);
    box.setText(prompt);
    switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    std::vector<int> answers = MsgBoxAnswers(style);
    for (int a : answers) {
        QPushButton* b = box.addButton(ButtonFor(a));
        if (a == MsgBoxDefaultAnswer(style)) box.setDefaultButton(b);
        if (a == vbCancel || answers.size() == 1) box.setEscapeButton(b);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int a : answers)
        if (clicked && clicked == box.button(ButtonFor(a))) return a;
    // Closed without a button: the cancel answer where there is one, else the default.
    for (int a : answers)
        if (a == vbCancel) return a;
    return MsgBoxDefaultAnswer(style);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    DialogCall call;
    call.kind = DialogCall::Input;
    call.prompt = prompt;
    call.title = title.isEmpty() ? ProgramTitle() : title;
    call.defaultText = defaultText;
    if (Handler()) return Handler()(call).text;

    bool ok = false;
    QWidget* owner = QApplication::activeWindow();
    Form::Busy keepOwner(qobject_cast<Form*>(owner));
    QString text = QInputDialog::getText(owner, call.title, prompt, QLineEdit::Normal,
                                         defaultText, &ok);
    return ok ? text : QString();
}

}  // namespace dmbj
