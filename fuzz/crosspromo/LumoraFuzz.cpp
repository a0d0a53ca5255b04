// Arbitrary bytes as "lumora.bin" behind its version, or as a configuration answer's body.
// Neither may crash or read out of bounds; a state read from any bytes is written and read
// again unchanged and whole; every ad either reader keeps has a plain id.
//
// Input: the first byte picks the reader (even: the state file, odd: the answer), the rest is
// what it reads.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "crosspromo/data/LumoraAdId.h"
#include "crosspromo/data/LumoraConfigAnswer.h"
#include "crosspromo/data/LumoraState.h"
#include "kernel/save/SaveDataReader.h"
#include "kernel/save/SaveDataWriter.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void CheckIds(const std::vector<LumoraAdData>& ads) {
  for (const LumoraAdData& ad : ads) Check(IsPlainAdId(ad.adId), "an ad with an unsafe id was kept");
}

struct Writer {
  void WriteString(std::string_view value) { bytes.WriteString(value); }
  void WriteInt(int32_t value) { bytes.WriteInt32(value); }
  void WriteBool(bool value) { bytes.WriteBool(value); }
  SaveDataWriter bytes;
};

void FuzzState(const uint8_t* data, size_t size) {
  SaveDataReader reader(std::vector<uint8_t>(data, data + size));
  const LumoraStateRead read = ReadLumoraState(reader);
  CheckIds(read.state.ads);
  Check(read.errors.empty() || read.state.eTag.empty(), "a damaged file kept its entity tag");
  Writer writer;
  WriteLumoraState(read.state, writer);
  SaveDataReader again(writer.bytes.bytes());
  const LumoraStateRead reread = ReadLumoraState(again);
  Check(reread.errors.empty() && reread.rejectedAdIds.empty(), "a written state does not read whole");
  Check(reread.state == read.state, "a written state reads back otherwise");
}

void FuzzAnswer(const uint8_t* data, size_t size) {
  std::string error;
  auto answer = ParseLumoraConfigAnswer(std::string_view(reinterpret_cast<const char*>(data), size), error);
  Check(answer || !error.empty(), "a refused answer gave no reason");
  if (answer && answer->ads) CheckIds(*answer->ads);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0)
    FuzzState(data + 1, size - 1);
  else
    FuzzAnswer(data + 1, size - 1);
  return 0;
}
