#include "platform/MediaPlayer.h"
#include "platform/Errors.h"

// Placeholder until the real backend over Qt Multimedia lands: behaves as the scripted one.
std::unique_ptr<MediaBackend> CreateRealMediaBackend()
{
    return std::unique_ptr<MediaBackend>(new ScriptedMediaBackend());
}
