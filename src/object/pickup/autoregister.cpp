/*
 * Turns an object into a destroy rule, adding it to the rule file and to the rules in memory. Such
 * rules stand below a marker line at the end of the file. A character whose autoregister_state is
 * not set first clears the section found there, with the player's consent if it holds any rules.
 * The remaining lines go through a temporary file, and the rule file is not touched until the
 * player has agreed.
 */
#include <vector>

#include "core/directories.h"
#include "core/file.h"
#include "core/message.h"
#include "core/path.h"
#include "core/prompt.h"
#include "model/creature.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/pickup/rule_list.h"

namespace {

/// Everything below this line of a rule file belongs to the character that wrote it.
constexpr std::string_view section_marker = "?:$AUTOREGISTER";

constexpr std::string_view section_header[] = {
    section_marker,
    "# *警告!!* 以降の行は自動登録されたものです。",
    "# 後で自動的に削除されますので、必要な行は上の方へ移動しておいてください。",
};

std::string rule_file_path(std::string_view name) {
    return build_confined_path(user_dir, name);
}

struct RuleFileLines {
    std::vector<std::string> kept; ///< The lines before the section.
    bool has_section = false;
    int rule_lines_in_section = 0;
};

RuleFileLines read_outside_section(File& file) {
    RuleFileLines lines;
    while (const auto line = read_text_line(file)) {
        if (lines.has_section) {
            // Comment and directive lines are not counted, though blank ones are. A section with
            // its two header comments and three rules counts as 3, the number shown to the player.
            if (!line->starts_with('#') && !line->starts_with('?')) ++lines.rule_lines_in_section;
        } else if (*line == section_marker) {
            lines.has_section = true;
        } else {
            lines.kept.push_back(*line);
        }
    }
    return lines;
}

bool may_drop_old_section(int rule_lines) {
    // A section without rules holds nothing to lose, so it goes without a question.
    if (rule_lines <= 0) return true;
    show_message_formatted("以前のキャラクター用の自動設定(%d行)が残っています。", rule_lines);
    if (ask_yes_no("古い設定行は削除します。よろしいですか？")) return true;
    show_message("エディタのカット&ペースト等を使って必要な行を避難してください。");
    return false;
}

void copy_lines(const std::string& from_path, const std::string& to_path) {
    File from = open_file_by_name(from_path, "r");
    File to = open_file_by_name(to_path, "w");
    while (const auto line = read_text_line(from)) to.write_line(*line);
    to.close();
}

bool file_has_section(const std::string& path) {
    File file = open_file_by_name(path, "r");
    while (const auto line = read_text_line(file))
        if (*line == section_marker) return true;
    return false;
}

std::string_view action_words(Flags<PickupAction> action) {
    // The first match wins, so a rule with several actions is named by the earliest one tested
    // here.
    if (action.has(PickupAction::pick_up)) return "自動で拾う";
    if (action.has(PickupAction::destroy)) return "自動破壊する";
    if (action.has(PickupAction::leave)) return "放置する";
    return "確認して拾う";
}

bool may_be_destroyed(const object_record& object) {
    if (is_object_known(object)) return !has_artifact_name(object);
    // For an unidentified object only the player's feeling about it counts. An artifact not yet
    // sensed passes, as a refusal would give it away.
    const bool senses_artifact =
        object.ident.has(Ident::sensed) && is_one_of(object.feeling, Feeling::terrible, Feeling::special);
    return !senses_artifact;
}

} // namespace

bool rewrite_autoregister_section() {
    const std::string path = rule_file_path(existing_rule_file_name());
    File file = open_file_by_name(path, "r");
    // A file that cannot be opened has no section to clear, so this counts as success and
    // registration may go on.
    if (!file) return true;

    TemporaryFile copy;
    if (!copy.file()) {
        show_message_formatted("一時ファイル %s を作成できませんでした。", path_as_text(copy.path()));
        show_message();
        return false;
    }
    const RuleFileLines lines = read_outside_section(file);
    // Closed here because copy_lines may open the same path for writing.
    file.close();
    for (const std::string& line : lines.kept) copy.file().write_line(line);
    // The kept lines are so far only in the temporary copy, so a refusal leaves the rule file as
    // it was.
    if (!may_drop_old_section(lines.rule_lines_in_section)) return false;
    // The rule file is emptied when it is opened for writing, so it is replaced only after the
    // copy was closed without error, and only if there was a section to remove.
    if (copy.file().close() && lines.has_section) copy_lines(copy.path(), path);
    return true;
}

bool register_item_as_rule(const object_record& object) {
    creature_record& player = player_creature;
    if (const pickup_rule* rule = find_matching_pickup_rule(object, player)) {
        show_message_formatted("そのアイテムは既に%sように設定されています。", action_words(rule->action));
        return false;
    }
    if (!may_be_destroyed(object)) {
        show_message_formatted("%sは破壊不能だ。", describe_object(player, object));
        return false;
    }
    if (!player.autoregister_state && !rewrite_autoregister_section()) return false;

    const std::string name = existing_rule_file_name();
    // The file is looked at again even when the state was already set, since the section may have
    // gone from it meanwhile. Without a marker the header is written again below.
    player.autoregister_state = file_has_section(rule_file_path(name));
    // Appending puts the rule into the section because the section runs to the end of the file.
    File file = open_file_by_name(rule_file_path(name), "a");
    if (!file) {
        show_message_formatted("%s を開くことができませんでした。", name);
        show_message();
        return false;
    }
    if (!player.autoregister_state) {
        for (const std::string_view line : section_header) file.write_line(line);
        player.autoregister_state = true;
    }
    pickup_rule rule = make_rule_from_object(object, player);
    rule.action = PickupAction::destroy;
    file.write_line(pickup_rule_to_text(rule));
    // Adding the rule in memory as well puts it to use without reading the file again. The text is
    // written first, because the move gives the rule away.
    append_pickup_rule(std::move(rule));
    return true;
}
