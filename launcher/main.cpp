// Writes the carried page into the user's cache folder and asks the system
// to open it. Nothing is reported and the exit status is always 0.
#include "page.hpp"
#include "platform.hpp"

namespace {

// Whoever reads the target sees the old page or the new one, never a part:
// the page is written whole beside it and renamed over it. Only when the
// rename is refused (on Windows, while a program holds the file without
// delete sharing) is the page written in place. A page that could not be
// written beside the target is not tried over it either: the same failure (a
// full disk, a size limit) would leave a part where the old page was.
bool replace(const std::string& target) {
  const std::optional<std::string> temp =
      platform::write_beside(target, page::bytes, page::size, 0644);
  if (!temp) return false;
  if (platform::rename_over(*temp, target)) return true;
  platform::remove_file(*temp);
  return platform::write_file(target, page::bytes, page::size, 0644);
}

int run() {
  const std::optional<std::string> cache = platform::cache_dir();
  const std::string base = cache ? *cache : platform::temp_dir();
  const std::string folder = platform::join({base, "Tarvolen", "ActivitySeries"});
  platform::make_dirs(folder, 0755);

  const std::string cached = platform::join({folder, "TVE_Activity_Series.html"});
  std::string target = cached;
  if (!replace(target)) {
    target = platform::join({platform::temp_dir(), "TVE_Activity_Series.html"});
    // Written nowhere (a full disk): the page an earlier start left in the
    // cache folder still opens, if it is this very page. Only the same bytes
    // prove it whole; a write in place cut short leaves a part.
    if (!replace(target) && platform::holds(cached, page::bytes, page::size)) target = cached;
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
