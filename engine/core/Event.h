#pragma once
#include <cstddef>
#include <functional>

#include "engine/core/HandlerList.h"

namespace engine {

// A multicast notification. Handlers are called in subscription order; one added while the
// event is being raised is first called at the next raise, one removed while it is being
// raised is not called again, in that raise or after.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) { return handlers_.Add(std::move(handler)); }
    void Remove(int id) { handlers_.Remove(id); }
    void Clear() { handlers_.Clear(); }
    size_t Count() const { return handlers_.Count(); }
    void Invoke(Args... args) const {
        handlers_.ForEach([&](const Handler& h) {
            if (h) h(args...);
        });
    }

  private:
    // Raising changes only the walk's bookkeeping, never the handlers a caller sees.
    mutable HandlerList<Handler> handlers_;
};

}  // namespace engine
