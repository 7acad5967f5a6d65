#pragma once
// A picture button: a push button that shows a picture (centred, above its caption when it has one) on a face
// shaded from a first colour at the top to a second colour at the bottom. A click raises Click.
#include <QImage>

#include "platform/Controls.h"

namespace dmbj {

class PictureButton : public PushButtonBase {
public:
    PictureButton(Container* container, const QString& name, int index = -1);

    // The picture shown (a null image for none).
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    ColorRef FaceColor1() const { return face1_; }
    ColorRef FaceColor2() const { return face2_; }
    void SetFaceColors(ColorRef first, ColorRef second);

    void CopyPropertiesFrom(const Control& other) override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
    ColorRef face1_ = SysButtonFace;
    ColorRef face2_ = SysButtonFace;
};

}  // namespace dmbj
