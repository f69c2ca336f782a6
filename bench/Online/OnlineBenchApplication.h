#pragma once

// The one application object of the online benchmarks, made by the first
// benchmark that needs it; settings and data go to a bench organisation of
// their own.

#include <QCoreApplication>

inline QCoreApplication& onlineBenchApplication()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return *existing;
    static int argc = 1;
    static char name[] = "bench_Online";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Wendo Software Bench");
    QCoreApplication::setApplicationName("Tonaspect Video Bench");
    return app;
}
