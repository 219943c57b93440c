// Start-up: the defaults, the window growing to its size, the folders, fonts and settings, the
// initial load, the wait for a key while the window may be resized, and the first paint.
#include "browser/startup.h"

#include <algorithm>
#include <string>

#include "browser/actions/action_basics.h"
#include "browser/font_choice.h"
#include "browser/listing_model.h"
#include "browser/popular_formats.h"
#include "browser/settings_file.h"
#include "console/console.h"
#include "core/date_texts.h"
#include "screen/cursor_placement.h"
#include "screen/list_window.h"
#include "screen/status_row.h"
#include "state/state.h"

namespace tl {

namespace {

constexpr int windowLeft = 102;
constexpr int windowTop = 3;

// The start folder becomes the working one. One that cannot be entered (removed before the
// start, say) has been reported by the error dialog, and then no folder is browsed: never
// another one in its place.
std::string enterStartFolder() {
    const std::string start = con::startDirectory();
    return con::changeDirectory(start) ? withSeparator(start) : std::string();
}

std::string sizeText() { return std::to_string(XDIMCOL) + "x" + std::to_string(YDIMROW + 1); }

// The window grows from 20 x 6 cells to its final size in about 0.7 s.
void openingAnimation() {
    std::int64_t rows = 6;
    for (std::int64_t columns = 20; columns <= XDIMCOL; ++columns) {
        if (columns % 3 == 0 && rows <= YDIMROW) ++rows;
        con::newScreen(static_cast<int>(columns), static_cast<int>(rows));
        con::display();
        con::delay(0.3 / static_cast<double>(columns));
    }
}

}  // namespace

// Until a key is typed or the wheel turns, the user may resize the window; the loop shows the
// size in cells that the window would give. Each poll ends with the poll pause.
void waitForKey() {
    WAITINGFORAKEY.clear();
    while (WAITINGFORAKEY.empty() && MWHEEL == 0) {
        if (con::nextMouseMessage()) {
            BUTTONDOWN1 = con::mouseButton(1);
            BUTTONDOWN2 = con::mouseButton(2);
            MWHEEL = con::mouseWheel();
        }
        locateHidden(GETCL, 1);
        con::print(con::timeText() + " You can resize the window (_ResizeWidth\\_FontWidth=" +
                   std::to_string(con::windowWidth() / con::fontWidth()) + " x _ResizeHeight\\_FontHeight=" +
                   std::to_string(con::windowHeight() / con::fontHeight()) +
                   "), waiting for a KeyPress/WheelTurn/TwoFingersOnPad...");
        WAITINGFORAKEY = con::typedKey();
        con::display();
        con::delay(kPollPause);
    }
}

// The list takes the size of the window as the user left it.
void resizeToWindow() {
    const std::int64_t columns = con::windowWidth() / con::fontWidth();
    const std::int64_t rows = con::windowHeight() / con::fontHeight();
    if (columns != XDIMCOL || rows != YDIMROW + 1) {
        // A window shrunk below one list row still keeps a list row and the status row.
        XDIMCOL = std::max<std::int64_t>(columns, 1);
        YDIMROW = std::max<std::int64_t>(rows - 1, 1);
        con::newScreen(static_cast<int>(XDIMCOL), static_cast<int>(YDIMROW + 1));
        con::delay(0.001);
        FILEARRAYWINDOW.resize(YDIMROW);
        chooseFont();
    }
    con::delay(0.1);
}

namespace {

void firstPaint() {
    paintFromTop();
    UPDATENEXTTOCCL_DONE("");
    CURRENTLINE = 1;
    UPDATECLL(CURRENTLINE);
    con::display();
    // A cell of the scroll strip; a list too small for it keeps the pointer on the screen.
    con::movePointer(static_cast<int>(std::max<std::int64_t>(XDIMCOL - 2, 1)),
                     static_cast<int>(std::max<std::int64_t>(YDIMROW - 9, 1)));
    TREEDUMPPOOLFLAG = 1;
    TREEDUMPPOOL_DIRONLYFLAG = 0;
}

}  // namespace

void startUp() {
    // Revision, icon, empty entry columns
    REVISION = "7+";
    REVDATE = "2023-Jan-08";
    con::setProgramIcon();
    for (OneBasedLines* column : {&FILETY, &FILESI, &FILESIRAW, &FILETM, &FILENA}) column->clear();
    // Defaults
    setDefaults();
    LASTHIT = static_cast<std::uint64_t>(EPOCHTIME());
    // The first small window
    con::newScreen(20, 6);
    con::waitForWindow();
    con::moveWindow(windowLeft, windowTop);
    // The default list size and the statistics' patterns
    XDIMCOL = defaultListColumns;
    YDIMROW = defaultListRows;
    fillPopularFormats();
    // Folders: the resource folder is where the runtime started us; browse the start folder
    PSPLIKE = withSeparator(con::currentDirectory());
    PATHTOENGAGE = enterStartFolder();
    // Fonts
    loadFonts();
    // Codes 1 to 31 as glyphs
    con::controlCodesAsGlyphs(true);
    // Settings
    readSettings();
    // Full screen stretched and smoothed only
    con::allowFullScreen(con::FullScreenMode::Stretch, true);
    // First title
    con::setTitle("Treloom, " + sizeText() + ", revision " + REVISION + "; Current Directory: " + PATHTOENGAGE +
                  "; Invoking Directory: " + PSPLIKE);
    // Opening animation, when the settings give no row count
    if (LINE3.empty()) openingAnimation();
    // The final window
    con::newScreen(static_cast<int>(XDIMCOL), static_cast<int>(YDIMROW + 1));
    con::display();
    // Font, then the window back in its place
    chooseFont();
    con::delay(0.1);
    con::waitForWindow();
    con::moveWindow(windowLeft, windowTop);
    // The initial load
    initialLoad();
    // One pass of the limiter; no mouse state carried in
    con::limit(static_cast<int>(FRAMESPERSECOND));
    BUTTONDOWN1 = BUTTONDOWN2 = MWHEEL = 0;
    // The wait for a key or wheel notch, when the settings give no row count
    if (LINE3.empty()) waitForKey();
    // Font again, by the key typed or the settings
    chooseFont();
    // The list takes the window's size, when the settings give no row count
    if (LINE3.empty()) resizeToWindow();
    // The window back in its place
    con::waitForWindow();
    con::moveWindow(windowLeft, windowTop);
    // Second title
    con::setTitle("Treloom, " + sizeText() + ", revision " + REVISION + "; Directory: " + PATHTOENGAGE);
    con::display();
    // First paint
    firstPaint();
}

}  // namespace tl
