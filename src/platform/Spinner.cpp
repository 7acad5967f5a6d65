/*
 * Adapts QSpinBox to the program's control events and colours. Spin and the box's own arrows and
 * keys meet in stepBy, which raises the spin event first and then lets QSpinBox move the value;
 * OnChange follows from valueChanged, and so only when the value really differs.
 */
#include "platform/Spinner.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include "platform/Gdi.h"

namespace dmbj {

Spinner::Spinner(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {
    back_ = SysWindowBackground;
    fore_ = SysWindowText;
    setRange(0, 100);
    setAlignment(Qt::AlignRight);
    setKeyboardTracking(false);
    lineEdit()->setReadOnly(true);  // the arrows still step the value
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QSpinBox::valueChanged, this, [this](int) { Raise(OnChange); });
    ColorsChanged();
}

void Spinner::SetIncrement(int step) {
    // A step of 0 would leave the arrows without effect, and a negative one would turn them round.
    if (step < 1) throw ControlError(380, QStringLiteral("Invalid property value"));
    setSingleStep(step);
}

void Spinner::stepBy(int steps) {
    if (steps == 0) return;
    QPointer<QWidget> alive(this);
    // The handler still sees the old value: at 4 with an increment of 2, OnSpinUp finds 4 and
    // OnChange then 6. It may also destroy the spinner, hence the check before stepping.
    Raise(steps > 0 ? OnSpinUp : OnSpinDown);
    if (alive) QSpinBox::stepBy(steps);
}

void Spinner::Spin(int direction) {
    // At the end of the range the spin event is still raised, but no OnChange follows.
    if (isEnabled() && direction != 0) stepBy(direction > 0 ? 1 : -1);
}

QRect Spinner::UpArrowRect() const {
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, this);
}

QRect Spinner::DownArrowRect() const {
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, this);
}

void Spinner::ColorsChanged() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(back_));
    pal.setColor(QPalette::Text, ToQColor(fore_));
    // Roles not set here keep what the current palette holds.
    if (arrow_ != Unset) {
        pal.setColor(QPalette::ButtonText, ToQColor(arrow_));
        pal.setColor(QPalette::WindowText, ToQColor(arrow_));
    }
    if (shade_ != Unset) {
        pal.setColor(QPalette::Button, ToQColor(shade_));
        pal.setColor(QPalette::Mid, ToQColor(shade_));
    }
    setPalette(pal);
}

void Spinner::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (auto* o = dynamic_cast<const Spinner*>(&other)) {
        const QSignalBlocker quiet(this);  // a copy made at load raises nothing
        // The range must come before the value: with the default 0 to 100 still in place, a value
        // of 250 would be cut to 100.
        setRange(o->minimum(), o->maximum());
        setSingleStep(o->singleStep());
        setValue(o->value());
        arrow_ = o->arrow_;
        shade_ = o->shade_;
        ColorsChanged();
    }
}


bool Spinner::HasHandler(const QString& event) const {
    if (IsEvent(event, "Change")) return static_cast<bool>(OnChange);
    if (IsEvent(event, "SpinUp")) return static_cast<bool>(OnSpinUp);
    if (IsEvent(event, "SpinDown")) return static_cast<bool>(OnSpinDown);
    return Control::HasHandler(event);
}

}  // namespace dmbj
