/*
 * Fills the tab with one MotherBoardRcsptCfgFrame inside a vertical splitter; callers reach the
 * frame through rcsptFrame, which the splitter owns.
 */
#include "motherrcspttab.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "mother/motherboardrcsptcfgframe.h"

MotherRcsptTab::MotherRcsptTab(QWidget *parent) : QWidget(parent)
{
    auto *splitter = new QSplitter(Qt::Vertical, this);
    rcsptFrame = new MotherBoardRcsptCfgFrame(splitter);
    splitter->addWidget(rcsptFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
}
