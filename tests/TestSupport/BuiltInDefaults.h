#pragma once

// The compiled-in default settings (":/res/DefaultSettings.tsy") read into lists and records, as
// the program's start reads them before the user's own file. A suite that uses it links
// tsv_Profiles and tsv_Resources.

#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Profiles/Profile.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

inline testing::AssertionResult readBuiltInDefaults(const std::vector<LoadableFromXML*>& parts)
{
    QString text;
    if (!IO::readTextFile(QStringLiteral(":/res/DefaultSettings.tsy"), text))
        return testing::AssertionFailure() << "the compiled-in defaults do not read";
    const std::string utf8 = text.toStdString();
    Profile profile;
    CLocaleGuard guard;
    for (LoadableFromXML* part : parts)
        profile.addElement(part);
    if (!profile.loadFromText(utf8.c_str()))
        return testing::AssertionFailure() << "the compiled-in defaults do not parse";
    profile.applyProfileToObjects(true);
    return testing::AssertionSuccess();
}

} // namespace TestSupport
