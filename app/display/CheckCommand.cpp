/*
 * Runs the `--check` command. It writes a version line, then takes one of two paths. If another
 * copy already runs, it asks that copy for its report and replays it. Otherwise it drives a
 * LinkCheck through the application's event loop, writing each step as it finishes and then the
 * result line. Every line goes both to the debug log, prefixed "self-check:", and to the caller's
 * writer. The returned exit code is the CheckResult's integer value, so 0 means linked.
 */
#include "CheckCommand.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include "CheckReport.h"
#include "CorvaneVersion.h"
#include "LinkCheck.h"
#include "Logging.h"
#include "Settings.h"
#include "SingleInstanceGuard.h"

namespace {
// How long the running copy may take to answer; its GUI thread answers between other work.
constexpr std::chrono::seconds kRunningCopyAnswer(10);

using LineWriter = std::function<void(const std::string&)>;

// The line goes to the debug log first, then to the writer with a line end added, converted by
// toStdString to UTF-8.
void say(const LineWriter& out, const QString& line)
{
    qDebug().noquote() << "self-check:" << line;
    out((line + '\n').toStdString());
}

int showRunningCopy(SingleInstanceGuard& instance, const LineWriter& out)
{
    say(out, QStringLiteral("The program already runs for this user and holds the serial port and the discovery "
                            "port; its own state follows."));
    const auto answer = instance.askRunningCopyState(kRunningCopyAnswer);
    // A missing answer and an answer that does not decode as a whole report are handled alike:
    // both give RunningCopySilent, exit code 7.
    const auto report = answer ? decodeCheckReport(*answer) : std::nullopt;
    if (!report) {
        say(out, resultLine(CheckResult::RunningCopySilent,
                            QStringLiteral("the running copy did not answer (a version before this one?): end it "
                                           "and check again")));
        return static_cast<int>(CheckResult::RunningCopySilent);
    }
    const QString mark = QStringLiteral("running copy: ");
    // The "running copy: " prefix sets the replayed lines apart from this copy's own, and the exit
    // code returned is the running copy's result.
    for (const CheckStep& step : report->steps)
        say(out, mark + checkLine(step));
    say(out, mark + resultLine(report->result, report->summary));
    return static_cast<int>(report->result);
}
} // namespace

int runCheckCommand(std::chrono::seconds budget, const LineWriter& out)
{
    // The check writes nothing to the operation log while it runs.
    setOperationLogEnabled(false);
    say(out, QStringLiteral("Corvane assistant %1: checking the link to the display, for at most %2 s")
                 .arg(QStringLiteral(CORVANE_VERSION))
                 .arg(budget.count()));
    {
        SingleInstanceGuard instance(QCoreApplication::applicationName());
        if (instance.anotherCopyRuns())
            return showRunningCopy(instance, out);
        // Released at once: a copy of the program started during the check runs as usual.
    }

    LinkCheck::Options options;
    options.budget = budget;
    LinkCheck check(Settings::instance(), options);
    QObject::connect(&check, &LinkCheck::stepDone, [out](const CheckStep& step) { say(out, checkLine(step)); });
    QObject::connect(&check, &LinkCheck::finished, [](CheckResult result) { QCoreApplication::exit(static_cast<int>(result)); });
    // The zero-delay timer starts the check from inside exec(), after both signals are connected,
    // so no step or finish is missed. When finished fires, exec() returns with the result. The
    // report is then read from the check object, which is still alive in this scope.
    QTimer::singleShot(0, &check, &LinkCheck::start);
    QCoreApplication::exec();
    say(out, resultLine(check.report().result, check.report().summary));
    return static_cast<int>(check.report().result);
}
