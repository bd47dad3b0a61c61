// What the google-benchmark programs under bench/ share: running the benchmarks chosen on the
// command line, recording each one's CPU time, and printing each time beside a reference measured
// in the same run (only a ratio means anything on a shared machine).
#pragma once

#include <map>
#include <string>

namespace bench {

// Milliseconds of CPU time per iteration, by benchmark name.
using CpuTimes = std::map<std::string, double>;

// Runs the benchmarks chosen on the command line, printing google benchmark's own table as it
// goes, and returns their CPU times; a benchmark that stopped with an error is left out.
CpuTimes RunBenchmarks(int& argc, char** argv);

// Prints "reference: <what> <ms> ms", then each other benchmark's time and its multiple of the
// reference's ("x the <noun>"). Prints nothing when the reference did not run.
void PrintAgainstReference(const CpuTimes& times, const std::string& reference, const std::string& what,
                           const std::string& noun);

}  // namespace bench
