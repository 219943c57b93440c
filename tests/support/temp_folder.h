// A temporary folder for a test's fixture files, removed with everything in it afterwards.
#pragma once

#include <ctime>
#include <string>

#include "platform/separators.h"

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    // Below `base` instead of the system's temporary folder, unless `base` is empty.
    explicit TempFolder(const std::string& base);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, without a trailing separator, and a path below it ("/" between the
    // relative path's parts on every system), with the system's separator.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const;

    // Each creates its parents as needed; the relative path is below the folder, "/" between its
    // parts on every system. The full path comes back with the system's own separator.
    std::string file(const std::string& relative, const std::string& content = {});
    std::string folder(const std::string& relative);
    std::string link(const std::string& relative, const std::string& target);
    // Sets the modification time (local time "YYYY-MM-DD hh:mm:ss"), not following links.
    void touch(const std::string& relative, const std::string& localTime);

private:
    std::string path_;
};

// Seconds since 1970 of a local time "YYYY-MM-DD hh:mm:ss".
std::time_t localTime(const std::string& text);

}  // namespace testing_support
