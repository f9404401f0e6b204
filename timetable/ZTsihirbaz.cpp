/*
 * Turns a formula such as 08:00+40+10+40 into a list of lesson times and copies that list into the
 * timetable rows of the checked weekdays. A change of the formula text, typed or set by code, runs
 * RecomputeWizardList, which fills the shared WizardTimes array and the list box. The transfer
 * button reads that array rather than the text, so the recompute has to come first. The
 * demonstration timer drives the same text box and check boxes, and so passes through the same
 * handlers. The drop-down's items are the formula history, read from a file when the window is
 * shown and written back on transfer.
 */
#include "timetable/ZTsihirbaz.h"
#include "foundation/ListFile.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/Procedureler.h"
#include "foundation/TextFile.h"
#include "platform/Beep.h"
#include "platform/ExceptionGuard.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

Tfrm_zt_sihirbaz* frm_zt_sihirbaz = nullptr;
// One element more than the lesson count, so that lesson n sits at index n.
std::array<QString, WizardTimeCount + 1> WizardTimes;

namespace {
const QColor Navy(0x00, 0x00, 0x80);
const QColor Maroon(0x80, 0x00, 0x00);

const QString FormulaKeys = QStringLiteral("0123456789+:");
} // namespace

Tfrm_zt_sihirbaz::Tfrm_zt_sihirbaz() : QWidget(nullptr, Qt::Window)
{
    frm_zt_sihirbaz = this;
    setWindowTitle(QStringLiteral("Zaman Tablosu Doldurma Sihirbazı"));
    resize(1056, 556);
    // The size must be set before this, because rect() is halved here. On a free area of 1920 x
    // 1080 at the origin the centres are (959, 539) and (527, 277), which puts the window at (432,
    // 262).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    QFont bold = font();
    bold.setBold(true);

    Label1 = new Label(QStringLiteral("Zaman Formülü"), this);
    Label1->setGeometry(12, 8, 200, 18);
    Label1->setFont(bold);
    Label4 = new Label(QStringLiteral("Bu bölüme sadece 1.dersin başlangıç saatini,derslerin ve teneffüsün dakika "
                                      "cinsinden değerlerini yazınız. daha fazla bilgi için sağ taraftaki yardımı okuyunuz."),
                       this);
    Label4->setGeometry(12, 28, 520, 34);
    Label4->setWordWrap(true);

    txt_ZFormul = new ComboBox(this);
    txt_ZFormul->setEditable(true);
    // Enter would otherwise add the typed text to the items; here the items change through
    // SetFormulaItems alone.
    txt_ZFormul->setInsertPolicy(QComboBox::NoInsert);
    txt_ZFormul->setGeometry(12, 66, 430, 26);
    // The keys reach the combo box, the focus widget, which hands them to its line edit
    // without the line edit's filters; the filter sits on both.
    txt_ZFormul->installEventFilter(this);
    txt_ZFormul->lineEdit()->installEventFilter(this);
    btn_temizle = new Button(QStringLiteral("Temizle"), this);
    btn_temizle->setGeometry(448, 66, 84, 26);

    Label2 = new Label(QStringLiteral("[1.ders giriş saati]+[1.desin süresi]+[1.teneffüs]+[2.dersin süresi]+"
                                      "[2.teneffüs]+...+[n.dersin süresi]"),
                       this);
    Label2->setGeometry(12, 98, 520, 34);
    Label2->setWordWrap(true);
    Label3 = new Label(QStringLiteral("08:00+40+10+40+15+40+10+40+10+40  şeklinde istediğiniz kadar devam edebilirsiniz.."),
                       this);
    Label3->setGeometry(12, 132, 520, 34);
    Label3->setWordWrap(true);

    btn_ders_no = new Button(QStringLiteral("0. Ders"), this);
    btn_ders_no->setGeometry(12, 170, 110, 28);
    btn_ders_no->setFont(bold);
    btn_demo_goster = new Button(QStringLiteral("Demoyu Göster"), this);
    btn_demo_goster->setGeometry(128, 170, 130, 28);
    btn_yardim = new Button(QStringLiteral("Yardımı Gizle"), this);
    btn_yardim->setGeometry(264, 170, 130, 28);
    btn_yardim->setToolTip(QStringLiteral("Kaydedilmiş Zaman Toblosunu Yükle"));

    tum_gunler = new CheckBox(QStringLiteral("Tüm Günler"), this);
    tum_gunler->setGeometry(12, 206, 110, 22);
    tum_gunler->setFont(bold);
    chk_pazartesi = new CheckBox(QStringLiteral("Pazartesi"), this);
    chk_sali = new CheckBox(QStringLiteral("Salı"), this);
    chk_carsamba = new CheckBox(QStringLiteral("Çarşamba"), this);
    txt_persembe = new CheckBox(QStringLiteral("Perşembe"), this);
    chk_cuma = new CheckBox(QStringLiteral("Cuma"), this);
    chk_cumartesi = new CheckBox(QStringLiteral("Cumartesi"), this);
    chk_pazar = new CheckBox(QStringLiteral("Pazar"), this);
    // Days 1 to 4 fill the first line and days 5 to 7 the second: day 4 lands at x = 428, y = 206
    // and day 6 at x = 228, y = 230.
    for (int d = 1; d <= 7; ++d) {
        CheckBox* box = DayBox(d);
        box->setGeometry(d <= 4 ? 128 + (d - 1) * 100 : 128 + (d - 5) * 100, d <= 4 ? 206 : 230, 96, 22);
        box->setFont(bold);
        // The toggled signals are not connected yet, so the starting colour has to be set by a
        // direct call.
        DayBoxClick(box);
    }

    ListBox1 = new ListBox(this);
    ListBox1->setGeometry(12, 260, 520, 224);
    ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    btn_aktar = new Button(QStringLiteral("Aktar"), this);
    btn_aktar->setGeometry(12, 492, 254, 32);
    btn_aktar->setFont(bold);
    btn_iptal = new Button(QStringLiteral("İptal et"), this);
    btn_iptal->setGeometry(278, 492, 254, 32);

    RichEdit1 = new RichEdit(this);
    RichEdit1->setGeometry(544, 8, 504, 516);

    lbl_ack = new Label(this);
    lbl_ack->setGeometry(12, 530, 1036, 22);
    lbl_ack->setFont(bold);
    lbl_ack->setStyleSheet(QStringLiteral("color: #800000"));

    Timer1 = new Timer(this, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    connect(txt_ZFormul, &QComboBox::editTextChanged, this, [this] { txt_ZFormulChange(); });
    connect(btn_temizle, &QPushButton::clicked, this, [this] { btn_temizleClick(); });
    connect(btn_demo_goster, &QPushButton::clicked, this, [this] { btn_demo_gosterClick(); });
    connect(btn_yardim, &QPushButton::clicked, this, [this] { btn_yardimClick(); });
    connect(btn_aktar, &QPushButton::clicked, this, [this] { btn_aktarClick(); });
    connect(btn_iptal, &QPushButton::clicked, this, [this] { btn_iptalClick(); });
    // The check boxes use toggled, not clicked, so that a setChecked from code also runs the
    // handlers. It fires just when the state really changes.
    connect(tum_gunler, &QCheckBox::toggled, this, [this] { tum_gunlerClick(); });
    connect(chk_pazartesi, &QCheckBox::toggled, this, [this] { chk_pazartesiClick(); });
    connect(chk_sali, &QCheckBox::toggled, this, [this] { chk_saliClick(); });
    connect(chk_carsamba, &QCheckBox::toggled, this, [this] { chk_carsambaClick(); });
    connect(txt_persembe, &QCheckBox::toggled, this, [this] { txt_persembeClick(); });
    connect(chk_cuma, &QCheckBox::toggled, this, [this] { chk_cumaClick(); });
    connect(chk_cumartesi, &QCheckBox::toggled, this, [this] { chk_cumartesiClick(); });
    connect(chk_pazar, &QCheckBox::toggled, this, [this] { chk_pazarClick(); });

    // These stay in the drop-down until FormShow finds a history file and replaces them.
    SetFormulaItems(WizardBuiltInFormulas());
    FormCreate();
}

void Tfrm_zt_sihirbaz::FormCreate()
{
    // A missing help file is reported by the exception handler; the creation goes on.
    Guarded([this] {
        RichEdit1->LoadHelpFile(FindFileIgnoringCase(ProgramFile(QStringLiteral("yardim")), QStringLiteral("sihirbaz.rtf")));
    });
}

// Null outside 1..7. The callers here use the result unchecked, so the days a demonstration step
// names must stay in that range.
CheckBox* Tfrm_zt_sihirbaz::DayBox(int day) const
{
    switch (day) {
    case 1: return chk_pazartesi;
    case 2: return chk_sali;
    case 3: return chk_carsamba;
    case 4: return txt_persembe;
    case 5: return chk_cuma;
    case 6: return chk_cumartesi;
    case 7: return chk_pazar;
    default: return nullptr;
    }
}

QString Tfrm_zt_sihirbaz::FormulaText() const
{
    return txt_ZFormul->currentText();
}

void Tfrm_zt_sihirbaz::SetFormulaText(const QString& text)
{
    txt_ZFormul->setEditText(text);
}

QStringList Tfrm_zt_sihirbaz::FormulaItems() const
{
    QStringList items;
    for (int i = 0; i < txt_ZFormul->count(); ++i)
        items << txt_ZFormul->itemText(i);
    return items;
}

void Tfrm_zt_sihirbaz::SetFormulaItems(const QStringList& items)
{
    // Replacing the items leaves the formula being edited as it is, and runs nothing.
    const QString text = FormulaText();
    // The previous state is kept and restored, so a caller that had already blocked the signals
    // finds them still blocked.
    const bool blocked = txt_ZFormul->blockSignals(true);
    txt_ZFormul->clear();
    txt_ZFormul->addItems(items);
    // Filling an empty combo box selects its first item, and dropping the selection empties the
    // edit. The saved text must therefore go back after both.
    txt_ZFormul->setCurrentIndex(-1);
    txt_ZFormul->setEditText(text);
    txt_ZFormul->blockSignals(blocked);
}

QString Tfrm_zt_sihirbaz::HistoryFileName()
{
    return ProgramFile(QStringLiteral("Ztsihirbaz.list"));
}

void Tfrm_zt_sihirbaz::RecomputeWizardList()
{
    try {
        const QString formula = TrimText(FormulaText());
        // A formula that is not ready yet, as while typing, leaves the array, the list and the
        // lesson count as they were.
        if (!WizardFormulaReady(formula))
            return;
        // The added plus closes the last number like those before it: 08:00+40 is handed over as
        // 08:00+40+.
        const WizardTimeList list = BuildWizardTimeList(formula + QLatin1Char('+'));
        // The result is taken over before the stop reason is looked at, so what the builder
        // returned is shown even when it stopped early.
        WizardTimes = list.times;
        ListBox1->setItems(list.lines);
        btn_ders_no->setText(QString::number(ListBox1->Count()) + QStringLiteral(". Ders"));
        if (list.stop == WizardTimeList::TimeLimit) {
            Beep::MessageBeep(0);
            Dialogs::MessageBox(QStringLiteral("Geçerli Zaman sınırını aştınız. Son yaptığınız işlemi lütfen kontrol ediniz..."),
                                QStringLiteral("Dikkat..."), Dialogs::Ok, Dialogs::Warning);
        }
        // Thrown inside the try so that bad input ends in the same message box as an exception
        // from the builder.
        if (list.stop == WizardTimeList::BadInput)
            throw ConvertError(list.error);
    } catch (const std::exception&) {
        Dialogs::MessageBox(QStringLiteral("Kural dışı bir işlem yaptınız. Lütfen bu işlemi düzeltin."),
                            QStringLiteral(" Uyarı..."), Dialogs::YesNo, Dialogs::Warning);
    }
}

void Tfrm_zt_sihirbaz::TransferWizardListToDay(int day)
{
    if (!frm_ztablo || day < 1 || day > 7)
        return;
    // The columns after the last lesson are written too. Their array entries are empty, which
    // wipes the times a longer day left behind.
    for (int c = 1; c <= WizardLessonLimit; ++c)
        frm_ztablo->ZamanTablosu->setCell(c, day, TrimText(WizardTimes[c]));
}

void Tfrm_zt_sihirbaz::btn_aktarClick()
{
    // With no day checked nothing is copied, yet the history is still saved and the window closes.
    for (int d = 1; d <= 7; ++d)
        if (DayBox(d)->isChecked())
            TransferWizardListToDay(d);
    // The items are updated first because the file is then written from them.
    SetFormulaItems(WizardHistoryAfterTransfer(FormulaItems(), TrimText(FormulaText())));
    ReplaceListFile(HistoryFileName(), FormulaItems(), TextEncoding::Ansi);
    close();
}

void Tfrm_zt_sihirbaz::FormShow()
{
    const QString path = HistoryFileName();
    if (QFileInfo::exists(path))
        SetFormulaItems(ReadListFile(path).lines);
}

bool Tfrm_zt_sihirbaz::txt_ZFormulKeyPress(QChar key)
{
    // Control characters (Backspace, Enter, the Ctrl shortcuts) are no typed text.
    if (key.category() == QChar::Other_Control || FormulaKeys.contains(key))
        return true;
    Beep::MessageBeep(0);
    return false;
}

void Tfrm_zt_sihirbaz::tum_gunlerClick()
{
    // A box already in the wanted state emits nothing; the others recolour themselves through
    // their own handlers.
    for (int d = 1; d <= 7; ++d)
        DayBox(d)->setChecked(tum_gunler->isChecked());
}

void Tfrm_zt_sihirbaz::DayBoxClick(CheckBox* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, box->isChecked() ? Navy : Maroon);
    box->setPalette(palette);
}

void Tfrm_zt_sihirbaz::btn_temizleClick()
{
    SetFormulaText(QString());
}

void Tfrm_zt_sihirbaz::btn_iptalClick()
{
    close();
}

void Tfrm_zt_sihirbaz::btn_yardimClick()
{
    // isHidden tells whether the help itself was hidden, whatever the state of the window. The
    // caption names what the next click will do.
    if (!RichEdit1->isHidden()) {
        RichEdit1->hide();
        btn_yardim->setText(QStringLiteral("Yardımı Göster"));
    } else {
        RichEdit1->show();
        btn_yardim->setText(QStringLiteral("Yardımı Gizle"));
    }
}

void Tfrm_zt_sihirbaz::btn_demo_gosterClick()
{
    // The step number in Tag is left alone, so a stopped demonstration resumes where it was.
    if (Timer1->Enabled()) {
        Timer1->setEnabled(false);
        btn_demo_goster->setText(QStringLiteral("Demoyu Göster"));
    } else {
        Timer1->setEnabled(true);
        btn_demo_goster->setText(QStringLiteral("Demoyu Durdur"));
    }
}

void Tfrm_zt_sihirbaz::Timer1Timer()
{
    const int step = Timer1->Tag;
    const WizardDemoStep demo = WizardDemo(step);
    // Step 0 replaces whatever the user had typed; later steps append. If step 0 gave 08:00 and
    // the next one +40, the box would then read 08:00+40.
    if (!demo.formula.isEmpty())
        SetFormulaText(step == 0 ? demo.formula : FormulaText() + demo.formula);
    if (demo.clearDays) {
        // Checking first guarantees a change to unchecked. With tum_gunler already clear,
        // setChecked(false) alone would emit nothing and days ticked one by one would stay ticked.
        tum_gunler->setChecked(true);
        tum_gunler->setChecked(false);
    } else if (!demo.days.isEmpty()) {
        // Must precede the loop below: if tum_gunler was checked, this clears the seven days,
        // including those the loop is about to tick.
        tum_gunler->setChecked(false);
    }
    // Notes and days are paired by index. A note without a day just changes the label, and a day
    // beyond the last note is not ticked.
    for (int i = 0; i < demo.notes.size(); ++i) {
        lbl_ack->setText(demo.notes.at(i));
        if (i < demo.days.size())
            DayBox(demo.days.at(i))->setChecked(true);
    }
    Timer1->Tag = step + 1;
    // Tag returns to 0 so that the next run starts afresh. The click finds the timer running and
    // stops it before the message box opens; otherwise it would go on ticking behind the box.
    if (Timer1->Tag >= WizardDemoSteps) {
        Timer1->Tag = 0;
        btn_demo_goster->click();
        Dialogs::MessageBox(QStringLiteral("Demo Gösterisi Bitti."), QStringLiteral(" Uyarı..."), Dialogs::Ok,
                            Dialogs::Warning);
        SetFormulaText(FormulaText() + QLatin1Char('+'));
    }
    // Covers the steps that leave the text unchanged and so raise no change signal.
    RecomputeWizardList();
}

void Tfrm_zt_sihirbaz::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimized window is restored, and
    // do not read the history again.
    if (!event->spontaneous())
        FormShow();
}

void Tfrm_zt_sihirbaz::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // A message box of this window takes the activation and gives it back; that
        // return is not a new activation (else a bad formula would raise its box forever).
        deactivatedToBox = qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
        return;
    }
    // Reads and clears the flag in one go, so one box skips one activation. Bad formula: the box
    // opens and sets the flag, closing it reactivates the window and lands here, and the next
    // activation recomputes again.
    if (std::exchange(deactivatedToBox, false))
        return;
    Edit11Change();
}

bool Tfrm_zt_sihirbaz::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == txt_ZFormul || watched == txt_ZFormul->lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A shortcut (Ctrl+V, Ctrl+Z) types nothing of its own.
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString text = key->text();
        // Arrow and function keys carry no text and pass. Returning true swallows a refused key
        // before the edit sees it. Pasted text does not come through here, so the formula can
        // still hold other characters.
        if (!shortcut && !text.isEmpty() && !txt_ZFormulKeyPress(text.at(0)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
