/*
 * Writes a map of the saved option words, so that a free bit can be found for a new option. The
 * option table is first turned round into a grid from word and bit to table row, which is then
 * printed in bit order.
 */
#include "debug/option_bits.h"

#include <array>

#include "core/directories.h"
#include "core/file.h"
#include "core/flags.h"
#include "core/message.h"
#include "core/path.h"
#include "core/version.h"
#include "model/option_table.h"

namespace {

constexpr int free_bit = -1;

using BitOwners = std::array<std::array<int, bits_per_word>, option_word_count>;

// Options without a variable or without a bit are passed over, so their places appear as free. If
// two options name the same bit, the later row of the table is the one shown.
BitOwners owners_of_bits() {
    BitOwners owners;
    for (auto& word : owners) word.fill(free_bit);
    for (std::size_t row = 0; row < option_table.size(); ++row) {
        const option_record& option = option_table[row];
        if (option.variable != nullptr && option.has_bit()) owners[option.word][option.bit] = static_cast<int>(row);
    }
    return owners;
}

void write_bit_table(File& file, const BitOwners& owners) {
    file.print("[Option bits usage on Quellmire %d.%d.%d]\n\n", version_major, version_minor, version_patch);
    file.write("Set - Bit (Page) Option Name\n");
    file.write("------------------------------------------------\n");
    for (int word = 0; word < option_word_count; ++word) {
        for (int bit = 0; bit < bits_per_word; ++bit) {
            const int row = owners[word][bit];
            // A free bit gets a line with its numbers alone, without page or name.
            if (row == free_bit) {
                file.print("  %d -  %02d\n", word, bit);
                continue;
            }
            const option_record& option = option_table[row];
            file.print("  %d -  %02d (%4d) %s\n", word, bit, static_cast<int>(option.page), option.name);
        }
        file.write("\n");
    }
}

} // namespace

void write_option_bits_file() {
    const std::string path = build_file_path(user_dir, "opt_info.txt");
    // Opened for appending, so earlier tables stay in the file and each run adds another with its
    // version heading.
    File file = open_file_by_name(path, "a");
    if (!file) {
        show_message_formatted("ファイル %s を開けませんでした。", path_as_text(path));
        return;
    }
    write_bit_table(file, owners_of_bits());
    file.close();
    show_message_formatted("オプションbit使用状況をファイル %s に書き出しました。", path_as_text(path));
}
