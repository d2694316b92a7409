#include "quindello/utils/TextFiles.h"

#include <ranges>

namespace tovila::quindello {
namespace {

constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kLongestText = 0xFFFF;

}  // namespace

std::string readText(const Client& client, Folder folder, const std::string& path) {
  const auto bytes = client.platform.files.read(folder, path);
  if (!bytes) return {};
  if (bytes->size() >= kCountBytes) {
    const auto byte = [&](int i) { return std::size_t{static_cast<unsigned char>((*bytes)[i])}; };
    const std::size_t count = byte(0) << 8 | byte(1);
    if (kCountBytes + count <= bytes->size()) return bytes->substr(kCountBytes, count);
  }
  client.log(path + " is cut off");
  return {};
}

bool writeText(const Client& client, Folder folder, const std::string& path,
               std::string_view text) {
  if (text.size() > kLongestText) {
    client.log("the text is too long for " + path);
    return false;
  }
  std::string bytes{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)};
  return client.platform.files.write(folder, path, bytes.append(text));
}

bool canWriteDocuments(const Client& client, const std::string& directory) {
  return client.platform.files.write(Folder::Documents, directory + "/support.tss", "");
}

std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, ',')) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

std::string joinList(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece + ',';
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace tovila::quindello
