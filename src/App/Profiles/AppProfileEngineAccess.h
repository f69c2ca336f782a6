#pragma once

#include "Guides/Sliders/Data/SliderData.h"
#include "Profiles/ProfileEngineAccess.h"

#include <QPointer>

class MainWindow;
class SessionHandle;

// The profile proxies' view of the program: the main window's dock and toolbar arrangement, the
// slider data of the active document (else the engine's own, or without an engine a slider data
// of its own), and the active document window's time line.
// Threads: main thread only. The main window is watched, not owned.
class AppProfileEngineAccess : public ProfileEngineAccess {
public:
    void setMainWindow(MainWindow* window);
    // The slider data the proxies read and write.
    SliderData& currentSliders() const;
    // The engine's own rulers, which serve every document when the rulers are kept in step
    // across windows.
    RulerData& defaultRulers();

    bool hasMainApp() const override;
    void restoreAuxWindowLayout(const Options::AuxWindowLayout& layout) override;
    void fillAuxWindowLayout(Options::AuxWindowLayout& layout) const override;

    void readSliderLabelSettings(const XmlElement& element) override;
    void writeSliderLabelSettings(XmlElement& element) const override;
    bool noteSliderMode() const override;
    void setNoteSliderMode(bool noteSliders) override;
    void readSliderElement(const XmlElement& element, SliderPart part) override;
    void writeSliderElement(XmlElement& element, SliderPart part) const override;

    bool hasActiveSession() const override;
    double visibleTimeRangeSeconds() const override;
    double secondsPerFrame() const override;
    int adjustVisibleFrameCount(int frames) const override;
    int playbackCursorFrame() const override;
    void fitFrameRange(int startFrame, int endFrame) override;
    void updateViews() override;

private:
    SessionHandle* activeSession() const;

    QPointer<MainWindow> m_window;
    mutable SliderData m_defaultSliders;
};
