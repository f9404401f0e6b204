// The scrambled-melody decoder: any bytes unscramble without fault, and scrambling them
// again gives the same bytes back (the block and group rule is a permutation).
#include "FuzzInput.h"
#include "sound/MelodyFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const QByteArray plain = UnscrambleMelodyBytes(bytes);
    FUZZ_REQUIRE(plain.size() == bytes.size());
    FUZZ_REQUIRE(ScrambleMelodyBytes(plain) == bytes);
    return 0;
}
