// EXEFOLDER's cut of the module path and the resource folder made of it; the Windows build hands
// them GetModuleFileNameW.
#include "platform/exe_folder.h"

#include <string_view>

namespace os {

std::wstring EXEFOLDER(ModulePathReader readModulePath) {
    std::wstring buffer(kModulePathBufferSize, L' ');
    const std::uint32_t copied = readModulePath(buffer.data(), kModulePathBufferSize);
    if (copied == 0) return {};
    const std::wstring_view path(buffer.data(), copied < kModulePathBufferSize ? copied : kModulePathBufferSize);
    const std::size_t last = path.rfind(L'\\');
    return last == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, last + 1));
}

std::wstring resourceFolder(ModulePathReader readModulePath) {
    std::wstring folder = EXEFOLDER(readModulePath);
    if (!folder.ends_with(L'\\')) folder += L'\\';
    return folder;
}

}  // namespace os
