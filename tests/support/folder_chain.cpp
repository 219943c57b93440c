// Each folder is made and opened relative to the one before, so that no path is looked up whole.
#include "tests/support/folder_chain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

std::string folderChain(const std::string& start, int levels, std::size_t nameLength) {
    int folder = open(start.c_str(), O_RDONLY | O_DIRECTORY);
    std::string path = start;
    for (int level = 0; level < levels && folder >= 0; ++level) {
        const std::string name(nameLength, static_cast<char>('a' + level % 26));
        const std::string file = "f" + std::to_string(level);
        const int written = openat(folder, file.c_str(), O_WRONLY | O_CREAT, 0644);
        const bool sized = written >= 0 && ftruncate(written, level) == 0;
        if (written >= 0) close(written);
        const bool made = sized && mkdirat(folder, name.c_str(), 0755) == 0;
        const int next = made ? openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY) : -1;
        close(folder);
        folder = next;
        path += "/" + name;
    }
    if (folder < 0) throw std::runtime_error("cannot make the chain of folders below " + start);
    close(folder);
    return path;
}

// rm reaches every depth, where a path cannot.
void removeTree(const std::string& path) {
    if (std::system(("rm -rf '" + path + "'").c_str()) != 0) throw std::runtime_error("cannot remove " + path);
}

}  // namespace testing_support
