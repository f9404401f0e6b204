#include "foundation/UHata_Test.h"

Ttest* test = nullptr;

Ttest::Ttest() : QWidget(nullptr, Qt::Window)
{
    test = this;
    setWindowTitle(QStringLiteral("Hata Tespiti ve Bazı Ayarlar"));
    Panel1 = new Panel(this);
    Label1 = new Label(Panel1);
    Memo1 = new Memo(this);
    Timer1 = new Timer(this, 30000, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void Ttest::FormActivate() {}
void Ttest::Timer1Timer() {}

void AddErrorLine(const QString& line)
{
    if (test)
        test->Memo1->Add(line);
}

bool CheckSettings()
{
    return false;
}
