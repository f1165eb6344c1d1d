/*
 * Turns the words of the edit files into numbers by finding each word's place in a fixed list. The
 * private arrays hold the lists, and the public spans only point at them. Word lookups go through
 * find_keyword, which gives an empty result for a missing word; keyword_number and flag_number
 * turn that result into a parse error. Because a place is a number, inserting or removing a word
 * before the end of a list renumbers all the words after it.
 */
#include "data/edit/keywords.h"

#include <algorithm>
#include <array>

#include "core/message.h"
#include "data/parse_error.h"
#include "data/realm_names.h"

namespace {

// clang-format off
constexpr std::string_view terrain_words[] = {
    "LOS", "PROJECT", "MOVE", "PLACE", "DROP", "SECRET", "NOTICE", "REMEMBER", "OPEN", "CLOSE", "BASH", "SPIKE",
    "DISARM", "STORE", "TUNNEL", "MAY_HAVE_GOLD", "HAS_GOLD", "HAS_ITEM", "DOOR", "TRAP", "STAIRS", "GLYPH", "LESS",
    "MORE", "AVOID_RUN", "FLOOR", "WALL", "PERMANENT", "XXX00", "XXX01", "XXX02", "HIT_TRAP", "BRIDGE", "RIVER",
    "LAKE", "BRIDGED", "COVERED", "GLOW", "ENSECRET", "WATER", "LAVA", "SHALLOW", "DEEP", "FILLED", "HURT_ROCK",
    "HURT_FIRE", "HURT_COLD", "HURT_ACID", "ICE", "ACID", "OIL", "XXX04", "CAN_CLIMB", "CAN_FLY", "CAN_SWIM",
    "CAN_PASS", "CAN_OOZE", "CAN_DIG", "HIDE_ITEM", "HIDE_SNEAK", "HIDE_SWIM", "HIDE_DIG", "KILL_HUGE", "KILL_MOVE",
    "PICK_TRAP", "PICK_DOOR", "ALLOC", "CHEST", "DROP_1D2", "DROP_2D2", "DROP_GOOD", "DROP_GREAT", "HURT_POIS",
    "HURT_ELEC", "HURT_WATER", "HURT_BWATER", "USE_FEAT", "GET_FEAT", "GROUND", "OUTSIDE", "EASY_HIDE", "EASY_CLIMB",
    "MUST_CLIMB", "TREE", "NEED_TREE", "BLOOD", "DUST", "SLIME", "PLANT", "XXX2", "INSTANT", "EXPLODE", "TIMED",
    "ERUPT", "STRIKE", "SPREAD", "SPECIAL", "HURT_DISI", "QUEST_ENTER", "QUEST_EXIT", "QUEST", "SHAFT", "MOUNTAIN",
    "BLDG", "MINOR_GLYPH", "PATTERN", "TOWN", "ENTRANCE", "MIRROR", "UNPERM", "TELEPORTABLE", "CONVERT", "GLASS",
    "CHAOS_TAINTED", "POISON_SWAMP", "ACID_SWAMP"};

// Counting starts at 0, so STR is 0, TUNNEL is 11 and SUST_STR is 32. The XXX entries hold their
// places: without XXX1 at 75, LEVITATION would slip from 76 to 75.
constexpr std::string_view object_flag_words[] = {
    "STR", "INT", "WIS", "DEX", "CON", "CHR", "MAGIC_MASTERY", "FORCE_WEAPON", "STEALTH", "SEARCH", "INFRA", "TUNNEL",
    "SPEED", "BLOWS", "CHAOTIC", "VAMPIRIC", "SLAY_ANIMAL", "SLAY_EVIL", "SLAY_UNDEAD", "SLAY_DEMON", "SLAY_ORC",
    "SLAY_TROLL", "SLAY_GIANT", "SLAY_DRAGON", "KILL_DRAGON", "VORPAL", "IMPACT", "BRAND_POIS", "BRAND_ACID",
    "BRAND_ELEC", "BRAND_FIRE", "BRAND_COLD", "SUST_STR", "SUST_INT", "SUST_WIS", "SUST_DEX", "SUST_CON", "SUST_CHR",
    "RIDING", "EASY_SPELL", "IM_ACID", "IM_ELEC", "IM_FIRE", "IM_COLD", "THROW", "REFLECT", "FREE_ACT", "HOLD_LIFE",
    "RES_ACID", "RES_ELEC", "RES_FIRE", "RES_COLD", "RES_POIS", "RES_FEAR", "RES_LITE", "RES_DARK", "RES_BLIND",
    "RES_CONF", "RES_SOUND", "RES_SHARDS", "RES_NETHER", "RES_NEXUS", "RES_CHAOS", "RES_DISEN", "SH_FIRE", "SH_ELEC",
    "SLAY_HUMAN", "SH_COLD", "NO_TELE", "NO_MAGIC", "DEC_MANA", "FOUL_CURSE", "WARNING", "HIDE_TYPE", "SHOW_MODS",
    "XXX1", "LEVITATION", "LITE", "SEE_INVIS", "TELEPATHY", "SLOW_DIGEST", "REGEN", "XTRA_MIGHT", "XTRA_SHOTS",
    "IGNORE_ACID", "IGNORE_ELEC", "IGNORE_FIRE", "IGNORE_COLD", "ACTIVATE", "DRAIN_EXP", "TELEPORT", "AGGRAVATE",
    "BLESSED", "XXX3", "XXX4", "XXX5", "KILL_ANIMAL", "KILL_EVIL", "KILL_UNDEAD", "KILL_DEMON", "KILL_ORC",
    "KILL_TROLL", "KILL_GIANT", "KILL_HUMAN", "ESP_ANIMAL", "ESP_UNDEAD", "ESP_DEMON", "ESP_ORC", "ESP_TROLL",
    "ESP_GIANT", "ESP_DRAGON", "ESP_HUMAN", "ESP_EVIL", "ESP_GOOD", "ESP_NONLIVING", "ESP_UNIQUE", "FULL_NAME",
    "FIXED_FLAVOR", "SLAY_GOOD", "KILL_GOOD", "NO_LIMIT_LITE"};

// NO_LIMIT_LITE is 16 here but 120 in object_flag_words, so the number depends on which list the
// caller searches.
constexpr std::string_view generation_flag_words[] = {
    "INSTA_ART", "QUESTITEM", "XTRA_POWER", "ONE_SUSTAIN", "XTRA_RES_OR_POWER", "XTRA_H_RES", "XTRA_E_RES",
    "XTRA_L_RES", "XTRA_D_RES", "XTRA_RES", "CURSED", "HEAVY_CURSE", "DIVINE_CURSE", "RANDOM_CURSE0", "RANDOM_CURSE1",
    "RANDOM_CURSE2", "NO_LIMIT_LITE", "XXX"};

// A slot's number is its place: INVENTORY is 0, HAND is 1 and TAIL, the last, is 13.
constexpr std::string_view ego_slot_words[] = {
    "INVENTORY", "HAND", "BOW", "AMMO", "RING", "AMULET", "BODY", "OUTER", "HEAD", "ARMS", "FEET", "INSTRUMENT",
    "LITE", "TAIL"};

// HIT stands second and so has number 1. XXX4 keeps place 15, which leaves BEG at 16.
constexpr std::string_view blow_method_words[] = {
    "", "HIT", "TOUCH", "PUNCH", "KICK", "CLAW", "BITE", "STING", "SLASH", "BUTT", "CRUSH", "CHARGE", "CRAWL",
    "DROOL", "SPIT", "XXX4", "BEG", "INSULT", "MOAN", "SHOW", "SHOOT", "ENGULF", "EXPLODE", "GAZE", "WAIL", "SPORE"};

// These numbers are separate from those of the blow methods: HURT is 1 here, as HIT is there, and
// EXPLODE has no place in this list.
constexpr std::string_view blow_effect_words[] = {
    "", "HURT", "POISON", "UN_BONUS", "UN_POWER", "EAT_GOLD", "EAT_ITEM", "EAT_FOOD", "EAT_LITE", "ACID", "ELEC",
    "FIRE", "COLD", "BLIND", "CONFUSE", "TERRIFY", "PARALYZE", "LOSE_STR", "LOSE_INT", "LOSE_WIS", "LOSE_DEX",
    "LOSE_CON", "LOSE_CHR", "LOSE_ALL", "SHATTER", "EXP_10", "EXP_20", "EXP_40", "EXP_80", "DISEASE", "TIME",
    "EXP_VAMP", "DR_MANA", "SUPERHURT"};

// The digit in a word is not its number: FIRE1 is 0 and FIRE4 is 3. The first four groups have
// four words and the rest three, so LIGHT1 is 16, DARK1 is 19 and CHAOS3 is 27.
constexpr std::string_view authority_words[] = {
    "FIRE1", "FIRE2", "FIRE3", "FIRE4", "WATER1", "WATER2", "WATER3", "WATER4", "EARTH1", "EARTH2", "EARTH3",
    "EARTH4", "WIND1", "WIND2", "WIND3", "WIND4", "LIGHT1", "LIGHT2", "LIGHT3", "DARK1", "DARK2", "DARK3", "ORDER1",
    "ORDER2", "ORDER3", "CHAOS1", "CHAOS2", "CHAOS3"};

// The run of XXX fills places 13 to 27 so that OTAKU is 28 and MORGUE is 29. A search for XXX
// itself stops at the first one and gives 13.
constexpr std::string_view store_flag_words[] = {
    "YOUR_HOME", "MUSEUM", "BLACK_MARKET", "GENERAL", "SCULPTURE", "PAINT", "ARMOURY", "WEAPON", "ALCHEMY",
    "MAGIC_ITEM", "ORIENTAL_WEAPON", "BOOK", "TEMPLE", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX",
    "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "OTAKU", "MORGUE"};

// The edit files must use these exact spellings, S_FAIRY and MARFOLK included; changing one here
// makes lines with the old spelling fail. JELLY is number 64, so a set of races held as bits needs
// more than 64 of them.
constexpr std::string_view race_words[] = {
    "HUMAN", "ELF", "DWARF", "HOBBIT", "GNOME", "BARBARIAN", "DUNADAN", "MELNIBONE", "AMBERITE", "CHAOSIAN",
    "DARK_ELF", "ELDAR", "AVARI", "KOBOLD", "NIBELUNG", "SPRITE", "S_FAIRY", "WAREFOLK", "SKAVEN", "LIZARDMAN",
    "BEASTMAN", "MINOTAUR", "NAGA", "MARFOLK", "CENTAUR", "ENT", "ORC", "URUK", "TROLL", "OLOG", "OGRE", "GIANT",
    "CYCLOPS", "TITAN", "YEEK", "KLACKON", "MIND_FLAYER", "DRACONIAN", "SAIYAN", "KUTAR", "JURAL", "EWOK", "ANGEL",
    "IMP", "DEMON", "MAIAR", "DEEP_ONE", "ELDER_ONE", "MI_GO", "FLYING_POLYP", "SHOGGOTH", "YITH", "ISTARI", "BALROG",
    "DRAGON", "GIANT_APE", "SUPER_SAIYAN", "HORSE", "ANT", "BAT", "CENTIPETE", "FLOATING_EYE", "FELINE", "ICKY",
    "JELLY", "AQUARIC_MONSTER", "MOLD", "QUADRUPED", "RODENT", "VORTEX", "WORM", "MIMIC", "BIRD", "CANINE",
    "ELEMENTAL", "INSECT", "SNAKE", "SHADOW", "QUYLTHLUG", "SPIDER", "CRUSTACEA", "WRAITH", "XORN", "YETI",
    "ZEPHYR_HOUND", "FUNGUS", "GREAT_OLD_ONE", "REPTILIA"};

// NONE takes number 0, so the real classes start with WARRIOR at 1.
constexpr std::string_view class_words[] = {
    "NONE", "WARRIOR", "MAGE", "PRIEST", "ROGUE", "RANGER", "PALADIN", "WARRIOR_MAGE", "CHAOS_WARRIOR", "MONK",
    "MINDCRAFTER", "HIGH_MAGE", "TOURIST", "IMITATOR", "BEASTMASTER", "SORCERER", "ARCHER", "MAGIC_EATER", "BARD",
    "RED_MAGE", "SAMURAI", "FORCETRAINER", "BLUE_MAGE", "CAVALRY", "BERSERKER", "SMITH", "MIRROR_MASTER", "NINJA",
    "SNIPER", "COMMONER", "SOLDIER"};

// SLOW-WITTED is written with a hyphen, while the other lists join words with an underscore. The
// match is exact, so SLOW_WITTED would not be found.
constexpr std::string_view personality_words[] = {
    "ORDINARY", "MIGHTY", "SHREWD", "PIOUS", "NIMBLE", "FEARLESS", "COMBAT", "LAZY", "SEXY", "LUCKY", "PATIENT",
    "MUNCHIKIN", "CHARGEMAN", "POWERLESS", "IGNORANT", "IMBECILE", "SLOW-WITTED", "WEAK", "UGLY"};

// The order is that of the first six words of object_flag_words, so STR to CHR are 0 to 5 in both.
// The SUST_ flags there follow the same order from 32.
constexpr std::string_view stat_words[] = {
    "STR", "INT", "WIS", "DEX", "CON", "CHR"};

// The two XXX entries hold places 14 and 15, so FORGET is 16 and LAKE_ACID, the last, is 31.
// NO_MAGIC is 26 here but 69 among the object flags.
constexpr std::string_view dungeon_flag_words[] = {
    "WINNER", "MAZE", "SMALLEST", "BEGINNER", "BIG", "NO_DOORS", "WATER_RIVER", "LAVA_RIVER", "CURTAIN", "GLASS_DOOR",
    "CAVE", "CAVERN", "POISON_RIVER", "ACID_RIVER", "XXX", "XXX", "FORGET", "LAKE_WATER", "LAKE_LAVA", "LAKE_RUBBLE",
    "LAKE_TREE", "NO_VAULT", "ARENA", "DESTROY", "GLASS_ROOM", "NO_CAVE", "NO_MAGIC", "NO_MELEE", "CHAMELEON",
    "DARKNESS", "LAKE_POISON", "LAKE_ACID"};

// clang-format on

constexpr auto realm_words = [] {
    // The realm words come from realm_names, so a realm's number is its index there and no second
    // list has to be kept in step. The copy is made at compile time, so the keywords must be
    // constant expressions.
    std::array<std::string_view, realm_count> words{};
    for (int realm = 0; realm < realm_count; ++realm) words[realm] = realm_names[realm].keyword;
    return words;
}();

} // namespace

// The spans own nothing; they stay valid because the arrays last as long as the program. A const
// at namespace scope is private to its source file unless declared extern, so each of these needs
// its declaration in the header.
const Keywords terrain_keywords = terrain_words;
const Keywords object_flag_keywords = object_flag_words;
const Keywords generation_flag_keywords = generation_flag_words;
const Keywords ego_slot_keywords = ego_slot_words;
const Keywords blow_method_keywords = blow_method_words;
const Keywords blow_effect_keywords = blow_effect_words;
const Keywords authority_keywords = authority_words;
const Keywords store_flag_keywords = store_flag_words;
const Keywords race_keywords = race_words;
const Keywords class_keywords = class_words;
const Keywords personality_keywords = personality_words;
const Keywords realm_keywords = realm_words;
const Keywords stat_keywords = stat_words;
const Keywords dungeon_flag_keywords = dungeon_flag_words;

// Compares from the front, case included, and gives the first match: BOW among the ego slots gives
// 2, while bow gives nothing. Cost grows with the length of the list.
std::optional<int> find_keyword(Keywords keywords, std::string_view word) {
    const auto found = std::ranges::find(keywords, word);
    // An empty list ends here too, since its begin and end are equal.
    if (found == keywords.end()) return std::nullopt;
    return static_cast<int>(found - keywords.begin());
}

int keyword_number(Keywords keywords, std::string_view word) {
    const std::optional<int> number = find_keyword(keywords, word);
    // This must come before the dereference, which is undefined for an empty optional.
    require(number.has_value());
    return *number;
}

// The word is the only argument passed to the format, so `complaint` may have just one
// placeholder, and it must be for text.
int flag_number(Keywords keywords, std::string_view word, const char* complaint) {
    const std::optional<int> number = find_keyword(keywords, word);
    // The message has to come first, because a failed require leaves the function.
    if (!number) show_message_formatted(complaint, word);
    require(number.has_value(), ParseError::unknown_flag);
    return *number;
}

// Takes the letter's index from colour_letter_to_index and turns its empty result into the error,
// so callers get a colour without testing for one.
Colour colour_of_letter(char letter) {
    const std::optional<Colour> colour = colour_letter_to_index(letter);
    require(colour.has_value());
    return *colour;
}
