/*
 * Reads the bound framebuffer into a top-row-first RGBA image and encodes it as PNG. Capture needs
 * the GL context; SavePng uses neither GL nor the log, so ScreenCapture can run it on a worker.
 */
#include "engine/render/Screenshot.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

// Kept private to this file so another module may use its own copy of the writer.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// Outside the picture the answer is transparent black. In an image 4 wide, pixel (1, 2) starts at
// byte (2 * 4 + 1) * 4 = 36.
std::array<uint8_t, 4> ScreenImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

namespace Screenshot {

// Negative sizes are logged and give an empty image; a zero size gives one without pixels, which
// SavePng refuses.
ScreenImage Capture(int width, int height) {
  if (width < 0 || height < 0) {
    Log::Error("Cannot capture a screenshot of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    return {};
  }
  ScreenImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> bottomFirst(image.rgba.size());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  const size_t row = static_cast<size_t>(width) * 4;
  // OpenGL returns the bottom row first, so rows are copied in reverse: with height 3, row 0 comes
  // from row 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomFirst.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row), row,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
  return image;
}

namespace {
// The encoder may deliver its output in pieces, so each is appended to the vector passed as
// context.
void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(context);
  const auto* first = static_cast<const uint8_t*>(data);
  bytes->insert(bytes->end(), first, first + size);
}
}  // namespace

// Encoded in memory and written through a temporary file, so a reader polling for the file
// never sees half a picture.
FileResult SavePng(const ScreenImage& image, const std::string& path) {
  std::vector<uint8_t> png;
  // The size check comes before the encoder, which would otherwise read past a short pixel buffer.
  bool encoded = image.width > 0 && image.height > 0 &&
                 image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4 &&
                 stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                                        image.width * 4);
  return encoded ? WriteFileAtomically(path, png) : FileResult::Failure("nothing to encode");
}

// Logs the failure itself, so it belongs on the main thread, unlike SavePng.
bool WritePng(const ScreenImage& image, const std::string& path) {
  FileResult written = SavePng(image, path);
  if (!written.ok) {
    Log::Error("Cannot write the screenshot " + path + ": " + written.error);
    return false;
  }
  return true;
}

}  // namespace Screenshot
}  // namespace engine
