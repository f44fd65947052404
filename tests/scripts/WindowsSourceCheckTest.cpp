/*
 * Each test writes sources into a FixtureTree, lists the ones to compile in a
 * compile_commands.json under a build folder, and runs the check script as a python3 child
 * process. Findings are read one per output line and matched by their "path:line: " prefix. Exit
 * code 1 means something was found and 0 means nothing was. 2 is returned when the build folder
 * given has no compile database.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "FixtureTree.h"

// scripts/check-windows-sources on a fixture source tree and its compile database: each case is
// one line of code in a file of its own, found or let pass.
namespace {

// The defaults, exit code -1 and no findings, stand for a run that timed out or did not exit
// normally.
struct Outcome {
    int exitCode = -1;
    QStringList findings;
};

// The fixture root reaches the script through CORVANE_SOURCE_ROOT, and the script's own location
// through CORVANE_TEST_SOURCE_DIR. The build folder is its only argument.
Outcome check(const QString& root, const QString& buildDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_SOURCE_ROOT", root);
    process.setProcessEnvironment(env);
    process.start("python3", {qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + "/scripts/check-windows-sources", buildDir});
    // Waits up to 60 s; a hang or crash returns the default Outcome, so the exit code checks fail.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)};
}

// Writes a minimal compile database with one entry per source giving directory, file and command.
// The ASSERT here only leaves this helper, not the test.
void writeCompileDatabase(const QString& buildDir, const QStringList& sources)
{
    QJsonArray entries;
    for (const QString& source : sources)
        entries.append(QJsonObject{{"directory", buildDir}, {"file", source}, {"command", "c++ -c " + source}});
    QDir().mkpath(buildDir);
    QFile file(buildDir + "/compile_commands.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(entries).toJson());
}

} // namespace

TEST(WindowsSourceCheck, FindsAnsiCodePageCallsAndLetsTheirWideAndQtFormsPass)
{
    struct Case {
        const char* code;
        bool found;
    };
    // Found cases use ANSI code page forms. The passing ones put those names in comments or string
    // literals, or use wide, Qt or lookalike calls. So the script must skip comments and strings
    // and match whole call names.
    const Case cases[] = {
        {"auto name = QFile::encodeName(path);", true},
        {"auto path = QFile::decodeName(bytes);", true},
        {"log(\"%s\", path.toLocal8Bit().constData());", true},
        {"FILE* f = std::fopen(name, \"we\");", true},
        {"FILE* f = fopen(name, \"r\");", true},
        {"if (::access(name, F_OK) == 0) {}", true},
        {"if (_access(name, 0) == 0) {}", true},
        {"struct _stat info; _stat(name, &info);", true},
        {"::remove(name);", true},
        {"auto attributes = GetFileAttributesA(name.c_str());", true},
        {"HANDLE h = CreateFileA(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);", true},
        {"ShellExecuteA(nullptr, \"open\", name, nullptr, nullptr, SW_SHOW);", true},
        {"auto text = QString::fromStdString(canonical.string());", true},
        {"// QFile::encodeName and fopen( in a comment", false},
        {"/* GetFileAttributesA(name) */ int x = 0;", false},
        {"const char* text = \"toLocal8Bit fopen( CreateFileA(\";", false},
        {"file.open(QIODevice::ReadOnly);", false},
        {", _open([](const QString& t) { return platform::open(t.toStdString()); })", false},
        {"QDir().mkdir(folder); QFile::remove(path); QFile::rename(a, b);", false},
        {"auto attributes = GetFileAttributesW(wide.c_str());", false},
        {"GetProcAddress(module, MAKEINTRESOURCEA(127));", false},
        {"auto text = fromFsPath(canonical); auto u = path.u8string();", false},
        {"std::erase_if(items, [](const auto& i) { return i.access(); });", false},
    };
    corvane::test::FixtureTree root;
    QStringList sources;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString source = QStringLiteral("src/case%1.cpp").arg(i);
        root.write(source, QByteArray("#include <x>\n\n") + cases[i].code + "\n");
        sources << root.path(source);
    }
    // Beside a compiled source, headers are checked; a source the build leaves out is not, nor
    // anything outside the source tree or inside the build.
    const QByteArray bad = "auto n = QFile::encodeName(p);\n";
    // beside.h is not in the database but sits beside compiled sources, so it must be checked.
    // linux_only.cpp is not listed. third_party.cpp and generated.cpp are listed but lie outside
    // the source tree or inside the build, so they must be skipped.
    root.write("src/beside.h", "inline auto f() { return fopen(\"a\", \"r\"); }\n");
    root.write("src/linux_only.cpp", bad);
    root.write("build-windows/generated.cpp", bad);
    corvane::test::FixtureTree outside;
    outside.write("third_party.cpp", bad);
    const QString buildDir = root.path("build-windows");
    writeCompileDatabase(buildDir, sources + QStringList{outside.path("third_party.cpp"), root.path("build-windows/generated.cpp")});

    const Outcome outcome = check(root.path(), buildDir);
    // Some cases are findings, so the run must end with exit code 1.
    EXPECT_EQ(outcome.exitCode, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString where = QStringLiteral("src/case%1.cpp:3: ").arg(i);
        // Each found case must be reported exactly once, and each passing case not at all.
        EXPECT_EQ(outcome.findings.filter(where).size(), cases[i].found ? 1 : 0) << cases[i].code;
    }
    EXPECT_EQ(outcome.findings.filter("src/beside.h:1: ").size(), 1);
    EXPECT_EQ(outcome.findings.filter("linux_only").size(), 0);
    EXPECT_EQ(outcome.findings.filter("third_party").size(), 0);
    EXPECT_EQ(outcome.findings.filter("generated").size(), 0);
}

TEST(WindowsSourceCheck, PassesCleanCodeAndNeedsAWindowsBuild)
{
    corvane::test::FixtureTree root;
    // A source with only Qt file calls gives exit code 0 and no output. Pointing at a folder
    // without a compile database gives 2.
    root.write("src/clean.cpp", "QFile file(path); file.open(QIODevice::ReadOnly);\n");
    writeCompileDatabase(root.path("build-windows"), {root.path("src/clean.cpp")});
    const Outcome clean = check(root.path(), root.path("build-windows"));
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_TRUE(clean.findings.isEmpty()) << clean.findings.join('\n').toStdString();
    EXPECT_EQ(check(root.path(), root.path("no-build")).exitCode, 2);
}
