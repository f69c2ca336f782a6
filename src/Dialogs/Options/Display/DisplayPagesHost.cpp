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
    // None: no document keeps a change flag here.
    void clearActiveModifiedFlags() override { }
    // The sliders' labels as a fresh slider set shows them: the note name alone.
    bool sliderLabelsShowNoteName() const override { return true; }
    bool sliderLabelsShowFrequency() const override { return false; }
    // None: no main window to run commands or to refresh; the program's host does both.
    void triggerCommand(int) override { }
    void updateMainWindowControls() override { }
    std::unique_ptr<ColourMapChoice> makeColourMapChoice(QWidget* parent) override
    {
        return std::make_unique<NamedColourMapChoice>(parent);
    }
    // None: the colour tables' swatches come with the customisation layer.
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
