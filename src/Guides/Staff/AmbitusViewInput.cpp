/*
 * Passes a staff view's mouse events, through an event filter on this input object, to a
 * controller with two states, and gives the toolbar model a schema controller unless it already
 * has one.
 */
#include "Guides/Staff/AmbitusViewInput.h"

#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/AmbitusViewSchemaController.h"
#include "Guides/Staff/AmbitusViewStates.h"
#include "Guides/Staff/GuideViewSession.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Views/Frequency/Input/GuiControllerQt.h"

AmbitusViewInput::AmbitusViewInput(AmbitusView* view)
    : RhiChildWindowInput(view)
    , m_controller(std::make_unique<GuiControllerQt>(false))
{
    // The numbers have to match kWaitState and kPlayState, which the states pass to setState().
    m_controller->registerState(0, new AmbitusViewStates::AVWaitState(m_controller.get(), view));
    m_controller->registerState(1, new AmbitusViewStates::AVPlayActiveRangeTone(m_controller.get(), view));
    m_controller->setState(0);
    installEventFilter(m_controller.get());

    StaffToolbarModel* model = view->session()->staffToolbarModel();
    if (model && !model->findChild<AmbitusViewSchemaController*>(QString(), Qt::FindDirectChildrenOnly))
        new AmbitusViewSchemaController(model);
}

AmbitusViewInput::~AmbitusViewInput()
{
    // Taken out first, so that the filter is gone before its controller is destroyed.
    removeEventFilter(m_controller.get());
    m_controller.reset();
}
