/*
 * Keeps a colour-map combo, its model and a separately stored name in step. The name is what the
 * page reads back, and it changes in two ways: the page sets it, or the model reports a new
 * current map, after which the page's changed callback runs.
 */
#include "App/Settings/AppColourMapChoice.h"

#include "Dialogs/Customize/ColourMaps/ColorSchemeCombo.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeComboModel.h"

AppColourMapChoice::AppColourMapChoice(QWidget* parent)
    : m_combo(new ColorSchemeCombo(parent))
    , m_model(std::make_unique<ColorSchemeComboModel>())
{
    // The name is read after attaching, so it starts out as the map the model really has as
    // current.
    m_model->attach(m_combo, m_model->manager().currentName());
    m_name = m_model->manager().currentName();
    QObject::connect(m_model.get(), &ColorSchemeComboModel::currentSchemeChanged, m_combo, [this] {
        m_name = m_model->manager().currentName();
        if (changed)
            changed();
    });
}

AppColourMapChoice::~AppColourMapChoice() = default;

QWidget* AppColourMapChoice::widget() const
{
    return m_combo;
}

void AppColourMapChoice::setCurrentName(const std::string& name)
{
    // Stored apart from the model, so currentName can still return a name that the model does not
    // know.
    m_name = name;
    m_model->setCurrentSchema(name);
}
