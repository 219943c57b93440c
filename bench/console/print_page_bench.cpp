// What the program thread pays to print a full 186 x 49 page row by row and request its display,
// on the headless backend (the display request copies the page, as the window backend's does).
// Prints "NAME: VALUE UNIT"; the median of 7 runs of 2000 pages each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless/headless.h"

int main() {
    constexpr int columns = 186;
    constexpr int rows = 49;
    constexpr int pages = 2000;
    con::headless::reset();
    con::newScreen(columns, rows);
    std::vector<std::string> lines;
    for (int row = 0; row < rows; ++row) {
        std::string line(columns, ' ');
        for (int column = 0; column < columns; ++column) line[column] = static_cast<char>(33 + (row * 7 + column) % 200);
        lines.push_back(line);
    }
    std::vector<double> perPage;
    for (int run = 0; run < 7; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int page = 0; page < pages; ++page) {
            for (int row = 0; row < rows; ++row) {
                con::locate(row + 1, 1, 0, 30, 31);
                con::setColor((row + page) & 15, 0);
                con::print(lines[row]);
            }
            con::display();
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        perPage.push_back(took.count() / pages);
    }
    std::sort(perPage.begin(), perPage.end());
    std::printf("print_page_and_display: %.2f us\n", perPage[perPage.size() / 2]);
}
