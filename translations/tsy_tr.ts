<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppNewDocumentDialogs</name>
    <message>
        <source>Edit file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V2 (~190 kbit/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V4 (~165 kbit/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V6 (~130 kbit/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockDriftGeneratorDialog</name>
    <message>
        <source>1280 x 720 (720p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920 x 1080 (1080p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840 x 2160 (4K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.264 (plays everywhere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rough estimates for a reference machine. The file is usually smaller than estimated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTrackOffsetDialog</name>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFormatDialog</name>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting from the decoded audio, not from %1 itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>%1%2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BiQuad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorentz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragging sets the selection. Unchecked: dragging moves the cursor, and you hold %1 to select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumericEditSpinBox</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Encoding compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting audio format…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtColorEditWidget</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtColorPropertyManager</name>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>no camera is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSettingsBase</name>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the audio line from which to record the analyzer input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  ·  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetSliderFrequencyDialog</name>
    <message>
        <source>Fundamental:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K: 3840x2160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d hours and %d minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>many components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuttall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman-Nuttall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman-Harris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bartlett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolph-Chebyshev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat-Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hann-Poisson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB to %2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumina2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de - female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de - male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>us - children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>us - female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>us - male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de – Brenkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de – Ludmoss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>experimental – Tovin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr – Bellaune-Tormis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr – Carvey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr – Duclerc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr – Lam Quoc Vien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it - Vardello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se – Ekvall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>us – Prestbury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tones of the planets&apos; orbital periods raised by octaves into the audible range, after the published tables of planetary tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>%1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live preview of the selected camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
