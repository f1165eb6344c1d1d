// Feeds damaged savefiles, saved-floor files, score files, preference files, edit files and their caches to the
// real readers, each in a process of its own.

#include <csignal>
#include <iostream>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "core/directories.h"
#include "core/file.h"
#include "core/file_descriptor.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/process.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "data/pref_file.h"
#include "data/startup.h"
#include "headless/verbs.h"
#include "model/creature.h"
#include "model/saved_floor.h"
#include "monster/turn/turns.h"
#include "save/floor_file.h"
#include "save/floor_file_body.h"
#include "save/save_stream.h"
#include "save/savefile.h"
#include "save/score_file.h"
#include "save/score_record.h"
#include "save/score_screen.h"
#include "support/chained_bytes.h"
#include "support/sample_game.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"
#include "world/floor/saved_floors.h"

namespace {

/// What a reader made of an input, as the exit code of the process that read it.
enum class Outcome { loaded = 0, refused = 1, refused_silently = 3, changed_the_file = 4 };

constexpr unsigned seconds_before_a_hang = 30;

enum class Target { savefile, floor_file, score_file, preference_file, edit_file, cache };

/// A file of either kind, with what is needed to damage it and make its sums right again.
struct Sample {
    Target target;
    Bytes bytes;
    std::size_t chained_start = 0; ///< After the clear bytes.
    std::size_t sums_at = 0;       ///< Where the plain sums stand, counted from `chained_start`.
    std::size_t chained_end = 0;   ///< Where the extension block begins.
};

/// Gives the plain bytes before the sums new sums, and chains everything again.
Bytes with_sums_made_right(const Sample& sample, const Bytes& plain) {
    return chain_with_sums_made_right(plain, sample.bytes[sample.chained_start - 1], sample.sums_at);
}

Sample text_sample(Target target, const Bytes& bytes) {
    return {target, bytes, 0, 0, bytes.size()};
}

Sample sample_of(Target target, const Bytes& bytes) {
    const auto extension = extension_block::find(bytes);
    Sample sample{target, bytes};
    sample.chained_start = target == Target::savefile ? 4 : 1;
    sample.chained_end = bytes.size() - (extension ? extension->stored_size : 0);
    const Bytes stored(bytes.begin() + sample.chained_start, bytes.begin() + sample.chained_end);
    sample.sums_at =
        target == Target::savefile ? find_sums(stored, bytes[sample.chained_start - 1]) : stored.size() - 8;
    return sample;
}

class Damager {
public:
    explicit Damager(int seed) : random_(seed) {}

    Bytes damage(const Sample& sample) {
        const bool chained = sample.target == Target::savefile || sample.target == Target::floor_file;
        if (!chained)
            return below(3) == 0   ? cut(sample.bytes)
                   : below(2) == 0 ? splice(sample.bytes)
                                   : flip(sample.bytes, 0, sample.bytes.size());
        switch (below(6)) {
        case 0: return cut(sample.bytes);
        case 1: return flip(sample.bytes, 0, sample.bytes.size());
        case 2: return splice(sample.bytes);
        case 3: return Bytes(sample.bytes.begin(), sample.bytes.begin() + sample.chained_end);
        default: return flip_with_sums_right(sample);
        }
    }

    std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

private:
    Bytes cut(const Bytes& bytes) { return Bytes(bytes.begin(), bytes.begin() + below(bytes.size())); }

    Bytes flip(Bytes bytes, std::size_t from, std::size_t to) {
        for (std::size_t times = 1 + below(4); times > 0; --times) {
            bytes[from + below(to - from)] ^= static_cast<std::uint8_t>(1 + below(255));
        }
        return bytes;
    }

    Bytes splice(Bytes bytes) {
        const std::size_t at = below(bytes.size());
        if (below(2) == 0) {
            bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 1 + below(8)));
        } else {
            const std::size_t count = 1 + below(8);
            bytes.insert(bytes.begin() + at, count, static_cast<std::uint8_t>(below(256)));
        }
        return bytes;
    }

    /// Damage that only the checks of the values can find, or that does no harm.
    Bytes flip_with_sums_right(const Sample& sample) {
        const Bytes stored(sample.bytes.begin() + sample.chained_start, sample.bytes.begin() + sample.chained_end);
        Bytes plain = plain_of(stored, sample.bytes[sample.chained_start - 1]);
        plain = flip(plain, 0, sample.sums_at);
        Bytes result(sample.bytes.begin(), sample.bytes.begin() + sample.chained_start);
        const Bytes chained = with_sums_made_right(sample, plain);
        result.insert(result.end(), chained.begin(), chained.end());
        result.insert(result.end(), sample.bytes.begin() + sample.chained_end, sample.bytes.end());
        return result;
    }

    std::mt19937 random_;
};

void write_bytes(const std::string& path, const Bytes& bytes) {
    delete_file_by_name(path);
    open_file_by_name(path, "wb").write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Bytes read_bytes(const std::string& path) {
    const std::string text = open_file_by_name(path, "rb").read_rest();
    return {text.begin(), text.end()};
}

ScriptedTerminal screen;
/// Whatever the screen showed whenever the game waited for a key.
std::string shown_text;

/// The newest messages that a refusal may have left; a long one is split, and its first part may be gone from
/// the screen once skipped more-prompts let the rest overwrite it.
constexpr int messages_of_a_refusal = 8;

bool said_why() {
    std::string said = shown_text + screen.screen_text();
    for (int age = 0; age < std::min(messages_of_a_refusal, message_count()); ++age) said += get_recent_message(age);
    return contains_text(said, "エラー(");
}

Outcome read_savefile(const Bytes& bytes) {
    // As in a process that has just started. Nobody plays yet, so a more-prompt of the load waits even when the
    // file's options skip them; the game set up here would let the refusal flash by and be erased unseen.
    remove_every_saved_floor_file();
    time_stopper_index = 0;
    message_line_pending = false;
    player_creature.is_playing = false;
    const bool loaded = open_saved_game();
    if (read_bytes(savefile_path) != bytes) return Outcome::changed_the_file;
    if (loaded) return Outcome::loaded;
    return said_why() ? Outcome::refused : Outcome::refused_silently;
}

Outcome read_floor_file(saved_floor_record& record) {
    return load_saved_floor(record, FloorFileMode::keep_file) ? Outcome::loaded : Outcome::refused;
}

/// Everything that reads the score file: the end of a game, which also writes it, the prediction of a living
/// character, the whole list and the lists of the buildings. A score file is never refused.
Outcome read_score_file(const std::string& path) {
    score_file = open_file_descriptor(path, FileAccess::read_write);
    record_final_score(player_creature);
    predict_score_rank(player_creature);
    show_score_page(0, max_score_count, 0);
    score_file.close();
    show_best_scores();
    show_race_scores(index_of(player_creature.race1));
    return Outcome::loaded;
}

Bytes make_score_file(const std::string& path) {
    write_sample_score_file(path);
    return read_bytes(path);
}

Outcome read_preference_file(const std::string& path) {
    return run_pref_file(path) == PrefResult::ok ? Outcome::loaded : Outcome::refused;
}

/// The start-up reads every table again, from its cache where that is fresh. A table it refuses ends the program
/// with a message.
Outcome read_tables() {
    quit_hook = [](std::optional<std::string_view> text) {
        _exit(index_of(text ? Outcome::refused : Outcome::refused_silently));
    };
    init_game_data();
    return Outcome::loaded;
}

/// The tables with an edit file and a cache, as `table` and `table_j.raw`.
constexpr std::string_view cached_tables[] = {"a_info", "d_info", "e_info", "f_info", "k_info", "m_info"};

/// A file of the library that is damaged for one input and then put back.
struct LibraryFile {
    std::string path;
    Bytes original;
};

int loaded_count = 0;

/// Gives the fault, or nothing.
std::optional<std::string> try_in_child(const std::function<Outcome()>& read) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        alarm(seconds_before_a_hang);
        _exit(index_of(read()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return format_text("signal %d", WTERMSIG(status));
    const int code = WEXITSTATUS(status);
    if (code == index_of(Outcome::refused_silently)) return "refused without a message";
    if (code == index_of(Outcome::changed_the_file)) return "the refused file was changed";
    if (code != index_of(Outcome::loaded) && code != index_of(Outcome::refused)) return format_text("exit %d", code);
    if (code == index_of(Outcome::loaded)) ++loaded_count;
    return std::nullopt;
}

} // namespace

namespace {

/// One kind of input: where its damaged copy goes, the file it is made from, and the reader.
struct Subject {
    std::string name;
    Sample sample;
    std::string path;
    std::function<Outcome(const Bytes&)> read;
    /// Files that the input changes or removes, in the order in which they are put back.
    std::vector<LibraryFile> put_back;
};

LibraryFile library_file(const std::string& path) {
    return {path, read_bytes(path)};
}

Subject edit_file_subject(std::string_view table) {
    const std::string edit = build_file_path(edit_dir, format_text("%s.txt", table));
    const std::string cache = build_file_path(data_dir, format_text("%s_j.raw", table));
    Subject subject{"edit file",
                    text_sample(Target::edit_file, read_bytes(edit)),
                    edit,
                    [](const Bytes&) { return read_tables(); },
                    {library_file(edit), library_file(cache)}};
    return subject;
}

Subject cache_subject(std::string_view table) {
    const std::string cache = build_file_path(data_dir, format_text("%s_j.raw", table));
    return {"cache",
            text_sample(Target::cache, read_bytes(cache)),
            cache,
            [](const Bytes&) { return read_tables(); },
            {library_file(cache)}};
}

/// Gives the fault, or nothing. The damaged input is kept beside the library when it is one.
std::optional<std::string> feed(Subject& subject, const Bytes& damaged) {
    write_bytes(subject.path, damaged);
    // An edit file is read only when its cache is gone or older.
    if (subject.sample.target == Target::edit_file) delete_file_by_name(subject.put_back.back().path);
    const auto fault = try_in_child([&] { return subject.read(damaged); });
    for (const LibraryFile& file : subject.put_back) write_bytes(file.path, file.original);
    return fault;
}

/// The inputs that every run damages afresh, made from the game that was just saved.
struct FixedSubjects {
    Subject savefile;
    Subject floor_file;
    Subject preference;
    Subject score_file;
};

FixedSubjects fixed_subjects(saved_floor_record& own) {
    const std::string floor_body = write_floor_file_body(own);
    const std::string preference_path = build_file_path(user_dir, "damage.prf");
    Subject savefile{"savefile",
                     sample_of(Target::savefile, read_bytes(savefile_path)),
                     savefile_path,
                     [](const Bytes& bytes) { return read_savefile(bytes); },
                     {}};
    Subject floor_file{"floor file",
                       sample_of(Target::floor_file, Bytes(floor_body.begin(), floor_body.end())),
                       saved_floor_path(own.file_number),
                       [&own](const Bytes&) { return read_floor_file(own); },
                       {}};
    Subject preference{"preference file",
                       text_sample(Target::preference_file, read_bytes(build_file_path(pref_dir, "pref.prf"))),
                       preference_path,
                       [preference_path](const Bytes&) { return read_preference_file(preference_path); },
                       {}};

    const std::string score_path = score_file_path();
    Subject score_file_subject{"score file",
                               text_sample(Target::score_file, make_score_file(score_path)),
                               score_path,
                               [score_path](const Bytes&) { return read_score_file(score_path); },
                               {}};
    return {std::move(savefile), std::move(floor_file), std::move(preference), std::move(score_file_subject)};
}

/// Four savefiles, three floor files and one of each other kind in every eleven inputs. The table is drawn for
/// every input, whether it is used or not.
Subject subject_for(int number, Damager& damager, const FixedSubjects& fixed) {
    const int kind = number % 11;
    const std::string_view table = cached_tables[damager.below(std::size(cached_tables))];
    return kind < 4    ? fixed.savefile
           : kind < 7  ? fixed.floor_file
           : kind == 7 ? fixed.preference
           : kind == 8 ? edit_file_subject(table)
           : kind == 9 ? cache_subject(table)
                       : fixed.score_file;
}

/// Inputs and those loaded, by kind.
using Tally = std::map<std::string, std::pair<int, int>>;

/// Feeds `count` inputs and prints each fault; gives the number of faults.
int feed_inputs(int seed, int count, const FixedSubjects& fixed, const std::filesystem::path& folder, Tally& tally) {
    Damager damager(seed);
    int faults = 0;
    for (int number = 0; number < count; ++number) {
        Subject chosen = subject_for(number, damager, fixed);
        const Bytes damaged = damager.damage(chosen.sample);
        const int loaded_before = loaded_count;
        const auto fault = feed(chosen, damaged);
        ++tally[chosen.name].first;
        tally[chosen.name].second += loaded_count - loaded_before;
        if (!fault) continue;
        ++faults;
        const std::string name = format_text("damaged-%d", number);
        write_bytes((folder / name).string(), damaged);
        std::cout << "input " << number << " (" << chosen.name << "): " << *fault << ", kept as " << name << '\n';
    }
    return faults;
}

} // namespace

int damage_verb(Arguments& arguments) {
    const int seed = arguments.take_number("--seed", 1);
    const int count = arguments.take_number("--count", 100);
    const auto folder = arguments.take_text("--dir");
    arguments.take_rest(0);

    const ScratchLibrary library(folder);
    screen.on_keys_exhausted = [] {
        shown_text += screen.screen_text();
        screen.add_keys("\x1b");
    };
    start_up_without_window(library);
    seed_random(seed);
    rng_simple_mode = false;
    savefile_path = (library.folder() / "damage").string();
    init_saved_floor_files(true);

    saved_floor_record& own = begin_game_with_kept_floor();
    if (!save_game_file()) {
        std::cout << "the game could not be saved\n";
        return 1;
    }
    const FixedSubjects fixed = fixed_subjects(own);
    Tally tally;
    const int faults = feed_inputs(seed, count, fixed, library.folder(), tally);
    for (const auto& [name, counts] : tally) {
        std::cout << name << ": " << counts.first << " inputs, " << counts.second << " loaded\n";
    }
    std::cout << "inputs=" << count << " faults=" << faults << '\n';
    return faults == 0 ? 0 : 1;
}
