/*
 * Serves the amplitude, intensity and frequency scales of one document window. Axis changes go to
 * the window or the engine first, and the copies that the scales hold are then read back. A ruler
 * drag runs through three steps that share m_before, m_dragging and m_toneFilterMoved: the start
 * saves the list, the moves edit the document's rulers in place, and the end builds one command
 * from the difference. The start must come first, because an end without a matching start is
 * ignored.
 */
#include "App/Views/Session/WindowScaleSession.h"

#include "App/Views/Rulers/AppFreqViewRulerEditor.h"
#include "App/Views/Rulers/RulerEditCommand.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"

#include <algorithm>
#include <memory>

WindowScaleSession::WindowScaleSession(WindowViewSession& window)
    : m_window(window)
{
}

void WindowScaleSession::addUICursorListener(UICursorListener* listener)
{
    m_window.addUICursorListener(listener);
}

void WindowScaleSession::removeUICursorListener(UICursorListener* listener)
{
    m_window.removeUICursorListener(listener);
}

bool WindowScaleSession::hasViewListener() const
{
    return m_window.hasViewListener();
}

void WindowScaleSession::broadcastUICursor(
    UICursorListener* sender, int flags, int row, double value, double level)
{
    // The window session takes the value before the row, the reverse of this method's own order;
    // both are numbers, so a mix-up would compile.
    m_window.broadcastUICursor(sender, flags, value, row, level);
}

int WindowScaleSession::laneCount() const
{
    // A document that reports no lanes still counts as one, so callers can divide by the result.
    return std::max(1, m_window.handle().document().laneCount());
}

bool WindowScaleSession::popupContextMenu(int menuId, QPoint position, QObject* source, bool onRuler)
{
    MainApp* app = m_window.mainApp();
    if (!app)
        return false;
    // The scales give the menu's place in their own coordinates, in device pixels as their events.
    auto* scale = dynamic_cast<RhiChildWindow*>(source);
    app->popupContextMenu(menuId, scale ? scale->mapToGlobal(position) : position, source, onRuler ? 1 : 0);
    return true;
}

HoverCursorInfo* WindowScaleSession::hoverReadout()
{
    return m_window.hoverReadout();
}

void WindowScaleSession::statusbarChanged(QObject* source)
{
    // The cast of a null source gives null as well, so a null source and one without a readout
    // both take the clearing branch.
    if (auto* readout = dynamic_cast<StatusbarSource*>(source))
        StatusbarHost::showStatusOf(*readout);
    else if (StatusbarHost* host = StatusbarHost::current())
        host->clearStatus(false);
}

void WindowScaleSession::refreshWindows()
{
    m_window.updateViews();
}

void WindowScaleSession::setPointerShape(int shape)
{
    m_window.setPointerShape(shape);
}

LinLogConverter* WindowScaleSession::linLogConverter(int axisIndex)
{
    const int index = axisIndex == 1 ? 1 : 0;
    // The pointer handed out stays valid as long as this session, but the next call for the same
    // axis overwrites what it points to. Edits to the copy that were not committed are then lost.
    m_axes[index] = m_window.frequencyAxis(index);
    return &m_axes[index];
}

void WindowScaleSession::commitFrequencyRange(const LinLogConverter& converter)
{
    // The converter may be one of the copies in m_axes, so the window must take it before
    // refreshAxes overwrites them.
    m_window.setFrequencyRange(converter);
    refreshAxes();
}

void WindowScaleSession::zoomFrequency(
    const LinLogConverter& converter, double pixel, double pointer, double delta)
{
    // The engine zooms every window's axis from where its wheel gesture began, 1.1 per notch.
    m_window.engine().zoomFrequencyRange(converter, pixel, pointer, delta);
    refreshAxes();
}

void WindowScaleSession::refreshAxes()
{
    // The scales hold these copies: the next wheel step of a gesture starts from the range the
    // last one left, also before the scales are repainted.
    for (int index = 0; index < 2; ++index)
        m_axes[index] = m_window.frequencyAxis(index);
}

void WindowScaleSession::setHoverFrequency(double frequency)
{
    m_window.setHoverFrequency(frequency);
}

RulerData* WindowScaleSession::rulers(bool amplitude)
{
    // The pointer returned leads into the document's own data, so changes through it take effect
    // at once. It is null when the document's sliders are not a SliderData.
    auto* data = dynamic_cast<SliderData*>(m_window.handle().document().sliders());
    if (!data)
        return nullptr;
    return amplitude ? &data->amplitudeRulers : &data->rulers;
}

RulerData* WindowScaleSession::frequencyRulers()
{
    return rulers(false);
}

RulerData* WindowScaleSession::amplitudeRulers()
{
    return rulers(true);
}

void WindowScaleSession::rulerDragStarted(bool amplitude)
{
    RulerData* list = rulers(amplitude);
    if (!list)
        return;
    // A full copy, taken before the first move edits the list in place; the undo command later
    // gets it as the earlier state.
    m_before = *list;
    m_dragging = amplitude ? 1 : 0;
    m_toneFilterMoved = false;
}

void WindowScaleSession::frequencyRulerMoved(RulerData::Ruler& ruler)
{
    RulerData* list = rulers(false);
    if (!list || ruler.index < 0)
        return;
    // The ruler is matched by address, so it must be the element of boundRulers itself and not a
    // copy. A free ruler matches none and leads only to the repaint below.
    for (size_t i = 0; i < list->boundRulers.size(); ++i) {
        if (&list->boundRulers[i] == &ruler
            && AppFreqViewRulerEditor::moveToneFilter(m_window, *list, int(i)))
            m_toneFilterMoved = true;
    }
    m_window.updateViews();
}

void WindowScaleSession::frequencyRulerDragEnded()
{
    endRulerDrag(false);
}

void WindowScaleSession::amplitudeRulerDragEnded()
{
    endRulerDrag(true);
}

void WindowScaleSession::endRulerDrag(bool amplitude)
{
    RulerData* list = rulers(amplitude);
    // Ignores an end for the list that is not being dragged, and a second end of the same drag,
    // since m_dragging is then already -1.
    if (m_dragging != (amplitude ? 1 : 0) || !list)
        return;
    m_dragging = -1;
    // The list takes its final order before the command is built, so the order is part of the
    // finished edit.
    list->sortFreeRulers();
    FileSessionImplementation& document = m_window.handle().document();
    auto command
        = std::make_unique<RulerEditCommand>(document, m_window.frequencyView(), m_before, amplitude);
    // A drag that changed nothing leaves no undo step: the unique_ptr destroys the command.
    // Otherwise release gives up the ownership to the document.
    if (command->changesAnything())
        document.execute(command.release());
    if (m_toneFilterMoved)
        AppFreqViewRulerEditor::finishToneFilterMove(m_window);
    m_toneFilterMoved = false;
    m_window.updateViews();
}
