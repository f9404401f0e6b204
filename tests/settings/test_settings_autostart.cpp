// A settings load makes the start-with-the-session entry follow the file's option.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "platform/Autostart.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each step loads a real settings file from a new program folder and then reads the entry back.
class TestSettingsAutostart : public QObject {
    Q_OBJECT
    QTemporaryDir config;

    // The default settings file with the option (line 93, counted from 0) set, loaded from a fresh folder.
    void LoadWithOption(bool ticked)
    {
        QFile source(Fixture::SourceDir() + QStringLiteral("data/program/Ayarlar.vmq"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        TextFileContent content = DecodeTextFile(source.readAll());
        // E means yes and H no; the other lines and the encoding stay those of the default file.
        content.lines[93] = ticked ? QStringLiteral("E") : QStringLiteral("H");
        const QString dir = Fixture::NewProgramDir();
        Fixture::WriteFile(dir + QStringLiteral("Ayarlar.vmq"), EncodeTextFile(content.lines, content.encoding));
        LoadSettings();
    }

private slots:
    void initTestCase()
    {
        // Set before the windows exist, so the entry is written to the temporary folder and not to
        // the user's own configuration.
        qputenv("XDG_CONFIG_HOME", (config.path() + QStringLiteral("/cfg")).toUtf8());
        Fixture::EnsureWindows();
    }

    void theLoadWritesAndRemovesTheEntry()
    {
        LoadWithOption(true);
        QVERIFY(Autostart::Present());
        // path() drops the closing slash that ProgramDir carries, so it is added before comparing.
        QCOMPARE(QFileInfo(Autostart::EntryProgram()).path() + QStringLiteral("/"), ProgramDir);
        // Follows the ticked load, so there is an entry to remove.
        LoadWithOption(false);
        QVERIFY(!Autostart::Present());
    }
};

REGISTER_TEST(TestSettingsAutostart)
#include "test_settings_autostart.moc"
