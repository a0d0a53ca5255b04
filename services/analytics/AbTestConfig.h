#pragma once
// The A/B tests' configuration asset ("config/AbTestConfig.json"): three test slots; a slot with
// an empty key is no test.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct AbTestDefinition {
  struct Value {
    std::string variant;
    int32_t probability = 0;  // relative weight in the draw
    int32_t id = 0;           // 1 to 20, unique within the test; reported in analytics
  };
  std::string key;
  std::vector<Value> values;
  int32_t defaultIndexForNonParticipants = -1;
  int32_t overrideIndex = -1;

  void ReadFields(const engine::FieldReader& fields);
};

struct AbTestConfig {
  static constexpr const char* ASSET_PATH = "config/AbTestConfig.json";

  AbTestDefinition test1;
  AbTestDefinition test2;
  AbTestDefinition test3;

  const AbTestDefinition& Test1() const { return test1; }
  const AbTestDefinition& Test2() const { return test2; }
  const AbTestDefinition& Test3() const { return test3; }

  void ReadFields(const engine::FieldReader& fields);
};
