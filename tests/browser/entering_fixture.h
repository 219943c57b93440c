// What the tests of entering folders and opening files share: a folder listed from its first line,
// the cursor put on an entry and Enter released there, passes of the main loop a tenth of a
// second apart, and the status row and screen as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "browser/actions/entering.h"
#include "browser/main_loop.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "state/state.h"
#include "tests/browser/listing_fixture.h"

namespace entering_test {

class EnteringFixture : public listing_test::ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        con::controlCodesAsGlyphs(true);
        tl::REVISION = "7+";
        tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME());
    }

    // The folder as the directory view, from its first line.
    void list(const std::string& path) {
        browse(path);
        loadDirectory();
        tl::viewReset();
    }

    static std::int64_t lineOf(const std::string& name) {
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
            if (tl::FILENA[k] == name) return k;
        }
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }

    static void cursorOn(const std::string& name) { tl::CURRENTLINE = lineOf(name); }

    static void releaseEnter() {
        tl::ISENTERRELEASED_FLAG = 1;
        tl::enterFolderOrFile();
    }

    // One pass of the main loop, a tenth of a second after the last.
    static void pass() {
        con::headless::advanceClock(0.1);
        tl::mainLoopPass();
    }

    // Left Ctrl tapped twice, 50 ms between the passes that see its presses and releases.
    static void doubleTapLeftCtrl() {
        for (int step = 0; step < 4; ++step) {
            con::headless::advanceClock(0.05);
            step % 2 == 0 ? con::headless::pressKey(con::key::leftCtrl) : con::headless::releaseKey(con::key::leftCtrl);
            tl::mainLoopPass();
        }
    }

    static std::string status() { return con::headless::rowText(tl::YDIMROW + 1); }

    static std::string doneStatus(const std::string& input) {
        return "[Status: DONE; LastKeyMouseInput: " + input + ";";
    }

    static std::string screenRows() {
        std::string rows;
        for (int r = 1; r <= tl::YDIMROW + 1; ++r) rows += con::headless::rowText(r) + "\n";
        return rows;
    }

    static void expectTapLogCleared() {
        EXPECT_EQ(tl::DOUBLE_LCTRLKEY, 0);
        for (int entry = 1; entry <= 4; ++entry) {
            EXPECT_EQ(tl::KEYTAP_BUTTON2LOG_FIRSTDETECTION[entry], 0) << entry;
            EXPECT_EQ(tl::KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED[entry], 0) << entry;
        }
    }
};

}  // namespace entering_test
