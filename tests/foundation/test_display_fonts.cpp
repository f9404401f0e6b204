// The display platform chosen at start-up, and the Windows typefaces mapped to installed
// families.
#include "platform/DisplayPlatform.h"
#include "platform/Fonts.h"
#include "support/TestMain.h"

#include <QFont>
#include <QFontInfo>
#include <QTest>

// Checks the choice of display platform and the font substitution row by row: each slot ending in
// _data fills the table for the test of the same name, which runs once per row. The platform test
// passes the session values as arguments, so it does not depend on the desktop it runs on. The
// font test applies the real mapping and needs the target families installed.
class TestDisplayAndFonts : public QObject {
    Q_OBJECT
private slots:
    void platformChoice_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("result");
        // The expected value is an ordered list: xcb is tried first, and wayland is the fallback.
        QTest::newRow("Wayland session") << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0")
                                         << QByteArray("xcb;wayland");
        // With no session type given, a display name alone is enough to count as Wayland.
        QTest::newRow("Wayland display only") << QByteArray() << QByteArray() << QByteArray("wayland-1")
                                              << QByteArray("xcb;wayland");
        // No display name here, so the match rests on the session type, compared without regard to
        // case.
        QTest::newRow("session type in capitals") << QByteArray() << QByteArray("Wayland") << QByteArray()
                                                  << QByteArray("xcb;wayland");
        QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray();
        QTest::newRow("no session") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        // Differs from the first row only in the platform already chosen; the empty result means
        // nothing is put in its place.
        QTest::newRow("the user's choice stays") << QByteArray("wayland") << QByteArray("wayland")
                                                 << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("offscreen stays") << QByteArray("offscreen") << QByteArray("wayland") << QByteArray()
                                         << QByteArray();
    }
    void platformChoice()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, waylandDisplay);
        // QTEST reads the "result" column itself, which is why that column has no QFETCH above.
        QTEST(DisplayPlatform::Choose(chosen, session, waylandDisplay), "result");
    }

    void windowsFamiliesMapToInstalledOnes_data()
    {
        QTest::addColumn<QString>("windowsFamily");
        QTest::addColumn<QString>("installed");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Tahoma") << "Tahoma" << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Century Schoolbook") << "Century Schoolbook" << "TeX Gyre Schola";
        QTest::newRow("Book Antiqua") << "Book Antiqua" << "TeX Gyre Pagella";
        QTest::newRow("Arial Rounded MT Bold") << "Arial Rounded MT Bold" << "Comfortaa";
        QTest::newRow("Candara") << "Candara" << "Cantarell";
    }
    void windowsFamiliesMapToInstalledOnes()
    {
        QFETCH(QString, windowsFamily);
        QFETCH(QString, installed);
        // Applied again in each row, so a row can be run by itself and repeating the mapping must
        // not change the first substitute.
        Fonts::MapWindowsFamilies();
        // value(0) gives an empty string for an empty list, so a family without a substitute fails
        // the comparison rather than reading out of range.
        QCOMPARE(Fonts::Substitutes(windowsFamily).value(0), installed);
        // The setup script installs the family, so the font really resolves to it.
        QCOMPARE(QFontInfo(QFont(windowsFamily)).family(), installed);
    }
};

REGISTER_TEST(TestDisplayAndFonts)
#include "test_display_fonts.moc"
