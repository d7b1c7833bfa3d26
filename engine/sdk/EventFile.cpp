/*
 * Appends text lines to a file in the data directory, opening it anew for each record so that a
 * changed directory takes effect at once.
 */
#include "engine/sdk/EventFile.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"

namespace engine::sdk {

std::filesystem::path EventFile::Path() const {
    return DataDirectory::Get() / fileName_;
}

bool EventFile::Append(const std::string& line) const {
    const std::filesystem::path path = Path();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Flushing before the test lets a failed write of buffered data show in the stream state.
    out.flush();
    if (out) return true;
    Log::Error("cannot append to " + path.string() + "; the record is lost: " + line);
    return false;
}

}  // namespace engine::sdk
