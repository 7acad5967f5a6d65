#pragma once
// Message boxes and the input box.
//
// The style code of a message box adds one button set, one icon and one default button; the answer is the
// code of the button pressed. A box closed without a button (Esc, its close box) answers Cancel, No or Abort,
// whichever it has, whatever its default button; the OK box answers OK. A program-wide handler can stand in for
// the real boxes (tests script answers).
#include <QString>
#include <functional>
#include <vector>

namespace dmbj {

// Button sets.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default buttons.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Shows a modal message box over the active window. An empty title gives the program's title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// Shows a modal box asking for one line of text; the text typed, or an empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// The answers a style code offers, in button order (vbYesNo gives vbYes, vbNo).
std::vector<int> MsgBoxAnswers(int style);
// The answer of the style's default button.
int MsgBoxDefaultAnswer(int style);

// One box as the program asked for it.
struct DialogCall {
    enum Kind { Message, Input };
    Kind kind = Message;
    QString prompt;
    QString title;
    int style = vbOKOnly;   // message boxes
    QString defaultText;    // input boxes
};
struct DialogAnswer {
    int code = vbOK;  // message boxes
    QString text;     // input boxes
};
using DialogHandler = std::function<DialogAnswer(const DialogCall&)>;

// Installs a handler that answers every box in place of the real ones; an empty handler restores them.
void SetDialogHandler(DialogHandler handler);

}  // namespace dmbj
