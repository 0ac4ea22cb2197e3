/*
 * Decides once, when the bytes are taken in, which of two readers serves them, and then answers
 * lookups from memory. The constructor parses the text for that decision; values() passes each
 * request to xmlValues, which walks xmlText_, or to lineValues, which walks the raw bytes_. Each
 * lookup starts from the beginning, so lookups may come in any order. They share problem_, which
 * holds the outcome of the latest one.
 */
#include "configdocument.h"

#include "configsection.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Blanks, then tabs, off both ends: the line reader's cleaning, so that a
// line is a comment here exactly when it is one there.
QString cleaned(QString line)
{
    // The order of the two passes matters: blank, tab, '#' is cleaned to '#', but tab, blank, '#'
    // keeps its blank, because the blank pass is over when the tab goes, and so it is no comment.
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('\t')}) {
        int from = 0;
        while (from < line.size() && line.at(from) == c)
            ++from;
        int to = line.size();
        while (to > from && line.at(to - 1) == c)
            --to;
        line = line.mid(from, to - from);
    }
    return line;
}

// The text with its comment lines emptied (kept as empty lines, so that an
// error's line number is the file's).
QString withoutComments(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (cleaned(line).startsWith(QLatin1Char('#')))
            line.clear();
    return lines.join(QLatin1Char('\n'));
}

// An element's text as one value: each line trimmed, the lines joined.
QString valueOf(const QString &text)
{
    // A line "  ab " followed by " cd" gives "abcd": nothing is put between the lines, and the cut
    // to kMaxValueLength comes after joining.
    QString value;
    for (const QString &line : text.split(QLatin1Char('\n')))
        value += line.trimmed();
    return value.left(ConfigDocument::kMaxValueLength);
}

QString tagged(const char *name) { return QStringLiteral("<%1>").arg(QLatin1String(name)); }

}  // namespace

ConfigDocument::ConfigDocument(QByteArray bytes) : bytes_(std::move(bytes)), exists_(true)
{
    xmlText_ = withoutComments(QString::fromLocal8Bit(bytes_));
    QXmlStreamReader reader(xmlText_);
    // An error can stand in the last line, so the text is read to its end before the verdict; a
    // single error sends all lookups to lineValues.
    while (!reader.atEnd())
        reader.readNext();
    xml_ = !reader.hasError();
    if (!xml_)
        xmlError_ = QStringLiteral("line %1, column %2: %3")
                        .arg(reader.lineNumber())
                        .arg(reader.columnNumber())
                        .arg(reader.errorString());
}

ConfigDocument ConfigDocument::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // exists_ stays false here, which makes values() fail; that call also replaces this reason
        // with "no file".
        ConfigDocument none;
        none.problem_ = QStringLiteral("%1: %2").arg(path, file.errorString());
        return none;
    }
    return ConfigDocument(file.readAll());
}

bool ConfigDocument::values(const char *section, std::span<const char *const> keys, QStringList *out)
{
    out->clear();
    problem_.clear();
    if (!exists_) {
        problem_ = QStringLiteral("no file");
        return false;
    }
    return xml_ ? xmlValues(section, keys, out) : lineValues(section, keys, out);
}

std::optional<QString> ConfigDocument::value(const char *section, const char *key)
{
    const char *const keys[] = {key};
    QStringList found;
    if (!values(section, keys, &found))
        return std::nullopt;
    return found.value(0);
}

bool ConfigDocument::xmlValues(const char *section, std::span<const char *const> keys, QStringList *out)
{
    QXmlStreamReader reader(xmlText_);
    bool inSection = false;
    while (!inSection && !reader.atEnd())
        inSection = reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String(section);
    if (!inSection) {
        problem_ = QStringLiteral("no %1 element").arg(tagged(section));
        return false;
    }
    std::vector<std::optional<QString>> found(keys.size());
    // depth counts the open elements from the section down. A nested group raises it to 2 and its
    // end tag brings it back to 1; the section's own end tag makes it 0 and ends the search, so
    // keys of later sections are not seen.
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The first element of a key's name gives its value (to each key of
        // that name still without one).
        std::vector<std::size_t> wanting;
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (!found[k] && reader.name() == QLatin1String(keys[k]))
                wanting.push_back(k);
        if (wanting.empty()) {
            ++depth;
            continue;
        }
        // This consumes the key's end tag too, so depth stays as it was. Child text is folded in:
        // an element A holding 1 and then a child B holding 2 gives A the value 12, and that B is
        // not looked at as a key.
        const QString text = valueOf(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        for (std::size_t k : wanting)
            found[k] = text;
    }
    // Filled in after the scan because the file's order may differ from that of keys. An empty
    // element counts as found; a missing one clears the values already appended.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!found[k]) {
            problem_ = QStringLiteral("%1 has no %2").arg(tagged(section), tagged(keys[k]));
            out->clear();
            return false;
        }
        out->append(*found[k]);
    }
    return true;
}

// The FILE is opened over bytes_ itself, in read mode, so nothing is written through the
// const_cast. Tags are matched as bytes, and each value is decoded after it has been cut out.
bool ConfigDocument::lineValues(const char *section, std::span<const char *const> keys, QStringList *out)
{
    const QString why = QStringLiteral("it is not well-formed XML (%1), and read one element per line, ").arg(xmlError_);
    // fmemopen refuses a size of 0.
    std::unique_ptr<FILE, int (*)(FILE *)> file(
        bytes_.isEmpty() ? nullptr : fmemopen(const_cast<char *>(bytes_.constData()), std::size_t(bytes_.size()), "r"),
        &std::fclose);
    const QByteArray open = tagged(section).toLatin1();
    const QByteArray close = QByteArrayLiteral("</") + section + '>';
    CONFIG_SECTION text;
    if (!file || readConfigSection(file.get(), open.constData(), close.constData(), &text) != 0) {
        problem_ = why + QStringLiteral("it has no %1 ... </%2> section").arg(tagged(section), QLatin1String(section));
        return false;
    }
    // One key alone is looked for from the section's start; several in
    // their order, each after the one before.
    for (const char *key : keys) {
        if (keys.size() == 1)
            text.cursor = text.begin;
        char value[kConfigValueSize];
        const QByteArray keyOpen = tagged(key).toLatin1();
        const QByteArray keyClose = QByteArrayLiteral("</") + key + '>';
        if (readConfigValue(&text, keyOpen.constData(), keyClose.constData(), value, sizeof value) != 0) {
            problem_ = why + QStringLiteral("%1 has no %2 on its own lines after the keys before it")
                                 .arg(tagged(section), tagged(key));
            out->clear();
            return false;
        }
        out->append(QString::fromLocal8Bit(value));
    }
    return true;
}
