#pragma once
#include <string>

// Where a record of type T is kept.
template <class T>
class IData {
  public:
    virtual ~IData() = default;
    // Never empty: a missing or unreadable record comes back with its defaults.
    virtual T LoadData() = 0;
    virtual void Save(const std::string& data) = 0;
};
