/*
 * Paints pictures one at a time into a reused RGBA buffer, converts each to the encoder's pixel
 * format and muxes the resulting packets into an MP4 file. WriteVideo takes an Encoding through a
 * fixed order: Start once, Encode with rising indexes, then Finish, which drains the encoder and
 * writes the trailer. A step that fails returns false with the reason in error, and WriteVideo
 * stops there. The destructor releases the libav objects on success and failure alike.
 */
#include "tools/videogen/core/VideoWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace videogen {

namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Owns every libav object of one encoding.
class Encoding {
 public:
  // Also runs after a Start that stopped half way: the pointers begin as null, and the libav free
  // functions accept null. The stream is not freed here because it belongs to format_.
  ~Encoding() {
    // The file handle hangs on format_, so it must be closed before the context is freed.
    if (format_ && format_->pb) avio_closep(&format_->pb);
    avformat_free_context(format_);
    avcodec_free_context(&codec_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    sws_freeContext(scaler_);
  }

  bool Start(const std::string& path, const VideoSpec& spec, std::string& error) {
    spec_ = spec;
    const AVCodec* encoder = avcodec_find_encoder_by_name(spec.encoder.c_str());
    if (!encoder) return Fail(error, "no encoder " + spec.encoder);
    if (avformat_alloc_output_context2(&format_, nullptr, "mp4", path.c_str()) < 0 || !format_)
      return Fail(error, "no MP4 muxer");
    format_->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(format_, nullptr);
    codec_ = avcodec_alloc_context3(encoder);
    if (!stream || !codec_) return Fail(error, "out of memory");
    codec_->width = spec.width;
    codec_->height = spec.height;
    codec_->time_base = {1, spec.framesPerSecond};
    codec_->framerate = {spec.framesPerSecond, 1};
    // Takes the first pixel format the encoder lists; Encode's scaler converts to the same one.
    codec_->pix_fmt = encoder->pix_fmts ? encoder->pix_fmts[0] : AV_PIX_FMT_YUV420P;
    codec_->bit_rate = spec.bitRate;
    // One group of pictures spans a second: 24 frames at 24 frames per second.
    codec_->gop_size = spec.framesPerSecond;
    // Without B-frames the packets leave the encoder in display order.
    codec_->max_b_frames = 0;
    codec_->thread_count = 1;
    codec_->flags |= AV_CODEC_FLAG_BITEXACT;
    // MP4 keeps the codec's setup data in the file header instead of the packets. The encoder
    // reads this flag when it opens, so it must be set before avcodec_open2.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int opened = avcodec_open2(codec_, encoder, nullptr); opened < 0)
      return Fail(error, "cannot start " + spec.encoder + ": " + AvError(opened));
    // Must follow avcodec_open2, which fills in the setup data copied here.
    avcodec_parameters_from_context(stream->codecpar, codec_);
    stream->time_base = codec_->time_base;
    stream_ = stream;
    if (int file = avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE); file < 0)
      return Fail(error, "cannot write " + path + ": " + AvError(file));
    AVDictionary* options = nullptr;
    av_dict_set(&options, "fflags", "+bitexact", 0);
    const int header = avformat_write_header(format_, &options);
    // The muxer leaves options it did not use in the dictionary, so it is freed whether or not the
    // header was written.
    av_dict_free(&options);
    if (header < 0) return Fail(error, "cannot write the header: " + AvError(header));
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_) return Fail(error, "out of memory");
    frame_->format = codec_->pix_fmt;
    frame_->width = spec.width;
    frame_->height = spec.height;
    // Allocates by the format and size set just above, so those must come first.
    if (av_frame_get_buffer(frame_, 0) < 0) return Fail(error, "out of memory");
    scaler_ = sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGBA, spec.width, spec.height, codec_->pix_fmt,
                             SWS_BILINEAR | SWS_BITEXACT, nullptr, nullptr, nullptr);
    return scaler_ ? true : Fail(error, "cannot convert pictures");
  }

  bool Encode(int index, const std::vector<uint8_t>& rgba, std::string& error) {
    // The encoder may still hold a reference to the previous picture. This gives the frame a
    // buffer of its own in that case, so the conversion below cannot overwrite pixels still in
    // use.
    if (av_frame_make_writable(frame_) < 0) return Fail(error, "out of memory");
    const uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    // Rows are tightly packed at 4 bytes a pixel: a width of 256 gives 1024 bytes a row.
    const int strides[4] = {spec_.width * 4, 0, 0, 0};
    sws_scale(scaler_, planes, strides, 0, spec_.height, frame_->data, frame_->linesize);
    // Counted in ticks of the codec's time base, one per frame: index 36 at 24 frames per second
    // is 1.5 s.
    frame_->pts = index;
    return Send(frame_, error);
  }

  bool Finish(std::string& error) {
    // A null frame tells the encoder that no more input follows, so it hands out the packets it
    // still holds. They must be written before the trailer, and no picture can be encoded
    // afterwards.
    if (!Send(nullptr, error)) return false;
    const int trailer = av_write_trailer(format_);
    return trailer < 0 ? Fail(error, "cannot finish the file: " + AvError(trailer)) : true;
  }

 private:
  static bool Fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
  }

  // Passes one frame in and writes every packet that is ready, which may be none. EAGAIN means the
  // encoder wants more input and EOF that it is drained, so both count as success.
  bool Send(AVFrame* frame, std::string& error) {
    if (int sent = avcodec_send_frame(codec_, frame); sent < 0) return Fail(error, "cannot encode: " + AvError(sent));
    for (;;) {
      const int received = avcodec_receive_packet(codec_, packet_);
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
      if (received < 0) return Fail(error, "cannot encode: " + AvError(received));
      // The muxer may replace the stream's time base when it writes the header. If it chose
      // 1/12288 for 24 frames per second, frame 3 would become tick 1536.
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      // Takes over the packet's data and leaves packet_ blank, ready for the next receive.
      const int written = av_interleaved_write_frame(format_, packet_);
      if (written < 0) return Fail(error, "cannot write: " + AvError(written));
    }
  }

  VideoSpec spec_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVStream* stream_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
};

}  // namespace

bool WriteVideo(const std::string& path, const VideoSpec& spec, const Painter& paint, std::string& error) {
  av_log_set_level(AV_LOG_ERROR);
  Encoding encoding;
  if (!encoding.Start(path, spec, error)) return false;
  // The cast makes the whole product size_t; 256 by 256 gives 262144 bytes. The buffer is not
  // cleared between frames, so a painter finds the previous picture in it.
  std::vector<uint8_t> rgba(static_cast<size_t>(spec.width) * spec.height * 4);
  for (int frame = 0; frame < spec.frameCount; ++frame) {
    paint(frame, rgba);
    if (!encoding.Encode(frame, rgba, error)) return false;
  }
  return encoding.Finish(error);
}

}  // namespace videogen
