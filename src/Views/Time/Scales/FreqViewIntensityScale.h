#pragma once

// The decibel axis of the spectrum view: shows the intensity range of the
// spectrum and the spectrogram's colour map and moves or stretches it by
// drags, swipes, auto-scroll and the wheel. What it shows and changes
// depends on "normalizeSpectrum"; a strategy object of the fitting kind does
// the work. The range lives in the analyzer settings, so every view follows
// through the option listeners.
//
// Threads: as ScaleWindow. Ownership: owns its strategy.

#include "Views/Time/Scales/ScaleWindow.h"

#include <memory>

class FreqViewIntensityScale : public ScaleWindow {
public:
    class SubType {
    public:
        explicit SubType(FreqViewIntensityScale* scale)
            : scale(scale)
        {
        }
        virtual ~SubType() = default;

        virtual bool isActive() = 0;
        virtual void beginDrag() { }
        virtual double dragAnchorValue() = 0;
        virtual void dragTo(int modifiers, int pixel, double anchor) = 0;
        virtual void autoScroll(int distance) = 0;
        virtual void wheelZoom(int modifiers, int delta, int pixel) = 0;
        virtual void updateRange() = 0;
        virtual void panBy(int distance) = 0;

    protected:
        // Pixels the pointer moved from the press, growing towards the low end of the axis.
        int dragDistance(int pixel) const;
        // Asks the engine to zoom the range: kind 0 the regular range, 1 the normalised one.
        void zoom(bool normalized, int delta, int position) const;
        FreqViewIntensityScale* scale;
    };

    class RegularSpectrumType : public SubType {
    public:
        using SubType::SubType;
        bool isActive() override;
        void beginDrag() override;
        double dragAnchorValue() override;
        void dragTo(int modifiers, int pixel, double anchor) override;
        void autoScroll(int distance) override;
        void wheelZoom(int modifiers, int delta, int pixel) override;
        void updateRange() override;
        void panBy(int distance) override;

        bool dragsExtraRange = false;

    private:
        // Stores a new top or extra range with its limits; false when nothing changed.
        bool store(bool extraRange, double value);
    };

    class NormalizedSpectrumType : public SubType {
    public:
        using SubType::SubType;
        bool isActive() override;
        double dragAnchorValue() override;
        void dragTo(int modifiers, int pixel, double anchor) override;
        void autoScroll(int distance) override;
        void wheelZoom(int modifiers, int delta, int pixel) override;
        void updateRange() override;
        void panBy(int distance) override;

    private:
        bool store(double range);
    };

    FreqViewIntensityScale(ScaleSession* session, MultiRhiWindow* pane, int windowId);
    ~FreqViewIntensityScale() override;

    // Keeps the strategy while it fits "normalizeSpectrum", else makes the fitting one.
    void chooseSubType();
    // After a change of the settings: the fitting strategy sets the range.
    void refresh();
    SubType* currentSubType() const { return subType.get(); }
    double hoverDecibels() const { return hoverLevel; }

    // GestureView.
    int gesturePanMode() override { return horizontal ? 2 : 3; }
    void gesturePanBy(int dx, int dy) override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    // RhiChildWindow.
    void onResize(int width, int height) override;

    // ScaleWindow.
    bool acceptsDrag(int modifiers, QPoint position) override;
    void fillHoverCursorInfo(HoverCursorInfo& record) override;
    void setHoverValueAt(QPoint position) override;
    void beginDrag() override;
    void dragTo(int modifiers, int position, double anchor) override;
    void autoScroll(int distance) override;
    void wheelZoom(int modifiers, int delta, int position) override;
    double dragAnchorValue() override;
    // The main window's context menu of the intensity scale.
    int contextMenuId() override { return 6; }
    void clearUICursor() override;
    void broadcastUICursor() override;
    void onUICursor(int flags, int row, double value, double level) override;

private:
    // The axis length for vertical positions: axisLength, or the window's height when 0.
    int verticalLength() const;

    std::unique_ptr<SubType> subType;
    double hoverLevel = 0.0;
};
