#pragma once

class Analyzer;
class FreqViewModelInput;
class SpectrogramData;

// The spectrogram model of a window, as its update thread drives it. All calls come from the
// update thread (or, in synchronous mode, from the thread that made the request); commitChanges runs
// with the analyzer's mutex held, setClean without it.
class FreqViewModelSpectrogram {
public:
    virtual ~FreqViewModelSpectrogram() = default;
    // The analyzer the columns are computed with; its mutex guards an update.
    virtual Analyzer& analyzer() = 0;
    // Computes the columns the request asks for and fills in its changed column range.
    virtual void commitChanges(FreqViewModelInput& request, bool final) = 0;
    // Clears the model's record of changed ranges after an update.
    virtual void setClean() = 0;
    virtual SpectrogramData& spectrogramData() = 0;
};
