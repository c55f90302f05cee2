// The launcher's operations on Windows. Paths cross the interface as UTF-8
// and are handed to the system's wide-character calls, so user folders with
// names outside the ANSI code page work.
#include "platform.hpp"

#include <windows.h>

#include <cstring>

namespace platform {

namespace {

// Owns one kernel handle.
class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  bool close() {
    if (!valid()) return true;
    const bool ok = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

std::wstring wide(const std::string& s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], n);
  return w;
}

std::string narrow(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0], n, nullptr,
                      nullptr);
  return s;
}

std::wstring env(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    const DWORD n = GetEnvironmentVariableW(name, &value[0], static_cast<DWORD>(value.size()));
    if (n == 0) return {};
    if (n < value.size()) {
      value.resize(n);
      return value;
    }
    value.resize(n);  // n counts the terminating null when the buffer is short
  }
}

template <class Char>
bool is_sep(Char c) {
  return c == '\\' || c == '/';
}

std::vector<std::wstring> split(const std::wstring& list) {
  std::vector<std::wstring> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(L';', start);
    if (end == std::wstring::npos) end = list.size();
    std::wstring item = list.substr(start, end - start);
    // cmd.exe accepts quoted PATH entries; the quotes are not part of the folder.
    if (item.size() >= 2 && item.front() == L'"' && item.back() == L'"') {
      item = item.substr(1, item.size() - 2);
    }
    if (!item.empty()) out.push_back(item);
    start = end + 1;
  }
  return out;
}

// "C:\..." or "\\server\...": anything else depends on the current
// directory or drive, which the opener's search must never use.
bool is_absolute(const std::wstring& dir) {
  if (dir.size() >= 3 && dir[1] == L':' && is_sep(dir[2])) return true;
  return dir.size() >= 2 && is_sep(dir[0]) && is_sep(dir[1]);
}

bool is_file(const std::wstring& path) {
  const DWORD attrs = GetFileAttributesW(path.c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY);
}

bool same_file(const std::wstring& a, const std::wstring& b) {
  BY_HANDLE_FILE_INFORMATION info[2];
  const std::wstring* paths[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    const Handle h(CreateFileW(paths[i]->c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.valid() || !GetFileInformationByHandle(h.get(), &info[i])) return false;
  }
  return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
         info[0].nFileIndexHigh == info[1].nFileIndexHigh &&
         info[0].nFileIndexLow == info[1].nFileIndexLow;
}

// Quotes one argument so that CommandLineToArgvW gives it back unchanged:
// backslashes are literal except before a quote, where they are doubled.
std::wstring quote(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  for (std::size_t i = 0;; ++i) {
    std::size_t slashes = 0;
    while (i < arg.size() && arg[i] == L'\\') {
      ++slashes;
      ++i;
    }
    if (i == arg.size()) {
      out.append(slashes * 2, L'\\');  // the closing quote follows
      break;
    }
    if (arg[i] == L'"') {
      out.append(slashes * 2 + 1, L'\\');
    } else {
      out.append(slashes, L'\\');
    }
    out += arg[i];
  }
  out += L'"';
  return out;
}

// Decimal digits by hand: std::to_wstring brings the C library's wide
// formatting into the executable, about 13 KiB for a process id.
std::wstring decimal(unsigned long n) {
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return digits;
}

// Writes all bytes; a zero-byte write would loop for ever, so it counts as
// a failure.
bool write_all(const Handle& file, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD done = 0;
    if (!WriteFile(file.get(), data, chunk, &done, nullptr) || done == 0) return false;
    data += done;
    size -= done;
  }
  return true;
}

using TempPathFn = DWORD(WINAPI*)(DWORD, LPWSTR);

}  // namespace

std::optional<std::string> cache_dir() {
  const std::wstring dir = env(L"LocalAppData");
  if (dir.empty()) return std::nullopt;
  return narrow(dir);
}

std::string temp_dir() {
  // GetTempPath2W (Windows 11 and late Windows 10 updates) gives SYSTEM
  // processes a private folder; older systems only have GetTempPathW.
  TempPathFn get = GetTempPathW;
  if (const HMODULE kernel = GetModuleHandleW(L"kernel32.dll")) {
    if (const FARPROC proc = GetProcAddress(kernel, "GetTempPath2W")) {
      get = reinterpret_cast<TempPathFn>(reinterpret_cast<void (*)()>(proc));
    }
  }
  wchar_t buf[MAX_PATH + 2];
  const DWORD n = get(MAX_PATH + 2, buf);
  std::wstring dir = n > 0 && n < MAX_PATH + 2 ? std::wstring(buf, n) : std::wstring();
  while (dir.size() > 1 && is_sep(dir.back()) && !(dir.size() == 3 && dir[1] == L':')) {
    dir.pop_back();
  }
  return narrow(dir);
}

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    std::size_t start = 0;
    if (out.empty()) {
      // Keep a path's root: "\\" opens a network (or "\\?\") path, "\" the drive's root.
      while (start < part.size() && is_sep(part[start])) ++start;
      if (start > 0) out = start >= 2 ? "\\\\" : "\\";
    }
    while (start < part.size()) {
      std::size_t end = start;
      while (end < part.size() && !is_sep(part[end])) ++end;
      const std::string elem = part.substr(start, end - start);
      if (!elem.empty() && elem != ".") {
        if (!out.empty() && out.back() != '\\') out += '\\';
        out += elem;
      }
      start = end + 1;
    }
  }
  return out;
}

// Windows folders take their permissions from the parent's access list; the
// mode has no counterpart here.
bool make_dirs(const std::string& path, unsigned /*mode*/) {
  const std::wstring w = wide(path);
  for (std::size_t i = 1; i < w.size(); ++i) {
    // Prefixes that are roots ("C:", "\\server") fail harmlessly.
    if (is_sep(w[i]) && !is_sep(w[i - 1])) CreateDirectoryW(w.substr(0, i).c_str(), nullptr);
  }
  CreateDirectoryW(w.c_str(), nullptr);
  const DWORD attrs = GetFileAttributesW(w.c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY);
}

// Shared with no one: while another program has the file open this fails
// instead of emptying the file under its reader, and while the bytes go in
// nobody can open it and read a part.
bool write_file(const std::string& path, const unsigned char* data, std::size_t size,
                unsigned /*mode*/) {
  Handle file(CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.valid() && write_all(file, data, size) && file.close();
}

std::optional<std::string> write_beside(const std::string& path, const unsigned char* data,
                                        std::size_t size, unsigned /*mode*/) {
  // Unique among running processes by our process id. A file of that name
  // can only be the remains of an earlier run, killed while writing, that
  // had the same id: then the next free name is taken.
  const std::wstring stem = wide(path) + L'.' + decimal(GetCurrentProcessId());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring temp =
        stem + (attempt ? L"-" + decimal(attempt) : std::wstring()) + L".tmp";
    // Shared with no one: nothing else has any business with it before the
    // rename. Plain attributes, because the rename carries them to the page.
    Handle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return std::nullopt;
    }
    if (write_all(file, data, size) && file.close()) return narrow(temp);
    file.close();
    DeleteFileW(temp.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

// Shared with everyone: a browser holding the page must not make the
// comparison fail, nor the comparison keep another start of the launcher
// from replacing the page. Bytes that change meanwhile do not compare.
bool holds(const std::string& path, const unsigned char* data, std::size_t size) {
  const Handle file(CreateFileW(wide(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER length;
  if (!file.valid() || !GetFileSizeEx(file.get(), &length) ||
      static_cast<unsigned long long>(length.QuadPart) != size) {
    return false;
  }
  unsigned char buf[16384];
  std::size_t at = 0;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buf, sizeof buf, &got, nullptr)) return false;
    if (got == 0) return at == size;
    if (got > size - at || memcmp(buf, data + at, got) != 0) return false;
    at += got;
  }
}

// Refused while another program holds the target open: on Windows at
// least when it does not share deletion, under Wine whatever it shares.
bool rename_over(const std::string& from, const std::string& to) {
  return MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool remove_file(const std::string& path) { return DeleteFileW(wide(path).c_str()) != 0; }

bool start_hidden(const std::string& program, const std::vector<std::string>& args) {
  const std::wstring name = wide(program);
  std::wstring pathext = env(L"PATHEXT");
  if (pathext.empty()) pathext = L".COM;.EXE;.BAT;.CMD";
  const std::vector<std::wstring> exts = split(pathext);

  // Our own search over PATH: the system's (CreateProcessW without an
  // application name, SearchPathW) looks in the current directory first.
  std::wstring found;
  for (const std::wstring& dir : split(env(L"PATH"))) {
    if (!is_absolute(dir)) continue;
    const std::wstring base = is_sep(dir.back()) ? dir : dir + L'\\';
    for (const std::wstring& ext : exts) {
      if (is_file(base + name + ext)) {
        found = base + name + ext;
        break;
      }
    }
    if (!found.empty()) break;
  }

  // A program of that name in the current directory is a plant, unless it
  // is the very file the search found.
  for (const std::wstring& ext : exts) {
    const std::wstring here = name + ext;
    if (is_file(here) && (found.empty() || !same_file(here, found))) return false;
  }
  if (found.empty()) return false;

  std::wstring line = quote(name);
  for (const std::string& arg : args) line += L' ' + quote(wide(arg));

  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  const Handle null(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                                nullptr));
  if (!null.valid()) return false;

  STARTUPINFOW si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
  si.wShowWindow = SW_HIDE;
  si.hStdInput = si.hStdOutput = si.hStdError = null.get();

  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(found.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                      &pi)) {
    return false;
  }
  const Handle process(pi.hProcess), thread(pi.hThread);
  return true;
}

std::string opener() { return "rundll32"; }

std::vector<std::string> opener_args() { return {"url.dll,FileProtocolHandler"}; }

}  // namespace platform
