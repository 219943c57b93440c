// Insert released switches the text cursor between an underline and a block, pass by pass.
#include "browser/actions/cursor_shape.h"

#include <gtest/gtest.h>

#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/pass_fixture.h"

namespace {

using namespace pass_test;
namespace key = con::key;
namespace headless = con::headless;

using CursorShape = FreshBrowser;

TEST_F(CursorShape, InsertReleasesSwitchTheCursorShape) {
    headless::pressKey(key::ins);
    passAt(1.0);
    EXPECT_EQ(tl::CURSORS, 30) << "a press alone changes nothing";
    idleSince(500);
    headless::releaseKey(key::ins);
    passAt(2.0);
    EXPECT_EQ(tl::CURSORS, 0);
    EXPECT_EQ(tl::CURSORE, 31);
    EXPECT_EQ(tl::STEPPING, 10);
    EXPECT_EQ(tl::LASTHIT, static_cast<std::uint64_t>(tl::EPOCHTIME()));
    // Every placement of the cursor carries the shape in force.
    EXPECT_EQ(con::cursorFirstScanLine(), 0);
    EXPECT_EQ(con::cursorLastScanLine(), 31);
    headless::pressKey(key::ins);
    headless::releaseKey(key::ins);
    passAt(3.0);
    passAt(4.0);
    EXPECT_EQ(tl::CURSORS, 30);
    EXPECT_EQ(con::cursorFirstScanLine(), 30);
    passAt(5.0);
    EXPECT_EQ(tl::CURSORS, 30);
}

}  // namespace
