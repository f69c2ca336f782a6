/*
 * Draws a piano keyboard along the frequency axis into a bitmap and turns mouse presses into
 * tones. Changes set m_dirty; paintBitmap then renews the key layout if the axis has moved, renews
 * a base image of idle keys if needed, and draws the marked keys over a copy of it. The mouse
 * handlers pass tones to the session's tone host, and the resulting marks are read back from the
 * host at the next paint. m_pressing tells that the left button is down, m_heldKey which key
 * sounds, and the first can be set without the second.
 */
#include "Guides/Piano/Keyboard.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Guides/Piano/KeyboardInput.h"
#include "Guides/Piano/PianoKey.h"
#include "Guides/Staff/GuideViewSession.h"
#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace {
// Bit values, so a key that is both pressed and selected is stored as 3.
enum KeyState : uint8_t { Pressed = 1, Selected = 2 };

QFont pianoFont()
{
    QFont font;
    FontData::createFont(FontTable::getFont(FontTable::Piano), font, true, 1.0);
    return font;
}
}

Keyboard::Keyboard(GuideViewSession* session, int axisIndex, MultiRhiWindow* pane, int id)
    : RhiBitmapChildWindow(pane, id)
    , m_session(session)
    , m_converter(FrequencyConverter::getInstance())
    , m_axis(session->frequencyAxis(axisIndex))
{
    // The host is handed a plain pointer to this keyboard, so the destructor has to withdraw it.
    if (ToneSelectionHost* host = m_session->toneHost())
        host->addToneSource(this);
}

Keyboard::~Keyboard()
{
    if (ToneSelectionHost* host = m_session->toneHost())
        host->removeToneSource(this);
}

const Keyboard::PianoKey* Keyboard::key(int index) const
{
    return index >= 0 && index < int(m_keys.size()) ? m_keys[size_t(index)].get() : nullptr;
}

void Keyboard::update()
{
    // paintBitmap returns at once unless this flag is set, so it's raised before the base class
    // update.
    m_dirty.store(true);
    RhiBitmapChildWindow::update();
}

void Keyboard::setGeometry(const QRect& rect)
{
    RhiBitmapChildWindow::setGeometry(rect);
    // Key length depends on the window rectangle, so the layout goes as well as the image.
    m_keysValid = false;
    m_baseValid = false;
    m_dirty.store(true);
}

RhiChildWindowInput* Keyboard::createInput()
{
    return new KeyboardInput(this);
}

void Keyboard::contextMenuEvent(QContextMenuEvent* event)
{
    m_session->showContextMenu(kContextMenuKind, event->globalPos(), this);
}

void Keyboard::customUIChanged()
{
    m_keysValid = false;
    m_baseValid = false;
    update();
}

// Touches no key or image: it raises the atomic flag and asks for a frame, and the tones
// themselves are read in paintBitmap.
void Keyboard::onTonesChanged()
{
    m_dirty.store(true);
    m_session->requestFrameFromThread();
}

// Gathers the axis values the key layout is checked against, so that ensureKeys notices a scroll
// or zoom by comparison, without being told.
Keyboard::AxisPlacement Keyboard::placementOf(const LinLogConverter& axis)
{
    return { axis.scaleMode(), axis.axisStart(), axis.axisEnd(), axis.referenceFrequency(), axis.firstPixel(),
        axis.pixelLength(), axis.isInverted() };
}

void Keyboard::ensureKeys()
{
    if (!m_keysValid || m_keysPlacement != placementOf(m_axis))
        buildKeys();
}

void Keyboard::buildKeys()
{
    m_keysPlacement = placementOf(m_axis);
    m_vertical = m_axis.isInverted();
    const QRect view = localRect();
    m_keyLength = (m_vertical ? view.width() : view.height()) - 1;
    m_keys.clear();
    // The note range fixes the number of keys, so an index in m_heldKey stays valid across a
    // rebuild.
    m_keys.resize(size_t(kHighestNote - kLowestNote + 1));
    for (int note = kLowestNote; note <= kHighestNote; ++note) {
        // Counted in semitones from C: 0 is C, 4 is E, 5 is F and 11 is B. No black key lies
        // between E and F or between B and C, which decides the shapes below.
        const int pitchClass = note % 12;
        const bool e = pitchClass == 4;
        const bool b = pitchClass == 11;
        std::unique_ptr<PianoKey> key;
        // The end keys have no neighbour on their outer side. A lowest A becomes a LeftWhiteKey,
        // while a lowest E or B, with no black key above it either, is full. Both limits must be
        // white notes, as no black key is made for them.
        if (note == kLowestNote) {
            if (e || b)
                key = std::make_unique<FullWhiteKey>(note, m_converter);
            else
                key = std::make_unique<LeftWhiteKey>(note, m_converter);
        } else if (note == kHighestNote) {
            if (pitchClass == 0 || pitchClass == 5)
                key = std::make_unique<FullWhiteKey>(note, m_converter);
            else
                key = std::make_unique<RightWhiteKey>(note, m_converter);
        } else if (pitchClass == 2 || pitchClass == 7 || pitchClass == 9) {
            // D, G and A lie between two black keys.
            key = std::make_unique<MiddleWhiteKey>(note, m_converter);
        } else if (pitchClass == 0 || pitchClass == 5) {
            key = std::make_unique<LeftWhiteKey>(note, m_converter);
        } else if (e || b) {
            key = std::make_unique<RightWhiteKey>(note, m_converter);
        } else {
            // What remains is 1, 3, 6, 8 and 10, the black keys.
            key = std::make_unique<BlackKey>(note, m_converter);
        }
        key->layout({ &m_axis, &m_converter, m_vertical, m_keyLength });
        m_keys[size_t(note - kLowestNote)] = std::move(key);
    }
    m_keysValid = true;
    // The base image shows the keys at their old places.
    m_baseValid = false;
}

void Keyboard::drawEdge(QPainter& painter) const
{
    painter.setPen(QPen(Qt::black, 1.0));
    const QRect view = localRect();
    // The half-pixel offset centres the one-pixel line on a pixel row or column; on a whole
    // coordinate, antialiasing would spread it over two.
    if (m_vertical)
        painter.drawLine(QPointF(0.5, 0), QPointF(0.5, view.height()));
    else
        painter.drawLine(QPointF(0, 0.5), QPointF(view.width(), 0.5));
}

void Keyboard::drawKeys(QPainter& painter, const std::vector<int>& keys)
{
    const QFontMetrics metrics(painter.font());
    // White keys are drawn first and black ones over them, whatever the order of the indices.
    for (int pass = 0; pass < 2; ++pass) {
        for (int index : keys) {
            PianoKey& key = *m_keys[size_t(index)];
            if (key.black == (pass == 1))
                key.draw(painter, metrics);
        }
    }
}

void Keyboard::buildBaseImage(const QImage& target)
{
    m_baseImage = QImage(target.size(), target.format());
    m_baseImage.fill(QColor(50, 50, 50));
    QPainter painter(&m_baseImage);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(pianoFont());
    painter.setPen(ColorTable::getQColor(ColorTable::KeyText));
    std::vector<int> all(m_keys.size());
    for (size_t i = 0; i < m_keys.size(); ++i) {
        all[i] = int(i);
        // The base must show idle keys; marks left from the last frame would be painted into it
        // for good.
        m_keys[i]->pressed = false;
        m_keys[i]->selected = false;
    }
    drawKeys(painter, all);
    drawEdge(painter);
    m_baseValid = true;
    // An empty list never equals the states of the current keys, so paintBitmap can't skip the
    // frame that first shows the new base.
    m_paintedStates.clear();
}

bool Keyboard::paintBitmap()
{
    if (!m_dirty.load())
        return false;
    QImage& target = paintTarget();
    if (target.isNull())
        return false;
    // Cleared before the tones are read: a change that arrives meanwhile marks the next frame.
    m_dirty.store(false);
    ensureKeys();
    if (!m_baseValid || m_baseImage.size() != target.size() || m_baseImage.format() != target.format())
        buildBaseImage(target);

    const int count = int(m_keys.size());
    for (auto& key : m_keys)
        key->pressed = key->selected = false;
    auto mark = [&](int note, bool pressed) {
        // Tones outside the keyboard's range are dropped here.
        const int index = note - kLowestNote;
        if (index < 0 || index >= count)
            return;
        (pressed ? m_keys[size_t(index)]->pressed : m_keys[size_t(index)]->selected) = true;
    };
    if (ToneSelectionHost* host = m_session->toneHost()) {
        for (const ToneSelection& tone : host->selectedTones())
            mark(tone.noteNumber(), false);
        if (m_session->showsActiveDocument()) {
            for (int channel = 0; channel < 2; ++channel)
                for (const ToneSelection& tone : host->selection(channel))
                    mark(tone.noteNumber(), true);
            const int focus = host->focusNote();
            if (focus >= 1 && focus < count)
                mark(focus, false);
        }
    }
    const int pitch = m_session->currentPitchNote();
    if (pitch >= 1 && pitch < count)
        mark(pitch, true);

    m_states.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        m_states[size_t(i)] = uint8_t(
            (m_keys[size_t(i)]->pressed ? Pressed : 0) | (m_keys[size_t(i)]->selected ? Selected : 0));
    // Nothing visible has changed, so the bitmap painted last stays in use.
    if (m_states == m_paintedStates)
        return false;
    m_paintedStates = m_states;

    // Starting from the idle image releases the keys of the last frame without drawing them one by
    // one.
    target = m_baseImage.copy();
    m_redraw.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        if (!m_states[size_t(i)])
            continue;
        m_redraw[size_t(i)] = 1;
        // A white key drawn again can cover the edge of a black neighbour, so that one is redrawn
        // on top. A marked D brings in C sharp and D sharp; a marked C brings in C sharp alone,
        // since B is white.
        if (!m_keys[size_t(i)]->black) {
            if (i > 0 && m_keys[size_t(i - 1)]->black)
                m_redraw[size_t(i - 1)] = 1;
            if (i + 1 < count && m_keys[size_t(i + 1)]->black)
                m_redraw[size_t(i + 1)] = 1;
        }
    }
    m_lastRedrawn.clear();
    for (int i = 0; i < count; ++i)
        if (m_redraw[size_t(i)])
            m_lastRedrawn.push_back(i);
    if (!m_lastRedrawn.empty()) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setFont(pianoFont());
        painter.setPen(ColorTable::getQColor(ColorTable::KeyText));
        drawKeys(painter, m_lastRedrawn);
        // The keys just drawn may have covered the border line.
        drawEdge(painter);
    }
    setPainted();
    return true;
}

// Returns an index into m_keys, not a note number, or -1 off the keys. Black keys are tested first
// because they lie over the white ones.
int Keyboard::keyAt(QPointF p)
{
    ensureKeys();
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < m_keys.size(); ++i) {
            const PianoKey& key = *m_keys[i];
            if (key.black == (pass == 0) && key.bounds.contains(p))
                return int(i);
        }
    }
    return -1;
}

// notify is false when another tone follows at once, so the host announces the change of key just
// once.
void Keyboard::stopHeld(bool notify)
{
    if (m_heldKey < 0)
        return;
    if (ToneSelectionHost* host = m_session->toneHost()) {
        const int note = m_keys[size_t(m_heldKey)]->note;
        host->removeTone(this, 0, ToneSelection::fromNote(note, note), notify);
    }
    m_heldKey = -1;
}

void Keyboard::mousePress(Qt::MouseButton button, int modifiers, QPoint p)
{
    if (button != Qt::LeftButton || m_pressing)
        return;
    const int index = keyAt(p);
    // A press off the keys leaves m_pressing unset, so dragging onto the keyboard afterwards plays
    // nothing.
    if (index < 0)
        return;
    m_pressing = true;
    m_heldKey = index;
    PianoKey& key = *m_keys[size_t(index)];
    const ToneSelection tone = ToneSelection::fromNote(key.note, key.note);
    if (ToneSelectionHost* host = m_session->toneHost()) {
        // Control toggles the selection; key.selected is the state marked by the last paint.
        if (modifiers & Qt::ControlModifier)
            host->setToneSelected(this, 0, tone, !key.selected, false);
        else
            host->setTone(this, 0, tone, true);
    }
    update();
}

void Keyboard::mouseMove(QPoint p)
{
    if (!m_pressing) {
        m_session->setUICursor(kPointingHandCursor);
        return;
    }
    const int index = keyAt(p);
    if (index >= 0 && index == m_heldKey) {
        m_session->setUICursor(kPointingHandCursor);
    } else if (index >= 0) {
        // Sliding from key 10 to key 12 removes the first tone silently, then sets the second with
        // notification.
        stopHeld(false);
        m_heldKey = index;
        const int note = m_keys[size_t(index)]->note;
        if (ToneSelectionHost* host = m_session->toneHost())
            host->setTone(this, 0, ToneSelection::fromNote(note, note), true);
        update();
    } else if (m_heldKey >= 0) {
        // Off the keys the tone stops but m_pressing stays set, so coming back onto a key sounds
        // it.
        stopHeld(true);
        update();
    } else {
        m_session->setUICursor(kPointingHandCursor);
    }
}

void Keyboard::mouseRelease(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !m_pressing)
        return;
    m_pressing = false;
    // Does nothing if the pointer had already left the keys.
    stopHeld(true);
    update();
}
