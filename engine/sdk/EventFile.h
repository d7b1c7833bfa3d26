#pragma once
#include <filesystem>
#include <string>

namespace engine::sdk {

// A JSON-lines file under the data directory that the SDK stand-ins append their records to.
// Each record is written and flushed on its own, so a killed process keeps every earlier one.
class EventFile {
  public:
    explicit EventFile(std::string fileName) : fileName_(std::move(fileName)) {}
    // Where the file is now: the data directory can change between runs of the tests.
    std::filesystem::path Path() const;
    // False (with one error line per failure) when the line could not be written.
    bool Append(const std::string& line) const;

  private:
    std::string fileName_;
};

}  // namespace engine::sdk
