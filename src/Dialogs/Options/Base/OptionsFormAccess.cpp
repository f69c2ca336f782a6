#include "Dialogs/Options/Base/OptionsFormAccess.h"

#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAbstractButton>
#include <QSignalBlocker>

namespace OptionsForm {

AppEngine& engine()
{
    return *AppEngine::current();
}

Options::KalventGraphOptions& options()
{
    return engine().getOptions();
}

double valueOf(const NumericEditWidget* editor)
{
    return editor->spinBox()->value();
}

void setValue(NumericEditWidget* editor, double value)
{
    const QSignalBlocker blocker(editor);
    editor->setValue(value);
}

void setChecked(QAbstractButton* button, bool checked)
{
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

} // namespace OptionsForm
