// Starts a program n times at once and waits for every run: each process is
// created suspended and all are resumed together, so that their runs overlap
// as far as the machine allows instead of following one process start apart.
// Ends with 0 when every run ended with 0.
//   together <n> <program>
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const int n = static_cast<int>(std::wcstol(argv[1], nullptr, 10));
  if (n < 1 || n > MAXIMUM_WAIT_OBJECTS) return 2;

  std::vector<PROCESS_INFORMATION> runs;
  for (int i = 0; i < n; ++i) {
    std::wstring line = L"\"" + std::wstring(argv[2]) + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(argv[2], &line[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        nullptr, &si, &pi)) {
      break;
    }
    runs.push_back(pi);
  }
  for (const PROCESS_INFORMATION& pi : runs) ResumeThread(pi.hThread);

  std::vector<HANDLE> processes;
  for (const PROCESS_INFORMATION& pi : runs) processes.push_back(pi.hProcess);
  bool ok = static_cast<int>(runs.size()) == n;
  if (!processes.empty()) {
    WaitForMultipleObjects(static_cast<DWORD>(processes.size()), processes.data(), TRUE, 60000);
  }
  for (const PROCESS_INFORMATION& pi : runs) {
    DWORD code = 1;
    if (!GetExitCodeProcess(pi.hProcess, &code) || code != 0) ok = false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  return ok ? 0 : 1;
}
