// The menu bar, and the keyboard given back to the game whenever a menu closes.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/qt/host_text.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/windows.h"

namespace qt_host {
namespace {

/// Tells when a widget takes the keyboard.
class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> focused) : QObject(parent), focused_(std::move(focused)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) focused_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> focused_;
};

} // namespace

void QtHost::fill_menu(QWidget* menu, const std::vector<host::MenuItem>& items) {
    for (const host::MenuItem& item : items) {
        if (!item.items.empty()) {
            QMenu* sub = new QMenu(from_game(item.label), menu);
            fill_menu(sub, item.items);
            menu->addAction(sub->menuAction());
            continue;
        }
        if (item.command == 0) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
            continue;
        }
        auto* action = new QAction(from_game(item.label), menu);
        action->setCheckable(item.checkable);
        const int command = item.command;
        QObject::connect(action, &QAction::triggered, [this, command] {
            post([command](host::Events& events) { events.menu_command(command); });
            take_keys_from_menu_bar_soon();
        });
        actions_[command] = action;
        menu->addAction(action);
    }
}

/// A menu closed with Escape leaves the menu bar holding the keyboard with its title lit, one entered from the
/// keyboard twice over may keep it after its command has run, and a dialog opened from a menu gives it back to the
/// bar when it closes, so that the keys typed next reach neither the bar nor the game. Once no menu is open any
/// more, the main window's terminal takes them back.
void QtHost::take_keys_from_menu_bar() {
    if (main_ == nullptr || canvases_[0] == nullptr || QApplication::activePopupWidget() != nullptr) return;
    if (QApplication::focusWidget() != main_->menuBar()) return;
    canvases_[0]->setFocus(Qt::OtherFocusReason);
}

/// When the toolkit has finished opening or closing what it is at.
void QtHost::take_keys_from_menu_bar_soon() {
    QTimer::singleShot(0, main_, [this] { take_keys_from_menu_bar(); });
}

void QtHost::set_menu(const std::vector<host::MenuItem>& menus) {
    QMenuBar* bar = main_->menuBar();
    bar->installEventFilter(new FocusWatch(bar, [this] { take_keys_from_menu_bar_soon(); }));
    for (const host::MenuItem& top : menus) {
        QMenu* menu = bar->addMenu(from_game(top.label));
        fill_menu(menu, top.items);
        QObject::connect(menu, &QMenu::aboutToShow, [this] {
            if (events_ != nullptr) events_->menu_opening();
        });
        // However the menu closes, by Escape, a click elsewhere or a command, the next key goes to the game.
        QObject::connect(menu, &QMenu::aboutToHide, [this] { take_keys_from_menu_bar_soon(); });
    }
    // The bar is taller with its menus than without: the window takes its height now, before it is shown.
    set_client_size(0, client_sizes_[0].width(), client_sizes_[0].height());
}

int QtHost::menu_bar_width() const {
    if (main_ == nullptr) return 0;
    const QMenuBar* bar = main_->menuBar();
    // The bar lays out each menu where it would be at any width, those beyond its edge too.
    int right = 0;
    for (QAction* action : bar->actions()) right = std::max(right, bar->actionGeometry(action).right() + 1);
    if (right == 0) return 0;
    const QStyle* style = bar->style();
    return right + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
           style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
}

bool QtHost::menu_bar_cut() const {
    // The toolkit's own name for the button that holds the menus beyond the bar's width.
    const auto* more = main_ != nullptr ? main_->menuBar()->findChild<QToolButton*>("qt_menubar_ext_button") : nullptr;
    return more != nullptr && more->isVisible();
}

void QtHost::set_menu_item(int command, bool enabled, bool checked) {
    const auto found = actions_.find(command);
    if (found == actions_.end()) return;
    found->second->setEnabled(enabled);
    if (found->second->isCheckable()) found->second->setChecked(checked);
}

} // namespace qt_host
