#pragma once

#include <QHash>
#include <QObject>

#include <typeindex>

namespace velmar::shell {

// The registry Main.start fills with the three stores; later code looks them up by type.
class ServiceLocator {
public:
    template <typename T>
    static void registerSingleton(T* instance) {
        map().insert(std::type_index(typeid(T)), instance);
    }
    template <typename T>
    static T* get() {
        return static_cast<T*>(map().value(std::type_index(typeid(T)), nullptr));
    }
    template <typename T>
    static bool isRegistered() {
        return map().contains(std::type_index(typeid(T)));
    }
    static void reset() { map().clear(); }

private:
    static QHash<std::type_index, QObject*>& map() {
        static QHash<std::type_index, QObject*> instances;
        return instances;
    }
};

}  // namespace velmar::shell
