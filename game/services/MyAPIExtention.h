#pragma once
#include <string>
#include <string_view>

class MyAPIExtention {
  public:
    // Remote texts are often pasted with Windows line ends; the carriage returns go.
    static std::string CheckCorrect(std::string_view input);
};
