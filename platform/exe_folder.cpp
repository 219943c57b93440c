// EXEFOLDER's cut of the module path; the Windows build hands it GetModuleFileNameA.
#include "platform/exe_folder.h"

#include <string_view>

namespace tl {

std::string EXEFOLDER(ModulePathReader readModulePath) {
    std::string buffer(kModulePathBufferSize, ' ');
    const std::uint32_t copied = readModulePath(buffer.data(), kModulePathBufferSize);
    if (copied == 0) return {};
    const std::string_view path(buffer.data(), copied < kModulePathBufferSize ? copied : kModulePathBufferSize);
    const std::size_t last = path.rfind('\\');
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

}  // namespace tl
