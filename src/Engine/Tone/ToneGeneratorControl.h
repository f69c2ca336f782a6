#pragma once

#include "Engine/Tone/ToneDispatcherObserver.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <functional>
#include <memory>

class AppEngineImplementation;
class DeviceOptionsManager;
class ToneGeneratorPlayer;

// The engine's control of the tone generator: its mode, its player, its current settings, and
// which player the tone-generator recorder records from.
// Threads: main thread only. Owns the generator player; the engine owns this object.
class ToneGeneratorControl : public ToneDispatcherObserver {
public:
    enum Mode { Off = 0, Preset = 1, Live = 2 };
    enum RecorderSource { GeneratorSource = 5, Channel0Source = 6, Channel1Source = 7 };
    using PlayerMaker = std::function<std::unique_ptr<ToneGeneratorPlayer>(DeviceOptionsManager&)>;

    explicit ToneGeneratorControl(AppEngineImplementation& engine);
    ~ToneGeneratorControl() override;
    ToneGeneratorControl(const ToneGeneratorControl&) = delete;
    ToneGeneratorControl& operator=(const ToneGeneratorControl&) = delete;

    // The tone generator's maker of its player; without one the generator cannot start.
    void setPlayerMaker(PlayerMaker maker) { m_maker = std::move(maker); }

    // False while the generator still sounds in the other mode, or when it has no player.
    // Mode 2 plays a copy of the current settings; mode 1 (the vowel chart's) plays the preset
    // that "vowelChartProfile" names (a copy of the current settings when no preset has that
    // name), at the frequency of the active document's focused note slider, or at
    // "vowelChartPlayFundamental" without one. Either copy takes the current node's resonances.
    bool start(int mode);
    void stop();
    // The current settings changed while the generator sounds: the copy it plays takes their
    // start and end frequencies, which it glides to (fromOptions), or their current node's
    // resonances, which it glides to (nodeOnly), or becomes a copy of them, which it crossfades
    // to. Nothing happens while it does not sound.
    void update(bool fromOptions, bool nodeOnly);
    // The fundamental of the tone sounding in mode 1; 0 when none sounds.
    double vowelFundamental();
    void record(bool stopIfRecording);
    void setRecorderSource(int kind);
    // The generator's gain for the output volume v.
    void applyOutputVolume(float v);

    void onToneAdding(int channel) override;
    void onToneRemoved(int channel, bool channelEmpty) override;

    // The current generator settings (the profile part "ToneGeneratorOptions").
    Options::ToneGeneratorOptions& settings() { return m_settings; }
    // What the player plays, faded by the engine's fade time ("fadeInOutTimeMs2"): made at each
    // start (see start) and changed by update. Kept apart from the current settings, which the
    // windows edit.
    const Options::ToneGeneratorOptions& playingSettings() const { return m_playing; }

    int mode() const { return m_mode; }
    ToneGeneratorPlayer* player() const { return m_player.get(); }

private:
    void loadPlayingCopy(int mode);
    void takeEngineFade();
    bool isSounding();

    AppEngineImplementation& m_engine;
    PlayerMaker m_maker;
    std::unique_ptr<ToneGeneratorPlayer> m_player;
    Options::ToneGeneratorOptions m_settings;
    Options::ToneGeneratorOptions m_playing;
    int m_mode = Off;
};
