/*
 * Writes a tab-separated table of memory use: the constructor replaces any earlier file with a
 * header, and each Record call appends a row. The file is opened and closed within each call, so
 * the rows so far remain if the run breaks off.
 */
#include "dev/MemoryLog.h"

#include <fstream>

#include "platform/core/ProcessMemory.h"
#include "platform/render/PictureMemory.h"

namespace {
double MiB(long long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}
}  // namespace

MemoryLog::MemoryLog(const std::filesystem::path& folder) : file_(folder / kFileName) {
    std::ofstream out(file_, std::ios::trunc);
    out << "shot\tresident MiB\tpeak resident MiB\tpicture pixels MiB\tpictures decoded\tpictures\n";
}

void MemoryLog::Record(const std::string& shot) const {
    const PictureMemory::Held held = PictureMemory::Now();
    std::ofstream out(file_, std::ios::app);
    out.setf(std::ios::fixed);
    out.precision(1);
    out << shot << '\t' << MiB(ProcessMemory::Resident()) << '\t' << MiB(ProcessMemory::PeakResident())
        << '\t' << MiB(static_cast<long long>(held.bytes)) << '\t' << held.decoded << '\t' << held.pictures
        << '\n';
}
