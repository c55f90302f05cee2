// Reads the launcher's resources as Explorer's Properties tab and the loader
// do, and prints one line per check: "ok <what>" or "FAIL <what>: <why>".
// Ends with 1 when any check failed.
//   resource_check <path of corvantis.exe>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Findings all pass through check(), which prints a line and clears this flag on failure; nothing
// sets it again, so one failure decides the exit code while later checks still run. The version
// check reads the file by path, whereas the icon and manifest checks share one loaded module and
// take raw bytes from it through resource(). If the module cannot be loaded, those two are skipped
// and the failed load is what counts.
bool all_ok = true;

std::string utf8(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0], n, nullptr,
                      nullptr);
  return s;
}

void say(const std::string& line) {
  const std::string text = line + "\n";
  DWORD done = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &done,
            nullptr);
}

// `why` is dropped when the check passes, so callers build it unconditionally.
void check(const std::string& what, bool ok, const std::string& why = "") {
  say((ok ? "ok " : "FAIL ") + what + (ok || why.empty() ? "" : ": " + why));
  if (!ok) all_ok = false;
}

// T is deduced from both values, so they must have exactly the same type; callers cast where they
// differ.
template <class T>
void check_eq(const std::string& what, const T& expected, const T& actual) {
  check(what, expected == actual, "expected " + std::to_string(expected) + ", got " + std::to_string(actual));
}

void check_text(const std::string& what, const std::wstring& expected, const std::wstring& actual) {
  check(what, expected == actual, "expected \"" + utf8(expected) + "\", got \"" + utf8(actual) + "\"");
}

// Owns a module loaded only for its resources.
class Module {
 public:
  explicit Module(HMODULE m) : m_(m) {}
  ~Module() {
    if (m_) FreeLibrary(m_);
  }
  // A copy would free the same module twice.
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  HMODULE get() const { return m_; }

 private:
  HMODULE m_;
};

// A resource's bytes; empty when it is missing.
std::string resource(HMODULE module, LPCWSTR type, LPCWSTR name) {
  // FindResourceW takes the name before the type, the reverse of this function's parameters.
  const HRSRC found = FindResourceW(module, name, type);
  if (!found) return {};
  const HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  // The bytes are copied with their explicit size, so zeros inside survive and the result does not
  // depend on the module staying loaded.
  return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

void check_version(const std::wstring& exe) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  std::vector<unsigned char> info(size);
  // A size of 0 means there is nothing to read and skips the second call.
  if (!size || !GetFileVersionInfoW(exe.c_str(), 0, size, info.data())) {
    check("version information present", false, "error " + std::to_string(GetLastError()));
    return;
  }
  check("version information present", true);

  // VerQueryValueW hands back pointers into `info`, so the buffer must outlive every use of them.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &len) || !fixed) {
    check("fixed version block", false, "missing");
  } else {
    // Each half packs two 16-bit numbers: 1.2.3 would give 0x00010002 and 0x00030000, so the
    // fourth number is expected to be 0.
    const DWORD ms = (CORVANTIS_VERSION_MAJOR << 16) | CORVANTIS_VERSION_MINOR;
    const DWORD ls = CORVANTIS_VERSION_PATCH << 16;
    check_eq("fixed file version, high part", ms, fixed->dwFileVersionMS);
    check_eq("fixed file version, low part", ls, fixed->dwFileVersionLS);
    check_eq("fixed product version, high part", ms, fixed->dwProductVersionMS);
    check_eq("fixed product version, low part", ls, fixed->dwProductVersionLS);
    check_eq("file type is an application", static_cast<DWORD>(VFT_APP), fixed->dwFileType);
  }

  // The first translation names the block of strings, as Explorer reads it.
  const WORD* translation = nullptr;
  // One translation is two WORDs, language then code page, hence at least 4 bytes.
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(const_cast<WORD**>(&translation)), &len) ||
      len < 4) {
    check("translation", false, "missing");
    return;
  }
  check_eq("language is US English", static_cast<unsigned>(0x0409), static_cast<unsigned>(translation[0]));
  check_eq("strings are UTF-16", static_cast<unsigned>(1200), static_cast<unsigned>(translation[1]));
  wchar_t block[64];
  // The path uses the file's own values, even if the two checks above failed. 0x0409 and 1200
  // (0x04b0) give \StringFileInfo\040904b0\, which needs 26 of the 64 characters.
  wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);

  // The empty wide literal joins the macro's string literal and makes the whole wide.
  const std::wstring version = L"" CORVANTIS_VERSION;
  const std::pair<const wchar_t*, std::wstring> strings[] = {
      {L"CompanyName", L"Tarvolen Education"},
      {L"ProductName", L"Corvantis"},
      {L"FileDescription", L"Corvantis \u00b7 Activity Series & E\u00b0"},
      {L"FileVersion", version},
      {L"ProductVersion", version},
  };
  for (const auto& [name, expected] : strings) {
    wchar_t* value = nullptr;
    const std::wstring query = block + std::wstring(name);
    const bool found =
        VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &len) && value;
    // An absent string is compared as "(missing)", so it fails like a wrong one.
    check_text(utf8(name), expected, found ? std::wstring(value) : L"(missing)");
  }
}

#pragma pack(push, 2)
// Packed to 2 bytes an entry takes 14; natural alignment would pad it to 16 and misplace every
// entry after the first.
struct IconEntry {  // one image of a group icon, as the resource holds it
  BYTE width, height, colors, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

void check_icon(HMODULE module) {
  const std::string group = resource(module, RT_GROUP_ICON, MAKEINTRESOURCEW(1));
  if (group.size() < 6) {
    check("icon present", false, "no group icon 1");
    return;
  }
  // The group starts with three WORDs, the last of which, at offset 4, counts the images.
  const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
  // Four images need 6 + 4 * 14 = 62 bytes; the loop relies on this bound.
  if (group.size() < 6 + count * sizeof(IconEntry)) {
    check("icon present", false, "group icon cut short");
    return;
  }
  std::set<int> sizes;
  for (WORD i = 0; i < count; ++i) {
    const auto* entry = reinterpret_cast<const IconEntry*>(group.data() + 6 + i * sizeof(IconEntry));
    const int px = entry->width ? entry->width : 256;  // 0 stands for 256
    sizes.insert(px);
    // The entry only describes the image, whose bytes are a separate resource found by id. A
    // missing one comes back empty and fails as 0 bytes.
    const std::string image = resource(module, RT_ICON, MAKEINTRESOURCEW(entry->id));
    check("icon image " + std::to_string(px) + " px present", image.size() == entry->bytes,
          std::to_string(image.size()) + " bytes of " + std::to_string(entry->bytes));
  }
  std::string listed;
  for (int px : sizes) listed += " " + std::to_string(px);
  // The set merges repeated sizes, but an extra size fails just as a missing one does.
  check("icon sizes 16 32 48 256", sizes == std::set<int>{16, 32, 48, 256}, "got" + listed);
}

void check_manifest(HMODULE module) {
  const std::string manifest = resource(module, RT_MANIFEST, MAKEINTRESOURCEW(1));
  check("manifest present", !manifest.empty());
  const char* needs[] = {
      "level=\"asInvoker\"",
      "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
      "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
      ">true</longPathAware>",
  };
  // The match is on exact text, so different quoting or spacing in the manifest fails too.
  for (const char* need : needs) {
    check(std::string("manifest has ") + need, manifest.find(need) != std::string::npos);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    say("usage: resource_check <corvantis.exe>");
    return 2;
  }
  check_version(argv[1]);
  // Loaded as data, the program's code is not run. The module stays loaded until wmain returns,
  // after the checks that use it.
  const Module module(
      LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  check("loaded for its resources", module.get() != nullptr);
  if (module.get()) {
    check_icon(module.get());
    check_manifest(module.get());
  }
  return all_ok ? 0 : 1;
}
