#pragma once

#include <QObject>

namespace qt_host {

class QtHost;

/// While a sub-window is kept in front of the others, each of the program's dialogs and message boxes comes up in
/// front with it, above it, its words and buttons in sight. The kept sub-window stays where the player put it, above
/// the main window and under the dialog. While another program is in front, the open dialogs stand back with the
/// sub-windows, so that nothing of the game covers it.
class DialogsInFront : public QObject {
public:
    explicit DialogsInFront(const QtHost& host) : host_(host) {}

    /// Puts each open dialog in front again, or lets it stand back while another program is in front.
    void program_in_front(bool active) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool a_sub_window_kept_in_front() const;

    const QtHost& host_;
};

} // namespace qt_host
