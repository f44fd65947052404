#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// What `--check` finds, step by step, and the exit code a script reads from it.

// The exit code names the first step that failed.
enum class CheckResult : int {
    Linked = 0,
    Settings = 2,          // settings.ini cannot be read or holds unusable values
    Serial = 3,            // the serial port did not open
    NoMac = 4,             // the display's board did not answer QueryMac
    NoDiscoveryAnswer = 5, // no FindHostReply (or UDP port 11111 unusable)
    NoLink = 6,            // no TCP link, or no answer to its heartbeat
    RunningCopySilent = 7, // the running copy did not answer the state question
};

// One line of the check: "settings", "serial", "discovery" or "link", OK or FAIL, what was seen
// and, for a failure, what to check and the exit code it gives.
struct CheckStep {
    QString step;
    bool ok = true;
    QString details;
    QString advice;
    CheckResult failure = CheckResult::Linked;
};

struct CheckReport {
    std::vector<CheckStep> steps;
    CheckResult result = CheckResult::Linked;
    QString summary; // the result line's text
};

// "serial:    OK   /dev/ttyS0 opened", with " - check " and the advice after a failure.
QString checkLine(const CheckStep& step);
// "result:    FAIL <summary> (exit code 4)".
QString resultLine(CheckResult result, const QString& summary);
// The failure's name in the result line when there is no better summary.
QString resultName(CheckResult result);

// The exit code of the first step that failed; Linked when none did.
CheckResult firstFailure(const std::vector<CheckStep>& steps);

// The report as the running copy sends it to the asking copy, and back. Decoding refuses
// anything that is not a whole report.
QByteArray encodeCheckReport(const CheckReport& report);
std::optional<CheckReport> decodeCheckReport(const QByteArray& bytes);
