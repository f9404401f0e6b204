#pragma once
// The about window.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_hakkinda : public QWidget {
    Q_OBJECT
public:
    Tfrm_hakkinda();

    QLabel* Image1;       // the about picture, or the program folder's "destek.bmp"
    Label* Label1;        // the version; opens the maker's page
    Label* Label6;        // the maker's page address
    Label* lbl_win_ver;   // the name of the running system

    void FormCreate();
    void FormActivate();
    void FormShow();
    void Label6Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool placed = false;
};

extern Tfrm_hakkinda* frm_hakkinda;

// The address of the maker's web page, shown by the about window.
extern const char* const MakerWebPage;
// The about picture that comes with the program.
QPixmap AboutPicture();
