#pragma once
// Several Qt Test classes in one test program: each test file registers its class with
// REGISTER_TEST, and the shared main runs them all.
#include <QObject>
#include <QSize>
#include <functional>
#include <vector>

namespace TestRegistry {
using Factory = std::function<QObject*()>;
struct Entry {
    const char* name;
    Factory factory;
    QSize screen;   // the offscreen screen's size; empty: the platform's own
};
std::vector<Entry>& All();
struct Registrar {
    Registrar(const char* name, Factory factory, QSize screen = {})
    {
        All().push_back({name, std::move(factory), screen});
    }
};
} // namespace TestRegistry

#define REGISTER_TEST(Class) \
    static TestRegistry::Registrar registrar_##Class(#Class, [] { return new Class(); });
// A class whose windows are shown on an offscreen screen of width x height pixels, as on a
// school's common screen.
#define REGISTER_TEST_ON_SCREEN(Class, width, height) \
    static TestRegistry::Registrar registrar_##Class(#Class, [] { return new Class(); }, QSize(width, height));
