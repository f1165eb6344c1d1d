#pragma once

#include <QObject>
#include <vector>

class QWindow;

namespace qt_host {

class QtHost;

/// While a sub-window is kept in front of the others, each of the program's dialogs and message boxes comes up in
/// front with it, above it, its words and buttons in sight. The kept sub-window stays where the player put it, above
/// the main window and under the dialog. While another program is in front, the open dialogs stand back with the
/// sub-windows, so that nothing of the game covers it. A sub-window that the desktop brings up while a dialog is in
/// front, as when the player clicks it, goes back under the dialog, as does one moved onto the dialog or that the
/// dialog is moved onto.
class DialogsInFront : public QObject {
public:
    explicit DialogsInFront(const QtHost& host) : host_(host) {}

    /// Puts each open dialog in front again, or lets it stand back while another program is in front.
    void program_in_front(bool active) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool a_sub_window_kept_in_front() const;
    bool calls_for_restack(const QObject* watched, const QEvent* event) const;
    bool is_sub_window(const QObject* object) const;
    std::vector<QWindow*> shown_sub_windows() const;
    void put_sub_windows_under_dialog();

    const QtHost& host_;
    bool restack_pending_ = false;
};

} // namespace qt_host
