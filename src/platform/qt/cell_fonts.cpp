#include "platform/qt/cell_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/host_text.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/windows.h"

namespace qt_host {
namespace {

/// Fixed-pitch Japanese faces whose double-byte characters are exactly twice their single-byte ones.
const QStringList fallback_faces = {"VL Gothic", "IPAGothic", "IPAexGothic", "Noto Sans Mono CJK JP"};

/// Weights from this one up are drawn bold.
constexpr int bold_weight = 600;

/// The size at which a face is measured.
constexpr int sample_pixels = 16;

/// A face draws Japanese in cells when it is the face itself that draws, its single-byte characters are all as
/// wide and a double-byte one is exactly two of them.
bool draws_in_cells(const QString& face) {
    const QFont font = cell_font(face, sample_pixels, false);
    if (QFontInfo(font).family() != face) return false;
    const QFontMetrics metrics(font);
    const int narrow = metrics.horizontalAdvance('M');
    return narrow > 0 && metrics.horizontalAdvance('i') == narrow &&
           metrics.horizontalAdvance(QString::fromUtf8("漢")) == 2 * narrow;
}

} // namespace

QString face_for(const std::string& wanted) {
    const QStringList families = QFontDatabase::families();
    const QString face = from_game(wanted);
    if (families.contains(face)) return face;
    for (const QString& fallback : fallback_faces) {
        if (families.contains(fallback)) return fallback;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QFont cell_font(const QString& face, int pixels, bool bold) {
    QFont font(face);
    font.setPixelSize(std::max(pixels, 1));
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QStringList cell_faces() {
    QStringList faces;
    for (const QString& face : fallback_faces) {
        if (draws_in_cells(face)) faces << face;
    }
    for (const QString& face : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (!faces.contains(face) && draws_in_cells(face)) faces << face;
    }
    return faces;
}

std::optional<host::FontCell> QtHost::set_window_font(int window, const host::FontRequest& request) {
    Canvas* canvas = canvases_[window];
    if (canvas == nullptr) {
        canvases_[window] = canvas = new Canvas(*this, window);
    }
    const QFont font = cell_font(face_for(request.face), request.height, request.weight >= bold_weight);
    const QFontMetrics metrics(font);
    // A double-byte character must fit two cells.
    const int wide = (metrics.horizontalAdvance(QString::fromUtf8("漢")) + 1) / 2;
    canvas->font = font;
    canvas->ascent = metrics.ascent();
    canvas->cell_width = std::max(metrics.horizontalAdvance('M'), wide);
    return host::FontCell{to_game(font.family()), canvas->cell_width, metrics.height()};
}

} // namespace qt_host
