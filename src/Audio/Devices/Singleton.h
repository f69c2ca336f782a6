#pragma once

// One shared instance of a stateless type, made on first use.
template <typename T> class Singleton {
public:
    static const T& getInstance()
    {
        static const T instance;
        return instance;
    }
};
