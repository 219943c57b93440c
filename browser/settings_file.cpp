// Reading "Treloom.ini": four lines, read only, never written.
#include "browser/settings_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "state/folders.h"
#include "state/geometry.h"
#include "state/settings.h"
#include "console/console.h"

namespace tl {

namespace {

// The count of a settings line, or the default with a message when the window cannot hold it.
std::int64_t countSetting(const std::string& file, int lineNumber, const std::string& line, const char* what,
                          std::int64_t limit, std::int64_t fallback) {
    double value = 0;
    if (settingNumber(line, value) && value >= 1 && value <= static_cast<double>(limit)) {
        return static_cast<std::int64_t>(value);
    }
    std::fprintf(stderr, "%s, line %d: \"%s\" is not a number of %s from 1 to %lld; using %lld\n", file.c_str(),
                 lineNumber, line.c_str(), what, static_cast<long long>(limit), static_cast<long long>(fallback));
    return fallback;
}

}  // namespace

bool settingNumber(const std::string& line, double& value) {
    const char* start = line.c_str();
    while (*start == ' ' || *start == '\t') ++start;
    char* end = nullptr;
    const double number = std::strtod(start, &end);
    if (end == start || !std::isfinite(number)) return false;
    value = std::nearbyint(number);
    return true;
}

void READSETTINGS() {
    WAITINGFORAKEY.clear();
    LINE3.clear();
    const std::string file = PSPLIKE + "Treloom.ini";
    if (!con::fileExists(file)) return;
    const int number = con::freeFile();
    if (!con::openText(file, number)) return;
    for (std::string* line : {&LINE1, &LINE2, &LINE3, &LINE4}) {
        *line = con::endOfFile(number) ? std::string() : con::readLine(number);
    }
    con::closeFile(number);
    WAITINGFORAKEY = LINE1;
    XDIMCOL = countSetting(file, 2, LINE2, "columns", maxColumns, XDIMCOL);
    // An empty line 3 asks for the wait and the window's own size; the default stands meanwhile.
    if (!LINE3.empty()) YDIMROW = countSetting(file, 3, LINE3, "list rows", maxRows, YDIMROW);
}

}  // namespace tl
