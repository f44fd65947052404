/*
 * Carries out one installer command from its argument list. The arguments are parsed into a
 * command, "--name value" options, bare flags and remaining words, and only the options and flags
 * the chosen command allows may appear. Every command reports through a SetupLog built from --log
 * and returns one of the Exit codes. write-settings runs the same checks as check-settings before
 * touching the INI file. close loops: it ends the running copies, tests the listed files and, with
 * --interactive, asks whether to try again.
 */
#include "SetupHelper.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "DeploymentSettings.h"
#include "IniText.h"
#include "SetupLog.h"
#include "prompt.h"
#include "running_copies.h"
#include "shell.h"

namespace setuphelper {
namespace {

const char* const kUsage =
    "Usage: setup-helper COMMAND --log FILE [OPTIONS]\n"
    "  log [--new] TEXT...             append TEXT to the log (--new: begin it afresh)\n"
    "  check-settings [--com PORT] [--broadcast ADDRESS]\n"
    "                                  check the deployment settings\n"
    "  write-settings --file INI [--com PORT] [--broadcast ADDRESS]\n"
    "                                  set [serial] port and [server] broadcast_ip in INI\n"
    "  close --program EXE --folder DIR --files LIST [--interactive] [--removing]\n"
    "                                  end the running copies of EXE, then check that every file\n"
    "                                  LIST names (one path below DIR a line) can be replaced\n"
    "  start-as-user PROGRAM           start PROGRAM as the desktop's user, not elevated\n";

// Only these take no value; any other argument starting with "--" takes the next argument as its
// value, even when that one also starts with "--".
const std::set<std::string> kFlags = {"--new", "--interactive", "--removing"};
const char* const kPromptTitle = "Corvane assistant setup";

struct Arguments {
    std::string command;
    std::map<std::string, std::string> options;
    std::set<std::string> flags;
    std::vector<std::string> rest;

    std::optional<std::string> option(const std::string& name) const
    {
        const auto it = options.find(name);
        return it == options.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

std::optional<Arguments> parse(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return std::nullopt;
    Arguments parsed;
    parsed.command = arguments.front();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // rfind at position 0 tests for a "--" prefix; a path or a "-x" counts as a bare word.
        if (argument.rfind("--", 0) != 0) {
            parsed.rest.push_back(argument);
        } else if (kFlags.count(argument)) {
            parsed.flags.insert(argument);
        } else if (i + 1 < arguments.size()) {
            // A repeated option keeps its last value, since the map entry is overwritten.
            parsed.options[argument] = arguments[++i];
        } else {
            // An option given as the last argument has no value, which makes the whole line
            // unusable.
            return std::nullopt;
        }
    }
    return parsed;
}

// rest says whether the command accepts bare words; without it, any bare word makes the line
// unknown.
bool onlyKnown(const Arguments& arguments, const std::set<std::string>& options, const std::set<std::string>& flags,
               bool rest)
{
    for (const auto& [name, value] : arguments.options)
        if (!options.count(name))
            return false;
    for (const auto& flag : arguments.flags)
        if (!flags.count(flag))
            return false;
    return rest || arguments.rest.empty();
}

// Checks --com and --broadcast and logs what is wrong; the values to write when both are right.
int checkSettings(const Arguments& arguments, const SetupLog& log, std::optional<std::string>& com,
                  std::optional<std::string>& broadcast)
{
    // com and broadcast are set only when their option is given. --com is checked first, so with
    // both wrong only the COM error is logged and returned. Example: "--com com5" leaves com
    // holding "COM5".
    if (const auto given = arguments.option("--com")) {
        com = deployment::comPortName(*given);
        if (!com) {
            log.write("/COM=" + *given + " is not a COM port name (COM1 to COM256): nothing is installed");
            return BadComPort;
        }
    }
    if (const auto given = arguments.option("--broadcast")) {
        broadcast = deployment::ipv4Address(*given);
        if (!broadcast) {
            log.write("/BROADCAST=" + *given + " is not an IPv4 address (such as 192.168.10.255): nothing is installed");
            return BadBroadcastAddress;
        }
    }
    return Done;
}

std::optional<std::string> readFile(const std::string& path)
{
    // Binary mode keeps CR LF and a byte-order mark as they are, which setValue relies on to keep
    // the file's line ends.
    std::ifstream file(pathFromUtf8(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Written beside the old file and renamed over it, so a failed write leaves the old one whole.
std::string writeFile(const std::string& path, const std::string& text)
{
    const std::filesystem::path target = pathFromUtf8(path);
    std::filesystem::path temporary = target;
    // The temporary name appends ".new" to the whole path, so settings.ini is written as
    // settings.ini.new in the same folder.
    temporary += ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Closing flushes the stream before its state is tested, so a failure during the flush is
        // reported too.
        file.close();
        if (!file)
            return "cannot write " + path + ".new";
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot replace " + path + ": " + error.message();
    }
    return {};
}

int writeSettings(const Arguments& arguments, const SetupLog& log)
{
    std::optional<std::string> com, broadcast;
    if (const int checked = checkSettings(arguments, log, com, broadcast); checked != Done)
        return checked;
    const auto path = arguments.option("--file");
    if (!path)
        return Usage;
    std::error_code error;
    std::string text;
    // A file that does not exist yet starts from empty text, which setValue turns into new
    // [serial] and [server] parts.
    if (std::filesystem::exists(pathFromUtf8(*path), error)) {
        const auto existing = readFile(*path);
        if (!existing) {
            log.write("cannot read " + *path + ": its settings are left as they are");
            return SettingsNotWritten;
        }
        text = *existing;
    }
    // The second setValue works on the result of the first, and nothing is written until both are
    // applied.
    if (com)
        text = initext::setValue(text, "serial", "port", *com);
    if (broadcast)
        text = initext::setValue(text, "server", "broadcast_ip", *broadcast);
    if (const std::string failure = writeFile(*path, text); !failure.empty()) {
        log.write(failure);
        return SettingsNotWritten;
    }
    // These lines are logged only after the rename, so the log reports only values that reached
    // the file.
    if (com)
        log.write(*path + ": [serial] port=" + *com);
    if (broadcast)
        log.write(*path + ": [server] broadcast_ip=" + *broadcast);
    return Done;
}

// The files below folder that cannot be replaced now, each with the reason; a file held by
// someone else for a moment is given `wait` to come free.
std::vector<std::pair<std::string, std::string>> blockedFiles(const std::string& folder,
                                                              const std::vector<std::string>& files,
                                                              std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Paths in the folder's own spelling, for the log and the prompt.
    const char separator = folder.find('\\') != std::string::npos ? '\\' : '/';
    std::vector<std::pair<std::string, std::string>> blocked;
    // Every pass rechecks all files, so one that has come free drops out. The loop ends when none
    // is blocked or the deadline has passed, with passes 250 ms apart; a zero wait means a single
    // pass.
    for (;;) {
        blocked.clear();
        for (std::string file : files) {
            for (char& c : file)
                if (c == '/' || c == '\\')
                    c = separator;
            const std::string path = folder + separator + file;
            if (std::string reason = platform::whyNotReplaceable(path); !reason.empty())
                blocked.emplace_back(path, std::move(reason));
        }
        if (blocked.empty() || std::chrono::steady_clock::now() >= deadline)
            return blocked;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

std::optional<std::vector<std::string>> fileList(const std::string& path)
{
    const auto text = readFile(path);
    if (!text)
        return std::nullopt;
    std::vector<std::string> files;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        // Trailing CRs and spaces are cut, so a list saved with CR LF gives clean paths; blank
        // lines are skipped.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty())
            files.push_back(line);
    }
    return files;
}

int closeProgram(const Arguments& arguments, const SetupLog& log, const Timing& timing)
{
    const auto program = arguments.option("--program");
    const auto folder = arguments.option("--folder");
    const auto listPath = arguments.option("--files");
    if (!program || !folder || !listPath)
        return Usage;
    const auto files = fileList(*listPath);
    if (!files) {
        log.write("cannot read the list of files " + *listPath);
        return Usage;
    }
    const bool removing = arguments.flags.count("--removing") > 0;
    const std::string verb = removing ? "removed" : "replaced";
    // Each retry ends the running copies again before the files are rechecked.
    for (;;) {
        const platform::ClosingReport report = platform::closeRunningCopies(*program, timing.quitWait);
        // Nothing is logged when no copy was running.
        if (report.found > 0)
            log.write(std::to_string(report.found) + " running " + (report.found == 1 ? "copy" : "copies") + " of "
                      + *program + ": " + std::to_string(report.asked) + " asked to quit, " + std::to_string(report.quit)
                      + " quit, " + std::to_string(report.ended) + " ended by force");
        for (const std::string& problem : report.problems)
            log.write(problem);

        const auto blocked = blockedFiles(*folder, *files, timing.busyWait);
        if (blocked.empty())
            return Done;
        std::string message = "These files cannot be " + verb + ":\n";
        for (const auto& [path, reason] : blocked) {
            log.write("cannot be " + verb + ": " + path + ": " + reason);
            message += "\n" + path + "\n    " + reason;
        }
        message += "\n\nClose the programs that use them, then choose Retry. Cancel stops here and leaves the "
                   "installed version as it is.";
        // Without --interactive, or when the prompt is not answered with Retry, the first blocked
        // list ends the command with FilesInUse.
        if (arguments.flags.count("--interactive") && platform::askToRetry(kPromptTitle, message)) {
            log.write("trying again");
            continue;
        }
        return FilesInUse;
    }
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

} // namespace

const char* usage()
{
    return kUsage;
}

int run(const std::vector<std::string>& arguments, const Timing& timing)
{
    const auto parsed = parse(arguments);
    if (!parsed) {
        std::fputs(kUsage, stderr);
        return Usage;
    }
    const Arguments& a = *parsed;
    // Without --log, every line goes only to standard output.
    const SetupLog log(a.option("--log").value_or(std::string()));
    // Adds --log to each command's allowed options, so no branch has to list it.
    const auto known = [&](const std::set<std::string>& options, const std::set<std::string>& flags, bool rest) {
        std::set<std::string> all = options;
        all.insert("--log");
        return onlyKnown(a, all, flags, rest);
    };
    // result starts as Usage, so a line that matches no branch returns 1.
    int result = Usage;
    bool recognised = true;
    if (a.command == "log" && known({}, {"--new"}, true)) {
        if (a.flags.count("--new"))
            log.start();
        log.write(joined(a.rest));
        result = Done;
    } else if (a.command == "check-settings" && known({"--com", "--broadcast"}, {}, false)) {
        std::optional<std::string> com, broadcast;
        result = checkSettings(a, log, com, broadcast);
    } else if (a.command == "write-settings" && known({"--file", "--com", "--broadcast"}, {}, false)) {
        result = writeSettings(a, log);
    } else if (a.command == "close" && known({"--program", "--folder", "--files"}, {"--interactive", "--removing"}, false)) {
        result = closeProgram(a, log, timing);
    } else if (a.command == "start-as-user" && known({}, {}, true) && a.rest.size() == 1) {
        if (platform::startAsDesktopUser(a.rest.front())) {
            log.write("started " + a.rest.front() + " as the desktop's user");
            result = Done;
        } else {
            log.write("cannot start " + a.rest.front() + " as the desktop's user; it starts at the next log-on");
            result = NotStarted;
        }
    } else {
        recognised = false;
    }
    // The usage text is printed only when no branch matched; a command that fails its own checks
    // returns its code without it.
    if (!recognised)
        std::fputs(kUsage, stderr);
    return result;
}

} // namespace setuphelper
