#pragma once
// The help window of the general settings: the help text beside the settings window.
#include "foundation/RichEdit.h"
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_ayarlar_yardim : public QWidget {
    Q_OBJECT
public:
    Tfrm_ayarlar_yardim();

    RichEdit* RichEdit1;    // fills the window

    void FormCreate();
    void FormResize();
    void FormClose();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AlignToScreenRight();
};

extern Tfrm_ayarlar_yardim* frm_ayarlar_yardim;
