#pragma once

#include <string>
#include <string_view>

/// For the edges of the program only. A byte that is no character becomes "?".
std::string cp932_to_utf8(std::string_view text);
/// A character that CP932 lacks becomes "?".
std::string utf8_to_cp932(std::string_view text);

// Movies and old savefiles hold EUC-JP. The length of a text is the same in both encodings.
[[nodiscard]] std::string convert_sjis_to_euc(std::string_view text);
[[nodiscard]] std::string convert_euc_to_sjis(std::string_view text);

enum class TextEncoding { unknown = 0, euc_jp = 2, shift_jis = 3 };

/// Tells what the text was, and converts it to Shift-JIS if it was EUC-JP.
TextEncoding detect_text_encoding(std::string& text);
