// Kestrun.xml: its readers (through ConfigDocument: XML, or one element per
// line for a file that is not well-formed XML) and its writers.
#ifndef KESTRUN_CONFIGFILE_H
#define KESTRUN_CONFIGFILE_H

#include <QList>
#include <QString>

#include <cstddef>
#include <string>

#include "configsection.h"

// One in-place edit: between the two tags, on a line holding both, goes the
// new value; the rest of the line stays.
struct CONFIG_REPLACEMENT {
    std::string openTag;
    std::string closeTag;
    std::string value;
};

constexpr size_t kConfigCodecSize = 32;  // a codec name at most 31 characters

// 0, or -1 with the reason in `problem` (when given).
int readLogConfig(unsigned char *filter, QString *problem = nullptr);
int readFontConfig(int *size, int *type, char *code);
int readUserLoginConfig();
int readAutoConnectConfig();
int readCicConfig(int *timeSlot, int *tsNum);

// The account the boards fetch firmware with, preset in the firmware
// dialogs: <FIRMWARE><USER>/<PASSWORD> when the file has them (each on its
// own), else the boards' factory account. Never written by the console.
struct FIRMWARE_ACCOUNT {
    QString user;
    QString password;
};
FIRMWARE_ACCOUNT readFirmwareAccountConfig();

// The complete default file, <IP> and <PORT> taken from the arguments.
std::string defaultConfigText(const QString &ip, int port);
int writeDefaultConfigFile(const QString &path, const QString &ip, int port);
int replaceConfigValues(const QString &path, const QList<CONFIG_REPLACEMENT> &items);

int writeMcAddressConfig(const char *ip, int port);
int writeLanguageConfig(unsigned char language);
int writeUserLoginConfig(int value);
int writeAutoConnectConfig(int value);
int writeCicConfig(int timeSlot, int tsNum);

#endif
