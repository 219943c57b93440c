// Local-time texts of modification times, formatted by hand: this runs once per file of a tree.

#include "core/local_time_texts.h"

#include <cstring>

namespace tl {

namespace {

constexpr char kWeekdayNames[] = "SunMonTueWedThuFriSat";
constexpr char kMonthNames[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr char kMonthNumbers[] = "010203040506070809101112";

std::tm localTime(std::time_t time) {
    std::tm fields{};
    if (localtime_r(&time, &fields) == nullptr || fields.tm_year + 1900 < 0 || fields.tm_year + 1900 > 9999) {
        const std::time_t epoch = 0;
        localtime_r(&epoch, &fields);
    }
    return fields;
}

void twoDigits(int value, char* at) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
}

void fourDigits(int value, char* at) {
    twoDigits(value / 100, at);
    twoDigits(value % 100, at + 2);
}

// hh:mm:ss
void clockTime(const std::tm& fields, char* at) {
    twoDigits(fields.tm_hour, at);
    at[2] = ':';
    twoDigits(fields.tm_min, at + 3);
    at[5] = ':';
    twoDigits(fields.tm_sec, at + 6);
}

}  // namespace

void writeTimeText(std::time_t time, char* text) {
    const std::tm fields = localTime(time);
    std::memcpy(text, kWeekdayNames + 3 * fields.tm_wday, 3);
    text[3] = ' ';
    std::memcpy(text + 4, kMonthNames + 3 * fields.tm_mon, 3);
    text[7] = ' ';
    twoDigits(fields.tm_mday, text + 8);
    if (text[8] == '0') text[8] = ' ';
    text[10] = ' ';
    clockTime(fields, text + 11);
    text[19] = ' ';
    fourDigits(fields.tm_year + 1900, text + 20);
}

void writeStampText(std::time_t time, char* stamp) {
    const std::tm fields = localTime(time);
    fourDigits(fields.tm_year + 1900, stamp);
    stamp[4] = '_';
    std::memcpy(stamp + 5, kMonthNumbers + 2 * fields.tm_mon, 2);
    stamp[7] = '/';
    std::memcpy(stamp + 8, kMonthNames + 3 * fields.tm_mon, 3);
    stamp[11] = '-';
    twoDigits(fields.tm_mday, stamp + 12);
    stamp[14] = '_';
    clockTime(fields, stamp + 15);
}

}  // namespace tl
