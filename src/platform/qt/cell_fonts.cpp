#include "platform/qt/cell_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/text.h"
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

/// Every character that the game's text can hold: the single bytes that print, and each pair of a lead byte and a
/// trail byte that Shift-JIS gives a character.
const QString& every_character() {
    static const QString characters = [] {
        QString all;
        const auto add = [&all](std::string_view cp932) {
            if (const QString character = from_game(cp932); character.size() == 1) all += character;
        };
        for (int byte = 0x20; byte < 0x100; ++byte) {
            if (byte != 0x7F && !is_lead_byte(byte)) add(std::string(1, static_cast<char>(byte)));
        }
        for (int lead = 0x81; lead < 0x100; ++lead) {
            if (!is_lead_byte(lead)) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail != 0x7F) add(std::string{static_cast<char>(lead), static_cast<char>(trail)});
            }
        }
        return all;
    }();
    return characters;
}

/// How high a cell is, and where in it the baseline lies.
struct CellRows {
    int height = 0;
    int baseline = 0;
};

/// The rows of a cell whose ink reaches from `top` to `bottom` about the baseline, with one row of pixels to spare
/// below.
CellRows rows_from(qreal top, qreal bottom) {
    const int above = static_cast<int>(std::ceil(-top));
    const int below = static_cast<int>(std::ceil(bottom)) + 1;
    return {.height = above + below, .baseline = above};
}

/// The rows that the ink of every character takes, above and below the baseline, with one row of pixels to spare
/// below: so a tail or an underscore is never cut off at the foot of its cell, nor painted over by the row below,
/// and a tail stays clear of the accents of the row below. The face's own characters are measured from their
/// outlines; those that the toolkit takes from another face, from that face.
CellRows rows_of(const QFont& font) {
    static std::map<std::tuple<QString, int, bool>, CellRows> measured;
    const auto key = std::make_tuple(font.family(), font.pixelSize(), font.bold());
    if (const auto found = measured.find(key); found != measured.end()) return found->second;

    const QFontMetrics metrics(font);
    qreal top = -metrics.ascent();
    qreal bottom = metrics.descent();
    const QRawFont outlines = QRawFont::fromFont(font);
    const QString& characters = every_character();
    const QList<quint32> glyphs = outlines.glyphIndexesForString(characters);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QRectF ink = i < glyphs.size() && glyphs[i] != 0 ? outlines.boundingRect(glyphs[i])
                                                               : QRectF(metrics.boundingRect(characters[i]));
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
    return measured[key] = rows_from(top, bottom);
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

int cell_width(const QFont& font) {
    const QFontMetrics metrics(font);
    // A double-byte character must fit two cells.
    const int wide = (metrics.horizontalAdvance(QString::fromUtf8("漢")) + 1) / 2;
    return std::max(metrics.horizontalAdvance('M'), wide);
}

int least_cell_height(const QFont& font) {
    const QFontMetrics metrics(font);
    return rows_from(-metrics.ascent(), metrics.descent()).height;
}

CellShape cell_shape(const QFont& font) {
    const CellRows rows = rows_of(font);
    return {.width = cell_width(font), .height = rows.height, .baseline = rows.baseline};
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
    const CellShape cell = cell_shape(font);
    canvas->font = font;
    canvas->baseline = cell.baseline;
    canvas->cell_width = cell.width;
    return host::FontCell{to_game(font.family()), cell.width, cell.height};
}

} // namespace qt_host
