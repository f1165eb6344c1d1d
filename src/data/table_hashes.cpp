/*
 * Keeps the latest checksum noted for each table name and joins nine of them in a fixed order.
 */
#include "data/table_hashes.h"

#include <map>

#include "core/format.h"

namespace {

std::map<std::string, std::uint8_t> hashes;

} // namespace

void note_table_hash(std::string_view table, std::uint8_t hash) {
    hashes[std::string(table)] = hash;
}

std::string format_table_hashes() {
    std::string text;
    for (const char* table :
         {"f_info", "k_info", "a_info", "e_info", "species_info", "d_info", "m_info", "s_info", "v_info"}) {
        // A table without a noted hash is entered as 0 and gives "00".
        text += format_text("%02x", hashes[table]);
    }
    return text;
}
