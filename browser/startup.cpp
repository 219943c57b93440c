#include "browser/startup.h"
namespace tl { void STARTUP() {} }
