/*
 * Finds the place of a folder and path under `root_` and reads, writes or removes the file there,
 * logging failures instead of throwing them. Both ways of reading first turn away what is not a
 * regular file of acceptable size. `read` then fetches the bytes at once, while `reading` returns
 * a function that does so later.
 */
#include "platform/desktop/DiskFiles.h"

#include <glib.h>

namespace tovila {
namespace {

// Writes beside the file and renames. Returns what went wrong, if anything did.
std::optional<std::string> writeWhole(const std::filesystem::path& file, std::string_view bytes) {
  GError* error = nullptr;
  // An empty view may hold a null pointer, so an empty text stands in for it.
  if (g_file_set_contents(file.c_str(), bytes.empty() ? "" : bytes.data(), std::ssize(bytes),
                          &error))
    return std::nullopt;
  std::string fault = error->message;
  g_error_free(error);
  return fault;
}

// Other programs can put anything into the shared folders, and reading a pipe would never end.
bool isReadable(const std::filesystem::path& file) {
  std::error_code absent;
  // If the size cannot be found, `file_size` gives the largest value of its type, so the file is
  // turned away. A file of exactly 2 << 20 = 2,097,152 bytes still passes.
  return std::filesystem::is_regular_file(file, absent) &&
         std::filesystem::file_size(file, absent) <= DiskFiles::kLargestFile;
}

// A failure is logged if there is a log.
std::optional<std::string> contentOf(const std::filesystem::path& file, Log* log) {
  gchar* content = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(file.c_str(), &content, &length, &error)) {
    if (log) log->write("[Files] cannot read " + file.string() + ": " + error->message);
    g_error_free(error);
    return std::nullopt;
  }
  // Built with the length, as the content may contain zero bytes.
  std::string bytes(content, length);
  g_free(content);
  return bytes;
}

}  // namespace

DiskFiles::DiskFiles(Log& log) : DiskFiles(log, g_get_user_data_dir()) {}

std::filesystem::path DiskFiles::placeOf(Folder folder, const std::string& path) const {
  // The values of `Folder` are the indices here, so the order must match theirs.
  constexpr const char* kFolders[] = {"tovila", "quindello/documents", "quindello/user"};
  return root_ / kFolders[static_cast<int>(folder)] / path;
}

bool DiskFiles::refused(const std::filesystem::path& file) const {
  if (isReadable(file)) return false;
  log_.write("[Files] will not read " + file.string());
  return true;
}

std::optional<std::string> DiskFiles::read(Folder folder, const std::string& path) {
  const auto file = placeOf(folder, path);
  std::error_code absent;
  // A missing file is no fault and is not logged; `refused` logs only one that is there.
  if (!std::filesystem::exists(file, absent) || refused(file)) return std::nullopt;
  return contentOf(file, &log_);
}

// The function returned holds its own copy of the file's place and uses neither this object nor
// the log, so a failure in it goes unlogged. An empty file gives nothing here, where `read` gives
// an empty text.
std::optional<Files::Read> DiskFiles::reading(Folder folder, const std::string& path) {
  const auto file = placeOf(folder, path);
  std::error_code absent;
  if (!std::filesystem::exists(file, absent) || refused(file) ||
      std::filesystem::file_size(file, absent) == 0)
    return std::nullopt;
  // The file may have been replaced in the meantime.
  return [file] { return isReadable(file) ? contentOf(file, nullptr) : std::nullopt; };
}

// Also true for a file that `read` turns away, which is how `Store` tells an unreadable file from
// a missing one.
bool DiskFiles::exists(Folder folder, const std::string& path) {
  std::error_code unknown;
  return std::filesystem::exists(placeOf(folder, path), unknown);
}

bool DiskFiles::write(Folder folder, const std::string& path, std::string_view bytes) {
  const auto file = placeOf(folder, path);
  std::error_code reportedByTheWrite;
  // A folder that is already there is no error. If it cannot be made, the write below fails and
  // logs that.
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  const auto fault = writeWhole(file, bytes);
  if (fault) log_.write("[Files] cannot write " + file.string() + ": " + *fault);
  return !fault;
}

void DiskFiles::remove(Folder folder, const std::string& path) {
  std::error_code error;
  // Removing what is not there sets no error, so nothing is logged.
  std::filesystem::remove(placeOf(folder, path), error);
  if (error) log_.write("[Files] cannot remove " + path + ": " + error.message());
}

}  // namespace tovila
