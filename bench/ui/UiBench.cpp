// A menu-sized canvas of 300 elements laid out, batched and drawn, and rich text laid out.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

// Both anchors take the same point, so the position is an offset from one spot of the parent and
// the caller gives the size outright.
GameObject& AddRect(GameObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto& object = GameObject::Create("Element", &parent);
  auto& rt = RectTransform::Of(object);
  rt.anchorMin = rt.anchorMax = anchor;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return object;
}

// 20 rows in a vertical layout, each a panel group with a sliced button, an icon, a radial fill,
// a label and a count: 20 x 15 = 300 elements, like a long list of missions or skins.
void BuildMenu(GameObject& canvas) {
  auto& list = AddRect(canvas, {0.5f, 0.5f}, {0, 0}, {540, 1200});
  // The list's height holds the rows with this gap: 20 x 56 plus 19 x 4 is 1196 of 1200.
  list.AddComponent<VerticalLayoutGroup>().spacing = 4;
  auto box = GeneratedSprites::Find("rounded-box");
  auto icon = GeneratedSprites::Find("gem");
  // A row creates 1 panel, 3 buttons of 4 objects each and 2 trailing elements, 15 in all; the
  // list itself comes on top of the 300.
  for (int row = 0; row < 20; ++row) {
    auto& panel = AddRect(list, {0, 1}, {0, 0}, {540, 56});
    panel.AddComponent<CanvasGroup>().alpha = 0.9f;
    auto& bar = panel.AddComponent<HorizontalLayoutGroup>();
    bar.spacing = 6;
    for (int i = 0; i < 3; ++i) {
      auto& button = AddRect(panel, {0, 1}, {0, 0}, {160, 56});
      auto& image = button.AddComponent<Image>();
      image.sprite = box;
      image.type = ImageType::Sliced;
      auto& glyph = AddRect(button, {0, 0.5f}, {30, 0}, {40, 40}).AddComponent<Image>();
      glyph.sprite = icon;
      auto& fill = AddRect(button, {1, 0.5f}, {-30, 0}, {40, 40}).AddComponent<Image>();
      fill.type = ImageType::Filled;
      // The fill runs from 0.3 in row 0 to 0.68 in row 19, so the radial geometry differs from row
      // to row.
      fill.fillAmount = 0.3f + 0.02f * static_cast<float>(row);
      auto& label = AddRect(button, {0.5f, 0.5f}, {0, 0}, {80, 40}).AddComponent<Text>();
      // The labels run from "Level 0" to "Level 59", so no two buttons share a text.
      label.text = "Level " + std::to_string(row * 3 + i);
      label.fontSize = 18;
      label.alignment = TextAnchor::MiddleCenter;
    }
    AddRect(panel, {0, 1}, {0, 0}, {40, 56}).AddComponent<Text>().text = std::to_string(row);
    AddRect(panel, {0, 1}, {0, 0}, {20, 56}).AddComponent<Image>();
  }
}

// Owns the engine and, on request, an offscreen window, with the menu built and one frame already
// run when the constructor returns. A window that fails to open leaves `window` null, and the
// benchmark that asked for one has to check it.
struct MenuScene {
  explicit MenuScene(bool withWindow) {
    engine = std::make_unique<Engine>(EngineOptions{true, 1.0 / 60});
    if (withWindow) window = Window::Open({"ui bench", 576, 1280, false, true});
    // The fixed size gives the run without a window the same layout area as the one with it.
    UiSystem::Get().SetScreenSizeOverride(glm::vec2(576, 1280));
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    BuildMenu(canvas);
    // Work that happens only in the first frame falls here, outside the timed loops.
    engine->RunFrames(1);
  }
  ~MenuScene() {
    // Members are destroyed in reverse order of declaration, which would close the window first.
    // The explicit resets take the engine down while the window is still open.
    engine.reset();
    window.reset();
  }
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Window> window;
};

void BM_Canvas300LayoutAndBatch(benchmark::State& state) {
  MenuScene scene(false);
  size_t vertices = 0;
  for (auto _ : state) {
    const UiBatcher& batcher = UiSystem::Get().Batch();
    // The size is read again on each pass, so the counter reports the last batch; it is 0 when
    // there is no canvas.
    vertices = batcher.canvases().empty() ? 0 : batcher.canvases()[0].vertices.size();
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_Canvas300LayoutAndBatch)->Unit(benchmark::kMillisecond);

// Argument 1 waits for the picture (on Mesa's software rasteriser that is mostly pixel filling);
// 0 counts what the frame costs the main thread.
void BM_Canvas300LayoutBatchAndDraw(benchmark::State& state) {
  MenuScene scene(true);
  if (!scene.window) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  bool finish = state.range(0) != 0;
  for (auto _ : state) {
    UiSystem::Get().Batch();
    UiSystem::Get().Draw();
    if (finish) glFinish();
  }
  // With argument 0 the loop leaves GL commands pending. They are finished here, after timing has
  // stopped and before the scene is torn down.
  glFinish();
  state.counters["drawCalls"] = UiSystem::Get().lastDrawCalls();
}
BENCHMARK(BM_Canvas300LayoutBatchAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RichTextLayout1000Glyphs(benchmark::State& state) {
  std::string text;
  // The length is taken from the text as written, tags included: a phrase is 89 ASCII characters,
  // so the loop stops after 12 copies, at 1068.
  while (RichText::DecodeUtf8(text).size() < 1000)
    text += "CLAIM <size=80%>x</size>10 <color=#FFCC00>BEST</color> <size=46>PRIZES</size> of the day ";
  auto& font = *Font::Default();
  TextSettings settings{TextAnchor::MiddleCenter, true, 1};
  for (auto _ : state) {
    // Parsing sits inside the loop, so the time covers both splitting the text into runs and
    // placing the glyphs.
    auto runs = RichText::Parse(text, 36);
    auto layout = TextLayout::Layout(font, runs, {0, 0, 540, 1200}, settings);
    benchmark::DoNotOptimize(layout.glyphs.data());
  }
}
BENCHMARK(BM_RichTextLayout1000Glyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
