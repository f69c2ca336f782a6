#pragma once

// CPU spent by this process and its finished children (user + system) over
// a span, and a peer program run to its end.
//
// Threads: any; the figures cover every thread of the process.

#include <QString>
#include <QStringList>

#include <sys/resource.h>

class CpuSpan {
public:
    CpuSpan() { m_start = now(); }
    // Seconds of CPU since construction.
    double seconds() const { return now() - m_start; }

private:
    static double now()
    {
        rusage self {};
        rusage children {};
        getrusage(RUSAGE_SELF, &self);
        getrusage(RUSAGE_CHILDREN, &children);
        auto s = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
        return s(self.ru_utime) + s(self.ru_stime) + s(children.ru_utime) + s(children.ru_stime);
    }
    double m_start;
};

// Runs the program to its end; false with the reason when it does not exit with 0.
bool runPeer(const QString& program, const QStringList& arguments, QString* failure, int limitMs = 120000);
