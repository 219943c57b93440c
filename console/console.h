// The console runtime: a window of character cells, its keyboard, mouse, clock, files and memory.
// Free functions over one runtime; the backend (headless or window) is chosen at link time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/key_codes.h"

namespace con {

// ---------------------------------------------------------------------------------------------
// Program
// ---------------------------------------------------------------------------------------------

// The backend's entry: sets the runtime up, makes the executable's folder the working
// directory, runs `program` (on a thread of its own where the backend has a window) and
// returns the process's exit status.
int run(int argc, char** argv, void (*program)());

// Ends the program at once: nothing is saved, open files are closed. Never returns.
[[noreturn]] void endProgram();

// Runtime errors. Each raises the error dialog, which names the error and lets the user
// continue with the next step or end the program; raiseError returns only on "continue".
enum class Error {
    IllegalFunctionCall,
    SubscriptOutOfRange,
    FileNotFound,
    PathNotFound,
    DivisionByZero,
    OutOfMemory,
    BadFileNumber,
    FileAlreadyOpen,
    PathFileAccess,
    DeviceIO,
    TooManyFiles,
};
const char* errorText(Error error);
void raiseError(Error error, std::string_view detail = {});

// ---------------------------------------------------------------------------------------------
// Screen: the text page that is printed on and, after display(), shown
// ---------------------------------------------------------------------------------------------

// A new, blank page of columns x rows cells; it becomes the shown and the printed screen.
// The cursor goes to row 1, column 1.
void newScreen(int columns, int rows);
int screenColumns();
int screenRows();

// The explicit display request. Before the first one the window refreshes itself about 30
// times a second; after it the window changes only here.
void display();

void setColor(int foreground, int background);
void setForeground(int foreground);
int foreground();
int background();

// Printing at the text cursor. A text longer than the rest of the row continues on the next
// row; a line break on the last row scrolls the page up; a text that ends in the last cell of
// the last row does not scroll.
void print(std::string_view text);
void printLine(std::string_view text);

// Rows and columns count from 1. Visibility 0 hides the cursor; its shape is the first and last
// scan line of the cell, 0 to 31.
void locate(int row, int column, int visible, int firstScanLine, int lastScanLine);
int cursorRow();
int cursorColumn();
bool cursorVisible();
int cursorFirstScanLine();
int cursorLastScanLine();

// Codes 1 to 31 and 127 as their code page 437 glyphs rather than control codes.
void controlCodesAsGlyphs(bool on);

// The page's cells, for reading back what was printed.
struct Cell {
    std::uint8_t code;
    std::uint8_t foreground;
    std::uint8_t background;
};
Cell cellAt(int row, int column);

// The 16-entry palette of 0xRRGGBB colours; the default is the 16 standard VGA colours.
void setPalette(int index, std::uint32_t rgb);
std::uint32_t paletteEntry(int index);
// The emulated VGA colour registers: select a read index, then three reads give red, green and
// blue as 6-bit levels (c * 64 / 255, at most 63), after which the index moves to the next entry.
void selectPaletteReadIndex(int index);
int readPaletteLevel();

// A rectangle outline in pixels, in a palette colour, on the current page.
void drawRectangle(int x1, int y1, int x2, int y2, int colour);

// ---------------------------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------------------------

// Loads a monospace TrueType font at a pixel height. The handle is 1 or more; below 1 on failure.
int loadFont(const std::string& path, int pixelSize);
// Selects a loaded font for the current page; handle 0 is the built-in 8 x 16 font.
void selectFont(int handle);
int selectedFont();
int fontWidth();
int fontHeight();

// ---------------------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------------------

void setTitle(std::string_view title);
std::string title();
void setProgramIcon();
void moveWindow(int x, int y);
void waitForWindow();
// The window's client size in pixels, as the user may have resized it.
int windowWidth();
int windowHeight();

enum class FullScreenMode { Window, Stretch };
// Which full-screen forms the runtime's own Alt+Enter may use.
void allowFullScreen(FullScreenMode mode, bool smooth);
void setFullScreen(FullScreenMode mode, bool smooth);
FullScreenMode fullScreenMode();
bool fullScreenSmooth();

// ---------------------------------------------------------------------------------------------
// Keyboard and mouse
// ---------------------------------------------------------------------------------------------

// -1 while the key is held, 0 otherwise.
int keyDown(KeyCode key);
// The next key event: the key code on a press, its negative on a release, 0 when none.
KeyCode nextKeyEvent();
// The next typed key: one character, or a zero character and the scan code for an extended
// key; empty when none.
std::string typedKey();
void clearKeyBuffers();

// Takes the next message of the mouse queue; false when it is empty. The readers below give
// the message taken last.
bool nextMouseMessage();
// -1 while button 1 (left), 2 (right) or 3 (middle) is down in that message, 0 otherwise.
int mouseButton(int button);
// -1 away from the user, 1 towards, 0 none. Each notch's message is followed by one without.
int mouseWheel();
// The pointer's cell, from 1.
int mouseColumn();
int mouseRow();
void movePointer(int column, int row);

std::string clipboardText();
// The keyboard's lock keys, as the window system keeps them; false when it cannot tell. The one
// place that answers them: nothing above asks the system itself.
bool capsLockOn();
bool numLockOn();

// ---------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------

// Plays a text of music macro notation (console/tone_notes.h) behind the tones still playing
// and returns at once. Only the Windows window backend sounds; the Linux one plays nothing, and
// the headless one keeps each text for the tests to read.
void playTones(std::string_view text);

// ---------------------------------------------------------------------------------------------
// Time
// ---------------------------------------------------------------------------------------------

// Seconds since midnight, to 0.001 s.
double timer();
// Seconds since midnight in the coarse steps of 1/18.2 s.
double coarseTimer();
// "mm-dd-yyyy" and "hh:mm:ss" of the local date and time.
std::string dateText();
std::string timeText();
void delay(double seconds);
// At most `passesPerSecond` calls a second: sleeps out the rest of the slot.
void limit(int passesPerSecond);

// ---------------------------------------------------------------------------------------------
// Files, folders and memory
// ---------------------------------------------------------------------------------------------

bool fileExists(const std::string& path);
// File numbers are 1 or more; each open file holds one until it is closed.
int freeFile();
// Only a regular file opens, for reading: a missing one, a folder, a named pipe or a device
// raises the error dialog, and after "continue" the open gives false and the number stays free.
// A text file is read line by line.
bool openText(const std::string& path, int fileNumber);
std::string readLine(int fileNumber);
bool endOfFile(int fileNumber);
// A file read by byte offset: each read is one positioned read of the file (it moves no file
// position), and the part of the buffer beyond the file's end reads as zero bytes. A read that
// fails raises the error dialog; the bytes it did not get read as zero bytes.
bool openBinary(const std::string& path, int fileNumber);
void readAt(int fileNumber, std::int64_t offset, void* buffer, std::size_t length);
std::int64_t fileLength(int fileNumber);
void closeFile(int fileNumber);

// Makes the folder the working one, at any length of path; false, after the error dialog, when
// it cannot be entered: "Path/File access error" when it is there but refused, "Too many files"
// when the process holds as many files as it may, "Path not found" for anything else (nothing
// there, a file, a name too long, a loop of links).
bool changeDirectory(const std::string& path);
// The working directory; empty when it cannot be had (removed, say).
std::string currentDirectory();
// The directory from which the program was started, as it was named then: a folder removed
// before the start keeps its name (and cannot be entered), and is empty only when even its
// name is lost.
std::string startDirectory();

// A block of memory; the address space is reserved at once and committed as it is written.
struct MemoryBlock {
    std::uint8_t* data = nullptr;
    std::int64_t size = 0;
};
// An empty block when the address space cannot be reserved (no error dialog).
MemoryBlock reserveMemory(std::int64_t size);
void freeMemory(MemoryBlock& block);

}  // namespace con
