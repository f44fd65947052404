#pragma once

#include <QMetaType>
#include <QString>

// One thing that happened in the simulated display, as a line for the log and for scripts.
// The line starts with the kind's word ("link connected ...", "published \"Home\" ...").
struct SimEvent {
    enum Kind { Ready, Serial, Discovery, Link, Heartbeat, Published, Launcher, Removed, Info, Open, Sleep, Frame, Warning };
    Kind kind = Warning;
    QString line;
};

Q_DECLARE_METATYPE(SimEvent)
