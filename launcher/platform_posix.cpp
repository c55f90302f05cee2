// PLACEHOLDER: replaced by the POSIX platform layer.
#include "platform.hpp"
namespace platform {
std::optional<std::string> cache_dir() { return std::nullopt; }
std::string temp_dir() { return "/tmp"; }
std::string join(const std::vector<std::string>& parts) { std::string s; for (auto& p : parts) { if (!s.empty()) s += '/'; s += p; } return s; }
bool make_dirs(const std::string&, unsigned) { return false; }
bool write_file(const std::string&, const unsigned char*, std::size_t, unsigned) { return false; }
bool start_hidden(const std::string&, const std::vector<std::string>&) { return false; }
std::string opener() { return "xdg-open"; }
std::vector<std::string> opener_args() { return {}; }
}
