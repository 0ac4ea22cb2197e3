// The work-station file: the topology as the view shows it, one MODULE record
// per icon, named after the MC's address. Written, never read back.
#include "ruvresworkview.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include "ruv.h"

namespace {

// Owner may write; group and others only read.
constexpr mode_t kFileMode = 0644;

// A coordinate cut toward zero; positions far outside the scene stay in range.
long long truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return static_cast<long long>(std::trunc(value));
}

QString workStationText(const QList<RuvResourceModule *> &items)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\t<parameters>\n");
    for (const RuvResourceModule *item : items) {
        const QPointF pos = item->position();
        text += QStringLiteral("\t\t<MODULE>\n");
        text += QStringLiteral("\t\t\t<MODULENO>%1</MODULENO>\n").arg(item->nodeNo());
        text += QStringLiteral("\t\t\t<IP>%1</IP>\n").arg(item->ipAddress());
        text += QStringLiteral("\t\t\t<PORT>%1</PORT>\n").arg(item->port());
        text += QStringLiteral("\t\t\t<MODULETYPE>%1</MODULETYPE>\n").arg(static_cast<int>(item->moduleType()));
        text += QStringLiteral("\t\t\t<NODETYPE>%1</NODETYPE>\n").arg(item->nodeType());
        text += QStringLiteral("\t\t\t<POSITION>\n");
        text += QStringLiteral("\t\t\t\t<XCOORDINATE>%1</XCOORDINATE>\n").arg(truncated(pos.x()));
        text += QStringLiteral("\t\t\t\t<YCOORDINATE>%1</YCOORDINATE>\n").arg(truncated(pos.y()));
        text += QStringLiteral("\t\t\t</POSITION>\n");
        text += QStringLiteral("\t\t</MODULE>\n");
    }
    text += QStringLiteral("\t</parameters>\n");
    return text;
}

// The file is named after the MC's address; a name that is no address (a
// crafted address such as "../../x") never becomes a path to write.
bool namedAfterAnAddress(const char *file)
{
    const char *slash = std::strrchr(file, '/');
    const char *base = slash ? slash + 1 : file;
    return isValidIpAddress(QString::fromLatin1(base));
}

// Replaces the file's content; false when it cannot be opened or written.
bool writeWhole(const char *file, const QByteArray &bytes)
{
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0)
        return false;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        data += n;
        left -= n;
    }
    // An earlier file of the same name may have had other rights.
    ::fchmod(fd, kFileMode);
    ::close(fd);
    return ok;
}

}  // namespace

void RuvResWorkView::saveWorkStation(const char *file)
{
    if (!file || !namedAfterAnAddress(file))
        return;
    // Failure is silent: the window disables Save all the same.
    writeWhole(file, toConsole(workStationText(moduleList_)));
}

void RuvResWorkView::updateWorkStation(const char *file)
{
    clearSelection();
    initPositionTable();
    const QPointF mcPos(mcPosX_, mcPosY_);
    const QPointF offset(kLineOffset, kLineOffset);
    // The MC item comes first in the list, so every unit's line starts at
    // its new centre.
    for (RuvResourceModule *item : qAsConst(moduleList_)) {
        if (item->moduleType() == RUV_MODULE_MC) {
            item->setPosition(mcPos);
            continue;
        }
        const QPointF slot = takeFreePosition();
        for (RuvResLineItem *line : item->lines())
            redrawLine(line, slot + offset);
        item->setPosition(slot);
    }
    saveWorkStation(file);
}
