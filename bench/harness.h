// The benchmark's harness: trials timed in turn, their medians, the rows of the table with
// their kinds and targets, and the table itself.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace bench {

// Seconds from a fixed point, to the performance counter's resolution.
double Seconds();
// The window drawn and every message waiting for it handled.
void Settle(HWND window);

enum class RowKind {
  kBaseline,  // a baseline's time, which workloads are measured against
  kTime,      // a workload's time, by itself or against baselines or a fixed time
  kAnswer,    // the longest the window took to answer, against a fixed time
  kGrowth,    // a workload's time against its own at a tenth of the entries
  kMemory,    // a workload's peak working set growth against the size of its file
};

// The product workload a fresh copy of the benchmark runs to measure a row's peak working set.
enum class MemoryWorkload { kNone, kOpen, kImport, kSave, kAdd, kClear };

// One line of the table. A row measured against something shows its ratio to it; with a
// limit it is a target, which the ratio must not exceed.
struct Row {
  RowKind kind = RowKind::kTime;
  std::string workload;
  size_t n = 0;
  std::string order;
  double value = 0;  // milliseconds; megabytes for kMemory
  std::string against;
  double againstValue = 0;
  double limit = 0;
  MemoryWorkload memory = MemoryWorkload::kNone;
  double peakMb = -1;  // growth of the peak working set, once measured

  double Ratio() const { return againstValue > 0 ? value / againstValue : 0; }
  bool Met() const { return Ratio() <= limit; }
};

// One thing to time: an untimed preparation, the work with the repaint it leaves, and an
// untimed look at what the work left.
struct Trial {
  std::function<void()> prepare;
  std::function<void()> work;
  std::function<void()> finish = [] {};
  std::vector<double> times{};

  double Median() const;
};

// The median of the figures.
double Median(std::vector<double> figures);

class Harness {
 public:
  // Targets are judged at the largest of the sizes; each trial runs `runs` times.
  Harness(HWND window, std::vector<size_t> sizes, int runs)
      : window_(window), sizes_(std::move(sizes)), runs_(runs) {}

  const std::vector<size_t>& Sizes() const { return sizes_; }
  size_t Largest() const { return sizes_.back(); }
  int Runs() const { return runs_; }

  // Runs the trials in turn, round after round, so that a workload and its baselines meet the
  // machine in the same state; each run starts with no message waiting. Milliseconds.
  void RunInTurn(std::initializer_list<Trial*> trials) { RunInTurn(runs_, trials); }
  void RunInTurn(int runs, std::initializer_list<Trial*> trials);

  // The rows, in the order the workloads give them. Each returns the row's figure.
  double Baseline(const std::string& workload, size_t n, const std::string& order, double ms);
  double Time(const std::string& workload, size_t n, const std::string& order, double ms,
              MemoryWorkload memory = MemoryWorkload::kNone);
  // Against something, its limit judged only at the largest size.
  void Target(const std::string& workload, size_t n, const std::string& order, double ms,
              const std::string& against, double againstValue, double limit,
              MemoryWorkload memory = MemoryWorkload::kNone);
  // Against something, its limit judged at whatever size it has (none: ratio only).
  void Judged(RowKind kind, const std::string& workload, size_t n, const std::string& order,
              double value, const std::string& against, double againstValue, double limit,
              MemoryWorkload memory = MemoryWorkload::kNone);
  std::vector<Row>& Rows() { return rows_; }

  void Check(bool good, const std::string& what);
  bool ChecksPassed() const { return checksPassed_; }

 private:
  HWND window_;
  std::vector<size_t> sizes_;
  int runs_;
  std::vector<Row> rows_;
  bool checksPassed_ = true;
};

// The table: its heading, every row, and how many targets were met.
void PrintTable(const std::vector<Row>& rows, int runs);

}  // namespace bench
