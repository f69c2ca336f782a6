#include "Dialogs/Options/Display/DisplayPagesHost.h"

#include "Core/Installation/InstallationPoint.h"
#include "Guides/Sliders/Data/SliderData.h"

#include <QComboBox>

namespace {

// Shows the stored map's name alone: the list of maps comes with the customisation layer.
class NamedColourMapChoice : public ColourMapChoice {
public:
    explicit NamedColourMapChoice(QWidget* parent)
        : m_combo(new QComboBox(parent))
    {
    }
    QWidget* widget() const override { return m_combo; }
    void setCurrentName(const std::string& name) override
    {
        m_combo->clear();
        m_combo->addItem(QString::fromStdString(name));
        m_name = name;
    }
    std::string currentName() const override { return m_name; }

private:
    QComboBox* m_combo;
    std::string m_name;
};

// Sliders of its own: without the main window there are no documents.
class StandInHost : public DisplayPagesHost {
public:
    SliderData* activeSliderData() override { return &m_sliders; }
    void clearActiveModifiedFlags() override { }
    bool sliderLabelsShowNoteName() const override { return true; }
    bool sliderLabelsShowFrequency() const override { return false; }
    void triggerCommand(int) override { }
    void updateMainWindowControls() override { }
    std::unique_ptr<ColourMapChoice> makeColourMapChoice(QWidget* parent) override
    {
        return std::make_unique<NamedColourMapChoice>(parent);
    }
    QWidget* makeColourSwatch(QWidget*, int) override { return nullptr; }

private:
    SliderData m_sliders;
};

DisplayPagesHost* g_host = nullptr;
const InstallationPoint installationPoint("DisplayPagesHost", [] { return g_host != nullptr; });

} // namespace

void DisplayPagesHost::install(DisplayPagesHost* host)
{
    g_host = host;
}

DisplayPagesHost& DisplayPagesHost::current()
{
    static StandInHost standIn;
    return g_host ? *g_host : standIn;
}
