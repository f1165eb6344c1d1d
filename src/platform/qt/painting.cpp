// Drawing into the windows' backing images.

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

#include "core/text.h"
#include "platform/qt/host_text.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/windows.h"

namespace qt_host {
namespace {

QColor colour_of(host::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QRect rect_of(host::Rect area) {
    return QRect(area.x, area.y, area.width, area.height);
}

/// How many cells the character at the start of a CP932 text takes.
int cells_of(std::string_view text) {
    // A lead byte that ends the text has no second byte to pair with, so it counts as one cell.
    return text.size() > 1 && is_lead_byte(static_cast<unsigned char>(text[0])) ? 2 : 1;
}

} // namespace

// The window must already have a canvas, here and in the other drawing methods. Painting changes
// only the backing image; update then asks Qt to repaint the same area of the widget, without
// which the change could stay unseen.
void QtHost::fill(int window, host::Rect area, host::Rgb colour) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    painter.fillRect(rect_of(area), colour_of(colour));
    canvas->update(rect_of(area));
}

void QtHost::frame(int window, host::Rect area, host::Rgb colour) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    painter.setPen(colour_of(colour));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
    // hence the minus one: an area 10 wide at x 0 is drawn with width 9 and covers columns 0 to 9.
    painter.drawRect(QRect(area.x, area.y, area.width - 1, area.height - 1));
    canvas->update(rect_of(area));
}

void QtHost::invert(int window, host::Rect area) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    // XOR with white flips each colour bit, so inverting the same area a second time brings back
    // what was there.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(rect_of(area), Qt::white);
    canvas->update(rect_of(area));
}

// The text's top left corner is at x and y; the canvas's baseline is added because Qt places text
// by its baseline. An opaque background fills the whole clip, not just the cells that the text
// covers.
void QtHost::draw_text(int window, host::Rect clip, int x, int y, int cell_width, std::string_view cp932,
                       host::Rgb colour, bool transparent, host::Rgb background) {
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    painter.setClipRect(rect_of(clip));
    if (!transparent) painter.fillRect(rect_of(clip), colour_of(background));
    painter.setFont(canvas->font);
    painter.setPen(colour_of(colour));
    // Each character starts at its own cell, so that a double-byte one takes exactly two.
    for (std::size_t i = 0; i < cp932.size();) {
        const int cells = cells_of(cp932.substr(i));
        const std::string_view character = cp932.substr(i, cells);
        // A space has no ink, so only its advance counts. With cells 8 wide and x at 0, a
        // single-byte character is drawn at 0, a double-byte one after it at 8, and the next at
        // 24.
        if (character != " ") painter.drawText(x, y + canvas->baseline, from_game(character));
        x += cells * cell_width;
        i += cells;
    }
    canvas->update(rect_of(clip));
}

host::ImageId QtHost::add_image(const host::Pixels& pixels) {
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Format_RGB32 wants the top byte of each pixel to be 0xFF. The source rows follow one
        // another without gaps: in an image 10 wide, the pixel at x 2, y 1 is number 12.
        for (int x = 0; x < pixels.width; ++x) line[x] = 0xFF000000U | pixels.rgb[std::size_t(y) * pixels.width + x];
    }
    images_.push_back(image);
    // The id is the image's index in images_, so the order of that list must not change while ids
    // are in use.
    return static_cast<host::ImageId>(images_.size() - 1);
}

std::optional<host::Pixels> QtHost::read_bitmap(const std::string& path) const {
    QImageReader reader(from_host_path(path), "bmp");
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    // A failed read gives a null image, which stays null through the conversion, so this one check
    // covers both steps.
    if (image.isNull()) return std::nullopt;
    host::Pixels pixels{image.width(), image.height(), {}};
    pixels.rgb.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The mask drops the top byte that the 32-bit format carries, leaving the plain colour
        // value to which add_image puts it back.
        for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(line[x] & 0xFFFFFFU);
    }
    return pixels;
}

void QtHost::draw_image(int window, host::ImageId image, host::Rect source, host::Rect target, host::Blend blend) {
    if (image < 0 || image >= static_cast<int>(images_.size())) return;
    Canvas* canvas = canvases_[window];
    QPainter painter(&canvas->image());
    // The blend's number picks the mode by position, so this table must keep the order of
    // host::Blend.
    constexpr QPainter::CompositionMode modes[] = {QPainter::CompositionMode_Source,
                                                   QPainter::RasterOp_SourceAndDestination,
                                                   QPainter::RasterOp_SourceOrDestination};
    painter.setCompositionMode(modes[static_cast<int>(blend)]);
    // Qt stretches or shrinks the source to fill the target when their sizes differ.
    painter.drawImage(rect_of(target), images_[image], rect_of(source));
    canvas->update(rect_of(target));
}

/// Qt draws in true colour on every screen it supports: there are no palettes to build or map.
host::Display QtHost::display() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    // The available area leaves out what the desktop reserves on the primary screen, such as
    // panels, while the virtual geometry spans all the screens joined to it and can start at
    // negative coordinates.
    const QRect available = screen->availableGeometry();
    const QRect desktop = screen->virtualGeometry();
    return {.bits_per_pixel = screen->depth(),
            .palette_based = false,
            .available_x = available.x(),
            .available_y = available.y(),
            .available_width = available.width(),
            .available_height = available.height(),
            .desktop = {desktop.x(), desktop.y(), desktop.width(), desktop.height()}};
}

std::optional<host::PaletteId> QtHost::create_palette(const std::vector<host::Rgb>&) {
    return std::nullopt;
}

// There is nothing to release, as create_palette hands out no ids.
void QtHost::delete_palette(host::PaletteId) {}

int QtHost::select_palette(int, host::PaletteId, bool) {
    return 0;
}

} // namespace qt_host
