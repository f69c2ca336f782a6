#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// The lines of the vowel chart on which F2 = ratio x F1 for 31 musical intervals, with their
// names in English or German, kept as line equations in the chart's pixels (y downwards) for
// hit tests and for moving a dragged vowel onto a line. Every setGeometry rebuilds all lines.
//
// Threads: main thread only (the vowel chart's painting and mouse handling).
class IntervalLines {
public:
    explicit IntervalLines(double hitDistance);

    void setGeometry(int width, int height, int leftOffset, int yPixels, std::pair<double, double> xRange,
        std::pair<double, double> yRange, bool logScale, bool useEnglish);
    void rebuild();
    void addInterval(const char* english, const char* german, double ratio);

    // Index of the nearest line within hitDistance (the earlier one of equally near lines), else -1.
    int hitTest(int x, int y) const;
    // Moves the point to its foot on the line; false, leaving it, for an unknown index.
    bool projectOntoLine(int index, int& x, int& y) const;
    // True when there are no lines or the point is not below the first line; otherwise projects
    // the point onto the first line and returns false.
    bool keepAboveUnison(int& x, int& y) const;
    // Empty for an unknown index.
    std::string nameAt(int index) const;

    int lineCount() const { return static_cast<int>(names.size()); }
    // (a, b, c, invLength): the distance of (x, y) is invLength x |a x - b y + c|.
    const std::array<double, 4>& lineEquation(int index) const { return lineEquations[index]; }
    float ratioAt(int index) const { return ratios[index]; }

private:
    // A frequency axis mapping Hz to pixels, linear or in octaves, over a pixel length.
    struct FrequencyAxis {
        void set(bool logarithmic, int pixels, double minimum, double maximum);
        double unit(double frequency) const;
        double position(double frequency) const;

        bool logarithmic = true;
        double pixelLength = 100.0;
        double reference = 16.0;
        double centreUnit = 0.0;
        double pixelsPerUnit = 1.0;
    };

    int width = 0;
    int height = 0;
    FrequencyAxis xAxis;
    FrequencyAxis yAxis;
    std::pair<double, double> xRange { 0.0, 0.0 };
    std::pair<double, double> yRange { 0.0, 0.0 };
    int leftOffset = 0;
    double hitDistance;
    bool useEnglish = true;
    std::vector<float> ratios;
    std::vector<std::array<double, 4>> lineEquations;
    std::vector<std::array<double, 2>> slopeIntercepts;
    std::vector<std::string> names;
};
