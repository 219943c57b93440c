// Music macro notation read into notes (pitch, length, volume) and rendered as square waves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/tone_notes.h"

namespace {

constexpr double kHertzTolerance = 0.01;

struct Expected {
    double frequency;
    std::int64_t sound;
    std::int64_t silent;
};

void expectNotes(const std::string& text, const std::vector<Expected>& expected, int volume) {
    SCOPED_TRACE(text);
    std::vector<con::ToneNote> notes;
    ASSERT_TRUE(con::parseTones(text, notes));
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(notes[i].frequency, expected[i].frequency, kHertzTolerance);
        EXPECT_EQ(notes[i].soundSamples, expected[i].sound);
        EXPECT_EQ(notes[i].silentSamples, expected[i].silent);
        EXPECT_EQ(notes[i].volume, volume);
    }
}

// A 32nd note at tempo 120 lasts 1/16 s, 3000 samples: 7/8 of it sounds, 1/8 keeps it apart.
TEST(ToneNotes, CuesGiveTheirNotesInOctaveTwoAsSixteenthsOfASecond) {
    expectNotes("v3o2l32g", {{98.00, 2625, 375}}, 3);
    expectNotes("v3o2l32c", {{65.41, 2625, 375}}, 3);
    expectNotes("v3o2l32ba", {{123.47, 2625, 375}, {110.00, 2625, 375}}, 3);
    expectNotes("v3o2l32eef", {{82.41, 2625, 375}, {82.41, 2625, 375}, {87.31, 2625, 375}}, 3);
}

TEST(ToneNotes, OctaveFourStartsAtMiddleCWithATuningAFourHundredForty) {
    const struct {
        const char* text;
        double frequency;
    } cases[] = {
        {"o4a", 440.00},   {"a", 440.00},     {"o4c", 261.63},  {"o3b", 246.94},  {"o4c-", 246.94},
        {"o4c#", 277.18},  {"o4c+", 277.18},  {"o4d-", 277.18}, {"o0c", 16.35},   {"o6b", 1975.53},
        {"o4<a", 220.00},  {"o4>a", 880.00},  {"n58", 440.00},  {"n1", 16.35},    {"n84", 1975.53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<con::ToneNote> notes;
        ASSERT_TRUE(con::parseTones(c.text, notes));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NEAR(notes[0].frequency, c.frequency, kHertzTolerance);
    }
}

TEST(ToneNotes, LengthsFollowTempoLengthDotsAndArticulation) {
    const struct {
        const char* text;
        std::int64_t sound;
        std::int64_t silent;
    } cases[] = {
        {"a", 21000, 3000},         // a quarter at 120: 0.5 s
        {"a8", 10500, 1500},        // its own length, the default left alone
        {"l1a", 84000, 12000},      // a whole note: 2 s
        {"a4.", 31500, 4500},       // a dot adds half
        {"a4..", 36750, 5250},      // a second dot adds a quarter
        {"t240a", 10500, 1500},     // twice the tempo, half the time
        {"t32l64a", 4922, 703},     // the slowest tempo and shortest note, rounded to samples
        {"mla", 24000, 0},          // legato sounds the whole length
        {"msa", 18000, 6000},       // staccato three quarters
        {"msmna", 21000, 3000},     // normal again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<con::ToneNote> notes;
        ASSERT_TRUE(con::parseTones(c.text, notes));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].soundSamples, c.sound);
        EXPECT_EQ(notes[0].silentSamples, c.silent);
    }
}

TEST(ToneNotes, RestsAreSilentForTheirLength) {
    expectNotes("v7l8p4r8n0a", {{0, 0, 24000}, {0, 0, 12000}, {0, 0, 12000}, {440.00, 10500, 1500}}, 7);
    expectNotes("v7p2.", {{0, 0, 72000}}, 7);
}

TEST(ToneNotes, LettersInEitherCaseAndBlanksBetweenCommandsReadAlike) {
    std::vector<con::ToneNote> spaced;
    std::vector<con::ToneNote> packed;
    ASSERT_TRUE(con::parseTones(" V3 O2 L32 B A ", spaced));
    ASSERT_TRUE(con::parseTones("v3o2l32ba", packed));
    ASSERT_EQ(spaced.size(), packed.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        EXPECT_EQ(spaced[i].frequency, packed[i].frequency);
        EXPECT_EQ(spaced[i].soundSamples, packed[i].soundSamples);
        EXPECT_EQ(spaced[i].volume, packed[i].volume);
    }
}

// 240 / (130 x 32) s is no whole number of samples; 13 such notes make exactly 0.75 s.
TEST(ToneNotes, LengthsThatAreNoWholeNumberOfSamplesDoNotDrift) {
    std::vector<con::ToneNote> notes;
    ASSERT_TRUE(con::parseTones("t130l32mlcdefgabcdefga", notes));
    ASSERT_EQ(notes.size(), 13u);
    std::int64_t total = 0;
    for (const con::ToneNote& note : notes) {
        EXPECT_TRUE(note.soundSamples == 2769 || note.soundSamples == 2770) << note.soundSamples;
        total += note.soundSamples + note.silentSamples;
    }
    EXPECT_EQ(total, 36000);
}

TEST(ToneNotes, TextOutsideTheNotationIsRefusedWhole) {
    for (const char* text : {"h", "o7", "o", "l0", "l65", "t31", "t256", "v101", "v", "mx", "m", "o0<", "o6>",
                             "p", "r0", "n85", "a65", "a0", "l99999999999", "v3o2l32g!", "c$"}) {
        SCOPED_TRACE(text);
        std::vector<con::ToneNote> notes{{1.0, 1, 1, 1}};
        EXPECT_FALSE(con::parseTones(text, notes));
        EXPECT_TRUE(notes.empty());
    }
    std::vector<con::ToneNote> notes{{1.0, 1, 1, 1}};
    EXPECT_TRUE(con::parseTones("", notes));
    EXPECT_TRUE(notes.empty());
}

// ---------------------------------------------------------------------------------------------
// Samples
// ---------------------------------------------------------------------------------------------

// The number of whole cycles that start in a run of samples: each begins where the wave turns high.
int cyclesStarted(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    int cycles = samples[from] > 0 ? 1 : 0;
    for (std::size_t i = from + 1; i < from + count; ++i) {
        if (samples[i] > 0 && samples[i - 1] < 0) ++cycles;
    }
    return cycles;
}

TEST(ToneSamples, EachNoteIsASquareWaveOfItsFrequencyAndVolumeThenSilence) {
    std::vector<con::ToneNote> notes;
    ASSERT_TRUE(con::parseTones("v40o4l32a v100o2 e", notes));
    const std::vector<std::int16_t> samples = con::renderTones(notes);
    ASSERT_EQ(samples.size(), 6000u);

    // 440 Hz over 2625 samples: 24.06 cycles, the 25th just begun; half a period is 54.5 samples.
    EXPECT_EQ(cyclesStarted(samples, 0, 2625), 25);
    for (std::size_t i = 0; i < 54; ++i) EXPECT_EQ(samples[i], 13106) << i;
    EXPECT_EQ(samples[55], -13106);
    for (std::size_t i = 2625; i < 3000; ++i) ASSERT_EQ(samples[i], 0) << i;

    // E2 at 82.41 Hz: 4.5 cycles over 2625 samples, at full amplitude.
    EXPECT_EQ(cyclesStarted(samples, 3000, 2625), 5);
    EXPECT_EQ(samples[3000], 32767);
    EXPECT_EQ(samples[3000 + 300], -32767);
    for (std::size_t i = 5625; i < 6000; ++i) ASSERT_EQ(samples[i], 0) << i;
}

TEST(ToneSamples, RestsAndVolumeZeroRenderAsZeros) {
    std::vector<con::ToneNote> notes;
    ASSERT_TRUE(con::parseTones("l32 p32 v0 a", notes));
    const std::vector<std::int16_t> samples = con::renderTones(notes);
    ASSERT_EQ(samples.size(), 6000u);
    for (const std::int16_t sample : samples) ASSERT_EQ(sample, 0);
}

}  // namespace
