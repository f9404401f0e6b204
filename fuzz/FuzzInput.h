#pragma once
// Shared pieces of the fuzz targets: the input as bytes, as text lines, and a fault report
// that stops the run (libFuzzer keeps the input that caused it).
#include "foundation/TextFile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A property of a reader that must hold for every input.
#define FUZZ_REQUIRE(condition)                                                              \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "FUZZ_REQUIRE failed: %s (%s:%d)\n", #condition, __FILE__, \
                         __LINE__);                                                          \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)
