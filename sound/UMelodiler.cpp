/*
 * Builds and runs the window where the bell melodies, announcements, play times, volumes and the
 * automatic shutdown are set. The constructor lays out nine near-identical control groups from the
 * Kinds table, writes their pointers into the window's fields, connects the signals and ends with
 * FormCreate, which prepares the melody folder. From then on the check boxes lead to
 * UpdateMelodyControlStates, the select buttons to SelectMelody, and the volume bars to their
 * percent label and the system volume. Closing follows a fixed order: BitBtn4Click checks the
 * shutdown time, saves and sets MelodiesCloseAllowed, and FormClose refuses a close that finds
 * that flag unset.
 */
#include "sound/UMelodiler.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/Procedureler.h"
#include "foundation/RichEdit.h"
#include "foundation/SettingsFile.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "scheduler/AnaPencere.h"
#include "sound/MelodyFile.h"
#include "sound/Mute.h"
#include "timetable/UZtablosu.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

// Set in the first statement of the constructor body, before the controls exist, so a non-null
// pointer does not yet mean a finished window.
Tfrm_melodiler* frm_melodiler = nullptr;

namespace {
// The percent label of a volume bar: "%" and Position * 100 div Max.
void ShowVolumePercent(Label* label, const TrackBar* bar)
{
    // Integer division rounds down: position 32768 of 65535 gives 3276800 / 65535 = 50, and 65534
    // still shows 99, so "%100" appears at the very end of the bar alone. The maximum must not be
    // zero.
    label->setText(QLatin1Char('%') + QString::number(qint64(bar->Position()) * 100 / bar->maximum()));
}

// Null entries are skipped, so a caller may list a control that was not created.
void SetEnabled(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        if (w)
            w->setEnabled(on);
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        if (w)
            w->setVisible(on);
}

// QPalette::setColor with a role and no group writes the colour for the active, inactive and
// disabled states alike. A caption coloured here therefore no longer greys by itself when its
// widget is disabled; the caller has to set the grey too.
void SetCaptionColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

using M = Tfrm_melodiler;

// One bell kind's controls, in the order of the settings file.
struct KindRow {
    // The row holds pointers to members, not widgets, so the table can be constant and exist
    // before any window. The constructor creates the widgets and stores them with this->*, which
    // is how the named fields used by the handlers get their values.
    Edit* M::*path;
    Button* M::*select;
    SpinEdit* M::*spin;
    TrackBar* M::*bar;
    Label* M::*percent;
    CheckBox* M::*play;         // the "Çal" box; null for the kinds always played
    ToolButton* M::*listen;
    void (M::*selectClick)();
    void (M::*barChange)();
    // Index of the tab, 0 or 1. It also indexes the constructor's two-element placed array, so
    // another value would write outside it.
    int page;
    // Upper limit of the play-time spin, in seconds; the lower limit is 1 for every kind.
    int maxDuration;
    const char* title;
    const char* selectCaption;
    const char* selectHint;
    const char* volumeLabel;
    // This hint and playHint may be null; the constructor then sets no tooltip.
    const char* spinHint;
    const char* playHint;
};

// The order of the rows is also the order on screen. Page 0 has six kinds in two columns and so
// fills grid rows 0 to 2; page 1 has three in one column, again rows 0 to 2. The constructor
// places the buttons below at row 3 as a fixed number, so a seventh kind on page 0 or a fourth on
// page 1 would land on top of them unless those numbers move as well.
const KindRow Kinds[] = {
    {&M::txt_ogr_zili, &M::btn_ogr_zili_sec, &M::SE100, &M::T100, &M::L1, &M::chk_ogr_zili_cal, &M::Sb1,
     &M::btn_ogr_zili_secClick, &M::T100Change, 0, 60, "Öğrenci Giriş Zili", "<< Öğrenci giriş zili seç >>",
     "Yandaki listeden bir öğrenci giriş zili seçip burayı tıklayınız.", "Öğrenci zili ses seviyesi",
     "Öğrenci zilinin çalma süresi", "Öğrenci zilini aktif-pasif etmek için kullanılır"},
    {&M::txt_ogrt_zili, &M::btn_ogrt_zili_sec, &M::SE200, &M::T200, &M::L2, nullptr, &M::sb2,
     &M::btn_ogrt_zili_secClick, &M::T200Change, 0, 60, "Öğretmen Giriş Zili", "<< Öğrt. giriş zili seç >>",
     "Yandaki listeden bir öğretmen giriş zili seçip burayı tıklayınız.", "Öğretmen zili ses seviyesi",
     "Öğretmen zilinin çalma süresi", nullptr},
    {&M::txt_cikis_zili, &M::btn_cikis_zili_sec, &M::SE300, &M::T300, &M::L3, nullptr, &M::sb3,
     &M::btn_cikis_zili_secClick, &M::T300Change, 0, 60, "Dersten Çıkış Zili", "<< Çıkış zili seç >>",
     "Yandaki listeden bir dersten çıkış zili seçip burayı tıklayınız.", "Çıkış zili ses seviyesi",
     "Dersten çıkış zilinin  çalma süresi", nullptr},
    {&M::txt_ist_marsi, &M::btn_ist_marsi_sec, &M::SE500, &M::T500, &M::L4, &M::chk_ist_marsi_cal, &M::sb4,
     &M::btn_ist_marsi_secClick, &M::T500Change, 0, 180, "İstiklâl Marşı", "<<  İstiklal Marşı >>",
     "Yandaki listeden İstiklal Marşını seçip burayı tıklayınız.", "İstikâl Marşı ses seviyesi", nullptr, nullptr},
    {&M::txt_saygi_durusu, &M::btn_saygi_durusu_sec, &M::SE600, &M::T600, &M::L9, nullptr, &M::sb9,
     &M::btn_saygi_durusu_secClick, &M::T600Change, 0, 90, "Saygı Duruşu", "<< Saygı Duruşu >>",
     "Yandaki listeden Saygı Duruşu melodisini seçip burayı tıklayınız.", "Saygı Duruşu ses seviyesi", nullptr,
     nullptr},
    {&M::txt_alarm_sesi, &M::btn_alarm_sec, &M::SE800, &M::T800, &M::L6, nullptr, &M::sb7, &M::btn_alarm_secClick,
     &M::T800Change, 0, 180, "Alarm", "<< Alarm Sesi >>", "Yandaki listeden Alarm Sesini seçip burayı tıklayınız.",
     "Alarm ses seviyesi", nullptr, nullptr},
    {&M::txt_Ogr_anonsu, &M::btn_ogr_anonsu_sec, &M::SE900, &M::T900, &M::L16, &M::chk_ogr_anons, &M::sb6,
     &M::btn_ogr_anonsu_secClick, &M::T900Change, 1, 60, "Öğrenci Anonsu", "<< Öğrenci Anonsu >>",
     "Yandaki listeden öğrenci Anonsunu seçip burayı tıklayınız.", "Öğrenci anonsu ses seviyesi", nullptr,
     "Öğrenci anonsunu aktif-pasif etmek kullanılır."},
    {&M::txt_Ogrt_anonsu, &M::btn_ogrt_anonsu_sec, &M::SE1000, &M::T1000, &M::L5, &M::chk_ogrt_anons, &M::sb5,
     &M::btn_ogrt_anonsu_secClick, &M::T1000Change, 1, 60, "Öğretmen Anonsu", "<< Öğretmen Anonsu >>",
     "Yandaki listeden Öğretmen Anonsunu seçip burayı tıklayınız.", "Öğretmen Anonsu ses seviyesi", nullptr,
     "Öğretrmen anonsunu aktif-pasif için kullanılır."},
    {&M::txt_kitap_anonsu, &M::btn_kitap_okuma_anonsu_sec, &M::SE1100, &M::T1100, &M::L17, &M::chk_ktp_anons,
     &M::SB11, &M::btn_kitap_okuma_anonsu_secClick, &M::T1100Change, 1, 60, "Kitap Okuma Anonsu",
     "<< Kitap Okuma Anonsu >>", "Yandaki listeden Kitap Okuma Saati Anonsunu seçip burayı tıklayınız.",
     "Kitap Okuma Anonsu ses seviyesi", nullptr, "Kitap okuma anonsunu aktif-pasif etmek için kullanılır."},
};

const char* const MelodyMask = "*.mp3;*.mp4;*.wav;*.mid;*.wmv;*.MLd;*.Rmi;*.mpg;*.ogg;*.dat;*.exe;*.wma";
// Tooltip of BitBtn2 until the mouse first enters or moves over it; eventFilter then replaces it
// with RemoveMarkHint.
const char* const RemoveMarkHintAtStart =
    "Bu işlem sonunda müzik listesindeki yeni eklenen melodilerin simgesi normal simgelerine döner.";
const char* const RemoveMarkHint = "Yeni eklenen melodilerin simgesini normal hale getirmek için burayı kullanınız.";

// One button of the help page. The file is relative to the program folder: the constructor keeps
// it in the button's "helpFile" property, and sb23Click resolves it at the click.
struct HelpRow {
    ToolButton* M::*button;
    const char* caption;
    const char* file;
};
const HelpRow HelpPages[] = {
    {&M::Sb20, "Giriş Çıkış Melodileri", "yardim/giris_cikis.rtf"},
    {&M::sb21, "İstiklâl Marşı ve Saygı Duruşu", "yardim/ist_mars.rtf"},
    {&M::sb22, "Öğretmen ve Öğrenci Anonsları", "yardim/anonslar.rtf"},
    {&M::sb23, "Bilgisayarı Otomatik Kapat", "yardim/kapat.rtf"},
};

// Gives a label the look of a link, with blue text and a hand cursor. It connects no click; that
// is left to the code that uses the label.
Label* LinkLabel(const QString& text, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setStyleSheet(QStringLiteral("color: blue"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

ToolButton* TextButton(const char* caption, const char* hint, QWidget* parent)
{
    auto* b = new ToolButton(parent);
    b->setCheckable(false);
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

// The order matters here. Controls are created and given their starting values first, the box and
// play-time signals are connected afterwards, and UpdateMelodyControlStates then brings everything
// in line once. Connecting the boxes earlier would run that method while some of the controls it
// touches do not exist yet.
Tfrm_melodiler::Tfrm_melodiler() : QWidget(nullptr, Qt::Window)
{
    frm_melodiler = this;
    setWindowTitle(QStringLiteral("Melodi  Ayarları ..."));
    resize(1100, 680);

    // ---- Pages ----
    Page = new QTabWidget(this);
    // The pages are created without a parent because addTab hands them over to the tab widget,
    // which then owns them.
    TabSheet1 = new QWidget();
    TabSheet2 = new QWidget();
    TabSheet3 = new QWidget();
    TabSheet4 = new QWidget();
    Page->addTab(TabSheet1, QStringLiteral("  Giriş-Çıkış Melodileri"));
    Page->addTab(TabSheet2, QStringLiteral("Öğretmen ve Öğrenci Anonsları     "));
    Page->addTab(TabSheet3, QStringLiteral("    Bilgisayarı otomatik kapat    "));
    Page->addTab(TabSheet4, QStringLiteral("Yardım"));
    auto* grid0 = new QGridLayout(TabSheet1);
    auto* grid1 = new QGridLayout(TabSheet2);
    // Number of groups already placed on page 0 and page 1; it gives the next free grid cell.
    int placed[2] = {0, 0};

    // ---- The nine kinds, one group each ----
    for (const KindRow& k : Kinds) {
        QWidget* sheet = k.page == 0 ? TabSheet1 : TabSheet2;
        auto* group = new QGroupBox(QString::fromUtf8(k.title), sheet);
        auto* g = new QGridLayout(group);
        Edit* path = new Edit(group);
        path->setReadOnly(true);
        // Without mouse tracking a widget receives move events just while a button is held.
        // eventFilter needs the plain moves to refresh the tooltip with the full path, which may
        // be longer than the box.
        path->setMouseTracking(true);
        path->installEventFilter(this);
        Button* select = new Button(QString::fromUtf8(k.selectCaption), group);
        select->setToolTip(QString::fromUtf8(k.selectHint));
        auto* spin = new SpinEdit(group, 1, k.maxDuration, 1);
        spin->setText(QStringLiteral("10"));
        spin->setArrowsOnly(true);
        spin->setMinimumWidth(60);
        if (k.spinHint)
            spin->setToolTip(QString::fromUtf8(k.spinHint));
        // The bar's scale is the volume scale itself: the change handlers pass the position to
        // SetMasterVolume without converting it.
        auto* bar = new TrackBar(group, 0, 65535);
        bar->setTickInterval(1500);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setMinimumWidth(120);
        bar->setToolTip(QStringLiteral("Çalacak olan zilin ses seviyesini belirleyin"));
        // A filler text; ShowVolumePercent replaces it the first time the bar's value changes.
        auto* percent = new Label(QStringLiteral("     ."), group);
        auto* listen = new ToolButton(group);
        listen->setCheckable(false);
        listen->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        listen->setToolTip(k.page == 0 ? QStringLiteral("Seçtiğiniz melodiyi dinleyin")
                                       : QStringLiteral("Seçtiğiniz anonsu dinleyin"));
        auto* durationLabel = new Label(QStringLiteral("Çalma süresi"), group);
        auto* unitLabel = new Label(QStringLiteral("Sn."), group);
        // Three short rows, so that two kinds stand side by side on a 1280-pixel screen:
        // the path and its select button; the play time, the "Çal" box and the listen
        // button; the volume.
        g->addWidget(path, 0, 0, 1, 5);
        g->addWidget(select, 0, 5, 1, 2);
        g->addWidget(durationLabel, 1, 0);
        g->addWidget(spin, 1, 1);
        g->addWidget(unitLabel, 1, 2);
        g->addWidget(listen, 1, 6);
        g->addWidget(new Label(QString::fromUtf8(k.volumeLabel), group), 2, 0, 1, 3);
        g->addWidget(bar, 2, 3, 1, 3);
        g->addWidget(percent, 2, 6);
        g->setColumnStretch(3, 1);
        // Kinds without a "Çal" box have a null member pointer here, and applying a null member
        // pointer with this->* is undefined, so both the creation and the assignment stay inside
        // this test.
        if (k.play) {
            auto* play = new CheckBox(QStringLiteral("Çal"), group);
            play->setChecked(true);
            if (k.playHint)
                play->setToolTip(QString::fromUtf8(k.playHint));
            g->addWidget(play, 1, 4, 1, 2, Qt::AlignRight);
            this->*k.play = play;
        }
        this->*k.path = path;
        this->*k.select = select;
        this->*k.spin = spin;
        this->*k.bar = bar;
        this->*k.percent = percent;
        this->*k.listen = listen;
        // The count before this group gives its cell. On page 0 the fourth kind has n = 3 and goes
        // to row 3 / 2 = 1, column 3 % 2 = 1; on page 1 n is simply the row.
        const int n = placed[k.page]++;
        if (k.page == 0)
            grid0->addWidget(group, n / 2, n % 2);
        else
            grid1->addWidget(group, n, 0);
        // The handler is copied out of the row into the lambda, so the connection does not depend
        // on the loop variable. Passing the window as context ends the connection when the window
        // is destroyed.
        connect(select, &QPushButton::clicked, this, [this, f = k.selectClick] { (this->*f)(); });
        connect(bar, &QSlider::valueChanged, this, [this, f = k.barChange] { (this->*f)(); });
    }
    // The anthem's play time is fixed: the user neither sees nor changes it.
    for (QWidget* w : SE500->parentWidget()->findChildren<Label*>())
        if (w->property("text").toString() == QLatin1String("Çalma süresi") || w->property("text").toString() == QLatin1String("Sn."))
            w->hide();
    // The labels hidden just above are found by their text, so those two strings must stay equal
    // to the captions given in the loop. Hiding is what keeps this spin from the user:
    // UpdateMelodyControlStates later sets its enabled state again from the anthem's "Çal" box.
    SE500->hide();
    SE500->setEnabled(false);

    // Page 0: the anthem and silence buttons, the stop button and the notices.
    saygi_durusu = new Button(QStringLiteral("   Saygı Duruşu ve İstiklâl Marşını çal         "), TabSheet1);
    saygi_durusu->setToolTip(QStringLiteral("Saygı duruşu ve İstikâl Marşını Çal."));
    SpeedButton3 = TextButton("  İstiklâl Marşını çal         ", "Sadece İtiklâl Marşını çal..", TabSheet1);
    sb8 = TextButton("Çalan Melodiyi Durdur", "Çalan melodiyi durudur.", TabSheet1);
    auto* buttons0 = new QHBoxLayout();
    buttons0->addWidget(saygi_durusu);
    buttons0->addWidget(SpeedButton3);
    buttons0->addWidget(sb8);
    buttons0->addStretch(1);
    // Row 3 is the first one free below the six groups, and the span of 2 covers both group
    // columns.
    grid0->addLayout(buttons0, 3, 0, 1, 2);
    Label25 = new Label(QStringLiteral("Dikkat: Toplanma zillerinin çalacağı saatleri  ayarlamak için Genel Ayarlar "
                                       "penceresinden zamanlanmış görevler bölününü kullanmanız gerekmektedir."),
                        TabSheet1);
    Label25->setWordWrap(true);
    Label26 = LinkLabel(QStringLiteral("Genel Ayarlara gitmek için burayı tıklayın..."), TabSheet1);
    grid0->addWidget(Label25, 4, 0, 1, 2);
    grid0->addWidget(Label26, 5, 0, 1, 2);
    GB2 = new QGroupBox(QStringLiteral(" Bilgilendirme "), TabSheet1);
    bilgi = new Label(GB2);
    bilgi->setWordWrap(true);
    (new QVBoxLayout(GB2))->addWidget(bilgi);
    GB2->hide();
    grid0->addWidget(GB2, 6, 0, 1, 2);
    // The empty row 7 takes the spare height, so the groups keep their size when the window grows.
    grid0->setRowStretch(7, 1);

    // Page 1: the reading-hour lessons and a second stop button.
    okuma_saati = new CheckListBox(TabSheet2);
    // Item 0 of the list is lesson 1, and item 13 is lesson 14; code that reads the checks has to
    // add one to get the lesson number.
    for (int n = 1; n <= 14; ++n)
        okuma_saati->Add(QStringLiteral("[%1.ders]").arg(n));
    okuma_saati->setRowsPerColumn(7);   // two columns of seven
    Label33 = new Label(QStringLiteral("Kitap okuma anonsunun yapılabilmesi için kitap okuma saatlerini belirleyin"),
                        TabSheet2);
    Label33->setWordWrap(true);
    Label34 = new Label(QStringLiteral("Kitap okuma saatinin başladığını belirten anons yapmak istiyorsanız yukarıdaki "
                                       "listeden kitap okuma saatini veya saatlerni seçiniz"),
                        TabSheet2);
    Label34->setWordWrap(true);
    // A starting state only. UpdateMelodyControlStates, called near the end of the constructor,
    // sets the visibility of both labels and of the lesson list from the reading-hour box.
    Label33->hide();
    Label34->hide();
    SpeedButton2 = TextButton("Çalan Melodiyi Durdur", "Çalan melodiyi durudur.", TabSheet2);
    // The reading-hour lessons beside the three announcements.
    auto* readingHour = new QVBoxLayout();
    readingHour->addWidget(Label33);
    readingHour->addWidget(okuma_saati);
    readingHour->addWidget(Label34);
    readingHour->addStretch(1);
    // Spans three rows so that the lesson list stands beside the three announcement groups in
    // column 0.
    grid1->addLayout(readingHour, 0, 1, 3, 1);
    grid1->setColumnStretch(0, 1);
    grid1->setColumnStretch(1, 1);
    grid1->addWidget(SpeedButton2, 3, 0, Qt::AlignLeft);
    grid1->setRowStretch(4, 1);

    // Has to run before the box connections and the first UpdateMelodyControlStates below, because
    // both use chk_Bil_kapat and chk_otomatik_kapat, and the latter also uses txt_BKSaati and the
    // weekend boxes.
    CreateShutdownPage(TabSheet3);

    // Page 3: the help texts.
    auto* helpLayout = new QVBoxLayout(TabSheet4);
    auto* helpButtons = new QHBoxLayout();
    int tag = 0;
    for (const HelpRow& h : HelpPages) {
        ToolButton* b = TextButton(h.caption, "", TabSheet4);
        b->Tag = ++tag;
        b->setProperty("helpFile", QString::fromLatin1(h.file));
        helpButtons->addWidget(b);
        this->*h.button = b;
        // The four buttons share one handler, which tells them apart by the button passed in. The
        // pointer b is captured by value because it is local to the loop.
        connect(b, &QToolButton::clicked, this, [this, b] { sb23Click(b); });
    }
    helpButtons->addStretch(1);
    RichEdit1 = new RichEdit(TabSheet4);
    helpLayout->addLayout(helpButtons);
    helpLayout->addWidget(RichEdit1, 1);

    // ---- The melody library on the left ----
    auto* left = new QWidget(this);
    left->setFixedWidth(280);
    Panel3 = new Panel(left);
    Panel3->setText(QStringLiteral("  Melodi Listesi"));
    Panel3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BitBtn1 = new Button(QStringLiteral("Listeye Yeni Melodi Ekle"), left);
    BitBtn1->setToolTip(QStringLiteral("Listeye yeni melodi eklemek için burayı tıklayınız."));
    sb_dinle = TextButton("Melodiyi  Dinle", "Seçilen melodiyi dinle", left);
    sb_dinle->setEnabled(false);
    SpeedButton4 = TextButton("Durdur", "Çalan Melodiyi durdur", left);
    TreeView1 = new QTreeWidget(left);
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    // With this policy Qt opens no menu of its own but emits customContextMenuRequested, which is
    // connected below to open PopupMenu1.
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    BitBtn2 = new Button(QStringLiteral("Simgesini kaldır"), left);
    BitBtn2->setToolTip(QString::fromUtf8(RemoveMarkHintAtStart));
    BitBtn2->setMouseTracking(true);
    BitBtn2->installEventFilter(this);
    BitBtn2->hide();
    // Never placed in a layout and kept hidden: it serves as the file list behind the visible
    // tree. FormCreate gives it the mask and the folder, and SelectMelody takes the bare file name
    // from it.
    MelodiListesi = new FileListBox(left);
    MelodiListesi->hide();
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(Panel3);
    leftLayout->addWidget(BitBtn1);
    auto* listenRow = new QHBoxLayout();
    listenRow->addWidget(sb_dinle);
    listenRow->addWidget(SpeedButton4);
    leftLayout->addLayout(listenRow);
    leftLayout->addWidget(TreeView1, 1);
    leftLayout->addWidget(BitBtn2);

    PopupMenu1 = new QMenu(this);
    Melodiyial1 = new MenuItem(QStringLiteral("Melodiyi çal"), PopupMenu1);
    PopupMenu1->addAction(Melodiyial1);
    ZilSesiMenu = PopupMenu1->addMenu(QStringLiteral("Bu Melodiyi zil sesi olarak belirle"));
    // Each menu entry names the tab and the select button of one kind. Choosing an entry shows
    // that tab and clicks that button, so the menu goes through the same checks and the same
    // question as the button does.
    const struct {
        MenuItem* M::*item;
        const char* caption;
        int page;
        Button* M::*button;
    } assigns[] = {
        {&M::Girimelodisiyap1, "Öğrenci Giriş Zili Olarak Belirle", 0, &M::btn_ogr_zili_sec},
        {&M::retmenGiriMelodisiYap1, "Öğretmen Giriş Zili Olarak Belirle", 0, &M::btn_ogrt_zili_sec},
        {&M::Derstenkmelodisiyap1, "Dersten Çıkış Zili Olarak Belirle", 0, &M::btn_cikis_zili_sec},
        {&M::retmenAnonsuolarakbelirle1, "Öğretmen Anonsu Olarak Belirle", 1, &M::btn_ogrt_anonsu_sec},
        {&M::renciAnanonsuyap1, "Öğrenci Ananonsu Olarak Belirle", 1, &M::btn_ogr_anonsu_sec},
        {&M::KitapOkuma1, "Kitap Okuma Saati Anonsu Olarak Belirle", 1, &M::btn_kitap_okuma_anonsu_sec},
        {&M::stikllMarmeledisiyap1, "İstiklâl Marşı Melodisi Olarak Belirle", 0, &M::btn_ist_marsi_sec},
        {&M::SaygDuruumelodisiyap1, "Saygı Duruşu Melodisi Olarak Belirle", 0, &M::btn_saygi_durusu_sec},
        {&M::Alarmmelodisiyap1, "Alarm Melodisi Olarak Belirle ", 0, &M::btn_alarm_sec},
    };
    int n = 0;
    for (const auto& a : assigns) {
        auto* item = new MenuItem(QString::fromUtf8(a.caption), ZilSesiMenu);
        ZilSesiMenu->addAction(item);
        // The increment stands in the left operand, which is evaluated on every pass, so n counts
        // every item. Separators follow items 3 and 6, dividing the entries into bells,
        // announcements, and the anthem, silence and alarm.
        if (++n == 3 || n == 6)
            ZilSesiMenu->addSeparator();
        this->*a.item = item;
        // The page and the button pointer are copied into the lambda. The assigns array is local
        // to the constructor and is gone by the time a menu item is triggered, so a captured
        // reference to the row would dangle.
        connect(item, &QAction::triggered, this, [this, page = a.page, button = a.button] {
            Page->setCurrentIndex(page);
            (this->*button)->Click();
        });
    }
    Melodiifrele1 = new MenuItem(QStringLiteral("Melodi Şifrele"), PopupMenu1);
    SeiliMelodiyiSil1 = new MenuItem(QStringLiteral("Seçili Melodiyi Sil"), PopupMenu1);
    PopupMenu1->addAction(Melodiifrele1);
    PopupMenu1->addAction(SeiliMelodiyiSil1);
    // A scroll area reports this position relative to its viewport, not to the whole widget, so
    // the viewport does the mapping; otherwise the menu could open shifted by the frame.
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(TreeView1->viewport()->mapToGlobal(p)); });

    // ---- The right side, the strip and the save button ----
    Panel4 = new Panel(this);
    Panel4->setText(QStringLiteral("Melodi Ayarları "));
    Panel4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label5 = new Label(QStringLiteral("  <<====    Melodi listesine yeni melodi eklemek için,Melodi listesinin üst "
                                      "kısmında yer alan  <Listeye Yeni Melodi Ekle > butonunu kullanınız veya eklemek "
                                      "istediğiniz melodiyi  fare ile tutup sürükleyerek listeye atınız.  Böylelikle "
                                      "melodi listeye eklenecektir."),
                       this);
    Label5->setWordWrap(true);
    Label7 = LinkLabel(QStringLiteral("  <<Daha fazla melodi için bu linki tıklayınız.>>"), this);
    Panel1 = new Panel(this);
    Panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel9 = new Panel(this);
    Panel9->setMinimumWidth(260);
    BitBtn4 = new Button(QStringLiteral(" &Kaydet ve Kapat    "), this);
    BitBtn4->setToolTip(QStringLiteral("Ayarları kaydet ve pencereyi kapat."));
    // Its click (or Alt+K) leaves the focus in the shutdown-time box: the button checks the
    // time itself, once.
    BitBtn4->setFocusPolicy(Qt::NoFocus);
    MP1 = new MediaPlayer(this);
    MP1->QuickStart = true;   // the bells sound on their second
    DeletefileList = new ListBox(this);
    DeletefileList->hide();
    // FormShow switches this timer on and ResetMelodyWindowState switches it off, so it follows
    // the showing and closing of the window.
    Timer1 = new Timer(this, 3000, false);
    ans = new Timer(this, 20000, false);

    auto* right = new QVBoxLayout();
    right->addWidget(Panel4);
    right->addWidget(Page, 1);
    right->addWidget(Label5);
    right->addWidget(Label7);
    auto* top = new QHBoxLayout();
    top->addWidget(left);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(CreatePlayerButtons());
    bottom->addWidget(Panel1, 1);
    bottom->addWidget(Panel9);
    bottom->addWidget(BitBtn4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // Connected after the loop has put "10" into the spin, so the starting value does not run the
    // overlap check.
    connect(SE100, &SpinEdit::Changed, this, [this] { SE100Change(); });
    // The toggled signal also fires when code changes a box, not just at a click, so setting a box
    // from the program updates the dependent controls in the same way.
    const std::pair<CheckBox*, void (Tfrm_melodiler::*)()> boxes[] = {
        {chk_ogr_zili_cal, &Tfrm_melodiler::chk_ogr_zili_calClick},
        {chk_ist_marsi_cal, &Tfrm_melodiler::chk_ist_marsi_calClick},
        {chk_ogr_anons, &Tfrm_melodiler::chk_ogr_anonsClick},
        {chk_ogrt_anons, &Tfrm_melodiler::chk_ogrt_anonsClick},
        {chk_ktp_anons, &Tfrm_melodiler::chk_ktp_anonsClick},
        {chk_Bil_kapat, &Tfrm_melodiler::chk_Bil_kapatClick},
        {chk_otomatik_kapat, &Tfrm_melodiler::chk_otomatik_kapatClick},
    };
    for (const auto& [b, handler] : boxes)
        connect(b, &QCheckBox::toggled, this, [this, handler = handler] { (this->*handler)(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(Sb1, &QToolButton::clicked, this, [this] { Sb1Click(); });
    connect(sb2, &QToolButton::clicked, this, [this] { sb2Click(); });
    connect(saygi_durusu, &QPushButton::clicked, this, [this] { saygi_durusuClick(); });
    ans->OnTimer = [this] { ansTimer(); };
    for (ToolButton* stop : {sb8, SpeedButton2, SpeedButton4})
        connect(stop, &QToolButton::clicked, this, [this] { sb8Click(); });
    // The boxes got their starting checks before their signals were connected, so no handler has
    // run yet; this call applies those checks to the dependent controls. FormCreate comes last
    // because it uses MP1, MelodiListesi, RichEdit1 and Sb20, which must all exist by then.
    UpdateMelodyControlStates();
    ConnectLibrary();
    ConnectPreviews();
    FormCreate();
}

// Prepares the folders and loads the first help page. It runs inside the constructor, so the
// message about a missing melody folder can appear before the window itself is shown.
void Tfrm_melodiler::FormCreate()
{
    // The decoded-melody folder, silently.
    QDir().mkpath(DecodedMelodyCache());
    MP1->Visible = false;   // shown by cal when the melody tree holds a node

    const QString library = ProgramFile(QStringLiteral("Muzik"));
    if (!QDir(library).exists()) {
        Dialogs::MessageBox(QLatin1Char('"') + ProgramDir + QStringLiteral("Muzik") + QLatin1Char('"')
                                + QStringLiteral(" Klasörü bulunamadı.\r Yeniden oluşturulacak."),
                            QStringLiteral("Dikkat"), Dialogs::Ok, Dialogs::NoIcon);
        // Recreated before setDirectory below, so the list is pointed at a folder that exists. The
        // result of mkpath is not examined.
        QDir().mkpath(library);
    }
    MelodiListesi->setMask(QString::fromLatin1(MelodyMask));
    // Nothing is selected until a node is: the commands act on the highlighted node only.
    MelodiListesi->setDirectory(library);

    const QString help = ProgramFile(QStringLiteral("yardim/giris_cikis.rtf"));
    // The file is looked for first, so a missing start page passes without a message. The raised
    // look marks the help button whose text is shown, as in sb23Click, and is set here just when
    // the load succeeded.
    if (QFileInfo::exists(help) && RichEdit1->LoadFromFile(help))
        Sb20->setAutoRaise(true);
}

void Tfrm_melodiler::FormShow()
{
    Timer1->setEnabled(true);
}

// Raises the shared flag that ResetMelodyWindowState lowers again, and returns to the first tab at
// each new showing.
void Tfrm_melodiler::FormActivate()
{
    MelodiesWindowOpen = true;
    Page->setCurrentIndex(0);
}

void Tfrm_melodiler::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Run when the window comes on screen, not at every activation: the return from the
    // window's own boxes leaves the page, the open flag and the focus as they are.
    if (!event->spontaneous()) {
        // A spontaneous show event comes from the window system, for example when a minimised
        // window is restored. It is left out so that the user comes back to the tab he left.
        FormShow();
        FormActivate();
    }
}

// The time is checked just while its box is enabled, that is, while the automatic shutdown box is
// ticked; with the shutdown off, an odd text there does not block saving. The call to close at the
// end leads through closeEvent to FormClose, which uses up the permission set here.
void Tfrm_melodiler::BitBtn4Click()
{
    // A wrong shutdown time is not saved: the box keeps it and the focus.
    if (txt_BKSaati->isEnabled() && !ShutdownTimeLeft())
        return;
    SaveSettings();
    // Allowed only once the settings are saved: a failed save keeps the window open.
    MelodiesCloseAllowed = true;
    close();
}

// Answers the close query through its reference parameter. MelodiesCloseAllowed is good for one
// close: it is cleared as soon as it is used, so the next time the window is opened it must again
// be left through the save button. Any other way of closing gets the message and a refusal.
void Tfrm_melodiler::FormClose(bool& allowed)
{
    // The close query releases TB5; the reset runs whether the close is allowed or not.
    if (frm_ana)
        frm_ana->TB5->setDown(false);
    // Stops Timer1 and clears MelodiesWindowOpen even if the close is then refused; FormShow and
    // FormActivate set them again at the next showing.
    ResetMelodyWindowState();
    allowed = MelodiesCloseAllowed;
    if (allowed) {
        MelodiesCloseAllowed = false;
        return;
    }
    Dialogs::MessageBox(QStringLiteral("Sağ Alt Köşedeki Kaydet ve Kapat Butonunu Kullanınız."), QString(),
                        Dialogs::Ok, Dialogs::Warning);
}

void Tfrm_melodiler::closeEvent(QCloseEvent* event)
{
    bool allowed = false;
    FormClose(allowed);
    // An event that is not accepted makes Qt keep the window open.
    event->setAccepted(allowed);
}

// The library and preview handlers see each event first, and one that returns true ends its
// processing. The tooltip work below consumes nothing, so the watched widget still gets its mouse
// events.
bool Tfrm_melodiler::eventFilter(QObject* watched, QEvent* event)
{
    if (LibraryEvent(watched, event) || PreviewEvent(watched, event))
        return true;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == BitBtn2)
            BitBtn2->setToolTip(QString::fromUtf8(RemoveMarkHint));
        else if (auto* path = qobject_cast<Edit*>(watched))
            path->setToolTip(path->text());   // the hint shows the full path
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_melodiler::sb23Click(ToolButton* button)
{
    // A missing help file goes to the exception handler; the text shown stays.
    Guarded([&] { RichEdit1->LoadHelpFile(ProgramFile(button->property("helpFile").toString())); });
    // Runs after Guarded has returned, so the mark moves to the clicked button also when its file
    // could not be loaded.
    for (ToolButton* b : {Sb20, sb21, sb22, sb23})
        b->setAutoRaise(b == button);
}

// ---- Select family ----

void Tfrm_melodiler::ShowSelectMelodyWarning()
{
    Dialogs::MessageBox(QStringLiteral("<----- Lütfen, yandaki melodi listesinden bir melodi seçiniz.                  "),
                        QStringLiteral(" Uyarı..."), Dialogs::Ok, Dialogs::Warning);
}

// Shared by the nine select buttons. It takes the melody highlighted in the library, refuses when
// there is none or when its name cannot be stored, asks for confirmation, and on Yes writes the
// path into the given box. Nothing is saved at this point; that waits for SaveSettings.
void Tfrm_melodiler::SelectMelody(const QString& questionPrefix, Edit* pathBox)
{
    // Two forms of the path are kept. The trimmed one decides whether anything is selected and
    // appears in the question; the untrimmed one goes into the box, so a name with spaces at its
    // edge still leads to its file.
    const QString path = HighlightedMelodyPath();
    const QString file = path.trimmed();
    if (file.isEmpty()) {
        ShowSelectMelodyWarning();
        return;
    }
    // The path is one line of the settings file.
    if (!IsStorableLineText(MelodiListesi->FileName())) {
        Dialogs::MessageBox(UnstorableNameText(MelodiListesi->FileName()), UnstorableNameCaption(), Dialogs::Ok,
                            Dialogs::Warning);
        return;
    }
    // The prefix brings the opening bracket and this text the closing one: "Alarm sesini [ " +
    // path + " ] olarak değiştirmek istiyormusunuz?". A prefix without its "[ " would leave the
    // question unbalanced.
    if (Dialogs::MessageBox(questionPrefix + file + QStringLiteral(" ] olarak değiştirmek istiyormusunuz?"),
                            QStringLiteral(" Uyarı..."), Dialogs::YesNo, Dialogs::Warning)
        == Dialogs::AnswerYes)
        pathBox->setText(path);
}

void Tfrm_melodiler::btn_ogr_zili_secClick() { SelectMelody(QStringLiteral("Öğrenci giriş melodisini [ "), txt_ogr_zili); }
void Tfrm_melodiler::btn_ogrt_zili_secClick() { SelectMelody(QStringLiteral("Öğretmen giriş melodisini [ "), txt_ogrt_zili); }
void Tfrm_melodiler::btn_cikis_zili_secClick() { SelectMelody(QStringLiteral("Dersten çıkış melodisini [ "), txt_cikis_zili); }
void Tfrm_melodiler::btn_ist_marsi_secClick() { SelectMelody(QStringLiteral("İstklâl Marşı melodisini [ "), txt_ist_marsi); }
void Tfrm_melodiler::btn_saygi_durusu_secClick() { SelectMelody(QStringLiteral("Saygı Duruşu melodisini [ "), txt_saygi_durusu); }
void Tfrm_melodiler::btn_alarm_secClick() { SelectMelody(QStringLiteral("Alarm sesini [ "), txt_alarm_sesi); }
void Tfrm_melodiler::btn_ogr_anonsu_secClick() { SelectMelody(QStringLiteral("Öğrenci anonsunu [ "), txt_Ogr_anonsu); }
void Tfrm_melodiler::btn_ogrt_anonsu_secClick() { SelectMelody(QStringLiteral("Öğretmen anonsunu [ "), txt_Ogrt_anonsu); }
void Tfrm_melodiler::btn_kitap_okuma_anonsu_secClick() { SelectMelody(QStringLiteral("Kitap Okuma anonsunu [ "), txt_kitap_anonsu); }

// Derives the state of the dependent controls from the check boxes alone, so it can be called at
// any time and any number of times. All the box handlers call it whole, which means a click on one
// box also reapplies the state belonging to the others.
void Tfrm_melodiler::UpdateMelodyControlStates()
{
    const bool studentBell = chk_ogr_zili_cal->isChecked();
    SetEnabled({txt_ogr_zili, btn_ogr_zili_sec, SE100, Sb1, T100}, studentBell);
    // The lead time of the student bell is shown on the timetable window, so it is shown or hidden
    // there together with this bell. That window may not exist yet when the constructor makes its
    // first call.
    if (frm_ztablo)
        SetVisible({frm_ztablo->txt_ogr_zili_cal_suresi, frm_ztablo->Label2}, studentBell);

    SetEnabled({txt_ist_marsi, btn_ist_marsi_sec, SE500, sb4, T500}, chk_ist_marsi_cal->isChecked());
    SetEnabled({txt_Ogr_anonsu, btn_ogr_anonsu_sec, sb6, SE900}, chk_ogr_anons->isChecked());
    SetEnabled({txt_Ogrt_anonsu, btn_ogrt_anonsu_sec, sb5, SE1000}, chk_ogrt_anons->isChecked());

    const bool readingHour = chk_ktp_anons->isChecked();
    SetVisible({Label33, Label34, okuma_saati}, readingHour);
    SetEnabled({txt_kitap_anonsu, btn_kitap_okuma_anonsu_sec, SB11, SE1100}, readingHour);

    if (chk_Bil_kapat->isChecked()) {
        SetCaptionColour(chk_Bil_kapat, Qt::blue);
        // This enabled state is more than looks: BitBtn4Click reads it to decide whether the
        // shutdown time has to be valid before saving.
        SetEnabled({txt_BKSaati, Label3}, true);
        // Cleared on every pass that finds the box ticked, so toggling one of the other boxes
        // clears it too.
        ShutdownLaunched = false;
    } else {
        SetEnabled({txt_BKSaati, Label3}, false);
    }

    if (chk_otomatik_kapat->isChecked()) {
        SetCaptionColour(chk_otomatik_kapat, Qt::blue);
        SetCaptionColour(chk_cumartesi, QColor(0x00, 0x00, 0x80));
        SetCaptionColour(chk_pazar, QColor(0x00, 0x00, 0x80));
        SetEnabled({chk_cumartesi, chk_pazar}, true);
    } else {
        // The navy set in the branch above also holds for the disabled state, so the weekend boxes
        // would stay navy after being disabled if the grey were not set by hand.
        SetCaptionColour(chk_cumartesi, Qt::gray);
        SetCaptionColour(chk_pazar, Qt::gray);
        SetEnabled({chk_cumartesi, chk_pazar}, false);
    }
}

// Puts the shared window state back to closed. Each step sets a fixed value, so a repeated call
// does no harm; FormClose has already released TB5 when it gets here.
void Tfrm_melodiler::ResetMelodyWindowState()
{
    ShutdownLaunched = false;
    MelodiesWindowOpen = false;
    if (frm_ana)
        frm_ana->TB5->setDown(false);
    Timer1->setEnabled(false);
}

// Keeps the student bell from running into what follows it. The longest play time allowed is the
// lead time before the teacher bell minus the length of the student announcement; a longer one
// brings a warning and is shortened to five seconds below that limit.
void Tfrm_melodiler::SE100Change()
{
    // An empty text is a value still being typed, not a zero, so it is left alone.
    if (SE100->Text().isEmpty())
        return;
    bool readable = false;
    int value = SE100->Text().trimmed().toInt(&readable);
    // A text that is no number counts as 0 and so passes whenever the gap is not negative.
    if (!readable)
        value = 0;
    if (!frm_ztablo)
        return;
    // The student bell rings the lead time before the teacher bell and is followed by the
    // student announcement: its play time must fit in between.
    // Both as their spins hold them, so that the check never fails on a text of its own;
    // during a load those of the file being loaded.
    const auto& loading = LoadingStudentBellTimes;
    // While a settings file is being loaded the spins may still hold the previous values, so both
    // times come from the load data instead. Mixing the two sources would compare the new bell
    // with old limits.
    const int lead = loading ? loading->leadSec : frm_ztablo->txt_ogr_zili_cal_suresi->Value();
    const int gap = lead - (loading ? loading->announcementSec : SE900->Value());
    // With a lead of 40 and an announcement of 10 the gap is 30: a bell of 30 passes, while 31 is
    // refused and becomes 30 - 5 = 25. If setting 25 raises the change signal again, the second
    // run ends here, since 25 is below 30.
    if (value <= gap)
        return;
    const QString g = QString::number(gap);
    const QString text = QStringLiteral("Zilin çalma süresi ") + g + QStringLiteral(" saniye değerini geçemez. Çünkü ")
        + g
        + QStringLiteral(" saniye sonra öğretmen zili çalacak dolayısı ile öğretmen zili ile öğrenci zili çakışacak. "
                         "Eğer süreyi illede artımak istiyorsanız hemen aşağıdaki öğretmen zili ile öğrenci zili "
                         "arasındaki süreyi artırmalısınız.");
    // During a load the warning must not wait for an answer, or the loading would stand still
    // behind the box; after a user's own change it may wait.
    if (loading)
        Dialogs::MessageBoxNoWait(text, QStringLiteral(" Uyarı..."), Dialogs::Warning);
    else
        Dialogs::MessageBox(text, QStringLiteral(" Uyarı..."), Dialogs::Ok, Dialogs::Warning);
    SE100->setValue(gap - 5);
    // Passes the shortened time back to the load in progress, whose bellSec would otherwise still
    // hold the longer value from before the correction.
    if (LoadingStudentBellTimes)
        LoadingStudentBellTimes->bellSec = SE100->Value();
}

// The volume family: the percent label, then the system volume at once.
void Tfrm_melodiler::T100Change() { ShowVolumePercent(L1, T100); SetMasterVolume(T100->Position(), QStringLiteral("T100Change")); }
// The label numbers do not follow the bar numbers (T600 goes with L9, T1000 with L5), so each pair
// has to match the bar and percent columns of its row in Kinds. The slider's signal also fires
// when code moves it, so setting a position from the program changes the system volume as well,
// not just the label.
void Tfrm_melodiler::T200Change() { ShowVolumePercent(L2, T200); SetMasterVolume(T200->Position(), QStringLiteral("T200Change")); }
void Tfrm_melodiler::T300Change() { ShowVolumePercent(L3, T300); SetMasterVolume(T300->Position(), QStringLiteral("T300Change")); }
void Tfrm_melodiler::T500Change() { ShowVolumePercent(L4, T500); SetMasterVolume(T500->Position(), QStringLiteral("T500Change")); }
void Tfrm_melodiler::T600Change() { ShowVolumePercent(L9, T600); SetMasterVolume(T600->Position(), QStringLiteral("T600Change")); }
void Tfrm_melodiler::T800Change() { ShowVolumePercent(L6, T800); SetMasterVolume(T800->Position(), QStringLiteral("T800Change")); }
void Tfrm_melodiler::T900Change() { ShowVolumePercent(L16, T900); SetMasterVolume(T900->Position(), QStringLiteral("T900Change")); }
void Tfrm_melodiler::T1000Change() { ShowVolumePercent(L5, T1000); SetMasterVolume(T1000->Position(), QStringLiteral("T1000Change")); }
void Tfrm_melodiler::T1100Change() { ShowVolumePercent(L17, T1100); SetMasterVolume(T1100->Position(), QStringLiteral("T1100Change")); }

// The box handlers hold no logic of their own; a new box needs its rule in
// UpdateMelodyControlStates and an entry in the constructor's list of boxes.
void Tfrm_melodiler::chk_ogr_zili_calClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ist_marsi_calClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ogr_anonsClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ogrt_anonsClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ktp_anonsClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_Bil_kapatClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_otomatik_kapatClick() { UpdateMelodyControlStates(); }

