/*
 * Reads settings from the file at configFilePath and rewrites them in place. The section readers
 * share readSectionValues, which fetches the values through ConfigDocument and hands them by key
 * index to a small sink; when there is no usable file it writes the default one, so reading can
 * change the disk. The single-value writers go through replaceConfigValues, which needs an
 * existing file and edits it as text. Both ways of writing end in writeFileAtomically.
 */
#include "configfile.h"

#include "configdocument.h"

#include "ruv.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Closes the FILE on each return path; unique_ptr does not call it for a null pointer, so a failed
// fopen needs no care here.
struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FilePtr openConfig(const QString &path, const char *mode)
{
    return FilePtr(std::fopen(QFile::encodeName(path).constData(), mode));
}

std::string openTagOf(const char *name) { return std::string("<") + name + ">"; }
std::string closeTagOf(const char *name) { return std::string("</") + name + ">"; }

// Writes `content` to a unique file beside `path`, flushes it to disk, gives
// it mode 0644 and renames it over `path`; on any failure the previous file
// stays as it was and the temporary file is removed.
int writeFileAtomically(const QString &path, const std::string &content)
{
    // The temporary file lies in the same directory because rename cannot cross file systems.
    // mkstemp puts the real name into this buffer, which rename and unlink use later.
    QByteArray tmpl = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return -1;
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on from done; a result of 0 or less
    // counts as failure.
    for (size_t done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else
            ok = false;
    }
    // mkstemp creates the file for its owner alone, hence the fchmod. The fsync comes before the
    // rename, so that the final name is not given to data still unwritten.
    ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even after a failure,
    // and its own error still counts.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmpl.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        ::unlink(tmpl.constData());
    return ok ? 0 : -1;
}

using ValueSink = std::function<void(size_t index, const char *value)>;

// Common steps of the readers: 1 when the values were read (each handed to
// `sink` as it is found), 0 when a default file was written instead, -1 on
// failure (with the reason in `problem` when given).
int readSectionValues(const char *section, std::span<const char *const> keys, const ValueSink &sink,
                      QString *problem = nullptr)
{
    ConfigDocument doc = ConfigDocument::fromFile(configFilePath);
    // A file of 99 bytes is treated like a missing one and replaced by the default; one of 100
    // bytes is read.
    if (doc.exists() && doc.size() >= 100) {
        QStringList values;
        if (!doc.values(section, keys, &values)) {
            if (problem)
                *problem = doc.problem();
            return -1;
        }
        // The sink runs after all keys were found, so a failed read leaves the caller's variables
        // untouched. The pointer it gets dies when the call returns, so a sink must copy what it
        // keeps.
        for (int i = 0; i < values.size(); ++i)
            sink(size_t(i), values.at(i).toLocal8Bit().constData());
        return 1;
    }
    if (writeDefaultConfigFile(configFilePath, QStringLiteral("127.0.0.1"), 9001) != 0) {
        if (problem)
            *problem = QStringLiteral("the default file cannot be written");
        return -1;
    }
    // Opened just to prove that the new file can be read; the temporary closes it at once. The
    // sink is not called on this path.
    return openConfig(configFilePath, "r") ? 0 : -1;
}

// A key's position is its index in the filter array and in the default string of
// defaultConfigText, so a key moved or added here changes both.
const char *const kLogKeys[] = {"Log2File",     "OutputErrLogOnly", "OutputErrLog",  "OutputSYSLog", "OutputCOMLog",
                                "OutputMBLog",  "OutputMCLog",      "OutputPRDLog",  "OutputPRILog", "OutputSS7Log",
                                "OutputXOIPLog", "OutputSIPLog",    "OutputAGLog",   "OutputM3GLog", "OutputAlarmInd"};

std::string decimal(long v) { return std::to_string(v); }
}  // namespace

int readLogConfig(unsigned char *filter, QString *problem)
{
    const int r = readSectionValues(
        "LOG", kLogKeys, [&](size_t i, const char *v) { filter[i] = static_cast<unsigned char>(std::atoi(v)); },
        problem);
    if (r == 1) {
        // The fifteen keys fill entries 0 to 14, so filter needs room for at least 16. After a
        // default file was written the array keeps what the caller put there.
        filter[15] = 1;
        log2FileFlag = filter[0];
    }
    return r < 0 ? -1 : 0;
}

int readFontConfig(int *size, int *type, char *code)
{
    static const char *const kKeys[] = {"SIZE", "TYPE", "CODE"};
    const int r = readSectionValues("FONT", kKeys, [&](size_t i, const char *v) {
        if (i == 0) {
            *size = std::atoi(v);
        } else if (i == 1) {
            *type = std::atoi(v);
        } else {
            // strncpy adds no terminator when v has 31 characters or more, so the last byte is set
            // by hand: a name of 40 characters keeps its first 31. code must have room for
            // kConfigCodecSize bytes.
            std::strncpy(code, v, kConfigCodecSize - 1);
            code[kConfigCodecSize - 1] = '\0';
        }
    });
    return r < 0 ? -1 : 0;
}

namespace {
// <AUTOCONNECT> flags: the value, 1 for a new file, -1 on failure.
int readAutoConnectValue(const char *key)
{
    int value = 0;
    const char *const keys[] = {key};
    const int r = readSectionValues("AUTOCONNECT", keys, [&](size_t, const char *v) { value = std::atoi(v); });
    return r == 1 ? value : r == 0 ? 1 : -1;
}
}  // namespace

int readUserLoginConfig() { return readAutoConnectValue("UserLogin"); }
int readAutoConnectConfig() { return readAutoConnectValue("Valid"); }

int readCicConfig(int *timeSlot, int *tsNum)
{
    static const char *const kKeys[] = {"TimeSlot", "TSNum"};
    const int r = readSectionValues("CIC", kKeys,
                                    [&](size_t i, const char *v) { *(i == 0 ? timeSlot : tsNum) = std::atoi(v); });
    // A newly written default file also returns 0 but sets neither output, so callers should
    // preset both.
    return r < 0 ? -1 : 0;
}

FIRMWARE_ACCOUNT readFirmwareAccountConfig()
{
    FIRMWARE_ACCOUNT account{QStringLiteral("varko"), QStringLiteral("wrenx")};
    // Read directly and not through readSectionValues, so a missing file leaves the presets
    // standing and no default file is written. In an XML file an empty element does replace its
    // preset.
    ConfigDocument doc = ConfigDocument::fromFile(configFilePath);
    // Each key on its own: either may be missing.
    if (const auto user = doc.value("FIRMWARE", "USER"))
        account.user = *user;
    if (const auto password = doc.value("FIRMWARE", "PASSWORD"))
        account.password = *password;
    return account;
}

std::string defaultConfigText(const QString &ip, int port)
{
    struct Key {
        const char *name;
        std::string value;
    };
    struct Section {
        const char *name;
        std::vector<Key> keys;
    };
    // <LOG> defaults in key order.
    const char *const logDefaults = "001111111111110";
    // Character i of the string is the default of kLogKeys[i], so both must have the same length,
    // now 15. The first two keys and the last one start at 0.
    std::vector<Key> logKeys;
    for (size_t i = 0; i < std::size(kLogKeys); ++i)
        logKeys.push_back({kLogKeys[i], std::string(1, logDefaults[i])});
    const Section sections[] = {
        {"MC", {{"IP", ip.toUtf8().toStdString()}, {"PORT", decimal(port)}, {"LANGUAGE", "1"}, {"WAITTIME", "1000"},
                {"TIMEOUT", "30"}, {"DEBUGOUT", "0"}}},
        {"WNDPOS", {{"LEFT", "0"}, {"WIDTH", "800"}, {"TOP", "0"}, {"HEIGHT", "600"}}},
        {"OAM_INFO", {{"VER", "1.0.0.0"}}},
        {"LOG", logKeys},
        {"FONT", {{"SIZE", "10"}, {"TYPE", "0"}, {"CODE", "NULL"}}},
        {"AUTOCONNECT", {{"Valid", "1"}, {"UserLogin", "0"}}},
        {"CIC", {{"TimeSlot", "1"}, {"TSNum", "31"}}},
    };
    // Each key gets a line of its own with both its tags, the form that the line reader and
    // replaceConfigValues depend on.
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\t<parameters>\n";
    for (const Section &s : sections) {
        text += "\t\t" + openTagOf(s.name) + "\n";
        for (const Key &k : s.keys)
            text += "\t\t\t" + openTagOf(k.name) + k.value + closeTagOf(k.name) + "\n";
        text += "\t\t" + closeTagOf(s.name) + "\n";
    }
    text += "\t</parameters>\n";
    return text;
}

int writeDefaultConfigFile(const QString &path, const QString &ip, int port)
{
    return writeFileAtomically(path, defaultConfigText(ip, port));
}

int replaceConfigValues(const QString &path, const QList<CONFIG_REPLACEMENT> &items)
{
    // The new text is collected in memory, and the inner block closes the input before the file is
    // replaced. If no tag matches, the file is rewritten unchanged and the result is still that of
    // the write.
    std::string out;
    {
        FilePtr in = openConfig(path, "r");
        if (!in)
            return -1;
        char *line = nullptr;
        size_t cap = 0;
        ssize_t len;
        // getline allocates the buffer and enlarges it as needed, so one buffer serves the loop
        // and is freed once after it.
        while ((len = ::getline(&line, &cap, in.get())) >= 0) {
            std::string text(line, static_cast<size_t>(len));
            // Every element of an item on the line, which may hold the whole
            // file: only its value changes.
            for (const CONFIG_REPLACEMENT &item : items)
                for (size_t at = text.find(item.openTag); at != std::string::npos;
                     at = text.find(item.openTag, at + item.openTag.size())) {
                    // With the PORT element at the start of a line and 9001 in it, from is 6 and
                    // to is 10; those four characters give way to the new value. Tags are matched
                    // without regard to the section, so a key's name must be unique in the file.
                    const size_t from = at + item.openTag.size();
                    const size_t to = text.find(item.closeTag, from);
                    if (to == std::string::npos)
                        break;
                    text.replace(from, to - from, item.value);
                }
            out += text;
        }
        std::free(line);
        // getline returns -1 at the end and on an error alike; without this check a half-read file
        // would replace the whole one.
        if (std::ferror(in.get()))
            return -1;
    }
    return writeFileAtomically(path, out);
}

namespace {
CONFIG_REPLACEMENT replacement(const char *key, std::string value)
{
    return CONFIG_REPLACEMENT{openTagOf(key), closeTagOf(key), std::move(value)};
}
}  // namespace

int writeMcAddressConfig(const char *ip, int port)
{
    // Both values go into one rewrite, so the file does not hold a new address beside an old port.
    // A null ip is written as an empty value.
    return replaceConfigValues(configFilePath, {replacement("IP", ip ? ip : ""), replacement("PORT", decimal(port))});
}

int writeLanguageConfig(unsigned char language)
{
    // decimal takes a long, so the language is written as digits and not as a raw character.
    return replaceConfigValues(configFilePath, {replacement("LANGUAGE", decimal(language))});
}

int writeUserLoginConfig(int value)
{
    return replaceConfigValues(configFilePath, {replacement("UserLogin", decimal(value))});
}

int writeAutoConnectConfig(int value)
{
    return replaceConfigValues(configFilePath, {replacement("Valid", decimal(value))});
}

int writeCicConfig(int timeSlot, int tsNum)
{
    return replaceConfigValues(configFilePath,
                               {replacement("TimeSlot", decimal(timeSlot)), replacement("TSNum", decimal(tsNum))});
}
