// The peak resident memory of this process: VmHWM, which, unlike ru_maxrss, starts afresh at
// exec and so does not count the parent that spawned it.
#pragma once

long PeakResidentKiB();  // -1 when /proc/self/status cannot be read
