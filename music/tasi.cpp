#include "music/tasi.h"

Tsatir_tasi* satir_tasi = nullptr;

Tsatir_tasi::Tsatir_tasi() : QWidget(nullptr, Qt::Window)
{
    satir_tasi = this;
}
