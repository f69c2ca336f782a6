#pragma once

// How one border drag turns a pane size into a ratio of Options::WindowLayout. Each strategy is a
// stateless singleton made on first use; B is the border allowance of 2 pixels, L a reference
// length of the layout and ratios are clamped to [0.1, 0.9].
//
// Threads: main thread only.

class WindowLayoutManager;
class TrevalonGraphView;
namespace Options {
class WindowLayout;
}

namespace KalventGraphViewStates {

class StateInfo {
public:
    StateInfo();
    virtual ~StateInfo() = default;
    StateInfo(const StateInfo&) = delete;
    StateInfo& operator=(const StateInfo&) = delete;

    // The pane size to use for a requested size; by default at least 18.
    virtual int clampSize(const TrevalonGraphView& view, int size) const;
    // Writes the record field that yields size; by default nothing.
    virtual void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const;

    static constexpr int borderAllowance = 2;
};

// Ratio size / L clamped to [0.1, 0.9], times L, truncated; 0 when L is below 1.
int clampToRatio(int size, int length);

class ResizeTimeRulerHeightInfo : public StateInfo {
public:
    static const ResizeTimeRulerHeightInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeWaveViewHeightXTimeYFreqInfo : public StateInfo {
public:
    static const ResizeWaveViewHeightXTimeYFreqInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeWaveViewHeightStackedInfo : public StateInfo {
public:
    static const ResizeWaveViewHeightStackedInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeAmbitusViewWidthInfo : public StateInfo {
public:
    static const ResizeAmbitusViewWidthInfo& instance();
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeAmbitusViewHeightInfo : public StateInfo {
public:
    static const ResizeAmbitusViewHeightInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeSecondarySpectrumWidthInfo : public StateInfo {
public:
    static const ResizeSecondarySpectrumWidthInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeSecondarySpectrumWidthHorzInfo : public StateInfo {
public:
    static const ResizeSecondarySpectrumWidthHorzInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeSecondarySpectrumHeightInfo : public StateInfo {
public:
    static const ResizeSecondarySpectrumHeightInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeSecondarySpectrumHeightHorzStackedInfo : public StateInfo {
public:
    static const ResizeSecondarySpectrumHeightHorzStackedInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeAuxPanelWidthInfo : public StateInfo {
public:
    static const ResizeAuxPanelWidthInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

class ResizeVideoHeightInfo : public StateInfo {
public:
    static const ResizeVideoHeightInfo& instance();
    int clampSize(const TrevalonGraphView& view, int size) const override;
    void storeRatio(
        const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const override;
};

} // namespace KalventGraphViewStates
