#pragma once
// Where the desktop analytics service puts its records: one JSON object per line.

#include <string>

namespace engine {

class AnalyticsLineSink {
 public:
  virtual ~AnalyticsLineSink() = default;
  // `line` holds no line break.
  virtual void Write(std::string line) = 0;
};

}  // namespace engine
