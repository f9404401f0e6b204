// Every window of the program on a school's common screens: shown as its opener shows it
// (maximised or at its own size), the window and every control it shows lie inside the
// screen, each control whole inside the controls around it.
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "music/tasi.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/UMinimum_Gorunum.h"
#include "scheduler/UProg_Hakkinda.h"
#include "scheduler/ubilgiEkrani.h"
#include "settings/UGenelAyarlar.h"
#include "settings/UGenel_Ayarlar_Yardim.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/ScreenCheck.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"
#include "timetable/ZTsihirbaz.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {
enum class Show { AtItsSize, Maximised, BesideItsHelp, BelowTheMainWindow };

struct WindowRow {
    const char* name;
    QWidget* (*window)();
    Show show;
    // Shows what the window shows only at times (hidden controls, an option's controls).
    void (*everything)() = nullptr;
    // Controls the window keeps out of sight on purpose.
    QList<QWidget*> (*unseen)() = nullptr;
};

// How each window's opener shows it.
const WindowRow Windows[] = {
    {"frm_ana", [] { return static_cast<QWidget*>(frm_ana); }, Show::AtItsSize, nullptr,
     [] { return QList<QWidget*>{frm_ana->Edit1}; }},   // takes the focus unseen
    {"frm_ztablo", [] { return static_cast<QWidget*>(frm_ztablo); }, Show::Maximised,
     [] {
         frm_ztablo->RichEdit1->show();
         frm_ztablo->Label4->show();
     }},
    {"frm_melodiler", [] { return static_cast<QWidget*>(frm_melodiler); }, Show::Maximised,
     [] {
         frm_melodiler->chk_ktp_anons->setChecked(true);   // the reading-hour lessons
         for (QWidget* w : {static_cast<QWidget*>(frm_melodiler->GB2), static_cast<QWidget*>(frm_melodiler->BitBtn2),
                            frm_melodiler->MP1Bar})
             w->show();
     }},
    {"frm_muzik_list", [] { return static_cast<QWidget*>(frm_muzik_list); }, Show::AtItsSize},
    {"frm_ayarlar", [] { return static_cast<QWidget*>(frm_ayarlar); }, Show::AtItsSize},
    {"frm_hakkinda", [] { return static_cast<QWidget*>(frm_hakkinda); }, Show::AtItsSize},
    // The strip's two labels are taller than the strip; their text is inside it.
    {"frm_minimum", [] { return static_cast<QWidget*>(frm_minimum); }, Show::AtItsSize, nullptr,
     [] { return QList<QWidget*>{frm_minimum->saat, frm_minimum->sure}; }},
    {"frm_zt_sihirbaz", [] { return static_cast<QWidget*>(frm_zt_sihirbaz); }, Show::AtItsSize},
    {"test", [] { return static_cast<QWidget*>(test); }, Show::BelowTheMainWindow},
    {"satir_tasi", [] { return static_cast<QWidget*>(satir_tasi); }, Show::AtItsSize},
    {"frm_ayarlar_yardim", [] { return static_cast<QWidget*>(frm_ayarlar_yardim); }, Show::BesideItsHelp},
    {"frm_bilgi_ekrani", [] { return static_cast<QWidget*>(frm_bilgi_ekrani); }, Show::Maximised},
};

const WindowRow* RowOf(const QString& name)
{
    for (const WindowRow& row : Windows)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

void ShowAsItsOpener(QWidget* window, Show show)
{
    switch (show) {
    case Show::Maximised:
        window->showMaximized();
        break;
    case Show::AtItsSize:
        window->show();
        break;
    case Show::BesideItsHelp:
        frm_ayarlar->show();
        frm_ayarlar->btn_yardim->click();
        break;
    case Show::BelowTheMainWindow: {
        // Where the status tick puts it: under the main window, here in the middle of the
        // screen as a window manager places it.
        frm_ana->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm_ana));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        frm_ana->move(area.center() - QPoint(frm_ana->frameGeometry().width() / 2, frm_ana->frameGeometry().height() / 2));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        frm_ana->omur->Tag = 10;
        frm_ana->RefreshClockAndStatus();
        QCoreApplication::processEvents();
        QVERIFY(window->frameGeometry().top() >= frm_ana->frameGeometry().top());
        break;
    }
    }
}
} // namespace

class TestWindowsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fixture::EnsureWindows(); }

    void everyControlOnTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        for (const WindowRow& row : Windows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
    void everyControlOnTheScreen()
    {
        QFETCH(QString, window);
        const WindowRow* row = RowOf(window);
        QVERIFY(row);
        QWidget* w = row->window();
        QVERIFY(w);
        if (row->everything)
            row->everything();
        ShowAsItsOpener(w, row->show);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QList<QWidget*> unseen = row->unseen ? row->unseen() : QList<QWidget*>{};
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Every page of a page control is looked at.
        QList<QTabWidget*> pages = w->findChildren<QTabWidget*>();
        QStringList cut;
        auto look = [&] {
            QCoreApplication::processEvents();
            cut << ControlsCut(w, screen, unseen);
            if (row->show == Show::BesideItsHelp)
                cut << ControlsCut(frm_ayarlar, screen);
        };
        look();
        for (QTabWidget* tabs : pages) {
            if (!tabs->isVisibleTo(w))
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                look();
            }
            tabs->setCurrentIndex(current);
        }
        cut.removeDuplicates();
        if (row->show == Show::BelowTheMainWindow)
            frm_ana->hide();
        if (row->show == Show::BesideItsHelp) {
            // Side by side, of one height; the help's horizontal scroll bar on the screen.
            QVERIFY(frm_ayarlar_yardim->RichEdit1->horizontalScrollBar()->isVisible());
            QCOMPARE(frm_ayarlar->frameGeometry().height(), w->frameGeometry().height());
            QVERIFY(frm_ayarlar->frameGeometry().right() < w->frameGeometry().left());
            frm_ayarlar->hide();
        }
        w->hide();
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("on a %1x%2 screen: ").arg(screen.width()).arg(screen.height())
                                           + cut.join(QStringLiteral("; "))));
    }
};
REGISTER_TEST_ON_SCREEN(TestWindowsOnScreen, 1366, 768)

// The same windows on a 1280x1024 screen, narrower than the common one.
class TestWindowsOnSquareScreen : public TestWindowsOnScreen {
    Q_OBJECT
};
REGISTER_TEST_ON_SCREEN(TestWindowsOnSquareScreen, 1280, 1024)

#include "test_windows_on_screen.moc"
