// The shutdown program's window: the access check, the countdown and the power-off
// requests, against logind's mock on a private system bus.
#include "LogindMock.h"
#include "platform/Dialogs.h"
#include "shutdown/shutdown.h"
#include "support/ScreenCheck.h"
#include "support/TestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {
const QString Access = QStringLiteral("29.10.1923");
const QString Program = QStringLiteral("/opt/okul/Kapat");
const QString Refused = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");

// A window that passed the access check, its timer stopped: the test ticks it.
std::unique_ptr<TForm1> GrantedForm()
{
    auto form = std::make_unique<TForm1>();
    if (!form->FormCreate({Program, Access}, Access))
        return nullptr;
    form->Timer1->setEnabled(false);
    form->show();
    return form;
}

// The label's text without its break opportunities.
QString Shown(const TForm1& form)
{
    return form.Label1->text().remove(QChar(0x200b));
}

void Tick(TForm1& form, int times)
{
    for (int i = 0; i < times; ++i)
        form.Timer1->Fire();
}
} // namespace

class TestKapatAccess : public QObject {
    Q_OBJECT
private slots:
    void access_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("accessText");
        QTest::addColumn<bool>("granted");
        QTest::newRow("no argument") << QStringList{Program} << Access << false;
        QTest::newRow("the text") << QStringList{Program, Access} << Access << true;
        QTest::newRow("further arguments") << QStringList{Program, Access, QStringLiteral("x"), QStringLiteral("")}
                                           << Access << true;
        QTest::newRow("one character differs") << QStringList{Program, QStringLiteral("29.10.1924")} << Access << false;
        QTest::newRow("a blank added") << QStringList{Program, Access + QLatin1Char(' ')} << Access << false;
        QTest::newRow("a blank before") << QStringList{Program, QLatin1Char(' ') + Access} << Access << false;
        QTest::newRow("only as second argument") << QStringList{Program, QStringLiteral("-"), Access} << Access << false;
        QTest::newRow("empty argument") << QStringList{Program, QString()} << Access << false;
        QTest::newRow("other letter case") << QStringList{Program, QStringLiteral("okul.ZILI")}
                                           << QStringLiteral("okul.zili") << false;
        QTest::newRow("same letter case") << QStringList{Program, QStringLiteral("okul.zili")}
                                          << QStringLiteral("okul.zili") << true;
    }
    void access()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, accessText);
        QFETCH(bool, granted);
        QCOMPARE(AccessGranted(arguments, accessText), granted);
    }

    // Refused: one warning box with the exact texts, and the window stays hidden with its
    // countdown stopped.
    void refusal()
    {
        Dialogs::ClearHistory();
        Dialogs::SetScript([](const Dialogs::Request&) { return int(Dialogs::AnswerOk); });
        TForm1 form;
        QVERIFY(!form.FormCreate({Program, QStringLiteral("29.10.192")}, Access));
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request& box = Dialogs::History().first();
        QCOMPARE(box.text, QStringLiteral("Bu programı kullanmaya yetkiniz yok.               "));
        QCOMPARE(box.caption, QStringLiteral(" Uyarı...  "));
        QCOMPARE(box.icon, Dialogs::Warning);
        QCOMPARE(box.buttons, Dialogs::Ok);
        QVERIFY(!form.isVisible());
        QVERIFY(!form.Timer1->Enabled());
    }

    void layout()
    {
        TForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Bilgisayar Kapatılıyor..."));
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(form.kapat->text(), QStringLiteral("Şimdi Bilgisayarı Kapat"));
        QCOMPARE(form.kapat->geometry(), QRect(48, 64, 233, 41));
        QCOMPARE(form.Pbar->geometry(), QRect(8, 40, 313, 17));
        QCOMPARE(form.Pbar->minimum(), 0);
        QCOMPARE(form.Pbar->maximum(), 30);
        QCOMPARE(form.BitBtn1->text(), QStringLiteral("İptal"));
        QVERIFY(form.BitBtn1->isHidden());
        QCOMPARE(form.Timer1->Interval(), 1000);
        QVERIFY(form.Timer1->Enabled());
        QVERIFY(form.Label1->text().isEmpty());
    }
};
REGISTER_TEST(TestKapatAccess)

class TestKapatCountdown : public QObject {
    Q_OBJECT
    LogindMock logind;
private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(logind.Start(&why), qPrintable(why));
    }
    void init() { QVERIFY(logind.AnswerPowerOff(QString())); }

    // Empty during the first second, 30 after it, 1 at the thirtieth with the request, and
    // the request again at every later tick.
    void countdown()
    {
        auto form = GrantedForm();
        QVERIFY(form);
        const int before = logind.PowerOffCalls();
        QVERIFY(form->Label1->text().isEmpty());
        Tick(*form, 1);
        QCOMPARE(form->Label1->text(), QStringLiteral("30 saniye sonra bilgisayar kapatılacak"));
        QCOMPARE(form->Pbar->value(), 1);
        Tick(*form, 28);
        QCOMPARE(form->Label1->text(), QStringLiteral("2 saniye sonra bilgisayar kapatılacak"));
        QTest::qWait(300);
        QCOMPARE(logind.PowerOffCalls(), before);
        Tick(*form, 1);
        QCOMPARE(form->Label1->text(), QStringLiteral("1 saniye sonra bilgisayar kapatılacak"));
        QVERIFY(logind.WaitForPowerOffCalls(before + 1));
        Tick(*form, 1);
        QCOMPARE(form->Pbar->value(), 30);
        QCOMPARE(form->Label1->text(), QStringLiteral("1 saniye sonra bilgisayar kapatılacak"));
        QVERIFY(logind.WaitForPowerOffCalls(before + 2));
        QTest::qWait(200);  // the accepted answers change nothing
        QCOMPARE(form->Label1->text(), QStringLiteral("1 saniye sonra bilgisayar kapatılacak"));
    }

    void clickPowersOffAtOnce()
    {
        auto form = GrantedForm();
        QVERIFY(form);
        const int before = logind.PowerOffCalls();
        Tick(*form, 3);
        form->kapat->click();
        QVERIFY(logind.WaitForPowerOffCalls(before + 1, 2000));
        QCOMPARE(form->Pbar->value(), 3);
    }

    // A refusal is told, not hidden behind the countdown; the request goes on every second,
    // and an accepted one brings the countdown text back.
    void refusalIsShown()
    {
        QVERIFY(logind.AnswerPowerOff(Refused));
        auto form = GrantedForm();
        QVERIFY(form);
        const int before = logind.PowerOffCalls();
        form->kapat->click();
        QTRY_COMPARE(Shown(*form), QStringLiteral("Bilgisayar kapatılamadı:\n") + Refused);
        Tick(*form, 5);
        QCOMPARE(Shown(*form), QStringLiteral("Bilgisayar kapatılamadı:\n") + Refused);
        Tick(*form, 25);
        QVERIFY(logind.WaitForPowerOffCalls(before + 2));
        QCOMPARE(Shown(*form), QStringLiteral("Bilgisayar kapatılamadı:\n") + Refused);

        QVERIFY(logind.AnswerPowerOff(QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")));
        Tick(*form, 1);
        QTRY_COMPARE(Shown(*form),
                     QStringLiteral("Bilgisayar kapatılamadı:\norg.freedesktop.DBus.Error.InteractiveAuthorizationRequired"));

        QVERIFY(logind.AnswerPowerOff(QString()));
        Tick(*form, 1);
        QTRY_COMPARE(form->LastRefusal, QString());
        Tick(*form, 1);
        QCOMPARE(form->Label1->text(), QStringLiteral("1 saniye sonra bilgisayar kapatılacak"));
    }
};
REGISTER_TEST(TestKapatCountdown)

// Without any system bus the request fails like a refusal, with the bus's error name.
class TestKapatNoBus : public QObject {
    Q_OBJECT
private slots:
    void noBus()
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
        auto form = GrantedForm();
        QVERIFY(form);
        form->kapat->click();
        QTRY_VERIFY(!form->LastRefusal.isEmpty());
        QCOMPARE(Shown(*form), QStringLiteral("Bilgisayar kapatılamadı:\n") + form->LastRefusal);
        QVERIFY(form->LastRefusal.startsWith(QStringLiteral("org.freedesktop.DBus.Error.")));
    }
};
REGISTER_TEST(TestKapatNoBus)

// The shutdown program's window on a school's common screen: every control on it.
class TestKapatOnScreen : public QObject {
    Q_OBJECT
private slots:
    void everyControlOnTheScreen()
    {
        auto form = GrantedForm();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(400);   // the window fits its outer size again once framed
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QStringList cut = ControlsCut(form.get(), screen);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};
REGISTER_TEST_ON_SCREEN(TestKapatOnScreen, 1366, 768)

#include "test_kapat.moc"
