// Statuses taken by worker threads. Files are gathered into jobs of a few hundred, each job with
// handles of its own on the files' folders, so the walk may leave and close a folder at once.
#include "core/status_workers.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

namespace tl {

namespace {

// Files per job: many, so that waking a worker costs little beside the statuses.
constexpr std::size_t kFilesPerJob = 256;
// Folders per job and jobs waiting, at most: together they bound the handles open at once, as
// does the process's own limit. The walk, which only reads folders, outruns the workers; when
// enough jobs wait it does one itself.
constexpr std::size_t kFoldersPerJob = 16;
constexpr std::size_t kMostWaitingJobs = 16;
// The system serves statuses side by side well up to about four threads.
constexpr unsigned kMostWorkers = 4;

}  // namespace

StatusWorkers::StatusWorkers(Take take) : take_(take), mostHandles_(os::handleLimit() / 2) {}

StatusWorkers::~StatusWorkers() {
    finish();
    {
        std::lock_guard guard(lock_);
        ending_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void StatusWorkers::add(os::Folder parent, const char* name, void* target) {
    if (parent.handle != parent_) {
        if (gathered_.folders.size() == kFoldersPerJob) send();
        if (handles_ >= mostHandles_) finish();
        const os::Folder own = handles_ < mostHandles_ ? os::duplicateFolder(parent) : os::Folder{};
        if (!own.isOpen()) {
            // Out of handles: this status is taken here and now.
            Job now{{parent}, {{name, target, 0}}};
            run(now);
            parent_ = -1;
            return;
        }
        ++handles_;
        gathered_.folders.push_back(own);
        parent_ = parent.handle;
    }
    gathered_.files.push_back({name, target, gathered_.folders.size() - 1});
    if (gathered_.files.size() == kFilesPerJob) send();
}

void StatusWorkers::send() {
    if (gathered_.folders.empty()) return;
    Job job = std::exchange(gathered_, Job{});
    parent_ = -1;
    // The workers start with the first job handed over: a small folder is done without them.
    if (workers_.empty() && !alone_) startWorkers();
    if (alone_) {
        run(job);
        close(job);
        return;
    }
    std::unique_lock guard(lock_);
    std::optional<Job> own;
    if (jobs_.size() >= kMostWaitingJobs) {
        own = std::move(jobs_.front());
        jobs_.pop_front();
    }
    jobs_.push_back(std::move(job));
    guard.unlock();
    queued_.notify_one();
    if (own) {
        run(*own);
        close(*own);
    }
}

// A thread whose stack the address space cannot hold is not started: the walk goes on with the
// workers it has, or alone.
void StatusWorkers::startWorkers() {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    try {
        for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        alone_ = workers_.empty();
    }
}

void StatusWorkers::finish() {
    if (workers_.empty()) {
        run(gathered_);
        close(gathered_);
        gathered_ = Job{};
        parent_ = -1;
        return;
    }
    send();
    std::unique_lock guard(lock_);
    done_.wait(guard, [this] { return jobs_.empty() && running_ == 0; });
}

void StatusWorkers::run(Job& job) const {
    for (const File& file : job.files) {
        os::FileStatus status{};
        const bool read = os::fileStatusAt(job.folders[file.folder], file.name, status);
        take_(file.target, read, status);
    }
}

void StatusWorkers::close(const Job& job) {
    for (const os::Folder folder : job.folders) os::closeFolder(folder);
    handles_ -= job.folders.size();
}

void StatusWorkers::work() {
    std::unique_lock guard(lock_);
    for (;;) {
        queued_.wait(guard, [this] { return ending_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        guard.unlock();
        run(job);
        close(job);
        guard.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) done_.notify_all();
    }
}

}  // namespace tl
