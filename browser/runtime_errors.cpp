// An index outside one of the browser's arrays raises "Subscript out of range"; after "continue"
// the access reads and writes a scratch element, and the program goes on with its next step.
#include "browser/runtime_errors.h"

#include <string>

#include "state/one_based.h"
#include "console/console.h"

namespace tl {

namespace {

void raiseSubscriptError(std::int64_t index, std::int64_t size) {
    con::raiseError(con::Error::SubscriptOutOfRange,
                    "index " + std::to_string(index) + " of an array of " + std::to_string(size));
}

}  // namespace

void reportSubscriptErrors() { subscriptOutOfRange = raiseSubscriptError; }

}  // namespace tl
