#pragma once

#include "Settings/Options/ToneGeneratorOptions.h"

#include <QEasingCurve>

#include <cstdint>
#include <vector>

// Glides the centre frequencies of the tone generator's resonance filters
// from node to node over a tone: a holding segment, then one eased transition
// in cents per further node. Times are fractions of the tone's length.
//
// Threads: one thread at a time (the generator's render thread, or the
// timeline view on the main thread, each with its own path).
class FormantInterpolator {
public:
    using Node = Options::ToneGeneratorOptions::Node;

    // The glide of one enabled filter: from startFrequency by cents.
    struct Transition {
        static Transition fromFrequencies(double f1, double f2);
        double frequencyAt(double progress) const;

        double startFrequency = 0.0;
        double cents = 100.0;
    };

    struct Segment {
        // A transition from node previous to node, starting at t0; without a
        // duration of its own it fills a share of the gap to tNext given by
        // the node's smoothness.
        void init(int count, const Node& previous, const Node& node, const FormantInterpolator& path,
            double t0, double tNext);
        // Holds the frequencies of the enabled rows of filters from time on.
        void initConstant(int count, const std::vector<Options::FilterParam>& filters,
            const std::vector<int32_t>& indices, double time);
        void getValues(FormantInterpolator& path, double time) const;

        uint8_t isStart = 1;
        double startTime = 0.0;
        double endTime = 0.0;
        QEasingCurve easing { QEasingCurve::BezierSpline };
        double duration = 1.0;
        double midTime = 0.5;
        double inverseDuration = 1.0;
        double progressOffset = 0.5;
        std::vector<Transition> entries;
    };

    // Rebuilds the path from the default node (its enabled rows are the ones
    // that move) and the nodes in ascending time.
    void startJob(const Node& defaultNode, const std::vector<Node>& nodes);
    // The default node's filters with the enabled ones at their frequencies
    // for time; unchanged when the path has no segment.
    const Node& getNodeAtTime(double time);

    // Frequency of enabled filter j in a filter list; 0 when it has no such row.
    double enabledFrequency(const std::vector<Options::FilterParam>& filters, int j) const;
    void setCurrentFrequency(int j, double frequency);

    // The transition length fraction and the curve control value for a
    // smoothness, within the curve bounds low and high.
    static void transitionAndEasing(
        double& fraction, double& control, double smoothness, double low, double high);

    const std::vector<int32_t>& enabledFilters() const { return m_enabledFilters; }
    const std::vector<Segment>& segments() const { return m_segments; }
    const Node& current() const { return m_current; }

private:
    std::vector<int32_t> m_enabledFilters;
    std::vector<Segment> m_segments;
    Node m_current;
};
