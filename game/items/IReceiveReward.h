#pragma once

// What a paid hint's reward reaches: the puzzle it solves or eases. The map's hint records
// hold their puzzle as an item and hand the reward on through this, so the flow needs nothing
// of the mini-games that implement it.
class IReceiveReward {
  public:
    virtual ~IReceiveReward() = default;
    virtual void ReceiveReward() = 0;
};
