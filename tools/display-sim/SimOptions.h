#pragma once

#include <QString>
#include <QStringList>

#include "DisplayEngine.h"

struct SimOptions {
    EngineOptions engine;
    bool headless = false;
    bool showFrames = true;
    bool askInfoOnce = false;
    int seconds = 0; // 0: until stopped
};

// True when the arguments ask for no window (decided before the application object exists).
bool wantsHeadless(int argc, char** argv);

// Reads the command line; false with a message (or the help text) in error.
bool parseSimOptions(const QStringList& arguments, SimOptions& options, QString& error);
