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
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // At the right edge of the screen, its frame inside the screen's height.
    void AlignToScreenRight();
    // Aligned again when the window manager's frame arrives or changes.
    void FollowFrame();
    QSize alignedFrame;
};

extern Tfrm_ayarlar_yardim* frm_ayarlar_yardim;
