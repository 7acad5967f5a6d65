/*
 * Draws a strip of captioned tabs over a page area and keeps one of them chosen. Clicks, arrow
 * keys and the program's setters go through Choose, which stores the new tab, repaints and raises
 * OnClick, but only on a change. The geometry is worked out afresh from the widget's size, the
 * font and tabsPerRow_; painting and hit testing share TabRect, so they agree on where a tab
 * stands.
 */
#include "platform/IndexTab.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/Bevel.h"
#include "platform/Gdi.h"

namespace dmbj {

IndexTab::IndexTab(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {
    setFocusPolicy(Qt::StrongFocus);
}

void IndexTab::SetCaption(const QString& captions) {
    // Splitting an empty text would give one tab with an empty caption, so it becomes an empty
    // list instead.
    captions_ = captions.isEmpty() ? QStringList() : captions.split(QLatin1Char('|'));
    update();
    if (captions_.isEmpty()) {
        current_ = -1;
        return;
    }
    // With tab 4 current, the new captions "A|B|C" leave three tabs, so Choose(2) runs.
    if (current_ < 0) Choose(0);
    else if (current_ >= NumTabs()) Choose(NumTabs() - 1);
}

QString IndexTab::TabCaption(int tab) const {
    if (tab < 0 || tab >= NumTabs()) throw ControlError(380, QStringLiteral("Invalid property value"));
    return captions_[tab];
}

void IndexTab::SetTabsPerRow(int n) {
    // RowCount and TabRect divide by this value, so zero must not be stored.
    if (n < 1) throw ControlError(380, QStringLiteral("Invalid property value"));
    tabsPerRow_ = n;
    update();
}

void IndexTab::SetCurrentTab(int tab) {
    if (tab < 0 || tab >= NumTabs()) throw ControlError(380, QStringLiteral("Invalid property value"));
    Choose(tab);
}

void IndexTab::Choose(int tab) {
    if (tab == current_) return;
    current_ = tab;
    update();
    Raise(OnClick);
}

// Rounds up: nine tabs at four per row give (9 + 3) / 4 = 3 rows.
int IndexTab::RowCount() const { return captions_.isEmpty() ? 0 : (NumTabs() + tabsPerRow_ - 1) / tabsPerRow_; }

int IndexTab::TabHeight() const { return fontMetrics().height() + 8; }

QRect IndexTab::TabRect(int tab) const {
    if (tab < 0 || tab >= NumTabs()) return QRect();
    const int row = tab / tabsPerRow_, pos = tab % tabsPerRow_;
    // A control 203 wide with four tabs per row gives w = 50; the fourth tab runs from 150 to 203
    // and takes the three spare pixels.
    const int w = width() / tabsPerRow_;
    const int left = pos * w;
    const int right = pos == tabsPerRow_ - 1 ? width() : left + w;  // the last tab of a row takes the rest
    return QRect(left, row * TabHeight(), right - left, TabHeight());
}

QRect IndexTab::PageRect() const {
    const int top = RowCount() * TabHeight();
    return QRect(0, top, width(), std::max(0, height() - top));
}

int IndexTab::TabAt(QPoint pixels) const {
    for (int t = 0; t < NumTabs(); ++t)
        if (TabRect(t).contains(pixels)) return t;
    return -1;
}

void IndexTab::mousePressEvent(QMouseEvent* e) {
    // Accepted before the button is checked, so a press of another button does not go on to the
    // parent widget either.
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const int tab = TabAt(e->position().toPoint());
    if (tab >= 0) Choose(tab);
}

void IndexTab::keyPressEvent(QKeyEvent* e) {
    if (NumTabs() == 0) return;
    if (e->key() == Qt::Key_Right && current_ < NumTabs() - 1) Choose(current_ + 1);
    else if (e->key() == Qt::Key_Left && current_ > 0) Choose(current_ - 1);
}

void IndexTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor back = ToQColor(back_), light = ToQColor(SysButtonHighlight), shadow = ToQColor(SysButtonShadow);
    p.fillRect(rect(), back);
    const QRect page = PageRect();
    const auto outline = [&](const QRect& r) {
        if (outline_ == Unset) {
            DrawBevel(p, r, BevelRaised, 1, light, shadow);
        } else {
            p.setPen(ToQColor(outline_));
            p.setBrush(Qt::NoBrush);
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and
            // height, hence the -1.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    };
    if (!page.isEmpty()) outline(page);
    const QColor front = frontTab_ == Unset ? back : ToQColor(frontTab_);
    const QColor behind = backTab_ == Unset ? back.darker(110) : ToQColor(backTab_);
    for (int t = 0; t < NumTabs(); ++t) {
        QRect r = TabRect(t);
        const bool chosen = t == current_;
        if (!chosen) r.adjust(0, 2, 0, 0);
        p.fillRect(r, chosen ? front : behind);
        outline(r);
        QFont f = font();
        f.setBold(f.bold() || chosen);
        p.setFont(f);
        p.setPen(isEnabled() ? ToQColor(fore_) : shadow);
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, captions_[t]);
    }
}

// Sets the fields directly and not through Choose, so copying the current tab raises no Click.
// From another kind of control only the base class's properties are taken.
void IndexTab::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (auto* o = dynamic_cast<const IndexTab*>(&other)) {
        captions_ = o->captions_;
        tabsPerRow_ = o->tabsPerRow_;
        current_ = o->current_;
        frontTab_ = o->frontTab_;
        backTab_ = o->backTab_;
        outline_ = o->outline_;
        update();
    }
}

}  // namespace dmbj
