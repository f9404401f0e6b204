#pragma once
// The timetable window: the weekly timetable grid with its in-place time editor, the
// student-bell lead, the clear menus, the help text and "Kaydet ve Kapat".
#include "platform/Controls.h"

#include <QMenu>
#include <QWidget>

class RichEdit;

class Tfrm_ztablo : public QWidget {
    Q_OBJECT
public:
    Tfrm_ztablo();

    StringGrid* ZamanTablosu;           // 42 columns x 8 rows: lessons 1..41 by weekdays 1..7
    MaskedEdit* saat1;                  // the in-place editor, hidden while not editing
    SpinEdit* txt_ogr_zili_cal_suresi;  // the student-bell lead in seconds (60..300, step 10)
    Label* Label2;                      // the text around the lead spin
    ToolButton* BitBtn3;                    // "Sihirbazı Kullan"
    ToolButton* BitBtn1;                    // "Dosyaya Kaydet"
    ToolButton* BitBtn2;                    // "Dosyadan Yükle"; right click: PopupMenu1
    ToolButton* BitBtn6;                    // "Yardım"
    ToolButton* BitBtn4;                    // "&Kaydet ve Kapat    "
    RichEdit* RichEdit1;                // the help text, hidden at first
    Panel* Panel2;                      // the buttons' one-line hints
    Label* Label4;                      // the grid's usage text, shown while over the grid
    ListBox* Zlist;                     // hidden: line buffer of the backup files
    Panel* Panel1;                      // clock and remaining time, written by the status tick

    // The editor's menu.
    QMenu* PopupMenu2;
    MenuItem *SatirKopyala1, *SatirYapistir1, *HucreyiKopyala1, *HucreyiYapistir1, *HucreTemizle1,
        *TumunuSil1, *MevcutSatiriSil1, *HaftaIciniSil1, *HaftaSonunuSil1;
    // The clear menu of "Dosyadan Yükle".
    QMenu* PopupMenu1;
    MenuItem *ZTablosunuTemizle1, *HaftaSonu1, *Haftaici1, *Pazartesi1, *Sali1, *Carsamba1, *Persembe1,
        *Cuma1, *Cumartesi1, *Pazar1, *SatiriKopyala2, *SatiriYapistir2, *Iptal1;

    int CopiedRowIndex = 0;             // the row copied by "Satır Kopyala"; 0 = none
    QString CopiedCellText;             // the text copied by "Hücreyi Kopyala"
    bool TimetableCloseAllowed = false; // only between "Kaydet ve Kapat" and its close

    void ClearTimetableDays(int scope);

    void FormCreate();
    void FormShow();
    void FormClose(bool& allowed);
    void ZamanTablosuMouseDown(const QPoint& viewportPos);
    void ZamanTablosuMouseMove();
    void ZamanTablosuMouseLeave();
    void saat1Enter();
    void saat1Exit();
    // Returns true when the key is swallowed.
    bool saat1KeyDown(int key);
    // Returns false for a refused digit.
    bool saat1KeyPress(QChar key);
    void saat1KeyUp(int key, bool ctrl);
    // Leaving the editor: a right time goes into the cell and the editor closes; a wrong
    // one is told and the editor keeps it and the focus. True when the editor was left.
    bool LeaveEditor();
    void txt_ogr_zili_cal_suresiChange();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void SatirKopyala1Click();
    void SatirYapistir1Click();
    void HucreyiKopyala1Click();
    void HucreyiYapistir1Click();
    void HucreTemizle1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays the editor over the grid's current cell and shows and focuses it.
    void OpenEditorOnCurrentCell();
    void PlaceEditorOverCurrentCell();
    // Empties and hides the editor.
    void CloseEditor();
    // The grid cell under the point 10 pixels right of and below the editor's corner.
    QPoint EditorCell() const;
    void SetHint(QWidget* button, const QString& text);
};

extern Tfrm_ztablo* frm_ztablo;
