// What the listing tests share: a fresh state and console, a pool of twice 1 MB, and a temporary folder
// that the test fills and then browses as the program's working directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/listing_model.h"
#include "state/state.h"
#include "console/backend.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace listing_test {

class ListingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tl::resetState();
        con::headless::reset();
        con::newScreen(186, 49);
        tl::FILEARRAYWINDOW.resize(tl::YDIMROW);
        pool.assign(2 << 20, 0);
        tl::MHANDLEXMM = pool.data();
        tl::treeLinesPool = pool.data() + (1 << 20);
        tl::POOLTOHOUSEPATHS_MAXSIZE = 1 << 20;
    }

    // The files a test left open are closed before its folder is removed: on Windows a file that
    // is open stays in its folder until it is closed, and the folder cannot go.
    void TearDown() override {
        con::closeAllFiles();
        testing_support::enterFolder(std::filesystem::temp_directory_path());
    }

    void browse(const std::string& path) {
        tl::PATHTOENGAGE = path + tl::kSeparator;
        testing_support::enterFolder(path);
    }

    void loadDirectory() {
        tl::directoryRead();
        tl::listingBuild();
        tl::DIRORTREE_FLAG = -1;
    }

    testing_support::TempFolder folder;
    std::vector<std::uint8_t> pool;
};

}  // namespace listing_test
