/*
 * Paints the small, large and share icons in memory and checks hand-picked pixels, then writes the
 * icon files to a folder of its own and reads back their first bytes. Pixels are four bytes each
 * with alpha last, so index 3 below is the opacity. The coordinates belong to the sizes asked for,
 * so a change of size or layout has to move them too.
 */
#include "tools/icongen/core/IconPainter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

using icongen::RgbaImage;

TEST(IconPainterTest, SmallIconIsAWhiteSilhouetteWithSoftEdges) {
  RgbaImage icon = icongen::PaintSmallIcon(96);
  ASSERT_EQ(icon.rgba.size(), 96u * 96u * 4u);
  int opaque = 0, clear = 0, edge = 0;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const uint8_t* p = icon.At(x, y);
      // The AND of the three channels is 255 just when each of them is, so fully clear pixels must
      // be white as well.
      ASSERT_EQ(p[0] & p[1] & p[2], 255) << x << "," << y;  // the platform tints it by alpha only
      if (p[3] == 255) ++opaque;
      else if (p[3] == 0) ++clear;
      else ++edge;
    }
  }
  // Of 9216 pixels, more than 921 must be solid and more than 3072 clear, which rules out a blank
  // or a filled square.
  EXPECT_GT(opaque, 96 * 96 / 10);
  EXPECT_GT(clear, 96 * 96 / 3);
  EXPECT_GT(edge, 0);
  EXPECT_EQ(icon.At(0, 0)[3], 0);
  EXPECT_EQ(icon.At(58, 48)[3], 255);  // the ball's middle
}

TEST(IconPainterTest, LargeIconIsAnOpaqueRoundedSquareAndRepeats) {
  RgbaImage icon = icongen::PaintLargeIcon(256);
  EXPECT_EQ(icon.At(0, 0)[3], 0);       // rounded corner
  EXPECT_EQ(icon.At(128, 10)[3], 255);  // inside the square
  const uint8_t* ball = icon.At(154, 128);
  const uint8_t* ground = icon.At(128, 240);
  EXPECT_GT(ball[2], ground[2] + 100);  // a pale ball on the warm ground
  EXPECT_EQ(icongen::PaintLargeIcon(256).rgba, icon.rgba);
}

TEST(IconPainterTest, TheIconsAreWrittenAsPngAndTheSharePictureAsJpeg) {
  auto dir = std::filesystem::temp_directory_path() / ("tumbleball-icons-" + std::to_string(::getpid()));
  ASSERT_TRUE(icongen::WriteIcons(dir));
  std::ifstream jpg(dir / "Icon.jpg", std::ios::binary);
  EXPECT_EQ(jpg.get(), 0xFF);
  EXPECT_EQ(jpg.get(), 0xD8);
  RgbaImage share = icongen::PaintShareIcon(128);
  EXPECT_EQ(share.At(0, 0)[0], 255);  // the rounded corner turns white
  EXPECT_EQ(share.At(0, 0)[3], 255);
  for (const char* name : {"icon_small.png", "icon_large.png"}) {
    std::ifstream in(dir / "notifications" / name, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n") << name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
