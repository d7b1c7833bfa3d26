#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast notification. Handlers are called in subscription order; a handler added or
// removed while the event is being raised takes effect from the next raise.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
    }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& [id, h] : snapshot)
            if (h) h(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
