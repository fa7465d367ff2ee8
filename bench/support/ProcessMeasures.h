#pragma once

// What the benchmark's own process spends, beside the wall time.
namespace bench_support {

// CPU time of the calling thread, in seconds.
double threadCpuSeconds();
// User and system time of every thread of the process, in seconds (microseconds' resolution).
double processCpuSeconds();
// Resident memory of this process in MB: now, and its peak since the last reset.
double residentMegabytes();
double peakResidentMegabytes();
// Starts the peak over from the present resident memory.
void resetPeakResident();

} // namespace bench_support
