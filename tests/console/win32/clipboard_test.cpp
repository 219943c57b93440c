// The Windows clipboard's text as the console reads it: in code page 437, empty when the
// clipboard holds no text, and empty rather than a wait when another window keeps it open.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <thread>

#include "console/console.h"

namespace {

// A window that can own the clipboard; Windows refuses data from a clipboard opened without one.
class ClipboardOwner {
public:
    ClipboardOwner() : handle_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {}
    ~ClipboardOwner() { DestroyWindow(handle_); }
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    // Empties the clipboard and puts the bytes there in the format, unless the format is 0.
    bool put(UINT format, const void* bytes, std::size_t size) const {
        if (!OpenClipboard(handle_)) return false;
        EmptyClipboard();
        bool ok = true;
        if (format != 0) {
            const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
            std::memcpy(GlobalLock(memory), bytes, size);
            GlobalUnlock(memory);
            ok = SetClipboardData(format, memory) != nullptr;
        }
        CloseClipboard();
        return ok;
    }

    HWND handle() const { return handle_; }

private:
    HWND handle_;
};

TEST(Win32Clipboard, UnicodeTextComesInCodePage437) {
    const ClipboardOwner owner;
    const wchar_t text[] = L"Caf\u00e9 \u2591\r\nsecond";
    ASSERT_TRUE(owner.put(CF_UNICODETEXT, text, sizeof text));
    EXPECT_EQ(con::clipboardText(), "Caf\x82 \xB0\r\nsecond");
}

// A lone surrogate, which no UTF-8 holds, keeps the bytes that a name holding it has in the
// listing, so that a search for the text finds the name.
TEST(Win32Clipboard, ALoneSurrogateComesAsTheBytesOfANameHoldingIt) {
    const ClipboardOwner owner;
    const wchar_t text[] = L"lone\xD800.txt";
    ASSERT_TRUE(owner.put(CF_UNICODETEXT, text, sizeof text));
    EXPECT_EQ(con::clipboardText(), "lone\xED\xA0\x80.txt");
}

TEST(Win32Clipboard, TextGivenAsAnsiIsReadToo) {
    const ClipboardOwner owner;
    const char text[] = "report.txt";
    ASSERT_TRUE(owner.put(CF_TEXT, text, sizeof text));
    EXPECT_EQ(con::clipboardText(), "report.txt");
}

TEST(Win32Clipboard, AClipboardWithoutTextIsEmpty) {
    const ClipboardOwner owner;
    ASSERT_TRUE(owner.put(0, nullptr, 0));
    EXPECT_EQ(con::clipboardText(), "");

    const UINT picture = RegisterClipboardFormatW(L"Treloom test picture");
    const char bytes[] = {1, 2, 3};
    ASSERT_TRUE(owner.put(picture, bytes, sizeof bytes));
    EXPECT_EQ(con::clipboardText(), "");
}

TEST(Win32Clipboard, AClipboardHeldOpenElsewhereReadsAsEmptyWithoutAWait) {
    const ClipboardOwner owner;
    const wchar_t text[] = L"held";
    ASSERT_TRUE(owner.put(CF_UNICODETEXT, text, sizeof text));
    ASSERT_TRUE(OpenClipboard(owner.handle()));

    std::string read = "unread";
    std::thread reader([&] { read = con::clipboardText(); });
    reader.join();
    CloseClipboard();

    EXPECT_EQ(read, "");
    EXPECT_EQ(con::clipboardText(), "held");
}

}  // namespace
