// The error dialog's layout: its message and both buttons lie inside its double-lined frame,
// whatever the message's length and however small the page.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/window/dialog.h"

namespace {

struct DialogCase {
    const char* name;
    int columns, rows;
    std::string message;
};
// Named by its case alone: the listed test names hold no addresses.
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class DialogLayout : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogLayout, ButtonsLieInsideTheFrame) {
    const DialogCase& c = GetParam();
    con::Page page;
    page.reset(c.columns, c.rows);
    const con::DialogButtons buttons = con::drawDialog(page, c.message);

    // The frame's sides on the buttons' row: the first and the last double vertical line.
    int left = 0, right = 0;
    for (int column = 1; column <= page.columns; ++column) {
        if (page.at(buttons.row, column).code != 0xBA) continue;
        if (left == 0) left = column;
        right = column;
    }
    ASSERT_NE(left, 0);
    ASSERT_LT(left, right);
    EXPECT_GT(buttons.continueFirst, left + 1);
    EXPECT_LT(buttons.continueLast, buttons.endFirst);
    EXPECT_LT(buttons.endLast, right - 1);
    EXPECT_EQ(page.at(buttons.row, buttons.continueFirst + 2).code, 'C');
    EXPECT_EQ(page.at(buttons.row, buttons.endFirst + 2).code, 'E');
}

INSTANTIATE_TEST_SUITE_P(Messages, DialogLayout,
                         ::testing::Values(DialogCase{"Empty", 100, 31, ""}, DialogCase{"Short", 100, 31, "Path not found"},
                                           DialogCase{"WiderThanThePage", 186, 49, "Path not found: " + std::string(200, 'x')},
                                           DialogCase{"OnOnePageCell", 1, 1, "File not found"}),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
