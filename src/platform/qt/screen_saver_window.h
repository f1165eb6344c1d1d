#pragma once

#include <QWidget>

namespace qt_host {

class QtHost;

/// A black window over the whole screen that hides the pointer and reports what would wake the player's screen.
class ScreenSaver : public QWidget {
public:
    explicit ScreenSaver(QtHost& host);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtHost& host_;
};

} // namespace qt_host
