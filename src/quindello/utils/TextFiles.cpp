/*
 * Reads and writes texts stored with a count, by way of `uncounted` and `counted`, and converts
 * between comma-joined lists and their pieces.
 */
#include "quindello/utils/TextFiles.h"

#include <ranges>

#include "platform/CountedText.h"

namespace tovila::quindello {

std::string readText(const Client& client, Folder folder, const std::string& path) {
  const auto file = client.platform.files.read(folder, path);
  if (!file) return {};
  const auto text = uncounted(*file);
  if (!text) client.log(path + " is cut off");
  return text.value_or("");
}

bool writeText(const Client& client, Folder folder, const std::string& path,
               std::string_view text) {
  const auto file = counted(text);
  if (!file) client.log("the text is too long for " + path);
  // A text that could not be counted never reaches the write; either failure returns false.
  return file && client.platform.files.write(folder, path, *file);
}

bool canWriteDocuments(const Client& client, const std::string& directory) {
  return client.platform.files.write(Folder::Documents, directory + "/support.tss", "");
}

std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a,,b" gives three. An empty text gives none.
  for (const auto piece : std::views::split(text, ','))
    pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

std::string joinList(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece + ',';
  // Drops the comma after the last piece. Pieces are not escaped, so one that holds a comma would
  // come apart in `splitList`.
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace tovila::quindello
