/*
 * Exercises paths, line and record reading, error reports and raw descriptors against real files.
 * The tests that write make their own temporary folder, so none depends on what another leaves
 * behind.
 */
#include "core/file.h"

#include <gtest/gtest.h>

#include "core/file_descriptor.h"
#include "support/temporary_folder.h"

namespace {

TEST(Path, TypedNamesStayInTheirFolder) {
    // The text holds this character in two bytes, and the path must carry its three UTF-8 bytes.
    EXPECT_EQ(build_file_path("lib/", "あ"), "lib/\xE3\x81\x82");
    EXPECT_EQ(build_file_path("lib", "/tmp/x"), "/tmp/x");
    EXPECT_EQ(build_confined_path("lib", "a/b..c"), "lib/a/b..c");
    // A refused name gives an empty path. In the last one, a lone lead byte must not swallow the
    // slash and hide the steps upwards.
    for (const char* name : {"", "..", "../x", "a/../../x", "/etc/x", "\x82/../../x"}) {
        EXPECT_EQ(build_confined_path("lib", name), "");
    }
}

TEST(File, LinesAreCleanedAndCut) {
    const TemporaryFolder folder;
    // The tab fills up to column 8. The long line is cut at 1023 bytes and its rest dropped, so
    // the next read starts on the next line. A size of 6 leaves room for 5 bytes, hence two
    // characters of two bytes. The control character and the lone lead byte at the end vanish.
    File file = open_file_by_name(folder.write("f", "a\tb\r\n" + std::string(2000, 'x') + "\nあいう\n\x01ｱ\x82"), "r");
    EXPECT_EQ(read_text_line(file), "a       b");
    EXPECT_EQ(read_text_line(file), std::string(1023, 'x'));
    EXPECT_EQ(read_text_line(file, 6), "あい");
    EXPECT_EQ(read_text_line(file), "ｱ");
    EXPECT_EQ(read_text_line(file), std::nullopt);
}

TEST(File, AQuotedFieldMaySpanLines) {
    const TemporaryFolder folder;
    File file = open_file_by_name(folder.write("f", "1,\"a\r\nb\"\n2\n\"open\n"), "r");
    EXPECT_EQ(read_csv_record(file), "1,\"a\nb\"\n");
    EXPECT_EQ(read_csv_record(file), "2\n");
    // A quote still open at the end of the file gives no record.
    EXPECT_EQ(read_csv_record(file), std::nullopt);
}

TEST(File, TheRestIsReadFromWhereTheFileStands) {
    const TemporaryFolder folder;
    // Longer than three stdio buffers and not a whole number of them, so a read that stops at a
    // buffer's end is noticed.
    const std::string rest = std::string(3 * BUFSIZ + 5, 'a') + "end";
    File file = open_file_by_name(folder.write("f", "first\n" + rest), "r");
    EXPECT_EQ(read_text_line(file), "first");
    EXPECT_EQ(file.read_rest(), rest);
    EXPECT_EQ(file.read_rest(), "");
    // A file of the system gives its size as 0 and still has text.
    EXPECT_TRUE(open_file_by_name("/proc/self/status", "r").read_rest().starts_with("Name:"));
}

TEST(File, FailuresAreReported) {
    const TemporaryFolder folder;
    EXPECT_FALSE(open_file_by_name(folder.path(), "r"));
    EXPECT_FALSE(rename_file_by_name(folder.path_of("missing"), folder.path_of("other")));

    // One byte fits in the buffer, so the device's error appears only when closing flushes it.
    File full = open_file_by_name("/dev/full", "w");
    full.write("x");
    EXPECT_FALSE(full.close());
}

TEST(FileDescriptor, BlocksArriveWholeOrFail) {
    const TemporaryFolder folder;
    const std::string path = folder.path_of("f");
    const std::string written = std::string(40000, 'a') + 'z';
    EXPECT_TRUE(write_block(create_file_exclusive(path), written.data(), written.size()));
    EXPECT_FALSE(create_file_exclusive(path));

    const FileDescriptor file = open_file_descriptor(path, FileAccess::read);
    std::string read(written.size(), '\0');
    EXPECT_TRUE(read_block(file, read.data(), read.size()));
    EXPECT_EQ(read, written);
    EXPECT_FALSE(read_block(file, read.data(), 1));
}

} // namespace
