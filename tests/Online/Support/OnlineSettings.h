#pragma once

// Points the online services at a loopback server for the life of the
// object and forgets the tool settings afterwards.

#include <QString>

namespace OnlineTest {

class OnlineSettings {
public:
    OnlineSettings(const QString& releaseApiBase, const QString& toolInfoEndpoint, const QString& token);
    ~OnlineSettings();
    static void clearToolState();
};

} // namespace OnlineTest
