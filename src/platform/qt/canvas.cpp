/*
 * Keeps what a window shows in an image, so that a repaint copies from it without the game drawing
 * again. The image grows with the window and does not shrink; the part outside a smaller window is
 * blackened instead. A resize adjusts the image first and then posts the new size to the game.
 */
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/qt/qt_host.h"
#include "platform/qt/windows.h"

namespace qt_host {

Canvas::Canvas(QtHost& host, int index) : host_(host), index_(index) {
    // Qt does not clear the background before a paint, as `paintEvent` covers the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

void Canvas::grow_image(QSize size) {
    const qreal ratio = devicePixelRatioF();
    // Each side keeps the larger extent: an 800x600 image in a 640x700 window becomes 800x700,
    // times the pixel ratio in real pixels.
    const QSize wanted = size.expandedTo(image_.deviceIndependentSize().toSize());
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.deviceIndependentSize().toSize() == wanted) {
        return;
    }
    QImage grown(wanted * ratio, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::black);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

/// What lay beyond the window's new edges is gone, as on a desktop: if the window grows again, that part comes back
/// black until the game draws there, rather than showing what was drawn before.
void Canvas::forget_beyond(QSize size) {
    const QSize whole = image_.deviceIndependentSize().toSize();
    if (whole.width() <= size.width() && whole.height() <= size.height()) return;
    QPainter painter(&image_);
    // The right strip takes the full height and the lower one only the window's width, so they do
    // not overlap. Both sizes are non-negative because `grow_image` ran before.
    painter.fillRect(QRect(size.width(), 0, whole.width() - size.width(), whole.height()), Qt::black);
    painter.fillRect(QRect(0, size.height(), size.width(), whole.height() - size.height()), Qt::black);
}

void Canvas::paintEvent(QPaintEvent* event) {
    grow_image(size());
    QPainter painter(this);
    const QRect area = event->rect();
    // The source rectangle counts image pixels, the target logical ones: at ratio 2, point (10,
    // 20) reads from (20, 40).
    painter.drawImage(area, image_,
                      QRectF(area.topLeft() * image_.devicePixelRatio(), area.size() * image_.devicePixelRatio()));
}

void Canvas::resizeEvent(QResizeEvent* event) {
    grow_image(event->size());
    forget_beyond(event->size());
    const int index = index_;
    const QSize size = event->size();
    QWidget* window = host_.top_level(index);
    // Minimized is tested first, since a minimized window can still carry the maximized state.
    const host::SizeKind kind = window->isMinimized()   ? host::SizeKind::minimized
                                : window->isMaximized() ? host::SizeKind::maximized
                                                        : host::SizeKind::restored;
    host_.post([index, size, kind](host::Events& events) { events.resized(index, size.width(), size.height(), kind); });
}

} // namespace qt_host
