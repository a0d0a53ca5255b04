/*
 * Fills the settings from the asset's fields, first the single values and then one record for each
 * default ad.
 */
#include "crosspromo/manager/LumoraConfig.h"

#include "crosspromo/data/LumoraAdId.h"
#include "engine/data/FieldReader.h"

void LumoraConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("enable", enable);
  fields.Read("online", online);
  fields.Read("defaultStorePath", defaultStorePath);
  fields.Read("defaultDownloadPath", defaultDownloadPath);
  fields.Read("configEndpoint", configEndpoint);
  fields.Read("configEndpointCafeBazaarMyket", configEndpointCafeBazaarMyket);
  fields.Read("connectTimeoutSeconds", connectTimeoutSeconds);
  fields.Read("stallTimeoutSeconds", stallTimeoutSeconds);
  fields.Read("trustedAuthorityFile", trustedAuthorityFile);
  for (const engine::FieldReader& entry : fields.Children("defaultAdData")) {
    LumoraAdData ad;
    entry.Read("gameName", ad.gameName);
    entry.Read("gameId", ad.gameId);
    entry.Read("gameStoreSuffix", ad.gameStoreSuffix);
    entry.Require("adId", ad.adId);
    entry.Read("probability", ad.probability);
    // The id later becomes part of a file path. One bad id therefore ends the whole read instead
    // of being skipped.
    if (!IsPlainAdId(ad.adId)) throw engine::DataError(entry.KeyPath("adId") + ": not a plain file name");
    // Records are appended, so ads already in the list stay before them.
    defaultAdData.push_back(std::move(ad));
  }
}
