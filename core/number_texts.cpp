// Grouped decimal texts and the fixed-width fields they are placed in.

#include "core/number_texts.h"

#include <algorithm>
#include <string_view>

#include "state/listing.h"
#include "core/digit_texts.h"
#include "core/shown_view.h"

namespace tl {

namespace {

constexpr std::string_view kDotField = "...................";
constexpr std::string_view kZeroField = "000,000,000,000";
constexpr std::string_view kRateField = "000,000";

// The rightmost `width` characters of a template, clamped to the template's length.
std::string_view rightmost(std::string_view field, std::int32_t width) {
    const auto kept = static_cast<std::size_t>(std::clamp<std::int32_t>(width, 0, static_cast<std::int32_t>(field.size())));
    return field.substr(field.size() - kept);
}

// The text's last character falls on the field's last; a text wider than the field fills it
// with its own rightmost characters.
std::string placeInField(std::string_view field, const std::string& text) {
    if (text.size() >= field.size()) return text.substr(text.size() - field.size());
    std::string placed(field);
    placed.replace(field.size() - text.size(), text.size(), text);
    return placed;
}

}  // namespace

std::string ADDCOMMAS(std::int64_t n) {
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    char field[kCommaFieldSize];
    const char* grouped = _ui64toaZARVcomma(magnitude, field, 10);
    return n < 0 ? std::string("-").append(grouped) : std::string(grouped);
}

std::string ADDCOMMASPADDEDLEN(std::int64_t n) {
    return placeInField(rightmost(kDotField, static_cast<std::int32_t>(FIELDLINELEN)), ADDCOMMAS(n));
}

std::string ADDCOMMASPADDEDNUM(std::int64_t n) {
    return placeInField(rightmost(kZeroField, static_cast<std::int32_t>(shownNumberWidth())), ADDCOMMAS(n));
}

std::int64_t numberWidth(std::int64_t count) { return static_cast<std::int64_t>(ADDCOMMAS(count).size()); }

// Appended rather than added to a literal, which GCC 12's Release build misreads as an overlapping copy.
std::string signedText(std::int64_t n) { return std::string(n >= 0 ? " " : "").append(std::to_string(n)); }

std::string ADDZEROS(std::int64_t n) {
    return placeInField(kRateField, ADDCOMMAS(n));
}

std::int32_t MIN(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(a < b ? a : b);
}

}  // namespace tl
