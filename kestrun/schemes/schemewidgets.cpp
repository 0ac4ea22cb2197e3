#include "schemewidgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "oammainwindow.h"
#include "ruv.h"
#include "schemerules.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvpixmap.h"

namespace schemewidgets {

void adopt(QDialog *dialog)
{
    if (OamMainWindow *main = mainWindow()) {
        dialog->setParent(main, dialog->windowFlags());
        QObject::connect(main, &OamMainWindow::closeAllWindows, dialog, &QWidget::close);
    }
    dialog->setSizeGripEnabled(true);
    dialog->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

QPushButton *imageButton(QWidget *parent, const char *image)
{
    auto *button = new QPushButton(parent);
    button->setIcon(QIcon(RuvPixmap::whiteMasked(QString::fromLatin1(image))));
    return button;
}

void showBox(QCheckBox *widget, const SchemeBox &box)
{
    const QSignalBlocker quiet(widget);
    widget->setEnabled(box.enabled);
    widget->setChecked(box.ticked);
}

QLineEdit *numberEdit(QWidget *parent, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    return edit;
}

int number(const QLineEdit *edit) { return edit->text().toInt(nullptr, 10); }

QHBoxLayout *pointCodeRow(QWidget *parent, PointCodeEdits *edits, const char *a, const char *b, const char *c)
{
    auto *row = new QHBoxLayout;
    const char *defaults[3] = {a, b, c};
    for (std::size_t i = 0; i < edits->size(); ++i) {
        (*edits)[i] = numberEdit(parent, QString::fromLatin1(defaults[i]));
        row->addWidget((*edits)[i]);
    }
    return row;
}

int pointCode(const PointCodeEdits &edits, int format)
{
    const QString texts[3] = {edits[0]->text(), edits[1]->text(), edits[2]->text()};
    return pointCodeFromText(texts, format, nullptr);
}

RuvCodeCombo *dpcLengthCombo(QWidget *parent)
{
    auto *combo = new RuvCodeCombo(parent);
    combo->setSourceItems("RuvSchemeWidgets", {{0, QT_TRANSLATE_NOOP("RuvSchemeWidgets", "14 bit")},
                                               {1, QT_TRANSLATE_NOOP("RuvSchemeWidgets", "16 bit")},
                                               {2, QT_TRANSLATE_NOOP("RuvSchemeWidgets", "24 bit")}});
    combo->selectCode(2);
    return combo;
}

void fillBoards(RuvCodeCombo *combo, const QVector<int> &boards)
{
    combo->setNumbers(boards);
    if (!combo->hasChoice() && !boards.isEmpty())
        combo->selectCode(boards.first());
}

}  // namespace schemewidgets
