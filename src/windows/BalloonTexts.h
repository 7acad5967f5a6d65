#pragma once
// The texts of the help balloons, keyed by window and by the control's name as the window declares it (with the
// index in parentheses for an element of a control array). Keys are compared whole, upper and lower case
// distinct; a key answers only for its own window.
#include <QString>
#include <QStringList>

namespace dmbj {

enum class BalloonWindow { Settings, Table, Tables, Setup };

// The text of a control, or a null string when the control has no balloon.
QString BalloonTextFor(BalloonWindow window, const QString& controlName);
// Every key of a window (for checks of the catalogue).
QStringList BalloonKeys(BalloonWindow window);
// The tournament button `cmdGo` explains the action of its current caption (none for another caption).
QString TournamentButtonBalloonText(const QString& caption);
// The limit sign during a tournament, whose rounds set the limits: it tells so in place of the offer of a change,
// which the sign's click refuses there.
QString TournamentLimitSignBalloonText();

}  // namespace dmbj
