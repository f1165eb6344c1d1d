// The cache of a table, named by the first argument ("k_info"), newer than its edit file, read as the start-up
// reads it. A cache that is damaged or foreign is compiled afresh from the edit file, written and read back: a cache
// that the game wrote and then cannot read is a fault, and so is its own cache refused. A cache too large to be one
// input is fuzzed a piece at a time over the one that the start-up wrote (fuzz/cache_pieces.h); its edit file is cut
// to its first rows, so that a refused cache compiles quickly. Each input is given the sum of its body that the game
// writes in the header, so that damage reaches the reading of the records rather than stopping at the sum. A cache
// so made may hold rows the start-up cannot use (a fixed terrain's tag changed, say), which ends the start as it
// would with that edit file; the sum that keeps such a cache from being taken is the suite's to check.

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/directories.h"
#include "core/path.h"
#include "data/edit/raw_cache.h"
#include "data/edit/table_loader.h"
#include "fuzz/cache_pieces.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tables.h"

namespace {

/// The rows of the edit file that a cache fuzzed in pieces compiles from.
constexpr int rows_compiled_in_pieces = 8;

std::string written_cache;
bool in_pieces = false;

/// What the last input changed in the cache file, noted before it laid its piece: the next input puts back only
/// those bytes, as writing the whole cache for each input took most of its time. The game writes a new file when it
/// compiles the table afresh, which then goes back whole.
struct LaidNote {
    ino_t file = 0;
    std::size_t changed_from = 0;
    std::size_t changed_to = 0;
};

std::string note_path(std::string_view table) {
    return build_file_path(data_dir, std::string(table) + "_laid_piece");
}

void write_note(std::string_view table, const LaidNote& note) {
    replace_file(note_path(table), std::string_view(reinterpret_cast<const char*>(&note), sizeof note));
}

LaidNote read_note(std::string_view table) {
    LaidNote note;
    const auto bytes = file_bytes(note_path(table));
    if (bytes && bytes->size() == sizeof note) std::memcpy(&note, bytes->data(), sizeof note);
    return note;
}

bool write_at(int file, std::string_view bytes, std::size_t place) {
    return ::pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(place)) == static_cast<ssize_t>(bytes.size());
}

/// Gives the cache file the sum of its body as it now stands.
void put_sum_right_in_file(const std::string& path) {
    std::optional<std::string> cache = file_bytes(path);
    if (!cache || !put_cache_sum_right(*cache)) return;
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0 || !write_at(file, std::string_view(*cache).substr(0, cache_header_size), 0)) {
        fuzz_fault("cannot write " + path);
    }
    ::close(file);
}

/// The cache file as the start-up wrote it, with the piece laid over it, and the sum of its body made right.
void lay_piece(const std::string& table, const LaidPiece& piece) {
    const std::string path = cache_file_of(table);
    LaidNote note = read_note(table);
    struct stat status {};
    int file = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0 || ::fstat(file, &status) != 0 || status.st_ino != note.file) {
        // Written over the game's own file, the cache takes the pages that the file holds already.
        if (file < 0) file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0 || ::ftruncate(file, static_cast<off_t>(written_cache.size())) != 0 ||
            !write_at(file, written_cache, 0) || ::fstat(file, &status) != 0) {
            fuzz_fault("cannot write " + path);
        }
    } else {
        // The header goes back as well, as the last input's sum was written there.
        const std::string_view changed =
            std::string_view(written_cache).substr(note.changed_from, note.changed_to - note.changed_from);
        if (::ftruncate(file, static_cast<off_t>(written_cache.size())) != 0 ||
            !write_at(file, changed, note.changed_from) ||
            !write_at(file, std::string_view(written_cache).substr(0, cache_header_size), 0)) {
            fuzz_fault("cannot put back " + path);
        }
    }
    const std::size_t end = piece.cuts ? written_cache.size() : piece.place + piece.bytes.size();
    write_note(table, {status.st_ino, piece.place, std::min(end, written_cache.size())});
    if (!write_at(file, piece.bytes, piece.place) ||
        (piece.cuts && ::ftruncate(file, static_cast<off_t>(piece.size_over(written_cache.size()))) != 0)) {
        fuzz_fault("cannot write " + path);
    }
    ::close(file);
    put_sum_right_in_file(path);
}

/// Whether the piece leaves the cache as the game wrote it.
bool leaves_cache_whole(const std::optional<LaidPiece>& piece) {
    return !piece || (piece->size_over(written_cache.size()) == written_cache.size() &&
                      std::string_view(written_cache).substr(piece->place, piece->bytes.size()) == piece->bytes);
}

void set_up_cache(const std::string& table) {
    written_cache = *file_bytes(cache_file_of(table));
    in_pieces = written_cache.size() > largest_fuzz_input;
    if (!in_pieces) return;
    cut_edit_file(table, rows_compiled_in_pieces);
    // Written after the cut edit file, the cache is the newer of the two, as the start-up left it.
    lay_piece(table, {});
}

void read_cache(const std::string& table, const std::string& bytes) {
    bool whole = bytes == written_cache;
    if (in_pieces) {
        const auto piece = piece_of_input(bytes, written_cache.size());
        lay_piece(table, piece.value_or(LaidPiece{}));
        whole = leaves_cache_whole(piece);
    } else {
        std::string cache = bytes;
        put_cache_sum_right(cache);
        replace_file(cache_file_of(table), cache);
    }
    bool compiled = false;
    table_cache_hook = [&compiled](std::string_view, const CachedRows&, CacheStage stage) {
        compiled = compiled || stage == CacheStage::compiled;
    };
    load_table(table);
    table_cache_hook = nullptr;
    if (compiled && whole) fuzz_fault(table + ": the cache that the game wrote was refused");
}

} // namespace

int main(int argc, char** argv) {
    return run_table_target(argc, argv,
                            {.read = read_cache,
                             .faulty_endings = {"_j.raw'ファイルをロードできません", "_j.raw'ファイルを解析できません"},
                             .set_up = set_up_cache,
                             .reads_input_after_input = true});
}
