// Diagnostics on the standard error stream.
#pragma once

#include <iostream>

#include "platform/Log.h"

namespace tovila {

class ConsoleLog : public Log {
 public:
  void write(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace tovila
