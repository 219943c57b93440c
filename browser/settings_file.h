// The settings file "Treloom.ini" in the resource folder: font key, columns, rows, pool size.
#pragma once

#include <cstdint>
#include <string>

namespace tl {

// The largest list the window can be made for.
inline constexpr std::int64_t maxColumns = 1024;
inline constexpr std::int64_t maxRows = 512;

// Reads the file's first four lines into LINE1 to LINE4 (missing lines empty) and takes the
// font key, the columns and the rows from them. An empty line gives no count and says nothing;
// a count that is no number or that the window cannot hold is refused (refuseSetting) and the
// default stays.
void readSettings();

// The settings file: "Treloom.ini" in the resource folder.
std::string settingsFile();

// Tells on standard error that a value of the settings file is refused, as
// <file>, line <n>: "<value>" <reason>
// with the value cut to its first 40 bytes and its control bytes written as \xNN, so that no
// byte of the file reaches the terminal as a control.
void refuseSetting(int lineNumber, const std::string& value, const std::string& reason);

// The leading decimal number of a settings line (after blanks: a sign, digits, a point and
// digits), rounded to the nearest whole number, a half to the even neighbour: "12x" is 12, "0x20"
// is 0. False when the line starts with no number.
bool settingNumber(const std::string& line, double& value);

}  // namespace tl
