// A few threads that take the statuses of files in open folders while a walk goes on: most of a
// walk's time is spent in the system, one status at a time, and the system serves many at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/system.h"

namespace tl {

class StatusWorkers {
public:
    // What is done with each status on a worker thread: `target` as it was queued, `read` false
    // when the status could not be read.
    using Take = void (*)(void* target, bool read, const os::FileStatus& status);

    explicit StatusWorkers(Take take);
    ~StatusWorkers();  // waits for every queued status
    StatusWorkers(const StatusWorkers&) = delete;
    StatusWorkers& operator=(const StatusWorkers&) = delete;

    // Queues the status of the file `name` in the open folder `parent`, for `target`. The name
    // stays as it is, and the target belongs to the workers, until finish().
    void add(os::Folder parent, const char* name, void* target);
    // The walk enters a folder: the next file is in another folder than the last, even where
    // the new folder has the handle of one closed meanwhile.
    void enterFolder() { parent_ = -1; }
    // Returns once every queued status is taken; the workers then hold no handle.
    void finish();
    // The handles of the workers' own open now.
    std::size_t handlesHeld() const { return handles_; }

private:
    struct File {
        const char* name;
        void* target;
        std::size_t folder;  // in the job's folders
    };
    // Files of a few folders, with handles of the job's own on them, which it closes.
    struct Job {
        std::vector<os::Folder> folders;
        std::vector<File> files;
    };

    void send();
    void startWorkers();
    void run(Job& job) const;
    void close(const Job& job);
    void work();

    const Take take_;
    // Handles of the workers' own, at most: half of what the process may hold, so that the rest
    // is left to the walk, which needs one for each folder down to the one it is in.
    const std::size_t mostHandles_;
    std::atomic<std::size_t> handles_ = 0;  // the workers' own handles open now
    Job gathered_;                    // the files not yet handed over
    std::intptr_t parent_ = -1;       // the walk's handle of the folder of the last file gathered
    std::mutex lock_;
    std::condition_variable queued_;  // a job was queued, or the workers are to end
    std::condition_variable done_;    // the last job was done
    std::deque<Job> jobs_;            // under lock_
    int running_ = 0;                 // jobs that workers are doing, under lock_
    bool ending_ = false;             // under lock_
    std::vector<std::thread> workers_;
    bool alone_ = false;              // no worker could be started: the walk takes every status
};

}  // namespace tl
