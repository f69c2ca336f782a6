#pragma once

namespace Options {

class AnalyzerData;

// The time window of an analysis, entered as updates per second, as a duration in
// milliseconds or as the whole transform. Plain data of its owner's thread.
class WindowSizeCalculator {
public:
    enum Type { UpdatesPerSecond = 0, Milliseconds = 1, MaximumResolution = 2, Analyzer = 4 };

    static constexpr double kDefaultUpdatesPerSecond = 11.984;
    static constexpr double kDefaultFundamentalPeriodFactor = 3.0;
    static constexpr double kMinUpdatesPerSecond = 0.01;
    static constexpr double kMaxUpdatesPerSecond = 1000.0;

    WindowSizeCalculator() = default;
    virtual ~WindowSizeCalculator() = default;
    WindowSizeCalculator(const WindowSizeCalculator&) = default;
    WindowSizeCalculator& operator=(const WindowSizeCalculator&) = default;

    virtual void setWindowSizeType(int type);
    // Takes 0, 1 or 2; any other value changes nothing.
    virtual void trySetWindowSizeType(int type);

    void resetForAnalyzer();
    void assignFrom(const AnalyzerData& data);
    bool sameWindow(const WindowSizeCalculator& other) const;

    double getUpdatesPerSecond() const { return updatesPerSecond; }
    // Window length in samples, always even and at most maxSize.
    int getWindowSize(double sampleRate, int maxSize) const;

    void setUpdatesPerSecond(double value);
    void setWindowDurationMs(double ms);
    void setWindowValue(double value);
    double getWindowValue() const;

    int windowSizeType = UpdatesPerSecond;
    double updatesPerSecond = kDefaultUpdatesPerSecond;
    double fundamentalPeriodFactor = kDefaultFundamentalPeriodFactor;

    static bool isValidType(int type) { return type >= 0 && type <= MaximumResolution; }
    static double clampUpdatesPerSecond(double value);
};

} // namespace Options
