/*
 * Holds the names behind a creature's karma values and authority bits, and turns both into text.
 * Position is the only key: a row number picks a karma value and its table entry alike, and a bit
 * number picks an authority. Reordering a table without the stored data would give old values new
 * names.
 */
#include "creature/karma.h"

#include "core/file.h"

const std::array<KarmaInfo, karma_count> karma_table = {{
    {"理想", "Ideal", {12, -4, -4, -4}},   {"実利", "Pragmatic", {-12, 4, 4, 4}},
    {"調和", "Harmony", {4, -12, 4, 4}},   {"孤高", "Aloofness", {-4, 12, -4, -4}},
    {"節制", "Temperate", {3, -4, 5, -4}}, {"奔放", "Indulgent", {-4, 3, -4, 5}},
    {"貞節", "Chaste", {2, 0, 6, -8}},     {"情欲", "Passion", {0, 2, -8, 6}},
    {"慈悲", "Mercy", {10, -10, 0, 0}},    {"冷酷", "Cruelty", {-10, 10, 0, 0}},
    {"誠実", "Honest", {4, -3, 4, -5}},    {"狡猾", "Clever", {-3, 4, -5, 4}},
    {"寛大", "Forgiving", {4, -4, -4, 4}}, {"執念", "Avenge", {-4, 4, 4, -4}},
    {"恬淡", "Generous", {5, -8, 3, 0}},   {"貪欲", "Greed", {-8, 5, 0, 3}},
    {"謙虚", "Modest", {5, -8, 3, 0}},     {"傲慢", "Proud", {-8, 5, 3, 0}},
    {"純朴", "Trusting", {10, -10, 0, 0}}, {"猜疑", "Suspicion", {-10, 10, 0, 0}},
    {"熱心", "Zealotry", {0, 0, 0, 0}},    {"懐疑", "Scepticism", {0, 0, 0, 0}},
    {"勤勉", "Deligent", {0, 0, 0, 0}},    {"無為", "Idleness", {0, 0, 0, 0}},
    {"創造", "Creation", {8, 0, 0, 0}},    {"破壊", "Destruction", {0, 8, 0, 0}},
    {"快楽", "Pleasure", {0, 0, 0, 0}},    {"苦痛", "Pain", {0, 0, 0, 0}},
    {"富裕", "Wealth", {1, 1, 3, 3}},      {"尊厳", "Presitige", {3, 3, 1, 1}},
    {"博識", "Erudition", {2, 2, 2, 2}},   {"勇猛", "Brave", {2, 2, 2, 2}},
    {"思慮", "Discretion", {2, 2, 2, 2}},  {"天運", "Fortune", {-1, -1, -1, -1}},
}};

// Entries stand in bit order, with the grades of an element side by side from lowest to highest.
// Four elements of four grades and four of three make 28, so light starts at entry 16 and chaos
// ends at 27.
const std::array<AuthorityInfo, authority_count> authority_table = {{
    {"火(I)", "Fire(I)"},        {"火(II)", "Fire(II)"},   {"火(III)", "Fire(III)"},  {"火(IV)", "Fire(IV)"},
    {"水(I)", "Water(I)"},       {"水(II)", "Water(II)"},  {"水(III)", "Water(III)"}, {"水(IV)", "Water(IV)"},
    {"地(I)", "Earth(I)"},       {"地(II)", "Earth(II)"},  {"地(III)", "Earth(III)"}, {"地(IV)", "Earth(IV)"},
    {"風(I)", "Wind(I)"},        {"風(II)", "Wind(II)"},   {"風(III)", "Wind(III)"},  {"風(IV)", "Wind(IV)"},
    {"光(I)", "Light(I)"},       {"光(II)", "Light(II)"},  {"光(III)", "Light(III)"}, {"闇(I)", "Dark(I)"},
    {"闇(II)", "Dark(II)"},      {"闇(III)", "Dark(III)"}, {"秩序(I)", "Order(I)"},   {"秩序(II)", "Order(II)"},
    {"秩序(III)", "Order(III)"}, {"混沌(I)", "Chaos(I)"},  {"混沌(II)", "Chaos(II)"}, {"混沌(III)", "Chaos(III)"},
}};

void write_karma_lines(File& file) {
    for (int row = 0; row < karma_count; ++row) {
        const int value = player_creature.karma[row];
        if (value > 0) file.print("[%s]の業: %d\n", karma_table[row].name, value);
    }
}

std::string compose_authority_text(const creature_record& creature) {
    // Must match the grouping of authority_table and add up to authority_count, or bits would be
    // read under the wrong element.
    constexpr std::array grades_per_element = {4, 4, 4, 4, 3, 3, 3, 3};

    std::string text;
    // Runs on across the elements instead of starting again at 0 for each.
    int bit = 0;
    for (const int grades : grades_per_element) {
        const char* highest = "";
        for (int grade = 0; grade < grades; ++grade, ++bit) {
            // A later grade overwrites an earlier one: with bits 0 and 2 set, fire ends as 火(III),
            // whether or not bit 1 is held.
            if (creature.authority_bits[0] >> bit & 1) highest = authority_table[bit].name;
        }
        text += highest;
    }
    return text;
}
