// EXEFOLDER's cut of the module path and the resource folder made of it; the Windows build hands
// them GetModuleFileNameW, the tests bytes too.
#include "platform/exe_folder.h"

#include <string_view>

namespace tl {

template <class Char>
std::basic_string<Char> EXEFOLDER(ModulePathReader<Char> readModulePath) {
    std::basic_string<Char> buffer(kModulePathBufferSize, Char(' '));
    const std::uint32_t copied = readModulePath(buffer.data(), kModulePathBufferSize);
    if (copied == 0) return {};
    const std::basic_string_view<Char> path(buffer.data(), copied < kModulePathBufferSize ? copied : kModulePathBufferSize);
    const std::size_t last = path.rfind(Char('\\'));
    return last == std::basic_string_view<Char>::npos ? std::basic_string<Char>() : std::basic_string<Char>(path.substr(0, last + 1));
}

template <class Char>
std::basic_string<Char> resourceFolder(ModulePathReader<Char> readModulePath) {
    std::basic_string<Char> folder = EXEFOLDER(readModulePath);
    if (!folder.ends_with(Char('\\'))) folder += Char('\\');
    return folder;
}

template std::string EXEFOLDER(ModulePathReader<char>);
template std::wstring EXEFOLDER(ModulePathReader<wchar_t>);
template std::string resourceFolder(ModulePathReader<char>);
template std::wstring resourceFolder(ModulePathReader<wchar_t>);

}  // namespace tl
