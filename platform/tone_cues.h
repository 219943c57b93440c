// Whether this build sounds the short tone cues that follow some actions: the Windows build does,
// the Linux build plays no tones.
#pragma once

namespace tl {

#ifdef _WIN32
inline constexpr bool kSoundsToneCues = true;
#else
inline constexpr bool kSoundsToneCues = false;
#endif

}  // namespace tl
