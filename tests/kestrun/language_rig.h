// The console's Chinese translation switched on as Options > Language does:
// the real oam_Chinese.qm installed, every widget told of the change. The
// translation goes again when the object does.
#ifndef KESTRUN_TESTS_LANGUAGE_RIG_H
#define KESTRUN_TESTS_LANGUAGE_RIG_H

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

namespace krig {

// Every entry of the console's Chinese catalogues (the .ts sources):
// entry(source, translation, finished).
template <typename Entry>
void forEachCatalogueEntry(Entry entry)
{
    const QDir dir(QStringLiteral(KESTRUN_SOURCE_DIR "/resources"));
    for (const QString &name : dir.entryList({QStringLiteral("oam_Chinese*.ts")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                entry(source, xml.readElementText(), finished);
            }
        }
    }
}

class Chinese {
public:
    Chinese() { loaded_ = translator_.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)); }
    ~Chinese() { off(); }
    Chinese(const Chinese &) = delete;
    Chinese &operator=(const Chinese &) = delete;

    bool loaded() const { return loaded_; }

    // Installs the translation; the language change reaches the widgets.
    void on()
    {
        if (installed_)
            return;
        installed_ = QCoreApplication::installTranslator(&translator_);
        QCoreApplication::processEvents();
    }
    void off()
    {
        if (!installed_)
            return;
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
        QCoreApplication::processEvents();
    }
    void set(bool inChinese) { inChinese ? on() : off(); }

    // source translated under context as the console now shows it.
    static QString text(const char *context, const char *source)
    {
        return QCoreApplication::translate(context, source);
    }

private:
    QTranslator translator_;
    bool loaded_ = false;
    bool installed_ = false;
};

}  // namespace krig

#endif
