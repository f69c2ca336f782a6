/*
 * Lets the advanced settings be tested without the rest of the program. The settings reach the
 * program through an installed AdvancedSettingsHost and an installed change notifier, and both are
 * replaced here by recorders. A test changes rows, applies them, and then reads the engine's
 * options next to the recorded calls and counts. Both hooks are global, so the fixture sets them
 * for one test and withdraws them afterwards.
 */
#pragma once

#include "Core/Log/Logger.h"
#include "Dialogs/Customize/Advanced/AdvancedSettingsHost.h"
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/TempDir.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

// The program's side of the advanced settings, recorded.
class AdvancedSettingsHostDouble : public AdvancedSettingsHost {
public:
    int language() const override { return chosenLanguage; }
    QString languageName(int index) const override { return QStringLiteral("Language %1").arg(index); }
    void setLanguage(int index) override
    {
        chosenLanguage = index;
        languagesSet.push_back(index);
    }
    // The fractions show how a reset rounds for rows that hold whole numbers: 250.5 becomes 251
    // and 999.4 becomes 999.
    void loadDefaultOptions(Options::KalventGraphOptions& options) override
    {
        options.vowelChartF1Min = 250.5;
        options.vowelChartF1Max = 999.4;
        options.vowelChartF2Min = 500.0;
        options.vowelChartF2Max = 2500.0;
        options.vowelChartShowControlPanel = false;
        options.vowelChartIsLog = false;
        options.vowelChartPlayVowels = false;
    }
    void rebuildToolbars() override { ++toolbarRebuilds; }
    void updateSpectrogramOrientationActions() override { ++orientationUpdates; }
    void recreateMenus() override { ++menuRebuilds; }
    void setHardwareVideoDecoding(bool enabled) override { hardwareDecoding.push_back(enabled); }
    void revealInFileManager(const QString& path) override { revealed << path; }

    int chosenLanguage = 1;
    std::vector<int> languagesSet;
    int toolbarRebuilds = 0;
    int orientationUpdates = 0;
    int menuRebuilds = 0;
    std::vector<bool> hardwareDecoding;
    QStringList revealed;
};

// An engine with its option set, a private cache folder, the host double installed, the
// customisation notifications counted and the log's level put back afterwards.
class AdvancedSettingsTest : public ::testing::Test {
public:
    AdvancedSettingsTest()
    {
        engine.createImplementation(nullptr, nullptr);
        // Tests empty and delete the cache folder, so it has to lie inside the temporary
        // directory.
        engine.setCacheFolder(cacheBase.path().string().c_str());
        AdvancedSettingsHost::install(&host);
        CustomizeUIChanges::installNotifier([this] { ++notifications; });
        logLevel = Logger::getInstance()->level.load();
    }
    ~AdvancedSettingsTest() override
    {
        // This body runs before the members are destroyed, so the notifier, which captures this,
        // and the pointer to host are withdrawn while both are still valid.
        Logger::getInstance()->level = logLevel;
        CustomizeUIChanges::installNotifier({});
        AdvancedSettingsHost::install(nullptr);
    }

    Options::KalventGraphOptions& options() { return engine.getOptions(); }

    // Declared before the engine and therefore destroyed after it, so the folder lasts as long as
    // the engine that uses it.
    TestSupport::TempDir cacheBase;
    AppEngine engine { false, true };
    StringTableQt strings;
    AdvancedSettingsHostDouble host;
    int notifications = 0;
    int logLevel = 0;
};
