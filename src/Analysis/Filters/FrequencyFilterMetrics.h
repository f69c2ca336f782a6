#pragma once

// Pixel metrics of the frequency bands drawn over the views, from the user-interface scale factor
// and the frame line width of the colour table.
// Threads: built once on first use (thread-safe); reinit and the getters run on the main thread.
class FrequencyFilterMetrics {
public:
    virtual ~FrequencyFilterMetrics() = default;

    static FrequencyFilterMetrics& instance();
    // Recomputes every value from the current scale factor and line width.
    void reinit();

    double lineWidth() const { return m_lineWidth; }
    double sliderLineWidth() const { return m_sliderLineWidth; }
    double sliderOverhang() const { return m_sliderOverhang; }
    double highlightLineWidth() const { return m_highlightLineWidth; }
    double tickHalfLength() const { return m_tickHalfLength; }
    double markSpacing() const { return m_markSpacing; }
    double gripReach() const { return m_gripReach; }

private:
    FrequencyFilterMetrics();

    double m_lineWidth = 0.0;
    double m_sliderLineWidth = 0.0;
    double m_sliderOverhang = 0.0;
    double m_highlightLineWidth = 0.0;
    double m_tickHalfLength = 0.0;
    double m_markSpacing = 0.0;
    double m_gripReach = 0.0;
};
