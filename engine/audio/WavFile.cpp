/*
 * Converts between WAVE bytes and clips. ReadWav walks the chunks with a bounds-keeping cursor,
 * needs the format chunk before the data chunk, and returns at the first data chunk, so nothing
 * after that is looked at. WriteWav builds the whole file in memory behind a fixed 44-byte header.
 */
#include "engine/audio/WavFile.h"

#include <optional>
#include <string_view>

namespace engine {

namespace {

constexpr uint16_t PCM_FORMAT = 1;
constexpr uint16_t BITS_PER_SAMPLE = 16;
constexpr int32_t MAX_SAMPLE_RATE = 384000;

// Reads forward through bytes it does not own, so they must outlive it. The offset never passes
// the end as long as callers of Take compare the count with remaining() first; the other reads
// check for themselves and leave the offset alone on failure.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t remaining() const { return bytes_.size() - offset_; }
  bool Skip(size_t count) {
    if (count > remaining()) return false;
    offset_ += count;
    return true;
  }
  std::optional<std::string_view> Tag() {
    if (remaining() < 4) return std::nullopt;
    std::string_view tag(reinterpret_cast<const char*>(bytes_.data() + offset_), 4);
    offset_ += 4;
    return tag;
  }
  std::optional<uint32_t> U32() {
    if (remaining() < 4) return std::nullopt;
    const uint8_t* p = bytes_.data() + offset_;
    offset_ += 4;
    // Little-endian whatever the machine's byte order: 44 AC 00 00 in hex gives 44100.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
  }
  std::optional<uint16_t> U16() {
    if (remaining() < 2) return std::nullopt;
    const uint8_t* p = bytes_.data() + offset_;
    offset_ += 2;
    return static_cast<uint16_t>(p[0] | p[1] << 8);
  }
  std::span<const uint8_t> Take(size_t count) {
    auto part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

struct Format {
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
};

int16_t SampleAt(std::span<const uint8_t> data, size_t index) {
  // The cast to 16 bits restores the sign: bytes FF FF make 65535, which becomes -1.
  return static_cast<int16_t>(data[index * 2] | data[index * 2 + 1] << 8);
}

// Returns the error text, or nothing on success, and fills in the format only on success. The
// cursor is a copy limited to the chunk's body, so a short chunk cannot read into the next one,
// and extra bytes at its end are ignored.
std::optional<std::string> ReadFormat(ByteCursor chunk, Format& format) {
  auto audioFormat = chunk.U16();
  auto channels = chunk.U16();
  auto sampleRate = chunk.U32();
  // The 6 skipped bytes are the byte rate and block alignment, which follow from the other fields.
  if (!audioFormat || !channels || !sampleRate || !chunk.Skip(6)) return "format chunk too short";
  auto bits = chunk.U16();
  if (!bits) return "format chunk too short";
  if (*audioFormat != PCM_FORMAT || *bits != BITS_PER_SAMPLE) return "not 16-bit PCM";
  if (*channels != 1 && *channels != 2) return "not mono or stereo";
  // The upper limit also lets the rate fit the clip's signed 32-bit field.
  if (*sampleRate == 0 || *sampleRate > MAX_SAMPLE_RATE) return "sample rate out of range";
  format = {*channels, *sampleRate};
  return std::nullopt;
}

void Append(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }
void Append(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::variant<AudioClip, std::string> ReadWav(std::span<const uint8_t> bytes, std::string name) {
  ByteCursor cursor(bytes);
  auto riff = cursor.Tag();
  auto riffSize = cursor.U32();
  auto wave = cursor.Tag();
  if (!riff || *riff != "RIFF" || !riffSize || !wave || *wave != "WAVE") return std::string("not a RIFF WAVE file");
  std::optional<Format> format;
  while (cursor.remaining() > 0) {
    auto tag = cursor.Tag();
    auto size = cursor.U32();
    // This comparison is what makes the unchecked Take below valid.
    if (!tag || !size || *size > cursor.remaining()) return std::string("chunk runs past the end of the file");
    std::span<const uint8_t> body = cursor.Take(*size);
    if (*size % 2 == 1) cursor.Skip(1);  // chunks are padded to even sizes; a missing pad byte ends the file
    if (*tag == "fmt ") {
      Format read;
      if (auto error = ReadFormat(ByteCursor(body), read)) return *error;
      format = read;
    } else if (*tag == "data") {
      if (!format) return std::string("data before its format chunk");
      size_t frameBytes = 2u * format->channels;
      // Rounds down, so an incomplete last frame is dropped: 10 bytes of stereo at 4 bytes a frame
      // give 2 frames.
      size_t frames = body.size() / frameBytes;
      AudioClip clip;
      clip.name = std::move(name);
      clip.sampleRate = static_cast<int32_t>(format->sampleRate);
      clip.samples.resize(frames);
      for (size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (size_t c = 0; c < format->channels; ++c) sum += SampleAt(body, i * format->channels + c);
        // The sum is an int, so two samples cannot overflow it. The average rounds toward zero:
        // 100 and -301 give -100.
        clip.samples[i] = static_cast<int16_t>(sum / format->channels);
      }
      return clip;
    }
  }
  return std::string("no data chunk");
}

std::vector<uint8_t> WriteWav(const AudioClip& clip) {
  auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  Append(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. Three samples
  // make 6 data bytes, a size of 42 and a file of 50 bytes.
  Append(out, 36 + dataBytes, 4);
  Append(out, "WAVE");
  Append(out, "fmt ");
  Append(out, 16, 4);
  Append(out, PCM_FORMAT, 2);
  Append(out, 1, 2);
  Append(out, static_cast<uint32_t>(clip.sampleRate), 4);
  // Bytes per second, then bytes per frame below: one channel of two bytes.
  Append(out, static_cast<uint32_t>(clip.sampleRate) * 2, 4);
  Append(out, 2, 2);
  Append(out, BITS_PER_SAMPLE, 2);
  Append(out, "data");
  Append(out, dataBytes, 4);
  for (int16_t sample : clip.samples) Append(out, static_cast<uint16_t>(sample), 2);
  return out;
}

}  // namespace engine
