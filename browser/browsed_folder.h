// The browsed folder's path as the program keeps it when the working folder changes: the system's
// own where it can be had, the path the program built where it cannot, and the nearest folder
// above where the browsed one was removed; and the title that names it.
#pragma once

#include <string>
#include <string_view>

namespace tl {

// The path of the entry `name` of `folder`, both paths with their separator, as the program builds
// it without asking the system: "." is the folder, ".." the one above it (a root's is the root),
// any other name the folder below.
std::string joinedPath(const std::string& folder, std::string_view name);

// The working folder's path, with its separator, once the working folder is the one known by the
// path `known`: the system's own path where the system gives it back, else `known` itself (a path
// longer than the system gives back, or below a folder that may be passed but not read), which
// the working folder is then made to be, where links made the two differ. Only a
// working folder that was removed gives way: the nearest folder at or above `known` that can
// still be entered becomes the working one, quietly, so that the user can go on from there; a
// folder that cannot be reached for want of handles stops the climb with the runtime's dialog.
std::string workingFolderOrNearestAbove(const std::string& known);

// The title that names the browsed folder, PATHTOENGAGE. It counts the list window's rows,
// without the status row that start-up's titles add.
void setBrowsedFolderTitle();

}  // namespace tl
