#pragma once

// Development logging, switched off: monster and hint code keep their calls, which cost
// nothing here.
class DebugExtensions {
  public:
    template <class Message>
    static void DebugLog(const Message&) {}
};
