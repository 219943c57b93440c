// The clipboard's text: CF_UNICODETEXT, which the system also makes from a text given as CF_TEXT,
// turned into code page 437 where it can be. A clipboard that another program holds open is
// asked again for a short while, then counts as empty.
#include <windows.h>

#include <cwchar>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "platform/windows/wide_paths.h"

namespace con {

namespace {

constexpr int openAttempts = 10;
constexpr DWORD attemptPause = 10;  // milliseconds

bool openClipboard() {
    for (int attempt = 0; attempt < openAttempts; ++attempt) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(attemptPause);
    }
    return false;
}

// The text in the bytes that every name has (UTF-8, WTF-8 for a lone surrogate), up to its end or
// to the end of its memory, whichever comes first.
std::string unicodeText(HANDLE data) {
    const auto* units = static_cast<const wchar_t*>(GlobalLock(data));
    if (units == nullptr) return {};
    const std::string text = os::windows::narrow(std::wstring_view(units, wcsnlen(units, GlobalSize(data) / sizeof(wchar_t))));
    GlobalUnlock(data);
    return text;
}

}  // namespace

std::string clipboardText() {
    if (!openClipboard()) return {};
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const std::string text = data != nullptr ? unicodeText(data) : std::string();
    CloseClipboard();
    return utf8ToCp437(text);
}

}  // namespace con
