// Kapat, the shutdown program: started by the bell program with its access text, it counts
// down 30 seconds and powers the computer off.
#include "foundation/ShutdownAccess.h"
#include "platform/DisplayPlatform.h"
#include "platform/ExceptionGuard.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"
#include "shutdown/shutdown.h"

int main(int argc, char** argv)
{
    // The arguments as given: the toolkit takes its own options out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The window's place on the screen holds under X11 only.
    DisplayPlatform::PreferX11UnderWayland();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kapat"));
    Fonts::MapWindowsFamilies();
    Translations::InstallTurkish(app);
    TForm1 form;
    if (!form.FormCreate(arguments, ShutdownAccessText(QCoreApplication::applicationDirPath() + QLatin1Char('/'))))
        return 0;
    form.show();
    return app.exec();
}
