// Whether this build sounds the short tone cues that follow some actions: the Windows build does,
// the Linux build plays no tones.
#pragma once

namespace tl {

#ifdef _WIN32
inline constexpr bool SOUNDSTONECUES = true;
#else
inline constexpr bool SOUNDSTONECUES = false;
#endif

}  // namespace tl
