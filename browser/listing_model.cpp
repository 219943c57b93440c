// The listing model: filling the directory view and the tree views, and the view reset that
// shows the one the view flags select from its top.
#include "browser/listing_model.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "browser/pool_reservation.h"
#include "state/state.h"
#include "console/console.h"
#include "core/byte_routines.h"
#include "core/date_texts.h"
#include "core/directory_reader.h"
#include "core/number_texts.h"
#include "core/shown_view.h"
#include "core/tree_walkers.h"
#include "platform/separators.h"
#include "platform/system.h"
#include "screen/cursor_placement.h"
#include "screen/help_screen.h"
#include "screen/list_window.h"
#include "screen/status_row.h"

namespace tl {

namespace {

// The type column's text, and the time stamp's as the stamp text makes it.
constexpr std::int64_t typeTextLength = 10;
constexpr std::int64_t stampTextLength = 23;
// Records read before their memory is given back, so that records and columns do not add up.
constexpr std::int64_t discardedRecords = 4096;

void progressLine(const std::string& text) { con::printLine(con::timeText() + text); }

// A decimal number as the allocation line shows it: no trailing zeros, no zero before the point.
std::string shortDecimal(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string out = text;
    if (out.starts_with("0.")) out.erase(0, 1);
    return " " + out;
}

// No folder is browsed when the start folder could not be entered; then nothing is read or
// walked, since the walkers would take the empty path for the root.
bool folderBrowsed() { return !PATHTOENGAGE.empty(); }

// The start folder's entries as the directory read just left them in the entry columns.
class ListedColumns final : public StartFolderListing {
public:
    bool find(std::string_view name, ListedEntry& entry) override {
        while (next_ <= POSIX_FILEDIRCOUNT && (FILENA[next_] == "." || FILENA[next_] == "..")) ++next_;
        if (next_ > POSIX_FILEDIRCOUNT || entryName(next_) != name) return false;
        const std::string_view size = FILESIRAW[next_];
        entry.folder = FILETY[next_] == " DIRECTORY";
        entry.size = 0;
        std::from_chars(size.data(), size.data() + size.size(), entry.size);
        entry.stamp = FILETM[next_].data();
        ++next_;
        return true;
    }

private:
    std::int64_t next_ = 1;  // the entry to look at next
};

// Folders that a walk could not open for want of handles were left out of it: said once, on
// standard error and in the runtime's dialog.
void reportLeftOut(const LeftOut& leftOut) {
    if (leftOut.folders == 0) return;
    std::fprintf(stderr, "too many open files: folders not walked: %lld, the first %s\n", static_cast<long long>(leftOut.folders),
                 leftOut.first.c_str());
    con::raiseError(con::Error::TooManyFiles, "folders left out of the tree: " + std::to_string(leftOut.folders));
}

// Cuts the tree walk's lines in the pool, after each zero byte, into FILEARRAY_TREE.
void parseTreeLines() {
    // Every line keeps its zero byte and stays where the walk wrote it; the walk counted every
    // path, the pool holds what fitted. Pages beyond the lines hold nothing that is read again.
    const auto* lines = reinterpret_cast<const char*>(treeLinesPool);
    const std::int64_t used = POOLTOHOUSEPATHS_REALSIZE;
    std::vector<std::int64_t> bounds;
    bounds.reserve(static_cast<std::size_t>(ENTRIES + 1));
    bounds.push_back(0);
    for (std::int64_t at = 0; at < used;) {
        const auto* zero = static_cast<const char*>(std::memchr(lines + at, 0, static_cast<std::size_t>(used - at)));
        if (zero == nullptr) break;
        at = zero + 1 - lines;
        bounds.push_back(at);
    }
    if (bounds.size() > 1) {
        FILEARRAY_TREE.view(lines, std::move(bounds));
    } else {
        FILEARRAY_TREE.assign({" Empty List"});
    }
    os::discardMemory(treeLinesPool + used, POOLTOHOUSEPATHS_MAXSIZE - used);
    FILECOUNT_TREE = FILEARRAY_TREE.size();
    FIELDLINENUM_TREE = numberWidth(FILECOUNT_TREE);
}

// The browsed folder's tree of folders or of files into the tree walks' half of the pool.
void walkIntoPool(bool folders) {
    const std::string path = walkPath();
    LeftOut leftOut;
    if (folders) {
        treedumpPOOL_DIRonly(path.c_str(), 0, kSeparatorFlag, ENTRIES, treeLinesPool, POOLTOHOUSEPATHS_MAXSIZE,
                             POOLTOHOUSEPATHS_REALSIZE, &leftOut);
    } else {
        treedumpPOOL(path.c_str(), 0, kSeparatorFlag, ENTRIES, treeLinesPool, POOLTOHOUSEPATHS_MAXSIZE,
                     POOLTOHOUSEPATHS_REALSIZE, &leftOut);
    }
    reportLeftOut(leftOut);
}

}  // namespace

std::int64_t addToTotalSize(std::int64_t total, std::int64_t size) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (size > 0 && total > Limits::max() - size) return Limits::max();
    if (size < 0 && total < Limits::min() - size) return Limits::min();
    return total + size;
}

std::string_view entryName(std::int64_t line) {
    const auto whole = wholeNamesOfCutLines.find(line);
    return whole != wholeNamesOfCutLines.end() ? std::string_view(whole->second) : FILENA[line];
}

std::string walkPath() {
    std::string path = PATHTOENGAGE;
    if (!path.empty() && path.back() == kSeparator) path.pop_back();
    return path;
}

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != kSeparator) folder += kSeparator;
    return folder;
}

void initialLoad() {
    locateHidden(1, 1);
    con::setColor(9, 0);
    SHOWF1();
    UPDATENEXTTOCCL_BUSY("");
    con::printLine("");
    progressLine(" Reading...");
    con::display();
    FILEARRAY_FILTERFASTER.resize(1);
    FILTER_APPLY_FLAG = 0;
    const std::int64_t gigabytes = poolGigabytes(LINE4);
    const std::string n = " " + std::to_string(gigabytes);
    progressLine(" Allocating" + n + "GB for minimum" + n + "GB/4096 =~" + shortDecimal(gigabytes * 1024.0 / 4096.0) +
                 "+ Million MaxLength filepaths (or more likely" + n + "GB/256 =~" +
                 shortDecimal(gigabytes * 1024.0 / 256.0) + "+ Million)...");
    reservePathPool(gigabytes);
    directoryRead();
    progressLine(" All Directories-and-Files in the current DIRECTORY (counting '.' and '..'): " +
                 ADDCOMMAS(POSIX_FILEDIRCOUNT));
    con::display();
    // The count of the tree and the files tree come from one walk, which takes the statuses of
    // the start folder's entries from the directory read.
    ENTRIES = FLD = FLS = 0;
    std::int64_t treeFiles = 0;
    POOLTOHOUSEPATHS_REALSIZE = 0;
    LeftOut leftOut;
    if (folderBrowsed()) {
        ListedColumns listed;
        treedumpMOREandPOOL(walkPath().c_str(), 0, kSeparatorFlag, ENTRIES, FLD, FLS, treeFiles, treeLinesPool,
                            POOLTOHOUSEPATHS_MAXSIZE, POOLTOHOUSEPATHS_REALSIZE, &listed, &leftOut);
    }
    std::fflush(stdout);
    reportLeftOut(leftOut);
    progressLine(" All Directories-and-Files in the current TREE (not counting '.' and '..'): " + ADDCOMMAS(ENTRIES) +
                 " where " + ADDCOMMAS(std::max<std::int64_t>(FLD - 1, 0)) + "/" + ADDCOMMAS(FLS) +
                 " Directories/Files");
    progressLine(" Done Reading.");
    ENTRIES = treeFiles;
    progressLine(" Parsing...");
    con::display();
    parseTreeLines();
    FILTER_APPLY_FLAG = 0;
    DIRORTREE_FLAG = -1;
    FILEARRAYWINDOW.resize(YDIMROW);
    listingBuild();
    progressLine(" Done Parsing.");
    GETCL = con::cursorRow();
    UPDATENEXTTOCCL_DONE("");
    con::display();
}

void directoryRead() {
    ENTRIES = 0;
    POOLTOHOUSEPATHS_REALSIZE = 0;
    // The browsed folder is the working folder, read by the relative path ".": its full path may
    // be longer than the system takes in a path.
    std::vector<WholeName> wholeNames;
    if (folderBrowsed()) {
        PORT_OpenReadCloseDIR(".", ENTRIES, MHANDLEXMM, POOLTOHOUSEPATHS_MAXSIZE, POOLTOHOUSEPATHS_REALSIZE, &wholeNames);
    }
    // Records and entry lines share their numbers: a cut line opens the entry by its whole name.
    wholeNamesOfCutLines.clear();
    for (WholeName& whole : wholeNames) wholeNamesOfCutLines.emplace(whole.record, std::move(whole.name));
    const auto recordAt = [](std::int64_t j) { return MHANDLEXMM + kDirEntryRecordSize * (j - 1); };
    const auto nameOf = [&](std::int64_t j) {
        const auto* name = reinterpret_cast<const char*>(recordAt(j) + kRecordNameOffset);
        return std::string_view(name, strnlen(name, kRecordNameSize));
    };
    const auto sizeOf = [&](std::int64_t j) {
        std::int64_t size = 0;
        memcpyZARV(&size, recordAt(j) + kRecordSizeOffset, sizeof size);
        return size;
    };
    char digits[24];
    const auto plainSize = [&](std::int64_t j) {
        const char* end = std::to_chars(digits, digits + sizeof digits, sizeOf(j)).ptr;
        return std::string_view(digits, static_cast<std::size_t>(end - digits));
    };
    // Each column is one block of its entries' texts, made at its size, since a folder may hold
    // millions of entries; names and plain sizes are measured first.
    std::int64_t nameBytes = 0, digitBytes = 0;
    for (std::int64_t j = 1; j <= ENTRIES; ++j) {
        nameBytes += static_cast<std::int64_t>(nameOf(j).size());
        digitBytes += static_cast<std::int64_t>(plainSize(j).size());
    }
    for (OneBasedLines* column : {&FILETY, &FILESI, &FILESIRAW, &FILETM, &FILENA}) column->clear();
    FILETY.reserve(ENTRIES, ENTRIES * typeTextLength);
    FILESI.reserve(ENTRIES, ENTRIES * FIELDLINELEN);
    FILESIRAW.reserve(ENTRIES, digitBytes);
    FILETM.reserve(ENTRIES, ENTRIES * stampTextLength);
    FILENA.reserve(ENTRIES, nameBytes);
    POSIX_DIRCOUNT = POSIX_FILECOUNT = POSIX_FILEDIRCOUNT = 0;
    for (std::int64_t j = 1; j <= ENTRIES; ++j) {
        std::uint8_t type = 0;
        char time[kRecordTimeSize];
        memcpyZARV(&type, recordAt(j), 1);
        memcpyZARV(time, recordAt(j) + kRecordTimeOffset, kRecordTimeSize);
        ++POSIX_FILEDIRCOUNT;
        if (type == 1) {
            ++POSIX_DIRCOUNT;
            FILETY.push_back(" DIRECTORY");
        } else {
            ++POSIX_FILECOUNT;
            FILETY.push_back(" FILE.....");
        }
        FILENA.push_back(nameOf(j));
        FILESI.push_back(ADDCOMMASPADDEDLEN(sizeOf(j)));
        FILESIRAW.push_back(plainSize(j));
        FILETM.push_back(SWAPANDREMOVE(std::string_view(time, kRecordTimeSize)));
        // The records are read once, here: their memory goes back as the columns take their place.
        if (j % discardedRecords == 0) {
            os::discardMemory(MHANDLEXMM + kDirEntryRecordSize * (j - discardedRecords), kDirEntryRecordSize * discardedRecords);
        }
    }
    os::discardMemory(MHANDLEXMM, kDirEntryRecordSize * ENTRIES);
}

void listingBuild() {
    FILECOUNT = FILECOUNT_DIR = POSIX_FILEDIRCOUNT + 5;
    FIELDLINENUM = FIELDLINENUM_DIR = numberWidth(FILECOUNT);
    FILEARRAY.resize(FILECOUNT);
    TOTALSIZE = 0;
    const std::int64_t n = POSIX_FILEDIRCOUNT;
    for (std::int64_t i = 1; i <= n; ++i) {
        const std::string_view raw = FILESIRAW[i];
        std::int64_t size = 0;
        std::from_chars(raw.data(), raw.data() + raw.size(), size);
        TOTALSIZE = addToTotalSize(TOTALSIZE, size);
        // Built at its exact length: a folder may hold millions of entries.
        std::string& line = FILEARRAY[i];
        line.reserve(FILETY[i].size() + FILESI[i].size() + FILETM[i].size() + FILENA[i].size() + 6);
        line.append(FILETY[i]).append("  ").append(FILESI[i]).append("  ").append(FILETM[i]).append("  ").append(FILENA[i]);
    }
    FILEARRAY[n + 1] = "";
    FILEARRAY[n + 2] = "Path:        " + PATHTOENGAGE;
    FILEARRAY[n + 3] = "Directories: " + ADDCOMMASPADDEDLEN(POSIX_DIRCOUNT);
    FILEARRAY[n + 4] = "Files:       " + ADDCOMMASPADDEDLEN(POSIX_FILECOUNT);
    FILEARRAY[n + 5] = "TotalSize:   " + ADDCOMMASPADDEDLEN(TOTALSIZE);
}

void treeWalkAndParse(bool folders) {
    ENTRIES = 0;
    POOLTOHOUSEPATHS_REALSIZE = 0;
    if (folderBrowsed()) walkIntoPool(folders);
    parseTreeLines();
}

void paintFromTop() {
    FILE_FRAME_X = 1;
    FILE_FRAME_Y = 1;
    locateHidden(1, 1);
    CRX = con::cursorColumn();
    CRY = con::cursorRow();
    CRXOLD = CRX;
    CRYOLD = CRY;
    con::setColor(static_cast<int>(NORMALFRGR), static_cast<int>(NORMALBCKGR));
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    UPDATECLINE(1, 1, INVERSEFRGR, INVERSEBCKGR, 1);
}

void takeShownCounts() {
    FILECOUNT = directoryViewShown() ? FILECOUNT_DIR : FILECOUNT_TREE;
    FIELDLINENUM = directoryViewShown() ? FIELDLINENUM_DIR : FIELDLINENUM_TREE;
}

void viewReset() {
    paintFromTop();
    CURRENTLINE = 1;
    UPDATECLL(CURRENTLINE);
    con::display();
}

void flipView() {
    FILTER_APPLY_FLAG = 0;
    DIRORTREE_FLAG = ~DIRORTREE_FLAG;
    takeShownCounts();
    viewReset();
}

}  // namespace tl
