#pragma once
// The timetable window: the weekly timetable grid and the student-bell lead.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_ztablo : public QWidget {
    Q_OBJECT
public:
    Tfrm_ztablo();

    StringGrid* ZamanTablosu;           // 42 columns x 8 rows: lessons 1..41 by weekdays 1..7
    SpinEdit* txt_ogr_zili_cal_suresi;  // the student-bell lead in seconds (60..300, step 10)
    Label* Label2;                      // the text around the lead spin
    Button* BitBtn4;                    // "Kaydet ve Kapat"
    Panel* Panel1;                      // clock and remaining time, written by the status tick
    ToolButton* BitBtn1;                // "Dosyaya Kaydet": saves a backup file
    ToolButton* BitBtn2;                // "Dosyadan Yükle": loads a backup file
    ListBox* Zlist;                     // hidden: the backup files' line buffer

    void FormCreate();
    void txt_ogr_zili_cal_suresiChange();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void CreateBackupControls();
};

extern Tfrm_ztablo* frm_ztablo;
