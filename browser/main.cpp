// The program: the console runtime starts and runs the browser on its program thread.
#include "browser/browser_main.h"
#include "console/console.h"

int main(int argc, char** argv) { return con::run(argc, argv, tl::BROWSERMAIN); }
