#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class SaveStream;

// The blocks of a savefile body, each read on its own from plain bytes, for the target that fuzzes one block and
// for its seeds.

struct SavefileBlock {
    std::string_view name;
    /// Reads the block as the loader does at its place in the file; a refusal throws a `SaveError`.
    void (*read)(SaveStream& stream);
    /// The plain bytes that the game as it stands writes for the block.
    std::string (*write)();
};

std::span<const SavefileBlock> savefile_blocks();

/// A fault for a name that is no block.
const SavefileBlock& savefile_block_named(std::string_view name);

/// The plain bytes of a unique block that holds only the first few records: a seed that reads many times faster
/// than the whole block.
std::string first_uniques_written(int count);

/// The extension of that savefile, which the blocks that depend on it read with.
void take_extension_of(const std::string& savefile_bytes);
