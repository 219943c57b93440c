// The cost of drawing a 186 x 49 page of 8 x 16 cells in a real window: a page whose every cell
// changed since the last frame, and a page that did not change (which is compared, not drawn).
// On an X server of its own (Xvfb) unless DISPLAY names one; with Mesa's software renderer there.
// Prints "NAME: VALUE UNIT" lines, each the median of the frames measured.
//   treloom_bench_window
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/window/frame.h"
#include "console/window/renderer.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 186;
constexpr int kRows = 49;
constexpr int kFrames = 200;

// The benchmark's own Xvfb, stopped at every exit, freeglut's exit on an error included.
pid_t server = -1;

void stopXvfb() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = -1;
}

// Starts Xvfb on a free display number, which it writes to the pipe it is given; its process id.
pid_t startXvfb(std::string& display) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const std::string fd = std::to_string(channel[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (failed != 0) {
        close(channel[0]);
        return -1;
    }
    std::string number;
    pollfd answer{channel[0], POLLIN, 0};
    char c = 0;
    while (poll(&answer, 1, 20'000) == 1 && read(channel[0], &c, 1) == 1 && c != '\n') number += c;
    close(channel[0]);
    if (number.empty() || c != '\n') {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    display = ":" + number;
    return pid;
}

// A page whose cells all differ from those of the page made with the next `variant`.
con::Frame page(int variant) {
    con::Frame frame;
    frame.page.reset(kColumns, kRows);
    for (std::size_t i = 0; i < frame.page.cells.size(); ++i) {
        const auto n = static_cast<unsigned>(i + variant);
        frame.page.cells[i] = con::Cell{static_cast<std::uint8_t>(33 + n % 200), static_cast<std::uint8_t>(n % 2 ? 15 : 14),
                                        static_cast<std::uint8_t>(variant % 2)};
    }
    return frame;
}

double medianMicroseconds(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2] * 1e6;
}

template <class Work>
double medianOf(Work work) {
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        work(frame);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return medianMicroseconds(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::string display;
        server = startXvfb(display);
        if (server < 0) {
            std::fprintf(stderr, "no DISPLAY, and Xvfb cannot be started\n");
            return 1;
        }
        std::atexit(stopXvfb);
        setenv("DISPLAY", display.c_str(), 1);
    }
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(kColumns * 8, kRows * 16);
    glutCreateWindow("Treloom drawing benchmark");
    if (glewInit() != GLEW_OK) return 1;
    std::fprintf(stderr, "OpenGL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    con::Renderer renderer;
    const con::View view{kColumns * 8, kRows * 16, false};
    const con::Frame pages[2] = {page(0), page(1)};
    renderer.draw(pages[1], view);  // the atlas is built and uploaded here, once
    glFinish();

    const double changed = medianOf([&](int frame) {
        renderer.draw(pages[frame % 2], view);
        glFinish();
    });
    const double changedOnScreen = medianOf([&](int frame) {
        renderer.draw(pages[frame % 2], view);
        glutSwapBuffers();
        glFinish();
    });
    renderer.draw(pages[1], view);
    const double unchanged = medianOf([&](int) { renderer.draw(pages[1], view); });

    std::printf("draw_changed_page: %.1f us\n", changed);
    std::printf("draw_changed_page_with_swap: %.1f us\n", changedOnScreen);
    std::printf("draw_unchanged_page: %.2f us\n", unchanged);
    glutExit();
    return 0;
}
