#include "App/Views/Factory/DocumentFrequencyScale.h"

#include "App/Views/Session/WindowScaleSession.h"

DocumentFrequencyScale::DocumentFrequencyScale(
    std::shared_ptr<WindowViewSession> session, int axisIndex, MultiRhiWindow* pane, int id)
    : WindowSessionRef(session)
    , FreqViewFrequencyScale(&session->scaleSession(), axisIndex, pane, id)
{
    windowSession()->attachView(this);
}

DocumentFrequencyScale::~DocumentFrequencyScale()
{
    windowSession()->detachView(this);
}

void DocumentFrequencyScale::update()
{
    // Refreshes the copy in place: the scale keeps the pointer it was given.
    windowSession()->scaleSession().linLogConverter(rulerAxisIndex());
    updateRange(axisLength);
    FreqViewFrequencyScale::update();
}
