/*
 * Fills v_info from lines of edit text and describes how one vault is laid out in a cached row. An
 * 'N' line opens a record. The lines after it add to that current record, so 'N' has to come
 * first.
 */
#include "data/edit/table_loader.h"
#include "data/scanner.h"
#include "data/tables/tables.h"
#include "model/table_sizes.h"
#include "model/vault.h"

namespace {

constexpr int record_size = 12;

void parse_vault_line(TableBuild& build, EditLine line) {
    if (line.letter == 'N') {
        const std::string_view name = build.start_named_record(line.text, RecordOrder::increasing);
        return build.names.start(build.current(v_info).name, name);
    }
    Vault& vault = build.current(v_info);
    switch (line.letter) {
    case 'D': build.texts.append(vault.text, line.text); break;
    case 'X': std::tie(vault.type, vault.rating, vault.height, vault.width) = scan_numbers(line.text, ":::"); break;
    default: throw ParseError::unknown_directive;
    }
}

// The order of these calls is the layout of a cached row, so it must change together with
// record_size.
void transfer_vault(RecordCodec& codec, Vault& vault) {
    codec.name(vault.name);
    codec.text(vault.text);
    codec.fields(vault.type, vault.rating, vault.height, vault.width);
}

} // namespace

void load_vault_table() {
    load_info_table_from_text("v_info", cached_rows(v_info, table_sizes.vaults, record_size, transfer_vault),
                              parse_vault_line);
}
