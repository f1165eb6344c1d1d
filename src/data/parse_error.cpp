/*
 * Turns an error code into the text that messages show for it.
 */
#include "data/parse_error.h"

#include <array>

#include "core/flags.h"

std::string_view parse_error_text(ParseError error, std::string_view otherwise) {
    static constexpr std::array<std::string_view, 11> texts = {
        "文法エラー", "古いファイル", "記録ヘッダがない", "不連続レコード", "おかしなフラグ存在", "未定義命令",
        "メモリ不足", "座標範囲外",   "引数不足",         "未定義地形タグ", "カラムエラー"};
    const bool known = error >= ParseError::syntax && error <= ParseError::unknown_column;
    // `syntax` is 1 and takes the first text; `cannot_open` and `none` lie below the range and
    // give `otherwise`.
    return known ? texts[index_of(error) - 1] : otherwise;
}
