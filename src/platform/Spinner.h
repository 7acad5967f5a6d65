#pragma once
// A spinner: a number between Min and Max shown in a box with an up and a down arrow. A click on an arrow (or
// the up and down arrow keys) raises SpinUp or SpinDown and moves the value by one step, held inside the range;
// every change of the value raises Change, also a value set by the program. A value set outside the range is
// held at its nearer end. The number cannot be typed over.
#include <QSpinBox>

#include "platform/Control.h"

namespace dmbj {

class Spinner : public ControlWidget<QSpinBox> {
public:
    Spinner(Container* container, const QString& name, int index = -1);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    // Setting Min above Max (or Max below Min) moves the other end along; a value pushed out moves too
    // (raising Change).
    void SetMin(int v) { setMinimum(v); }
    void SetMax(int v) { setMaximum(v); }
    int Increment() const { return singleStep(); }
    void SetIncrement(int step);

    // Presses an arrow as the user would (only while enabled): +1 up, -1 down.
    void Spin(int direction);
    // The arrows' rectangles in the control's pixels.
    QRect UpArrowRect() const;
    QRect DownArrowRect() const;

    // The arrows' colour and the shade of the arrow buttons; until set, the style's own.
    ColorRef ArrowColor() const { return arrow_; }
    void SetArrowColor(ColorRef c) { arrow_ = c; ColorsChanged(); }
    ColorRef ShadeColor() const { return shade_; }
    void SetShadeColor(ColorRef c) { shade_ = c; ColorsChanged(); }

    void CopyPropertiesFrom(const Control& other) override;

    std::function<void()> OnChange;
    std::function<void()> OnSpinUp;
    std::function<void()> OnSpinDown;
    bool HasHandler(const QString& event) const override;

protected:
    void stepBy(int steps) override;
    void ColorsChanged() override;

private:
    static constexpr ColorRef Unset = 0xFFFFFFFFu;
    ColorRef arrow_ = Unset;
    ColorRef shade_ = Unset;
};

}  // namespace dmbj
