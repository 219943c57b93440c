// Temporary fixture folders for the tests.
#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// A new folder of a name that no other test, in this process or another, has taken.
std::string newTemporaryFolder(const fs::path& base) {
#ifdef _WIN32
    std::random_device seed;
    std::mt19937 random(seed());
    // create_directory returns false for a name that exists, so up to 100 random names are tried
    // before giving up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path path = base / ("treloom-test-" + std::to_string(random() % 1000000000));
        if (fs::create_directory(path)) return path.string();
    }
    throw std::runtime_error("cannot make a temporary folder");
#else
    std::string pattern = (base / "treloom-test-XXXXXX").string();
    // mkdtemp replaces the Xs in place in the string's buffer and creates the folder readable only
    // by its owner.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
#endif
}

}  // namespace

TempFolder::TempFolder() : TempFolder(std::string()) {}

TempFolder::TempFolder(const std::string& base)
    : path_(newTemporaryFolder(base.empty() ? fs::temp_directory_path() : fs::path(base))) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Unreadable folders made by a test must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // Symlinked folders are skipped so that folders outside the tree keep their permissions;
        // every error is ignored, so the destructor never throws.
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    // The root gets its permissions back last, then remove_all takes everything.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempFolder::operator/(const std::string& relative) const {
    std::string path = path_ + tl::kSeparator + relative;
    // Only the part after path_ is rewritten, so on Windows "a/b" becomes path_\a\b and path_
    // itself stays as it is.
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(path_.size()), path.end(), '/', tl::kSeparator);
    return path;
}

std::string TempFolder::file(const std::string& relative, const std::string& content) {
    const fs::path full = (fs::path(path_) / relative).make_preferred();
    fs::create_directories(full.parent_path());
    // Binary mode keeps the content's newlines untranslated; a file that cannot be opened is not
    // reported.
    std::ofstream(full, std::ios::binary) << content;
    return full.string();
}

std::string TempFolder::folder(const std::string& relative) {
    const fs::path full = (fs::path(path_) / relative).make_preferred();
    fs::create_directories(full);
    return full.string();
}

std::string TempFolder::link(const std::string& relative, const std::string& target) {
    const fs::path full = (fs::path(path_) / relative).make_preferred();
    fs::create_directories(full.parent_path());
    // The target is stored as given, not resolved against the folder.
    fs::create_symlink(target, full);
    return full.string();
}

void TempFolder::touch(const std::string& relative, const std::string& text) {
#ifdef _WIN32
    // Folders too: the C runtime's _utime64 opens files alone. A FILETIME counts 100 ns from 1601.
    const HANDLE file = CreateFileW((fs::path(path_) / relative).c_str(), FILE_WRITE_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // 11644473600 s lie between 1601 and 1970, and each second is 10,000,000 ticks; the 64-bit
    // count is split into its low and high halves.
    const auto ticks = static_cast<std::uint64_t>(localTime(text) + 11644473600LL) * 10000000u;
    const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    // Last access and last write are both set, and the creation time is left as it is.
    const bool set = file != INVALID_HANDLE_VALUE && SetFileTime(file, nullptr, &time, &time) != 0;
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
#else
    const timespec times[2] = {{localTime(text), 0}, {localTime(text), 0}};
    // Access and modification times both get the same whole second; AT_SYMLINK_NOFOLLOW sets a
    // link's own times.
    const bool set = utimensat(AT_FDCWD, (fs::path(path_) / relative).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
#endif
    if (!set) throw std::runtime_error("cannot set the time of " + relative);
}

std::time_t localTime(const std::string& text) {
    std::tm parts{};
    // Fewer than six fields throws; text after the seconds is ignored.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min, &parts.tm_sec) != 6) {
        throw std::invalid_argument("bad time " + text);
    }
    // std::tm counts years from 1900 and months from 0.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // -1 lets mktime decide whether daylight saving applies at that time.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

}  // namespace testing_support
