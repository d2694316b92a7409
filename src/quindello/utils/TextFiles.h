// The counted texts that the publisher's games share on disk, and the lists in them, which are
// joined by commas.
#pragma once

#include <vector>

#include "quindello/Client.h"

namespace tovila::quindello {

// Empty for a missing file, and for one that is cut off, which is logged.
std::string readText(const Client& client, Folder folder, const std::string& path);
// A text that is too long for its count is logged, and leaves the file as it was.
bool writeText(const Client& client, Folder folder, const std::string& path, std::string_view text);
// Tries it out, by making an empty file there.
bool canWriteDocuments(const Client& client, const std::string& directory);

std::vector<std::string> splitList(std::string_view text);
std::string joinList(const std::vector<std::string>& pieces);

}  // namespace tovila::quindello
