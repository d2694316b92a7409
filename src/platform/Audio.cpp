/*
 * Builds a sound's path, lowering ASCII letters alike in every locale.
 */
#include "platform/Audio.h"

#include <glib.h>

namespace tovila {

std::string soundFile(std::string name) {
  for (char& letter : name) letter = g_ascii_tolower(letter);
  return "sounds/" + name + ".ogg";
}

}  // namespace tovila
