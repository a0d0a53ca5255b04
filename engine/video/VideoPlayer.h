#pragma once
// Plays a video file into a texture, looping and silent, at the video's own frame rate on
// unscaled time. The texture has a fixed size (the picture is scaled into it) and is handed to
// the RawImage on the player's object. A file the decoder refuses is never played; one that fails
// while playing stops the player and is reported through `onError`.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class UiTexture;

class VideoPlayer final : public Component {
  COMPONENT_TYPE(VideoPlayer)

 public:
  int textureWidth = 256;
  int textureHeight = 256;
  VideoLimits limits;
  std::function<void(const std::string& reason)> onError;

  // Opens the file, stopped; false, with the reason, when it is refused (the last source is gone).
  bool SetSource(const std::string& path, std::string& error);
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Made at the player's creation, or at first use if its object was never active.
  const std::shared_ptr<UiTexture>& targetTexture();

  void ReadFields(FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowNextPicture();

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<UiTexture> texture_;
  bool playing_ = false;
  double untilNextPicture_ = 0;
};

}  // namespace engine
