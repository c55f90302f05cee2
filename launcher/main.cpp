// Writes the carried page into the user's cache folder and asks the system
// to open it. Nothing is reported and the exit status is always 0.
#include "page.hpp"
#include "platform.hpp"

namespace {

int run() {
  const std::optional<std::string> cache = platform::cache_dir();
  const std::string base = cache ? *cache : platform::temp_dir();
  const std::string folder = platform::join({base, "Tarvolen", "ActivitySeries"});
  platform::make_dirs(folder, 0755);

  std::string target = platform::join({folder, "TVE_Activity_Series.html"});
  if (!platform::write_file(target, page::bytes, page::size, 0644)) {
    target = platform::join({platform::temp_dir(), "TVE_Activity_Series.html"});
    platform::write_file(target, page::bytes, page::size, 0644);
  }

  std::vector<std::string> args = platform::opener_args();
  args.push_back(target);
  platform::start_hidden(platform::opener(), args);
  return 0;
}

}  // namespace

#ifdef _WIN32
int wmain() { return run(); }
#else
int main() { return run(); }
#endif
