#include "ruvschemedialog.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>

#include <telvord.h>

#include "oammainwindow.h"
#include "ruv.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvsetgate.h"

namespace {

// A button with the picture at `image`, white made transparent.
QPushButton *imageButton(QWidget *parent, const char *image)
{
    auto *button = new QPushButton(parent);
    button->setIcon(QIcon(RuvPixmap::whiteMasked(QString::fromLatin1(image))));
    return button;
}

}  // namespace

RuvSchemeDialog::RuvSchemeDialog(QWidget *parent, int nodeNo) : RuvDialog(parent), nodeNo_(nodeNo)
{
    // A window of its own under the main window, closed by "Close All".
    if (OamMainWindow *main = mainWindow()) {
        setParent(main, windowFlags());
        connect(main, &OamMainWindow::closeAllWindows, this, &QWidget::close);
    }
    setSizeGripEnabled(true);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ok_ = imageButton(this, ":/images/ok.bmp");
    cancel_ = imageButton(this, ":/images/cancel.bmp");
    retranslateButtons();
}

RuvSchemeDialog::~RuvSchemeDialog() = default;

int RuvSchemeDialog::exec()
{
    // The boards offered come from what the console last heard of the node;
    // the node must answer now (through its mother board, which the chain
    // writes the spans to), else the scheme offers nothing to write.
    COM_BOARD_INFO board{};
    if (OAM_com_getbrdinfo(nodeNo_, 0, 0, &board, static_cast<unsigned char>(log2FileFlag)) != 0) {
        errorMsgBoxText(tr("Error: read node[%1] boards failure [%2]!")
                            .arg(QString::number(nodeNo_), errorText(OAM_sr_lasterr())));
        return Rejected;
    }
    prepare();
    return RuvDialog::exec();
}

void RuvSchemeDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateButtons();
        retranslateUi();
    }
    RuvDialog::changeEvent(event);
}

void RuvSchemeDialog::retranslateButtons()
{
    ok_->setText(tr("OK"));
    cancel_->setText(tr("Cancel"));
}

CRuvDevManager *RuvSchemeDialog::devManager() const { return RuvConsoleWindow::devManager(devManager_); }

void RuvSchemeDialog::gateOk(const QVector<RuvCodeCombo *> &boxes, const QVector<QLineEdit *> &numbers)
{
    okGate_ = new RuvSetGate(ok_, boxes, this);
    RuvNumberEdit::requireComplete(okGate_, numbers);
}

bool RuvSchemeDialog::okOpen() const { return okGate_ && okGate_->open(); }
