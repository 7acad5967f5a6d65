/*
 * Makes the hidden picture surfaces on first use, gives them their pixel scale, auto-size and back
 * colour, and frees two groups of them on request. The groups behind Frm1024 and Frmall0 sit in
 * function-local static pointers, so resetting a pointer destroys its surfaces and the next call
 * builds them anew, while the custom backdrop's surface has no unload.
 */
#include "geometry/PictureHolders.h"

#include <QFont>
#include <QPainter>
#include <memory>

namespace dmbj {

namespace {

std::unique_ptr<PictureHolder1024>& Holder1024() {
    static std::unique_ptr<PictureHolder1024> holder;
    return holder;
}

std::unique_ptr<PictureHolderAll0>& HolderAll0() {
    static std::unique_ptr<PictureHolderAll0> holder;
    return holder;
}

void PrepareHolder(PictureSurface& s, ColorRef back) {
    s.SetScaleMode(ScaleMode::Pixels);
    s.SetAutoSize(true);
    s.SetBackColor(back);
}

}  // namespace

PictureSurface& CustomBackdropPicture() {
    static PictureSurface backpic;
    // The initialiser of this static runs on the first call only, so later calls leave the
    // surface's picture and settings alone.
    static const bool prepared = [] {
        PrepareHolder(backpic, RGB(0, 0, 0));
        return true;
    }();
    (void)prepared;
    return backpic;
}

QImage HeadsUpSignPicture() {
    QImage sign(164, 123, QImage::Format_RGB32);
    sign.fill(Qt::black);
    QPainter p(&sign);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(30);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(QColor(255, 0, 0));
    p.drawText(QRect(0, 8, 164, 54), Qt::AlignCenter, QStringLiteral("Head-On"));
    p.drawText(QRect(0, 62, 164, 54), Qt::AlignCenter, QStringLiteral("Mode"));
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawRect(3, 3, 157, 116);
    return sign;
}

// The reference is valid until UnloadFrm1024 runs; code that draws after an unload has to call
// this again instead of keeping the old one.
PictureHolder1024& Frm1024() {
    auto& h = Holder1024();
    if (!h) {
        h = std::make_unique<PictureHolder1024>();
        PrepareHolder(h->hubmp, RGB(0, 128, 0));
        h->hubmp.SetPicture(HeadsUpSignPicture());
        PrepareHolder(h->back7am, RGB(255, 255, 255));
        h->back7am.SetFillStyle(FillStyle::Solid);
        h->back7am.SetFillColor(RGB(255, 255, 255));
    }
    return *h;
}

void UnloadFrm1024() { Holder1024().reset(); }

// Asks without creating, which a call to Frm1024 could not do.
bool Frm1024Loaded() { return Holder1024() != nullptr; }

PictureHolderAll0& Frmall0() {
    auto& h = HolderAll0();
    if (!h) {
        h = std::make_unique<PictureHolderAll0>();
        for (PictureSurface* s : {&h->back5a, &h->back4a, &h->back9a}) PrepareHolder(*s, RGB(255, 255, 255));
    }
    return *h;
}

void UnloadFrmall0() { HolderAll0().reset(); }

}  // namespace dmbj
