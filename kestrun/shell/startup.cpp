#include "startup.h"

#include "configfile.h"
#include "ruv.h"

#include <telvord.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int fontWeightForType(int type)
{
    static const int kWeights[] = {-1, 50, 25, 63, 75, 87};
    return type >= 0 && type <= 5 ? kWeights[type] : -1;
}

namespace {
void applyFontAndCodec()
{
    int size = 10;
    int type = -1;
    char code[kConfigCodecSize] = "NULL";
    if (readFontConfig(&size, &type, code) != 0) {
        size = 10;
        type = -1;
        std::strcpy(code, "NULL");
    }
    if (size != 0)
        QApplication::setFont(QFont(QStringLiteral("Times"), size, fontWeightForType(type), false));
    // Only the console's own 8-bit conversions use it; file names and tr()
    // sources stay UTF-8.
    selectConsoleCodec(code);
}

bool configAsksForChinese()
{
    FILE *file = std::fopen(QFile::encodeName(configFilePath).constData(), "r");
    if (!file)
        return false;
    CONFIG_SECTION section;
    char value[kConfigValueSize] = "";
    const bool found = readConfigSection(file, "<MC>", "</MC>", &section) == 0 &&
                       readConfigValue(&section, "<LANGUAGE>", "</LANGUAGE>", value) == 0;
    std::fclose(file);
    return found && std::atoi(value) == 1;
}
}  // namespace

int prepareConsole(QApplication &app, bool *chinese)
{
    setAppPaths(QCoreApplication::applicationDirPath());

    LOG_FILTER filter;
    std::memset(&filter, 0, sizeof filter);
    if (readLogConfig(filter.sw) < 0 || OAM_sr_SetLogDir(QFile::encodeName(logDirPath).constData()) != 0 ||
        OAM_sr_SetLogFilter(&filter) != 0) {
        std::fprintf(stderr, "kestrun: cannot set up the log from %s\n", QFile::encodeName(configFilePath).constData());
        return 1;
    }

    applyFontAndCodec();

    auto *t = new QTranslator;  // lives for the whole process
    setTranslator(t);
    *chinese = configAsksForChinese();
    if (*chinese)
        (void)t->load(QStringLiteral("oam_Chinese.qm"), translationDirPath);
    app.installTranslator(t);

    QCoreApplication::setOrganizationName(QStringLiteral("VarkoCom"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorlane"));
    return 0;
}
