#pragma once
// Several Qt Test classes in one test program: each test file registers its class with
// REGISTER_TEST, and the shared main runs them all.
#include <QObject>
#include <functional>
#include <vector>

namespace TestRegistry {
using Factory = std::function<QObject*()>;
std::vector<std::pair<const char*, Factory>>& All();
struct Registrar {
    Registrar(const char* name, Factory factory) { All().emplace_back(name, std::move(factory)); }
};
} // namespace TestRegistry

#define REGISTER_TEST(Class) \
    static TestRegistry::Registrar registrar_##Class(#Class, [] { return new Class(); });
