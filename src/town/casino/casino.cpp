/*
 * Runs the games of chance and settles the gold after each round. casino_action picks the game,
 * play_for_stakes asks for the stake once, and play_one_game takes it, plays and pays out. The
 * games return only the multiple of the stake to hand back, which lets them share one loop.
 */
#include "town/casino.h"

#include "core/file_viewer.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/building.h"
#include "model/creature.h"
#include "term/screen.h"
#include "town/casino/games.h"
#include "town/indoors.h"
#include "town/purse.h"
#include "town/wager.h"

namespace {

creature_record& player = player_creature;

constexpr int result_column = 37;

struct CasinoGame {
    int code;
    GameResult (*play)();
};

constexpr CasinoGame casino_games[] = {
    {building_action::in_between, play_in_between}, {building_action::craps, play_craps},
    {building_action::roulette, play_roulette},     {building_action::dice_slots, play_dice_slots},
    {building_action::poker, play_poker},
};

void show_gold_row(int row, std::string_view label) {
    put_text_at_default(2, row, format_text("%s%9ld", label, player.gold));
}

/// Plays one game for the stake; true when the player asks for another.
bool play_one_game(GameResult (*play)(), int stake) {
    // The stake is gone before the game starts, and the odds include it: 100 staked at odds 2
    // brings 200 back, a gain of 100.
    pay_gold(stake);
    const GameResult result = play();
    if (result.won()) {
        put_text_at_default(result_column, 16, "あなたの勝ち");
        // The product needs 64 bits: a stake of 3000000 at odds 1000 gives 3000000000, beyond a
        // 32-bit int.
        receive_gold(static_cast<std::int64_t>(result.odds) * stake);
        put_text_at_default(result_column, 17, format_text("倍率: %d", result.odds));
    } else {
        put_text_at_default(result_column, 16, "あなたの負け");
        erase_row(17, result_column);
    }
    show_gold_row(22, "現在の所持金:     ");
    put_text_at_default(result_column, 18, "もう一度(Y/N)？");
    term_move_cursor(52, 18);
    const int key = read_key();
    for (int row = 16; row <= 18; ++row) erase_row(row, result_column);
    // This overrides a yes: with a stake of 100 and 150 gold, one loss leaves 50 and ends the
    // session.
    if (player.gold < stake) {
        show_message("おい！金が足りないじゃないか！ここから出て行け！");
        discard_keys_pending = true;
        return false;
    }
    return key == 'y' || key == 'Y';
}

// One stake holds for every repeat. A player with no gold, or who gives no stake, leaves before
// anything is paid.
void play_for_stakes(GameResult (*play)()) {
    if (player.gold < 1) {
        show_message(penniless_reply);
        discard_keys_pending = true;
        return;
    }
    clear_building_rows(5, 23);
    const std::optional<int> stake = ask_for_stake("ＯＫ、１ゴールドからはじめよう。");
    if (!stake) return;
    discard_keys_pending = true;

    const std::int32_t gold_before = player.gold;
    show_gold_row(20, "ゲーム前の所持金: ");
    put_text_at_default(2, 21, format_text("現在の掛け金:     %9ld", *stake));
    while (play_one_game(play, *stake)) {
    }
    erase_row(18, result_column);
    // The whole session is judged, not the last round, and breaking even gets the line for a win.
    show_message(player.gold < gold_before ? "「金をスッてしまったな、わはは！うちに帰った方がいいぜ。」"
                                           : "「今回は儲けたな！でも次はこっちが勝ってやるからな、絶対に！」");
    discard_keys_pending = true;
}

void show_game_title(std::string_view title) {
    put_text_at(2, 5, Colour::green, title);
}

int roll_ten() {
    return 1 + random_below(10);
}

int roll_six() {
    return 1 + random_below(6);
}

} // namespace

// The red die must lie strictly between the black ones, in either order: with 3 and 8, a 5 wins
// and an 8 loses. Equal black dice cannot win. Of 1000 equally likely throws 240 win, so odds of 4
// return 0.96 of the stakes on average.
GameResult play_in_between() {
    show_game_title("イン・ビトイーン");
    const int first = roll_ten();
    const int second = roll_ten();
    const int red = roll_ten();
    clear_line_and_put_text(3, 8, format_text("黒ダイス: %d        黒ダイス: %d", first, second));
    clear_line_and_put_text(14, 11, format_text("赤ダイス: %d", red));
    const bool between = (red > first && red < second) || (red < first && red > second);
    return {between ? 4 : 0};
}

GameResult play_craps() {
    show_game_title("クラップス");
    // The rolls of the last game would show through shorter numbers.
    erase_row(8);
    const int first = roll_six();
    const int second = roll_six();
    const int point = first + second;
    clear_line_and_put_text(5, 7, format_text("１振りめ: %d %d      Total: %d", first, second, point));
    if (point == 7 || point == 11) return {2};
    if (point == 2 || point == 3 || point == 12) return {0};
    while (true) {
        show_message("なにかキーを押すともう一回振ります。");
        show_message();
        const int a = roll_six();
        const int b = roll_six();
        clear_line_and_put_text(5, 8, format_text("出目: %d %d          合計:      %d", a, b, a + b));
        // The point is never 7 here, because a first total of 7 has already won, so these two
        // tests cannot both hold.
        if (a + b == point) return {2};
        if (a + b == 7) return {0};
    }
}

GameResult play_roulette() {
    show_game_title("ルーレット");
    put_text_at_default(5, 7, "0  1  2  3  4  5  6  7  8  9");
    put_text_at_default(3, 8, std::string(32, '-'));
    // A number outside 0 to 9 is moved to the nearer end and played, 42 as 9, so the game goes on
    // once the stake is paid.
    int pick = leading_number(ask_for_text("何番？ (0-9): ", "", 32).value_or(""));
    if (pick < 0) {
        show_message("0番にしとくぜ。");
        pick = 0;
    } else if (pick > 9) {
        show_message("ＯＫ、9番にしとくぜ。");
        pick = 9;
    }
    discard_keys_pending = true;
    const int winner = random_below(10);
    put_text_at_default(3, 13, format_text("ルーレットは回り、止まった。勝者は %d番だ。", winner));
    erase_row(9);
    // The digits stand three columns apart from column 5, so winner 4 puts the star at column 17.
    put_text_at_default(3 * winner + 5, 9, "*");
    return {pick == winner ? 9 : 0};
}

void casino_action(int code) {
    show_message();
    const SavedScreen saved;
    if (code == building_action::casino_help) {
        show_text_file(true, "jgambling.txt");
        return;
    }
    for (const CasinoGame& game : casino_games) {
        if (game.code == code) return play_for_stakes(game.play);
    }
}
