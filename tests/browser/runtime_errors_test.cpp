// An index outside an array raises the error dialog; continuing goes on with a scratch element,
// ending ends the program.
#include <gtest/gtest.h>

#include "browser/runtime_errors.h"
#include "state/state.h"
#include "console/headless/headless.h"

namespace {

TEST(RuntimeErrorsTest, IndexOutsideAnArrayRaisesTheDialog) {
    con::headless::reset();
    tl::resetState();
    tl::reportSubscriptErrors();
    tl::FILEARRAY.resize(3);
    tl::FILEARRAY[0] = "lost";
    EXPECT_EQ(tl::FILEARRAY[4], "");
    ASSERT_EQ(con::headless::dialogs().size(), 2u);
    EXPECT_EQ(con::headless::dialogs()[0].message, "Subscript out of range: index 0 of an array of 3");
    EXPECT_EQ(con::headless::dialogs()[1].message, "Subscript out of range: index 4 of an array of 3");

    con::headless::answerNextDialog(con::headless::Answer::End);
    EXPECT_THROW(tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION[5] = 1, con::headless::ProgramEnd);
}

}  // namespace
