/*
 * Exercises the two logs and the data folder. The operation log, written by logPrintf, has a level
 * threshold, a fixed line prefix and batching. The diagnostic log, fed through the Qt message
 * handler, has type labels, appends to older content, rotates by size and falls back to another
 * location. Tests read the files back and parse each line with regular expressions. Environment
 * overrides, set and restored by ScopedEnv, steer where the folders resolve, and a path placed
 * below a regular file serves as one that cannot be created.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <map>
#include <thread>
#include <vector>

#include "Logging.h"
#include "localclock.h"
#include "Waiting.h"
#include "TestEnvironment.h"

namespace {
using corvane::test::readTextFile;

QString operationLog()
{
    return readTextFile(dataFolderPath() + "/zrx_log.txt");
}

QString diagnosticLog(const QString& folder = corvane::test::appDir())
{
    return readTextFile(folder + "/logger.txt");
}

// Sets an environment variable for one test.
class ScopedEnv {
public:
    // Saves the current value before overwriting it, and the destructor writes the saved value
    // back when the scope ends.
    ScopedEnv(const char* name, const QString& value)
        : _name(name)
        , _old(qgetenv(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnv() { qputenv(_name, _old); }

private:
    const char* _name;
    QByteArray _old;
};

// A path that cannot be created, even by root: it lies below a regular file.
QString blockedPath(const QTemporaryDir& dir)
{
    // The regular file is created so that no path below it can be created.
    QFile file(dir.path() + "/regular-file");
    file.open(QIODevice::WriteOnly);
    return file.fileName() + "/below";
}

// Captures 1 to 6 hold the date and time, 7 the space-padded number and 8 its digits, 9 the tag
// before "()", and 10 the message.
const QRegularExpression operationLine(
    R"(^\[(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}) ( *(\d+))\]\[([^\]]*)\(\)\](.*)$)");
// Capture 1 is everything after the date and time.
const QRegularExpression diagnosticLine(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} (.*)$)");

void emitMessage(QtMsgType type, const QString& text)
{
    // Calls the handler directly with an empty context, bypassing Qt's message functions.
    fileMessageHandler(type, QMessageLogContext(), text);
}
} // namespace

TEST(OperationLog, WritesLevelsUpToEightAndNothingForNullTags)
{
    struct Case {
        const char* tag;
        int level;
        bool written;
    };
    // Levels 0 to 8 are written and 9 and above are dropped; a null tag drops the line at any
    // level.
    const Case cases[] = {
        {"main", 0, true}, {"main", 3, true},  {"main", 6, true},  {"main", 8, true},
        {"main", 9, false}, {"main", 100, false}, {nullptr, 0, false}, {nullptr, 6, false},
    };
    for (const Case& c : cases)
        logPrintf(c.tag, c.level, "level-case %d %s", c.level, c.tag ? c.tag : "null");
    const QString log = operationLog();
    for (const Case& c : cases) {
        const QString marker = QStringLiteral("level-case %1 %2\n").arg(c.level).arg(c.tag ? c.tag : "null");
        EXPECT_EQ(log.contains(marker), c.written) << marker.toStdString();
    }
}

TEST(OperationLog, LineHasTheFixedPrefixAndNoSeparator)
{
    logPrintf("MainDialog::dropEvent", 6, "prefix-case %s(%d)", "abc", 42);
    const QStringList lines = operationLog().split('\n');
    const auto line = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("prefix-case"); });
    ASSERT_NE(line, lines.end());
    const QRegularExpressionMatch match = operationLine.match(*line);
    ASSERT_TRUE(match.hasMatch()) << line->toStdString();
    // Capture 7 includes its padding, so its length gives the field width.
    EXPECT_GE(match.captured(7).size(), 7);                 // right-aligned in at least seven places
    EXPECT_LT(match.captured(8).toLongLong(), 86400000LL);  // milliseconds since midnight
    EXPECT_EQ(match.captured(9), "MainDialog::dropEvent");
    EXPECT_EQ(match.captured(10), "prefix-case abc(42)");
}

TEST(OperationLog, FormatEndingInALineBreakLeavesAnEmptyLine)
{
    logPrintf("MainDialog::slot_syncAction", 6, "======>[T8T7T3]: TRY TO SYNC APPS.\n");
    // The message's own line break plus the one the log adds leave an empty line after it.
    EXPECT_TRUE(operationLog().contains("[MainDialog::slot_syncAction()]======>[T8T7T3]: TRY TO SYNC APPS.\n\n"));
}

// A batch holds its thread's lines until the outermost batch ends, then writes them in order;
// other threads' lines go straight out meanwhile.
TEST(OperationLog, BatchWritesItsLinesInOrderWhenTheOutermostEnds)
{
    {
        const OperationLogBatch outer;
        logPrintf("batch", 6, "batched one");
        {
            const OperationLogBatch inner;
            logPrintf("batch", 6, "batched two");
        }
        // A line from another thread is written at once, even while this thread's batch is open.
        std::thread([] { logPrintf("other", 6, "unbatched from another thread"); }).join();
        EXPECT_FALSE(operationLog().contains("batched one"));
        EXPECT_TRUE(operationLog().contains("unbatched from another thread"));
        // A level above 8 is dropped inside a batch too.
        logPrintf("batch", 9, "batched above the threshold");
    }
    const QString log = operationLog();
    const QStringList lines = log.split('\n');
    const auto one = lines.indexOf(QRegularExpression(".*\\[batch\\(\\)\\]batched one$"));
    const auto two = lines.indexOf(QRegularExpression(".*\\[batch\\(\\)\\]batched two$"));
    ASSERT_GE(one, 0) << log.toStdString();
    // The inner batch's line directly follows the outer batch's line, with nothing written between
    // them.
    EXPECT_EQ(two, one + 1);
    EXPECT_TRUE(operationLine.match(lines[one]).hasMatch());
    EXPECT_FALSE(log.contains("above the threshold"));
}

TEST(Logs, LinesFromManyThreadsStayWhole)
{
    constexpr int threads = 6;
    constexpr int perThread = 150;
    // A 300-character filler makes each line long, so interleaved writes from different threads
    // would break lines apart.
    const QByteArray filler(300, 'x');
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t, &filler] {
            for (int i = 0; i < perThread; ++i) {
                logPrintf("worker", 6, "whole-line t%d i%d %s end", t, i, filler.constData());
                emitMessage(QtDebugMsg, QStringLiteral("whole-line t%1 i%2 %3 end").arg(t).arg(i).arg(QString(filler)));
            }
        });
    for (auto& w : workers)
        w.join();

    const QRegularExpression payload(QStringLiteral(R"(^whole-line t(\d) i(\d+) x{300} end$)"));
    // Pairs each log with its line pattern and the capture holding the message: 10 in the
    // operation log, 1 in the diagnostic one.
    for (const auto& [log, pattern, prefix] :
         {std::tuple{operationLog(), operationLine, 10}, std::tuple{diagnosticLog(), diagnosticLine, 1}}) {
        std::map<int, int> perWorker;
        for (QString line : log.split('\n')) {
            // Diagnostic lines end in CRLF, so splitting on LF leaves a CR to strip.
            line.remove('\r');
            if (!line.contains("whole-line"))
                continue;
            const QRegularExpressionMatch outer = pattern.match(line);
            ASSERT_TRUE(outer.hasMatch()) << line.toStdString();
            QString text = outer.captured(prefix);
            // Diagnostic debug lines carry a "Debug:" label before the message.
            text.remove(QRegularExpression("^Debug:"));
            const QRegularExpressionMatch inner = payload.match(text);
            ASSERT_TRUE(inner.hasMatch()) << line.toStdString();
            ++perWorker[inner.captured(1).toInt()];
        }
        // Each worker's 150 lines must all be found whole in each log.
        for (int t = 0; t < threads; ++t)
            EXPECT_EQ(perWorker[t], perThread) << "worker " << t;
    }
}

TEST(DiagnosticLog, EachTypeGetsItsLabel)
{
    struct Case {
        QtMsgType type;
        const char* line;
    };
    // Info messages carry no label; debug, warning and critical messages get theirs, followed by a
    // colon.
    const Case cases[] = {
        {QtDebugMsg, "Debug:An instance is running"},
        {QtWarningMsg, "Warning:An instance is running"},
        {QtCriticalMsg, "Critical:An instance is running"},
        {QtInfoMsg, "An instance is running"},
    };
    for (const Case& c : cases) {
        emitMessage(c.type, "An instance is running");
        const QString log = diagnosticLog();
        ASSERT_TRUE(log.endsWith("\r\n"));
        // The last line is taken after dropping the trailing CRLF.
        const QString last = log.chopped(2).section("\r\n", -1);
        const QRegularExpressionMatch match = diagnosticLine.match(last);
        ASSERT_TRUE(match.hasMatch()) << last.toStdString();
        EXPECT_EQ(match.captured(1), c.line);
    }
}

TEST(DiagnosticLog, AppendsToWhatEarlierRunsLeft)
{
    QFile file(corvane::test::appDir() + "/logger.txt");
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("2020-01-01 00:00:00 Debug:earlier run\r\n");
    file.close();
    emitMessage(QtDebugMsg, "later run");
    const QString log = diagnosticLog();
    EXPECT_TRUE(log.contains("Debug:earlier run\r\n"));
    EXPECT_TRUE(log.contains("Debug:later run\r\n"));
}

TEST(DiagnosticLog, PastOneMegabyteTheFileMovesToDotOneAndANewOneStarts)
{
    const QString path = corvane::test::appDir() + "/logger.txt";
    // 1500×1024/36 gives 42666 copies of the line, a file of about 1.5 MB, which is past the
    // limit.
    const QByteArray earlier = QByteArray("2020-01-01 00:00:00 Debug:earlier\r\n").repeated(1500 * 1024 / 36);
    // Runs once with no earlier rotated file and once with one, which must be replaced.
    for (const char* older : {"", "an older rotated log\r\n"}) {
        QFile::remove(path + ".1");
        if (*older) {
            QFile old(path + ".1");
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(older);
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(earlier);
        file.close();

        emitMessage(QtDebugMsg, "after the limit");
        QFile rotated(path + ".1");
        ASSERT_TRUE(rotated.open(QIODevice::ReadOnly));
        // The rotated file holds exactly the old content, so any older .1 file was replaced.
        EXPECT_EQ(rotated.readAll(), earlier);
        const QString log = diagnosticLog();
        EXPECT_TRUE(diagnosticLine.match(log.chopped(2)).hasMatch()) << log.left(200).toStdString();
        EXPECT_TRUE(log.endsWith(" Debug:after the limit\r\n"));
        // The new file starts with only the message that caused the rotation.
        EXPECT_EQ(log.count("\r\n"), 1);

        // Below the limit lines are appended as before.
        emitMessage(QtDebugMsg, "second line");
        EXPECT_EQ(diagnosticLog().count("\r\n"), 2);
    }
}

TEST(DiagnosticLog, GoesToTheDataFolderWhenTheApplicationFolderCannotBeWritten)
{
    QTemporaryDir dir;
    // Points the application folder below a regular file, so it cannot be written.
    const ScopedEnv appDir("CORVANE_APP_DIR", blockedPath(dir));
    emitMessage(QtWarningMsg, "kept despite the application folder");
    EXPECT_TRUE(diagnosticLog(dataFolderPath()).contains("Warning:kept despite the application folder\r\n"));
}

TEST(DataFolder, IsBelowTheUserDataFolderAndCreatedOnDemand)
{
    QTemporaryDir dir;
    // The folder below XDG_DATA_HOME does not exist yet; asking for the path creates it.
    const ScopedEnv data("XDG_DATA_HOME", dir.path() + "/fresh/share");
    EXPECT_EQ(dataFolderPath(), dir.path() + "/fresh/share/Corvane assistant/Settings");
    EXPECT_TRUE(QDir(dataFolderPath()).exists());
}

TEST(DataFolder, UnusableDataFolderFallsBackToAPrivateTemporaryFolderNotTheRoot)
{
    QTemporaryDir dir;
    const ScopedEnv data("XDG_DATA_HOME", blockedPath(dir));
    const ScopedEnv tmp("TMPDIR", dir.path());
    // The fallback folder lies in TMPDIR and is named with the current user's id.
    const QString expected = dir.path() + QStringLiteral("/corvane-assistant-%1/Settings").arg(platform::currentUserId());
    EXPECT_EQ(dataFolderPath(), expected);
    EXPECT_TRUE(QDir(expected).exists());

    logPrintf("fallback", 6, "written while the data folder is unusable");
    emitMessage(QtDebugMsg, "still fine");
    {
        // Without any usable folder nothing is written, and nothing breaks.
        const ScopedEnv noTmp("TMPDIR", blockedPath(dir) + "/tmp");
        // A null path, not merely an empty one, shows that no folder is usable.
        EXPECT_TRUE(dataFolderPath().isNull());
        // These calls must return without writing anything and without failing.
        logPrintf("fallback", 6, "dropped");
        emitMessage(QtDebugMsg, "dropped");
    }
}
