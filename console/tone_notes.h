// Music macro notation, as the tone cues are written, turned into notes and into square-wave
// samples. Plain code on every system; only the Windows console plays the samples.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace con {

// The notation, letters in either case, blanks between commands ignored:
//   A to G    a note of the current octave; "#" or "+" after the letter raises it a semitone,
//             "-" lowers it; then an optional length 1 to 64 for this note alone
//   N n       note n of the whole range, 1 to 84 (octave x 12 + semitone + 1); N0 is a rest
//   O n       the octave, 0 to 6 (start 4); "<" and ">" go one octave down and up
//   L n       the length of the notes that follow: 1 whole, 2 half ... 64 (start 4, a quarter)
//   T n       the tempo, quarter notes a minute, 32 to 255 (start 120)
//   P n, R n  a rest of length n
//   V n       the volume, 0 to 100, a share of the full amplitude (start 50)
//   MN ML MS  a note sounds 7/8 of its length (normal, the start), all of it (legato) or 3/4
//             (staccato); the rest of its length is silent, so repeated notes stay apart
// Each "." after a note's or a rest's length adds half of what the previous part added.
//
// Octaves follow scientific pitch: O4 starts at middle C (261.63 Hz) and its A is 440 Hz, on
// equal temperament; the cues' O2 holds G at 98 Hz. At the start tempo a 32nd note ("L32")
// lasts 1/16 s.

// Samples a second; a 32nd note at the start tempo is a whole number of them (3000).
inline constexpr int toneSampleRate = 48000;

// One note or rest: `frequency` Hz (0 for a rest) sounds for `soundSamples`, then
// `silentSamples` of silence complete its length; `volume` is the share 0 to 100.
struct ToneNote {
    double frequency;
    std::int64_t soundSamples;
    std::int64_t silentSamples;
    int volume;
};

// The notes of a text; false, with no notes, when anything in it is not the notation above or
// a number is out of its range. Note boundaries fall on the rounded running time, so the
// lengths never drift however long the text.
bool parseTones(std::string_view text, std::vector<ToneNote>& notes);

// The notes as signed 16-bit mono samples at toneSampleRate: each sounding part a square wave
// that starts on its high half, each silent part zeros.
std::vector<std::int16_t> renderTones(const std::vector<ToneNote>& notes);

}  // namespace con
