// The grey view in the game itself: C pressed over the first level's start menu turns the whole
// picture grey, the world and the interface seen through the interface camera alike.

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

TEST(GrayscaleScreenshot, CTurnsTheWorldAndTheMenusGrey) {
  fs::path dataDir = fs::temp_directory_path() / ("tumbleball-grey-" + std::to_string(getpid()));
  fs::remove_all(dataDir);
  fs::path out = fs::path(ASSET_DIR).parent_path() / "screenshots";
  fs::create_directories(out);
  fs::path picture = out / "Grayscale.png";
  fs::remove(picture);
  ASSERT_EQ(testing_support::RunGame({testing_support::GameExecutable().string(), "--headless", "--frames", "180",
                                      "--data-dir", dataDir.string(), "--screenshot", picture.string(), "--replay",
                                      testing_support::ReplayFile("ToggleGrayscale.txt").string()}),
            0);
  fs::remove_all(dataDir);
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(picture.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  int coloured = 0;
  for (int i = 0; i < width * height; ++i) {
    const stbi_uc* p = pixels + 3 * i;
    if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 2) ++coloured;
  }
  stbi_image_free(pixels);
  EXPECT_EQ(coloured, 0) << "of " << width * height << " pixels";
}

}  // namespace
