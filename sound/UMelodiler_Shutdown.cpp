// The melodies window's automatic-shutdown page.
#include "sound/UMelodiler.h"

#include <QGridLayout>
#include <QVBoxLayout>

void Tfrm_melodiler::CreateShutdownPage(QWidget* page)
{
    auto* group = new QGroupBox(QStringLiteral(" Bilgisayarı otomatik kapatma  seçenekleri "), page);
    chk_Bil_kapat = new CheckBox(QStringLiteral("Bilgisayarı aşağıda belirtilen saatte kapat [ss:dd]"), group);
    txt_BKSaati = new Edit(group);
    txt_BKSaati->Tag = 2;
    txt_BKSaati->setMaximumWidth(80);
    Label3 = new Label(QStringLiteral("saat: [ saat:dakika ] formatında olmalıdır."), group);
    chk_otomatik_kapat = new CheckBox(QStringLiteral("Bilgisayarı açılınca otomatik olarak kapat"), group);
    chk_cumartesi = new CheckBox(QStringLiteral("Cumartesi"), group);
    chk_pazar = new CheckBox(QStringLiteral("Pazar"), group);
    auto* g = new QGridLayout(group);
    g->addWidget(chk_Bil_kapat, 0, 0, 1, 3);
    g->addWidget(txt_BKSaati, 1, 0);
    g->addWidget(Label3, 1, 1, 1, 2);
    g->addWidget(chk_otomatik_kapat, 2, 0, 1, 3);
    g->addWidget(chk_cumartesi, 3, 0);
    g->addWidget(chk_pazar, 3, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
}
