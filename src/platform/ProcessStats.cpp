/*
 * Reads process figures from the Linux proc files, giving 0 whenever a value cannot be read.
 */
#include "platform/ProcessStats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

double ProcessStats::SecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // The command name may hold spaces: fields are counted after its closing parenthesis.
    auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // Field 3 (state) comes first; the start time is field 22.
    for (int index = 3; index < 22 && fields >> field; ++index) {
    }
    // The loop has consumed fields 3 to 21, so the next read is the start time in ticks since
    // boot.
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0;
    double uptime = 0;
    std::ifstream uptimeFile("/proc/uptime");
    if (!(uptimeFile >> uptime)) return 0;
    long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0) return 0;
    // Both figures count from boot: uptime 500 s and 45000 ticks at 100 per second give 500 - 450
    // = 50 s.
    double since = uptime - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    return since > 0 ? since : 0;
}

long ProcessStats::ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    long pageSize = ::sysconf(_SC_PAGESIZE);
    // The file counts pages: 2500 pages of 4096 bytes give 2500 * 4 = 10000 KB.
    return pageSize > 0 ? resident * (pageSize / 1024) : 0;
}

}  // namespace platform
