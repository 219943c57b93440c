// The browsed folder's path after a change of working folder, and the title that names it.
#include "browser/browsed_folder.h"

#include "browser/listing_model.h"
#include "console/console.h"
#include "platform/separators.h"
#include "platform/system.h"
#include "state/state.h"

namespace tl {

namespace {

// The folder above `folder`, both with their separator; empty above a root.
std::string parentOf(std::string folder) {
    folder.pop_back();
    const std::size_t cut = folder.rfind(kSeparator);
    return cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
}

}  // namespace

std::string joinedPath(const std::string& folder, std::string_view name) {
    if (name == ".") return folder;
    if (name == "..") {
        const std::string parent = parentOf(folder);
        return parent.empty() ? folder : parent;
    }
    return folder + std::string(name) + kSeparator;
}

std::string workingFolderOrNearestAbove(const std::string& known) {
    if (!os::workingFolderRemoved()) {
        const std::string path = con::currentDirectory();
        if (!path.empty()) return withSeparator(path);
        // The folder that `known` names becomes the working one, so that the listing is what the
        // path names also where a link led elsewhere than the path goes back; without a handle to
        // reach it by, the working folder stays.
        os::changeWorkingFolder(known.c_str());
        return known;
    }
    for (std::string folder = known; !folder.empty(); folder = parentOf(folder)) {
        os::OpenFailure failure = os::OpenFailure::Missing;
        if (os::changeWorkingFolder(folder.c_str(), failure)) {
            const std::string path = con::currentDirectory();
            return path.empty() ? folder : withSeparator(path);
        }
        if (failure == os::OpenFailure::OutOfHandles) {
            con::raiseError(con::Error::TooManyFiles, folder);
            return known;
        }
    }
    return {};
}

void setBrowsedFolderTitle() {
    con::setTitle("Treloom, " + std::to_string(XDIMCOL) + "x" + std::to_string(YDIMROW) + ", revision " + REVISION +
                  "; Directory: " + PATHTOENGAGE);
}

}  // namespace tl
