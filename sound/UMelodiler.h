#pragma once
// The melodies window: the nine bell sounds (path, play time, volume, enable box) on its
// pages, the automatic-shutdown options, the reading-hour lessons, the melody library and
// the bell player MP1.
#include "platform/Controls.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"
#include "sound/LibraryJobs.h"

#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

class QDropEvent;
class RichEdit;

class Tfrm_melodiler : public QWidget {
    Q_OBJECT
public:
    Tfrm_melodiler();

    // Sound file paths.
    Edit* txt_ogr_zili;         // student entry bell
    Edit* txt_ogrt_zili;        // teacher entry bell
    Edit* txt_cikis_zili;       // exit bell
    Edit* txt_ist_marsi;        // national anthem
    Edit* txt_saygi_durusu;     // moment of silence
    Edit* txt_alarm_sesi;       // alarm
    Edit* txt_Ogr_anonsu;       // student announcement
    Edit* txt_Ogrt_anonsu;      // teacher announcement
    Edit* txt_kitap_anonsu;     // reading-hour announcement
    MaskedEdit* txt_BKSaati;    // shutdown time HH:MM

    // Play times in seconds.
    SpinEdit *SE100, *SE200, *SE300, *SE500, *SE600, *SE800, *SE900, *SE1000, *SE1100;
    // Volumes 0..65535.
    TrackBar *T100, *T200, *T300, *T500, *T600, *T800, *T900, *T1000, *T1100;

    // Enable boxes and shutdown options.
    CheckBox* chk_ogr_zili_cal;
    CheckBox* chk_ist_marsi_cal;
    CheckBox* chk_ogrt_anons;
    CheckBox* chk_ogr_anons;
    CheckBox* chk_ktp_anons;
    CheckBox* chk_Bil_kapat;
    CheckBox* chk_otomatik_kapat;
    CheckBox* chk_cumartesi;
    CheckBox* chk_pazar;

    // Percent labels beside the volume bars ("%" and the position's share of 65535).
    Label *L1, *L2, *L3, *L4, *L9, *L6, *L16, *L5, *L17;
    // Select buttons of the nine kinds.
    Button *btn_ogr_zili_sec, *btn_ogrt_zili_sec, *btn_cikis_zili_sec, *btn_ist_marsi_sec,
        *btn_saygi_durusu_sec, *btn_alarm_sec, *btn_ogr_anonsu_sec, *btn_ogrt_anonsu_sec,
        *btn_kitap_okuma_anonsu_sec;
    // Listen buttons of the nine kinds.
    ToolButton *Sb1, *sb2, *sb3, *sb4, *sb9, *sb7, *sb6, *sb5, *SB11;
    Label* Label3;              // the shutdown time's label
    Label* Label40;             // the shutdown page's explanations
    Label* Label53;
    QGroupBox* GroupBox3;       // the shutdown options
    Label* Label33;             // reading-hour guides, shown with okuma_saati
    Label* Label34;

    CheckListBox* okuma_saati;  // reading-hour lessons "[1.ders]" .. "[14.ders]"

    // Pages: 0 entry and exit melodies, 1 announcements, 2 automatic shutdown, 3 help.
    QTabWidget* Page;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;

    // The melody library on the left.
    Panel* Panel3;              // "  Melodi Listesi"
    Button* BitBtn1;            // "Listeye Yeni Melodi Ekle"
    ToolButton* sb_dinle;       // "Melodiyi  Dinle", disabled until a melody is selected
    ToolButton* SpeedButton4;   // "Durdur"
    QTreeWidget* TreeView1;     // the melody tree
    Button* BitBtn2;            // "Simgesini kaldır", hidden until a new melody is shown
    FileListBox* MelodiListesi; // hidden: the library folder's files
    QMenu* PopupMenu1;          // the tree's and the folder list's menu
    MenuItem* Melodiyial1;      // "Melodiyi çal"
    QMenu* ZilSesiMenu;         // "Bu Melodiyi zil sesi olarak belirle"
    MenuItem *Girimelodisiyap1, *retmenGiriMelodisiYap1, *Derstenkmelodisiyap1, *retmenAnonsuolarakbelirle1,
        *renciAnanonsuyap1, *KitapOkuma1, *stikllMarmeledisiyap1, *SaygDuruumelodisiyap1, *Alarmmelodisiyap1;
    MenuItem* Melodiifrele1;    // "Melodi Şifrele"
    MenuItem* SeiliMelodiyiSil1; // "Seçili Melodiyi Sil"

    // Page 0 and 1 extras.
    Button* saygi_durusu;       // moment of silence, then the anthem
    ToolButton* SpeedButton3;   // the anthem alone
    ToolButton* sb8;            // "Çalan Melodiyi Durdur" (page 0)
    ToolButton* SpeedButton2;   // "Çalan Melodiyi Durdur" (page 1)
    Label* Label25;             // the notice about the assembly bells
    Label* Label26;             // link to the general settings
    QGroupBox* GB2;             // hidden " Bilgilendirme "
    Label* bilgi;
    // Help page.
    ToolButton *Sb20, *sb21, *sb22, *sb23;
    RichEdit* RichEdit1;

    Panel* Panel4;              // "Melodi Ayarları "
    Label* Label5;              // how to add melodies
    Label* Label7;              // link to more melodies
    Panel* Panel1;              // the selected melody's path
    MediaPlayer* MP1;           // bells, announcements, previews
    ListBox* DeletefileList;    // hidden: files of the decoded-melody folder
    Panel* Panel9;              // clock and remaining time, written by the status tick
    Button* BitBtn4;            // " &Kaydet ve Kapat    "
    Timer* Timer1;              // 3000 ms while shown: restores the volume-reset option
    Timer* ans;                 // the announcement sequencer

    bool MelodiesCloseAllowed = false;   // set only by "Kaydet ve Kapat"

    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose(bool& allowed);
    void UpdateMelodyControlStates();
    void ResetMelodyWindowState();
    void ShowSelectMelodyWarning();
    void SE100Change();
    void T100Change();
    void T200Change();
    void T300Change();
    void T500Change();
    void T600Change();
    void T800Change();
    void T900Change();
    void T1000Change();
    void T1100Change();
    void chk_ogr_zili_calClick();
    void chk_ist_marsi_calClick();
    void chk_ogr_anonsClick();
    void chk_ogrt_anonsClick();
    void chk_ktp_anonsClick();
    void chk_Bil_kapatClick();
    void chk_otomatik_kapatClick();
    // The select family: the selected library file becomes the kind's melody.
    void btn_ogr_zili_secClick();
    void btn_ogrt_zili_secClick();
    void btn_cikis_zili_secClick();
    void btn_ist_marsi_secClick();
    void btn_saygi_durusu_secClick();
    void btn_alarm_secClick();
    void btn_ogr_anonsu_secClick();
    void btn_ogrt_anonsu_secClick();
    void btn_kitap_okuma_anonsu_secClick();
    void sb23Click(ToolButton* button);   // the help page's four buttons
    void sb8Click();                      // stops what plays on MP1 and a task melody
    // Listen sequences: an entry bell and then its announcement, the moment of silence and
    // then the anthem, stepped by ans.
    void Sb1Click();
    void sb2Click();
    void saygi_durusuClick();
    void ansTimer();
    int PreviewSequenceState = 0;         // 2 student, 1 teacher, 4 silence, 20 finished
    void BitBtn4Click();
    // The shutdown-time box: KeyDown is true for a key it takes (Delete, Escape); KeyPress
    // is false for a refused digit.
    bool txt_BKSaatiKeyDown(int key);
    bool txt_BKSaatiKeyPress(QChar key);
    void txt_BKSaatiExit();
    // The check on leaving the box: a wrong time is told, and the box takes the focus back
    // on its page. True when the time may stand.
    bool ShutdownTimeLeft();

    // The melody library (UMelodiler_Library.cpp). Each tree node carries the path of its
    // file (NodePath) and every command acts on that path.
    void LoadMelodyTree(const QString& filter);
    void AddMelodyTreeNode(const QString& text, const QString& path = QString());
    void RefreshMelodyTreeNodes();
    void LoadSelectedMelody();
    bool HandleDroppedMelodies(QDropEvent* event);   // true when the drop was handled
    void TreeView1MouseDown(const QPoint& position);
    void MelodiListesiClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void Melodiifrele1Click();
    void SeiliMelodiyiSil1Click();
    static QString NodePath(const QTreeWidgetItem* node);
    static int NodeIcon(const QTreeWidgetItem* node);
    // The file of the highlighted node, empty when none is: what the select buttons,
    // "Melodi Şifrele" and "Seçili Melodiyi Sil" act on.
    QString HighlightedMelodyPath() const;
    // The library's copies and scrambling run beside the window thread; the tree shows
    // their result when they are done. True while one runs or waits.
    bool LibraryBusy() const;

    // The other listen buttons, the player's own buttons and events, the links
    // (UMelodiler_Previews.cpp).
    QWidget* MP1Bar;            // the player's own buttons, hidden until cal shows the player
    ToolButton* MP1Play;
    ToolButton* MP1Stop;
    void ShowPlayerButtons();
    void sb3MouseDown();
    void sb4Click();
    void sb9MouseDown();
    void sb7MouseDown();
    void sb6Click();
    void sb5Click();
    void SB11Click();
    void SpeedButton3Click();
    void sb_dinleClick();
    void Melodiyial1Click();
    void Timer1Timer();
    void MP1Notify();
    void MP1Click(bool playButton);
    void Label26Click();
    void Label7Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectMelody(const QString& questionPrefix, Edit* pathBox);
    void StartPreviewSequence(int state, int firstSoundSec);
    void StartEntryBellSequence(CheckBox* announcement, const char* note, int state, SpinEdit* bell,
                                const QString& kind);
    // The automatic-shutdown page's controls (UMelodiler_Shutdown.cpp).
    void CreateShutdownPage(QWidget* page);
    void ConnectLibrary();
    bool LibraryEvent(QObject* watched, QEvent* event);
    void FollowHighlightedNode();
    // Copies the files into the library beside the window thread, then shows the library.
    void CopyIntoLibraryBeside(const QStringList& files);
    // Runs work beside the window thread, then show on it (after the jobs before it).
    void RunLibraryWork(LibraryJobs::Work work, std::function<void(const QString& error)> show);
    LibraryJobs* LibraryWork = nullptr;
    QWidget* CreatePlayerButtons();
    void ConnectPreviews();
    bool PreviewEvent(QObject* watched, QEvent* event);
    bool treePressed = false;
};

extern Tfrm_melodiler* frm_melodiler;

// A playing task melody: the task command is clicked, and when that leaves it playing (or
// marked as playing) it is stopped as the command's own stop does. True when stopped so.
bool StopTaskMelody();
