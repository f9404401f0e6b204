#include "support/TestMain.h"
#include "platform/ExceptionGuard.h"

#include <QApplication>
#include <QTest>
#include <cstring>

namespace TestRegistry {
std::vector<std::pair<const char*, Factory>>& All()
{
    static std::vector<std::pair<const char*, Factory>> all;
    return all;
}
} // namespace TestRegistry

// Runs every registered class; "-class Name" runs one of them, the other arguments go to
// Qt Test (for example a test function's name).
int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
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
    for (auto& [name, factory] : TestRegistry::All()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        QObject* test = factory();
        failed += QTest::qExec(test, args);
        delete test;
    }
    return failed == 0 ? 0 : 1;
}
