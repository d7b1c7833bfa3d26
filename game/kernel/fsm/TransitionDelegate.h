/*
 * Keeps yes-or-no callbacks in the order they were added, each under an id that Add returns and
 * Remove expects.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace FSM {

using TransitionDelegate = std::function<bool()>;

// A multicast TransitionDelegate: raising it runs every handler and yields the last result.
class TransitionDelegateList {
  public:
    int Add(TransitionDelegate handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    bool Invoke() const {
        bool result = false;
        // Walking a copy lets a handler add or remove handlers while it runs; the change counts
        // from the next call. Answers of true then false give false, and an empty list gives
        // false.
        auto snapshot = handlers_;
        for (auto& [id, h] : snapshot)
            if (h) result = h();
        return result;
    }

  private:
    std::vector<std::pair<int, TransitionDelegate>> handlers_;
    int nextId_ = 1;
};

}  // namespace FSM
