// StampText from the C library's time text, and the local seconds count from the console's clock.

#include "core/date_texts.h"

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

std::string SWAPANDREMOVE(std::string_view timeText) {
    std::string t(timeText);
    if (t.size() < kTimeTextLength) t.resize(kTimeTextLength, ' ');
    if (t[8] == ' ') t[8] = '0';
    t[10] = '_';
    t[7] = '-';
    return t.substr(t.size() - 4) + "_" + MONTH2NUM(std::string_view(t).substr(4, 3)) + "/" + t.substr(4, 15);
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
