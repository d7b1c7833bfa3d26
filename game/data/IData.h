#pragma once
#include <string>

// Where a record of type T is kept.
template <class T>
class IData {
  public:
    virtual ~IData() = default;
    // Never empty: a missing or unreadable record comes back with its defaults.
    virtual T LoadData() = 0;
    // True once the text is safely stored; false when the store refused it for now.
    virtual bool Save(const std::string& data) = 0;
};
