// Reading "Treloom.ini": four lines, read only, never written.
#include "browser/settings_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "state/folders.h"
#include "state/geometry.h"
#include "state/settings.h"
#include "console/console.h"

namespace tl {

namespace {

// A refused value is quoted up to this many characters, then "...".
constexpr std::size_t quotedLength = 40;

// The count of a settings line, or the default with a message when the window cannot hold it.
std::int64_t countSetting(int lineNumber, const std::string& line, const char* what, std::int64_t limit,
                          std::int64_t fallback) {
    double value = 0;
    if (settingNumber(line, value) && value >= 1 && value <= static_cast<double>(limit)) {
        return static_cast<std::int64_t>(value);
    }
    refuseSetting(lineNumber, line,
                  "is not a number of " + std::string(what) + " from 1 to " + std::to_string(limit) + "; using " +
                      std::to_string(fallback));
    return fallback;
}

// The bytes of a value as they can stand on a terminal: a control byte, which could colour or ring
// it, or a zero, which would end the message early, is written as \xNN.
std::string quoted(std::string_view value) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            text += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string settingsFile() { return PSPLIKE + "Treloom.ini"; }

void refuseSetting(int lineNumber, const std::string& value, const std::string& reason) {
    std::string message = settingsFile() + ", line " + std::to_string(lineNumber) + ": \"";
    message += quoted(std::string_view(value).substr(0, quotedLength));
    if (value.size() > quotedLength) message += "...";
    message += "\" " + reason + "\n";
    std::fwrite(message.data(), 1, message.size(), stderr);
}

bool settingNumber(const std::string& line, double& value) {
    const char* start = line.data();
    const char* end = start + line.size();
    while (start != end && (*start == ' ' || *start == '\t')) ++start;
    if (start != end && *start == '+') ++start;
    // Fixed notation reads digits with at most one point: no exponent, no hexadecimal ("0x20" is
    // the number 0), but infinity and NaN, which are no counts.
    double number = 0;
    if (std::from_chars(start, end, number, std::chars_format::fixed).ec != std::errc{} || !std::isfinite(number)) {
        return false;
    }
    value = std::nearbyint(number);
    return true;
}

void readSettings() {
    WAITINGFORAKEY.clear();
    LINE3.clear();
    const std::string file = settingsFile();
    if (!con::fileExists(file)) return;
    const int number = con::freeFile();
    if (!con::openText(file, number)) return;
    for (std::string* line : {&LINE1, &LINE2, &LINE3, &LINE4}) {
        *line = con::endOfFile(number) ? std::string() : con::readLine(number);
    }
    con::closeFile(number);
    WAITINGFORAKEY = LINE1;
    // An empty or missing line gives no count: line 2 keeps the default columns, and line 3 asks for
    // the wait and the window's own size, the default standing meanwhile.
    if (!LINE2.empty()) XDIMCOL = countSetting(2, LINE2, "columns", maxColumns, XDIMCOL);
    if (!LINE3.empty()) YDIMROW = countSetting(3, LINE3, "list rows", maxRows, YDIMROW);
}

}  // namespace tl
