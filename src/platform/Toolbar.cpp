#include "platform/Toolbar.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Form.h"

namespace dmbj {

// ---- Tool ----

Tool::Tool(Band& band, const QString& name, const QString& caption) : band_(band), name_(name) {
    action_ = new QAction(caption, band.widget_);
    action_->setObjectName(name);
    QObject::connect(action_, &QAction::triggered, action_, [this](bool checked) {
        // A click does not tick or clear a tool by itself; the program sets Checked.
        if (action_->isCheckable()) {
            QSignalBlocker block(action_);
            action_->setChecked(!checked);
        }
        band_.owner_.ToolClicked(*this);
    });
    QObject::connect(action_, &QAction::hovered, action_, [this] { band_.owner_.ToolHovered(*this); });
}

Tool::~Tool() {
    delete accessKey_;
    delete action_;
}

QString Tool::Caption() const { return action_->text(); }
void Tool::SetCaption(const QString& caption) {
    if (caption == action_->text()) return;
    action_->setText(caption);
    ApplyWidth();  // a tool of given width still fits its new caption
    if (accessKey_) accessKey_->setKey(QKeySequence::mnemonic(caption));
}
bool Tool::Visible() const { return action_->isVisible(); }

void Tool::SetVisible(bool on) {
    action_->setVisible(on);
    ApplyWidth();
    band_.owner_.Relayout();
}

bool Tool::Enabled() const { return action_->isEnabled(); }
void Tool::SetEnabled(bool on) { action_->setEnabled(on); }
bool Tool::Checked() const { return action_->isChecked(); }

// Only a checked tool is checkable: a menu draws an empty box beside a checkable entry, so an entry whose check
// mark was taken away would keep a box the entries never checked do not have.
void Tool::SetChecked(bool on) {
    if (on) action_->setCheckable(true);
    action_->setChecked(on);
    if (!on) action_->setCheckable(false);
}

QString Tool::ToolTipText() const { return action_->toolTip(); }
void Tool::SetToolTipText(const QString& text) { action_->setToolTip(text); }

void Tool::SetWidth(int pixels) {
    if (pixels < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    width_ = pixels;
    ApplyWidth();
}

namespace {

// The width a tool's caption needs in its widget's font, with a few pixels either side ("&" marks no letter).
int CaptionWidth(const QWidget& w, QString caption) {
    caption.remove(QLatin1Char('&'));
    return caption.trimmed().isEmpty() ? 0 : w.fontMetrics().horizontalAdvance(caption) + 8;
}

}  // namespace

void Tool::ApplyWidth() {
    auto* strip = qobject_cast<QToolBar*>(band_.widget_);
    if (!strip) return;
    if (QWidget* w = strip->widgetForAction(action_)) {
        // A given width never cuts the caption: the tool is at least as wide as its caption needs in its font.
        if (width_ > 0)
            w->setFixedWidth(std::max(width_, CaptionWidth(*w, action_->text())));
        else {
            w->setMinimumWidth(0);
            w->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

void Tool::SetSubBand(const QString& bandName) {
    if (bandName.isEmpty()) {
        subBand_.clear();
        action_->setMenu(nullptr);
        return;
    }
    Band& sub = band_.owner_.Bands(bandName);
    subBand_ = sub.Name();
    action_->setMenu(sub.Menu());
    auto* strip = qobject_cast<QToolBar*>(band_.widget_);
    if (!strip) return;
    if (auto* button = qobject_cast<QToolButton*>(strip->widgetForAction(action_)))
        button->setPopupMode(QToolButton::InstantPopup);
    // The caption's access key (Alt with the letter after "&") opens the band under the tool, as a menu bar's
    // entry opens its menu.
    if (!accessKey_) {
        accessKey_ = new QShortcut(&band_.owner_);
        QObject::connect(accessKey_, &QShortcut::activated, accessKey_, [this] { OpenSubBandByKey(); });
    }
    accessKey_->setKey(QKeySequence::mnemonic(action_->text()));
}

void Tool::OpenSubBandByKey() {
    auto* strip = qobject_cast<QToolBar*>(band_.widget_);
    auto* button = strip ? qobject_cast<QToolButton*>(strip->widgetForAction(action_)) : nullptr;
    if (!button || !action_->menu() || !Enabled() || !Visible() || !button->isVisible()) return;
    // The key opens the band as a click on the tool does: the tool's own menu, which returns only once it has
    // closed, so that whatever waited under the key (a deal that holds its advice) goes on after it, as it does
    // after a click.
    button->showMenu();
}

// ---- Band ----

Band::Band(Toolbar& owner, const QString& name, BandType type) : owner_(owner), name_(name), type_(type) {
    switch (type) {
        case BandType::MenuBar: widget_ = new QMenuBar(&owner); break;
        case BandType::Normal: {
            auto* strip = new QToolBar(&owner);
            strip->setToolButtonStyle(Qt::ToolButtonTextOnly);
            strip->setMovable(false);
            strip->setFloatable(false);
            widget_ = strip;
            break;
        }
        case BandType::Popup: {
            auto* menu = new QMenu(&owner);
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { owner_.BandOpened(*this); });
            QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { owner_.BandClosed(); });
            widget_ = menu;
            break;
        }
    }
    widget_->setObjectName(name);
    if (type != BandType::Popup) {
        owner.layout_->addWidget(widget_);
        widget_->setVisible(true);  // counted in the dock's height even before the window shows
    }
}

Band::~Band() {
    tools_.clear();
    delete widget_;
}

QMenu* Band::Menu() const { return qobject_cast<QMenu*>(widget_); }

Tool& Band::AddTool(const QString& name, const QString& caption) {
    if (FindTool(name)) throw ControlError(35602, QStringLiteral("Key is not unique in collection: %1").arg(name));
    tools_.push_back(std::make_unique<Tool>(*this, name, caption));
    Tool& tool = *tools_.back();
    widget_->addAction(tool.Action());
    tool.ApplyWidth();
    return tool;
}

void Band::ShowToolsOf(const Band& source) {
    for (const auto& t : source.tools_) widget_->addAction(t->Action());
}

Tool* Band::FindTool(const QString& name) const {
    for (const auto& t : tools_)
        if (t->Name().compare(name, Qt::CaseInsensitive) == 0) return t.get();
    return nullptr;
}

Tool& Band::Tools(const QString& name) const {
    if (Tool* t = FindTool(name)) return *t;
    throw ControlError(35601, QStringLiteral("Element not found: tool %1 of band %2").arg(name, name_));
}

void Band::SetVisible(bool on) {
    visible_ = on;
    if (type_ != BandType::Popup) widget_->setVisible(on);
    if (floating_ && on) widget_->raise();
    owner_.Relayout();
}

void Band::Float() {
    if (type_ == BandType::Popup || floating_) return;
    floating_ = true;
    owner_.layout_->removeWidget(widget_);
    // A child of the window itself, so that it goes with the bar, after the window's other widgets.
    widget_->setParent(owner_.parentWidget() ? owner_.parentWidget() : &owner_);
    widget_->setAutoFillBackground(true);
    widget_->installEventFilter(&owner_);
    owner_.StyleFloatingBands();
    widget_->setVisible(visible_);
    owner_.Relayout();
}

// ---- Toolbar ----

Toolbar::Toolbar(Form* form, const QString& name) : ControlWidget(form, name, -1) {
    managedGeometry_ = true;
    // The bar shows its back colour behind every band; the strips draw none of their own.
    setAutoFillBackground(true);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    form->SetDock(this, edge_);
}

void Toolbar::DockAt(Form::DockEdge edge) {
    edge_ = edge;
    if (form_) form_->SetDock(this, edge_);
}

Toolbar::~Toolbar() { bands_.clear(); }

Band& Toolbar::AddBand(const QString& name, BandType type) {
    if (FindBand(name)) throw ControlError(35602, QStringLiteral("Key is not unique in collection: %1").arg(name));
    bands_.push_back(std::make_unique<Band>(*this, name, type));
    Relayout();
    return *bands_.back();
}

Band* Toolbar::FindBand(const QString& name) const {
    for (const auto& b : bands_)
        if (b->Name().compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

Band& Toolbar::Bands(const QString& name) const {
    if (Band* b = FindBand(name)) return *b;
    throw ControlError(35601, QStringLiteral("Element not found: band %1").arg(name));
}

void Toolbar::PopupMenu(const QString& bandName) {
    Band& band = Bands(bandName);
    lastPopup_ = band.Name();
    if (QMenu* menu = band.Menu()) menu->popup(QCursor::pos());
}

void Toolbar::PopupMenu(const QString& bandName, int screenX, int screenY) {
    Band& band = Bands(bandName);
    lastPopup_ = band.Name();
    if (QMenu* menu = band.Menu()) menu->popup(QPoint(screenX, screenY));
}

void Toolbar::BandOpened(const Band& band) {
    const QString name = band.Name();
    Raise([this, name] {
        if (auto handler = OnBandOpen) handler(name);
    });
}

void Toolbar::BandClosed() {
    // A menu of a menu bar closed by Esc leaves the bar holding the keyboard (its access keys would take the
    // window's letters from then on); the bar takes it once the menu has gone, so the check waits for that.
    QMetaObject::invokeMethod(this, [this] { ReleaseMenuBarKeyboard(); }, Qt::QueuedConnection);
}

void Toolbar::ReleaseMenuBarKeyboard() {
    if (QApplication::activePopupWidget()) return;  // a menu is still open (the parent of a closed submenu)
    for (const auto& band : bands_) {
        QWidget* bar = band->Widget();
        if (band->Type() != BandType::MenuBar || bar->window()->focusWidget() != bar) continue;
        // Esc on the bar ends its keyboard mode and gives the keyboard back to where it was; with nowhere to
        // give it back, the bar lets it go and the window takes the keys.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
        if (bar->window()->focusWidget() == bar) bar->clearFocus();
    }
}

void Toolbar::ToolHovered(const Tool& tool) {
    const QString name = tool.Name();
    if (name.compare(hoveredTool_, Qt::CaseInsensitive) == 0) return;
    const QString left = hoveredTool_;
    hoveredTool_ = name;
    Raise([this, left, name] {
        if (!left.isEmpty())
            if (auto handler = OnToolLeave) handler(left);
        if (auto handler = OnToolEnter) handler(name);
    });
}

void Toolbar::LeaveHoveredTool() {
    if (hoveredTool_.isEmpty()) return;
    const QString left = hoveredTool_;
    hoveredTool_.clear();
    Raise([this, left] {
        if (auto handler = OnToolLeave) handler(left);
    });
}

void Toolbar::leaveEvent(QEvent* event) {
    LeaveHoveredTool();
    ControlWidget::leaveEvent(event);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave)
        for (const auto& band : bands_)
            if (band->Floating() && band->Widget() == watched) LeaveHoveredTool();
    return ControlWidget::eventFilter(watched, event);
}

void Toolbar::ColorsChanged() {
    ControlWidget::ColorsChanged();
    StyleFloatingBands();
}

void Toolbar::FontChanged() {
    ControlWidget::FontChanged();
    StyleFloatingBands();
}

void Toolbar::StyleFloatingBands() {
    for (const auto& band : bands_)
        if (band->Floating()) {
            band->Widget()->setPalette(palette());
            band->Widget()->setFont(font());
        }
}

void Toolbar::ToolClicked(const Tool& tool) {
    if (!tool.Enabled()) return;
    const QString name = tool.Name();
    Raise([this, name] {
        if (auto handler = OnToolClick) handler(name);
    });
}

void Toolbar::Relayout() {
    layout_->activate();
    // A floating band is as wide as its tools shown.
    for (const auto& band : bands_)
        if (band->Floating() && band->Visible()) band->Widget()->adjustSize();
    if (form_) form_->SetDock(this, edge_);
}


bool Toolbar::HasHandler(const QString& event) const {
    if (IsEvent(event, "ToolClick")) return static_cast<bool>(OnToolClick);
    if (IsEvent(event, "BandOpen")) return static_cast<bool>(OnBandOpen);
    if (IsEvent(event, "ToolEnter")) return static_cast<bool>(OnToolEnter);
    if (IsEvent(event, "ToolLeave")) return static_cast<bool>(OnToolLeave);
    return Control::HasHandler(event);
}

}  // namespace dmbj
