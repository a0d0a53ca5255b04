#pragma once
// Decodes a short video file picture by picture into RGBA of a fixed size, starting over after
// the last picture. Only what the game's own video tool writes is opened: a local file (no other
// protocol, no reference to another file) in the MP4 container whose video is MPEG-4 Part 2,
// within the size, picture and length limits. Anything else, and any file that fails while
// decoding, is refused with a reason; nothing is thrown.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;
struct SwsContext;

namespace engine {

struct VideoLimits {
  uintmax_t maxFileBytes = 32 * 1024 * 1024;
  int maxWidth = 1280;
  int maxHeight = 1280;
  double maxSeconds = 120;
};

class VideoDecoder {
 public:
  // Absent, with the reason in `error`, when the file is refused.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path, int outputWidth, int outputHeight,
                                            const VideoLimits& limits, std::string& error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int sourceWidth() const { return sourceWidth_; }
  int sourceHeight() const { return sourceHeight_; }
  double frameDuration() const { return frameDuration_; }

  enum class RowOrder { TopFirst, BottomFirst };

  // The next picture, scaled into `rgba` (outputWidth * outputHeight * 4 bytes).
  bool DecodeNext(std::span<uint8_t> rgba, std::string& error, RowOrder order = RowOrder::TopFirst);

 private:
  VideoDecoder() = default;
  bool Prepare(const std::string& path, const VideoLimits& limits, std::string& error);
  bool Convert(std::span<uint8_t> rgba, RowOrder order, std::string& error);
  bool Rewind(std::string& error);

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int maxWidth_ = 0;
  int maxHeight_ = 0;
  double frameDuration_ = 1.0 / 30.0;
  bool draining_ = false;
  int picturesSinceStart_ = 0;
};

}  // namespace engine
