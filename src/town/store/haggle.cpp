#include "town/store/haggle.h"

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/options.h"
#include "model/store.h"
#include "object/value.h"
#include "town/purse.h"
#include "town/store/comments.h"
#include "town/store/prices.h"

namespace {

using Gold = std::int64_t;

constexpr int most_paid_for_an_item = 30000;
constexpr int most_final_stages = 3;
constexpr int max_answer_bytes = 32;

/// The player's side of the counter.
struct Side {
    int factor; ///< The sign of the player's concessions.
    const char* label;
    const char* final_label;
    const char* prompt;
    const char* last_offer_format;
    void (*say_counteroffer)(const store_record&, int price, int final_stages);
};

constexpr Side buying = {1, "提示価格", "最終提示価格", "提示する金額? ", "前回の提示金額: $%ld", say_buy_counteroffer};
constexpr Side selling = {
    -1, "提示金額", "最終提示金額", "提示する価格? ", "前回の提示価格 $%ld", say_sell_counteroffer};

/// One haggle over a whole stack.
class Haggle {
public:
    /// `ask` and `final_price` are for one item.
    Haggle(store_record& store, const Side& side, int number, Gold ask, Gold final_price, bool final_stage)
        : store_(store), side_(side), number_(number), ask_(capped_gold(ask * number)),
          final_price_(capped_gold(final_price * number)), final_stage_(final_stage) {}

    /// The player counts as having offered `opening_offer` already.
    std::optional<int> run(Gold opening_offer) {
        set_last_offer(capped_gold(opening_offer));
        while (true) {
            put_text_at_default(0, 1, format_text("%s :  %ld", final_stage_ ? side_.final_label : side_.label, ask_));
            const auto offer = receive_haggle_offer();
            if (!offer) return std::nullopt;
            if (favours_shop(*offer, ask_)) {
                say_misheard();
                continue;
            }
            if (*offer == ask_) return agree(*offer);

            if (!give_ground(*offer)) return std::nullopt;
            if (!favours_shop(final_price_, ask_)) {
                if (!favours_shop(ask_, *offer)) return agree(*offer);
            } else if (!stand_firm()) {
                return std::nullopt;
            }
            make_counteroffer(*offer);
        }
    }

private:
    /// Whether price `a` is better for the shop than `b`.
    bool favours_shop(Gold a, Gold b) const { return a * side_.factor > b * side_.factor; }

    /// Never past the shop's own price, or accepting that would count as going back on an offer.
    void set_last_offer(Gold offer) { last_offer_ = favours_shop(offer, ask_) ? ask_ : offer; }

    int agree(Gold price) {
        record_bargain(store_, capped_gold(price), capped_gold(final_price_), number_);
        return capped_gold(price);
    }

    /// False when the player is thrown out.
    bool take_insult() {
        if (increase_store_insults(store_)) return false;
        say_insulted(store_);
        return true;
    }

    /// The shop moves about as far as the player did. False when the player is thrown out.
    bool give_ground(Gold offer) {
        // Every offer short of the shop's price is less than the whole way, and so an insult.
        const Gold percent_conceded = 100 * (offer - last_offer_) / (ask_ - last_offer_);
        if (!take_insult()) return false;
        const Gold gap = (ask_ - offer) * side_.factor;
        ask_ -= side_.factor * std::max<Gold>(gap * (percent_conceded + random_spread(0, 2)) / 100 + 1, 0);
        return true;
    }

    /// Goes back to the final price. False when the shop has named it too often.
    bool stand_firm() {
        ask_ = final_price_;
        final_stage_ = true;
        if (++final_stages_ <= most_final_stages) return true;
        increase_store_insults(store_);
        return false;
    }

    void make_counteroffer(Gold offer) {
        set_last_offer(offer);
        allows_increment_ = true;
        erase_row(1);
        put_text_at_default(39, 1, format_text(side_.last_offer_format, last_offer_));
        side_.say_counteroffer(store_, capped_gold(ask_), final_stages_);
    }

    /// An offer that does not go back on the last one; none when the player gives up or is thrown out.
    std::optional<Gold> receive_haggle_offer() {
        while (const auto offer = read_haggle_offer()) {
            if (!favours_shop(last_offer_, *offer)) return offer;
            if (!take_insult()) break;
        }
        return std::nullopt;
    }

    std::string prompt() const {
        if (final_stage_) return format_text("%s [承諾] ", side_.prompt);
        if (!allows_increment_ || last_increment_ == 0) return format_text("%s ", side_.prompt);
        return format_text(last_increment_ < 0 ? "%s [-$%ld] " : "%s [+$%ld] ", side_.prompt,
                           std::abs(last_increment_));
    }

    std::optional<Gold> read_haggle_offer() {
        while (const auto answer = ask_for_text(prompt(), "", max_answer_bytes)) {
            if (const auto offer = offer_meant_by(trim_text(*answer))) return offer;
            show_message("値がおかしいです。");
        }
        return std::nullopt;
    }

    std::optional<Gold> offer_meant_by(std::string_view answer) {
        if (answer.empty()) {
            if (final_stage_) return ask_;
            if (allows_increment_ && last_increment_ != 0) return last_offer_ + last_increment_;
        } else if (is_digit(answer[0])) {
            last_increment_ = 0;
            return leading_number(answer);
        } else if (allows_increment_ && is_one_of(answer[0], '+', '-') && answer.size() > 1 && is_digit(answer[1])) {
            last_increment_ = leading_number(answer);
            return last_offer_ + last_increment_;
        }
        return std::nullopt;
    }

    store_record& store_;
    const Side& side_;
    int number_;
    Gold ask_;
    Gold final_price_;
    bool final_stage_;
    int final_stages_ = 0;
    Gold last_offer_ = 0;
    bool allows_increment_ = false;
    Gold last_increment_ = 0;
};

void announce_settled_price(std::string_view message) {
    show_message(message);
    show_message();
}

const char* how_it_settled(bool needless) {
    return needless ? "結局この金額にまとまった。" : "すんなりとこの金額にまとまった。";
}

Gold stack_value(const object_record& goods) {
    return Gold{object_known_value(goods)} * goods.number;
}

} // namespace

std::optional<int> haggle_purchase_price(const object_record& goods, store_record& store) {
    const bool needless = no_need_to_bargain(store, asking_store_price(goods));
    const bool settled = needless || !manual_haggle;
    if (settled) announce_settled_price(how_it_settled(needless));
    const Gold price = settled_purchase_price(store, goods);
    return Haggle(store, buying, goods.number, price, price, settled).run(std::max<Gold>(stack_value(goods) / 2, 1));
}

std::optional<int> haggle_sale_price(const object_record& goods, store_record& store) {
    int final_price = sale_final_offer(goods);
    const bool needless = no_need_to_bargain(store, final_price);
    if (!needless && !manual_haggle) final_price -= final_price / 10;
    const bool at_limit = final_price >= most_paid_for_an_item;
    if (at_limit) final_price = most_paid_for_an_item;

    const bool settled = needless || !manual_haggle || at_limit;
    if (settled) announce_settled_price(at_limit ? "即座にこの金額にまとまった。" : how_it_settled(needless));
    const int ask = settled ? final_price : sale_first_offer(goods);
    return Haggle(store, selling, goods.number, ask, final_price, settled).run(stack_value(goods) * 3 / 2);
}
