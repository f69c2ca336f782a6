#pragma once

#include <memory>

class LaneWaveModel;

// The data source that a window's lane view models read (the document's lanes implement it).
// Threads: main thread only.
class LaneModelSource {
public:
    virtual ~LaneModelSource() = default;
    virtual int laneCount() const = 0;
    // A new model on this source.
    virtual std::unique_ptr<LaneWaveModel> createModel() = 0;
};
