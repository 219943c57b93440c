// Entering from a browsed folder that was removed under the program: the nearest folder above it
// that is still there is listed in its place, so the user can go on from there.
#include "browser/actions/entering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "browser/listing_model.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "platform/separators.h"
#include "state/state.h"
#include "tests/browser/listing_fixture.h"
#include "tests/support/working_folder.h"

namespace {

namespace headless = con::headless;

class EnteringFromARemovedFolder : public listing_test::ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        tl::REVISION = "7+";
    }

    // The folder as the directory view, from its first line.
    void list(const std::string& path) {
        browse(path);
        loadDirectory();
        tl::viewReset();
    }

    static bool listed(const std::string& name) {
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
            if (tl::FILENA[k] == name) return true;
        }
        return false;
    }

    static void enter(const std::string& name) {
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
            if (tl::FILENA[k] == name) tl::CURRENTLINE = k;
        }
        tl::ISENTERRELEASED_FLAG = 1;
        tl::enterFolderOrFile();
    }
};

// Browsing outer/inner with its folder "child": inner (and maybe outer) is removed from another
// shell, then an entry is entered. A child that has gone raises "Path not found" as before; then,
// or at once for "." and "..", the nearest folder still there is listed under its path, with ".."
// to go on by, and the listing after it works as usual. Windows removes the folder as Linux does,
// since the program keeps its working folder as a path, not open.
TEST_F(EnteringFromARemovedFolder, ListsTheNearestFolderAboveThatIsStillThere) {
    struct Case {
        const char* entry;
        const char* removed;  // below the temporary folder
        bool notFound;        // "Path not found" names the entry
        const char* listed;   // the folder listed, below the temporary folder, "/" after each name
        const char* shown;    // an entry it lists
    };
    const Case cases[] = {
        {"child", "outer/inner", true, "outer/", "kept"},
        {".", "outer/inner", false, "outer/", "kept"},
        {"..", "outer/inner", false, "outer/", "kept"},
        {"child", "outer", true, "", "outer.txt"},
        {".", "outer", false, "", "outer.txt"},
        {"..", "outer", false, "", "outer.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " in a removed " + c.removed);
        folder.folder("outer/inner/child");
        folder.folder("outer/kept");
        folder.file("outer.txt", "o");
        list(folder / "outer/inner");
        const std::size_t dialogs = headless::dialogs().size();
        std::filesystem::remove_all(folder / c.removed);
        enter(c.entry);
        if (!c.notFound) {
            EXPECT_EQ(headless::dialogs().size(), dialogs);
        } else {
            ASSERT_EQ(headless::dialogs().size(), dialogs + 1);
            EXPECT_EQ(headless::dialogs().back().message, "Path not found: " + std::string(c.entry) + tl::kSeparator);
        }
        std::string below = c.listed;
        std::replace(below.begin(), below.end(), '/', tl::kSeparator);
        const std::string path = folder.path() + tl::kSeparator + below;
        EXPECT_EQ(tl::PATHTOENGAGE, path);
        EXPECT_EQ(con::currentDirectory() + tl::kSeparator, path);
        EXPECT_EQ(con::title(), "Treloom, 186x48, revision 7+; Directory: " + path);
        EXPECT_EQ(tl::FILEARRAY[tl::POSIX_FILEDIRCOUNT + 2], "Path:        " + path);
        EXPECT_TRUE(listed(".."));
        EXPECT_TRUE(listed(c.shown));
        EXPECT_FALSE(listed(std::filesystem::path(c.removed).filename().string()));
        EXPECT_EQ(tl::CURRENTLINE, 1);

        // The listing leads on: "." lists the same folder again.
        enter(".");
        EXPECT_EQ(tl::PATHTOENGAGE, path);
        EXPECT_TRUE(listed(c.shown));
        testing_support::enterFolder(folder.path());
        std::filesystem::remove_all(folder / "outer");
        std::filesystem::remove(folder / "outer.txt");
    }
}

}  // namespace
