// The cache of a table, named by the first argument ("k_info"), newer than its edit file, read as the start-up
// reads it. A cache that is damaged or foreign is compiled afresh from the edit file, written and read back: a cache
// that the game wrote and then cannot read is a fault, and so is its own cache refused. The edit file is cut to its
// first rows, so that a refused cache compiles quickly: compiling the whole file is the edit-file target's work. A
// cache too large to be one input is fuzzed a piece at a time over the one that the start-up wrote
// (fuzz/cache_pieces.h). Each input is given the sum of its body that the game writes in the header, so that damage
// reaches the reading of the records rather than stopping at the sum. A cache so made may hold rows that the
// start-up cannot use (a fixed terrain's tag changed, say), which ends the start as that edit file would; the sum
// that keeps such a cache from being taken is the suite's to check.

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/directories.h"
#include "core/path.h"
#include "data/edit/cache_sum.h"
#include "data/edit/raw_cache.h"
#include "data/edit/table_loader.h"
#include "fuzz/cache_pieces.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tables.h"

namespace {

/// The rows of the edit file that a refused cache is compiled from.
constexpr int rows_compiled = 8;

/// The tables whose start-up needs the whole edit file: it looks up the features that the game names.
constexpr std::string_view tables_compiled_whole[] = {"f_info"};

std::string written_cache;
bool in_pieces = false;

/// Puts the input where the cache belongs. A copy of a large cache for every input took a good part of its time,
/// so the input is linked there when it lies on the same file system and is newer than the edit file; the
/// start-up's rewrite of a cache it refused then takes away the link, not the input.
void put_input_in_place(const std::string& table, const std::string& path, const std::string& bytes) {
    const std::string cache = cache_file_of(table);
    delete_file_by_name(cache);
    std::string summed = bytes;
    if (put_cache_sum_right(summed) && summed != bytes) {
        replace_file(cache, summed);
    } else if (::link(path.c_str(), cache.c_str()) != 0 || raw_cache_is_stale(cache, edit_file_of(table))) {
        replace_file(cache, bytes);
    }
}

/// A cache fuzzed in pieces is the one the start-up wrote, kept under a name of its own as well as the cache's: the
/// start-up's rewrite of a cache it refused takes away only the cache's name, and the kept file goes back there.
/// Each input puts back in it only what the last one changed, as writing the whole cache for each input took most
/// of its time.
struct KeptCache {
    std::string path;
    int file = -1;
    ino_t inode = 0;
    /// The kept file's bytes as they now stand, from which the sum of its body is made.
    std::string image;
    /// The size of the body of the cache that the start-up wrote, and the sum of its words' terms: a piece that
    /// leaves the body's size alone changes the sum by the terms of the words that it covers alone, so that only
    /// those are summed, not the whole cache.
    std::size_t body_size = 0;
    std::uint64_t body_terms = 0;
};
KeptCache kept;

/// What the last input changed in the kept cache, on a page that every process of the run shares, as the kept file
/// outlives the process that laid a piece over it.
struct LaidNote {
    std::size_t changed_from = 0;
    std::size_t changed_to = 0;
};
LaidNote* laid_note = nullptr;

bool write_at(int file, std::string_view bytes, std::size_t place) {
    return ::pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(place)) == static_cast<ssize_t>(bytes.size());
}

void keep_cache(const std::string& table) {
    kept.path = build_file_path(data_dir, table + "_kept_cache");
    replace_file(kept.path, written_cache);
    kept.file = ::open(kept.path.c_str(), O_RDWR | O_CLOEXEC);
    struct stat status {};
    if (kept.file < 0 || ::fstat(kept.file, &status) != 0) fuzz_fault("cannot open " + kept.path);
    kept.inode = status.st_ino;
    kept.image = written_cache;
    const std::optional<std::size_t> body_size = cache_body_size(written_cache);
    if (!body_size) fuzz_fault("the cache that the game wrote is shorter than its header says");
    kept.body_size = *body_size;
    kept.body_terms = cache_word_terms(std::string_view(written_cache).substr(cache_header_size, *body_size), 0);
    void* page = ::mmap(nullptr, sizeof(LaidNote), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) fuzz_fault("cannot share the note of the laid piece");
    laid_note = new (page) LaidNote{};
}

/// The kept cache in the cache's place, unless it is there already.
void put_kept_cache_in_place(const std::string& table) {
    const std::string cache = cache_file_of(table);
    struct stat status {};
    if (::stat(cache.c_str(), &status) == 0 && status.st_ino == kept.inode) return;
    delete_file_by_name(cache);
    if (::link(kept.path.c_str(), cache.c_str()) != 0) fuzz_fault("cannot link " + kept.path + " to " + cache);
}

/// The sum of the body of the kept cache with the piece laid over it, from the words that the piece covers alone;
/// nothing where the piece changes the body's size or the cache's, and the whole body must be summed.
std::optional<std::uint32_t> sum_from_the_piece(const LaidPiece& piece) {
    const std::string& image = kept.image;
    if (image.size() != written_cache.size() || cache_body_size(image) != kept.body_size) return std::nullopt;
    constexpr std::size_t word = sizeof(std::uint64_t);
    const std::size_t end = piece.place + piece.bytes.size();
    const std::size_t from = std::max(piece.place, cache_header_size) - cache_header_size;
    const std::size_t to = std::min(std::max(end, cache_header_size) - cache_header_size, kept.body_size);
    if (from >= to) return cache_sum_of_terms(kept.body_terms, kept.body_size);
    const std::size_t first_word = from / word;
    const std::size_t words_end = std::min((to + word - 1) / word * word, kept.body_size);
    const auto words_of = [&](const std::string& cache) {
        return std::string_view(cache).substr(cache_header_size + first_word * word, words_end - first_word * word);
    };
    const std::uint64_t written_terms = cache_word_terms(words_of(written_cache), first_word);
    const std::uint64_t laid_terms = cache_word_terms(words_of(image), first_word);
    return cache_sum_of_terms(kept.body_terms - written_terms + laid_terms, kept.body_size);
}

/// Gives the kept file the sum of its body with the piece laid over it: the image takes back what the last input
/// changed and takes the piece, and the header goes back to the file, as the last input's sum was written there.
void put_sum_right(const LaidNote& last, const LaidPiece& piece) {
    std::string& image = kept.image;
    image.resize(written_cache.size());
    std::memcpy(image.data() + last.changed_from, written_cache.data() + last.changed_from,
                last.changed_to - last.changed_from);
    std::memcpy(image.data(), written_cache.data(), cache_header_size);
    image.replace(piece.place, piece.bytes.size(), piece.bytes);
    image.resize(piece.size_over(written_cache.size()));
    if (const std::optional<std::uint32_t> sum = sum_from_the_piece(piece)) {
        put_cache_sum(image, *sum);
    } else {
        put_cache_sum_right(image);
    }
    if (!write_at(kept.file, std::string_view(image).substr(0, std::min(cache_header_size, image.size())), 0)) {
        fuzz_fault("cannot write " + kept.path);
    }
}

/// The cache as the start-up wrote it, with the piece laid over it and the sum of its body made right.
void lay_piece(const std::string& table, const LaidPiece& piece) {
    const LaidNote last = *laid_note;
    const std::string_view changed =
        std::string_view(written_cache).substr(last.changed_from, last.changed_to - last.changed_from);
    if (::ftruncate(kept.file, static_cast<off_t>(written_cache.size())) != 0 ||
        !write_at(kept.file, changed, last.changed_from)) {
        fuzz_fault("cannot put back " + kept.path);
    }
    const std::size_t end = piece.cuts ? written_cache.size() : piece.place + piece.bytes.size();
    *laid_note = {piece.place, std::min(end, written_cache.size())};
    if (!write_at(kept.file, piece.bytes, piece.place) ||
        (piece.cuts && ::ftruncate(kept.file, static_cast<off_t>(piece.size_over(written_cache.size()))) != 0)) {
        fuzz_fault("cannot write " + kept.path);
    }
    put_sum_right(last, piece);
    put_kept_cache_in_place(table);
}

/// Whether the piece leaves the cache as the game wrote it.
bool leaves_cache_whole(const std::optional<LaidPiece>& piece) {
    return !piece || (piece->size_over(written_cache.size()) == written_cache.size() &&
                      std::string_view(written_cache).substr(piece->place, piece->bytes.size()) == piece->bytes);
}

void set_up_cache(const std::string& table) {
    written_cache = *file_bytes(cache_file_of(table));
    in_pieces = written_cache.size() > largest_fuzz_input;
    if (std::ranges::find(tables_compiled_whole, table) == std::end(tables_compiled_whole)) {
        cut_edit_file(table, rows_compiled);
    }
    // Kept after the edit file was cut, the cache is the newer of the two, as the start-up left it.
    if (in_pieces) keep_cache(table);
}

void read_cache(const std::string& table, const std::string& path, const std::string& bytes) {
    bool whole = bytes == written_cache;
    if (in_pieces) {
        const auto piece = piece_of_input(bytes, written_cache.size());
        lay_piece(table, piece.value_or(LaidPiece{}));
        whole = leaves_cache_whole(piece);
    } else {
        put_input_in_place(table, path, bytes);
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
