#include "support/TestMain.h"
#include "platform/ExceptionGuard.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace TestRegistry {
std::vector<std::pair<const char*, Factory>>& All()
{
    static std::vector<std::pair<const char*, Factory>> all;
    return all;
}
} // namespace TestRegistry

// "-class Name" runs one registered class in this process, the other arguments going to Qt
// Test (for example a test function's name). Without it every class runs in a child process
// of its own, so that no state of one class (a skip in its initTestCase, a crash, the
// windows it made) reaches the next.
int main(int argc, char** argv)
{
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
                                                               QString::fromLatin1(entry.first)}
                                                       + args.mid(1));
            if (rc != 0) {
                std::fprintf(stderr, "FAILED: %s (exit %d)\n", entry.first, rc);
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    }
    bool found = false;
    for (auto& [name, factory] : TestRegistry::All()) {
        if (only != QLatin1String(name))
            continue;
        found = true;
        QObject* test = factory();
        failed += QTest::qExec(test, args);
        delete test;
    }
    if (!found)
        std::fprintf(stderr, "no test class %s\n", qPrintable(only));
    return found && failed == 0 ? 0 : 1;
}
