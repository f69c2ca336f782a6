// What the window's pane reads of its document each frame: the selection band's columns, the
// note sliders' change flag, and the rulers and frequency axes it draws its ruler lines from.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Guides/RulerData.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"

namespace {

// Common guard of the axis queries below: no document, or an index other than 0 or 1, gives null.
// The pointer leads into the document's view data, so callers fetch it afresh on each call and do
// not keep it.
const LinLogConverter* windowAxis(SessionHandle* handle, int axisIndex)
{
    if (!handle || axisIndex < 0 || axisIndex > 1)
        return nullptr;
    return &handle->viewData().drawTables.axis(axisIndex);
}

} // namespace

bool TrevalonGraphView::PaneSession::selectionColumns(double& start, double& end)
{
    if (!m_owner.m_handle)
        return false;
    const auto& columns = m_owner.m_handle->viewData().selectionColumns;
    // The callback may be unset; that counts as no selection and leaves start and end as the
    // caller passed them.
    return columns && columns(start, end);
}

void TrevalonGraphView::PaneSession::clearSliderChanges()
{
    if (!m_owner.m_handle)
        return;
    if (const auto& clear = m_owner.m_handle->viewData().clearSliderChanges)
        clear();
}

std::vector<RhiPaneRuler>& TrevalonGraphView::PaneSession::rulers(int list)
{
    // Any list number other than 1 selects slot 0. The vector is a member that is cleared and
    // refilled here, so a returned reference shows new contents after the next call for the same
    // list.
    std::vector<RhiPaneRuler>& drawn = m_rulers[list == 1 ? 1 : 0];
    drawn.clear();
    SliderCommandTarget* target = SliderCommandTarget::current();
    NoteSliderPart* sliders = m_owner.m_handle ? m_owner.m_handle->document().sliders() : nullptr;
    const RulerData* data = target && sliders ? target->rulers(*sliders, false) : nullptr;
    if (!data)
        return drawn;
    for (const RulerData::Ruler& ruler : list == 1 ? data->freeRulers : data->boundRulers) {
        RhiPaneRuler line;
        line.frequency = ruler.value;
        drawn.push_back(line);
    }
    return drawn;
}

bool TrevalonGraphView::PaneSession::rulerAxis(int axisIndex, bool& horizontal, int& lengthPx)
{
    const LinLogConverter* axis = windowAxis(m_owner.m_handle, axisIndex);
    // An axis shorter than one pixel counts as missing, and both outputs then keep their old
    // values.
    if (!axis || axis->pixelLength() < 1.0)
        return false;
    // A vertical axis is laid out inverted: its pixels count from the top.
    horizontal = !axis->isInverted();
    lengthPx = int(axis->pixelLength());
    return true;
}

double TrevalonGraphView::PaneSession::frequencyToPixel(int axisIndex, double frequency)
{
    const LinLogConverter* axis = windowAxis(m_owner.m_handle, axisIndex);
    // Written as a negation so that NaN is refused along with zero and negative frequencies; -1
    // means there is no pixel.
    if (!axis || !(frequency > 0.0))
        return -1.0;
    const double pixel = axis->frequencyToPixel(frequency);
    // Mirrors the pixel on an inverted axis: with a length of 500, pixel 0 becomes 499 and pixel
    // 499 becomes 0.
    return axis->isInverted() ? axis->pixelLength() - 1.0 - pixel : pixel;
}
