// The status workers: statuses taken beside a walk, with handles of the workers' own on the
// files' folders.
#include "core/status_workers.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/system.h"
#include "tests/support/temp_folder.h"

// The threads are refused through the C library's default thread attributes, which glibc alone
// lets a program set.
#ifdef __GLIBC__
#include <pthread.h>

namespace {

struct Taken {
    bool read = false;
    std::int64_t size = -1;
};

void take(void* target, bool read, const os::FileStatus& status) {
    auto* taken = static_cast<Taken*>(target);
    taken->read = read;
    taken->size = status.size;
}

// Files of one byte more in each folder: "f" in folder i holds i + 1 bytes.
std::vector<std::string> foldersWithAFile(testing_support::TempFolder& base, int count) {
    std::vector<std::string> folders;
    for (int i = 0; i < count; ++i) {
        const std::string name = "d" + std::to_string(i);
        base.file(name + "/f", std::string(static_cast<std::size_t>(i) + 1, 'x'));
        folders.push_back(base / name);
    }
    return folders;
}

// Adds the file of each folder as a walk would: the folder open while its file is added, closed
// when the walk leaves it.
void addEach(tl::StatusWorkers& workers, const std::vector<std::string>& folders, std::vector<Taken>& taken) {
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const os::Folder folder = os::openFolder(folders[i].c_str());
        ASSERT_TRUE(folder.isOpen());
        workers.enterFolder();
        workers.add(folder, "f", &taken[i]);
        os::closeFolder(folder);
    }
}

void expectEveryStatusTaken(const std::vector<Taken>& taken) {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_TRUE(taken[i].read) << i;
        EXPECT_EQ(taken[i].size, static_cast<std::int64_t>(i) + 1) << i;
    }
}

// While it lives, no thread can be started: the default stack of a new thread is larger than the
// address space.
class NoThreads {
public:
    NoThreads() {
        pthread_getattr_default_np(&saved_);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~NoThreads() {
        pthread_setattr_default_np(&saved_);
        pthread_attr_destroy(&saved_);
    }
    NoThreads(const NoThreads&) = delete;
    NoThreads& operator=(const NoThreads&) = delete;

private:
    pthread_attr_t saved_;
};

// Without a thread the walk takes every status itself, job by job, and closes each job's handles
// as the workers would: none is left counted, so the statuses of later folders are still
// gathered into jobs instead of being taken one at a time.
TEST(StatusWorkers, WithoutThreadsTheWalkTakesEveryStatusAndGivesTheHandlesBack) {
    testing_support::TempFolder base;
    const std::vector<std::string> folders = foldersWithAFile(base, 100);
    std::vector<Taken> taken(folders.size());
    const NoThreads noThreads;
    ASSERT_THROW(std::thread([] {}).join(), std::system_error);
    tl::StatusWorkers workers(take);
    addEach(workers, folders, taken);
    EXPECT_LT(workers.handlesHeld(), 16u);  // at most those of the job being gathered
    workers.finish();
    expectEveryStatusTaken(taken);
    EXPECT_EQ(workers.handlesHeld(), 0u);
}

}  // namespace

#endif
