#pragma once

// What the aiming code knows of a usable map object: it can be clicked.
class IItems {
  public:
    virtual ~IItems() = default;
    virtual void ClickItems() = 0;
};
