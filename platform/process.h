#pragma once
// The processes that own scratch files and journals, named by their ids.

int CurrentProcessId();
// Whether a process of that id runs (one of another user counts).
bool ProcessRuns(int pid);
