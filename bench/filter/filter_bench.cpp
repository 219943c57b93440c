// The filter, timed as whole runs of the scripted driver started cold, beside its peers:
//  - the tree of files of a generated tree of 320,000 files filtered by "*.pdf", against
//    grep -i -c '\.pdf$' over the same lines in a file;
//  - the file view of a 512 MiB file filtered by a pattern that matches rarely, against
//    xxd -c 64 FILE | grep -i -c PATTERN.
// The driver cannot filter without first starting up and loading the view, so each run is paired
// with a run of a script that filters fewer times, and a filter's time is the median of the pairs'
// differences over the filters between them. Start-up walks the tree three times, far longer than
// a filter and less steady: the tree's runs differ by ten filters. The driver's delays and rate
// limiter cost no real time. The peers write their count to a file: GNU grep stops at the first
// match when its output is /dev/null. The filter alone, timed inside this process over the same
// view, stands beside it.
//   treloom_bench_filter [TEMP_FOLDER]
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "browser/actions/filter.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/tree_walkers.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 9;
constexpr int kTreeFolders = 8'000;
constexpr int kFilesPerFolder = 40;
constexpr int kTreeFiltersApart = 10;
constexpr std::int64_t kFileBytes = std::int64_t{512} << 20;
constexpr const char* kRarePattern = "zqxjv";  // five letters in a row: about once in 2^35 places of random bytes

// Start-up takes the script's first lines at its own waits, so the main loop's keys wait until
// it runs. The panel opens a pass behind the keys queued meanwhile, so typing waits until it is
// open. A script that has run out ends the run 5 virtual seconds later, so the scripts end with a
// wait that outlasts any walk, and Alt+Q, held from the panel's close on, ends the run in the
// pass after the last filter.
const std::string kAfterStartUp = "wait 1\n";
const std::string kPanelOpen = "wait 0.1\n";
const std::string kQuit = "down 100308\ndown 113\nwait 100000000\n";

// ---------------------------------------------------------------------------------------------
// Processes
// ---------------------------------------------------------------------------------------------

struct Run {
    double seconds;
    double peakMegabytes;
    int status;
};

// Runs a program with its output thrown away; its wall time, peak memory and exit status. A
// child starts with this process's peak as its own, so nothing large is loaded here before.
Run runProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run{};
    run.seconds = bench::secondsOf([&] {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            std::perror("posix_spawn");
            std::exit(1);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    });
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

Run runDriver(const std::string& start, const std::string& resources, const std::string& script) {
    return runProcess({TRELOOM_HEADLESS, "--start", start, "--resources", resources, script});
}

Run runShell(const std::string& command) { return runProcess({"/bin/sh", "-c", command}); }

std::string shellOutput(const std::string& command) {
    std::string text;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[256];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    if (pipe != nullptr) pclose(pipe);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// ---------------------------------------------------------------------------------------------
// The comparison
// ---------------------------------------------------------------------------------------------

// The runs of one comparison: the script with more filters, the one with fewer, the peer.
struct Timings {
    std::vector<Run> more, fewer, peer;
};

// kRounds alternated rounds after one warm-up of each.
Timings timeRounds(const std::function<Run()>& more, const std::function<Run()>& fewer, const std::function<Run()>& peer) {
    more();
    fewer();
    peer();
    Timings timings;
    for (int round = 0; round < kRounds; ++round) {
        timings.more.push_back(more());
        timings.fewer.push_back(fewer());
        timings.peer.push_back(peer());
    }
    return timings;
}

double medianSeconds(const std::vector<Run>& runs) {
    std::vector<double> seconds;
    for (const Run& run : runs) seconds.push_back(run.seconds);
    return bench::median(seconds);
}

double peakMegabytes(const std::vector<Run>& runs) {
    double peak = 0;
    for (const Run& run : runs) peak = std::max(peak, run.peakMegabytes);
    return peak;
}

struct Report {
    double filter;  // seconds of one filter
    double peer;    // the peer's median seconds
};

// Prints the runs, one filter's share of them and the peer, side by side.
Report report(const std::string& name, const std::string& moreName, const std::string& fewerName,
              const std::string& peerName, int filtersApart, const Timings& timings) {
    for (const std::vector<Run>* runs : {&timings.more, &timings.fewer}) {
        for (const Run& run : *runs) {
            if (run.status != 0) std::printf("%s: a driver run ended with status %d, not by its quitting keys\n", name.c_str(), run.status);
        }
    }
    std::vector<double> perFilter;
    for (std::size_t round = 0; round < timings.more.size(); ++round) {
        perFilter.push_back((timings.more[round].seconds - timings.fewer[round].seconds) / filtersApart);
    }
    const Report result{bench::median(perFilter), medianSeconds(timings.peer)};
    std::printf("%s: %.3f s\n", moreName.c_str(), medianSeconds(timings.more));
    std::printf("%s: %.3f s\n", fewerName.c_str(), medianSeconds(timings.fewer));
    std::printf("%s_peak_memory: %.1f MB\n", moreName.c_str(), peakMegabytes(timings.more));
    std::printf("%s: %.3f s\n", name.c_str(), result.filter);
    std::printf("%s: %.3f s\n", peerName.c_str(), result.peer);
    std::printf("%s ratio: %.3f\n", name.c_str(), result.filter / result.peer);
    std::fflush(stdout);
    return result;
}

void freshConsole() {
    con::headless::reset();
    tl::resetState();
    con::newScreen(186, 49);
    tl::FILEARRAYWINDOW.resize(tl::YDIMROW);
}

// The filter step alone, in this process, over the view that `show` sets up: the panel's typing
// runs on the headless console's virtual clock, so the time is the walk's and the repaint's.
double inProcessSeconds(const std::function<void()>& show, const std::string& pattern) {
    std::vector<double> seconds;
    for (int round = 0; round <= kRounds; ++round) {
        show();
        tl::ISSLASHRELEASED = 1;
        con::headless::loadScript("type " + pattern + "\ntap 47\nwait 100000000\n");
        const double time = bench::secondsOf([] { con::headless::runProgram(tl::filterOnSlash); });
        if (round > 0) seconds.push_back(time);
    }
    return bench::median(seconds);
}

// ---------------------------------------------------------------------------------------------
// The tree of files
// ---------------------------------------------------------------------------------------------

std::string randomName(std::mt19937_64& random) {
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    std::uniform_int_distribution<int> pick(0, sizeof kCharacters - 2);
    std::string name;
    for (int n = std::uniform_int_distribution<int>(5, 24)(random); static_cast<int>(name.size()) < n;) {
        name += kCharacters[pick(random)];
    }
    return name;
}

// 320,000 empty files in 8,000 folders two deep; one file in twenty a pdf, in either case.
void makeTree(const std::string& root) {
    static constexpr const char* kExtensions[] = {".txt", ".cpp", ".h", ".jpg", ".png", ".md", ".o", ".json", ".html", ".py"};
    std::mt19937_64 random(20230108);
    for (int folder = 0; folder < kTreeFolders; ++folder) {
        const std::string path = root + "/" + std::to_string(folder / 100) + "_" + randomName(random) + "/" +
                                 std::to_string(folder % 100) + "_" + randomName(random);
        fs::create_directories(path);
        for (int file = 0; file < kFilesPerFolder; ++file) {
            const int kind = std::uniform_int_distribution<int>(0, 39)(random);
            const std::string extension = kind == 0 ? ".PDF" : kind == 1 ? ".pdf" : kExtensions[kind % 10];
            const std::string name = path + "/" + std::to_string(file) + "_" + randomName(random) + extension;
            close(open(name.c_str(), O_WRONLY | O_CREAT, 0644));
        }
    }
}

// The tree of files as the browser walks it, one line of text a line, written by a child process
// so that the walk's pool never weighs on this one.
void writeTreeLines(const std::string& root, const std::string& linesFile) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<std::uint8_t> pool(std::size_t{256} << 20);
        const std::int64_t capacity = static_cast<std::int64_t>(pool.size());
        std::int64_t files = 0;
        std::int64_t used = 0;
        tl::treedumpPOOL(root.c_str(), 0, 0, files, pool.data(), capacity, used);
        std::replace(pool.begin(), pool.begin() + used, std::uint8_t{0}, std::uint8_t{'\n'});
        std::ofstream(linesFile, std::ios::binary).write(reinterpret_cast<const char*>(pool.data()), used);
        std::_Exit(0);
    }
    waitpid(child, nullptr, 0);
}

// The lines of the file, each with the zero character that ends a tree line.
std::vector<std::string> readTreeLines(const std::string& linesFile) {
    std::ifstream file(linesFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line + '\0');
    return lines;
}

struct TreeBench {
    std::string root, linesFile, moreScript, fewerScript, grep;
};

// The tree, its lines in a file, and the scripts: a double tap of left Shift loads the tree of
// files, "/" opens the filter panel; one filter, or eleven. The panel keeps "*.pdf" once typed.
// Each filter's walk polls for a key on every line, and each poll moves the virtual clock on a
// millisecond, so the script holds its next line for as long as a filter of the tree lasts.
TreeBench makeTreeBench(const std::string& base) {
    TreeBench tree{base + "/tree", base + "/tree-lines.txt", base + "/tree-more.script", base + "/tree-fewer.script", ""};
    std::printf("making 320,000 files under %s ...\n", tree.root.c_str());
    std::fflush(stdout);
    makeTree(tree.root);
    writeTreeLines(tree.root, tree.linesFile);
    std::int64_t lines = 0;
    std::ifstream file(tree.linesFile);
    for (std::string line; std::getline(file, line);) ++lines;
    // The editor's 3,333 finishing reads, the busy status's half second, the walk and its progress.
    const double filterSeconds = 3.333 + 0.5 + static_cast<double>(lines + lines / 8192) / 1000.0 + 0.5;
    const std::string load = kAfterStartUp + "down 100304\nup 100304\ndown 100304\nup 100304\n";
    const std::string first = "tap 47\n" + kPanelOpen + "type *.pdf\ntap 47\nwait " + std::to_string(filterSeconds) + "\n";
    const std::string again = "tap 47\n" + kPanelOpen + "tap 47\nwait " + std::to_string(filterSeconds) + "\n";
    std::string more = load + first;
    for (int filter = 1; filter <= kTreeFiltersApart; ++filter) more += again;
    writeFile(tree.moreScript, more + kQuit);
    writeFile(tree.fewerScript, load + first + kQuit);
    tree.grep = "grep -i -c '\\.pdf$' " + tree.linesFile;
    return tree;
}

Report benchTree(const TreeBench& tree, const std::string& base, const std::string& resources) {
    const Timings timings = timeRounds([&] { return runDriver(tree.root, resources, tree.moreScript); },
                                       [&] { return runDriver(tree.root, resources, tree.fewerScript); },
                                       [&] { return runShell(tree.grep + " > " + base + "/grep-count"); });
    return report("tree_filter", "tree_run_eleven_filters", "tree_run_one_filter", "grep_pdf_lines", kTreeFiltersApart,
                  timings);
}

void treeInProcess(const TreeBench& tree, const Report& driven) {
    const std::vector<std::string> lines = readTreeLines(tree.linesFile);
    std::printf("tree_lines: %zu lines\n", lines.size());
    std::printf("tree_filter_rate: %.0f lines/s\n", static_cast<double>(lines.size()) / driven.filter);
    const auto show = [&lines] {
        freshConsole();
        tl::FILEARRAY_TREE.assign(lines);
        tl::FILECOUNT = tl::FILECOUNT_TREE = tl::FILEARRAY_TREE.size();
        tl::DIRORTREE_FLAG = 0;
    };
    const double inProcess = inProcessSeconds(show, "*.pdf");
    std::printf("tree_filter_in_process: %.3f s\n", inProcess);
    std::printf("tree_filter_in_process ratio: %.3f\n", inProcess / driven.peer);
    std::printf("tree_filter_matches: %lld (grep: %s)\n", static_cast<long long>(tl::FILECOUNT_FILTER),
                shellOutput(tree.grep).c_str());
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// The file view
// ---------------------------------------------------------------------------------------------


// The line of the directory view that lists `name`: entries come in the order the folder yields.
int listingLine(const std::string& folder, const std::string& name) {
    DIR* directory = opendir(folder.c_str());
    int line = 0;
    int found = 0;
    while (const dirent* entry = readdir(directory)) {
        ++line;
        if (name == entry->d_name) found = line;
    }
    closedir(directory);
    return found;
}

struct FileBench {
    std::string folder, path, moreScript, fewerScript, pattern, peer;
};

// The file, alone in its folder, and the scripts: down to its line, Enter opens the file view;
// then the filter, or none. Start-up and the opening take a few milliseconds.
FileBench makeFileBench(const std::string& base) {
    FileBench file{base + "/file", base + "/file/512MiB.bin", base + "/file-filter.script", base + "/file-open.script",
                   std::string("*") + kRarePattern + "*", ""};
    fs::create_directories(file.folder);
    bench::writeNoiseFile(file.path, kFileBytes);
    std::string open = kAfterStartUp;
    for (int line = 1; line < listingLine(file.folder, "512MiB.bin"); ++line) open += "tap 20480\n";
    open += "tap 13\n";
    writeFile(file.moreScript, open + "tap 47\n" + kPanelOpen + "type " + file.pattern + "\ntap 47\n" + kQuit);
    writeFile(file.fewerScript, open + kQuit);
    file.peer = "xxd -c 64 " + file.path + " | grep -i -c " + kRarePattern;
    return file;
}

Report benchFileView(const FileBench& file, const std::string& base, const std::string& resources) {
    const Timings timings = timeRounds([&] { return runDriver(file.folder, resources, file.moreScript); },
                                       [&] { return runDriver(file.folder, resources, file.fewerScript); },
                                       [&] { return runShell(file.peer + " > " + base + "/xxd-grep-count"); });
    const Report result = report("file_view_filter", "file_view_run", "file_view_run_without_filter", "xxd_grep", 1, timings);
    std::printf("file_view_filter_rate: %.0f MB/s\n", static_cast<double>(kFileBytes) / 1e6 / result.filter);
    std::fflush(stdout);
    return result;
}

void fileViewInProcess(const FileBench& file, const Report& driven) {
    const auto show = [&file] {
        freshConsole();
        tl::FFF = con::freeFile();
        con::openBinary(file.path, tl::FFF);
        tl::DIRORTREE_FLAG = 0;
        tl::TREEDUMPPOOLFLAG = 0;
        tl::FILECOUNT = tl::FILECOUNT_TREE = kFileBytes / 64;
    };
    const double inProcess = inProcessSeconds(show, file.pattern);
    std::printf("file_view_filter_in_process: %.3f s\n", inProcess);
    std::printf("file_view_filter_in_process_rate: %.0f MB/s\n", static_cast<double>(kFileBytes) / 1e6 / inProcess);
    std::printf("file_view_filter_in_process ratio: %.3f\n", inProcess / driven.peer);
    std::printf("file_view_filter_matches: %lld (xxd and grep: %s)\n", static_cast<long long>(tl::FILECOUNT_FILTER),
                shellOutput(file.peer).c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string base = (argc > 1 ? argv[1] : fs::temp_directory_path().string()) + "/treloom-bench-filter-XXXXXX";
    if (mkdtemp(base.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string resources = base + "/resources";
    fs::create_directories(resources);
    writeFile(resources + "/Treloom.ini", "\n186\n48\n1\n");

    // Both fixtures, then every driver run, and only then the views loaded into this process.
    const TreeBench tree = makeTreeBench(base);
    const FileBench file = makeFileBench(base);
    const Report treeReport = benchTree(tree, base, resources);
    const Report fileReport = benchFileView(file, base, resources);
    treeInProcess(tree, treeReport);
    fileViewInProcess(file, fileReport);

    fs::current_path("/");
    fs::remove_all(base);
    return 0;
}
