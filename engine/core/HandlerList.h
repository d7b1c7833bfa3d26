#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of callables that may change while it is being walked, without copying it
// per walk. A walk calls the entries that were there when it began: one added during the walk
// waits for the next walk, one removed during the walk is not called from then on. Removal
// during a walk only marks the entry; the list closes its gaps when the outermost walk ends.
// Entries are held by pointer so that one running keeps its place while the list grows, and
// the list may be destroyed by one of its own entries: the walk notices and stops.
template <class Fn>
class HandlerList {
  public:
    HandlerList() = default;
    HandlerList(const HandlerList& other) { CopyLive(other); }
    HandlerList& operator=(const HandlerList& other) {
        if (this != &other) {
            Clear();
            CopyLive(other);
        }
        return *this;
    }
    ~HandlerList() {
        for (Walk* w = walk_; w; w = w->outer) w->listGone = true;
    }

    int Add(Fn fn) {
        entries_.push_back(std::make_unique<Entry>(Entry{nextId_, std::move(fn)}));
        ++live_;
        return nextId_++;
    }

    // False when no live entry has the id.
    bool Remove(int id) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = *entries_[i];
            if (e.id != id) continue;
            Drop(i);
            return true;
        }
        return false;
    }

    void Clear() {
        for (size_t i = entries_.size(); i-- > 0;)
            if (entries_[i]->id != 0) Drop(i);
    }

    size_t Count() const { return live_; }

    // Calls call(fn) for each entry live when the walk began and still live when reached.
    template <class Call>
    void ForEach(Call&& call) {
        Walk walk{walk_};
        walk_ = &walk;
        struct Leave {
            HandlerList* list;
            Walk* walk;
            ~Leave() {
                if (walk->listGone) return;
                list->walk_ = walk->outer;
                if (!list->walk_ && list->gaps_) list->Compact();
            }
        } leave{this, &walk};
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry* e = entries_[i].get();
            if (e->id == 0) continue;
            call(e->fn);
            if (walk.listGone) return;
        }
    }

  private:
    struct Entry {
        int id;
        Fn fn;
    };
    struct Walk {
        Walk* outer;
        bool listGone = false;
    };

    void Drop(size_t i) {
        --live_;
        if (walk_) {
            // The entry may be the one running: it stays allocated until the walk ends.
            entries_[i]->id = 0;
            gaps_ = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
        gaps_ = false;
    }
    // A copy keeps the ids, so a handle taken from the original removes from the copy too.
    void CopyLive(const HandlerList& other) {
        for (const auto& e : other.entries_)
            if (e->id != 0) {
                entries_.push_back(std::make_unique<Entry>(*e));
                ++live_;
            }
        if (other.nextId_ > nextId_) nextId_ = other.nextId_;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    size_t live_ = 0;
    int nextId_ = 1;
    bool gaps_ = false;
    Walk* walk_ = nullptr;
};

}  // namespace engine
