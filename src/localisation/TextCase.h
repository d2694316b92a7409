// The case modes in which a text can be written. None depends on the device's locale.
#pragma once

#include <string>
#include <string_view>

namespace tovila {

enum class TextCase { No, Up, Low, UpFirst, UpFirstAll };

// What the two first-letter modes take for the beginning of a word.
enum class WordStart {
  AsciiAfterSpace,  // a letter a-z, first in the text or after white space
  AnyAfterBlank,    // any character but a blank, first in the text or after a blank
};

// "caseUp", "caseLow", "caseUpFirst" or "caseUpFirstAll"; any other name leaves a text as it is.
TextCase textCaseNamed(std::string_view name);
std::string inCase(std::string_view text, TextCase mode,
                   WordStart wordStart = WordStart::AsciiAfterSpace);

}  // namespace tovila
