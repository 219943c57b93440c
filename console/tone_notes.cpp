// Reading music macro notation into notes, and the notes into square-wave samples.
#include "console/tone_notes.h"

#include <cmath>
#include <cstddef>

namespace con {

namespace {

constexpr int kSemitonesPerOctave = 12;
constexpr int kHighestOctave = 6;
constexpr int kSemitoneOfA4 = 4 * kSemitonesPerOctave + 9;  // counted from C of octave 0
constexpr int kNumberTooLarge = 100000;                      // beyond every range of the notation

// The semitone of each letter, A to G, within its octave (which starts at C).
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

double semitoneFrequency(int semitone) {
    return 440.0 * std::exp2(static_cast<double>(semitone - kSemitoneOfA4) / kSemitonesPerOctave);
}

// The text, command by command: blanks skipped, letters in upper case, 0 at the end.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    char peek() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
        if (at_ == text_.size()) return 0;
        const char c = text_[at_];
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }

    char take() {
        const char c = peek();
        if (c != 0) ++at_;
        return c;
    }

    // A decimal number if one follows; false when none does. A number too large for any range
    // of the notation reads as kNumberTooLarge.
    bool number(int& value) {
        const char first = peek();
        if (first < '0' || first > '9') return false;
        value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            value = value * 10 + (text_[at_] - '0');
            if (value > kNumberTooLarge) value = kNumberTooLarge;
            ++at_;
        }
        return true;
    }

    // The number that must follow a command, within [low, high]; false when there is none or it
    // is out of range.
    bool numberIn(int low, int high, int& value) { return number(value) && value >= low && value <= high; }

    int dots() {
        int count = 0;
        while (peek() == '.') {
            ++at_;
            ++count;
        }
        return count;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// What the commands set for the notes after them.
struct Voice {
    int octave = 4;
    int length = 4;       // 1 whole note ... 64
    int tempo = 120;      // quarter notes a minute
    int volume = 50;      // 0 to 100
    int soundEighths = 7; // of each note's length, the part that sounds
};

// Appends notes; each boundary is the running time in samples, rounded, so lengths never drift.
class Score {
public:
    explicit Score(std::vector<ToneNote>& notes) : notes_(notes) {}

    void note(const Voice& voice, double frequency, int length, int dots) {
        const long double seconds = duration(voice, length, dots);
        const std::int64_t start = sampleAt(elapsed_);
        const std::int64_t soundEnd = sampleAt(elapsed_ + seconds * voice.soundEighths / 8);
        elapsed_ += seconds;
        const std::int64_t end = sampleAt(elapsed_);
        notes_.push_back({frequency, soundEnd - start, end - soundEnd, voice.volume});
    }

    void rest(const Voice& voice, int length, int dots) {
        const std::int64_t start = sampleAt(elapsed_);
        elapsed_ += duration(voice, length, dots);
        notes_.push_back({0.0, 0, sampleAt(elapsed_) - start, voice.volume});
    }

private:
    // A whole note lasts four beats of 60 / tempo s; each dot adds half of what the last part added.
    static long double duration(const Voice& voice, int length, int dots) {
        const long double plain = 240.0L / (static_cast<long double>(voice.tempo) * length);
        return plain * (2.0L - std::ldexp(1.0L, -dots));
    }

    static std::int64_t sampleAt(long double seconds) { return std::llround(seconds * toneSampleRate); }

    std::vector<ToneNote>& notes_;
    long double elapsed_ = 0;  // seconds from the start of the text
};

bool parseCommands(Reader& in, Score& score) {
    Voice voice;
    while (const char command = in.take()) {
        int value = 0;
        switch (command) {
        case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G': {
            int semitone = voice.octave * kSemitonesPerOctave + kLetterSemitone[command - 'A'];
            const char accidental = in.peek();
            if (accidental == '#' || accidental == '+' || accidental == '-') {
                in.take();
                semitone += accidental == '-' ? -1 : 1;
            }
            int length = voice.length;
            if (in.number(length) && (length < 1 || length > 64)) return false;
            score.note(voice, semitoneFrequency(semitone), length, in.dots());
            break;
        }
        case 'N': {
            if (!in.numberIn(0, kSemitonesPerOctave * (kHighestOctave + 1), value)) return false;
            const int dots = in.dots();
            if (value == 0) {
                score.rest(voice, voice.length, dots);
            } else {
                score.note(voice, semitoneFrequency(value - 1), voice.length, dots);
            }
            break;
        }
        case 'P': case 'R':
            if (!in.numberIn(1, 64, value)) return false;
            score.rest(voice, value, in.dots());
            break;
        case 'O':
            if (!in.numberIn(0, kHighestOctave, voice.octave)) return false;
            break;
        case '<':
            if (voice.octave == 0) return false;
            --voice.octave;
            break;
        case '>':
            if (voice.octave == kHighestOctave) return false;
            ++voice.octave;
            break;
        case 'L':
            if (!in.numberIn(1, 64, voice.length)) return false;
            break;
        case 'T':
            if (!in.numberIn(32, 255, voice.tempo)) return false;
            break;
        case 'V':
            if (!in.numberIn(0, 100, voice.volume)) return false;
            break;
        case 'M': {
            const char style = in.take();
            if (style == 'N') {
                voice.soundEighths = 7;
            } else if (style == 'L') {
                voice.soundEighths = 8;
            } else if (style == 'S') {
                voice.soundEighths = 6;
            } else {
                return false;
            }
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseTones(std::string_view text, std::vector<ToneNote>& notes) {
    notes.clear();
    Reader in(text);
    Score score(notes);
    if (parseCommands(in, score)) return true;
    notes.clear();
    return false;
}

std::vector<std::int16_t> renderTones(const std::vector<ToneNote>& notes) {
    std::size_t total = 0;
    for (const ToneNote& note : notes) total += static_cast<std::size_t>(note.soundSamples + note.silentSamples);
    std::vector<std::int16_t> samples;
    samples.reserve(total);
    for (const ToneNote& note : notes) {
        const auto amplitude = static_cast<std::int16_t>(note.volume * 32767 / 100);
        const double cyclesPerSample = note.frequency / toneSampleRate;
        for (std::int64_t i = 0; i < note.soundSamples; ++i) {
            const double cycle = static_cast<double>(i) * cyclesPerSample;
            const bool highHalf = cycle - std::floor(cycle) < 0.5;
            samples.push_back(highHalf ? amplitude : static_cast<std::int16_t>(-amplitude));
        }
        samples.insert(samples.end(), static_cast<std::size_t>(note.silentSamples), 0);
    }
    return samples;
}

}  // namespace con
