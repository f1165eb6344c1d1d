#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

namespace qt_host {

/// The face drawn at a size, as a window draws it.
QFont cell_font(const QString& face, int pixels, bool bold);

/// A window's cell in a font: wide enough for half a double-byte character, high enough for the ink of every
/// character with a row to spare, and where its baseline lies.
struct CellShape {
    int width = 0;
    int height = 0;
    int baseline = 0;
};
CellShape cell_shape(const QFont& font);
/// The cell's width alone, and the least height its cell can have: both without measuring the ink of every
/// character, which takes a while at each new size.
int cell_width(const QFont& font);
int least_cell_height(const QFont& font);

/// The faces that draw Japanese in cells, the game's own first.
QStringList cell_faces();

/// The face asked for when the desktop has it, else a fixed-pitch Japanese one.
QString face_for(const std::string& wanted);

} // namespace qt_host
