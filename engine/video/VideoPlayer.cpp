/*
 * Feeds decoded pictures into a texture at the pace of a countdown. SetSource makes the decoder
 * for the texture's size, Play shows a picture at once, and OnFrame takes the elapsed time off the
 * countdown, which each shown picture raises by its duration.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTexture.h"

namespace engine {

namespace {
// After a stall the video skips ahead rather than decoding every picture it missed.
constexpr int MAX_PICTURES_PER_FRAME = 2;
}  // namespace

void VideoPlayer::ReadFields(FieldReader& fields) {
  fields.Read("textureWidth", textureWidth);
  fields.Read("textureHeight", textureHeight);
}

void VideoPlayer::OnCreate() { targetTexture(); }

const std::shared_ptr<UiTexture>& VideoPlayer::targetTexture() {
  if (!texture_) {
    // The size is fixed here; later changes to the fields have no effect. The RawImage is given
    // the texture only at this moment.
    texture_ = std::make_shared<UiTexture>(std::max(1, textureWidth), std::max(1, textureHeight));
    if (auto* image = gameObject().GetComponent<RawImage>()) image->texture = texture_;
  }
  return texture_;
}

bool VideoPlayer::SetSource(const std::string& path, std::string& error) {
  Stop();
  const UiTexture& texture = *targetTexture();
  decoder_ = VideoDecoder::Open(path, texture.width(), texture.height(), limits, error);
  return decoder_ != nullptr;
}

void VideoPlayer::Play() {
  if (!decoder_ || playing_) return;
  playing_ = true;
  ShowNextPicture();
}

// Keeps the decoder and its position, so Play goes on with the next picture, not the first.
void VideoPlayer::Stop() {
  playing_ = false;
  untilNextPicture_ = 0;
}

void VideoPlayer::OnFrame() {
  if (!playing_) return;
  untilNextPicture_ -= Engine::Get().clock().unscaledDeltaTime();
  // A failed picture stops playback and drops the decoder, hence the test of `playing_` on each
  // round.
  for (int shown = 0; playing_ && untilNextPicture_ <= 0 && shown < MAX_PICTURES_PER_FRAME; ++shown)
    ShowNextPicture();
  // Lateness is capped at one picture: at 30 per second, a countdown of -0.9 s becomes -0.033 s.
  if (decoder_) untilNextPicture_ = std::max(untilNextPicture_, -decoder_->frameDuration());
}

void VideoPlayer::ShowNextPicture() {
  std::string error;
  // A UI texture's first row is its bottom one.
  if (!decoder_->DecodeNext(texture_->pixels(), error, VideoDecoder::RowOrder::BottomFirst)) {
    Stop();
    decoder_.reset();
    if (onError) onError(error);
    return;
  }
  texture_->MarkChanged();
  untilNextPicture_ += decoder_->frameDuration();
}

}  // namespace engine
