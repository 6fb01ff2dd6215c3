// The board's undo entries, newest last; it owns them. Unbounded.
#pragma once

#include <cstddef>
#include <vector>

class UndoEntry;

class UndoHistory {
public:
    UndoHistory() = default;
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Adds the entry as the newest; a null entry (nothing changed) is ignored.
    void push(UndoEntry* entry);
    bool empty() const { return list.empty(); }
    std::size_t size() const { return list.size(); }
    // Takes the newest entry off, reverts it and deletes it; false when empty.
    bool undoNewest();
    // Deletes every entry.
    void clear();
    // The entries, oldest first.
    const std::vector<UndoEntry*>& entries() const { return list; }

private:
    std::vector<UndoEntry*> list;
};
