// The two one-line pattern editors, the search's and the filter's, each keeping its own text from
// one opening to the next, and the panels that hold them over the top left of the list window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

// Edits inputLineText in a field of `width` cells from (row, column), in the colours in force,
// with Home, Left, Right, End, Backspace, Del and Esc (empties it) and the characters 32 to 126
// but the backquote, at most width - 1 of them. Ends on a release of the backquote that no press
// holds down, once the key stays up over the finishing reads (which discard what was typed, and
// resume editing when the key goes down again); returns the text. Where the field runs past the
// screen its text slides left to keep the cursor on the screen; a field below it is edited unseen.
std::string INPUTLINE(std::int64_t row, std::int64_t column, std::int64_t width);

// The same over inputLineSlashText, ended by the slash, which it does not insert.
std::string INPUTLINESLASH(std::int64_t row, std::int64_t column, std::int64_t width);

// Where the search and the filter open their panels, over the list's top left; the shadow falls
// one column right of the panel and one row below it.
struct PatternPanelPlace {
    std::int64_t top;
    std::int64_t left;
    std::int64_t bottom;
    std::int64_t right;
};
inline constexpr PatternPanelPlace patternPanel{4, 3, 10, 91};

// The search panel over rows top..bottom and columns left..right on background 6: its shadow,
// the raised box with "[ caption ]", the sunken field, the edit keys and the wildcards; displayed,
// then INPUTLINE in the field (row top + 2, columns left + 2 to right - 2). Leaves the hidden
// cursor at (1, 1) and colour 7 on 6 in force; returns the editor's text.
std::string DRAWBOXSHADOW3EXACT(std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                                std::string_view caption);

// The filter panel: the same on background 4, running INPUTLINESLASH.
std::string DRAWBOXSHADOW3EXACTSLASH(std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                                     std::string_view caption);

}  // namespace tl
