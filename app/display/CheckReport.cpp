/*
 * Formats check steps and results as aligned text lines. It also carries a whole report between
 * copies of the program as tab-separated UTF-8 text. encodeCheckReport writes a header line, one
 * "step" line per step and a final "result" line, each ending in a line end. decodeCheckReport
 * accepts exactly that shape and refuses anything else. A step's failure code is not encoded, so
 * decoded steps keep the default Linked; only the report's result carries a code.
 */
#include "CheckReport.h"

#include <QList>

namespace {
constexpr char kHeader[] = "corvane-check 1";

// Tabs and line ends separate the encoded fields and lines, so none may stay inside one.
QString flat(QString text)
{
    text.replace('\t', ' ');
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

// The step's word in a column of its own, so the verdicts line up.
QString label(const QString& step)
{
    // Example: "serial" becomes "serial:" padded to 10 characters, plus a space, giving 11
    // columns. leftJustified does not cut a longer word, so a step name of ten or more characters
    // pushes its verdict to the right.
    return (step + ':').leftJustified(10) + ' ';
}

bool knownResult(int code)
{
    // The switch names every CheckResult value, so a decoded integer outside these seven is
    // refused rather than cast to an unnamed enum value.
    switch (static_cast<CheckResult>(code)) {
    case CheckResult::Linked:
    case CheckResult::Settings:
    case CheckResult::Serial:
    case CheckResult::NoMac:
    case CheckResult::NoDiscoveryAnswer:
    case CheckResult::NoLink:
    case CheckResult::RunningCopySilent:
        return true;
    }
    return false;
}
} // namespace

QString checkLine(const CheckStep& step)
{
    // The width of -4 left-aligns the verdict in four columns, so "OK" becomes "OK  " and lines up
    // with "FAIL".
    QString line = label(step.step) + QStringLiteral("%1 ").arg(step.ok ? "OK" : "FAIL", -4) + step.details;
    if (!step.ok && !step.advice.isEmpty())
        line += QStringLiteral(" - check ") + step.advice;
    return line;
}

QString resultName(CheckResult result)
{
    switch (result) {
    case CheckResult::Linked: return QStringLiteral("linked to the display");
    case CheckResult::Settings: return QStringLiteral("the settings");
    case CheckResult::Serial: return QStringLiteral("the serial port");
    case CheckResult::NoMac: return QStringLiteral("no answer from the display's board on the serial line");
    case CheckResult::NoDiscoveryAnswer: return QStringLiteral("no answer to the discovery");
    case CheckResult::NoLink: return QStringLiteral("no link to the display");
    case CheckResult::RunningCopySilent: return QStringLiteral("the running copy did not answer");
    }
    return QString();
}

QString resultLine(CheckResult result, const QString& summary)
{
    const bool ok = result == CheckResult::Linked;
    // An empty summary falls back to resultName. For example, NoMac with no summary gives a FAIL
    // line naming the board's silence and ending "(exit code 4)".
    return label(QStringLiteral("result")) + QStringLiteral("%1 ").arg(ok ? "OK" : "FAIL", -4)
        + (summary.isEmpty() ? resultName(result) : summary)
        + QStringLiteral(" (exit code %1)").arg(static_cast<int>(result));
}

CheckResult firstFailure(const std::vector<CheckStep>& steps)
{
    for (const CheckStep& step : steps)
        if (!step.ok)
            return step.failure;
    return CheckResult::Linked;
}

QByteArray encodeCheckReport(const CheckReport& report)
{
    QString text = QString::fromLatin1(kHeader) + '\n';
    for (const CheckStep& step : report.steps)
        text += QStringLiteral("step\t%1\t%2\t%3\t%4\n")
                    .arg(flat(step.step), step.ok ? "OK" : "FAIL", flat(step.details), flat(step.advice));
    text += QStringLiteral("result\t%1\t%2\n").arg(static_cast<int>(report.result)).arg(flat(report.summary));
    return text.toUtf8();
}

std::optional<CheckReport> decodeCheckReport(const QByteArray& bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split('\n');
    // A header, the steps, the result and the empty text after the last line end.
    if (lines.size() < 3 || lines.first() != QLatin1String(kHeader) || !lines.last().isEmpty())
        return std::nullopt;
    CheckReport report;
    for (int i = 1; i < lines.size() - 1; ++i) {
        const QStringList fields = lines[i].split('\t');
        // Only the element just before the empty tail may be the result line, and every earlier
        // one must be a well-formed step. A missing result, an early one or a second one therefore
        // fails.
        const bool last = i == lines.size() - 2;
        if (!last && fields.size() == 5 && fields[0] == QLatin1String("step")
            && (fields[2] == QLatin1String("OK") || fields[2] == QLatin1String("FAIL"))) {
            report.steps.push_back({fields[1], fields[2] == QLatin1String("OK"), fields[3], fields[4], {}});
            continue;
        }
        bool number = false;
        // A result line needs exactly three fields, a number that toInt accepts and a known code;
        // otherwise the whole report is refused.
        const int code = fields.size() == 3 ? fields[1].toInt(&number) : -1;
        if (!last || fields[0] != QLatin1String("result") || !number || !knownResult(code))
            return std::nullopt;
        report.result = static_cast<CheckResult>(code);
        report.summary = fields[2];
    }
    return report;
}
