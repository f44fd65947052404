#pragma once

#include <QString>

#include "CheckReport.h"

class AssistantRun;
class Settings;
struct LinkState;

// What the running program answers a later `--check`: the check's lines, read from its settings
// and its link's state as they are now. GUI thread.
CheckReport runningCopyReport(const AssistantRun& run, const Settings& settings);

// The same from the values alone. targets: where discovery sends FindHost; discoveryPortBound:
// whether the discovery port could be had.
CheckReport runningCopyReport(const LinkState& state, const Settings& settings, const QString& targets,
                              bool discoveryPortBound);
