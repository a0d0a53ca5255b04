// The game itself draws levels of three worlds offscreen from a prepared progress file, and the
// end of a won level: the pictures land under the build folder for a look, and the sky they show
// is a palette's background, with the first world's trees beside the track.

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/data/ConfigAsset.h"
#include "gameplay/palette/GamePaletteManager.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  glm::vec3 At(int x, int y) const {
    const uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
};

Picture Load(const fs::path& path) {
  Picture picture;
  int channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (!data) return picture;
  picture.rgba.assign(data, data + picture.width * picture.height * 4);
  stbi_image_free(data);
  return picture;
}

class LooksScreenshot : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetAssetDir(ASSET_DIR);
    dataDir_ = fs::temp_directory_path() / ("tumbleball-looks-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(PicturesDir());
  }
  void TearDown() override { fs::remove_all(dataDir_); }

  static fs::path PicturesDir() { return fs::path(ASSET_DIR).parent_path() / "screenshots"; }

  // "progress.bin": an int32 version, the common level number, its best progress, the bonus level.
  void PrepareProgress(int32_t level) {
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_ / "Saves");
    std::array<int32_t, 4> values{0, level, 0, 1};
    std::ofstream(dataDir_ / "Saves" / "progress.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(values.data()), sizeof(values));
  }
  Picture Shoot(const std::string& name, std::vector<std::string> extra) {
    fs::path picture = PicturesDir() / (name + ".png");
    fs::remove(picture);
    std::vector<std::string> args{testing_support::GameExecutable().string(), "--headless", "--data-dir", dataDir_.string(), "--screenshot",
                                  picture.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(testing_support::RunGame(args), 0);
    return Load(picture);
  }
  // The common palette whose background the top of the picture shows, or -1.
  static int SkyPalette(const Picture& picture, const gameplay::GamePaletteConfig& palettes) {
    glm::vec3 sky = picture.At(picture.width / 2, 2);
    for (size_t i = 0; i < palettes.palettes.size(); ++i)
      if (glm::distance(sky, glm::vec3(palettes.palettes[i].backgroundColor)) < 0.02f) return static_cast<int>(i);
    return -1;
  }
  // Dark green pixels in the outer strips, where the first world's trees stand.
  static int TreePixels(const Picture& picture) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        if (x > picture.width / 8 && x < picture.width * 7 / 8) continue;
        glm::vec3 c = picture.At(x, y);
        if (c.g > 1.8f * c.r && c.g > 1.8f * c.b && c.g < 0.65f) ++count;
      }
    return count;
  }

  fs::path dataDir_;
};

TEST_F(LooksScreenshot, LevelsOfThreeWorldsShowAPalettesSkyAndTheFirstWorldItsTrees) {
  auto palettes = engine::LoadConfigAsset<gameplay::GamePaletteConfig>("config/GamePalettes.json");
  ASSERT_TRUE(palettes);
  for (int32_t level : {2, 12, 22}) {
    SCOPED_TRACE("level " + std::to_string(level));
    PrepareProgress(level);
    Picture picture = Shoot("Level" + std::to_string(level), {"--frames", "200"});
    ASSERT_GT(picture.width, 0);
    int sky = SkyPalette(picture, *palettes);
    EXPECT_GE(sky, 0);
    // The first level of a process above level 1 never gets the palette at index 0.
    EXPECT_NE(sky, 0);
    if (level == 2) {
      EXPECT_GT(TreePixels(picture), 50);
    }
  }
}

TEST_F(LooksScreenshot, TheEndOfAWonLevelIsDrawn) {
  fs::path replay = testing_support::ReplayFile("WinLevel1.txt");
  Picture picture = Shoot("WinLevel1", {"--frames", "1800", "--replay", replay.string()});
  EXPECT_GT(picture.width, 0);
}

}  // namespace
