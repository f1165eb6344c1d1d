#pragma once

#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QWidget>

namespace qt_host {

class QtHost;

/// A window's cell area: it shows its backing image and turns input into events for the front end.
class Canvas : public QWidget {
public:
    Canvas(QtHost& host, int index);

    QImage& image() { return image_; }
    QFont font;
    /// How far below a cell's top its characters stand.
    int baseline = 0;
    int cell_width = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void grow_image(QSize size);
    void forget_beyond(QSize size);

    QtHost& host_;
    int index_;
    QImage image_;
};

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QtHost& host) : host_(host) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QtHost& host_;
};

} // namespace qt_host
