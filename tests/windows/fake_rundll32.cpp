// Stands in for rundll32 in the scenarios run under Wine: writes down how it
// was started, beside itself, and ends. Nothing is opened.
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

}  // namespace

int wmain() {
  std::wstring out = L"cmdline=" + std::wstring(GetCommandLineW()) + L"\n";
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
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
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, n);
  path = path.substr(0, path.find_last_of(L'\\') + 1) + L"started-" +
         std::to_wstring(GetCurrentProcessId()) + L".txt";
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  const std::string bytes = utf8(out);
  DWORD done = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  CloseHandle(file);
  return 0;
}
