/*
 * Times trials, gathers the results as rows and prints them as one table. RunInTurn adds each
 * run's milliseconds to its Trial; the workloads then hand the medians to Baseline, Time, Target
 * or Judged, which append to rows_ in call order, the order PrintTable keeps. Checks run apart
 * from targets: a missed target only shows in the table, while a failed check clears the flag that
 * decides the process's exit status.
 */
#include "harness.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "tests/support/text_conversion.h"
#include "win32/registry_text.h"

namespace bench {
namespace {

std::string MachineName() {
  const std::optional<std::wstring> processor =
      afx::ReadRegistryText(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                            L"ProcessorNameString");
  if (!processor) return "unknown processor";
  const std::string name = orvelle::test::Utf8(*processor);
  SYSTEM_INFO system{};
  ::GetNativeSystemInfo(&system);
  return name + ", " + std::to_string(system.dwNumberOfProcessors) + " processors";
}

std::string Platform() {
  using WineVersion = const char*(CDECL*)();
  // Wine's ntdll exports wine_get_version and Windows' own does not, so finding the export tells
  // the two apart.
  const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
  const auto version = ntdll ? reinterpret_cast<WineVersion>(reinterpret_cast<void (*)()>(
                                   ::GetProcAddress(ntdll, "wine_get_version")))
                             : nullptr;
  return version ? std::string("Wine ") + version() : "Windows";
}

// Which of Orvelle's two builds this benchmark is built with, and so measures.
const char* Build() {
#ifdef _WIN64
  return "x64 build";
#else
  return "x86 build";
#endif
}

}  // namespace

// Ticks divided by ticks per second: 25,000,000 at a frequency of 10,000,000 gives 2.5. Only the
// difference between two calls is meaningful.
double Seconds() {
  LARGE_INTEGER frequency, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  return double(now.QuadPart) / double(frequency.QuadPart);
}

void Settle(HWND window) {
  ::UpdateWindow(window);
  MSG message;
  // The null window takes messages for every window of this thread, not just the one drawn above.
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

// Takes a copy, so sorting leaves the caller's run order alone. An even count gives the upper
// middle figure: 4, 1, 3, 2 gives 3. No figures give 0.
double Median(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  return figures.empty() ? 0 : figures[figures.size() / 2];
}

double Trial::Median() const { return bench::Median(times); }

// Two trials and three runs go A B A B A B. Times are appended and never cleared, so running a
// Trial again mixes both calls into its median.
void Harness::RunInTurn(int runs, std::initializer_list<Trial*> trials) {
  for (int run = 0; run < runs; ++run) {
    for (Trial* trial : trials) {
      trial->prepare();
      Settle(window_);
      // The clock starts only after the preparation's own messages and repaint are done; the
      // UpdateWindow after the work forces its repaint inside the timed span.
      const double start = Seconds();
      trial->work();
      ::UpdateWindow(window_);
      trial->times.push_back((Seconds() - start) * 1000);
      trial->finish();
      Settle(window_);
    }
  }
}

double Harness::Baseline(const std::string& workload, size_t n, const std::string& order,
                         double ms) {
  Row row;
  row.kind = RowKind::kBaseline;
  row.workload = workload;
  row.n = n;
  row.order = order;
  row.value = ms;
  rows_.push_back(row);
  return ms;
}

double Harness::Time(const std::string& workload, size_t n, const std::string& order, double ms,
                     MemoryWorkload memory) {
  Target(workload, n, order, ms, "", 0, 0, memory);
  return ms;
}

// Below the largest size the limit becomes 0, so the row still shows its ratio but is no target.
// Sizes past the largest lose it too, which is why Scale calls Judged directly.
void Harness::Target(const std::string& workload, size_t n, const std::string& order, double ms,
                     const std::string& against, double againstValue, double limit,
                     MemoryWorkload memory) {
  Judged(RowKind::kTime, workload, n, order, ms, against, againstValue,
         n == Largest() ? limit : 0, memory);
}

void Harness::Judged(RowKind kind, const std::string& workload, size_t n,
                     const std::string& order, double value, const std::string& against,
                     double againstValue, double limit, MemoryWorkload memory) {
  Row row;
  row.kind = kind;
  row.workload = workload;
  row.n = n;
  row.order = order;
  row.value = value;
  row.against = against;
  row.againstValue = againstValue;
  row.limit = limit;
  row.memory = memory;
  rows_.push_back(row);
}

// A failure is reported and the run goes on; no later success sets the flag back.
void Harness::Check(bool good, const std::string& what) {
  if (good) return;
  std::fprintf(stderr, "check failed: %s\n", what.c_str());
  checksPassed_ = false;
}

void PrintTable(const std::vector<Row>& rows, int runs) {
  char date[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
  std::printf("Orvelle benchmark %s, %s, %s, %s; median of %d runs, each with its repaint\n\n", date,
              Build(), Platform().c_str(), MachineName().c_str(), runs);
  std::printf("%-36s %7s %-7s %12s  %-23s %12s %7s %6s %-7s %8s\n", "workload", "entries", "order",
              "median", "against", "its figure", "ratio", "limit", "", "peak WS");
  int targets = 0, met = 0;
  for (const Row& row : rows) {
    const char* unit = row.kind == RowKind::kMemory ? "MB" : "ms";
    // Emptied for every row, so a column that doesn't apply prints blank.
    char figure[32] = "", against[32] = "", ratio[16] = "", limit[16] = "", peak[16] = "";
    std::snprintf(figure, sizeof figure, "%.2f %s", row.value, unit);
    if (row.againstValue > 0) {
      std::snprintf(against, sizeof against, "%.2f %s", row.againstValue, unit);
      std::snprintf(ratio, sizeof ratio, "%.3f", row.Ratio());
    }
    // A value of 30 against 20 has ratio 1.500: with limit 2 it is met, with limit 1.2 it is not,
    // and with limit 0 it is not counted.
    if (row.limit > 0) {
      std::snprintf(limit, sizeof limit, "%.3g", row.limit);
      ++targets;
      met += row.Met() ? 1 : 0;
    }
    // A negative peak means none was measured; a kMemory row already has its megabytes in the
    // median column.
    if (row.peakMb >= 0 && row.kind != RowKind::kMemory)
      std::snprintf(peak, sizeof peak, "+%.1f MB", row.peakMb);
    std::printf("%-36s %7zu %-7s %12s  %-23s %12s %7s %6s %-7s %8s\n", row.workload.c_str(), row.n,
                row.order.c_str(), figure, row.against.c_str(), against, ratio, limit,
                row.limit > 0 ? (row.Met() ? "met" : "NOT MET") : "", peak);
  }
  std::printf("\ntargets met: %d of %d\n", met, targets);
}

}  // namespace bench
