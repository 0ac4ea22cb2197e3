/*
 * Holds what the board views have in common: a window with a chassis picture, the position icons
 * on it and the drawing of analogue boards and links. A concrete view makes its icons with
 * makeIcon(), then on each refresh calls showAnalogs() for the plain pictures and showLinks() to
 * draw linked ports over them. That order matters, since showLinks() touches only linked ports and
 * relies on the others having been reset.
 */
#include "ruv1000boardview.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ruv1000nodepropertydlg.h"
#include "ruv1000rules.h"
#include "ruvboardtagicon.h"
#include "widgets/ruvconsolewindow.h"

namespace {

constexpr QPoint kViewAt(200, 125);

uint8_t typeAt(const std::vector<RUVBOARD> &list, int i)
{
    // A port beyond the list counts as having no board, so a link may name one without an access
    // outside the vector.
    return i >= 0 && i < int(list.size()) ? list[size_t(i)].brdType : Ruv1000Rules::kNoBoard;
}

}  // namespace

Ruv1000BoardView::Ruv1000BoardView(QWidget *parent, const char *title, const char *chassisPicture)
    : RuvDialog(parent), context_(qobject_cast<Ruv1000NodePropertyDlg *>(parent)), title_(title)
{
    RuvConsoleWindow::adopt(this, nullptr, false);
    chassisLabel_ = new QLabel(this);
    chassisLabel_->setPixmap(picture(QString::fromLatin1(chassisPicture)));
    auto *rows = new QVBoxLayout(this);
    rows->addWidget(chassisLabel_);
    rows->addStretch();
}

void Ruv1000BoardView::updateContext(Ruv1000NodePropertyDlg *context) { context_ = context; }

void Ruv1000BoardView::retranslateUi()
{
    // className() gives the concrete class, whose translation context holds the title. Inside this
    // base class's constructor it would still give the base name, so the concrete constructor has
    // to make the call.
    setWindowTitle(QCoreApplication::translate(metaObject()->className(), title_));
}

void Ruv1000BoardView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

QPixmap Ruv1000BoardView::picture(const QString &path)
{
    // Kept for the run: pictures must not outlive the application object
    // in static destruction.
    static auto *cache = new QHash<QString, QPixmap>;
    auto it = cache->find(path);
    // A path that fails to load is stored too, as a null pixmap, and is not tried again.
    if (it == cache->end())
        it = cache->insert(path, QPixmap(path));
    return *it;
}

void Ruv1000BoardView::showPicture(RuvBoardTagIcon *icon, const QString &path)
{
    if (path.isEmpty())
        return;
    icon->setPixmap(picture(path));
    icon->adjustSize();
}

void Ruv1000BoardView::showPicture(RuvBoardTagIcon *icon, const char *path)
{
    if (path)
        showPicture(icon, QString::fromLatin1(path));
}

RuvBoardTagIcon *Ruv1000BoardView::makeIcon(QWidget *parent, QPoint at, const char *path, bool arrowCursor)
{
    auto *icon = new RuvBoardTagIcon(parent);
    showPicture(icon, path);
    icon->move(at);
    if (arrowCursor)
        icon->setCursor(Qt::ArrowCursor);
    return icon;
}

void Ruv1000BoardView::showAnalogs(const QList<RuvBoardTagIcon *> &icons, int first,
                                   const std::vector<RUVBOARD> &analogs, bool withMobiles)
{
    // Stops at the shorter of the two lists. With first = 16, icon 3 shows entry 19.
    for (int k = 0; k < icons.size() && first + k < int(analogs.size()); ++k) {
        const RUVBOARD &entry = analogs[size_t(first + k)];
        showPicture(icons.at(k), Ruv1000Rules::analogPicture(entry.brdType, false, withMobiles));
        icons.at(k)->setBoardRecord(&entry);
    }
}

void Ruv1000BoardView::showLinks(const QList<RuvBoardTagIcon *> &icons, int first,
                                 const std::vector<RUVBOARD> &analogs, bool withMobiles)
{
    if (!context_)
        return;
    int32_t count = 0;
    AG_LINK_STATUS links[OAM_AG_LINK_STATUS_MAX];
    std::memset(links, 0, sizeof links);
    if (OAM_ag_getlinkctrl(static_cast<unsigned char>(context_->nodeNo()), &count, links,
                           static_cast<unsigned char>(log2FileFlag)) != 0)
        return;
    // The count bounds the loop over a fixed array, so it is held to the array's size.
    count = std::clamp<int32_t>(count, 0, OAM_AG_LINK_STATUS_MAX);
    const int last = first + int(icons.size()) - 1;
    for (int i = 0; i < count; ++i) {
        if (!Ruv1000Rules::linkShown(links[i], first, last))
            continue;
        // Indexing by port - first requires that linkShown() pass only links with both ports
        // within first to last; at() does not tolerate an index outside the list.
        for (int port : {int(static_cast<uint16_t>(links[i].brdno1)), int(static_cast<uint16_t>(links[i].brdno2))})
            showPicture(icons.at(port - first), Ruv1000Rules::analogPicture(typeAt(analogs, port), true, withMobiles));
    }
}

void Ruv1000BoardView::showInFront()
{
    // Hiding first makes the following show() a fresh one even if the window was already open or
    // minimised.
    hide();
    setWindowState(Qt::WindowNoState);
    QDialog::show();
    move(kViewAt);
}
