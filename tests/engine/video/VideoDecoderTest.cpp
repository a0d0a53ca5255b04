// Videos our tool writes decode to its colours and loop; anything else is refused.

#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tools/videogen/core/VideoWriter.h"

namespace {

using engine::VideoDecoder;
using engine::VideoLimits;

constexpr int SIZE = 64;
// The four quadrants' colours: top left, top right, bottom left, bottom right.
constexpr uint8_t COLOURS[4][3] = {{220, 40, 40}, {40, 200, 60}, {40, 60, 220}, {240, 240, 240}};

// The first argument is ignored, so all pictures of a video look the same and a test can compare
// any of them with COLOURS.
void PaintQuadrants(int, std::span<uint8_t> rgba) {
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      // Each comparison counts as 0 or 1, so x = 48, y = 16 gives 0 * 2 + 1 = 1, the top right.
      // Row 0 is the top row.
      const uint8_t* colour = COLOURS[(y >= SIZE / 2) * 2 + (x >= SIZE / 2)];
      uint8_t* pixel = &rgba[(static_cast<size_t>(y) * SIZE + x) * 4];
      pixel[0] = colour[0], pixel[1] = colour[1], pixel[2] = colour[2], pixel[3] = 255;
    }
}

class VideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side from sharing, and deleting, each
    // other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("video-decoder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& encoder = "mpeg4", int frames = 6) {
    videogen::VideoSpec spec;
    spec.width = SIZE;
    spec.height = SIZE;
    spec.frameCount = frames;
    spec.encoder = encoder;
    std::string error;
    const std::string path = (folder_ / name).string();
    // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
    // function that returns a string.
    EXPECT_TRUE(videogen::WriteVideo(path, spec, PaintQuadrants, error)) << error;
    return path;
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    const std::string path = (folder_ / name).string();
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder_;
};

void ExpectColour(const std::vector<uint8_t>& rgba, int x, int y, const uint8_t* colour, const char* where) {
  const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * SIZE + x) * 4];
  // Lossy coding and colour conversion shift the channels a little, so 24 steps are allowed. The
  // quadrants' colours lie much further apart than that in at least one channel, so they can't be
  // mistaken for each other.
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(pixel[channel], colour[channel], 24) << where;
  EXPECT_EQ(pixel[3], 255) << where;
}

TEST_F(VideoDecoderTest, APictureHasTheToolsColoursInEitherRowOrder) {
  std::string error;
  auto decoder = VideoDecoder::Open(Write("quadrants.mp4"), SIZE, SIZE, {}, error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_EQ(decoder->sourceWidth(), SIZE);
  EXPECT_NEAR(decoder->frameDuration(), 1.0 / 24, 1e-6);
  std::vector<uint8_t> rgba(SIZE * SIZE * 4);
  ASSERT_TRUE(decoder->DecodeNext(rgba, error)) << error;
  // 16 and 48 are the middles of the quadrants, well away from the edges where compression blends
  // colours.
  ExpectColour(rgba, 16, 16, COLOURS[0], "top left");
  ExpectColour(rgba, 48, 16, COLOURS[1], "top right");
  ExpectColour(rgba, 16, 48, COLOURS[2], "bottom left");
  ExpectColour(rgba, 48, 48, COLOURS[3], "bottom right");
  // Decodes the next picture, which shows the same quadrants. With the bottom row first, row 16 of
  // the buffer lies in the lower half.
  ASSERT_TRUE(decoder->DecodeNext(rgba, error, VideoDecoder::RowOrder::BottomFirst)) << error;
  ExpectColour(rgba, 16, 16, COLOURS[2], "first row is the bottom");
}

TEST_F(VideoDecoderTest, TheVideoStartsOverAfterItsLastPicture) {
  std::string error;
  auto decoder = VideoDecoder::Open(Write("loop.mp4", "mpeg4", 4), 16, 16, {}, error);
  ASSERT_TRUE(decoder) << error;
  // The buffer matches the output size asked for in Open, 16 x 16, not the 64 x 64 of the source.
  std::vector<uint8_t> rgba(16 * 16 * 4);
  // Thirteen pictures from a video of four pass its end three times.
  for (int picture = 0; picture < 13; ++picture) ASSERT_TRUE(decoder->DecodeNext(rgba, error)) << picture << error;
}

TEST_F(VideoDecoderTest, FilesNotOfTheToolsKindAreRefused) {
  // Written before the table below, where several cases open good.mp4 again by its path.
  const std::string good = Read(Write("good.mp4"));
  // A fixed seed gives the same noise on each run.
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  VideoLimits small;
  // One byte less than the file has, so the limit is missed by the smallest possible amount.
  small.maxFileBytes = good.size() - 1;
  VideoLimits narrow;
  narrow.maxWidth = SIZE / 2;
  VideoLimits brief;
  // Six pictures at 24 per second last 0.25 s.
  brief.maxSeconds = 0.05;
  struct Case {
    const char* name;
    std::string path;
    VideoLimits limits;
  };
  // The last three cases use the intact video and differ only in their limits, so the limit alone
  // must cause the refusal. The playlist has an .mp4 name but points to that same good video, so
  // it must be judged by its own content and not followed. The other codec holds the same pictures
  // from the same writer.
  const Case cases[] = {
      {"missing", (folder_ / "none.mp4").string(), {}},
      {"folder", folder_.string(), {}},
      {"empty", Put("empty.mp4", ""), {}},
      {"cut", Put("cut.mp4", good.substr(0, good.size() / 2)), {}},
      {"random", Put("random.mp4", noise), {}},
      {"playlist", Put("list.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + (folder_ / "good.mp4").string() + "\n"), {}},
      {"another codec", Write("jpeg.mp4", "mjpeg"), {}},
      {"larger than allowed", (folder_ / "good.mp4").string(), small},
      {"wider than allowed", (folder_ / "good.mp4").string(), narrow},
      {"longer than allowed", (folder_ / "good.mp4").string(), brief},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(VideoDecoder::Open(c.path, SIZE, SIZE, c.limits, error)) << c.name;
    // A refusal must also give a reason, so an empty decoder without a message fails too.
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
