// Files by number on Windows: only a regular file opens; a folder and a device (by its own
// name, \\.\NUL: a bare "NUL" is a file of the folder like any other) are refused with the dialog,
// as on Linux.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FilesOnWindows, OnlyRegularFilesOpen) {
    con::headless::reset();
    testing_support::TempFolder folder;
    for (const std::string& path : {folder.path(), std::string("\\\\.\\NUL")}) {
        SCOPED_TRACE(path);
        for (bool binary : {true, false}) {
            const std::size_t before = con::headless::dialogs().size();
            EXPECT_FALSE(binary ? con::openBinary(path, 1) : con::openText(path, 1));
            ASSERT_EQ(con::headless::dialogs().size(), before + 1);
            EXPECT_EQ(con::headless::dialogs().back().message, "Path/File access error: " + path + " is not a regular file");
            EXPECT_EQ(con::freeFile(), 1);
        }
    }
    ASSERT_TRUE(con::openBinary(folder.file("target.txt", "abc"), 1));
    EXPECT_EQ(con::fileLength(1), 3);
    con::closeFile(1);
}

}  // namespace
