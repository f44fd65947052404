#pragma once

#include "CheckReport.h"

class AssistantRun;
class Settings;

// What the running program answers a later `--check`: the check's lines, read from its own
// settings, serial link, discovery and link as they are now. GUI thread.
CheckReport runningCopyReport(const AssistantRun& run, const Settings& settings);
