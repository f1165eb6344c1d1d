#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qt_host {

/// The game's CP932 text as the toolkit's, and back.
QString from_game(std::string_view cp932);
std::string to_game(const QString& text);

/// A path as the host's file system spells it, and back; neither changes a byte of the name.
std::string host_path(const QString& path);
QString from_host_path(const std::string& path);

} // namespace qt_host
