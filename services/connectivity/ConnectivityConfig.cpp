/*
 * Reads the probe settings and throws a DataError naming the key when a value cannot be used.
 */
#include "services/connectivity/ConnectivityConfig.h"

#include "engine/data/FieldReader.h"

#include <string>

void ConnectivityConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("websites", websites);
  if (websites.empty()) throw engine::DataError(fields.KeyPath("websites") + ": no address");
  for (size_t i = 0; i < websites.size(); ++i)
    if (!websites[i].starts_with("https://"))
      throw engine::DataError(fields.KeyPath("websites") + "[" + std::to_string(i) + "]: not an HTTPS address");
  fields.Read("connectionTimeoutSeconds", connectionTimeoutSeconds);
  // The negated comparison also rejects NaN, which a plain `<= 0` test would let through.
  if (!(connectionTimeoutSeconds > 0)) throw engine::DataError(fields.KeyPath("connectionTimeoutSeconds") + ": not above 0");
}
