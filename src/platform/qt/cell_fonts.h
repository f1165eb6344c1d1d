#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

namespace qt_host {

/// The face drawn at a size, as a window draws it.
QFont cell_font(const QString& face, int pixels, bool bold);

/// The faces that draw Japanese in cells, the game's own first.
QStringList cell_faces();

/// The face asked for when the desktop has it, else a fixed-pitch Japanese one.
QString face_for(const std::string& wanted);

} // namespace qt_host
