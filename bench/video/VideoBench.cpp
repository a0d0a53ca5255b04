// The promoted game's video on the start screen: one picture decoded and converted, and with its
// upload and the canvas drawn. The player shows 24 pictures a second, so at 60 frames a second
// a frame pays for at most one picture.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTexture.h"
#include "engine/video/VideoDecoder.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

constexpr int SIZE = 256;
const std::string VIDEO = std::string(ASSET_DIR) + "/Lumora/harbour-hop.mp4";

void BM_VideoPictureDecodeAndConvert(benchmark::State& state) {
  std::string error;
  auto decoder = VideoDecoder::Open(VIDEO, SIZE, SIZE, {}, error);
  if (!decoder) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<uint8_t> rgba(SIZE * SIZE * 4);
  for (auto _ : state) {
    if (!decoder->DecodeNext(rgba, error, VideoDecoder::RowOrder::BottomFirst)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(rgba.data());
  }
}
BENCHMARK(BM_VideoPictureDecodeAndConvert)->Unit(benchmark::kMillisecond);

// Decode, convert, upload and draw the canvas that holds only the video, waiting for the GPU.
void BM_VideoPictureDecodeConvertAndUpload(benchmark::State& state) {
  auto engine = std::make_unique<Engine>(EngineOptions{true, 1.0 / 60});
  auto window = Window::Open({"video bench", 576, 1280, false, true});
  if (!window) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  UiSystem::Get().SetScreenSizeOverride(glm::vec2(576, 1280));
  auto& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  auto& video = GameObject::Create("Video", &canvas);
  RectTransform::Of(video).sizeDelta = {168, 168};
  auto texture = std::make_shared<UiTexture>(SIZE, SIZE);
  video.AddComponent<RawImage>().texture = texture;
  engine->RunFrames(1);
  std::string error;
  auto decoder = VideoDecoder::Open(VIDEO, SIZE, SIZE, {}, error);
  if (!decoder) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    if (!decoder->DecodeNext(texture->pixels(), error, VideoDecoder::RowOrder::BottomFirst))
      state.SkipWithError(error.c_str());
    texture->MarkChanged();
    UiSystem::Get().Batch();
    UiSystem::Get().Draw();
    glFinish();
  }
  engine.reset();
  window.reset();
}
BENCHMARK(BM_VideoPictureDecodeConvertAndUpload)->Unit(benchmark::kMillisecond);

}  // namespace
