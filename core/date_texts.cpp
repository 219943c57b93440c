// StampText from the C library's time text, and the local seconds count from the console's clock.

#include "core/date_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

#include "console/console.h"

namespace tl {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The layout of the C library's time text: "Www Mmm dd hh:mm:ss yyyy".
constexpr std::size_t kTimeTextLength = 24;

// The number in text[first, first + length); digits only, as the console writes them.
int numberAt(std::string_view text, std::size_t first, std::size_t length) {
    int value = 0;
    const std::string_view digits = text.substr(first, length);
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::string MONTH2NUM(std::string_view month) {
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (month == kMonthNames[i]) return {static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10)};
    }
    return {};
}

// Built in place at its exact length: the listing keeps one of these per entry.
std::string SWAPANDREMOVE(std::string_view timeText) {
    const std::size_t length = std::max(timeText.size(), kTimeTextLength);
    const auto at = [&](std::size_t i) { return i < timeText.size() ? timeText[i] : ' '; };
    char month[3] = {at(4), at(5), at(6)};
    const std::string number = MONTH2NUM(std::string_view(month, 3));
    std::string stamp(4 + 1 + number.size() + 1 + 15, '_');
    char* out = stamp.data();
    for (std::size_t i = length - 4; i < length; ++i) *out++ = at(i);
    ++out;
    out = std::copy(number.begin(), number.end(), out);
    *out++ = '/';
    for (std::size_t i = 4; i < 19; ++i) {
        char c = at(i);
        if (i == 7) c = '-';
        if (i == 8 && c == ' ') c = '0';
        if (i == 10) c = '_';
        *out++ = c;
    }
    return stamp;
}

std::int64_t EPOCHTIME() {
    // A reading that straddles midnight is taken again, so the date and the time are of one day.
    std::string date = con::dateText();
    std::string time = con::timeText();
    for (std::string again = con::dateText(); again != date; again = con::dateText()) {
        date = again;
        time = con::timeText();
    }
    using namespace std::chrono;
    const year_month_day day{year{numberAt(date, 6, 4)}, month{static_cast<unsigned>(numberAt(date, 0, 2))},
                             std::chrono::day{static_cast<unsigned>(numberAt(date, 3, 2))}};
    const std::int64_t days = sys_days{day}.time_since_epoch().count();
    return days * 86400 + numberAt(time, 0, 2) * 3600 + numberAt(time, 3, 2) * 60 + numberAt(time, 6, 2);
}

}  // namespace tl
