/*
 * Reads both ids as written, without looking them up.
 */
#include "metagame/daily/DailySkinReward.h"

#include "engine/data/FieldReader.h"

void DailySkinReward::ReadFields(const engine::FieldReader& fields) {
  fields.Read("packId", packId);
  fields.Read("skinId", skinId);
}
