/*
 * Turns an MP4 file into an endless run of RGBA pictures of one output size. Open checks the file
 * on disk, then Prepare opens the container, stream and codec; a failure on the way leaves the
 * destructor to free what was made. DecodeNext pulls pictures from the codec, feeding it packets
 * when it asks for more, and hands each picture to Convert for scaling. At the end of the stream
 * it drains the codec and calls Rewind, so the caller sees no end.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

// The demuxers of the MP4 family are one; no other container is opened.
constexpr const char* CONTAINERS = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr const char* CODEC = "mpeg4";
// A file whose packets give no picture for this long is broken, not slow.
constexpr int MAX_PACKETS_PER_PICTURE = 256;
constexpr double MIN_FRAME_RATE = 1;
constexpr double MAX_FRAME_RATE = 60;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// The error_code overloads keep the filesystem calls from throwing, so a file that vanishes
// between the two calls still gives a reason.
bool CheckFile(const std::string& path, const VideoLimits& limits, std::string& error) {
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) return Fail(error, "not a file: " + path);
  const uintmax_t size = std::filesystem::file_size(path, code);
  if (code) return Fail(error, "cannot read " + path + ": " + code.message());
  if (size == 0) return Fail(error, "the file is empty");
  if (size > limits.maxFileBytes)
    return Fail(error, "the file has " + std::to_string(size) + " bytes, more than " +
                           std::to_string(limits.maxFileBytes));
  return true;
}

// Prefers the container's length, counted in microseconds: 12,500,000 gives 12.5 s. The stream's
// own length, in its time base, is the fallback; -1 means unknown and fails the range check in
// Prepare.
double Seconds(const AVFormatContext& format, const AVStream& stream) {
  if (format.duration != AV_NOPTS_VALUE && format.duration > 0)
    return static_cast<double>(format.duration) / AV_TIME_BASE;
  if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0) return stream.duration * av_q2d(stream.time_base);
  return -1;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, int outputWidth, int outputHeight,
                                                 const VideoLimits& limits, std::string& error) {
  if (outputWidth <= 0 || outputHeight <= 0) {
    error = "no picture size to decode into";
    return nullptr;
  }
  // The reasons come back to the caller; the library's own chatter stays out of the log.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
  std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
  decoder->outputWidth_ = outputWidth;
  decoder->outputHeight_ = outputHeight;
  decoder->maxWidth_ = limits.maxWidth;
  decoder->maxHeight_ = limits.maxHeight;
  if (!CheckFile(path, limits, error) || !decoder->Prepare(path, limits, error)) return nullptr;
  return decoder;
}

bool VideoDecoder::Prepare(const std::string& path, const VideoLimits& limits, std::string& error) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", CONTAINERS, 0);
  av_dict_set(&options, "codec_whitelist", CODEC, 0);
  // Naming the demuxer skips probing, so the content cannot choose another one.
  const AVInputFormat* container = av_find_input_format("mp4");
  // The "file:" prefix keeps a path with a colon from being read as a protocol name. The call
  // leaves the entries it did not use in `options`, to be freed whether it succeeds or not.
  const int opened = avformat_open_input(&format_, ("file:" + path).c_str(), container, &options);
  av_dict_free(&options);
  if (opened < 0) return Fail(error, "not an MP4 file: " + AvError(opened));
  if (const int found = avformat_find_stream_info(format_, nullptr); found < 0)
    return Fail(error, "no stream information: " + AvError(found));
  stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (stream_ < 0) return Fail(error, "no video stream");
  const AVStream& stream = *format_->streams[stream_];
  const AVCodecParameters& parameters = *stream.codecpar;
  if (parameters.codec_id != AV_CODEC_ID_MPEG4)
    return Fail(error, std::string("the video codec ") + avcodec_get_name(parameters.codec_id) + " is not allowed");
  sourceWidth_ = parameters.width;
  sourceHeight_ = parameters.height;
  if (sourceWidth_ <= 0 || sourceHeight_ <= 0 || sourceWidth_ > limits.maxWidth || sourceHeight_ > limits.maxHeight)
    return Fail(error, "the picture of " + std::to_string(sourceWidth_) + " x " + std::to_string(sourceHeight_) +
                           " is out of bounds");
  const double seconds = Seconds(*format_, stream);
  if (seconds <= 0 || seconds > limits.maxSeconds)
    return Fail(error, "the length of " + std::to_string(seconds) + " s is out of bounds");
  const AVRational rate = av_guess_frame_rate(format_, format_->streams[stream_], nullptr);
  // Without a usable rate 30 is taken. The clamp keeps a picture's duration between 1/60 s and 1
  // s; at a stated rate of 120 each picture lasts 1/60 s.
  const double framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
  frameDuration_ = 1.0 / std::clamp(framesPerSecond, MIN_FRAME_RATE, MAX_FRAME_RATE);

  const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MPEG4);
  codec_ = codec ? avcodec_alloc_context3(codec) : nullptr;
  if (!codec_) return Fail(error, "no MPEG-4 decoder");
  if (const int copied = avcodec_parameters_to_context(codec_, &parameters); copied < 0)
    return Fail(error, "bad codec parameters: " + AvError(copied));
  codec_->thread_count = 1;
  if (const int started = avcodec_open2(codec_, codec, nullptr); started < 0)
    return Fail(error, "the decoder does not start: " + AvError(started));
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  if (!packet_ || !frame_) return Fail(error, "out of memory");
  return true;
}

// Also runs for a decoder that Prepare gave up on, so some pointers may still be null; these calls
// accept that.
VideoDecoder::~VideoDecoder() {
  sws_freeContext(scaler_);
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

bool VideoDecoder::DecodeNext(std::span<uint8_t> rgba, std::string& error, RowOrder order) {
  if (rgba.size() != static_cast<size_t>(outputWidth_) * outputHeight_ * 4)
    return Fail(error, "the picture buffer has the wrong size");
  // Only packets read from the file count, those of other streams included. Draining and rewinding
  // add nothing, so they need their own checks against looping for ever.
  for (int packets = 0; packets < MAX_PACKETS_PER_PICTURE;) {
    const int received = avcodec_receive_frame(codec_, frame_);
    if (received == 0) {
      const bool converted = Convert(rgba, order, error);
      av_frame_unref(frame_);
      ++picturesSinceStart_;
      return converted;
    }
    if (received == AVERROR_EOF) {
      // In a file with no packets at all the count never grows; without this check it would be
      // rewound endlessly.
      if (picturesSinceStart_ == 0) return Fail(error, "the video holds no picture");
      if (!Rewind(error)) return false;
      continue;
    }
    if (received != AVERROR(EAGAIN)) return Fail(error, "cannot decode: " + AvError(received));
    const int read = av_read_frame(format_, packet_);
    if (read == AVERROR_EOF) {
      // A draining codec answers with a picture or its end, not EAGAIN, so a second end of file in
      // one pass is an error.
      if (draining_) return Fail(error, "the decoder does not end");
      draining_ = true;
      // The null packet starts draining: the codec hands out the pictures it still holds back,
      // then reports its end.
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    if (read < 0) return Fail(error, "cannot read: " + AvError(read));
    ++packets;
    const int sent = packet_->stream_index == stream_ ? avcodec_send_packet(codec_, packet_) : 0;
    av_packet_unref(packet_);
    if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail(error, "cannot decode: " + AvError(sent));
  }
  return Fail(error, "no picture within " + std::to_string(MAX_PACKETS_PER_PICTURE) + " packets");
}

bool VideoDecoder::Convert(std::span<uint8_t> rgba, RowOrder order, std::string& error) {
  // Prepare checked the size stated for the stream, but a decoded picture can have another one, so
  // each is checked again.
  if (frame_->width <= 0 || frame_->height <= 0 || frame_->width > maxWidth_ || frame_->height > maxHeight_)
    return Fail(error, "a picture is out of bounds");
  // Keeps the scaler while the picture's size and format stay the same and replaces it when they
  // change.
  scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                 outputWidth_, outputHeight_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                 nullptr);
  if (!scaler_) return Fail(error, "cannot convert the picture");
  // Bottom row first: the rows are written from the last one up.
  const bool flipped = order == RowOrder::BottomFirst;
  const int stride = outputWidth_ * 4;
  // With a 256 x 256 output a row takes 1024 bytes: flipped, writing starts at byte 255 * 1024 =
  // 261120 and moves back 1024 bytes per row, which mirrors the picture without a second buffer.
  uint8_t* planes[4] = {flipped ? rgba.data() + static_cast<size_t>(outputHeight_ - 1) * stride : rgba.data(), nullptr,
                        nullptr, nullptr};
  int strides[4] = {flipped ? -stride : stride, 0, 0, 0};
  sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
  return true;
}

bool VideoDecoder::Rewind(std::string& error) {
  const int sought = av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
  if (sought < 0) return Fail(error, "cannot start over: " + AvError(sought));
  // After draining, the codec accepts no packets until it is flushed. The count of pictures
  // restarts too, so every pass must give at least one.
  avcodec_flush_buffers(codec_);
  draining_ = false;
  picturesSinceStart_ = 0;
  return true;
}

}  // namespace engine
