/*
 * Carries what the extension block holds: the limits and lore of the species, the monster totals
 * of the quests and the marks of the floors. One field list, `extension_fields`, serves both
 * directions, so its order is the format. Reading only fills a `SavefileExtension`; copying the
 * species and quest parts into the game's tables is a separate step.
 */
#include "save/savefile_extension.h"

#include "model/quest.h"
#include "save/save_stream.h"

namespace {

void lore_fields(SaveStream& stream, SpeciesLore& lore) {
    stream.u16(lore.sightings);
    stream.u16(lore.player_deaths);
    stream.u16(lore.deaths);
    stream.u16(lore.kills);
    stream.u16(lore.total_kills);
    stream.u8(lore.wake);
    stream.u8(lore.ignore);
    for (std::uint8_t& count : lore.blows) stream.u8(count);
    for (std::uint8_t& count : lore.drops) stream.u8(count);
    stream.u8(lore.power_uses);
    stream.u8(lore.probed);
    for (std::uint32_t& word : lore.seen_powers) stream.u32(word);
}

template <typename Entry, typename Fields>
void counted_list(SaveStream& stream, std::vector<Entry>& list, Fields fields) {
    // When writing, `constant` hands back the size given; when reading, the stored count. Its 2
    // bytes hold at most 65535 entries. The list is sized before the loop, so that one loop can
    // write the entries or fill them.
    const std::uint32_t count = stream.constant(static_cast<std::uint32_t>(list.size()), 2);
    if (stream.reading()) list.assign(count, {});
    for (Entry& entry : list) fields(stream, entry);
}

void extension_fields(SaveStream& stream, SavefileExtension& extension) {
    counted_list(stream, extension.species, [](SaveStream& s, SavefileExtension::SpeciesEntry& entry) {
        s.u8(entry.max_alive);
        s.u16(entry.floor_id);
        lore_fields(s, entry.lore);
    });
    counted_list(stream, extension.quest_monster_totals, [](SaveStream& s, std::int16_t& total) { s.u16(total); });
    floor_marks_list_fields(stream, extension.floors);
}

} // namespace

SavefileExtension extension_of_game() {
    // `floors` stays empty here; `write_save_floors` fills it while the floors are written, so the
    // block can be encoded only after that.
    SavefileExtension extension;
    for (const Species& species : species_info)
        extension.species.push_back({species.max_alive, species.floor_id, species.lore});
    for (const quest_record& quest : quest_list) extension.quest_monster_totals.push_back(quest.monster_total);
    return extension;
}

std::string extension_plain_bytes(SavefileExtension& extension) {
    return plain_bytes_of([&extension](SaveStream& stream) { extension_fields(stream, extension); });
}

SavefileExtension read_extension(std::string_view plain) {
    SavefileExtension extension;
    read_plain_bytes(plain, [&extension](SaveStream& stream) { extension_fields(stream, extension); });
    return extension;
}

void give_species_entry(Species& species, const SavefileExtension::SpeciesEntry& entry) {
    if (species.max_alive != entry.max_alive) species.max_alive = entry.max_alive;
    if (species.floor_id != entry.floor_id) species.floor_id = entry.floor_id;
    if (species.lore != entry.lore) species.lore = entry.lore;
}

void apply_species_extension(const SavefileExtension& extension) {
    // An entry's position is its species number. More entries than species are refused before the
    // first species is changed; fewer leave the remaining species as they are.
    if (extension.species.size() > static_cast<std::size_t>(species_info.count())) {
        throw SaveError(stream_error_code, "");
    }
    for (std::size_t number = 0; number < extension.species.size(); ++number) {
        Species& species = species_info[static_cast<int>(number)];
        give_species_entry(species, extension.species[number]);
    }
}

void apply_quest_extension(const SavefileExtension& extension) {
    // The same rule as for species: 3 totals for a table of 5 quests set quests 0 to 2 and leave
    // the other two alone.
    if (extension.quest_monster_totals.size() > static_cast<std::size_t>(quest_list.count())) {
        throw SaveError(stream_error_code, "");
    }
    for (std::size_t number = 0; number < extension.quest_monster_totals.size(); ++number) {
        quest_list[static_cast<int>(number)].monster_total = extension.quest_monster_totals[number];
    }
}
