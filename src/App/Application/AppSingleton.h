#pragma once

// Whether this is the only running instance of the program.
class AppSingleton {
public:
    virtual ~AppSingleton() = default;
    virtual bool isOnlyInstance() = 0;

    // The application object's part, null outside its lifetime.
    static AppSingleton* instance();
    static void setInstance(AppSingleton* singleton);
};
