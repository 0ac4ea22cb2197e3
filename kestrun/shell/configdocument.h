// Kestrun.xml's values by section and key, read once. A well-formed file is
// read as XML: a section is the first element of its name anywhere, a key
// the first element of its name inside it, in any order and on any line,
// its value the text inside with each line trimmed and the lines joined.
// Lines whose first character is '#' (blanks before it allowed) are the
// file's comments and left out first. A file that is not well-formed XML is
// read one element per line as the console always read it
// (configsection.h), so that a file that worked before still does. Bytes are
// taken in the local 8-bit encoding, whatever the XML declaration says, as
// the line reader always took them.
#ifndef KESTRUN_CONFIGDOCUMENT_H
#define KESTRUN_CONFIGDOCUMENT_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class ConfigDocument {
public:
    // A value holds at most this many characters; the rest is cut off.
    static constexpr int kMaxValueLength = 127;

    ConfigDocument() = default;
    explicit ConfigDocument(QByteArray bytes);
    // The file at path; a missing or unreadable one holds nothing.
    static ConfigDocument fromFile(const QString &path);

    bool exists() const { return exists_; }
    qint64 size() const { return bytes_.size(); }
    // False when the file is read one element per line.
    bool isXml() const { return xml_; }

    // The values of keys in section, in the keys' order; false, with
    // problem() saying what is missing, when the section or a key is.
    bool values(const char *section, std::span<const char *const> keys, QStringList *out);
    // One key's value, or nothing (problem() says why).
    std::optional<QString> value(const char *section, const char *key);
    // Why the last read found nothing, for a message.
    const QString &problem() const { return problem_; }

private:
    bool xmlValues(const char *section, std::span<const char *const> keys, QStringList *out);
    bool lineValues(const char *section, std::span<const char *const> keys, QStringList *out);

    QByteArray bytes_;
    QString xmlText_;  // the bytes without their comment lines
    bool exists_ = false;
    bool xml_ = false;
    QString xmlError_;
    QString problem_;
};

#endif
