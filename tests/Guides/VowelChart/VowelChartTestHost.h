/*
 * Stands in for the application around the vowel chart: the code under test calls the
 * VowelChartHost interface, and the answers come from public fields that a test sets beforehand or
 * reads afterwards. Building a TestHost installs it and destroying it uninstalls it, so it has to
 * exist before the chart and outlive it. Calls that would make sound or open a menu are only
 * counted or recorded.
 */
#pragma once

// A double of what the vowel chart needs of the engine and the main window: real option records,
// a chart, sliders and rulers, and records of the tone generator calls, menus and volume.

#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/VowelChart/IPAChartData.h"
#include "Guides/VowelChart/VowelChartHost.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "TestSupport/LanguageChangeHandlers.h"

#include <QComboBox>
#include <QMenu>
#include <QSpinBox>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace VowelChartTest {

class TestHost : public VowelChartHost {
public:
    TestHost() { install(this); }
    // Clears the installed host, so that no pointer to this object remains after a test.
    ~TestHost() override { install(nullptr); }

    Options::KalventGraphOptions opts { false };
    Options::ToneGeneratorOptions tone;
    IPAChartData chart;
    SliderData sliders;
    RulerData rulers;
    bool active = true;
    bool hasSliders = false;
    double fundamental = 0.0;
    float volume = 1.0f;
    bool startResult = true;
    int starts = 0;
    int stops = 0;
    std::vector<std::pair<double, double>> resonances;
    std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
    std::vector<int> popups;
    int toolbarRefreshes = 0;
    TestSupport::LanguageChangeHandlers languageChange;

    Options::KalventGraphOptions& options() override { return opts; }
    std::array<double, 4> defaultRanges() const override { return { 200.0, 1200.0, 400.0, 3000.0 }; }
    Options::ToneGeneratorOptions& toneGeneratorOptions() override { return tone; }
    IPAChartData& chartData() override { return chart; }
    bool hasActiveSession() const override { return active; }
    // Both flags must be set for sliders to appear; without an active session there are none,
    // whatever hasSliders says.
    SliderData* sliderData() override { return active && hasSliders ? &sliders : nullptr; }
    const RulerData* rulerData() override { return active ? &rulers : nullptr; }
    void setVowelResonances(const void*, double f1, double f2) override { resonances.emplace_back(f1, f2); }
    bool startToneGenerator(int) override
    {
        // Counts attempts, so a start is recorded even when startResult makes it fail.
        ++starts;
        return startResult;
    }
    void stopToneGenerator() override { ++stops; }
    double toneFundamental() const override { return fundamental; }
    float vowelChartVolume() const override { return volume; }
    void setVowelChartVolume(float v) override { volume = v; }
    QComboBox* makeProfileCombo(QWidget* parent) override { return new QComboBox(parent); }
    QWidget* makePercentEditor(QWidget* parent, std::function<void(double)> onChanged) override
    {
        auto* box = new QSpinBox(parent);
        box->setRange(0, 100);
        QObject::connect(box, &QSpinBox::valueChanged, box, [onChanged](int v) { onChanged(v); });
        return box;
    }
    void setPercentEditorValue(QWidget* editor, double percent) override
    {
        auto* box = static_cast<QSpinBox*>(editor);
        // Without the blocker, setting the value from code would run onChanged as if the user had
        // edited it. The percentage is cut to a whole number, so 79.9 would show as 79.
        const QSignalBlocker blocker(box);
        box->setValue(int(percent));
    }
    // One menu serves all ids and stays owned by the host, so callers must not delete it.
    QMenu* contextMenu(int) override { return menu.get(); }
    void popupContextMenu(int menuId, QPoint, QObject*) override { popups.push_back(menuId); }
    QAction* action(const char*) override { return nullptr; }
    int toolbarIconSize() const override { return 16; }
    void updateToolbarActionStates() override { ++toolbarRefreshes; }
    bool isEnglishInterface() const override { return true; }
    void connectListsRetranslated(QObject* receiver, std::function<void()> handler) override
    {
        languageChange.add(receiver, std::move(handler));
    }

    // One note slider at f0.
    void setFundamental(float f0)
    {
        hasSliders = true;
        // The slider has to exist before sliderAt(0) is used. It is visible to the chart only
        // while active is true as well.
        sliders.setNumSliders(1, true);
        sliders.sliderAt(0)->frequency = f0;
    }
};

} // namespace VowelChartTest
