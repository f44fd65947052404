/*
 * Reads a .desktop file through KDesktopFile into a DesktopEntry, splits its Exec line into
 * arguments with splitExec, and then runs classify. classify decides whether the entry launches a
 * Flatpak or Snap app or a classic target. It must run after the split because it finds the
 * program in the arguments. For classic entries it resolves that program on PATH with
 * findExecutable.
 */
#include "desktop_entry.h"

#include <KConfigGroup>
#include <KDesktopFile>
#include <QFileInfo>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string toStd(const QString& s)
{
    return s.toStdString();
}

// stat follows symbolic links, so a link to an executable regular file counts, while a folder with
// its x bit set does not.
bool isExecutableFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::string baseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "env VAR=value ... program args": the program is what the entry really runs.
std::size_t programIndex(const std::vector<std::string>& args)
{
    // Skips the env word, then every VAR=value and option. For env FOO=1 -i app x the result is 3,
    // pointing at app. Without env it is 0, and when only settings follow env it equals
    // args.size(), which callers check.
    std::size_t i = 0;
    if (!args.empty() && baseName(args[0]) == "env") {
        i = 1;
        while (i < args.size() && (args[i].find('=') != std::string::npos || startsWith(args[i], "-")))
            ++i;
    }
    return i;
}

// The app id a "flatpak run [options] <id>" or "snap run <name>" command starts.
std::string runCommandAppId(const std::vector<std::string>& args, std::size_t from)
{
    // Options are skipped, so flatpak run --branch=stable org.example.App gives org.example.App.
    // The result is empty when only options follow.
    for (std::size_t i = from; i < args.size(); ++i)
        if (!startsWith(args[i], "-"))
            return args[i];
    return {};
}

// Packaged detection goes by precedence: an X-Flatpak key, then any Snap sign (X-SnapInstanceName,
// snap run, or a program under /snap/bin/), then a flatpak run command. Only classic entries get a
// target.
void classify(DesktopEntry& e)
{
    const std::size_t p = programIndex(e.arguments);
    const std::string program = p < e.arguments.size() ? e.arguments[p] : std::string();
    const std::string base = baseName(program);
    const bool runsFlatpak = base == "flatpak" && p + 1 < e.arguments.size() && e.arguments[p + 1] == "run";
    const bool runsSnap = base == "snap" && p + 1 < e.arguments.size() && e.arguments[p + 1] == "run";
    const bool snapBin = startsWith(program, "/snap/bin/");

    if (!e.flatpakId.empty()) {
        e.kind = DesktopEntryKind::Packaged;
        e.packagedAppId = e.flatpakId;
    } else if (!e.snapInstanceName.empty() || runsSnap || snapBin) {
        e.kind = DesktopEntryKind::Packaged;
        // /snap/bin/firefox gives firefox; snap run foo gives foo.
        if (snapBin)
            e.packagedAppId = program.substr(std::string("/snap/bin/").size());
        else if (runsSnap)
            e.packagedAppId = runCommandAppId(e.arguments, p + 2);
        // Falls back to the file name. Instance foo with foo_bar.desktop gives foo.bar, and with
        // foo_foo.desktop just foo. Any other name gives the instance name, which is empty when
        // there is none.
        if (e.packagedAppId.empty()) {
            // Exported as "<instance>_<app>.desktop"; `snap run` names an app as "<instance>.<app>".
            std::string file = baseName(e.fileName);
            file = file.substr(0, file.size() - std::string(".desktop").size());
            const std::string prefix = e.snapInstanceName + "_";
            if (!e.snapInstanceName.empty() && startsWith(file, prefix) && file.size() > prefix.size()) {
                const std::string app = file.substr(prefix.size());
                e.packagedAppId = app == e.snapInstanceName ? app : e.snapInstanceName + "." + app;
            } else {
                e.packagedAppId = e.snapInstanceName;
            }
        }
    } else if (runsFlatpak) {
        e.kind = DesktopEntryKind::Packaged;
        e.packagedAppId = runCommandAppId(e.arguments, p + 2);
    }

    if (e.kind == DesktopEntryKind::Packaged)
        return;
    // A Link points at its URL. An entry with no program left after splitting (no Exec, unbalanced
    // quotes, or env with nothing after it) uses its Path. A program not found leaves the target
    // empty.
    if (e.type == "Link")
        e.target = e.url;
    else if (!program.empty())
        e.target = findExecutable(program);
    else
        e.target = e.path;
}

} // namespace

bool isDesktopFile(const std::string& path)
{
    // The name must be longer than the suffix, so a file called just .desktop is rejected.
    auto endsWithDesktop = [](const std::string& s) {
        static const std::string suffix = ".desktop";
        return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWithDesktop(path))
        return true;
    // A link is judged by the file it finally resolves to. canonicalFilePath is empty for a
    // dangling link, which then fails the test.
    const QFileInfo info(QString::fromStdString(path));
    return info.isSymLink() && endsWithDesktop(toStd(info.canonicalFilePath()));
}

std::optional<DesktopEntry> readDesktopEntry(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    // QFileInfo::isFile follows links, so a link to a regular file passes, while folders and
    // missing paths give nothing.
    if (!info.isFile())
        return std::nullopt;
    // An absolute name keeps KDesktopFile from searching the applications folders.
    const KDesktopFile file(info.absoluteFilePath());
    if (!file.hasGroup("Desktop Entry"))
        return std::nullopt;
    const KConfigGroup group = file.desktopGroup();

    DesktopEntry e;
    e.fileName = path;
    e.type = toStd(file.readType());
    e.name = toStd(file.readName());
    e.comment = toStd(file.readComment());
    e.icon = toStd(file.readIcon());
    // Exec comes straight from the group; splitExec then applies its quoting and field codes.
    e.exec = toStd(group.readEntry("Exec", QString()));
    e.url = toStd(file.readUrl());
    e.path = toStd(file.readPath());
    e.noDisplay = group.readEntry("NoDisplay", false);
    e.hidden = group.readEntry("Hidden", false);
    e.flatpakId = toStd(group.readEntry("X-Flatpak", QString()));
    e.snapInstanceName = toStd(group.readEntry("X-SnapInstanceName", QString()));
    // The location used for %k is the path as given, not a resolved link target.
    if (!e.exec.empty())
        e.arguments = splitExec(e.exec, e.icon, e.name, path);
    classify(e);
    return e;
}

// Example: app --name=%c %U "a b" with name Foo gives app, --name=Foo and a b.
std::vector<std::string> splitExec(const std::string& exec, const std::string& icon, const std::string& name,
                                   const std::string& location)
{
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;   // something (text or quotes) belongs to the current argument
    bool onlyFieldCodes = false; // the argument so far was made only by removed field codes
    bool quoted = false;

    // An empty argument is kept only when quotes or text made it, so "" yields an empty argument
    // while a lone %f yields none.
    auto finish = [&] {
        if (inArgument && !onlyFieldCodes)
            args.push_back(current);
        current.clear();
        inArgument = false;
        onlyFieldCodes = false;
    };
    auto literal = [&](char c) {
        current += c;
        inArgument = true;
        onlyFieldCodes = false;
    };

    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Inside quotes only backslash escapes and %% are special; other field codes stay as text.
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size()) {
                literal(exec[++i]);
            } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
                literal('%');
                ++i;
            } else {
                literal(c);
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n') {
            finish();
        } else if (c == '"') {
            quoted = true;
            inArgument = true;
            onlyFieldCodes = false;
        } else if (c == '\\' && i + 1 < exec.size()) {
            literal(exec[++i]);
        } else if (c == '%' && i + 1 < exec.size()) {
            const char code = exec[++i];
            // A code stands alone when nothing precedes it in the argument and whitespace or the
            // end follows.
            const bool standsAlone = !inArgument
                && (i + 1 == exec.size() || exec[i + 1] == ' ' || exec[i + 1] == '\t' || exec[i + 1] == '\n');
            switch (code) {
            case '%':
                literal('%');
                break;
            // A lone %i adds two arguments straight to args, or none when icon is empty, and the
            // marker makes finish drop the empty current. Embedded, as in -i%i, the icon text is
            // inlined.
            case 'i':
                if (standsAlone) {
                    if (!icon.empty()) {
                        args.push_back("--icon");
                        args.push_back(icon);
                    }
                    onlyFieldCodes = true;
                    inArgument = true;
                } else {
                    for (char ch : icon)
                        literal(ch);
                }
                break;
            case 'c':
            case 'k':
                for (char ch : (code == 'c' ? name : location))
                    literal(ch);
                // A lone %c or %k whose value is empty produces no argument rather than an empty
                // one.
                if (standsAlone && current.empty()) {
                    inArgument = true;
                    onlyFieldCodes = true;
                }
                break;
            default:
                // File and URL codes (and the deprecated ones) stand for arguments we never pass.
                if (!inArgument) {
                    inArgument = true;
                    onlyFieldCodes = true;
                }
                break;
            }
        } else {
            literal(c);
        }
    }
    // An unbalanced quote discards everything, including arguments already finished.
    if (quoted)
        return {};
    finish();
    return args;
}

std::string findExecutable(const std::string& program)
{
    if (program.empty())
        return {};
    // Any slash, in relative paths too, means the path is only checked, never searched.
    if (program.find('/') != std::string::npos)
        return isExecutableFile(program) ? program : std::string();
    const char* pathVar = std::getenv("PATH");
    // An unset or empty PATH uses a fixed default list.
    const std::string path = pathVar && *pathVar ? pathVar : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets a trailing colon produce one last empty component. An empty component means the
    // current folder, so PATH /usr/bin: tries /usr/bin/prog and then ./prog.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string dir = end > start ? path.substr(start, end - start) : std::string(1, '.');
        const std::string candidate = dir + "/" + program;
        if (isExecutableFile(candidate))
            return candidate;
        start = end + 1;
    }
    return {};
}

} // namespace platform
