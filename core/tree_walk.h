// The walk that every tree walker shares: the folders below a start, depth first in each folder's
// own order, with an explicit stack of levels, so that no depth of tree sets the depth of the
// program's stack. What each walker does with a folder or a leaf is its Steps.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/local_time_texts.h"
#include "core/status_workers.h"
#include "core/tree_walkers.h"
#include "platform/system.h"

namespace tl {

// A path being built: grows as deep trees need, and stays zero-terminated after every change.
class PathText {
public:
    PathText() : bytes_(std::make_unique_for_overwrite<char[]>(kInitialSize)), size_(kInitialSize) {}

    const char* text() const { return bytes_.get(); }
    std::size_t length() const { return length_; }

    void assign(const char* start, std::size_t length) {
        reserve(length + 1);
        std::memcpy(bytes_.get(), start, length);
        cut(length);
    }
    // Adds the separator and name at the end.
    void append(char separator, const char* name, std::size_t nameLength) {
        reserve(length_ + nameLength + 2);
        bytes_[length_] = separator;
        std::memcpy(bytes_.get() + length_ + 1, name, nameLength);
        cut(length_ + 1 + nameLength);
    }
    void cut(std::size_t length) {
        length_ = length;
        bytes_[length] = '\0';
    }

private:
    static constexpr std::size_t kInitialSize = 4096;

    void reserve(std::size_t size) {
        if (size <= size_) return;
        const std::size_t larger = std::max(size, 2 * size_);
        auto bytes = std::make_unique_for_overwrite<char[]>(larger);
        std::memcpy(bytes.get(), bytes_.get(), length_ + 1);
        bytes_ = std::move(bytes);
        size_ = larger;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// The most folder handles a walk holds at once: a fixed few, so that memory (a batch of entries
// per folder held) does not grow with depth; fewer when the process may hold few, of which half
// is left to the status workers and a share to everything else the program keeps open (its
// files, its window, the standard streams). A walk needs two at least: a folder and the child
// it opens; with fewer free it goes on with one.
inline std::size_t walkHandleBudget() {
    constexpr std::size_t kMostHeld = 64;
    const std::size_t limit = os::handleLimit();
    const std::size_t ours = limit / 2 - std::min<std::size_t>(limit / 4, 64);
    return std::clamp<std::size_t>(ours, 2, kMostHeld);
}

// The walk; Steps says what a walker does:
//   kStartMayBeLeaf                 whether a start path that does not open takes the leaf step
//   child()                         before each path below the start that is visited
//   folder(path, length, separator) for a path that opens; false leaves its children unvisited
//   leaf(parent, nameLength, path, length, listed)
//                                   for a path that does not open; the status of the leaf is
//                                   listed, when the start folder's listing has it or the system
//                                   listed it with the name, else that of the path's last
//                                   nameLength bytes relative to the open folder parent, or, when
//                                   parent is not open, the path's
//
// Each folder is opened relative to its parent, so no limit on a path's length applies. The walk
// holds at most a budget of folder handles: going deeper, it gives back the handle of the
// shallowest folder it holds, after reading that folder to its end and keeping only its entries
// still to visit. Coming back up to such a folder, it opens ".." of the child it leaves, which
// is still open, and takes it when it is the same folder as before, whatever its name now; else
// it opens the folder's path as walked. A folder that neither reaches, or that was removed, is
// gone: its entries still to visit are left out, and what follows keeps the paths as walked.
//
// Where the process has no handle to spare, the walk makes room: the status workers give theirs
// back, then the folders held above, then the folder being read (read to its end first), whose
// child then opens by its path. A folder that still does not open for want of handles is left
// out, neither folder nor leaf, and counted in leftOut.
template <class Steps>
class Walk {
public:
    Walk(Steps& steps, std::int32_t separatorFlag, StartFolderListing* listing, StatusWorkers* statuses, LeftOut* leftOut)
        : steps_(steps),
          separator_(separatorFlag == 0 ? '/' : '\\'),
          listing_(listing),
          statuses_(statuses),
          leftOut_(leftOut),
          budget_(walkHandleBudget()) {}

    void run(const char* start) {
        path_.assign(start, std::strlen(start));
        start_ = path_.length() == 0 ? "/" : start;
        const os::Folder folder = openMakingRoom(0, [this] { return os::openFolder(start_); });
        os::FolderIdentity id;
        if (folder.isOpen() && os::identifyFolder(folder, id)) {
            if (steps_.folder(path_.text(), path_.length(), separator_)) {
                push(folder, id);
                walkLevels();
            } else {
                os::closeFolder(folder);
            }
            return;
        }
        os::closeFolder(folder);
        if (folder.outOfHandles) {
            leaveOut();
        } else if constexpr (Steps::kStartMayBeLeaf) {
            steps_.leaf(os::Folder{}, 0, path_.text(), path_.length(), nullptr);
        }
    }

private:
    // A folder on the way down. While its handle is held it is read a batch at a time; once given
    // back, or read to its end, its entries still to visit are in rest.
    struct Level {
        os::Folder folder;
        os::FolderIdentity id;
        std::size_t pathLength;                 // of the folder's path
        std::unique_ptr<os::EntryBatch> batch;  // while read from the folder; null once drained
        std::size_t next = 0;                   // the entry of the batch, or of rest, to visit next
        bool gone = false;                      // no longer there: what it held is left out
        std::vector<os::FolderEntry> rest;
        std::vector<char> restNames;  // rest's names, each with its zero
    };

    // Visits entries of the deepest folder until none is left.
    void walkLevels() {
        while (!levels_.empty()) {
            const std::size_t level = levels_.size() - 1;
            const os::FolderEntry* entry = nextEntry(levels_[level]);
            if (entry == nullptr) {
                leave();
            } else if (!isDotOrDotDot(entry->name)) {
                visit(level, *entry, listedStatus(levels_[level], entry));
            }
        }
    }

    const os::FolderEntry* nextEntry(Level& at) {
        if (at.gone) return nullptr;
        if (at.batch != nullptr) {
            if (at.next < at.batch->count) return &at.batch->entries[at.next++];
            if (os::readEntries(at.folder, *at.batch)) {
                at.next = 1;
                return &at.batch->entries[0];
            }
            freeBatches_.push_back(std::move(at.batch));
            at.next = 0;
        }
        return at.next < at.rest.size() ? &at.rest[at.next++] : nullptr;
    }

    // The status that the folder's listing gave with the entry, where the system's listing tells
    // one (Windows does): taken as it is, it is the entry's own, whatever another lookup by its
    // name would reach. Null where there is none.
    static const os::FileStatus* listedStatus(const Level& at, const os::FolderEntry* entry) {
        return at.batch == nullptr ? nullptr : at.batch->listedStatus(static_cast<std::size_t>(entry - at.batch->entries));
    }

    void visit(std::size_t level, const os::FolderEntry& entry, const os::FileStatus* status) {
        const std::size_t parentLength = levels_[level].pathLength;
        // The entry's batch may be read again meanwhile, when the folder is given back.
        const std::size_t nameLength = entry.nameLength;
        const os::EntryKind kind = entry.kind;
        path_.append(separator_, entry.name, nameLength);
        ListedEntry listed;
        bool known = level == 0 && listing_ != nullptr && listing_->find(std::string_view(entry.name, nameLength), listed);
        const bool fromStatus = !known && status != nullptr;
        const std::int64_t modified = fromStatus ? status->modified : 0;
        if (fromStatus) {
            listed = {status->kind == os::EntryKind::Folder, status->size, listedStamp_};
            known = true;
        }
        // A listed regular file cannot open as a folder; a listed folder may yet not open.
        if (known ? listed.folder : mayBeFolder(kind)) {
            const os::Folder folder = openChild(level, entry.name);
            if (levels_[level].gone) {
                path_.cut(parentLength);
                return;
            }
            os::FolderIdentity id;
            if (folder.isOpen() && os::identifyFolder(folder, id) && !isOpenOnTheWayDown(id)) {
                steps_.child();
                if (steps_.folder(path_.text(), path_.length(), separator_)) {
                    push(folder, id);
                    return;
                }
                os::closeFolder(folder);
                path_.cut(parentLength);
                return;
            }
            os::closeFolder(folder);
            // A folder's entries can no longer open once it is removed.
            if (!folder.isOpen() && kind == os::EntryKind::Folder && levels_[level].folder.isOpen() &&
                os::isRemoved(levels_[level].folder)) {
                levels_[level].gone = true;
                path_.cut(parentLength);
                return;
            }
            if (folder.outOfHandles && isFolderByPath(kind)) {
                leaveOut();
                path_.cut(parentLength);
                return;
            }
        }
        steps_.child();
        // A leaf's stamp alone is shown: a folder's is never made.
        if (fromStatus) writeStampText(modified, listedStamp_);
        steps_.leaf(levels_[level].folder, nameLength, path_.text(), path_.length(), known ? &listed : nullptr);
        path_.cut(parentLength);
    }

    // The folder at the path being visited, the entry name of the deepest folder; not open, and
    // that folder marked gone, when the folder is no longer there.
    os::Folder openChild(std::size_t level, const char* name) {
        if (held_ >= budget_) giveBackShallowest(level);
        os::Folder parent = handleOf(level);
        if (levels_[level].gone) return os::Folder{};
        bool workersAsked = statuses_ == nullptr;
        for (;;) {
            const os::Folder folder = parent.isOpen() ? os::openFolderAt(parent, name) : os::openFolder(path_.text());
            if (!folder.outOfHandles) return folder;
            if (!workersAsked) {
                statuses_->finish();
                workersAsked = true;
                continue;
            }
            if (giveBackShallowest(level)) continue;
            if (!parent.isOpen()) return folder;
            // The last handle: the parent is read to its end and the child opened by its path.
            drain(levels_[level]);
            giveBack(level);
            parent = os::Folder{};
        }
    }

    // Whether what a folder did not open for want of handles is a folder all the same.
    bool isFolderByPath(os::EntryKind kind) const {
        if (kind == os::EntryKind::Folder) return true;
        os::FileStatus status;
        return !os::fileStatus(path_.text(), status) || status.kind == os::EntryKind::Folder;
    }

    // What open() opens, with handles given back as it needs them: within the budget first, then,
    // while the system has no more, the status workers' and those of the folders held above level.
    template <class Open>
    os::Folder openMakingRoom(std::size_t level, Open open) {
        if (held_ >= budget_) giveBackShallowest(level);
        bool workersAsked = statuses_ == nullptr;
        for (;;) {
            const os::Folder folder = open();
            if (!folder.outOfHandles) return folder;
            if (!workersAsked) {
                statuses_->finish();
                workersAsked = true;
            } else if (!giveBackShallowest(level)) {
                return folder;
            }
        }
    }

    // The handle of the folder at level, opened again by its path as walked when it was given
    // back; not open when it cannot be had now, and then the folder is marked gone unless only
    // handles were short.
    os::Folder handleOf(std::size_t level) {
        Level& at = levels_[level];
        if (at.folder.isOpen() || at.gone) return at.folder;
        const std::string path = level == 0 ? std::string(start_) : std::string(path_.text(), at.pathLength);
        const os::Folder folder = openMakingRoom(level, [&path] { return os::openFolder(path.c_str()); });
        if (!folder.outOfHandles && !take(level, folder)) levels_[level].gone = true;
        return levels_[level].folder;
    }

    // Holds the folder as the one at level when it is that folder, still in the tree; else closes
    // it. (The ".." of a removed folder still leads to its removed parent.)
    bool take(std::size_t level, os::Folder folder) {
        os::FolderIdentity id;
        if (!folder.isOpen() || !os::identifyFolder(folder, id) || id != levels_[level].id || os::isRemoved(folder)) {
            os::closeFolder(folder);
            return false;
        }
        levels_[level].folder = folder;
        ++held_;
        shallowestHeld_ = std::min(shallowestHeld_, level);
        // The status workers must not take this handle for one that they saw earlier.
        if (statuses_ != nullptr) statuses_->enterFolder();
        return true;
    }

    void push(os::Folder folder, const os::FolderIdentity& id) {
        std::unique_ptr<os::EntryBatch> batch;
        if (freeBatches_.empty()) {
            batch = std::make_unique_for_overwrite<os::EntryBatch>();
        } else {
            batch = std::move(freeBatches_.back());
            freeBatches_.pop_back();
        }
        batch->count = 0;
        levels_.push_back(Level{folder, id, path_.length(), std::move(batch), 0, false, {}, {}});
        ++held_;
        shallowestHeld_ = std::min(shallowestHeld_, levels_.size() - 1);
    }

    // Leaves the deepest folder. Its parent, when given back, is taken again through the ".." of
    // the folder left, or else by its path.
    void leave() {
        const std::size_t level = levels_.size() - 1;
        if (levels_[level].batch != nullptr) freeBatches_.push_back(std::move(levels_[level].batch));
        const os::Folder child = levels_[level].folder;
        levels_.pop_back();
        if (level == 0 || levels_[level - 1].folder.isOpen() || levels_[level - 1].gone) {
            close(child);
            if (level > 0) path_.cut(levels_[level - 1].pathLength);
            return;
        }
        const std::size_t parent = level - 1;
        path_.cut(levels_[parent].pathLength);
        if (child.isOpen()) {
            const os::Folder up = openMakingRoom(parent, [child] { return os::openFolderAt(child, ".."); });
            if (!up.outOfHandles) take(parent, up);
        }
        close(child);
        if (!levels_[parent].folder.isOpen()) handleOf(parent);
    }

    // Gives back the handle of the shallowest folder held above level; false when there is none.
    bool giveBackShallowest(std::size_t level) {
        for (std::size_t at = shallowestHeld_; at < level; ++at) {
            if (levels_[at].folder.isOpen()) {
                drain(levels_[at]);
                giveBack(at);
                shallowestHeld_ = at + 1;
                return true;
            }
        }
        shallowestHeld_ = std::max(shallowestHeld_, level);
        return false;
    }

    void giveBack(std::size_t level) {
        close(levels_[level].folder);
        levels_[level].folder = os::Folder{};
    }

    void close(os::Folder folder) {
        if (!folder.isOpen()) return;
        os::closeFolder(folder);
        --held_;
    }

    // Keeps the entries of the folder that are not yet visited, reading it to its end.
    void drain(Level& at) {
        if (at.batch == nullptr) return;
        at.rest.clear();
        at.restNames.clear();
        const auto keep = [&at](const os::FolderEntry& entry) {
            if (isDotOrDotDot(entry.name)) return;
            at.rest.push_back({nullptr, entry.nameLength, entry.kind});
            at.restNames.insert(at.restNames.end(), entry.name, entry.name + entry.nameLength + 1);
        };
        for (std::size_t i = at.next; i < at.batch->count; ++i) keep(at.batch->entries[i]);
        while (os::readEntries(at.folder, *at.batch)) {
            for (std::size_t i = 0; i < at.batch->count; ++i) keep(at.batch->entries[i]);
        }
        const char* name = at.restNames.data();
        for (os::FolderEntry& entry : at.rest) {
            entry.name = name;
            name += entry.nameLength + 1;
        }
        freeBatches_.push_back(std::move(at.batch));
        at.next = 0;
    }

    void leaveOut() {
        if (leftOut_ == nullptr) return;
        if (leftOut_->folders++ == 0) leftOut_->first.assign(path_.text(), path_.length());
    }

    bool isOpenOnTheWayDown(const os::FolderIdentity& id) const {
        for (const Level& level : levels_) {
            if (level.id == id) return true;
        }
        return false;
    }

    // Only these kinds of entry can open as a folder; the others are leaves for certain.
    static bool mayBeFolder(os::EntryKind kind) {
        return kind == os::EntryKind::Folder || kind == os::EntryKind::Link || kind == os::EntryKind::Unknown;
    }

    static bool isDotOrDotDot(const char* name) {
        return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
    }

    Steps& steps_;
    const char separator_;
    StartFolderListing* const listing_;  // what a directory read learnt of the start's entries, or null
    StatusWorkers* const statuses_;      // the steps' status workers, or null
    LeftOut* const leftOut_;             // where folders left out for want of handles are counted, or null
    const std::size_t budget_;           // the most folder handles held at once
    const char* start_ = nullptr;        // the path that opens the start folder
    PathText path_;                      // the path being visited
    char listedStamp_[kStampTextSize];   // the stamp of the status that a listing gave, for the entry visited
    std::vector<Level> levels_;          // the folders entered on the way down
    std::size_t held_ = 0;               // folder handles open now
    std::size_t shallowestHeld_ = 0;     // no level above this one is held
    std::vector<std::unique_ptr<os::EntryBatch>> freeBatches_;  // batches of levels read to their end, for reuse
};

}  // namespace tl
