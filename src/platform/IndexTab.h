#pragma once
// An index tab: a strip of tabs in one or more rows above a page area. The captions are given as one text with
// the tabs separated by "|"; TabsPerRow tabs stand in each row, the first row at the top. A click on a tab, or
// the arrow keys, choose it; choosing another tab raises Click once, after CurrentTab has changed, whether the
// user or the program chose it. Choosing the tab already current raises nothing.
#include <QString>
#include <QStringList>

#include "platform/Control.h"

namespace dmbj {

class IndexTab : public ControlWidget<QWidget> {
public:
    IndexTab(Container* container, const QString& name, int index = -1);

    // The captions joined by "|". The first captions choose tab 0; new captions keep the current tab when it
    // still exists, otherwise the last tab becomes current (each raising Click).
    QString Caption() const { return captions_.join(QLatin1Char('|')); }
    void SetCaption(const QString& captions);
    int NumTabs() const { return static_cast<int>(captions_.size()); }
    QString TabCaption(int tab) const;
    int TabsPerRow() const { return tabsPerRow_; }
    // At least 1.
    void SetTabsPerRow(int n);
    // The chosen tab (0 first); -1 while there are no tabs. A tab outside the strip is a ControlError (380).
    int CurrentTab() const { return current_; }
    void SetCurrentTab(int tab);

    // The tab at a place in the control's pixels, -1 off the tabs.
    int TabAt(QPoint pixels) const;
    // A tab's rectangle in the control's pixels.
    QRect TabRect(int tab) const;
    // The page area below the tabs, in the control's pixels.
    QRect PageRect() const;

    // The chosen tab's fill, the other tabs' fill and the line round every tab and the page. Until set, the
    // chosen tab takes the back colour, the others a shade darker, and the outline is the raised bevel.
    ColorRef FrontTabColor() const { return frontTab_; }
    void SetFrontTabColor(ColorRef c) { frontTab_ = c; update(); }
    ColorRef BackTabColor() const { return backTab_; }
    void SetBackTabColor(ColorRef c) { backTab_ = c; update(); }
    ColorRef TabOutlineColor() const { return outline_; }
    void SetTabOutlineColor(ColorRef c) { outline_ = c; update(); }

    void CopyPropertiesFrom(const Control& other) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool RaisesOwnClick() const override { return true; }
    void ColorsChanged() override { update(); }

private:
    int RowCount() const;
    int TabHeight() const;
    void Choose(int tab);
    QStringList captions_;
    int tabsPerRow_ = 4;
    int current_ = -1;
    static constexpr ColorRef Unset = 0xFFFFFFFFu;
    ColorRef frontTab_ = Unset;
    ColorRef backTab_ = Unset;
    ColorRef outline_ = Unset;
};

}  // namespace dmbj
