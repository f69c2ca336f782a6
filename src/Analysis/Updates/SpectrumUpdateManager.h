#pragma once

#include "Core/Listeners/ListenerList.h"
#include "Analysis/Updates/SpectrumUpdateUIListener.h"

#include <QObject>

class SpectrumViewModel;

// Carries a new spectrum from the update thread to the main thread, where the model presents its
// newest finished spectrum before the listeners hear of it. Threads as SpectrogramUpdateManager;
// the model is not owned.
class SpectrumUpdateManager : public QObject {
    Q_OBJECT

public:
    explicit SpectrumUpdateManager(SpectrumViewModel& model);
    void addListener(SpectrumUpdateUIListener* listener) { m_listeners.add(listener); }
    void removeListener(SpectrumUpdateUIListener* listener) { m_listeners.remove(listener); }
    const ListenerList<SpectrumUpdateUIListener>& listeners() const { return m_listeners; }

signals:
    void updatedSpectrum();

private:
    void deliver();

    SpectrumViewModel& m_model;
    ListenerList<SpectrumUpdateUIListener> m_listeners;
};
