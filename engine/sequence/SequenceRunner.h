#pragma once
#include <memory>
#include <vector>

#include "engine/sequence/Sequence.h"

namespace engine {

class GameObject;

// Resumes the runtime's sequences at their points of the frame.
class SequenceRunner {
  public:
    SequenceHandle Start(Behaviour* owner, Sequence sequence);
    std::shared_ptr<SequenceState> StartChild(const std::shared_ptr<SequenceState>& parent,
                                              Sequence sequence);
    void Stop(const std::shared_ptr<SequenceState>& state);
    // Stops every sequence whose owner is gone or no longer active in the hierarchy.
    void StopInactiveOwners();
    void StopOwnedBy(const Behaviour* owner);
    // Step 6 of the frame: timed, frame and predicate waits.
    void ResumeUpdateWaits();
    // Step 9: end-of-frame waits.
    void ResumeEndOfFrameWaits();
    size_t RunningCount() const;
    void StopAll();

  private:
    bool Ready(const SequenceState& s) const;
    void Resume(const std::shared_ptr<SequenceState>& s);
    void Finish(const std::shared_ptr<SequenceState>& s);
    void Compact();

    std::vector<std::shared_ptr<SequenceState>> running_;
};

}  // namespace engine
