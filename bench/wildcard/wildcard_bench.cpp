// Times the browser's wildcard matcher over 320,000 generated tree-file lines held in one pool,
// each ending with its zero byte, as the filter runs it: the median of 7 passes per pattern.
// Prints "NAME: VALUE UNIT" figures; the backtracking one-loop matcher is timed beside it. No
// generated name holds "report", so that pattern shows the cost of a search through every line.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/wildcard.h"

namespace {

constexpr int kLines = 320'000;
constexpr int kPasses = 7;

std::string randomName(std::mt19937_64& random) {
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    const int length = std::uniform_int_distribution<int>(5, 30)(random);
    std::uniform_int_distribution<int> pick(0, sizeof kCharacters - 2);
    std::string name;
    while (static_cast<int>(name.size()) < length) name += kCharacters[pick(random)];
    return name;
}

// Lines shaped like the tree view's: size, unit, stamp, then a path 1 to 8 folders deep whose
// file name carries one of a few extensions (one in twenty a pdf, in either case).
std::vector<char> treeLines(std::vector<const char*>& starts) {
    static constexpr const char* kExtensions[] = {".txt", ".cpp", ".h", ".jpg", ".png", ".md", ".o", ".json", ".html", ".py"};
    std::mt19937_64 random(20230108);
    std::vector<std::string> folders;
    for (int i = 0; i < 2000; ++i) folders.push_back(randomName(random));
    std::vector<char> pool;
    std::vector<std::size_t> offsets;
    for (int line = 0; line < kLines; ++line) {
        const long size = std::uniform_int_distribution<long>(0, 100 * 1024)(random);
        char head[64];
        std::snprintf(head, sizeof head, "000,000,000,%03ld,%03ld %s  2023_01/Jan-08_17:13:21  ", size / 1000,
                      size % 1000, size < 1000 ? " [B]" : "[KB]");
        std::string text = head;
        text += "/tmp/treloom-bench-Xq81Zc/tree";
        for (int depth = std::uniform_int_distribution<int>(1, 8)(random); depth > 0; --depth) {
            text += '/';
            text += folders[std::uniform_int_distribution<std::size_t>(0, folders.size() - 1)(random)];
        }
        text += '/';
        text += randomName(random);
        const int kind = std::uniform_int_distribution<int>(0, 39)(random);
        text += kind == 0 ? ".PDF" : kind == 1 ? ".pdf" : kExtensions[kind % std::size(kExtensions)];
        offsets.push_back(pool.size());
        pool.insert(pool.end(), text.begin(), text.end());
        pool.push_back('\0');
    }
    for (const std::size_t offset : offsets) starts.push_back(pool.data() + offset);
    return pool;
}

using Matcher = std::int32_t (*)(const char*, const char*);

void timeMatcher(const char* name, Matcher match, const char* pattern, const std::vector<const char*>& lines) {
    std::vector<double> seconds;
    long matches = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        matches = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const char* line : lines) matches += match(pattern, line) & 0xFFFF;
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    const double perLine = median / static_cast<double>(lines.size());
    std::printf("%s is the pattern %s\n%s matches: %ld lines\n", name, pattern, name, matches);
    std::printf("%s: %.1f ns/line\n%s rate: %.0f lines/s\n", name, perLine * 1e9, name, 1.0 / perLine);
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::vector<const char*> lines;
    const std::vector<char> pool = treeLines(lines);
    std::printf("tree lines: %zu count\ntree line bytes: %.1f bytes/line\n", lines.size(),
                static_cast<double>(pool.size()) / static_cast<double>(lines.size()));

    timeMatcher("filter_pdf", tl::Brumlik_Wildcard_CaseInsensitive, "*.pdf", lines);
    timeMatcher("filter_word", tl::Brumlik_Wildcard_CaseInsensitive, "*report*", lines);
    timeMatcher("filter_stamp_pdf", tl::Brumlik_Wildcard_CaseInsensitive, "*2023_0#*.pdf", lines);
    timeMatcher("filter_pdf_IterativeWildcards", tl::IterativeWildcards, "*.pdf", lines);
    return 0;
}
