#pragma once
#include <memory>
#include <string>

namespace engine {

class Picture;

// Pictures painted at start-up, kept on disk so that a start after the first reads them back
// instead of painting them again. Off until a folder is set (the app sets one in its data
// folder; tests paint afresh). Each build of the game keeps its own: the files sit in a folder
// named after the running executable's size and time, and the folders of other builds are
// removed when the folder is set. A file that is missing, unreadable or of another size is
// painted again and written anew, by a rename, so a start killed mid-write leaves no half file.
class PictureCache {
  public:
    static void SetFolder(const std::string& folder);
    static bool enabled();
    // The picture kept under `name` if it is there at this size, else null.
    static std::shared_ptr<Picture> Load(const std::string& name, int width, int height);
    static void Store(const Picture& picture);
};

}  // namespace engine
