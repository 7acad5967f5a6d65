#pragma once
// The 3-D controls: panel, command button, check box, option button and frame. Panels and frames hold
// controls measured in twips.
//
// The 3-D check box and option button raise Click with the new value (-1 set, 0 clear), for a user's click and
// for a value set by the program alike, when the value changes.
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include "platform/Bevel.h"
#include "platform/Control.h"
#include "platform/Controls.h"

namespace dmbj {

// Caption places of the 3-D panel.
enum PanelAlignment : int {
    AlignLeftTop = 0,
    AlignLeftMiddle = 1,
    AlignLeftBottom = 2,
    AlignRightTop = 3,
    AlignRightMiddle = 4,
    AlignRightBottom = 5,
    AlignCenterTop = 6,
    AlignCenterMiddle = 7,
    AlignCenterBottom = 8,
};

// A panel with an outer and an inner bevel and a border between them, a caption and a back colour. From the
// edge inward: the outer bevel (BevelWidth pixels), the border (BorderWidth pixels of the back colour), the
// inner bevel (BevelWidth pixels); the caption is drawn inside all three.
class Panel3D : public ControlWidget<QWidget>, public Container {
public:
    Panel3D(Container* container, const QString& name, int index = -1);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    int BevelOuter() const { return bevelOuter_; }
    int BevelInner() const { return bevelInner_; }
    int BevelWidth() const { return bevelWidth_; }
    int BorderWidth() const { return borderWidth_; }
    void SetBevelOuter(int style);
    void SetBevelInner(int style);
    void SetBevelWidth(int pixels);
    void SetBorderWidth(int pixels);
    // The colours of the bevels' light and shadow sides.
    void SetBevelColors(ColorRef light, ColorRef shadow);
    // Pixels between the panel's edge and the area its caption is drawn in.
    int Inset() const;
    // The pixels `text` takes in the panel's font, wrapped at word boundaries as the caption is, in a line
    // `width` pixels wide (wider when one word is longer than that).
    QSize CaptionExtent(const QString& text, int width) const;
    void CopyPropertiesFrom(const Control& other) override;

    QWidget* ClientWidget() override { return this; }
    double ContainedTwipsPerUnit() const override { return 1.0; }
    Form* OwnerForm() override { return form_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void ColorsChanged() override { update(); }

private:
    QString caption_;
    int alignment_ = AlignCenterMiddle;
    int bevelOuter_ = BevelRaised;
    int bevelInner_ = BevelNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 3;
    ColorRef light_ = RGB(255, 255, 255);
    ColorRef shadow_ = RGB(128, 128, 128);
};

class Command3D : public PushButtonBase {
public:
    Command3D(Container* container, const QString& name, int index = -1);
};

class Check3D : public ControlWidget<QCheckBox> {
public:
    Check3D(Container* container, const QString& name, int index = -1);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // Raises Click with the new value when it changes.
    void SetValue(bool on);
    void CopyPropertiesFrom(const Control& other) override;

    // Click with the new value: -1 set, 0 clear.
    std::function<void(int value)> OnClick;
    bool HasHandler(const QString& event) const override;

protected:
    bool RaisesOwnClick() const override { return true; }
};

// A 3-D option button: an option button whose Click carries the value -1.
class Option3D : public OptionButton {
public:
    Option3D(Container* container, const QString& name, int index = -1);

    // Click with the new value (-1: set); clearing the button raises nothing.
    std::function<void(int value)> OnClick;
    bool HasHandler(const QString& event) const override;
};

// A 3-D frame: a frame drawn with the 3-D controls' etched bevels.
class Frame3D : public Frame {
public:
    Frame3D(Container* container, const QString& name, int index = -1);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Whether the caption of a check box or option button would still fit its width in a bold font (the indicator
// and its spacing taken off); other controls always fit.
bool BoldCaptionFits(const Control& c);

}  // namespace dmbj
