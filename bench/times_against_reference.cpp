#include "times_against_reference.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {
namespace {

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal: a piped run is read as text.
  RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    // CPU time: the machine is shared, and waiting for it is not the code's cost.
    for (const Run& run : runs)
      if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedCPUTime() / 1e6;  // ns -> ms
    ConsoleReporter::ReportRuns(runs);
  }
  CpuTimes times;
};

}  // namespace

CpuTimes RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.times;
}

void PrintAgainstReference(const CpuTimes& times, const std::string& reference, const std::string& what,
                           const std::string& noun) {
  const auto found = times.find(reference);
  if (found == times.end() || found->second <= 0) return;
  const double reference_ms = found->second;
  std::printf("reference: %s %.4f ms\n", what.c_str(), reference_ms);
  int name_width = 0;
  for (const auto& [name, ms] : times) name_width = std::max(name_width, static_cast<int>(name.size()));
  for (const auto& [name, ms] : times) {
    if (name == reference) continue;
    std::printf("%-*s  %10.4f ms = %8.1f x the %s\n", name_width, name.c_str(), ms, ms / reference_ms, noun.c_str());
  }
}

}  // namespace bench
