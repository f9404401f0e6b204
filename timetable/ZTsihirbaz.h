#pragma once
// The timetable wizard: fills whole weekday rows of the timetable from one formula.
#include "foundation/RichEdit.h"
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "timetable/WizardFormula.h"

#include <QWidget>
#include <array>

// Lesson n of the last computed formula (index 1..80; empty after the last lesson).
extern std::array<QString, WizardTimeCount + 1> WizardTimes;

class Tfrm_zt_sihirbaz : public QWidget {
    Q_OBJECT
public:
    Tfrm_zt_sihirbaz();

    Label* Label1;              // "Zaman Formülü"
    Label* Label4;              // how to write the formula
    ComboBox* txt_ZFormul;      // the formula (editable); items: the history
    Button* btn_temizle;
    Label* Label2;              // the grammar
    Label* Label3;              // the example
    Button* btn_ders_no;        // the number of lessons + ". Ders"
    Button* btn_demo_goster;
    Button* btn_yardim;
    CheckBox* tum_gunler;
    CheckBox* chk_pazartesi;
    CheckBox* chk_sali;
    CheckBox* chk_carsamba;
    CheckBox* txt_persembe;
    CheckBox* chk_cuma;
    CheckBox* chk_cumartesi;
    CheckBox* chk_pazar;
    Button* btn_aktar;
    Button* btn_iptal;
    ListBox* ListBox1;          // the lessons of the formula
    RichEdit* RichEdit1;        // the help text
    Label* lbl_ack;             // the demonstration's notes
    Timer* Timer1;              // the demonstration, 1000 ms; its Tag is the step number

    // The day boxes of weekdays 1 (Monday) .. 7 (Sunday).
    CheckBox* DayBox(int day) const;
    // The formula as it stands in the drop-down's edit.
    QString FormulaText() const;
    // Sets the formula's text as the user would (runs the change handler).
    void SetFormulaText(const QString& text);
    // The drop-down's items.
    QStringList FormulaItems() const;
    void SetFormulaItems(const QStringList& items);

    void TransferWizardListToDay(int day);
    void RecomputeWizardList();
    void Edit11Change() { RecomputeWizardList(); }
    void txt_ZFormulChange() { RecomputeWizardList(); }

    void FormCreate();
    void FormShow();
    void btn_aktarClick();
    // Returns false when the key is discarded.
    bool txt_ZFormulKeyPress(QChar key);
    void tum_gunlerClick();
    void chk_pazartesiClick() { DayBoxClick(chk_pazartesi); }
    void chk_saliClick() { DayBoxClick(chk_sali); }
    void chk_carsambaClick() { DayBoxClick(chk_carsamba); }
    void txt_persembeClick() { DayBoxClick(txt_persembe); }
    void chk_cumaClick() { DayBoxClick(chk_cuma); }
    void chk_cumartesiClick() { DayBoxClick(chk_cumartesi); }
    void chk_pazarClick() { DayBoxClick(chk_pazar); }
    void btn_temizleClick();
    void btn_iptalClick();
    void btn_yardimClick();
    void btn_demo_gosterClick();
    void Timer1Timer();

    // The history file ProgramDir + "Ztsihirbaz.list".
    static QString HistoryFileName();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DayBoxClick(CheckBox* box);
    bool deactivatedToBox = false;
};

extern Tfrm_zt_sihirbaz* frm_zt_sihirbaz;
