// Chains of folders deeper than the system's longest path, made and removed through descriptors.
#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

// A chain of folders below start, `levels` deep, each named by `nameLength` times one letter
// (a, b, ... in turn) and holding a file fN of N bytes, N its depth from 0: the deepest
// folder's path.
std::string folderChain(const std::string& start, int levels, std::size_t nameLength);

// Removes a tree of any depth.
void removeTree(const std::string& path);

}  // namespace testing_support
