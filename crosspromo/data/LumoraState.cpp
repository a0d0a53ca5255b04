/*
 * Restores the saved state value by value and reports damage as a list of errors beside whatever
 * could be read. The format has no field names, so the order of reads here must match
 * WriteLumoraState exactly, and a change to one needs the same change in the other. CheckedReader
 * lets a record be read straight through and tested once at its end.
 */
#include "crosspromo/data/LumoraState.h"

#include <optional>

#include "crosspromo/data/LumoraAdId.h"
#include "kernel/save/SaveDataReader.h"

namespace {

// Keeps the first failure's reason; every read after it fails too.
class CheckedReader {
 public:
  explicit CheckedReader(SaveDataReader& reader) : reader_(reader) {}

  std::string String() { return Take(reader_.ReadString(), std::string()); }
  int32_t Int() { return Take(reader_.ReadInt32(), 0); }
  bool Bool() { return Take(reader_.ReadBool(), false); }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }

 private:
  template <class T>
  T Take(std::optional<T> value, T fallback) {
    if (value) return *value;
    if (!failed_) error_ = reader_.error();
    failed_ = true;
    return fallback;
  }

  SaveDataReader& reader_;
  bool failed_ = false;
  std::string error_;
};

LumoraAdData ReadAd(CheckedReader& in) {
  LumoraAdData ad;
  ad.adId = in.String();
  ad.probability = in.Int();
  ad.gameName = in.String();
  ad.gameId = in.String();
  ad.gameStoreSuffix = in.String();
  ad.clicked = in.Bool();
  ad.showCount = in.Int();
  return ad;
}

}  // namespace

LumoraStateRead ReadLumoraState(SaveDataReader& reader) {
  LumoraStateRead result;
  LumoraState& state = result.state;
  CheckedReader in(reader);
  state.storePath = in.String();
  state.downloadPath = in.String();
  state.eTag = in.String();
  state.hasReceivedConfigFromServer = in.Bool();
  int32_t count = in.Int();
  // A failed read yields 0, so it passes both count checks and the loop does not run.
  if (count < 0) {
    result.errors.push_back("negative ad count " + std::to_string(count));
    count = 0;
  }
  // A count the bytes left cannot hold is damage, never a reason to loop on failed reads.
  const std::size_t fits = reader.remaining() / MIN_STORED_AD_BYTES;
  // The count is no longer negative here, so the cast cannot wrap. With 30 bytes left and 13 per
  // ad at least, a count of 5 is reported and cut to 2.
  if (static_cast<std::size_t>(count) > fits) {
    result.errors.push_back("ad count " + std::to_string(count) + " does not fit in " +
                            std::to_string(reader.remaining()) + " bytes");
    count = static_cast<int32_t>(fits);
  }
  for (int32_t i = 0; i < count && !in.failed(); ++i) {
    LumoraAdData ad = ReadAd(in);
    if (in.failed()) break;  // a record cut short is dropped whole
    if (IsPlainAdId(ad.adId))
      state.ads.push_back(std::move(ad));
    else
      result.rejectedAdIds.push_back(std::move(ad.adId));
  }
  if (in.failed()) result.errors.push_back(in.error());
  // Rejected ids alone are not errors and leave the tag in place.
  if (!result.errors.empty()) state.eTag.clear();
  return result;
}
