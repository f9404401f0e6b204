#include "platform/SoundCards.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace SoundCards {
int OutputDeviceCount()
{
    return int(QMediaDevices::audioOutputs().size());
}
} // namespace SoundCards
