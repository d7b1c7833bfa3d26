#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine::sdk {

// Opens web and store links for the game: the store page of the game and the publisher's
// "more games" link, which comes from remote configuration and so is outside input. Only
// http, https and the store's own scheme are opened; anything else (file:, javascript:, a
// link with spaces or control characters) is refused with an error line. Every link opened
// is recorded in <data dir>/sdk/links.jsonl; with a desktop opener set (a windowed run) it
// also goes to the desktop's URL opener. One per runtime.
class LinkOpener {
  public:
    static constexpr const char* kFileName = "sdk/links.jsonl";
    using Opener = std::function<bool(const std::string& url)>;

    static LinkOpener& Get();

    // "market" unless set: the scheme of store links ("market://details?id=...").
    void SetStoreScheme(std::string scheme) { storeScheme_ = std::move(scheme); }
    const std::string& storeScheme() const { return storeScheme_; }
    // The window sets the desktop's opener; scenarios and tests clear it to record only.
    void SetDesktopOpener(Opener opener) { desktop_ = std::move(opener); }
    bool HasDesktopOpener() const { return static_cast<bool>(desktop_); }

    // False (with an error line) for a refused link or one the desktop could not open.
    bool Open(const std::string& url);
    // Whether `url` is a link this opener will open.
    bool Allowed(const std::string& url) const;
    // The links opened in this run, in order.
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::string storeScheme_ = "market";
    Opener desktop_;
    std::vector<std::string> opened_;
};

}  // namespace engine::sdk
