#pragma once
// Analytics records kept in memory: the test holds the lines, the service the sink.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsLineSink.h"

namespace testing_support {

class MemoryAnalyticsSink final : public engine::AnalyticsLineSink {
 public:
  explicit MemoryAnalyticsSink(std::shared_ptr<std::vector<std::string>> lines) : lines_(std::move(lines)) {}
  void Write(std::string line) override { lines_->push_back(std::move(line)); }

 private:
  std::shared_ptr<std::vector<std::string>> lines_;
};

}  // namespace testing_support
