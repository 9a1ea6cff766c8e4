#pragma once
// What the game's process holds in memory, as the system counts it (Linux /proc and getrusage);
// 0 where the system does not tell (the browser build).

class ProcessMemory {
  public:
    // Resident now, in bytes.
    static long long Resident();
    // The most that was ever resident, in bytes.
    static long long PeakResident();
};
