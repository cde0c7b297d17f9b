#include "process.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

int CurrentProcessId() { return static_cast<int>(::getpid()); }

bool ProcessRuns(int pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }
