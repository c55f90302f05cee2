// The launcher's operations on Linux and macOS.
#include "platform.hpp"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

bool is_dir(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_program(const std::string& path, struct stat* st) {
  return stat(path.c_str(), st) == 0 && S_ISREG(st->st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

// Only absolute PATH entries are searched: an empty or relative entry
// would name the current directory (or one below it), and a program
// planted there must never be run in the opener's place.
std::optional<std::string> search_path(const std::string& name, struct stat* st) {
  const char* path = getenv("PATH");
  if (!path) return std::nullopt;
  std::string list = path;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string dir = list.substr(start, end - start);
    if (!dir.empty() && dir[0] == '/') {
      const std::string candidate = join({dir, name});
      if (is_program(candidate, st)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

// While it lives, a write past the file-size limit fails with EFBIG
// instead of killing the launcher half-way, with its temporary file left
// behind and a non-zero status. The old disposition comes back before the
// opener starts, so the opener does not inherit ours.
class QuietSizeLimit {
 public:
  QuietSizeLimit() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved_ = sigaction(SIGXFSZ, &ignore, &old_) == 0;
  }
  ~QuietSizeLimit() {
    if (saved_) sigaction(SIGXFSZ, &old_, nullptr);
  }
  QuietSizeLimit(const QuietSizeLimit&) = delete;
  QuietSizeLimit& operator=(const QuietSizeLimit&) = delete;

 private:
  struct sigaction old_;
  bool saved_;
};

// Writes all bytes and closes the file, whatever happens.
bool write_and_close(int fd, const unsigned char* data, std::size_t size) {
  const QuietSizeLimit quiet;
  bool ok = true;
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  // A failed close can be the first report of a failed write (NFS, full disk).
  if (close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

std::optional<std::string> cache_dir() {
  const char* xdg = getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg);
  const char* home = getenv("HOME");
  if (!home || !home[0]) return std::nullopt;
#ifdef __APPLE__
  return join({home, "Library", "Caches"});
#else
  return join({home, ".cache"});
#endif
}

std::string temp_dir() {
  const char* tmp = getenv("TMPDIR");
  std::string dir = tmp && tmp[0] ? tmp : "/tmp";
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    std::size_t start = 0;
    while (start <= part.size()) {
      std::size_t end = part.find('/', start);
      if (end == std::string::npos) end = part.size();
      const std::string elem = part.substr(start, end - start);
      if (out.empty() && start == 0 && end == 0) out = "/";  // absolute path
      if (!elem.empty() && elem != ".") {
        if (!out.empty() && out.back() != '/') out += '/';
        out += elem;
      }
      start = end + 1;
    }
  }
  return out;
}

bool make_dirs(const std::string& path, unsigned mode) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos;
       pos = path.find('/', pos + 1)) {
    mkdir(path.substr(0, pos).c_str(), mode);
  }
  if (mkdir(path.c_str(), mode) == 0) return true;
  return errno == EEXIST && is_dir(path);
}

bool write_file(const std::string& path, const unsigned char* data, std::size_t size,
                unsigned mode) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  return fd >= 0 && write_and_close(fd, data, size);
}

std::optional<std::string> write_beside(const std::string& path, const unsigned char* data,
                                        std::size_t size, unsigned mode) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  // A hidden name, unique among running processes by our process id. A file
  // of that name can only be the remains of an earlier run, killed while
  // writing, that had the same id: then the next free name is taken.
  const std::string stem = path.substr(0, name_at) + "." + path.substr(name_at) + "." +
                           std::to_string(getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = stem + (attempt ? "-" + std::to_string(attempt) : "") + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    if (write_and_close(fd, data, size)) return temp;
    unlink(temp.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

bool holds(const std::string& path, const unsigned char* data, std::size_t size) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool same = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<std::size_t>(st.st_size) == size;
  unsigned char buf[16384];
  std::size_t at = 0;
  while (same && at < size) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // A file that shrinks or grows while it is read is not the page.
    if (n <= 0 || static_cast<std::size_t>(n) > size - at) {
      same = false;
      break;
    }
    same = memcmp(buf, data + at, static_cast<std::size_t>(n)) == 0;
    at += static_cast<std::size_t>(n);
  }
  if (same) {
    const ssize_t more = read(fd, buf, 1);
    same = more == 0;
  }
  close(fd);
  return same;
}

// No fsync first: the page is rewritten on every start, so a copy lost to a
// crash costs nothing, and waiting for the disk would cost every start.
bool rename_over(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0;
}

bool remove_file(const std::string& path) { return unlink(path.c_str()) == 0; }

bool start_hidden(const std::string& program, const std::vector<std::string>& args) {
  struct stat found_st;
  const std::optional<std::string> found = search_path(program, &found_st);

  struct stat here_st;
  if (is_program(program, &here_st) &&
      (!found || here_st.st_dev != found_st.st_dev || here_st.st_ino != found_st.st_ino)) {
    return false;
  }
  if (!found) return false;

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  bool ok = true;
  for (int fd = 0; fd <= 2 && ok; ++fd) {
    ok = posix_spawn_file_actions_addopen(&actions, fd, "/dev/null",
                                          fd == 0 ? O_RDONLY : O_WRONLY, 0) == 0;
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  // The child is not waited for: once the launcher ends it is adopted by
  // init (or the nearest subreaper), which collects its exit status.
  pid_t pid;
  if (ok) ok = posix_spawn(&pid, found->c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return ok;
}

std::string opener() {
#ifdef __APPLE__
  return "open";
#else
  return "xdg-open";
#endif
}

std::vector<std::string> opener_args() { return {}; }

}  // namespace platform
