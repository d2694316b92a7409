// The diagnostic output.
#pragma once

#include <string_view>

namespace tovila {

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(std::string_view line) = 0;
};

}  // namespace tovila
