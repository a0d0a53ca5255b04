#pragma once
// What "lumora.bin" keeps after its int32 version (2): the store path, the download path, the
// entity tag of the last configuration answer, whether an answer was ever applied, and the ads
// with their tapped flags and show counts, in list order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "crosspromo/data/LumoraAdData.h"

class SaveDataReader;

struct LumoraState {
  std::string storePath;
  std::string downloadPath;
  std::string eTag;
  bool hasReceivedConfigFromServer = false;
  std::vector<LumoraAdData> ads;

  bool operator==(const LumoraState&) const = default;
};

struct LumoraStateRead {
  LumoraState state;
  // Why the file counts as damaged; empty when it read whole. A damaged file loses its entity
  // tag, so the next configuration request asks for the whole list again.
  std::vector<std::string> errors;
  // Ads dropped because their id is not a plain file name.
  std::vector<std::string> rejectedAdIds;
};

// The fewest bytes a stored ad takes: four empty strings, two int32 and a bool.
inline constexpr std::size_t MIN_STORED_AD_BYTES = 4 * 1 + 2 * 4 + 1;

// Reads the values behind the version. `installed` and `adFileExisted` stay false.
LumoraStateRead ReadLumoraState(SaveDataReader& reader);

// Writes the values behind the version through anything with WriteString, WriteInt and
// WriteBool: a GameSave, or a SaveDataWriter wrapped by the caller.
template <class Writer>
void WriteLumoraState(const LumoraState& state, Writer& writer) {
  writer.WriteString(state.storePath);
  writer.WriteString(state.downloadPath);
  writer.WriteString(state.eTag);
  writer.WriteBool(state.hasReceivedConfigFromServer);
  writer.WriteInt(static_cast<int32_t>(state.ads.size()));
  for (const LumoraAdData& ad : state.ads) {
    writer.WriteString(ad.adId);
    writer.WriteInt(ad.probability);
    writer.WriteString(ad.gameName);
    writer.WriteString(ad.gameId);
    writer.WriteString(ad.gameStoreSuffix);
    writer.WriteBool(ad.clicked);
    writer.WriteInt(ad.showCount);
  }
}
