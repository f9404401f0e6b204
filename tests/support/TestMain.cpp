#include "support/TestMain.h"
#include "platform/ExceptionGuard.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace TestRegistry {
std::vector<Entry>& All()
{
    static std::vector<Entry> all;
    return all;
}
} // namespace TestRegistry

namespace {
// The class's offscreen screen: the platform reads its screens from a configuration file
// named in the platform's arguments. Kept until the program ends.
void UseScreenOf(const QString& only)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform != QLatin1String("offscreen"))
        return;
    for (const TestRegistry::Entry& entry : TestRegistry::All()) {
        if (only != QLatin1String(entry.name) || entry.screen.isEmpty())
            continue;
        static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/screen-XXXXXX.json"));
        if (!config.open())
            return;
        config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                    "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                         .arg(entry.screen.width())
                         .arg(entry.screen.height())
                         .toUtf8());
        config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        return;
    }
}
} // namespace

// "-class Name" runs one registered class in this process, the other arguments going to Qt
// Test (for example a test function's name). Without it every class runs in a child process
// of its own, so that no state of one class (a skip in its initTestCase, a crash, the
// windows it made) reaches the next.
int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-class") == 0)
            UseScreenOf(QString::fromLocal8Bit(argv[i + 1]));
    GuardedApplication app(argc, argv);
    // The tests' own desktop configuration (the autostart entry): never the user's. Child
    // processes inherit it.
    QTemporaryDir config;
    if (qEnvironmentVariableIsEmpty("TARVENIX_TEST_CONFIG")) {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("TARVENIX_TEST_CONFIG", "1");
    }
    QString only;
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        args << QString::fromLocal8Bit(argv[i]);
    }
    int failed = 0;
    if (only.isEmpty()) {
        const QString self = QCoreApplication::applicationFilePath();
        for (auto& entry : TestRegistry::All()) {
            const int rc = QProcess::execute(self, QStringList{QStringLiteral("-class"),
                                                               QString::fromLatin1(entry.name)}
                                                       + args.mid(1));
            if (rc != 0) {
                std::fprintf(stderr, "FAILED: %s (exit %d)\n", entry.name, rc);
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    }
    bool found = false;
    for (auto& entry : TestRegistry::All()) {
        if (only != QLatin1String(entry.name))
            continue;
        found = true;
        QObject* test = entry.factory();
        failed += QTest::qExec(test, args);
        delete test;
    }
    if (!found)
        std::fprintf(stderr, "no test class %s\n", qPrintable(only));
    return found && failed == 0 ? 0 : 1;
}
