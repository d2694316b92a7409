// Finds the largest font size at which a text fits a field, breaking its lines at blanks.
#pragma once

#include <string_view>

namespace tovila {

class TextField;

struct TextFit {
  int maxLine = 1;
  int startSize = 0;
  // Puts the text in the middle of the field's height, and otherwise at its top.
  bool toCenter = true;
};

// Writes the text in bold, with 5 units to spare each way. `sizeCorrection` is added to the size
// that fitted. A text that never fits is left unbroken at the smallest size tried.
void fitText(TextField& field, std::string_view text, const TextFit& fit, int sizeCorrection = 0);

}  // namespace tovila
