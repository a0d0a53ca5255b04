#include "metagame/chestroom/ChestRoomConfig.h"

#include "engine/data/FieldReader.h"

void ChestRoomConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("keyProbabilities", keyProbabilities);
  fields.Read("startProbabilityIndex", startProbabilityIndex);
  fields.Read("chestSkinsPageIndex", chestSkinsPageIndex);
  fields.Read("chestSkinsPageCount", chestSkinsPageCount);
}
