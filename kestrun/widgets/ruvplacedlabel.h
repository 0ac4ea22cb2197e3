// A label placed by hand (moved, in no layout): nothing resizes it but its
// first showing, which takes the text it has then. At each language change,
// after its window has put in the new text, it takes that text's size, so
// a text longer in the new language is not cut at the old one's width.
#ifndef KESTRUN_RUVPLACEDLABEL_H
#define KESTRUN_RUVPLACEDLABEL_H

#include <QLabel>

class RuvPlacedLabel : public QLabel {
    Q_OBJECT
public:
    explicit RuvPlacedLabel(QWidget *parent = nullptr);

protected:
    // Windows translate in their own changeEvent, before their children hear of the change.
    void changeEvent(QEvent *event) override;
};

#endif
