// Finds the largest font size at which a text fits a field, breaking its lines at blanks.
#pragma once

#include <optional>
#include <string_view>

namespace tovila {

class TextField;

struct TextFit {
  int maxLine = 1;
  int startSize = 0;
  // The y, in the field's parent, on which the text is centred. Without it the text starts at the
  // top of the field.
  std::optional<double> centreLine;
};

double centreLineOf(const TextField& field);

// Writes the text in bold, with 5 units to spare each way. `sizeCorrection` is added to the size
// that fitted. A text that never fits is left unbroken at the smallest size tried.
void fitText(TextField& field, std::string_view text, const TextFit& fit, int sizeCorrection = 0);

}  // namespace tovila
