#pragma once

#include <QObject>

namespace qt_host {

class QtHost;

/// While one of the program's dialogs or message boxes is open, the sub-windows kept in front of the others stand
/// back so that it comes up above them, its words and buttons in sight; once the last has closed they are kept in
/// front again.
class DialogsInFront : public QObject {
public:
    explicit DialogsInFront(const QtHost& host) : host_(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep_sub_windows_in_front(bool in_front) const;

    const QtHost& host_;
    bool standing_back_ = false;
};

} // namespace qt_host
