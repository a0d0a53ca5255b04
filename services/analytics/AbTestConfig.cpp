/*
 * Fills the test definitions from a field reader, one child object per slot; it stores values as
 * read and leaves range checks to the user of the definitions.
 */
#include "services/analytics/AbTestConfig.h"

#include "engine/data/FieldReader.h"

void AbTestDefinition::ReadFields(const engine::FieldReader& fields) {
  fields.Read("key", key);
  // Entries are appended below, so a second read would otherwise add to the old list.
  values.clear();
  for (const engine::FieldReader& entry : fields.Children("values")) {
    Value value;
    entry.Read("variant", value.variant);
    entry.Read("probability", value.probability);
    entry.Read("id", value.id);
    values.push_back(std::move(value));
  }
  fields.Read("defaultIndexForNonParticipants", defaultIndexForNonParticipants);
  fields.Read("overrideIndex", overrideIndex);
}

void AbTestConfig::ReadFields(const engine::FieldReader& fields) {
  test1.ReadFields(fields.Child("test1"));
  test2.ReadFields(fields.Child("test2"));
  test3.ReadFields(fields.Child("test3"));
}
