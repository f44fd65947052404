/*
 * Tests how LocalConfig and Startup::readConfiguration choose the language code and write
 * config.txt. The inputs are config.dat, found under Settings/Config, config.txt in the data
 * folder, and the desktop's language. ConfigFolder sets up a temporary folder and builds a
 * LocalConfig whose data folder and system language come from callbacks, so every row runs in
 * isolation. The tests cover codes that are copied into config.txt and codes that are not, how
 * config.txt outranks config.dat, the port and baud defaults, lookup from the current directory,
 * and the fallback when config.txt cannot be written.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <optional>
#include <string_view>

#include "LocalConfig.h"
#include "Logging.h"
#include "Startup.h"

using namespace std::string_view_literals;

namespace {
class ConfigFolder {
public:
    ConfigFolder()
    {
        QDir().mkpath(data());
    }
    QString dat() const { return _dir.path() + "/Settings/Config/config.dat"; }
    QString data() const { return _dir.path() + "/data"; }
    QString txt() const { return data() + "/config.txt"; }
    // On a desktop in systemLanguage (English unless a row says otherwise).
    LocalConfig config(int systemLanguage = 1) const
    {
        // The callbacks supply the data folder and the desktop language, so no real system
        // settings are read.
        return LocalConfig(dat(), [folder = data()] { return folder; }, [systemLanguage] { return systemLanguage; });
    }

    static void write(const QString& path, std::string_view content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content.data(), qint64(content.size()));
    }
    // The file's text with the system's line ends as "\n" (the settings writer ends lines with
    // CR LF on Windows).
    static std::optional<QByteArray> read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll().replace("\r\n", "\n");
    }

private:
    QTemporaryDir _dir;
};

// Shorthand for a file that is absent in a row.
std::optional<std::string_view> none = std::nullopt;
} // namespace

TEST(LocalConfig, StartUpSequenceDecidesLanguageAndConfigTxt)
{
    struct Row {
        const char* what;
        std::optional<std::string_view> dat;
        std::optional<std::string_view> txtBefore;
        int language;
        std::optional<std::string_view> txtAfter;
    };
    const auto lang = [](std::string_view text) { return std::optional<std::string_view>(text); };
    // A config.dat code above 1 is copied into config.txt and replaces what was there. Codes 1, 0
    // and below, or text that is not a number, are not copied. A config.txt holding the key then
    // decides, even a non-number, which reads as 0. A config.txt without the key keeps the code
    // already held.
    const Row rows[] = {
        {"nothing at all", none, none, 1, none},
        {"config.txt alone decides", none, lang("[LANGUAGE]\nLangtype=5\n"), 5, lang("[LANGUAGE]\nLangtype=5\n")},
        {"first start after installation", lang("[LANGUAGE]\nLangtype=4\n"), none, 4, lang("[LANGUAGE]\nLangtype=4\n")},
        {"config.dat replaces config.txt", lang("[LANGUAGE]\nLangtype=4\n"), lang("[LANGUAGE]\nLangtype=7\n"), 4,
         lang("[LANGUAGE]\nLangtype=4\n")},
        {"code 1 is not copied", lang("[LANGUAGE]\nLangtype=1\n"), none, 1, none},
        {"code 0 is not copied", lang("[LANGUAGE]\nLangtype=0\n"), none, 1, none},
        {"config.txt outlives config.dat code 1", lang("[LANGUAGE]\nLangtype=1\n"), lang("[LANGUAGE]\nLangtype=4\n"), 4,
         lang("[LANGUAGE]\nLangtype=4\n")},
        {"config.txt outlives config.dat code 0", lang("[LANGUAGE]\nLangtype=0\n"), lang("[LANGUAGE]\nLangtype=9\n"), 9,
         lang("[LANGUAGE]\nLangtype=9\n")},
        {"config.dat without the key", lang("[COMMON]\ncomno=3\n"), none, 1, none},
        {"negative code is not copied", lang("[LANGUAGE]\nLangtype=-3\n"), none, 1, none},
        {"code beyond the table is kept", lang("[LANGUAGE]\nLangtype=33\n"), none, 33, lang("[LANGUAGE]\nLangtype=33\n")},
        {"not a number reads as 0", lang("[LANGUAGE]\nLangtype=abc\n"), none, 1, none},
        {"binary config.dat", lang("\x00\xff[LANGUAGE\n\x01=\x02\nLangtype\n"sv), none, 1, none},
        {"garbage config.txt reads as 0", none, lang("[LANGUAGE]\nLangtype=zz\n"), 0, lang("[LANGUAGE]\nLangtype=zz\n")},
        {"empty config.txt keeps the code held", lang("[LANGUAGE]\nLangtype=1\n"), lang(""), 1, lang("")},
        {"binary config.txt", none, lang("\xff\xfe\x00\x00[[\n=="sv), 1, lang("\xff\xfe\x00\x00[[\n=="sv)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ConfigFolder folder;
        if (row.dat)
            ConfigFolder::write(folder.dat(), *row.dat);
        if (row.txtBefore)
            ConfigFolder::write(folder.txt(), *row.txtBefore);
        LocalConfig config = folder.config();
        Startup::readConfiguration(config);
        EXPECT_EQ(config.languageCode(), row.language);
        const auto after = ConfigFolder::read(folder.txt());
        ASSERT_EQ(after.has_value(), row.txtAfter.has_value());
        if (after) {
            EXPECT_EQ(after->toStdString(), std::string(*row.txtAfter));
        }
    }
}

TEST(LocalConfig, DesktopLanguageDecidesWhenNoFileNamesOne)
{
    struct Row {
        const char* what;
        std::optional<std::string_view> dat;
        std::optional<std::string_view> txtBefore;
        int language;
        std::optional<std::string_view> txtAfter;
    };
    const auto lang = [](std::string_view text) { return std::optional<std::string_view>(text); };
    // The desktop speaks German (4).
    const Row rows[] = {
        {"nothing at all, and nothing is written", none, none, 4, none},
        {"config.dat without the key", lang("[COMMON]\ncomno=3\n"), none, 4, none},
        {"config.dat naming no language", lang("[LANGUAGE]\nLangtype=0\n"), none, 4, none},
        {"config.dat naming English wins", lang("[LANGUAGE]\nLangtype=1\n"), none, 1, none},
        {"config.dat naming French wins", lang("[LANGUAGE]\nLangtype=10\n"), none, 10,
         lang("[LANGUAGE]\nLangtype=10\n")},
        {"an earlier config.txt wins", none, lang("[LANGUAGE]\nLangtype=5\n"), 5, lang("[LANGUAGE]\nLangtype=5\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ConfigFolder folder;
        if (row.dat)
            ConfigFolder::write(folder.dat(), *row.dat);
        if (row.txtBefore)
            ConfigFolder::write(folder.txt(), *row.txtBefore);
        LocalConfig config = folder.config(4);
        Startup::readConfiguration(config);
        EXPECT_EQ(config.languageCode(), row.language);
        const auto after = ConfigFolder::read(folder.txt());
        ASSERT_EQ(after.has_value(), row.txtAfter.has_value());
        if (after) {
            EXPECT_EQ(after->toStdString(), std::string(*row.txtAfter));
        }
    }
}

TEST(LocalConfig, FirstWriteOnlyCreatesConfigTxtAndTheSecondFillsIt)
{
    ConfigFolder folder;
    ConfigFolder::write(folder.dat(), "[LANGUAGE]\nLangtype=4\n");
    LocalConfig config = folder.config();
    config.ReadConfig();
    config.WriteToConfig();
    // The first write after reading only creates an empty config.txt, and the held code goes in on
    // the second.
    EXPECT_EQ(ConfigFolder::read(folder.txt()), QByteArray(""));
    config.WriteToConfig();
    EXPECT_EQ(ConfigFolder::read(folder.txt()), QByteArray("[LANGUAGE]\nLangtype=4\n"));
}

TEST(LocalConfig, PortAndBaudRateComeFromConfigDat)
{
    struct Row {
        std::optional<std::string_view> dat;
        int comNo;
        int baudRate;
    };
    // Without a COMMON section the defaults are port 1 at 115200 baud. Present but non-numeric
    // values read as 0.
    const Row rows[] = {
        {none, 1, 115200},
        {"[COMMON]\ncomno=3\nbaud=9600\n"sv, 3, 9600},
        {"[LANGUAGE]\nLangtype=2\n"sv, 1, 115200},
        {"[COMMON]\ncomno=x\nbaud=\n"sv, 0, 0},
    };
    for (const Row& row : rows) {
        ConfigFolder folder;
        if (row.dat)
            ConfigFolder::write(folder.dat(), *row.dat);
        LocalConfig config = folder.config();
        config.ReadConfig();
        EXPECT_EQ(config.comNo(), row.comNo) << (row.dat ? *row.dat : "missing");
        EXPECT_EQ(config.baudRate(), row.baudRate) << (row.dat ? *row.dat : "missing");
    }
}

TEST(LocalConfig, ConfigDatIsLookedUpBelowTheCurrentDirectory)
{
    QTemporaryDir dir;
    ConfigFolder::write(dir.path() + "/Settings/Config/config.dat", "[LANGUAGE]\nLangtype=6\n");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    LocalConfig config;
    config.ReadConfig();
    // The working directory is restored before the check, so a failed expectation does not change
    // it for later tests.
    QDir::setCurrent(previous);
    EXPECT_EQ(config.languageCode(), 6);
}

TEST(LocalConfig, UnwritableConfigTxtIsLoggedAndFallsBackToEnglish)
{
    QTemporaryDir dir;
    // A plain file named "file" blocks the data folder "file/data", so config.txt can never be
    // opened for writing.
    ConfigFolder::write(dir.path() + "/file", "");
    ConfigFolder::write(dir.path() + "/config.dat", "[LANGUAGE]\nLangtype=4\n");
    LocalConfig config(dir.path() + "/config.dat", [&dir] { return dir.path() + "/file/data"; });
    Startup::readConfiguration(config);
    // Despite code 4 in config.dat, the failed write leaves English (1).
    EXPECT_EQ(config.languageCode(), 1);
    QFile log(dataFolderPath() + "/zrx_log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_THAT(log.readAll().toStdString(), testing::HasSubstr("[WriteToConfig()]open \""));
}
