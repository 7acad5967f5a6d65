#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/Desktop.h"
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

QMessageBox::Icon IconFor(int style) {
    switch (style & 0x70) {
        case vbCritical: return QMessageBox::Critical;
        case vbQuestion: return QMessageBox::Question;
        case vbExclamation: return QMessageBox::Warning;
        case vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// The answer of a box closed without a button (Esc, its close box): Cancel where the box has it, else No, else
// Abort; a box with one button answers with it. Never the default button, so a question left unanswered is not
// taken as Yes.
int EscapeAnswer(int style) {
    const std::vector<int> answers = MsgBoxAnswers(style);
    for (int a : {vbCancel, vbNo, vbAbort})
        if (std::find(answers.begin(), answers.end(), a) != answers.end()) return a;
    return answers.front();
}

// The width a message box gives its text before it wraps it, as the desktop's boxes do.
int TextWidthFor(const QRect& screen) { return std::min(screen.width() / 2, 500); }

// Room the box takes beside its text: margins, the button row and the caption bar.
constexpr int kBoxChrome = 160;

// Whether the text would make a message box taller than the screen's free area.
bool TooTallForScreen(const QString& text, const QFont& font, const QRect& screen) {
    if (screen.isEmpty()) return false;
    const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, TextWidthFor(screen), 1 << 24),
                                                       Qt::TextWordWrap, text);
    return need.height() + kBoxChrome > screen.height();
}

// A message box whose text scrolls inside it, for a text the screen has no room for: the same icon and buttons,
// and the whole box on the screen. Returns the answer in the same way as the plain box.
int ScrollingMessageBox(const DialogCall& call, QWidget* owner, const QRect& screen) {
    QDialog box(owner);
    box.setWindowTitle(call.title);
    auto* grid = new QGridLayout(&box);
    const QMessageBox::Icon icon = IconFor(call.style);
    if (icon != QMessageBox::NoIcon) {
        auto* iconLabel = new QLabel(&box);
        const QStyle::StandardPixmap kind = icon == QMessageBox::Critical   ? QStyle::SP_MessageBoxCritical
                                            : icon == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                            : icon == QMessageBox::Warning  ? QStyle::SP_MessageBoxWarning
                                                                            : QStyle::SP_MessageBoxInformation;
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        iconLabel->setPixmap(box.style()->standardIcon(kind, nullptr, &box).pixmap(size, size));
        grid->addWidget(iconLabel, 0, 0, Qt::AlignTop);
    }
    auto* text = new QLabel(call.prompt);
    text->setObjectName(QStringLiteral("ScrollingMessageText"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(&box);
    scroll->setWidget(text);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int textWidth = TextWidthFor(screen);
    scroll->setFixedSize(textWidth + scroll->verticalScrollBar()->sizeHint().width(),
                         std::max(100, screen.height() - kBoxChrome));
    grid->addWidget(scroll, 0, 1);
    auto* buttons = new QDialogButtonBox(&box);
    const std::vector<int> answers = MsgBoxAnswers(call.style);
    int answer = 0;
    for (int a : answers) {
        QPushButton* b = buttons->addButton(static_cast<QDialogButtonBox::StandardButton>(ButtonFor(a)));
        QObject::connect(b, &QPushButton::clicked, &box, [&box, &answer, a] {
            answer = a;
            box.accept();
        });
        if (a == MsgBoxDefaultAnswer(call.style)) {
            b->setDefault(true);
            b->setFocus();
        }
    }
    grid->addWidget(buttons, 1, 0, 1, 2);
    box.adjustSize();
    box.move(KeepOnScreen(QRect(screen.center() - QPoint(box.width() / 2, box.height() / 2), box.size()), screen));
    box.exec();
    GiveKeyboardBack(owner);
    return answer != 0 ? answer : EscapeAnswer(call.style);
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
    // A box never grows past the screen: a text too long for it scrolls inside the box.
    const QRect screen = ScreenAvailableArea();
    if (TooTallForScreen(prompt, QApplication::font("QMessageBox"), screen)) return ScrollingMessageBox(call, owner, screen);
    QMessageBox box(owner);
    box.setWindowTitle(call.title);
    box.setText(prompt);
    box.setIcon(IconFor(style));
    std::vector<int> answers = MsgBoxAnswers(style);
    for (int a : answers) {
        QPushButton* b = box.addButton(ButtonFor(a));
        if (a == MsgBoxDefaultAnswer(style)) box.setDefaultButton(b);
        if (a == EscapeAnswer(style)) box.setEscapeButton(b);
    }
    box.exec();
    GiveKeyboardBack(owner);
    QAbstractButton* clicked = box.clickedButton();
    for (int a : answers)
        if (clicked && clicked == box.button(ButtonFor(a))) return a;
    return EscapeAnswer(style);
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
    GiveKeyboardBack(owner);
    return ok ? text : QString();
}

}  // namespace dmbj
