/*
 * Decides whether a link may be opened, records it and passes it to the desktop opener if one is
 * set. Open runs Allowed first, so a refused link reaches neither the record nor the desktop.
 */
#include "engine/sdk/LinkOpener.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/EventFile.h"

namespace engine::sdk {
namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

LinkOpener& LinkOpener::Get() {
    return Runtime::Current().Get<LinkOpener>();
}

bool LinkOpener::Allowed(const std::string& url) const {
    if (url.empty() || url.size() > 2048) return false;
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        // Refuses spaces, control characters and DEL; without the cast, bytes from 0x80 up would
        // count as negative where char is signed.
        if (c <= ' ' || c == 0x7F) return false;
    }
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    const std::string rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.compare(0, 2, "//") == 0;
    return !storeScheme_.empty() && scheme == Lower(storeScheme_) && rest.size() > 2;
}

bool LinkOpener::Open(const std::string& url) {
    if (!Allowed(url)) {
        Log::Error("links: refused to open \"" + url + "\": only http, https and " + storeScheme_ +
                   " links are opened");
        return false;
    }
    // Recorded before the desktop is asked, so the list also holds links it then fails to open.
    opened_.push_back(url);
    std::error_code ignored;
    std::filesystem::create_directories(DataDirectory::Get() / "sdk", ignored);
    const bool toDesktop = static_cast<bool>(desktop_);
    EventFile(kFileName).Append(nlohmann::json{{"url", url}, {"desktop", toDesktop}}.dump());
    // With no desktop opener, recording is the whole job and Open returns true.
    if (toDesktop && !desktop_(url)) {
        Log::Error("links: the desktop could not open " + url);
        return false;
    }
    return true;
}

}  // namespace engine::sdk
