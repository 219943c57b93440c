// Entering folders whose paths are longer than the system gives back: the level entered is the one
// listed, whatever handles are left and whatever folder above may be passed but not read; with
// no handle to spare the runtime's dialog says so and the browsed folder stays.
#include "browser/actions/entering.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless/headless.h"
#include "state/state.h"
#include "tests/browser/entering_fixture.h"
#include "tests/support/file_override.h"
#include "tests/support/folder_chain.h"

namespace {

namespace headless = con::headless;

// The shortest prefix of a chain's path that names a folder past `length` bytes.
std::string levelPast(const std::string& deepest, std::size_t length) {
    std::size_t cut = deepest.find('/', length);
    return cut == std::string::npos ? deepest : deepest.substr(0, cut);
}

std::string lastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A path or name with each name of 200 letters shortened to its letter, as failures show it.
std::string shortened(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('/', at), text.size());
        out += end - at == 200 ? text.substr(at, 1) : text.substr(at, end - at);
        if (end < text.size()) out += '/';
        at = end + 1;
    }
    return out;
}

// What entering left: the browsed folder, the dialogs raised, the names listed (sorted).
struct Outcome {
    std::string browsed;
    std::vector<std::string> dialogs;
    std::vector<std::string> names;
};

class EnteringDeep : public entering_test::EnteringFixture {
protected:
    Outcome outcome() const {
        Outcome seen{shortened(tl::PATHTOENGAGE), {}, {}};
        for (const auto& dialog : headless::dialogs()) seen.dialogs.push_back(shortened(dialog.message));
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) seen.names.push_back(shortened(std::string(tl::FILENA[k])));
        std::sort(seen.names.begin(), seen.names.end());
        return seen;
    }

    // Enter on `name` in a child process that holds the standard descriptors, the file view's file
    // when `fileOpen`, and at most `limit` descriptors in all.
    Outcome enterWithLimit(const std::string& name, rlim_t limit, bool fileOpen) {
        const std::string report = folder / "outcome.txt";
        const std::string viewed = folder.file("viewed.txt", "v");
        const pid_t child = fork();
        if (child == 0) {
            close_range(3, ~0U, 0);
            for (int standard = 0; standard < 3; ++standard) {
                if (fcntl(standard, F_GETFD) < 0) open("/dev/null", O_RDWR);
            }
            if (fileOpen) {
                tl::FFF = con::freeFile();
                con::openBinary(viewed, tl::FFF);
            }
            rlimit saved{};
            getrlimit(RLIMIT_NOFILE, &saved);
            rlimit lowered = saved;
            lowered.rlim_cur = limit;
            setrlimit(RLIMIT_NOFILE, &lowered);
            cursorOn(name);
            releaseEnter();
            setrlimit(RLIMIT_NOFILE, &saved);
            const Outcome seen = outcome();
            std::ofstream out(report);
            out << seen.browsed << "\n" << seen.dialogs.size() << "\n";
            for (const std::string& dialog : seen.dialogs) out << dialog << "\n";
            for (const std::string& listed : seen.names) out << listed << "\n";
            out.close();
            _exit(out ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        Outcome seen;
        std::ifstream in(report);
        std::size_t dialogs = 0;
        std::getline(in, seen.browsed);
        in >> dialogs;
        in.ignore();
        for (std::string line; std::getline(in, line);) (seen.dialogs.size() < dialogs ? seen.dialogs : seen.names).push_back(line);
        return seen;
    }
};

// Past 4,096 bytes, with one descriptor left or none: ".." lists the level above, a folder the
// level below, each under its own path, however few handles are left for reading the path back;
// with none to spare at all, "Too many files" and the browsed folder listed as it was.
TEST_F(EnteringDeep, AtTheDescriptorLimitListsTheLevelEnteredOrSaysWhy) {
    const std::string chain = folder.folder("deep");
    const std::string deepest = testing_support::folderChain(chain, 24, 200);
    const std::string upper = levelPast(deepest, 4096);
    const std::string lower = levelPast(deepest, upper.size() + 1);
    ASSERT_GT(upper.size(), 4096u);
    ASSERT_NE(lower, upper);
    // Each level of the chain holds its file fN, N its depth below the chain's start.
    const auto fileOf = [&chain](const std::string& level) {
        return "f" + std::to_string(std::count(level.begin(), level.end(), '/') - std::count(chain.begin(), chain.end(), '/'));
    };
    struct Case {
        const char* what;
        std::string from;
        std::string name;
        rlim_t limit;
        bool fileOpen;
        std::string browsed;  // without its separator
        bool tooManyFiles;
    };
    const Case cases[] = {
        {"..: limit 5, the file view's file open", lower, "..", 5, true, upper, false},
        {"a folder: limit 4", upper, lastName(lower), 4, false, lower, false},
        {"a folder: limit 5, the file view's file open", upper, lastName(lower), 5, true, lower, false},
        {"a folder: limit 4, the file view's file open", upper, lastName(lower), 4, true, upper, true},
        {"..: limit 4, the file view's file open", lower, "..", 4, true, lower, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list(c.from);
        const Outcome before = outcome();
        const Outcome seen = enterWithLimit(c.name, c.limit, c.fileOpen);
        EXPECT_EQ(seen.browsed, shortened(c.browsed + "/"));
        if (c.tooManyFiles) {
            EXPECT_EQ(seen.dialogs, std::vector<std::string>{shortened("Too many files: " + c.name + "/")});
            EXPECT_EQ(seen.names, before.names);
            continue;
        }
        EXPECT_EQ(seen.dialogs, std::vector<std::string>{});
        std::vector<std::string> levelNames = {".", "..", fileOf(c.browsed), shortened(lastName(levelPast(deepest, c.browsed.size() + 1)))};
        std::sort(levelNames.begin(), levelNames.end());
        EXPECT_EQ(seen.names, levelNames);
    }
    testing_support::enterFolder(folder.path());
    testing_support::removeTree(folder / "deep");
}

// Past 4,096 bytes below a folder that may be passed but not read, where the system cannot give
// the path back, a link is entered under its own path, and ".." then lists the folder that holds
// the link, which that path names, not the one above the link's target.
TEST_F(EnteringDeep, PastTheSystemsLengthALinkIsEnteredUnderItsPath) {
    const std::string passable = folder.folder("passable");
    const std::string deepest = testing_support::folderChain(passable, 24, 200);
    const std::string upper = levelPast(deepest, 4096);
    const std::string lower = levelPast(deepest, upper.size() + 1);
    const std::string target = levelPast(deepest, lower.size() + 1);
    testing_support::enterFolder(upper);
    ASSERT_EQ(symlink((lastName(lower) + "/" + lastName(target)).c_str(), "jump"), 0);
    ASSERT_EQ(chown(passable.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(passable.c_str(), 0711), 0);
    struct Case {
        std::string from;
        std::string name;
        std::string browsed;  // without its separator
        std::string shown;    // an entry it lists
    };
    const Case cases[] = {
        {upper, "jump", upper + "/jump", lastName(levelPast(deepest, target.size() + 1))},
        {upper + "/jump", "..", upper, "jump"},
    };
    for (const Case& c : cases) {
        const testing_support::WithoutFileOverride asAnyUser;
        SCOPED_TRACE(shortened(c.from) + " " + c.name);
        list(c.from);
        cursorOn(c.name);
        releaseEnter();
        const Outcome seen = outcome();
        EXPECT_EQ(seen.browsed, shortened(c.browsed + "/"));
        EXPECT_EQ(seen.dialogs, std::vector<std::string>{});
        EXPECT_EQ(std::count(seen.names.begin(), seen.names.end(), shortened(c.shown)), 1);
    }
    testing_support::enterFolder(folder.path());
    testing_support::removeTree(passable);
}

// Past 4,096 bytes below a folder that the user may pass but not read (mode 0711, another user's),
// as below it while the path is short: a folder, "." and ".." each list the level they lead to,
// under its path, without a dialog.
TEST_F(EnteringDeep, BelowAFolderThatMayOnlyBePassedListsTheLevelEntered) {
    const std::string passable = folder.folder("passable");
    const std::string deepest = testing_support::folderChain(passable, 24, 200);
    ASSERT_EQ(chown(passable.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(passable.c_str(), 0711), 0);
    const std::string shallow = levelPast(deepest, passable.size() + 1);
    const std::string second = levelPast(deepest, shallow.size() + 1);
    const std::string upper = levelPast(deepest, 4096);
    const std::string lower = levelPast(deepest, upper.size() + 1);
    struct Case {
        std::string from;
        std::string name;
        std::string browsed;  // without its separator
    };
    const Case cases[] = {
        {shallow, lastName(second), second},
        {upper, lastName(lower), lower},
        {lower, "..", upper},
        {lower, ".", lower},
    };
    for (const Case& c : cases) {
        const testing_support::WithoutFileOverride asAnyUser;
        SCOPED_TRACE(shortened(c.from) + " " + shortened(c.name));
        list(c.from);
        cursorOn(c.name);
        releaseEnter();
        const Outcome seen = outcome();
        EXPECT_EQ(seen.browsed, shortened(c.browsed + "/"));
        EXPECT_EQ(seen.dialogs, std::vector<std::string>{});
        EXPECT_EQ(con::title(), "Treloom, 186x48, revision 7+; Directory: " + c.browsed + "/");
        const std::string next = lastName(levelPast(deepest, c.browsed.size() + 1));
        EXPECT_EQ(std::count(seen.names.begin(), seen.names.end(), shortened(next)), 1);
    }
    testing_support::enterFolder(folder.path());
    testing_support::removeTree(passable);
}

}  // namespace
