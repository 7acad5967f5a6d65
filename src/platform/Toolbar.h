#pragma once
// The toolbar control: named bands (a menu bar, tool strips, popup menus) of named tools, made in code. A click
// on any tool hands the tool's name to the toolbar's one click handler.
#include <functional>
#include <memory>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Control.h"
#include "platform/Form.h"

class QAction;
class QMenu;
class QShortcut;
class QVBoxLayout;

namespace dmbj {

class Band;
class Toolbar;

enum class BandType : int {
    Normal = 0,   // a strip of buttons in the bar's rows
    MenuBar = 1,  // the window's menu bar
    Popup = 2,    // a popup menu, shown at the pointer or opened from another tool
};

class Tool {
public:
    Tool(Band& band, const QString& name, const QString& caption);
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    const QString& Name() const { return name_; }
    Band& OwnerBand() const { return band_; }

    QString Caption() const;
    // "&" marks the access key.
    void SetCaption(const QString& caption);
    bool Visible() const;
    void SetVisible(bool on);
    bool Enabled() const;
    void SetEnabled(bool on);
    bool Checked() const;
    void SetChecked(bool on);
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    // Width in pixels on a tool strip (0: as wide as its caption); a caption wider than that widens the tool.
    int Width() const { return width_; }
    void SetWidth(int pixels);
    // The popup band that opens from this tool (empty for none); the band must exist. On a tool strip a click
    // on the tool opens it, and so does the caption's access key (Alt and the letter after "&"): either way the
    // band's menu runs until it closes before the click or the key returns.
    const QString& SubBand() const { return subBand_; }
    void SetSubBand(const QString& bandName);

    // The tool's action in its band (tests trigger it as a click would).
    QAction* Action() const { return action_; }

private:
    friend class Band;
    void ApplyWidth();
    void OpenSubBandByKey();
    Band& band_;
    QString name_;
    QAction* action_;
    QShortcut* accessKey_ = nullptr;
    int width_ = 0;
    QString subBand_;
};

class Band {
public:
    Band(Toolbar& owner, const QString& name, BandType type);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    const QString& Name() const { return name_; }
    BandType Type() const { return type_; }
    Toolbar& Owner() const { return owner_; }

    // Adds a tool at the end of the band.
    Tool& AddTool(const QString& name, const QString& caption = QString());
    // Shows the tools of another band as well, the same tools (a change to one shows in both bands); they stay
    // the other band's tools and are not found by name in this one.
    void ShowToolsOf(const Band& source);
    // The tool of that name (case ignored); a missing name is a failure.
    Tool& Tools(const QString& name) const;
    Tool* FindTool(const QString& name) const;
    int ToolCount() const { return static_cast<int>(tools_.size()); }

    bool Visible() const { return visible_; }
    void SetVisible(bool on);

    // Takes a menu bar or tool strip out of the bar's rows: it becomes a widget of the bar's window that lies over
    // the window's other widgets where the program moves it (Widget()->move), as wide as its tools and in the bar's
    // colours and font. Showing or hiding it then moves nothing else in the window.
    void Float();
    bool Floating() const { return floating_; }

    // The band's widget: a menu bar, a tool strip or a popup menu.
    QWidget* Widget() const { return widget_; }
    QMenu* Menu() const;

private:
    friend class Tool;
    Toolbar& owner_;
    QString name_;
    BandType type_;
    QWidget* widget_;
    bool visible_ = true;
    bool floating_ = false;
    std::vector<std::unique_ptr<Tool>> tools_;
};

class Toolbar : public ControlWidget<QWidget> {
public:
    // The toolbar docks at the top of its window until it is told to dock at the bottom.
    Toolbar(Form* form, const QString& name);
    ~Toolbar() override;

    // Docks the bar along that edge of its window, its rows stacked in the order the bands were added.
    void DockAt(Form::DockEdge edge);

    Band& AddBand(const QString& name, BandType type);
    // The band of that name (case ignored); a missing name is a failure.
    Band& Bands(const QString& name) const;
    Band* FindBand(const QString& name) const;
    int BandCount() const { return static_cast<int>(bands_.size()); }

    // Shows a popup band at the pointer (returns at once; a chosen tool arrives through OnToolClick).
    void PopupMenu(const QString& bandName);
    // Shows a popup band at a screen point in pixels (returns at once).
    void PopupMenu(const QString& bandName, int screenX, int screenY);
    // The band last shown as a popup menu by PopupMenu (empty before any).
    const QString& LastPopupBand() const { return lastPopup_; }

    // Raised with the tool's name when any enabled tool is clicked.
    std::function<void(const QString& toolName)> OnToolClick;
    // Raised with the band's name when a popup band opens (from a menu entry, a tool or PopupMenu).
    std::function<void(const QString& bandName)> OnBandOpen;
    // Raised when the pointer enters a tool, and when it leaves the tool it was over.
    std::function<void(const QString& toolName)> OnToolEnter;
    std::function<void(const QString& toolName)> OnToolLeave;
    bool HasHandler(const QString& event) const override;

protected:
    // The pointer has left the bar (or a floating band): the tool it was over is left, and entering it again is a
    // new entry.
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Floating bands take the bar's colours and font along.
    void ColorsChanged() override;
    void FontChanged() override;

private:
    friend class Band;
    friend class Tool;
    void ToolClicked(const Tool& tool);
    void ToolHovered(const Tool& tool);
    void BandOpened(const Band& band);
    void BandClosed();
    void ReleaseMenuBarKeyboard();
    void Relayout();
    void LeaveHoveredTool();
    void StyleFloatingBands();
    QVBoxLayout* layout_;
    Form::DockEdge edge_ = Form::DockEdge::Top;
    std::vector<std::unique_ptr<Band>> bands_;
    QString lastPopup_;
    QString hoveredTool_;
};

}  // namespace dmbj
