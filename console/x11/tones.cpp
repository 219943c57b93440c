// Tones: the Linux build sounds none, so the texts end here.
#include "console/console.h"

namespace con {

void playTones(std::string_view) {}

}  // namespace con
