// Stands in for rundll32 in the scenarios run under Wine: copies the file it
// is handed the moment it starts, as a browser would read it, then writes
// down how it was started, beside itself, and ends. Nothing is opened.
#include <windows.h>
#include <shellapi.h>
#include <winternl.h>

#include <string>

namespace {

std::string utf8(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0], n, nullptr,
                      nullptr);
  return s;
}

// The kernel's name for what a standard handle refers to: "\Device\Null"
// for the null device.
std::wstring device(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return L"none";
  alignas(8) unsigned char buf[1024];
  ULONG len = 0;
  if (NtQueryObject(h, ObjectNameInformation, buf, sizeof buf, &len) != 0) return L"unknown";
  const UNICODE_STRING* name = reinterpret_cast<UNICODE_STRING*>(buf);
  return std::wstring(name->Buffer, name->Length / sizeof(wchar_t));
}

// This program's folder, with a trailing backslash.
std::wstring own_folder() {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring path(self, n);
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

bool write_new(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
                  done == bytes.size();
  return CloseHandle(file) && ok;
}

// Copies the whole file into copy-<process id>.html beside this program. It
// shares reading and writing but not deleting, as browsers open the files
// they show: a writer may empty the file under it, and nothing may be
// renamed over it while it reads. Gives what went wrong, or "ok", and
// counts the bytes read in `read`.
std::wstring copy_page(const wchar_t* page, std::size_t& read) {
  const HANDLE file = CreateFileW(page, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return L"open failed " + std::to_wstring(GetLastError());
  // In small pieces with pauses, as a browser reads while it parses, and
  // slowly: under Wine, launchers started together still start a good part
  // of a second apart, and the later ones must meet the earlier openers
  // holding the page. A writer that empties the file meanwhile shows up as
  // a short copy.
  std::string bytes;
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(file, buf, sizeof buf, &got, nullptr) && got > 0) {
    bytes.append(buf, got);
    Sleep(20);
  }
  CloseHandle(file);
  read = bytes.size();
  const std::wstring copy =
      own_folder() + L"copy-" + std::to_wstring(GetCurrentProcessId()) + L".html";
  return write_new(copy, bytes) ? L"ok" : L"write failed";
}

}  // namespace

int wmain() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::size_t read = 0;
  const std::wstring copied = argc >= 3 ? copy_page(argv[2], read) : L"nothing handed";
  std::wstring out = L"cmdline=" + std::wstring(GetCommandLineW()) + L"\n";
  out += L"copy=" + copied + L"\n";
  out += L"read=" + std::to_wstring(read) + L"\n";
  out += L"argc=" + std::to_wstring(argc) + L"\n";
  for (int i = 0; i < argc; ++i) out += L"argv" + std::to_wstring(i) + L"=" + argv[i] + L"\n";
  LocalFree(argv);

  STARTUPINFOW si = {};
  si.cb = sizeof si;
  GetStartupInfoW(&si);
  out += L"flags=" + std::to_wstring(si.dwFlags) + L"\n";
  out += L"show=" + std::to_wstring(si.wShowWindow) + L"\n";
  out += L"stdin=" + device(STD_INPUT_HANDLE) + L"\n";
  out += L"stdout=" + device(STD_OUTPUT_HANDLE) + L"\n";
  out += L"stderr=" + device(STD_ERROR_HANDLE) + L"\n";

  // One record per start, named by process id, in this program's folder.
  const std::wstring record =
      own_folder() + L"started-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
  return write_new(record, utf8(out)) ? 0 : 1;
}
