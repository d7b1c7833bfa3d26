/*
 * Writes and reads PNG files through the stb codecs, with the pixels always held as four tightly
 * packed bytes each.
 */
#include "engine/render/PngFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
// The one place the image codecs are compiled, kept file-local.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <cstring>

namespace engine {

bool PngFile::Write(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    // The encoder gets only a pointer and trusts the sizes, so a vector of another length would be
    // read past its end.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return false;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

bool PngFile::Read(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba) {
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` receives the file's own count and is
    // not used. On failure `rgba` keeps its contents.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine
