// Runs the built launcher as a real process in a scratch folder, with a fake
// opener first on PATH that records how it was started.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

#ifdef __APPLE__
const std::string kOpener = "open";
const std::string kHomeCache = "home/Library/Caches";
#else
const std::string kOpener = "xdg-open";
const std::string kHomeCache = "home/.cache";
#endif
const std::string kPage = "TVE_Activity_Series.html";
const std::string kInFolders = "Tarvolen/ActivitySeries/" + kPage;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_file(const fs::path& path, const std::string& text, mode_t mode) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  chmod(path.c_str(), mode);
}

// Replaces every "{s}" with the scratch folder.
std::string expand(std::string text, const std::string& scratch) {
  for (std::size_t at; (at = text.find("{s}")) != std::string::npos;) {
    text.replace(at, 3, scratch);
  }
  return text;
}

unsigned mode_of(const fs::path& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// One start of an opener, as its script recorded it.
struct Call {
  std::string who;               // "fake" (on PATH) or "planted" (in the cwd)
  std::vector<std::string> fds;  // what stdin, stdout and stderr were
  std::vector<std::string> args;
};

// The opener writes its record under a temporary name and renames it, so a
// record that exists is complete. Given a folder for copies, it first reads
// the file it is handed there the way a browser does, the moment it starts:
// it opens the file once and reads to the end. (cp would not do: it gives
// up on a file that is renamed over while it copies.) Given a release file,
// it waits for that file to appear, for at most 20 s, before it records.
std::string opener_script(const std::string& who, const fs::path& calls,
                          const fs::path& release = {}, const fs::path& copies = {}) {
  std::string copy;
  if (!copies.empty()) copy = "cat -- \"$1\" > '" + copies.string() + "'/$$\n";
  std::string wait;
  if (!release.empty()) {
    wait = "n=0; while [ ! -e '" + release.string() +
           "' ] && [ $n -lt 400 ]; do sleep 0.05; n=$((n+1)); done\n";
  }
  return "#!/bin/sh\n"
         "PATH=/usr/bin:/bin\n" +
         copy +
         "fd0=$(readlink /proc/$$/fd/0 2>/dev/null || echo '?')\n"
         "fd1=$(readlink /proc/$$/fd/1 2>/dev/null || echo '?')\n"
         "fd2=$(readlink /proc/$$/fd/2 2>/dev/null || echo '?')\n" +
         wait + "out='" + calls.string() + "'/$$\n" +
         "{ echo " + who + "; echo \"$fd0\"; echo \"$fd1\"; echo \"$fd2\"; echo $#;\n"
         "  for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
         "mv \"$out.tmp\" \"$out\"\n";
}

struct Result {
  int status = -1;
  std::string out, err;
};

struct Case {
  const char* name;
  std::vector<std::string> env;   // "NAME=value", "{s}" is the scratch folder
  std::string cwd;                // relative to the scratch folder
  std::vector<std::string> args;  // given to the launcher
  std::string setup;              // a named fixture, see Launcher::prepare
  std::string page;               // where the page must land, "" for nowhere
  std::string opened;             // the opener's one argument, "" when none runs
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Launcher : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
#ifdef __linux__
    // Orphaned openers are handed to us, so we can wait for every process
    // the launcher left behind instead of guessing how long they take.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
    umask(022);
  }

  void SetUp() override {
    char tmpl[] = "/tmp/corvantis-launcher-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    for (const char* dir : {"bin", "calls", "copies", "out", "home", "tmp", "work", "empty"}) {
      fs::create_directory(root / dir);
      chmod((root / dir).c_str(), 0755);
    }
    write_file(root / "bin" / kOpener, opener_script("fake", root / "calls"), 0755);
    page = read_file(PAGE_PATH);
    ASSERT_GT(page.size(), 0u);
    ASSERT_EQ(pipe(watch), 0);
    fcntl(watch[0], F_SETFD, FD_CLOEXEC);
  }

  void TearDown() override {
    for (const int fd : watch) {
      if (fd >= 0) close(fd);
    }
    fs::remove_all(root);
  }

  void prepare(const std::string& setup) {
    const fs::path target = root / "cache" / kInFolders;
    if (setup == "folder-is-a-file") {
      fs::create_directories(target.parent_path().parent_path());
      chmod((root / "cache").c_str(), 0755);
      chmod(target.parent_path().parent_path().c_str(), 0755);
      write_file(target.parent_path(), "not a folder\n", 0644);
    } else if (setup == "longer-file") {
      fs::create_directories(target.parent_path());
      for (fs::path p = target.parent_path(); p != root; p = p.parent_path()) {
        chmod(p.c_str(), 0755);
      }
      write_file(target, std::string(page.size() * 3, 'x') + "old tail", 0644);
    } else if (setup == "planted") {
      write_file(root / "work" / kOpener, opener_script("planted", root / "calls"), 0755);
    } else if (setup == "link-to-fake") {
      fs::create_symlink(root / "bin" / kOpener, root / "work" / kOpener);
    } else {
      ASSERT_EQ(setup, "");
    }
  }

  // Starts the launcher as the case says, its output and errors going to
  // out/<tag>.*; `in_child` runs in the child just before the launcher.
  pid_t start(const Case& c, const std::string& tag,
              const std::function<void()>& in_child = {}) {
    std::vector<std::string> env;
    for (const std::string& e : c.env) env.push_back(expand(e, root));
    std::vector<std::string> args = {LAUNCHER_PATH};
    for (const std::string& a : c.args) args.push_back(expand(a, root));
    const fs::path cwd = root / c.cwd;
    const fs::path out = root / "out" / (tag + ".out"), err = root / "out" / (tag + ".err");

    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    for (std::string& a : args) argv.push_back(a.data());
    envp.push_back(nullptr);
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
      const int in = open("/dev/null", O_RDONLY);
      const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 ||
          chdir(cwd.c_str()) != 0) {
        _exit(126);
      }
      if (in_child) in_child();
      execve(LAUNCHER_PATH, argv.data(), envp.data());
      _exit(127);
    }
    return pid;
  }

  Result finish(pid_t pid, const std::string& tag) {
    Result r;
    if (pid < 0) return r;
    r.status = wait_for(pid);
    r.out = read_file(root / "out" / (tag + ".out"));
    r.err = read_file(root / "out" / (tag + ".err"));
    return r;
  }

  Result run(const Case& c, const std::function<void()>& in_child = {}) {
    return finish(start(c, "launcher", in_child), "launcher");
  }

  // Bounded wait for one process; a launcher that hangs is killed and fails.
  int wait_for(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int st = 0;
    while (waitpid(pid, &st, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &st, 0);
        ADD_FAILURE() << "the launcher did not end";
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }

  // Waits until whatever the launcher started has finished. Every process
  // started since SetUp inherits the write end of `watch`, so its read end
  // ends once the last of them has ended; on Linux, where we are their
  // subreaper, the ended ones are then reaped too, and one that closed the
  // pipe early is still waited for.
  void settle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto still_running = [] {
      ADD_FAILURE() << "a process the launcher started is still running";
    };
    if (watch[1] >= 0) close(watch[1]);
    watch[1] = -1;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return still_running();
      struct pollfd p = {watch[0], POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buf[64];
      const ssize_t got = read(watch[0], buf, sizeof buf);
      if (got == 0) break;
      if (got < 0 && errno != EINTR) return still_running();
    }
#ifdef __linux__
    for (;;) {
      const pid_t pid = waitpid(-1, nullptr, WNOHANG);
      if (pid < 0 && errno == ECHILD) return;
      if (std::chrono::steady_clock::now() > deadline) return still_running();
      if (pid == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
#endif
  }

  std::vector<Call> calls() {
    std::vector<Call> out;
    for (const auto& entry : fs::directory_iterator(root / "calls")) {
      if (entry.path().extension() == ".tmp") continue;
      std::istringstream in(read_file(entry.path()));
      Call call;
      std::string line;
      std::getline(in, call.who);
      for (int i = 0; i < 3 && std::getline(in, line); ++i) call.fds.push_back(line);
      std::getline(in, line);
      const int n = std::stoi(line);
      for (int i = 0; i < n && std::getline(in, line); ++i) call.args.push_back(line);
      out.push_back(call);
    }
    return out;
  }

  // Every file and folder under the scratch folder, except the records.
  std::set<fs::path> listing() {
    std::set<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path rel = fs::relative(entry.path(), root);
      const std::string top = rel.begin()->string();
      if (top != "calls" && top != "out" && top != "copies") out.insert(rel);
    }
    return out;
  }

  fs::path root;
  std::string page;
  int watch[2] = {-1, -1};  // see settle()
};

// The usual surroundings: the fake opener first on PATH, a home, a cache
// and a temporary folder of our own.
std::vector<std::string> with(std::vector<std::string> extra) {
  std::map<std::string, std::string> env = {
      {"PATH", "{s}/bin:/usr/bin:/bin"},
      {"HOME", "{s}/home"},
      {"XDG_CACHE_HOME", "{s}/cache"},
      {"TMPDIR", "{s}/tmp"},
  };
  for (const std::string& e : extra) {
    const std::size_t eq = e.find('=');
    if (eq == std::string::npos) {
      env.erase(e);  // a bare name unsets it
    } else {
      env[e.substr(0, eq)] = e.substr(eq + 1);
    }
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : env) out.push_back(name + "=" + value);
  return out;
}

const std::string kCached = "{s}/cache/" + kInFolders;

const Case kCases[] = {
    {"XdgCacheHome", with({}), "work", {}, "", kCached, kCached},
    {"HomeCacheWithoutXdg", with({"XDG_CACHE_HOME"}), "work", {}, "",
     "{s}/" + kHomeCache + "/" + kInFolders, "{s}/" + kHomeCache + "/" + kInFolders},
    {"RelativeXdgIgnored", with({"XDG_CACHE_HOME=cache"}), "work", {}, "",
     "{s}/" + kHomeCache + "/" + kInFolders, "{s}/" + kHomeCache + "/" + kInFolders},
    {"EmptyXdgIgnored", with({"XDG_CACHE_HOME="}), "work", {}, "",
     "{s}/" + kHomeCache + "/" + kInFolders, "{s}/" + kHomeCache + "/" + kInFolders},
    {"TempWithoutHomeOrXdg", with({"XDG_CACHE_HOME", "HOME"}), "work", {}, "",
     "{s}/tmp/" + kInFolders, "{s}/tmp/" + kInFolders},
    {"TempWhenHomeEmpty", with({"XDG_CACHE_HOME", "HOME="}), "work", {}, "",
     "{s}/tmp/" + kInFolders, "{s}/tmp/" + kInFolders},
    {"TmpdirTrailingSlashes", with({"XDG_CACHE_HOME", "HOME", "TMPDIR={s}/tmp//"}), "work", {},
     "", "{s}/tmp/" + kInFolders, "{s}/tmp/" + kInFolders},
    {"FileInTheWayGoesToTemp", with({}), "work", {}, "folder-is-a-file", "{s}/tmp/" + kPage,
     "{s}/tmp/" + kPage},
    {"BothWritesFailStillOpens", with({"TMPDIR={s}/missing"}), "work", {}, "folder-is-a-file",
     "", "{s}/missing/" + kPage},
    {"LongerFileReplaced", with({}), "work", {}, "longer-file", kCached, kCached},
    {"SpacesInBase", with({"XDG_CACHE_HOME={s}/my cache dir"}), "work", {}, "",
     "{s}/my cache dir/" + kInFolders, "{s}/my cache dir/" + kInFolders},
    {"ArgumentsIgnored", with({}), "work", {"--help", "-x", "{s}/elsewhere.html", ""}, "",
     kCached, kCached},
    {"NoOpenerOnPath", with({"PATH={s}/empty"}), "work", {}, "", kCached, ""},
    {"NoPath", with({"PATH"}), "work", {}, "", kCached, ""},
    {"RelativeEntrySkipped", with({"PATH=bin"}), "", {}, "", kCached, ""},
    {"PlantedInCwd", with({}), "work", {}, "planted", kCached, ""},
    {"PlantedWithDotFirst", with({"PATH=.:{s}/bin"}), "work", {}, "planted", kCached, ""},
    {"PlantedWithDotOnly", with({"PATH=."}), "work", {}, "planted", kCached, ""},
    {"PlantedWithEmptyFirst", with({"PATH=:{s}/bin"}), "work", {}, "planted", kCached, ""},
    {"PlantedWithEmptyLast", with({"PATH={s}/bin:"}), "work", {}, "planted", kCached, ""},
    {"PlantedWithEmptyMiddle", with({"PATH={s}/empty::{s}/bin"}), "work", {}, "planted",
     kCached, ""},
    {"SameFileInCwdStarts", with({}), "bin", {}, "", kCached, kCached},
    {"LinkToSameFileInCwdStarts", with({}), "work", {}, "link-to-fake", kCached, kCached},
};

TEST_P(Launcher, Runs) {
  const Case& c = GetParam();
  prepare(c.setup);
  const std::set<fs::path> before = listing();
  const std::string old_blocker =
      c.setup == "folder-is-a-file" ? read_file(root / "cache/Tarvolen/ActivitySeries") : "";

  const Result r = run(c);
  settle();

  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");

  // The page is the only file the launcher leaves, and every folder it
  // made has 0755.
  std::set<fs::path> added;
  for (const fs::path& p : listing()) {
    if (!before.count(p)) added.insert(p);
  }
  const fs::path page_at = expand(c.page, root.string());
  for (const fs::path& p : added) {
    if (fs::is_directory(root / p)) {
      EXPECT_EQ(mode_of(root / p), 0755u) << p;
    } else {
      EXPECT_EQ(root / p, page_at) << "unexpected file";
    }
  }
  if (!c.page.empty()) {
    EXPECT_EQ(read_file(page_at), page) << "the page's bytes";
    EXPECT_EQ(mode_of(page_at), 0644u);
  }
  if (c.setup == "folder-is-a-file") {
    EXPECT_EQ(read_file(root / "cache/Tarvolen/ActivitySeries"), old_blocker);
  }

  const std::vector<Call> made = calls();
  if (c.opened.empty()) {
    for (const Call& call : made) ADD_FAILURE() << "the " << call.who << " opener ran";
    return;
  }
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].who, "fake");
  EXPECT_EQ(made[0].args, std::vector<std::string>{expand(c.opened, root.string())});
  for (const std::string& fd : made[0].fds) {
    if (fd != "?") EXPECT_EQ(fd, "/dev/null");  // "?" where /proc is missing
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Launcher, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The launcher ends while its opener is still running.
TEST_F(Launcher, DoesNotWaitForTheOpener) {
  const fs::path release = root / "release";
  write_file(root / "bin" / kOpener, opener_script("fake", root / "calls", release), 0755);
  const Result r = run({"", with({}), "work", {}, "", kCached, kCached});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(calls().empty()) << "the opener finished before the launcher";
  write_file(release, "", 0644);
  settle();
  EXPECT_EQ(calls().size(), 1u);
}

// Launchers started together, each opener copying the file it is handed the
// moment it starts, as a browser reads it: every reader gets the whole page,
// and nothing but the page is left.
TEST_F(Launcher, TogetherEveryReaderSeesTheWholePage) {
  constexpr std::size_t kLaunchers = 32;
  write_file(root / "bin" / kOpener, opener_script("fake", root / "calls", {}, root / "copies"),
             0755);
  const std::set<fs::path> before = listing();
  const Case c = {"", with({}), "work", {}, "", kCached, kCached};

  // Each child blocks on the pipe until the last write end closes, so the
  // launchers start together instead of one fork apart.
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> pids;
  for (std::size_t i = 0; i < kLaunchers; ++i) {
    pids.push_back(start(c, std::to_string(i), [&] {
      close(gate[1]);
      char byte;
      while (read(gate[0], &byte, 1) < 0 && errno == EINTR) {
      }
      close(gate[0]);
    }));
  }
  close(gate[0]);
  close(gate[1]);
  for (std::size_t i = 0; i < kLaunchers; ++i) {
    const Result r = finish(pids[i], std::to_string(i));
    EXPECT_EQ(r.status, 0) << "launcher " << i;
    EXPECT_EQ(r.out + r.err, "") << "launcher " << i;
  }
  settle();

  const std::string target = expand(kCached, root.string());
  const std::vector<Call> made = calls();
  EXPECT_EQ(made.size(), kLaunchers);
  for (const Call& call : made) EXPECT_EQ(call.args, std::vector<std::string>{target});
  std::size_t copies = 0;
  for (const auto& entry : fs::directory_iterator(root / "copies")) {
    ++copies;
    // Compared, not printed: a failure shows the size instead of 68 KB.
    EXPECT_TRUE(read_file(entry.path()) == page)
        << "an opener read " << fs::file_size(entry.path()) << " bytes, not the page";
  }
  EXPECT_EQ(copies, kLaunchers);
  EXPECT_TRUE(read_file(target) == page) << "the page's bytes";

  std::set<fs::path> added;
  for (const fs::path& p : listing()) {
    if (!before.count(p)) added.insert(p);
  }
  EXPECT_EQ(added, (std::set<fs::path>{"cache", "cache/Tarvolen", "cache/Tarvolen/ActivitySeries",
                                       "cache/" + kInFolders}));
}

// A write cut short by a file-size limit below the page's size: the older,
// complete page at the target stays as it was, the launcher goes on to the
// temporary directory (where the same limit stops it), leaves no file of its
// own anywhere and still ends with 0 and starts the opener.
class SizeLimit : public Launcher {
 protected:
  void cut_short(void (*on_limit)(int), bool older_in_temp) {
    const std::string older =
        "<!DOCTYPE html>\n<title>Corvantis</title>\n<p>An older copy.</p>\n</html>";
    const fs::path cached = expand(kCached, root.string());
    const fs::path in_temp = root / "tmp" / kPage;
    write_file(cached, older, 0644);
    if (older_in_temp) write_file(in_temp, older, 0644);
    constexpr rlim_t kLimit = 4096;
    ASSERT_GT(page.size(), kLimit);
    const std::set<fs::path> before = listing();

    const Result r = run({"", with({}), "work", {}, "", kCached, kCached}, [on_limit] {
      signal(SIGXFSZ, on_limit);
      const struct rlimit limit = {kLimit, kLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    settle();

    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(read_file(cached), older);
    if (older_in_temp) EXPECT_EQ(read_file(in_temp), older);
    EXPECT_EQ(listing(), before) << "a file was left behind";
    const std::vector<Call> made = calls();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].args, std::vector<std::string>{in_temp.string()});
  }
};

TEST_F(SizeLimit, SignalIgnoredOlderPageKept) { cut_short(SIG_IGN, false); }

// Left at its default, the signal would end the launcher mid-write.
TEST_F(SizeLimit, SignalAtDefaultOlderPagesKept) { cut_short(SIG_DFL, true); }

// Neither write can succeed under the limit. What stands at the cache path
// decides what the opener gets: this very page, byte for byte, is opened
// where it stands; anything else, even a page that differs by one byte, is
// left alone and the opener gets the path in the temporary directory, where
// no page stands, as when nothing stood there at all.
class NothingWritten : public Launcher {
 protected:
  enum Opened { kAtCache, kInTemp };

  void standing(const std::optional<std::string>& at_cache, Opened opened) {
    const fs::path cached = expand(kCached, root.string());
    if (at_cache) write_file(cached, *at_cache, 0644);
    constexpr rlim_t kLimit = 4096;
    ASSERT_GT(page.size(), 2 * kLimit);
    const std::set<fs::path> before = listing();

    const Result r = run({"", with({}), "work", {}, "", kCached, kCached}, [] {
      signal(SIGXFSZ, SIG_IGN);
      const struct rlimit limit = {kLimit, kLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    settle();

    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    // The folders made on the way are all that is added; nothing goes.
    const std::set<fs::path> after = listing();
    for (const fs::path& p : before) EXPECT_TRUE(after.count(p)) << p << " removed";
    for (const fs::path& p : after) {
      if (!before.count(p)) EXPECT_TRUE(fs::is_directory(root / p)) << p << " left behind";
    }
    // Compared, not printed: a failure shows sizes instead of the page.
    if (at_cache) {
      const std::string now = read_file(cached);
      EXPECT_TRUE(now == *at_cache) << "the file at the cache path changed: " << now.size()
                                    << " bytes, " << at_cache->size() << " before";
    }
    const fs::path handed = opened == kAtCache ? cached : root / "tmp" / kPage;
    const std::vector<Call> made = calls();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].args, std::vector<std::string>{handed.string()});
  }

  // The page with one byte changed, `from_end` bytes before its end.
  std::string altered(std::size_t from_end) const {
    std::string p = page;
    p[p.size() - 1 - from_end] ^= 0x20;
    return p;
  }
};

TEST_F(NothingWritten, ThePageAtTheCachePathOpens) { standing(page, kAtCache); }

TEST_F(NothingWritten, NoPageAtTheCachePath) { standing(std::nullopt, kInTemp); }

TEST_F(NothingWritten, AnEmptyFile) { standing("", kInTemp); }

// What a write in place leaves when it is cut short.
TEST_F(NothingWritten, ThePageCutShort) { standing(page.substr(0, 8192), kInTemp); }

TEST_F(NothingWritten, ThePageLessItsLastByte) {
  standing(page.substr(0, page.size() - 1), kInTemp);
}

TEST_F(NothingWritten, ThePageAndMore) { standing(page + page, kInTemp); }

TEST_F(NothingWritten, OneByteChangedAtTheEnd) { standing(altered(0), kInTemp); }

// Past the first block read, so the comparison goes on through the file.
TEST_F(NothingWritten, OneByteChangedInTheMiddle) {
  standing(altered(page.size() / 2), kInTemp);
}

}  // namespace
