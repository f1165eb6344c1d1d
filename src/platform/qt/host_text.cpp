/*
 * Text passes between the game's CP932 and Qt's strings by way of UTF-8, while paths skip CP932
 * and go through QFile's own name encoding, so game text and file names must not share converters.
 */
#include "platform/qt/host_text.h"

#include <QFile>

#include "core/encoding.h"

namespace qt_host {

QString from_game(std::string_view cp932) {
    const std::string utf8 = cp932_to_utf8(cp932);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string to_game(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8_to_cp932(std::string_view(utf8.constData(), utf8.size()));
}

std::string host_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString from_host_path(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace qt_host
