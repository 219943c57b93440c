// Parsing the headless script. A tap is a press and, one wait later, its release; a typed text
// is such a tap per character; a repeat is a release and a press at once.
#include "console/headless/script.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "console/key_codes.h"

namespace con::headless {

namespace {

using Kind = ScriptStep::Kind;

ScriptStep step(Kind kind, int a = 0, int b = 0, double seconds = 0, std::string text = {}) {
    return ScriptStep{kind, a, b, seconds, std::move(text)};
}

std::string_view trimFront(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

std::string_view trim(std::string_view text) {
    text = trimFront(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    text = trim(text);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'r')) {
            out += text[i + 1] == 'n' ? '\n' : '\r';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A wait longer than this, a year, could carry the virtual clock past what it counts.
constexpr int longestWait = 366 * 24 * 3600;

// The key number of a key command, or why there is none.
std::string keyNumber(std::string_view text, int& key) {
    if (parseNumber(text, key) && isKey(key)) return {};
    std::string why = "\"";
    why.append(trim(text)).append("\" is no key number");
    return why;
}

// Turns one line into its steps; gives why the line is refused, or nothing.
std::string parseLine(std::string_view line, std::vector<ScriptStep>& steps) {
    const std::size_t space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    int a = 0;
    int b = 0;
    double seconds = 0;
    if (command == "down" || command == "up" || command == "tap" || command == "repeat") {
        if (std::string why = keyNumber(rest, a); !why.empty()) return why;
        if (command == "repeat") {
            steps.push_back(step(Kind::KeyRepeat, a));
            return {};
        }
        if (command != "up") steps.push_back(step(Kind::KeyDown, a));
        if (command != "down") steps.push_back(step(Kind::KeyUp, a));
    } else if (command == "type" && !rest.empty()) {
        for (unsigned char c : rest) {
            if (!isKey(c)) return "character " + std::to_string(c) + " is no key";
            steps.push_back(step(Kind::KeyDown, c));
            steps.push_back(step(Kind::KeyUp, c));
        }
    } else if (command == "mouse") {
        const std::size_t between = rest.find(' ');
        if (between == std::string_view::npos || !parseNumber(rest.substr(0, between), a) ||
            !parseNumber(rest.substr(between + 1), b)) {
            return "the pointer's column and row are not two whole numbers";
        }
        steps.push_back(step(Kind::Mouse, a, b));
    } else if ((command == "press" || command == "release") && parseNumber(rest, a) && a >= 1 && a <= 3) {
        steps.push_back(step(command == "press" ? Kind::Press : Kind::Release, a));
    } else if (command == "wheel" && parseNumber(rest, a) && (a == 1 || a == -1)) {
        steps.push_back(step(Kind::Wheel, a));
    } else if (command == "clipboard") {
        steps.push_back(step(Kind::Clipboard, 0, 0, 0, unescape(rest)));
    } else if (command == "wait") {
        // from_chars takes "inf" and "nan" too: neither is a time.
        if (!parseNumber(rest, seconds) || !(seconds >= 0 && seconds <= longestWait)) {
            return "a wait is a number of seconds from 0 to " + std::to_string(longestWait);
        }
        steps.push_back(step(Kind::Wait, 0, 0, seconds));
    } else if (command == "answer" && (rest == "continue" || rest == "end")) {
        steps.push_back(step(Kind::Answer, rest == "end" ? 1 : 0));
    } else if (command == "dump" && (rest.empty() || rest == "colours")) {
        steps.push_back(step(rest.empty() ? Kind::Dump : Kind::DumpColours));
    } else if (command == "title" && rest.empty()) {
        steps.push_back(step(Kind::Title));
    } else if (command == "palette" && rest.empty()) {
        steps.push_back(step(Kind::Palette));
    } else {
        return "no such command, or arguments that it does not take";
    }
    return {};
}

}  // namespace

std::vector<ScriptStep> parseScript(std::string_view script) {
    std::vector<ScriptStep> steps;
    for (int number = 1; !script.empty(); ++number) {
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);  // a script saved with CR LF line ends
        const std::string_view trimmed = trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // A clipboard or typed text runs to the end of the line, its blanks included; every other
        // command is read trimmed.
        const bool textToTheEnd = trimmed.starts_with("clipboard ") || trimmed.starts_with("type ");
        const std::string why = parseLine(textToTheEnd ? trimFront(line) : trimmed, steps);
        if (!why.empty()) {
            throw std::invalid_argument("script line " + std::to_string(number) + ", \"" + std::string(trimmed) + "\": " + why);
        }
    }
    return steps;
}

}  // namespace con::headless
