// Tones on Windows: music macro notation sounded through the wave-out device. The device is
// opened by the first tones and kept; each text's samples go to it in a buffer of their own,
// which it plays after those before it, so that the program thread never waits. A buffer stays
// until the device marks it done and is freed at a later call. Program thread only.
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "console/console.h"
#include "console/tone_notes.h"

namespace con {

namespace {

struct Buffer {
    WAVEHDR header;
    std::vector<std::int16_t> samples;
};

HWAVEOUT device = nullptr;                 // opened by the first tones that find one
std::deque<std::unique_ptr<Buffer>> sent;  // handed to the device, oldest first

bool deviceOpen() {
    if (device != nullptr) return true;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = toneSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = sizeof(std::int16_t);
    format.nAvgBytesPerSec = toneSampleRate * sizeof(std::int16_t);
    if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR) return true;
    device = nullptr;
    return false;
}

// The device sets a buffer's done flag from a thread of its own; the buffers finish in order.
void freeFinished() {
    while (!sent.empty() && (sent.front()->header.dwFlags & WHDR_DONE) != 0) {
        waveOutUnprepareHeader(device, &sent.front()->header, sizeof(WAVEHDR));
        sent.pop_front();
    }
}

}  // namespace

// A text that is not the notation, or a machine without a sound device, sounds nothing.
void playTones(std::string_view text) {
    std::vector<ToneNote> notes;
    if (!parseTones(text, notes) || notes.empty() || !deviceOpen()) return;
    freeFinished();
    auto buffer = std::make_unique<Buffer>();
    buffer->samples = renderTones(notes);
    buffer->header = {};
    buffer->header.lpData = reinterpret_cast<LPSTR>(buffer->samples.data());
    buffer->header.dwBufferLength = static_cast<DWORD>(buffer->samples.size() * sizeof(std::int16_t));
    if (waveOutPrepareHeader(device, &buffer->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return;
    if (waveOutWrite(device, &buffer->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(device, &buffer->header, sizeof(WAVEHDR));
        return;
    }
    sent.push_back(std::move(buffer));
}

}  // namespace con
