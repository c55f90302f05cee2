#pragma once
// The operating-system operations the launcher needs. Paths are UTF-8;
// each platform file converts to its own encoding inside itself.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The per-user cache directory, or nothing when the system has none for us.
std::optional<std::string> cache_dir();

// The temporary directory, without a trailing separator (except a root).
std::string temp_dir();

// Joins path elements with the platform's separator, dropping doubled
// separators and "." elements.
std::string join(const std::vector<std::string>& parts);

// Creates every missing folder of the path; an existing folder is fine.
bool make_dirs(const std::string& path, unsigned mode);

// Creates or truncates the file, writes all bytes and closes it.
bool write_file(const std::string& path, const unsigned char* data, std::size_t size,
                unsigned mode);

// Writes all bytes into a new file in the folder of `path`, under a name
// that no other running launcher uses, and gives that file's path. When any
// step fails, the new file is removed and nothing is given.
std::optional<std::string> write_beside(const std::string& path, const unsigned char* data,
                                        std::size_t size, unsigned mode);

// Whether the file holds exactly these bytes, no more and no fewer.
bool holds(const std::string& path, const unsigned char* data, std::size_t size);

// Puts the file `from` in the place of `to` in one step, replacing it.
bool rename_over(const std::string& from, const std::string& to);

// Removes the file.
bool remove_file(const std::string& path);

// Starts the program, found on PATH and never in the current directory,
// with its window hidden and the null device as its standard streams.
// Does not wait for it.
bool start_hidden(const std::string& program, const std::vector<std::string>& args);

// The name of the system's file opener and the arguments that precede the
// file's path ("rundll32", "url.dll,FileProtocolHandler" on Windows).
std::string opener();
std::vector<std::string> opener_args();

}  // namespace platform
