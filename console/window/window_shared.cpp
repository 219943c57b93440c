// The state shared between the program thread and the window thread.
#include "console/window/window_shared.h"

namespace con {

WindowShared& shared() {
    static WindowShared state;
    return state;
}

}  // namespace con
