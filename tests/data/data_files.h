#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/directories.h"
#include "core/format.h"
#include "support/scratch_library.h"
#include "support/terminal_test.h"

/// A test that writes files into a scratch library, from which nothing has been loaded yet.
class DataFilesTest : public TerminalTest {
protected:
    void SetUp() override;

    static void write_file(const std::string& path, std::string_view bytes);
    static std::string read_file(const std::string& path);

    /// Everything that was shown on the message line since the last call.
    static std::string messages();

    /// The text with which `steps` end the program; empty when they return.
    static std::string farewell_of(const std::function<void()>& steps);

private:
    ScratchLibrary library_;
};

std::string repeated(std::string_view text, int times);
