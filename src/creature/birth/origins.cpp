/*
 * Holds two fixed tables for character birth and a lookup over one of them. Other code reads the
 * towns through a span whose index is the row number, as the birth screens do when they show a
 * town's text. Whether two races can mix is answered by a linear search through a list of pairs,
 * and nothing is stored between calls.
 */
#include "creature/birth/origins.h"

#include <algorithm>
#include <utility>

namespace {

// The row order matters: describe_highlighted_start_place uses the menu value as an index here, so
// moving a row changes which town a value means. The rows leave out offered_at_birth, which
// therefore stays true.
constexpr StartingPlace places[] = {
    {"葦の渡し",
     "湿原のほとりにある渡し守の村です。店も宿も最初の洞窟もすぐ近くにあり、初めての冒険はここから始めるのが一番です。",
     {68, 62}},
    {"灯台都市ルメア",
     "大灯台のもとに栄える都です。闘技場や賭場、数々のギルドが軒を連ね、金さえあれば大抵のものは手に入ります。",
     {64, 86}},
    {"塩の港サルガ",
     "塩商人と密輸人が行き交う南の港です。ほかの町からは遠く、旅に出るには相応の支度が要ります。",
     {93, 67}},
    {"鐘の町カリヨン",
     "朝な夕なに鐘が鳴り渡る寺院の町です。大きな図書館があり、街道を行けば都にも渡しの村にも出られます。",
     {62, 76}},
    {"霜の砦ヒムロ",
     "北東の果てで雪に閉ざされた砦です。周囲の荒野は厳しく、駆け出しの冒険者には過酷な門出になります。",
     {37, 169}},
    {"樹上の里コダマ",
     "古い森の梢に築かれた魔術師たちの里です。魔法を志す者には居心地のよい土地ですが、森には獣が潜んでいます。",
     {52, 97}},
};

// A pair is written in one order and stands for both. No race is paired with itself.
constexpr std::pair<Race, Race> mixing_races[] = {
    {Race::human, Race::elf},           {Race::human, Race::dwarf},        {Race::human, Race::hobbit},
    {Race::human, Race::gnome},         {Race::human, Race::barbarian},    {Race::human, Race::dunadan},
    {Race::human, Race::melnibone},     {Race::human, Race::amberite},     {Race::human, Race::chaosian},
    {Race::human, Race::dark_elf},      {Race::human, Race::eldar},        {Race::human, Race::warefolk},
    {Race::human, Race::marfolk},       {Race::human, Race::orc},          {Race::human, Race::troll},
    {Race::human, Race::ogre},          {Race::human, Race::giant},        {Race::human, Race::titan},
    {Race::human, Race::draconian},     {Race::human, Race::saiyan},       {Race::human, Race::angel},
    {Race::human, Race::imp},           {Race::human, Race::deep_one},     {Race::elf, Race::dunadan},
    {Race::elf, Race::dark_elf},        {Race::elf, Race::eldar},          {Race::elf, Race::avari},
    {Race::elf, Race::sprite},          {Race::dwarf, Race::gnome},        {Race::dwarf, Race::nibelung},
    {Race::hobbit, Race::gnome},        {Race::barbarian, Race::beastman}, {Race::barbarian, Race::giant},
    {Race::amberite, Race::chaosian},   {Race::dark_elf, Race::s_fairy},   {Race::dark_elf, Race::imp},
    {Race::eldar, Race::avari},         {Race::kobold, Race::skaven},      {Race::kobold, Race::orc},
    {Race::sprite, Race::s_fairy},      {Race::warefolk, Race::beastman},  {Race::lizardman, Race::naga},
    {Race::lizardman, Race::draconian}, {Race::beastman, Race::minotaur},  {Race::beastman, Race::centaur},
    {Race::naga, Race::marfolk},        {Race::orc, Race::uruk},           {Race::orc, Race::ogre},
    {Race::troll, Race::olog},          {Race::troll, Race::ogre},         {Race::giant, Race::cyclops},
    {Race::giant, Race::titan},         {Race::imp, Race::demon},
};

} // namespace

// The span only points into the table, whose static storage keeps it valid for the whole run.
const std::span<const StartingPlace> starting_places = places;

bool races_can_mix(Race first, Race second) {
    return std::ranges::any_of(mixing_races, [&](const auto& pair) {
        // Elf with human is found by the swapped comparison, because the row reads human, elf. Two
        // equal races match no row and give false.
        return pair == std::pair{first, second} || pair == std::pair{second, first};
    });
}
