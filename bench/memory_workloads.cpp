// Peak working sets: each measurement in a process of its own, so that nothing earlier hides
// its peak.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "framework/win_app.h"
#include "win32/unique_handle.h"
#include "res/resource.h"
#include "tests/support/text_conversion.h"
#include "workloads.h"

namespace bench {
namespace {

using orvelle::test::Wide;

// How the command line names each memory workload.
const char* Name(MemoryWorkload workload) {
  switch (workload) {
    case MemoryWorkload::kOpen: return "open";
    case MemoryWorkload::kImport: return "import";
    case MemoryWorkload::kSave: return "save";
    case MemoryWorkload::kAdd: return "add";
    case MemoryWorkload::kClear: return "clear";
    case MemoryWorkload::kNone: break;
  }
  return "";
}

size_t WorkingSet(bool peak) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return peak ? counters.PeakWorkingSetSize : counters.WorkingSetSize;
}

// How far the working set rose above where it stood, while work ran.
size_t PeakGrowth(const std::function<void()>& work) {
  const size_t before = WorkingSet(false);
  const size_t peakBefore = WorkingSet(true);
  std::atomic<bool> done{false};
  std::atomic<size_t> sampled{before};
  // The process's peak counts only when the work raised it; a sampler watches otherwise.
  std::thread sampler([&] {
    while (!done) {
      const size_t now = WorkingSet(false);
      if (now > sampled) sampled = now;
      ::Sleep(1);
    }
  });
  work();
  done = true;
  sampler.join();
  size_t peak = std::max(sampled.load(), WorkingSet(false));
  if (WorkingSet(true) > peakBefore) peak = std::max(peak, WorkingSet(true));
  return peak > before ? peak - before : 0;
}

// The first line another copy of this program prints, run with these arguments.
std::string RunCopy(const std::wstring& arguments) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
  afx::UniqueKernelHandle reader(readEnd), writer(writeEnd);
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  std::wstring commandLine = L"\"" + AfxGetModulePath() + L"\" " + arguments;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &started))
    return {};
  afx::UniqueKernelHandle process(started.hProcess), thread(started.hThread);
  writer.Reset();  // the copy holds the only writing end now, so reading ends with it
  std::string output;
  std::vector<char> chunk(4096);
  DWORD read = 0;
  while (::ReadFile(reader.Get(), chunk.data(), DWORD(chunk.size()), &read, nullptr) && read > 0)
    output.append(chunk.data(), read);
  ::WaitForSingleObject(process.Get(), INFINITE);
  return output.substr(0, output.find('\n'));
}

bool Same(const Row& a, const Row& b) {
  return a.memory == b.memory && a.n == b.n && a.order == b.order;
}

}  // namespace

int MeasureMemory(const std::string& workload, size_t n, const std::string& order,
                  const DataFiles& files) {
  size_t growth = 0;
  BenchWindow window([&](BenchWindow& w) {
    if (workload != "open") w.Give(ID_FILE_OPEN_LIST, files.Text(n, "random"));
    Settle(w.m_hWnd);
    growth = PeakGrowth([&] {
      if (workload == "open") w.Give(ID_FILE_OPEN_LIST, files.Text(n, order));
      if (workload == "import") w.Give(ID_FILE_IMPORT_M3U, files.Import(n));
      if (workload == "save") w.Give(ID_FILE_SAVE_LIST, files.Output(L"memory.txt"));
      if (workload == "add") w.Give(IDC_BROWSE_MP3, files.Root() + L"My Music\\Zz\\new.mp3");
      if (workload == "clear") w.Give(IDC_CLEAR_LIST);
      ::UpdateWindow(w.m_hWnd);
    });
  });
  window.DoModal();
  std::printf("%zu\n", growth);
  return 0;
}

void AddMemory(std::vector<Row>& rows, const DataFiles& files, const std::vector<size_t>& judged,
               bool smoke) {
  for (Row& row : rows) {
    if (row.memory == MemoryWorkload::kNone || row.peakMb >= 0) continue;
    if (smoke && !(row.memory == MemoryWorkload::kOpen && row.order == "random")) continue;
    // Past the largest size only what the memory targets need.
    if (std::find(judged.begin(), judged.end(), row.n) == judged.end() && row.n > judged.front())
      continue;
    const std::string order = row.order.empty() ? "random" : row.order;
    const std::string answer =
        RunCopy(L"--memory " + Wide(Name(row.memory)) + L" " + std::to_wstring(row.n) + L" " +
                Wide(order) + L" \"" + files.folder + L"\"");
    if (answer.empty()) continue;
    const double mb = double(std::strtoull(answer.c_str(), nullptr, 10)) / (1024.0 * 1024.0);
    // The same measurement for every row of the same workload.
    for (Row& same : rows)
      if (Same(same, row)) same.peakMb = mb;
  }
  // Opening and saving against the file of their list, once each at the judged sizes.
  std::vector<Row> memoryRows;
  for (const Row& row : rows) {
    if (row.memory != MemoryWorkload::kOpen && row.memory != MemoryWorkload::kSave) continue;
    if (std::find(judged.begin(), judged.end(), row.n) == judged.end() || row.peakMb < 0) continue;
    if (std::any_of(memoryRows.begin(), memoryRows.end(),
                    [&](const Row& made) { return Same(made, row); }))
      continue;
    Row memory = row;
    memory.kind = RowKind::kMemory;
    memory.workload = std::string("memory of ") + Name(row.memory);
    memory.against = "peak WS growth / file";
    memory.value = row.peakMb;
    memory.againstValue =
        double(FileSize(files.Text(row.n, row.order.empty() ? "random" : row.order))) /
        (1024.0 * 1024.0);
    memory.limit = 4;
    memoryRows.push_back(memory);
  }
  rows.insert(rows.end(), memoryRows.begin(), memoryRows.end());
}

}  // namespace bench
