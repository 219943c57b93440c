// The headless script: one command a line, each turned into the steps that later waits apply.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace con::headless {

struct ScriptStep {
    enum class Kind { KeyDown, KeyUp, KeyRepeat, Mouse, Press, Release, Wheel, Clipboard, Wait, Answer, Dump, DumpColours, Title, Palette };
    Kind kind;
    int a = 0;
    int b = 0;
    double seconds = 0;
    std::string text;
};

// Throws std::invalid_argument naming the first bad line, by its number and text, and what is
// wrong with it: a key number that is no key's, numbers that do not parse, an unknown command.
std::vector<ScriptStep> parseScript(std::string_view script);

}  // namespace con::headless
