// Local-time texts of modification times, formatted by hand: this runs once per file of a tree.

#include "core/local_time_texts.h"

#include <cstring>

#include "platform/system.h"

namespace tl {

namespace {

constexpr char kWeekdayNames[] = "SunMonTueWedThuFriSat";
constexpr char kMonthNames[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr char kMonthNumbers[] = "010203040506070809101112";

os::LocalTime localTime(std::int64_t time) {
    os::LocalTime fields{};
    // A failed conversion, or a year outside 0 to 9999, falls back to the epoch's fields, so
    // fourDigits never gets more than four digits.
    if (!os::localTime(time, fields) || fields.year < 0 || fields.year > 9999) os::localTime(0, fields);
    return fields;
}

// Value must be 0 to 99: 7 gives "07", 45 gives "45".
void twoDigits(int value, char* at) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
}

// 2023 is written as twoDigits(20) then twoDigits(23).
void fourDigits(int value, char* at) {
    twoDigits(value / 100, at);
    twoDigits(value % 100, at + 2);
}

// hh:mm:ss
void clockTime(const os::LocalTime& fields, char* at) {
    twoDigits(fields.hour, at);
    at[2] = ':';
    twoDigits(fields.minute, at + 3);
    at[5] = ':';
    twoDigits(fields.second, at + 6);
}

}  // namespace

void writeTimeText(std::int64_t time, char* text) {
    const os::LocalTime fields = localTime(time);
    // Each name is three letters, found at 3 x weekday; month is counted from 1, hence month - 1.
    std::memcpy(text, kWeekdayNames + 3 * fields.weekday, 3);
    text[3] = ' ';
    std::memcpy(text + 4, kMonthNames + 3 * (fields.month - 1), 3);
    text[7] = ' ';
    twoDigits(fields.day, text + 8);
    // The day is space-padded, not zero-padded, as in the C library's text: day 8 gives " 8".
    if (text[8] == '0') text[8] = ' ';
    text[10] = ' ';
    clockTime(fields, text + 11);
    text[19] = ' ';
    fourDigits(fields.year, text + 20);
}

void writeStampText(std::int64_t time, char* stamp) {
    const os::LocalTime fields = localTime(time);
    fourDigits(fields.year, stamp);
    stamp[4] = '_';
    // Month 1 copies "01" from offset 0, month 12 copies "12" from offset 22.
    std::memcpy(stamp + 5, kMonthNumbers + 2 * (fields.month - 1), 2);
    stamp[7] = '/';
    std::memcpy(stamp + 8, kMonthNames + 3 * (fields.month - 1), 3);
    stamp[11] = '-';
    twoDigits(fields.day, stamp + 12);
    stamp[14] = '_';
    clockTime(fields, stamp + 15);
}

}  // namespace tl
