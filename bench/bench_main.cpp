// Times the playlist's operations in the real, visible main window, given as a user gives
// them, against baselines measured in the same run of the same process, and prints one table
// of medians, ratios, peak working sets and the targets they meet.
//
//   orvelle_bench [--runs N] [--sizes N,N...] [--scale N] [--smoke]
//   orvelle_bench --memory WORKLOAD ENTRIES ORDER FOLDER   (how the benchmark measures one
//                                                           workload's peak working set)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/text_conversion.h"
#include "workloads.h"

namespace bench {
namespace {

struct Options {
  std::vector<size_t> sizes{1000, 10000, 100000};
  int runs = 5;
  size_t scale = 1000000;
  bool smoke = false;
};

// The workloads in the order their rows are printed.
void RunWorkloads(Bench& bench, const Options& options) {
  const std::vector<size_t>& sizes = options.sizes;
  for (size_t n : sizes) {
    for (const char* order : kOrders) Open(bench, n, order);
    Import(bench, n);
    Save(bench, n);
    AddOne(bench, n);
    ClearList(bench, n);
  }
  {
    // Made just before: the thousands of files it makes keep the disk busy for a while, which
    // none of the other workloads should meet. A tree of ten thousand tracks in two hundred
    // and fifty albums; a thousand picked.
    const AddingData adding(options.smoke ? 200 : 10000, options.smoke ? 100 : 1000);
    DropTree(bench, adding);
    PickMany(bench, adding);
    RemoveMissing(bench, adding, sizes.back());
  }
  RemoveDuplicates(bench, sizes.back());
  ExportRelative(bench, sizes.back());
  for (size_t i = 0; i < sizes.size(); ++i) OwnOrder(bench, sizes[i], bench.openRandom[i]);
  MoveGrowth(bench);
  WorkingListWrite(bench, sizes.back());
  // Ten thousand real MP3 files' tags, and what a hundred thousand entries' take.
  TrackTags(bench, options.smoke ? 100 : 10000);
  TagMemory(bench, options.smoke ? 1000 : 100000);
  // A hundred thousand tracks walked while the window is asked.
  AnswerDuringWalk(bench, options.smoke ? 2 : 1000, 100);
  // Entry by entry, the visible list takes some 6 ms an entry.
  if (sizes.front() <= 1000) Literal(bench, sizes.front());
  Growth(bench);
  if (options.scale > 0) Scale(bench, options.scale);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::wstring TemporaryFolder() {
  // Sized by asking first: the folder comes from the environment (TMP or TEMP).
  std::wstring base(::GetTempPathW(0, nullptr), L'\0');
  base.resize(::GetTempPathW(DWORD(base.size()), base.data()));
  return base + L"orvelle-bench-" + std::to_wstring(::GetCurrentProcessId());
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 5 && arguments[0] == "--memory")
    return MeasureMemory(arguments[1], std::stoul(arguments[2]), arguments[3],
                         DataFiles{orvelle::test::Wide(arguments[4])});

  const double started = Seconds();
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--smoke")
      options.smoke = true;
    else if (arguments[i] == "--scale" && i + 1 < arguments.size())
      options.scale = std::stoul(arguments[++i]);
    else if (arguments[i] == "--runs" && i + 1 < arguments.size())
      options.runs = std::max(1, std::stoi(arguments[++i]));
    else if (arguments[i] == "--sizes" && i + 1 < arguments.size()) {
      options.sizes.clear();
      for (const std::string& size : Split(arguments[++i], ','))
        options.sizes.push_back(std::stoul(size));
    } else {
      std::fprintf(stderr,
                   "usage: orvelle_bench [--runs N] [--sizes N,N...] [--scale N] [--smoke]\n");
      return 2;
    }
  }
  if (options.smoke) {
    options.sizes = {40, 400};
    options.runs = 1;
    options.scale = 4000;
  }
  // Ten times the largest size, or none.
  if (options.scale != 0 && options.scale <= options.sizes.back()) options.scale = 0;

  const DataFiles files{TemporaryFolder()};
  MakeData(files, options.sizes);
  if (options.scale > 0) MakeScaleData(files, options.scale);
  std::vector<Row> rows;
  bool checksPassed = false;
  BenchWindow window([&](BenchWindow& w) {
    Harness harness(w.m_hWnd, options.sizes, options.runs);
    Bench bench(w, files, harness);
    RunWorkloads(bench, options);
    rows = harness.Rows();
    checksPassed = harness.ChecksPassed();
  });
  if (window.DoModal() != IDOK || !window.QuitAsked()) {
    std::fprintf(stderr, "check failed: quitting did not ask once and end the window\n");
    checksPassed = false;
  }
  std::vector<size_t> judged{options.sizes.back()};
  if (options.scale > 0) judged.push_back(options.scale);
  AddMemory(rows, files, judged, options.smoke);
  RemoveData(files);
  PrintTable(rows, options.runs);
  std::printf("the benchmark ran for %.0f s\n", Seconds() - started);
  return checksPassed ? 0 : 1;
}
