<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Konzept und Gestaltung</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Softwareentwicklung &amp;amp; Tests</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Bibliotheken und Module</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Lizenzbedingungen</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Unsere Lizenzbedingungen ansehen</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Die Lizenztexte der Software von Drittanbietern öffnen</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Transparenz: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Frequenzauflösung = Genauigkeit der Analyse&lt;/b&gt;&lt;br/&gt;Kleinster Unterschied in Hz, den die Analyse unterscheiden kann.&lt;br/&gt;&lt;b&gt;Achtung:&lt;/b&gt; Eine feinere Auflösung braucht mehr Rechenleistung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Frequenzauflösung des Spektrums&lt;/b&gt;&lt;br/&gt;Das Spektrum kann eine feinere Frequenzauflösung als das Spektrogramm verwenden, für genaue Messungen bei geringem Mehraufwand.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Format des Zeitfensters&lt;/b&gt;&lt;br/&gt;Wie das Zeitfenster des Spektrums eingegeben wird: als Aktualisierungen pro Sekunde, in Millisekunden oder als größte Dauer für die gewählte Frequenzauflösung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Zeitfenster des Spektrums&lt;/b&gt;&lt;br/&gt;Das Zeitfenster, aus dem jedes Spektrum berechnet wird. Mehr Aktualisierungen pro Sekunde ergeben eine feinere Zeitauflösung, aber eine gröbere Frequenzauflösung.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Dasselbe Zeitfenster für Spektrogramm und Spektrum verwenden. Abwählen, um das Fenster des Spektrums getrennt einzustellen.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Wird auf jeden Puffer angewendet, um den Leck-Effekt zu verringern.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Mittelungsdauer des Spektrums&lt;/b&gt;&lt;br/&gt;Das Spektrum wird bei Aufnahme und Wiedergabe über dieses gleitende Zeitfenster gemittelt, um Flackern zu verringern. Kürzere Dauern reagieren schneller, längere sind ruhiger.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Überlappung des Langzeitspektrums (LTAS)&lt;/b&gt;&lt;br/&gt;Spektren pro Sekunde, aus denen das mittlere Spektrum des gewählten Zeitbereichs berechnet wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Zeitfenster der Tonhöhenerkennung&lt;/b&gt;&lt;br/&gt;Die Fensterlänge in Samples, mit der tiefsten erkennbaren Tonhöhe. Längere Fenster erkennen tiefere Tonhöhen, reagieren aber langsamer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Tiefste Frequenz&lt;/b&gt;&lt;br/&gt;Die Tonhöhenerkennung übergeht Frequenzen unter diesem Wert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Höchste Frequenz&lt;/b&gt;&lt;br/&gt;Die Tonhöhenerkennung übergeht Frequenzen über diesem Wert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Mindestklarheit&lt;/b&gt;&lt;br/&gt;Eine erkannte Tonhöhe nur oberhalb dieser Klarheit annehmen. Höhere Werte ergeben weniger, aber verlässlichere Ergebnisse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Mindestintensität&lt;/b&gt;&lt;br/&gt;Eine Tonhöhe nur oberhalb dieses Pegels in dB erkennen, um schwache Signale und Hintergrundgeräusche zu übergehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Harmonischen Grundton bevorzugen&lt;/b&gt;&lt;br/&gt;Bei harmonischen Klängen den Grundton statt des lautesten Teiltons erkennen.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Profil verwalten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Profilauswahl&lt;/b&gt;&lt;br/&gt;Vordefinierte oder eigene Profile mit Einstellungen für einen Zweck, etwa Gesang, Sprache oder nicht harmonische Instrumente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Profile verwalten&lt;/b&gt;&lt;br/&gt;Eigene Profile neu laden, speichern, umbenennen oder löschen.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Aktualisierungen pro Sekunde</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Größte Frequenzauflösung</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analyse-Einstellungen</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Spektralanalyse</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 Punkte pro Transformation)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Auflösung des Spektrogramms:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Auflösung des Spektrums:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>FFT-Zeitfenster:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Zeitfenster koppeln</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Aktualisierungen / Sekunde (83 ms, 3680 Samples)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT-Fensterfunktion:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>LTAS-Überlappung:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Mittelung des Spektrums:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Tonhöhenerkennung</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>Aktualisierungen / Sekunde</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Zeitfenster der Tonhöhenerkennung:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Erkannter Frequenzbereich:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Mindestklarheit:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Mindestintensität:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Harmonischen Grundton bevorzugen</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Langzeitansicht&lt;/b&gt;&lt;br/&gt;Die Langzeitansicht zeigen: Spektrogramm und Tonhöhe.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Das Spektrogramm zeigt, wie sich die Intensitäten der Frequenzen im Lauf der Zeit ändern.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Die Grundtonhöhe im Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Die mittlere Grundfrequenz im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Die spektralen Spitzen im Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Die Klaviatur neben dem Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Die Notenansicht neben dem Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Das Spektrogramm hat eine senkrechte Frequenzachse und eine waagrechte Zeitachse.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Das Spektrogramm hat eine waagrechte Frequenzachse und eine senkrechte Zeitachse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Kurzzeitansicht&lt;/b&gt;&lt;br/&gt;Die Kurzzeitansicht zeigen: Spektrum, mittleres Spektrum und Tonhöhe.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Das Spektrum zeigt die Intensität jeder Frequenz an der aktuellen Zeitposition.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Die aktuelle Grundtonhöhe über dem Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Das ungefilterte Spektrum hinter dem gefilterten zeigen.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Die Resonanzkurve des Klanggenerators im Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Das mittlere Spektrum der Auswahl und der angehakten Marker zeigen.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Die Klaviatur neben dem Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Die Notenansicht neben dem Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Das Spektrum hat eine senkrechte Frequenzachse und eine waagrechte Intensitätsachse.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Das Spektrum hat eine waagrechte Frequenzachse und eine senkrechte Intensitätsachse.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Ein waagrechtes Spektrum unter dem Spektrogramm statt daneben zeigen.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Das geglättete Kurzzeitspektrum anzeigen.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Die mittleren Spektren der Auswahl und der angehakten Marker glätten.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Radius, über den die Kurve zum Glätten gemittelt wird.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Glättungsradius in Prozent des Grundtons.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Glättungsradius in Hz, unabhängig von der Tonhöhe.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Das Spektrum mit einem Verlauf füllen, der mit der Intensität verblasst.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Das Spektrum so skalieren, dass sein lautester Punkt bei 0 dB liegt.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Den Notennamen der aktuellen Tonhöhe in der Kurzzeitansicht zeigen.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Die Frequenz der aktuellen Tonhöhe in der Kurzzeitansicht zeigen.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Die Intensität der aktuellen Tonhöhe in der Kurzzeitansicht zeigen.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Die Note am Cursor auf der Klaviatur und in der Notenansicht hervorheben.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Jeden erkannten Teilton im Spektrum mit seiner Nummer beschriften (H1, H2 usw.).</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Langzeitansicht</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Mittlere Tonhöhe</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Generator-Resonanzen</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notenansicht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagrecht</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Kurzzeitansicht</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Ungefiltertes Spektrum</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Mittlere Spektren</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Unter dem Spektrogramm</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Geglättete Kurven</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Kurzzeitspektrum</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relativ (% der Tonhöhe)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Absolut (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Art des Spektrums</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Mit Verlauf füllen</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Spektrum normalisieren</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Anzeige von Tonhöhe und Cursortext</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notenname</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Aktuelle Note hervorheben</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Teiltöne beschriften</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Nur Umriss</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Umriss und einfarbige Füllung</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Gestapelte Füllung</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Füllung der Spitzen</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Analyseansicht</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustik</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
</context>
<context>
    <name>AppNewDocumentDialogs</name>
    <message>
        <source>Edit file</source>
        <translation>Datei bearbeiten</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV – unkomprimiert</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC – verlustfrei</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 – verlustbehaftet</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis – verlustbehaftet</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) – verlustbehaftet</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) – verlustfrei</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus – verlustbehaftet</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Bittiefe:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Bittiefe der exportierten Samples. Höher ist genauer.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>MP3-Kodierqualität. Eine höhere Bitrate bzw. eine kleinere V-Zahl ergibt bessere Qualität und eine größere Datei.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, bestes VBR)</translation>
    </message>
    <message>
        <source>V2 (~190 kbit/s)</source>
        <translation>V2 (~190 kbit/s)</translation>
    </message>
    <message>
        <source>V4 (~165 kbit/s)</source>
        <translation>V4 (~165 kbit/s)</translation>
    </message>
    <message>
        <source>V6 (~130 kbit/s)</source>
        <translation>V6 (~130 kbit/s)</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Ziel-Bitrate des Tons. Höher ergibt bessere Qualität und eine größere Datei.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompression:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>FLAC-Kompressionsstufe: höher ist kleiner, aber langsamer. Die Qualität ist immer verlustfrei.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 – am schnellsten</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 – Standard</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 – am kleinsten</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>Die Online-Hilfe von %1 ist zurzeit nicht erreichbar.&lt;br&gt;&lt;br&gt;Ein PDF des Handbuchs kann hier geladen werden: </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Bitte ziehen Sie das alte %1 in den Papierkorb.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Fokus / Zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Diese Kamera bietet keine einstellbaren Werte.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ClockDriftGeneratorDialog</name>
    <message>
        <source>1280 x 720 (720p)</source>
        <translation>1280 x 720 (720p)</translation>
    </message>
    <message>
        <source>1920 x 1080 (1080p)</source>
        <translation>1920 x 1080 (1080p)</translation>
    </message>
    <message>
        <source>3840 x 2160 (4K)</source>
        <translation>3840 x 2160 (4K)</translation>
    </message>
    <message>
        <source>H.264 (plays everywhere)</source>
        <translation>H.264 (läuft überall)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (kleinere Dateien)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Referenz für Taktdrift erzeugen</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Eine Referenzaufnahme, um die Taktdrift zwischen Geräten zu messen, die dasselbe Ereignis aufnehmen. Jede Sekunde hat ihre eigene Tonhöhe, und das Zifferblatt zeigt das genaue Einzelbild.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Länge der Aufnahme. Wählen Sie einen Wert oder geben Sie einen ein; Bruchteile sind erlaubt.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Abwählen, um nur die Klickspur zu erzeugen.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Bildgröße; das Layout skaliert mit der Höhe.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Bilder pro Sekunde; das Zifferblatt hat einen Strich pro Bild. Passen Sie sie an die gemessene Kamera an. Die Rundfunkraten stehen in der Liste.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 läuft überall. H.265-Dateien sind etwa halb so groß, brauchen unter Windows aber die HEVC-Erweiterungen; ohne H.265-Encoder wird H.264 verwendet.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Beginnt bei:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Wo Bild 0 im Clip beginnt; eine Standbildtafel füllt die Zeit davor. A/V-Versatz = Tonbeginn minus Videobeginn.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Abwählen für einen stummen Clip.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Wo die Sekunde-0-Marke in der Spur beginnt; Stille füllt die Zeit davor. A/V-Versatz = Tonbeginn minus Videobeginn.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Videodatei:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Audiodatei:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Erzeugungsdauer:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation>+ %1 Vorlauf</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Rough estimates for a reference machine. The file is usually smaller than estimated.</source>
        <translation>Grobe Schätzungen für einen Referenzrechner. Die Datei ist meist kleiner als geschätzt.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>Die Klickspur wird als 48-kHz-Mono-.wav in Gleitkomma gespeichert, mit einer verlustfreien Kopie im Clip.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>Die Klickspur wird als 48-kHz-Mono-.wav in Gleitkomma gespeichert.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Das Erzeugen dieser Datei dauert schätzungsweise etwa %1 und kann nicht angehalten werden.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Jetzt starten?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>Der Videogenerator ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Die Datei konnte nicht erzeugt werden. Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Farbe festlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Zum Bearbeiten klicken</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Aktuelle Breite</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Klicken, um %1 zu bearbeiten</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Farbe für %1 wählen</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Farbskalen-Editor</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Gewählte Farbskala</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Die aktuelle Farbskala wählen.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Die aktuelle Farbskala unter einem neuen Namen speichern.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Die aktuelle Farbskala löschen.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Das aktuelle Farbprofil schreibschützen, um versehentliches Ändern oder Löschen zu verhindern.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Verknüpfte Oberflächenfarben</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Angezeigter Dynamikbereich</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Grundrauschen:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Höhenschattierung</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Schattiertes Relief verwenden</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Stützpunkte</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Funktion verwenden:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glatt</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Obergrenze des Dynamikbereichs (Helligkeit)&lt;/b&gt;&lt;br/&gt;Intensitäten über diesem Wert werden in voller Helligkeit gezeigt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Angezeigter Dynamikbereich (Kontrast)&lt;/b&gt;&lt;br/&gt;Ein weiter Bereich zeigt laute und leise Teile zusammen; ein enger Bereich zeigt nur die lauteren Teile, mit mehr Kontrast.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Grundrauschen des Spektrums&lt;/b&gt;&lt;br/&gt;Erweitert das Spektrum um so viele dB unter den Dynamikbereich, dass sein Grundrauschen sichtbar bleibt. Spektrogramm und normalisiertes Spektrum sind davon nicht betroffen.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Das Spektrogramm wie eine Reliefkarte schattieren, mit der Intensität als Höhe.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Die Stützpunkte gleichmäßig über die Farbskala verteilen.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Klicken, um die Reihenfolge der Stützpunkte umzukehren.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Wie die Farben zwischen Stützpunkten übergehen: Keine (harte Kanten), Linear oder Glatt (kubisch).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Die Farbskala aus einer Funktion statt aus Stützpunkten erzeugen.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Funktion, die die Farbskala erzeugt.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Gamma-Exponent der erzeugenden Funktion. Werte unter 1 hellen die Farbskala auf, Werte über 1 dunkeln sie ab.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Phasenversatz der erzeugenden Funktion. Verschiebt die Farbskala entlang des Farbtonkreises.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Bereich, den die erzeugende Funktion abdeckt. Negative Werte kehren die Farbfolge um.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Linie der Wiedergabeposition</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linie des Zeitcursors</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Auswahllinie</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Leerer Hintergrund</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Ausgewählter Hintergrund</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Hintergrundlinie</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Spektrumlinie</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Spektrumfüllung</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Linie des ungefilterten Spektrums</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Linie des mittleren Spektrums</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Tonhöhenlinie</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Tonhöhentext</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Linie der Referenztonhöhe</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Intensitätslinie</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Linie der mittleren Tonhöhe</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Linie der Spitzen</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Linie der Resonanzkurve</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Linie der geglätteten Kurve</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Oszillogrammlinie</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Oszillogrammlinie stumm</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Zeitleiste Min/Max</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>Zeitleiste RMS</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Wellenform Min/Max</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>Wellenform RMS</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Hintergrund der Zeitleiste</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Hintergrund der Wellenform</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Hintergrund der Notenansicht</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Schrift der Notenansicht</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Schrift 2 der Notenansicht</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Notenregler</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Hintergrund der Beschriftung</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Hintergrund der Grundton-Beschriftung</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Beschriftungstext</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Normale Linie</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Oktavlinie</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Passende Linie</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Füllung der Größengriffe</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Füllung des aktiven Griffs</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Rahmen der Größengriffe</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Notengrenze</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Hervorgehobene Notengrenze</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Linealinie</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Resonanzlinie</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Rahmenlinie des Frequenzfilters</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Deaktivierter Frequenzfilter</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Text der Dateimarker</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Automatischer Marker</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Randlinie automatischer Marker</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Punktmarker</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Randlinie der Punktmarker</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Bereichsmarker</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Randlinie der Bereichsmarker</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Randlinie ausgewählter Marker</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Gruppentext der Markeransicht</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Gruppentext der Markeransicht (dunkler Modus)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Hintergrund der Skala</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Hintergrund der ausgewählten Skala</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Schrift der Skala</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Skalenstriche</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Mittellinie der Skala</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Zeitbereichsregler</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Fensterteiler</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Hintergrund des Vokaldiagramms</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Ungültiger Hintergrund des Vokaldiagramms</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Vokalhintergrund</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Cursorlinie</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Weiße Tasten</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Schwarze Tasten</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Tastentext</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Linie der Vibratofrequenz</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Linie des Vibratoumfangs</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Hintergrund Kurzzeit-Audio/EGG</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>EGG- und Audiolinie</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Linie der Ableitung</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Linie dEGG-Minimum</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Linie dEGG-Maximum</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Messlinie</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Linie des Kriteriumpegels</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Linie des CQ-Verlaufs</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Verlaufslinie dEGG-Minimum</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Verlaufslinie dEGG-Maximum</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analyseansicht</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Mono zu Stereo zusammenfügen</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Zwei Monodateien wählen, die zu einer Stereodatei zusammengefügt werden:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Linker Kanal:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Rechter Kanal:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Bitte wählen Sie Dateien mit derselben Abtastrate.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Inneres und äußeres Ende</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Einzelne Frequenz</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Periode plus Oktave</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Oberton</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Von Anfangs- zu Endfarbe</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Art des Bereichs</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Anzahl der Spuren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Farbart</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Anfangsfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Endfarbe</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Äußeres Ende</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Inneres Ende</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Innerer Anfang</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Äußerer Anfang</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Grundtonbereiche</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>„In Liste zeigen“ abwählen, um diese Kategorie aus der Liste der Notenansicht auszublenden.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>In Liste zeigen</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Schriften und Farben</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Schriften und Farben</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Taste hinzufügen</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Taste löschen</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Dateien in ihrem letzten Zeitbereich wieder öffnen</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Abgewählt: Dateien öffnen im anfänglichen Zeitbereich. Zoom und Verschiebung des Videos werden immer gemerkt.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Cache-Ordner</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Befehl wählen</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Cache-Ordner leeren</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Debug + Grafik</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Debug + Audio</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Debug + Gesten</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Debug + Alles</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Standard-Dateityp</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3-Kompressionsqualität</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Insane (320 kbit/s)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Extreme (200–240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standard (170–210 kbit/s)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Medium (150–180 kbit/s)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>Alle zusätzlichen Zeitskalen zeigen (für Wellenform, EGG, Vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Bildlaufart des Spektrogramms</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Seitenweise</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Knöpfe für die Ausrichtung des Spektrogramms zeigen</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Werkzeugleisten sind abtrennbar</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Symbolgröße der Werkzeugleisten</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Titel der Kontextmenüs zeigen</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>Der Cache-Ordner wurde geleert (einige Dateien, die in Gebrauch sind, können übrig bleiben).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Cache-Ordner (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Aufnahme nach so vielen Sekunden verwerfen</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Ungespeicherte Dateien ohne Rückfrage schließen</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Weblinks öffnen</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Weblinks beim Öffnen des Weblink-Dialogs automatisch einfügen</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Dateiexport</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Exportierte Dateien im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Ein Exportprofil (.tqshot) neben exportierten Bildern, Videos und Daten speichern (experimentell)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Werkzeugleiste des Vokaldiagramms zeigen</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Teiltonmatrix zeigen</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Harmonische Vokale zeigen</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Notennamen für f1/f2 zeigen</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Skalenmodus</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmisch</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Vokale abspielen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>Backend P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>Backend R</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>Audio-Backend</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Audioquellen pro Anwendung auflisten</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Ruhezustand bei Aufnahme und Wiedergabe verhindern</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Frequenzfilter</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Filtergröße</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Videoansicht bei der Aufnahme zeigen</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Hardware-Videodekodierung verwenden</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Zwischengespeicherte Bilder in Filmstreifen hervorheben</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Bilder, die der Videodecoder zum schrittweisen Bewegen im Speicher hält, werden in den Filmstreifen grün gezeichnet.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filter / Lineale</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Werkzeugleisten anpassen</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Verfügbare Elemente:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Aktuelle Werkzeugleiste:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Elemente von hier in die aktuelle Werkzeugleiste ziehen.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Elemente hier ablegen oder mit der Maus umordnen.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Werkzeugleisten sind abtrennbar</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Werkzeugleisten können vom Hauptfenster gelöst oder an seinen anderen Rändern angedockt werden.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Symbolgröße:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Bedienelemente der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>Die MIDI-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>EditTrackOffsetDialog</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Spurversatz anpassen</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Die zu verschiebenden Ströme anhaken. Zum Bearbeiten auf einen Wert „Beginnt bei“ klicken.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Jeden Strom bei null beginnen</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Jede Ausrichtung zurücknehmen, auch die des Imports, für jeden Strom, ob angehakt oder nicht.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Audiospuren automatisch ausrichten</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Die erste Audiospur per Kreuzkorrelation an der zweiten ausrichten, wie es „Zweite Audiospur hinzufügen“ tut. Braucht zwei Audiospuren.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Verschieben um</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Wie weit die angehakten Ströme verschoben werden.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Einheit des Betrags. Ein Wechsel rechnet den Betrag um.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Die angehakten Ströme auf der Zeitleiste früher setzen.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Die angehakten Ströme auf der Zeitleiste später setzen.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Mikrofonabstand</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Abstand zur Schallquelle:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>Wie weit das Mikrofon von der Aufnahmequelle entfernt stand.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Um diese Laufzeit früher setzen</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Die angehakten Ströme um die Zeit früher setzen, die der Schall für diese Strecke braucht.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Beginnt bei</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Wo dieser Strom auf der Zeitleiste beginnt, in der Einheit von „Verschieben um“. Negative Werte schneiden seinen Anfang ab. Zum Bearbeiten klicken.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>Videobilder</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Keine Datei ist geöffnet.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Haken Sie mindestens einen zu verschiebenden Strom an.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Jeder Strom ist angehakt; es bleibt keiner, gegen den sie sich verschieben ließen.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Der Versatz konnte nicht angepasst werden. Einzelheiten stehen im Protokoll.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>Das automatische Ausrichten wurde abgebrochen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Automatisch ausgerichtet: %1 beginnt jetzt %2 ms %3. Konfidenz %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>später</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>früher</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Die Audiospuren sind bereits ausgerichtet.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>Die beiden Audiospuren scheinen nicht zu korrelieren. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-Verlauf</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG-Wavegramm</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG-Wavegramm</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Kontaktquotient (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Schluss / dEGG-Max</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Öffnung / dEGG-Min</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Kleine Kurzzeit-EGG-Ansicht</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Kurzzeit-Audio / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Ableitung des Audiosignals</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elektroglottograph (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Ableitung des EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Cursorlinie</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG obenauf</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Audioverzögerung:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Gezeigte Perioden:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Angezeigte Polarität umkehren:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Glättungsradius:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Bestimmung des Kontaktquotienten</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>dEGG-Spitzen verwenden</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Kriteriumpegel:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramme</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Farbskala des EGG-Wavegramms:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Farbskala des dEGG-Wavegramms:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;EGG-Verlauf&lt;/b&gt;&lt;br/&gt;Den EGG-Verlauf zeigen: Kontaktquotient und Wavegramm im Zeitverlauf.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Das EGG-Signal als Wavegramm zeigen.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Das dEGG-Signal als Wavegramm zeigen.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Den Kontaktquotienten im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Die größten Schließgeschwindigkeiten im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Die größten Öffnungsgeschwindigkeiten im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Eine kleine Kurzzeit-EGG-Ansicht neben den Wavegrammen des EGG-Verlaufs zeigen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Kurzzeit-Audio / EGG&lt;/b&gt;&lt;br/&gt;Eine Kurzzeitansicht des Audio- und des EGG-Signals zeigen.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Die Wellenform des Audiosignals zeigen.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Die Ableitung der Audio-Wellenform zeigen.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Das EGG-Signal zeigen.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Die Ableitung des EGG-Signals (dEGG) zeigen.</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Das EGG-Signal in der Kurzzeitansicht über die Audio-Wellenform zeichnen.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Audioversatz, der die Verzögerung zwischen EGG und Mikrofon ausgleicht.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Wie viele Perioden die Kurzzeitansicht zeigt. Scrollen oder Zusammenziehen in der Ansicht ändert das ebenfalls.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Die angezeigte Polarität der Audio-Wellenform in der Kurzzeitansicht umkehren.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Die angezeigte Polarität des EGG-Signals in der Kurzzeitansicht umkehren.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Glättung des EGG-Signals vor der Berechnung der Ableitungen, in Prozent der Periodenlänge.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Glottisschluss und -öffnung aus den dEGG-Spitzen statt aus dem Kriteriumpegel bestimmen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Kriteriumpegel&lt;/b&gt;&lt;br/&gt;Das EGG-Signal gilt oberhalb dieses Pegels als geschlossen und darunter als offen.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Glättungsradius und Bestimmung des Kontaktquotienten auf ihre Standardwerte zurücksetzen.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Jetzt exportieren</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Ausgabe-Audiodatei</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Bearbeitete Datei (wie gespeichert)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Die bearbeitete Aufnahme genau so exportieren, wie der Befehl Speichern sie schreibt: ursprüngliche Geschwindigkeit, keine Wiedergabefilter.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Was Sie hören (wie abgespielt)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Den Ton so exportieren, wie Sie ihn hören, mit der aktuellen Wiedergabegeschwindigkeit und den Filtern.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>Zu exportierendes Audiodateiformat.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompression:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Den Ton jetzt exportieren.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Bitte geben Sie einen Ordner für den Audioexport an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>„%1“ ist in dieser Sitzung geöffnet und kann nicht durch den Export „Was Sie hören“ ersetzt werden.
Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>„%1“ ist in dieser Sitzung geöffnet und kann nicht durch einen Teilexport ersetzt werden.
Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Es ist keine Aufnahme zum Exportieren geöffnet.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Beim Export des Tons ist ein Fehler aufgetreten: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Dialog geöffnet lassen</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Diesen Dialog nach dem Export geöffnet lassen, um erneut exportieren zu können.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Per Tastenkürzel exportieren (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Kein Tastenkürzel festgelegt</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Export bestätigen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Die Datei „%1“ existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Ordner, in dem die exportierte %1 gespeichert wird.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Den Ausgabeordner suchen.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Ort der aktuellen Aufnahme verwenden</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>%1 im selben Ordner wie die aktuelle Aufnahme speichern.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Ordner beim Export öffnen</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Den Ausgabeordner nach dem Export öffnen.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Name der exportierten %1-Datei.</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Namen und Ort der Ausgabedatei wählen.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Namen der aktuellen Aufnahme verwenden</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Den Namen der aktuellen Aufnahme für die exportierte %1 verwenden.</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Ungültiger Ort</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Ungültiger Zielordner. Bitte wählen Sie einen Ordner in Ihren Dokumenten oder einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>Der Ausgabeordner kann nicht angelegt werden oder ist nicht beschreibbar:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>Der Dateiname darf weder „/“ noch „\“ enthalten und keinen Ordner benennen („.“, „..“).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Bitte geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Bitte wählen Sie einen anderen Ort, etwa Ihren Ordner Dokumente.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(kein Quellvideo)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (Quelle %2, %3-fache Geschwindigkeit)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Keyboard Shortcut</source>
        <translation>Per Tastenkürzel exportieren</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Einstellungen gespeichert. Drücken Sie jederzeit %1, um ein Bild aufzunehmen.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Mauszeiger in die Aufnahme einschließen</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Prüfen:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Exportbereich</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Ganzes Fenster</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Das ganze Programmfenster exportieren.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Mit Menü</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Die Menüleiste in den Export einschließen.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Gewählte Ansichten:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Nur die in der Liste unten gewählten Ansichten exportieren.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Wählen, welche Ansichten in den Export kommen.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Alle Ansichten wählen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Keine Ansicht wählen.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Größe des exportierten Bereichs in Pixeln.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Größe festlegen…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Das Fenster oder die gewählten Ansichten auf eine genaue Pixelgröße bringen.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Ort der aktuellen Aufnahme verwenden</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Ordner beim Export öffnen</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Namen der aktuellen Aufnahme verwenden</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Exportierter Zeitbereich</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Gewählter Bereich:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Sichtbarer Bereich:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Ganze Aufnahme:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Wie die Quelle:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Eigene Bildrate:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Dateityp des exportierten Bildes. PNG erhält jedes Pixel genau; JPEG- und WebP-Dateien sind kleiner.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Kompressionsqualität. Höher ist größer, aber schärfer.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Das Video jetzt exportieren.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Das Bild jetzt exportieren.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Ein Tastenkürzel einrichten, das ein Bild exportiert, ohne diesen Dialog zu öffnen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Ansicht als Video exportieren</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Jetzt exportieren</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Ausgabe-Videodatei</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Ausgabe-Bilddatei</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Für den Bildexport ist kein Tastenkürzel festgelegt.
Legen Sie eines unter Einstellungen &gt; Tastenkürzel &gt; %1 fest.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Bitte geben Sie einen Ordner für den Bildexport an.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Bitte wählen Sie einen zu exportierenden Fensterbereich.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>WebP-Bild</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI-Datei exportieren</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI-Export:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Nur Grundtonhöhe</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Grundton und Obertöne</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Tonhöhe auf die nächste Klaviertaste runden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI-Dateien (*.mid);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>MP3-Exportoptionen</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Bitrate (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Mittlere Bitrate. Höher ergibt bessere Qualität und eine größere Datei.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Bildschirmfoto von %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Bildschirmfoto-Profil öffnen</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>Die Datei %1 konnte nicht als Bildschirmfoto-Profil geöffnet werden.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>Das Bildschirmfoto-Profil %1 wurde angewendet, aber das Bild kann von dem abweichen, mit dem es gespeichert wurde:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportprofil</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Exportierter Zeitbereich</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Gewählter Bereich:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Sichtbarer Bereich:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Ganze Aufnahme:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Qualitätsvorgabe des Encoders. Höher ist größer, sieht aber besser aus.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Jetzt exportieren</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Ausgabe-Videodatei</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Bearbeitete Datei (wie gespeichert)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Das bearbeitete Video genau wie gespeichert exportieren: ursprüngliche Geschwindigkeit, keine Wiedergabefilter.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Was Sie hören (wie abgespielt)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>So exportieren, wie Sie es hören, mit der aktuellen Wiedergabegeschwindigkeit und den Filtern. Das Bild bleibt synchron.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Ausgabeauflösung. Vorgaben skalieren auf die Zielhöhe und behalten das Seitenverhältnis der Quelle.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Eigene Größe:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Eigene Ausgabegröße. Eine Größe mit anderem Seitenverhältnis als die Quelle erhält schwarze Balken, wird aber nie gestreckt.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Breite und Höhe tauschen (für Hochformat-Video)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Wie die Quelle:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Die eigene Bildrate des Quellvideos beibehalten.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Eigene Bildrate:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Ausgabe-Bildrate. Wählen Sie eine Vorgabe oder geben Sie eine ein, auch gebrochene Raten wie 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Tonspur einschließen</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Den bearbeiteten Ton in das exportierte Video einbetten.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Audiocodec der eingebetteten Spur: AAC (verlustbehaftet, kleinere Datei) oder ALAC (verlustfrei, größere Datei).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Bitrate der eingebetteten AAC-Tonspur (nicht bei verlustfreiem ALAC).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Das Video jetzt exportieren.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Die Online-Hilfe zu diesem Dialog öffnen.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Wie die Quelle</translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation>720p (HD)</translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation>1080p (Full HD)</translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation>2160p (4K)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (verlustbehaftet)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (verlustfrei)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Bitte geben Sie einen Ordner für den Videoexport an.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Es ist keine Aufnahme zum Exportieren geöffnet.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Diese Sitzung hat kein Video zum Exportieren.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Beim Export des Videos ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent (Quota) ist überschritten</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message and, in parentheses, why it happened.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileFormatDialog</name>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Converting from the decoded audio, not from %1 itself.</source>
        <translation>Es wird aus dem dekodierten Ton umgewandelt, nicht aus %1 selbst.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Format umwandeln</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Ändern in:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Bittiefe:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Kanalformat:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>In ein neues Dokument umwandeln:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>das Video</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>die zweite Audiospur</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>den Bearbeitungsverlauf</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Nur Audio – %1 wird nicht übernommen.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>die Notenregler</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Die Datei %1 wurde nach dem Öffnen von einem anderen Programm geändert. Ihr Audio lässt sich nicht mehr so lesen, wie es geöffnet wurde; das Dokument wird nicht gespeichert, solange es diese Datei liest.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Weblink öffnen</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Video wird erzeugt</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Zweite Audiospur hinzufügen</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Audiospuren automatisch ausrichten</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Daten werden exportiert</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i Sekunden</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i Minuten</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(noch %1)</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
    <message>
        <source>Reading audio tracks</source>
        <translation>Audiospuren werden gelesen</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Audiospuren werden ausgerichtet</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Fant</source>
        <translation>Fant</translation>
    </message>
    <message>
        <source>BiQuad</source>
        <translation>BiQuad</translation>
    </message>
    <message>
        <source>Cos</source>
        <translation>Cos</translation>
    </message>
    <message>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Filter Parameters</source>
        <translation>Filterparameter</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Bandbreiten zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Verstärkungen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Reglerbeschriftungen</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notenansicht</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Textanzeige</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Teiltöne beschriften</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Harmonische Vokale</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Statistikfeld</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG-Anzeige</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zeitachse zoomen</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Frequenzachse zoomen</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Intensitätsbereich zoomen</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Amplitudenbereich zoomen</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Bereich der Vibratofrequenz zoomen</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Bereich des Vibratoumfangs zoomen</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Video zoomen</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Anzahl der gezeigten Perioden ändern</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>In der Zeit scrollen</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Frequenzbereich verschieben</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Intensitätsbereich verschieben</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Amplitudenbereich verschieben</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Bereich der Vibratofrequenz verschieben</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Bereich des Vibratoumfangs verschieben</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Videobild verschieben</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Diese Geste hat hier keine Wirkung</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Waagrechtes Wischen</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Senkrechtes Wischen</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Wischen mit zwei Fingern</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Waagrechtes Zusammenziehen</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Senkrechtes Zusammenziehen</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Diagonales Zusammenziehen</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Zusammenziehen</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Hier wirkt nur waagrechtes Wischen</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Hier wirkt nur waagrechtes Zusammenziehen</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Hier wirkt nur senkrechtes Wischen</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Hier wirkt nur senkrechtes Zusammenziehen</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>%1 und %2 zoomen</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – unkomprimiert (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – verlustfreie Kompression (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – verlustbehaftete Kompression (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – verlustbehaftete Kompression (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Beim Speichern des Projekts ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Lineale</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Mittleres Spektrum</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Tastenkürzel für den Bildexport</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>FEHLER: Die Datei %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>FEHLER: Die Datei %1 konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Vokalbearbeitung beenden</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Lautstärke des Vokaldiagramms</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Die Zeichen mit der Maus verschieben.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG – verlustfrei</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG – verlustbehaftet</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP – verlustbehaftet</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Stille einfügen</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Video-Downloader aktivieren</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Ich habe diese Bedingungen verstanden und stimme ihnen zu</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Wenn Sie Weblinks zu Medieninhalten öffnen, installiert und startet %3 automatisch **YT-DLP**, ein externes Kommandozeilenprogramm von %1. Mit diesem Werkzeug lassen sich Audio- und Videodateien von [unterstützten Seiten]%2 herunterladen.

Wendo Software steht in keiner Verbindung zu yt-dlp und übernimmt keine Zusicherung oder Gewähr für dessen Verfügbarkeit, Funktion, Sicherheit oder Unbedenklichkeit. **Zu Ihrem Schutz** läuft yt-dlp in einer abgeschotteten Umgebung mit eingeschränktem Systemzugriff.

**Indem Sie fortfahren, erkennen Sie an und stimmen zu, dass:**

* Sie dieses Programm auf eigene Gefahr verwenden, insbesondere hinsichtlich möglicher Schäden am Computer, Datenverlust oder Sicherheitslücken.

* manche Video-Plattformen das Herunterladen von Inhalten in ihren Nutzungsbedingungen untersagen. Sie tragen die volle Verantwortung dafür, solche Bedingungen zu prüfen und einzuhalten sowie alle in Ihrem Rechtsraum geltenden Gesetze zu beachten.

* Wendo Software nicht für unmittelbare, mittelbare, zufällige, besondere oder Folgeschäden haftet, die aus Ihrer Nutzung von yt-dlp oder heruntergeladener Inhalte entstehen.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Systemsprache verwenden</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Eingangslautstärke für „%1“: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Pegelanzeige neu starten</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Linieneigenschaften – %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Farbe wählen…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Linienstärke:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Die Linienstärke in Pixeln festlegen</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Farbe für %1 wählen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Zweite Audiospur hinzufügen</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Audiodateien (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Diese Sitzung hat bereits eine zweite Audiospur:

    %1

%2 hinzuzufügen ersetzt sie samt ihrer Ausrichtung. Nur Rückgängig kann sie zurückholen.

Die zweite Spur ersetzen?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>Das Ausrichten wurde abgebrochen. Die Spur wurde hinzugefügt und beginnt am Anfang der Zeitleiste; richten Sie sie erneut aus oder entfernen Sie sie mit Rückgängig.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>Die Spur konnte nicht automatisch ausgerichtet werden: Die beiden Aufnahmen scheinen nicht zu korrelieren. Sie wurde am Anfang der Zeitleiste hinzugefügt. Mit Rückgängig entfernen Sie sie.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Die gewählte Audiodatei konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Andere Tabs schließen</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect-Projekt (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Bildschirmfoto-Profil (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Audio- oder Videodatei öffnen</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Das ist kein Tonaspect-Projekt (es hat keine project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>Dateien einer unerwartet beendeten Sitzung wurden nicht wieder geöffnet. Ihre ungespeicherten Aufnahmen und Änderungen wurden in diesen Ordner verschoben:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Durchsichtige Regler</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Hintergrundlinien zeichnen</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>Der Bildexport hat folgende Datei erstellt:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>Das Bild konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Der Ausgabeordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Beim Export des Videos ist ein Fehler aufgetreten:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Alle Marker ausblenden</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Alle Marker zeigen</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>Der Ton konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Dateiformat wird umgewandelt</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Soundfont für die Klavierwiedergabe wird geladen…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>Der Soundfont konnte nicht geladen werden, daher ist die Klavierwiedergabe aus.&lt;br/&gt;Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Tiefste Note</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Höchste Note</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Profilauswahl</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Anzahl der Notenregler</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Eingangslautstärke</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Tiefste Frequenz</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Höchste Frequenz</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Ausgangslautstärke</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Die Anzahl der festen Notenregler auf dem Bildschirm festlegen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Angezeigter Dynamikbereich (Kontrast): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Obergrenze des Dynamikbereichs (Helligkeit): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Gesamtlautstärke der Wiedergabe: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>Das Profil „%1“ wurde angewendet.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Drehwinkel des Videos</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Videoplatzierung</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Download wird vorbereitet…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>Das geladene Video konnte nicht im gewählten Ordner gespeichert werden.

Bitte prüfen Sie, ob der Ordner existiert und genug Platz frei ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Externe Komponente wird aktualisiert…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Die Komponente konnte nicht geladen werden, daher lassen sich keine Weblinks öffnen.&lt;br/&gt;Prüfen Sie, ob &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; erreichbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Eine zum Herunterladen nötige Komponente wird installiert…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Der Ordner konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>Der Ordner ist nicht beschreibbar:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>Die Datei existiert bereits und kann nicht entfernt werden:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Spuren</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Marker</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Noten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Kurzzeitansicht</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Langzeitansicht</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notenansicht</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Intensitätsskala des Spektrums</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Zeitskala des Spektrogramms</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Zeitskala der Zeitleiste</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Zusätzliche Zeitskala</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Datei-/Markerliste</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Amplitudenskala</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Kurzzeit-Audio / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Kleine Kurzzeit-EGG-Ansicht</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-Verlauf</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vibratoansicht</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Farblegende</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Spektrogramm-Marker</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Zeitleisten-Marker</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Video-Filmstreifen</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Videoansicht</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Inhalte kopieren</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Andere ausblenden</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle einblenden</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>Lokale Datei ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>&amp;Weblink öffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>&amp;Projekt öffnen…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>&amp;Zweite Audiospur hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>A&amp;lle speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>&amp;Audio exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>&amp;Video exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Bild &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Ansicht als Video e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>&amp;Daten exportieren…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>Projekt&amp;medien…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einfü&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Auf Auswahl zuschneiden</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Alles auswä&amp;hlen</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>&amp;Sichtbaren Bereich auswählen</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>Auswahl &amp;festlegen…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Auswahl &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>Z&amp;iehen wählt aus</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>Lautstärke &amp;normalisieren…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>&amp;Durch Stille ersetzen</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>S&amp;tille einfügen…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>&amp;Einblenden</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Aus&amp;blenden</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>&amp;Mono zu Stereo zusammenfügen</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Stereo in Mono aufteilen</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Format &amp;umwandeln…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Klanggenerat&amp;or öffnen…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>Auf Auswahl &amp;zoomen</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Ganz &amp;verkleinern</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>Z&amp;eitleiste</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Wellenform</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>V&amp;ideo</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>Klavia&amp;tur</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>&amp;Notenansicht</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Kurzzeit-Audio / &amp;EGG</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG-&amp;Verlauf</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Datei-/&amp;Markerliste</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Frequenz-Abklingdiagramm</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Vokal&amp;diagramm</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Lineal-/Filterliste</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Ü&amp;bungsfeld</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>Kl&amp;anggenerator</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>Fre&amp;quenzskala</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Intensitätsskala des Spektrums</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Zeitskala des Spektrogramms</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Zeitskala der Zeitleiste</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Zusätzliche Zeitskalen</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>&amp;Farblegende</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>V&amp;ollbild</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>Abstände der &amp;Spitzen festlegen</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>Spuren &amp;schneiden</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>&amp;Neuen Frequenzfilter hinzufügen</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>Alle Frequenzfilter &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>Alle Filter &amp;aktivieren</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>Alle Filter &amp;deaktivieren</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Echtzeit-Filter&amp;vorschau aktivieren</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>&amp;Filter dauerhaft anwenden</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>Nur gefilterte Frequenzen &amp;behalten (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>Gefilterte Frequenzen &amp;stummschalten (–)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>Filter aus mittlerem Spektrum &amp;erzeugen</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>&amp;Rechteckfilter verwenden</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>&amp;Formantfilter verwenden</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Filter-Antwort&amp;kurve im Spektrum zeigen</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>Lineale in allen Fenstern s&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>All&amp;e Lineale löschen</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>Lineal-/Filterliste &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>Marker &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Marker hinzufügen und &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Marker Daumen &amp;hoch hinzufügen</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Marker Daumen &amp;runter hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>Mittleres Spektrum auf Auswahl &amp;setzen</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Mittleres Spektrum &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>Mittleres Spektrum mit Auswahl s&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Zum &amp;vorigen Marker springen</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Zum &amp;nächsten Marker springen</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>Auf aktuellen Marker &amp;zoomen</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Au&amp;tomatische Marker zeigen</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>P&amp;unktmarker zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Be&amp;reichsmarker zeigen</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Marker im Spektro&amp;gramm zeigen</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Marker auf der Zeitleiste &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>Gewählte Marker zusa&amp;mmenführen</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>Marker l&amp;öschen</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>Alle Marker ab&amp;haken</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Marker aus Ordnerstruktur &amp;importieren</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>Marker e&amp;xportieren</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>&amp;Datei-/Markerliste zeigen</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>Gewählte Noten &amp;abspielen</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>Notenwiedergabe &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>Alle Noten ab&amp;wählen</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>Notenregler &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>All&amp;e Notenregler auswählen</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>Notenregler am Bildschirm &amp;fixieren</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Werkzeug zur Noten&amp;transkription verwenden</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>Notenregler an &amp;der Auswahl einfügen</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>Gewählte Notenregler &amp;löschen</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Notenregler gleichmäßig über die Auswahl &amp;verteilen</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>Notenregler nach Tonhöhe so&amp;rtieren</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>&amp;Unterton mit Grundton tauschen</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>&amp;Notenregler-Anordnung laden</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>Notenregler-Anordnung &amp;speichern</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Notenregler aus MIDI i&amp;mportieren</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>Notenregler als MIDI e&amp;xportieren</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>An &amp;den Anfang</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>A&amp;ufnehmen</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>A&amp;ns Ende</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>&amp;Video aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>&amp;Wiedergabe in Schleife</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>&amp;Letzte Aufnahme wiederholen</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>Profil &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>Profile &amp;verwalten…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>We&amp;rkzeugleisten anpassen…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>&amp;Untereinander anordnen</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>&amp;Nebeneinander anordnen</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>Aktuelles Fenster &amp;maximieren</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>Tab in anderen Bereich &amp;verschieben</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>In zweites Fenster &amp;duplizieren</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>Alle s&amp;chließen</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Alle außer aktivem sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>&amp;Schnelleinstieg zeigen</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>&amp;Fensteranordnung wählen</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Hilfe zu &amp;Trackpad-Gesten zeigen</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>&amp;Beispieldatei öffnen…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Support&amp;anfrage senden…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>&amp;Website des technischen Supports</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>An Klaviertönen einrasten</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>An spektralen Spitzen einrasten</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>Klaviatur setzt aktiven Notenregler</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Lineare Frequenzskala</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Logarithmische Frequenzskala</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Senkrechtes Spektrum</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Waagrechtes Spektrum</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Senkrechtes Spektrogramm</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Waagrechtes Spektrogramm</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Notennamen zeigen</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Frequenz zeigen</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Kreuz-Vorzeichen verwenden</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Durchsichtig zeichnen</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Hintergrundlinien zeichnen</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Kurzzeitansicht ein/aus</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Einfarbige Fläche</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Farbige Fläche</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Gestapelte Farben</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Einrasten von Cursor und Reglern ein/aus</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Langzeitansicht ein/aus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Aktuelle Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Aktuelle Ansicht verkleinern</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-Einstellungen</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analyse-Einstellungen</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Einstellungen der Analyseansicht</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Farbskalen-Einstellungen</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Skaleneinstellungen</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Reglereinstellungen</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Stille erneut einfügen</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Auf Fadenkreuz zentrieren</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Tastenkürzel für den Datenexport</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Bereichsmarker einfügen</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Markersuche</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Aktuellen Marker bearbeiten</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Dateibeschreibung der Marker bearbeiten</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Auf vorigen Marker zoomen</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Auf nächsten Marker zoomen</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Eine Seite vor</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Zum Dateianfang</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Zum Dateiende</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Eingangslautstärke erhöhen</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Eingangslautstärke verringern</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Ausgangslautstärke erhöhen</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Ausgangslautstärke verringern</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Spektrum normalisieren ein/aus</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Analyseanzeige aus</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Nur Spektrogramm zeigen</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Nur Spektrum zeigen</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Spektrogramm und Spektrum zeigen</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Klanggenerator abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Klanggenerator aufnehmen</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Knoten zum Resonanzpfad hinzufügen</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Knoten des Resonanzpfads löschen</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Fensteranordnung zurücksetzen</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Voriges Fenster</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Kurzzeitspektrum</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Geglättetes Kurzzeitspektrum</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Mittlere Langzeitspektren</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Geglättete mittlere Spektren</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Grundtonhöhe</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Ungefiltertes Spektrum</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Generator-Resonanzen</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Neues Lineal hier einfügen</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Frequenzfilter einfügen</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Spektrum normalisieren</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Teiltöne beschriften</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Textanzeige zeigen</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Unter dem Spektrogramm</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Kurzzeitansicht ausblenden</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Mittlere Tonhöhe</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektrale Spitzen</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Langzeitansicht ausblenden</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Alle Oktaven wiederholen</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Notenlinien und Schlüssel zeigen</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Aktueller Note folgen</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Grundtonbereiche bearbeiten</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Notenansicht ausblenden</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Klaviatur ausblenden</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Senkrechte Skalenbeschriftung verwenden</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Intensitätsskala ausblenden</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Zeitskala des Spektrogramms ausblenden</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Zeitskala der Zeitleiste ausblenden</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Zusätzliche Zeitskala ausblenden</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Frequenz festlegen</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>Zeitbereich dieses Reglers &amp;auswählen</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>Diesen Notenregler &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>Beschriftungsformat &amp;sperren</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Dieses Lineal löschen</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Frequenzskala ausblenden</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Generator-Resonanzen zeigen</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Resonanzen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Alle Knoten des Resonanzpfads löschen</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Teiltonmatrix zeigen</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Harmonische Vokale zeigen</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Logarithmische Skala</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Vokalpositionen bearbeiten</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Optionen des Vokaldiagramms öffnen…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Vokaldiagramm ausblenden</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Alle Marker anhaken</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Diesen Marker löschen</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Einträge fehlender Dateien entfernen</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Datei-/Markerliste ausblenden</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Symmetrische Anordnung + lineare Amplitude</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Symmetrische Anordnung + Amplitude in Dezibel</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Skyline-Anordnung + lineare Amplitude</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Skyline-Anordnung + Amplitude in Dezibel</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Amplitudenzoom zurücksetzen</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Amplitudenskala ausblenden</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Stereokanäle als getrennte Spuren zeigen</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Dieser Kanal ist Audio</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Dieser Kanal ist EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Diese Spur ausblenden</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Spurversatz anpassen</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Alle ausgeblendeten Spuren zeigen</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Hinzugefügte Audiospur entfernen</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Video-Filmstreifen</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Wellenform ausblenden</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Amplitudenskala der Zeitleiste</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Zeitleiste ausblenden</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Audio zeigen</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Ableitung des Audiosignals zeigen</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>EGG zeigen</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Ableitung des EGG zeigen</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>EGG-Tangente bei dEGG-Max zeigen</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>CQ-Methode: dEGG-Spitzen verwenden</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Kleine Kurzzeit-EGG-Ansicht zeigen</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Kurzzeit-Audio / EGG ausblenden</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Morph-Animation neu starten</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Kleine Kurzzeit-EGG-Ansicht ausblenden</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>EGG-Wavegramm zeigen</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>dEGG-Wavegramm zeigen</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Kontaktquotient zeigen</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Schluss / dEGG-Max zeigen</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Öffnung / dEGG-Min zeigen</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>EGG-Verlauf ausblenden</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Frequenz zeigen</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Umfang zeigen</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Einzelne Schwingungen zeigen</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Vibratoansicht ausblenden</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Farblegende ausblenden</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Spektrogramm-Marker ausblenden</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Zeitleisten-Marker ausblenden</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Video-Filmstreifen ausblenden</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Video maximieren</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Bild spiegeln</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Ausrichtung zurücksetzen</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Rahmen an Video anpassen</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Video-Filmstreifen</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Videoansicht ausblenden</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Lineale kopieren</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Filter kopieren</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Regler kopieren</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Alle Frequenzelemente kopieren</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Marker kopieren</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Alle Überlagerungen kopieren</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Nur Audio kopieren</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>A&amp;lle speichern</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>A&amp;udio exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>&amp;Video exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>&amp;Bild exportieren…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Ansicht als Video e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>&amp;Daten exportieren…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Auf Auswahl zuschneiden</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Marker aus Ordnerstruktur &amp;importieren</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>Marker e&amp;xportieren</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Notenregler aus MIDI i&amp;mportieren</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>Notenregler als MIDI e&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>Werkzeugleisten &amp;anpassen…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Eine neue Aufnahme anlegen.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Eine vorhandene Audiodatei öffnen.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Eine Mediendatei über einen Weblink öffnen.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Ein gespeichertes Projekt öffnen.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Eine zweite Aufnahme derselben Aufnahmesitzung laden und an dieser ausrichten. Ersetzt die zweite Spur, falls schon eine vorhanden ist.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Die aktuelle Aufnahme speichern.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Die aktuelle Aufnahme unter neuem Namen speichern.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Alle geänderten Aufnahmen speichern.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Die aktuelle Datei schließen.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Den Ton der Aufnahme oder der Auswahl in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Das Video mit dem bearbeiteten Ton in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Die aktuelle Ansicht als Bilddatei speichern.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Die Ansicht als Videodatei exportieren.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Gewählte Analysedaten in eine Tabelle exportieren.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Die Mediendateien dieser Sitzung zeigen und wo sie gespeichert sind.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Das Programm beenden (fragt nach dem Speichern ungespeicherter Dateien).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Die letzte Aktion rückgängig machen.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Die Auswahl in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Den Inhalt der Zwischenablage an der aktuellen Position einfügen.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Die aktuelle Auswahl löschen.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Den ganzen Inhalt der Aufnahme löschen.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Nur den gewählten Teil der Aufnahme behalten.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Die ganze Aufnahme auswählen.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Den gerade sichtbaren Zeitbereich auswählen.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Genaue Anfangs- und Endzeiten der Auswahl angeben.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Die aktuelle Auswahl aufheben.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Wenn angehakt, setzt Ziehen die Auswahl, statt den Cursor zu bewegen.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Die Lautstärke so anpassen, dass der Dynamikbereich am besten genutzt wird.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Den gewählten Ton durch Stille ersetzen.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>An der Cursorposition eine Stille einfügen.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Die Lautstärke über die Auswahl allmählich erhöhen.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Die Lautstärke über die Auswahl allmählich verringern.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Den gewählten Ton umkehren, sodass er rückwärts spielt.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Zwei Monodateien zu einer Stereodatei zusammenfügen.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Getrennte Dateien für den linken und den rechten Kanal anlegen.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Den Ton als neues Dokument in eine andere Abtastrate, Bittiefe oder Kanalzahl umwandeln.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Den Klanggenerator öffnen.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Die Vergrößerung um die Cursorposition erhöhen.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Die Vergrößerung um die Cursorposition verringern.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Die Ansicht so anpassen, dass die ganze Auswahl zu sehen ist.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Verkleinern, bis die ganze Aufnahme zu sehen ist.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Die Zeitleiste zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Die Wellenform zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Die Videoansicht zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Die Klaviatur zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Die Notenansicht zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Die Statusleiste zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Die Vibratoansicht zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Die Ansicht Kurzzeit-Audio / EGG zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Den EGG-Verlauf zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Die Datei-/Markerliste zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Das Frequenz-Abklingdiagramm zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Das Vokaldiagramm zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Das Statistikfeld zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Die Lineal-/Filterliste zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Das Übungsfeld zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Den Klanggenerator zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Die Frequenzskala zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Die Intensitätsskala des Spektrums zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Die Zeitskala des Spektrogramms zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Die Zeitskala der Zeitleiste zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Die Zeitskalen der Wellenform, des EGG-Verlaufs und der Vibratoansicht zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Die Farblegende des Spektrogramms zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Den Vollbildmodus ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Die Abstände zwischen den Spitzen der Spuren festlegen.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Die Spuren an der aktuellen Auswahl schneiden.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Einen neuen Frequenzfilter hinzufügen.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Alle Frequenzfilter entfernen.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Alle Frequenzfilter aktivieren.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Alle Frequenzfilter deaktivieren.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Die Wirkung der Filter bei der Wiedergabe in Echtzeit vorhören.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Die Filter dauerhaft auf den Ton anwenden.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Nur die Frequenzen in den gefilterten Bereichen behalten und alles andere stummschalten.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Die Frequenzen in den gefilterten Bereichen stummschalten und alles andere behalten.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Frequenzfilter aus dem mittleren Spektrum erzeugen.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Scharfkantige, rechteckige Filterformen verwenden.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Weich auslaufende, formantähnliche Filterformen verwenden.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Den Frequenzgang der aktuellen Filter im Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Die Positionen der Lineale in allen Fenstern abgleichen.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Alle Lineale entfernen.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>An der aktuellen Position einen Marker hinzufügen.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Einen Marker hinzufügen und zum Bearbeiten öffnen.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Einen Daumen-hoch-Marker hinzufügen.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Einen Daumen-runter-Marker hinzufügen.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Die aktuelle Auswahl als Bezug des mittleren Spektrums verwenden.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Den Bezug des mittleren Spektrums zurücksetzen.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Das mittlere Spektrum mit der aktuellen Auswahl abgleichen.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Zum vorigen Marker gehen.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Zum nächsten Marker gehen.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Auf den aktuellen Marker zoomen.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Die automatischen Marker jedes aufgenommenen Abschnitts zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Die Punktmarker zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Die Bereichsmarker zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Die Marker aller Arten zeigen.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Die Marker im Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Die Marker auf der Zeitleiste zeigen.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Die gewählten Marker zu einem zusammenführen.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Die gewählten Marker löschen.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Alle Marker abhaken und ihre Überlagerungen aus dem Spektrum entfernen.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Die Mediendateien eines Ordners und seiner Unterordner importieren.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Die Marker in einer Textdatei speichern.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Alle gewählten Notenregler und Klaviertasten abspielen.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Die Wiedergabe der gewählten Noten beenden.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Alle Noten auf der Klaviatur und alle Notenregler abwählen.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Die Notenregler zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Alle Notenregler auswählen.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Die Notenregler am Bildschirm fixieren, statt sie auf der Zeitleiste zu platzieren.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Das Werkzeug zur Notentranskription einschalten.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Einen Notenregler an der Cursorposition oder über die Auswahl anlegen.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Die gewählten Notenregler löschen.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Den gewählten Notenreglern über die Auswahl dieselbe Breite geben.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Die gewählten Notenregler nach Tonhöhe sortieren.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Den tiefsten Unterton zum neuen Grundton machen.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Eine gespeicherte Notenregler-Anordnung laden.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Die aktuelle Notenregler-Anordnung speichern.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Die Noten einer MIDI-Datei als Notenregler-Anordnung importieren.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Die Notenregler-Anordnung als MIDI-Noten exportieren.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Zum Anfang der Auswahl oder der Aufnahme springen.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Die Wiedergabe der aktuellen Aufnahme starten.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Aufnahme und Wiedergabe beenden.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Aufnahme und Analyse starten.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Zum Ende der Auswahl oder der Aufnahme springen.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Video von der Kamera zusammen mit dem Ton aufnehmen.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Die Wiedergabe der Auswahl fortlaufend wiederholen.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Den zuletzt aufgenommenen Abschnitt erneut abspielen.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Die aktuellen Einstellungen als benanntes Profil speichern.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Die gespeicherten Profile ordnen und bearbeiten.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Wählen, welche Knöpfe in den Werkzeugleisten erscheinen.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Die Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Fenster in waagrechten Reihen anordnen.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Fenster in senkrechten Spalten anordnen.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Das aktive Fenster maximieren.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Den aktuellen Tab in den anderen Fensterbereich verschieben.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Die Auswahl zum Vergleich in einem neuen Fenster öffnen.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Alle geöffneten Dateien schließen.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Alle Dateien außer der aktuellen schließen.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Die Hilfethemen öffnen.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Die Schnelleinstiegsanleitung zeigen.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Zwischen Oberflächenanordnungen wählen.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Beim Zusammenziehen oder Wischen auf dem Trackpad eine Anleitung auf dem Bildschirm zeigen.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Die Übersetzung der Benutzeroberfläche bearbeiten.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Die Übersetzung der aktuellen Sprache neu laden.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Eine Beispielaufnahme öffnen.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Eine Supportanfrage mit Diagnosedaten senden.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Die Website des technischen Supports besuchen.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Nach Softwareupdates suchen.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Programmversion und Lizenzinformationen zeigen.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Cursor und Notenregler an temperierten Tönen einrasten lassen.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Cursor und Notenregler an spektralen Spitzen einrasten lassen.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Ein Druck auf eine Klaviertaste setzt die Frequenz des aktiven Notenreglers.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Eine lineare Frequenzskala verwenden.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Eine logarithmische Frequenzskala verwenden.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Das Spektrum mit senkrechter Frequenzachse zeigen.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Das Spektrum mit waagrechter Frequenzachse zeigen.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Das Spektrogramm mit senkrechter Frequenzachse zeigen.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Das Spektrogramm mit waagrechter Frequenzachse zeigen.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Die Notenregler mit ihrem Notennamen beschriften.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Die Notenregler mit ihrer Frequenz beschriften.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Kreuz (♯) statt B (♭) verwenden.</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Die Notenregler durchsichtig zeichnen.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Die Linien der temperierten Töne im Hintergrund zeichnen.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Die Kurzzeitansicht zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Das Spektrum als Punkte zeichnen.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Das Spektrum als Linie zeichnen.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Das Spektrum als einfarbige Fläche zeichnen.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Das Spektrum als farbige Fläche zeichnen.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Das Spektrum als gestapelte Farben zeichnen.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Das Einrasten von Cursor und Notenreglern ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Die Langzeitansicht zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Marker und Dateien durchsuchen.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Die Ansicht oder Skala unter dem Mauszeiger vergrößern.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Die Ansicht oder Skala unter dem Mauszeiger verkleinern.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Die Audio-Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Die Geräteeinstellungen öffnen.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Die Analyse-Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Die Einstellungen der Analyseansicht öffnen.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Die Farbskalen-Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Die Skaleneinstellungen öffnen.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Die Reglereinstellungen öffnen.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>An der Cursorposition eine Stille der Standardlänge einfügen.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Die Ansicht so scrollen, dass der Cursor in der Mitte steht.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Zwischen Englisch und der gewählten Sprache wechseln.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Die Analysedaten mit den Einstellungen des letzten Datenexports exportieren.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Einen Bereichsmarker für die aktuelle Auswahl hinzufügen.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Den Text des aktuellen Markers bearbeiten.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Die Dateibeschreibung der Aufnahme bearbeiten.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Auf den vorigen Marker zoomen.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Auf den nächsten Marker zoomen.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Einen Bildschirm zurückgehen.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Den Cursor zurückbewegen.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Den Cursor vorwärtsbewegen.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Einen Bildschirm vorgehen.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Den Cursor an den Anfang der Aufnahme setzen.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Den Cursor an das Ende der Aufnahme setzen.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Die Eingangslautstärke erhöhen.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Die Eingangslautstärke verringern.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Die Ausgangslautstärke erhöhen.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Die Ausgangslautstärke verringern.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Das Spektrum so skalieren, dass sein lautester Punkt oben anstößt.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Spektrogramm und Spektrum ausblenden.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Nur das Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Nur das Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Spektrogramm und Spektrum nebeneinander zeigen.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Dieses Einstellungsprofil laden.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Den Klanggenerator abspielen.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Den Klanggenerator anhalten.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Die Ausgabe des Klanggenerators aufnehmen, samt Klaviatur, Notenreglern und Vokaldiagramm.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Knoten zum Resonanzpfad hinzufügen.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Den gewählten Knoten des Resonanzpfads löschen.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Die Standard-Fensteranordnung wiederherstellen.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Zum nächsten Fenster wechseln.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Zum vorigen Fenster wechseln.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Das Spektrum an der Cursorposition zeigen.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Eine geglättete Fassung des Spektrums an der Cursorposition zeigen.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Das mittlere Spektrum der Auswahl und der angehakten Marker zeigen.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Geglättete Fassungen der mittleren Spektren zeigen.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Die Grundtonhöhe im Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Das ungefilterte Spektrum hinter dem gefilterten zeigen.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Die Resonanzkurve des Klanggenerators im Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>An dieser Position ein Frequenzlineal einfügen.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>An dieser Position einen Frequenzfilter einfügen.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Die Teiltöne im Spektrum beschriften.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Die Zahlenwerte an der Cursorposition zeigen.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Die Klaviatur neben dem Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Die Notenansicht neben dem Spektrum zeigen.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Das Spektrum mit waagrechter Frequenzachse unter dem Spektrogramm statt daneben zeigen.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Die Kurzzeitansicht ausblenden.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Das Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Die erkannte Grundfrequenz im Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Die mittlere Grundfrequenz im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Die spektralen Spitzen im Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Die Resonanzen des Klanggenerators im Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Die Langzeitansicht ausblenden.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Die Notenbereiche in allen Oktaven zeigen.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Die Notenlinien und den Schlüssel zeigen.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Die Note der erkannten Grundtonhöhe hervorheben.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Die Bereiche der Grundfrequenz bearbeiten.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Die Notenansicht ausblenden.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Die Klaviatur ausblenden.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Die Skalenbeschriftung senkrecht drehen.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Die Intensitätsskala des Spektrums ausblenden.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Die Zeitskala des Spektrogramms ausblenden.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Die Zeitskala der Zeitleiste ausblenden.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Die zusätzlichen Zeitskalen ausblenden.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Die Frequenz dieses Notenreglers festlegen.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Den Zeitbereich dieses Notenreglers auswählen.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Diesen Notenregler löschen.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Das aktuelle Beschriftungsformat für diesen Notenregler beibehalten.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Dieses Lineal löschen.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Die Frequenzskala ausblenden.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Die Resonanzkurve des Klanggenerators zeigen.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Die Resonanzen auf ihre Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Alle Knoten des Resonanzpfads löschen.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Die Teiltonmatrix zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Die harmonischen Vokale zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Im Vokaldiagramm eine logarithmische Frequenzskala verwenden.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Das Seitenverhältnis des Vokaldiagramms beim Ändern der Fenstergröße beibehalten.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Den Zoom des Vokaldiagramms zurücksetzen.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Die Positionen der Vokale im Diagramm bearbeiten.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Die Frequenzbereiche und die übrigen Einstellungen des Vokaldiagramms bearbeiten.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Das Vokaldiagramm ausblenden.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Alle Marker zum Vergleich anhaken.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Den Ordner öffnen, der diese Datei enthält.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Diesen Marker löschen.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Die Listeneinträge entfernen, deren Dateien nicht mehr existieren.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Die Datei-/Markerliste ausblenden.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>An dieser Position ein Amplitudenlineal einfügen.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Die Wellenform symmetrisch mit linearer Amplitudenskala zeichnen.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Die Wellenform symmetrisch mit Amplitudenskala in Dezibel zeichnen.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Die Wellenform als Skyline mit linearer Amplitudenskala zeichnen.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Die Wellenform als Skyline mit Amplitudenskala in Dezibel zeichnen.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Den Amplitudenzoom zurücksetzen.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Die Amplitudenskala ausblenden.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Den linken und den rechten Kanal als getrennte Spuren zeigen.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Den Kanal dieser Bahn als Audiosignal kennzeichnen. Wird mit der Datei gespeichert.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Den Kanal dieser Bahn als EGG-Signal kennzeichnen. Wird mit der Datei gespeichert.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Diese Spur ausblenden.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Die Spuren zeitlich gegeneinander verschieben.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Alle ausgeblendeten Spuren zeigen.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Die hinzugefügte Audiospur aus der Sitzung entfernen.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Die Bilder des Videos als kleine Bilder unter der Wellenform zeigen.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Die Wellenform ausblenden.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Die Amplitudenskala der Zeitleiste zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Die Bilder des Videos als kleine Bilder unter der Zeitleiste zeigen.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Die Zeitleiste ausblenden.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Die Wellenform des Audiosignals zeigen.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Die Ableitung der Audio-Wellenform zeigen.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Das EGG-Signal zeigen.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Die Ableitung des EGG-Signals (dEGG) zeigen.</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Die Tangente an das EGG-Signal beim dEGG-Maximum zeigen.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Den Kontaktquotienten aus den dEGG-Spitzen berechnen.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Die kleine Kurzzeit-EGG-Ansicht zeigen oder ausblenden.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Die Ansicht Kurzzeit-Audio / EGG ausblenden.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Die Morph-Animation neu starten.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Die kleine Kurzzeit-EGG-Ansicht ausblenden.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Das EGG-Signal als Wavegramm zeigen.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Das dEGG-Signal als Wavegramm zeigen.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Den Kontaktquotienten im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Die größten Schließgeschwindigkeiten im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Die größten Öffnungsgeschwindigkeiten im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Den EGG-Verlauf ausblenden.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Die Vibratofrequenz zeigen.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Den Vibratoumfang zeigen.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Die einzelnen Vibratoschwingungen zeigen.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Die Vibratoansicht ausblenden.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Die Farblegende ausblenden.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Die Marker im Spektrogramm ausblenden.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Die Marker auf der Zeitleiste ausblenden.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Den Video-Filmstreifen unter der Wellenform ausblenden.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Den Video-Filmstreifen unter der Zeitleiste ausblenden.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Das Live-Kamerabild in der Videoansicht zeigen, ohne aufzunehmen.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Das Video allein zeigen, über den ganzen Analysebereich.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Das Video um 90 Grad gegen den Uhrzeigersinn drehen.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Das Video um 90 Grad im Uhrzeigersinn drehen.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Das Video waagrecht spiegeln. Die aufgenommene Datei wird nicht geändert.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Drehung und Spiegelung des Videos aufheben.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Den Zoom des Videos zurücksetzen.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Den Rahmen auf die Größe des Videos bringen.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Ein Bild zurückgehen.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Ein Bild vorgehen.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>10 Sekunden zurückspringen.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>10 Sekunden vorspringen.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Die Bilder des Videos als kleine Bilder unter der Wellenform und der Zeitleiste zeigen.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Die Videoansicht ausblenden.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Die Lineale in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Die Frequenzfilter in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Die Notenregler in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Alle Lineale, Frequenzfilter und Notenregler in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Die Marker in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Alle Überlagerungen in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Nur den Ton der Auswahl kopieren, ohne Marker, Regler oder Video.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Einträge für Dateien, die nicht mehr auf dem Datenträger existieren</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Einträge, die nicht geöffnet wurden seit über</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Einträge mit Markern oder Notizen behalten</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Markerverlauf aufräumen</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tagen</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 Tagen</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monaten</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 Jahren</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 Jahren</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>Der Markerverlauf enthält &lt;b&gt;%1&lt;/b&gt; Dateien (%2 mit Markern oder Notizen) und belegt &lt;b&gt;%3&lt;/b&gt; auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Wählen Sie, was entfernt werden soll, und klicken Sie dann auf &lt;b&gt;Berechnen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Keine Einträge passen, es gibt also nichts zu entfernen.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>Entfernt &lt;b&gt;%1&lt;/b&gt; von %2 Einträgen.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>%1 Einträge aus dem Markerverlauf entfernen?

Ihre Marker und Notizen werden endgültig gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>%1 Einträge entfernt.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>%1 freigegeben.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Konzertflügel</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Helles Klavier</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrischer Flügel</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>E-Piano 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>E-Piano 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Chromatisches Schlagwerk</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Spieldose</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orgeln</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Zugriegelorgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tango-Akkordeon</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Gitarren</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Akustikgitarre (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Akustikgitarre (Stahl)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarren-Flageolett</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Bässe</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustischer Bass</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap-Bass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap-Bass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth-Bass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth-Bass 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Streicher</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Streicher-Tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Streicher-Pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchesterharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Streicherensemble 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Streicherensemble 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Synth-Streicher 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Synth-Streicher 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chor „Aah“</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Stimme „Ooh“</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synth-Stimme</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Blechbläser</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Waldhorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläsersatz</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Synth-Blech 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Synth-Blech 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Rohrblatt</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Flöten</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Geblasene Flasche</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Synth-Lead</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (Rechteck)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (Sägezahn)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (Calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (Chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (Charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (Stimme)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (Quinten)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (Bass + Lead)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Synth-Pad</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (New Age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (Polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (Chor)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (gestrichen)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallisch)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (Halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (Sweep)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Synth-Effekte</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (Regen)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (Soundtrack)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (Kristall)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (Atmosphäre)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (Helligkeit)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (Kobolde)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (Echos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (Sci-Fi)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Ethno</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Perkussiv</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steeldrums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodische Tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synth-Trommel</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Rückwärts-Becken</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Geräuscheffekte</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Dragging sets the selection. Unchecked: dragging moves the cursor, and you hold %1 to select.</source>
        <translation>Ziehen setzt die Auswahl. Abgewählt: Ziehen bewegt den Cursor, und zum Auswählen halten Sie %1.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Das Fadenkreuz in jeder Ansicht unter der Maus zeigen. Abgewählt: nur in der Kurzzeitansicht und den Skalen.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Eine senkrechte Linie durch die Zeitposition des Cursors zeigen, wenn das Fadenkreuz sichtbar ist.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Eine waagrechte Linie durch die Frequenz des Cursors zeigen, wenn das Fadenkreuz sichtbar ist.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Auf Intensitätsachsen wie der des Spektrums eine waagrechte Linie durch den Intensitätswert des Cursors zeigen.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Den Zeitbereich der Spektrum- und Tonhöhenfenster um den Zeitcursor markieren.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Beim Überfahren des Spektrogramms das Spektrum an der Mausposition zeigen.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Das mittlere Spektrum mit der aktuellen Auswahl abgleichen.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Zeiger und Auswahl</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Zeigermodus</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Ziehen wählt aus</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Fadenkreuz immer zeigen</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(Cursor-Fadenkreuz beim Zeigen anzeigen)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linie des Zeitcursors</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Frequenz-Cursorlinie</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Intensitäts-Cursorlinie</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Zeitbereich am Fadenkreuz</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Spektrum beim Überfahren aktivieren</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(Spektrum an der Mausposition zeigen)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Mittleres Langzeitspektrum</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Mittleres Spektrum mit Auswahl abgleichen</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Zusatztasten</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Klicken + Ziehen</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(keine Zusatztaste)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Hauptachse zoomen</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zeitleiste zoomen</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Langsamer Zeiger für mehr Genauigkeit</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Einrasten umkehren</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Frequenzachse zoomen</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>mehr erfahren</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(wenn aus, zum Auswählen %1 halten)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Auswahl setzen</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Wiedergabeposition setzen</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Auswahl setzen (immer)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Navigationseinstellungen</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Zeiger und Auswahl</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Es wird geprüft, ob eine neue Version verfügbar ist,&lt;br/&gt;bitte warten…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Sie haben bereits die neueste Version (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Besuchen Sie %1, um selbst nach einer neuen Version zu sehen.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Bei der Suche nach einer neuen Version ist ein Problem aufgetreten.
Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Der Zeitbereich %1 bis %2 wird normalisiert.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(am lautesten)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(am leisesten)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Zeitbereich wird normalisiert</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Aktuelles Maximum:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Höchste Amplitude normalisieren auf:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Stereokanäle getrennt normalisieren</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Links: %1 dB, rechts: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>Der EGG-Kanal wird immer für sich normalisiert.</translation>
    </message>
</context>
<context>
    <name>NumericEditSpinBox</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>Schritte/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Die Online-Hilfe zu diesem Dialog öffnen.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Fügen Sie den Link einer Webseite mit Audio oder Video ein.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>URL wird geprüft…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>URL konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Melden Sie sich in Firefox oder Safari bei dieser Website an und fügen Sie den Link dann erneut ein.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Diese Website verlangt eine Anmeldung.

Melden Sie sich in Firefox oder Safari an und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Die Website hat die Anfrage abgelehnt. Versuchen Sie es erneut oder melden Sie sich in Firefox oder Safari an.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Die Website hat die Herausgabe der Medien verweigert.

Versuchen Sie denselben Link erneut. Wenn es weiter scheitert, melden Sie sich in Firefox oder Safari bei der Website an und fügen Sie den Link erneut ein.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Die Website ist nicht erreichbar. Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Die Website ist nicht erreichbar.

Bitte prüfen Sie, ob Ihr Computer mit dem Internet verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Dieses Video ist in Ihrem Land nicht verfügbar.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>Der Anbieter stellt dieses Video in Ihrem Land nicht bereit.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Dieses Video ist nicht verfügbar. Es ist vielleicht privat, entfernt oder eingeschränkt.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Dieses Video ist nicht verfügbar.

Es ist vielleicht privat, wurde entfernt oder ist nur für bestimmte Zuschauer freigegeben.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>Das gewählte Format wird nicht mehr angeboten. Bitte fügen Sie den Link erneut ein.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>Das gewählte Format wird von der Website nicht mehr angeboten.

Bitte fügen Sie den Link erneut ein, um die Liste der verfügbaren Formate neu zu laden.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Diese Website konnte nicht gelesen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Diese Website verwendet einen Schutz, der nicht bewältigt werden konnte.

Das erledigt sich meist innerhalb weniger Tage, wenn die Download-Komponente aktualisiert wird. Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Dieser Link wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Dieser Link wird nicht unterstützt.

Bitte prüfen Sie, ob er direkt auf eine Seite mit Audio- oder Videoinhalt zeigt.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Dieser Link ist eine Playlist oder ein Kanal. Bitte verwenden Sie den Link zu einem einzelnen Video.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Dieser Link zeigt auf eine Playlist oder einen Kanal, nicht auf ein einzelnes Video.

Öffnen Sie das Video im Browser und verwenden Sie dessen eigenen Link.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>Das Lesen dieses Links hat zu lange gedauert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>Das Lesen dieses Links hat zu lange gedauert.

Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>Das gewählte Video konnte nicht heruntergeladen werden.

Bitte versuchen Sie ein anderes Format oder einen anderen Link. Technische Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>keines – nur Audio herunterladen</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>Die Zwischenablage enthält keinen Weblink.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>In diesem Ordner können keine Dateien gespeichert werden:
%1

Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Weblink öffnen</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Video-Link (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>In lokalen Ordner speichern:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>Ich habe den &lt;a href=&quot;#disclaimer&quot;&gt;Haftungsausschluss&lt;/a&gt; zum Öffnen von Videolinks gelesen.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (mit Audio)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Ausgabegerät</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument für die Klaviatur und die Grundtöne der Notenregler: ein MIDI-Instrument oder der Sinusgenerator (erster Eintrag).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument für die Ober- und Untertöne der Notenregler: ein MIDI-Instrument oder der Sinusgenerator (erster Eintrag).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Bei der Wiedergabe die aktuelle Auswahl oder Datei in einer Schleife wiederholen.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Wiedergabegeschwindigkeit festlegen</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Wiedergabegeschwindigkeit zurücksetzen</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Die Tonhöhe beibehalten, wenn sich die Wiedergabegeschwindigkeit ändert.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Ausgabegerät für die Wiedergabe und den Sinusgenerator.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Wave-Wiedergabe testen</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>MIDI-Gerät, das das Instrument der Klaviatur spielt.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>MIDI-Wiedergabe testen</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Ein externes MIDI-Keyboard zum Spielen der Klaviertasten wählen.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Lautstärke für die Live-Wiedergabe von Vokaldiagramm und Klanggenerator: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Gesamtlautstärke der Wiedergabe: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Lautstärke für Klaviatur und Grundtöne der Notenregler: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Lautstärke für Ober- und Untertöne: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Lautstärke für das Abspielen aufgenommener Inhalte: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Wiedergabe-Einstellungen</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Klavierinstrument:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Teiltoninstrument:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Vokaldiagramm / Generator:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Gesamtlautstärke:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Wiedergabe in Schleife</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Wiedergabegeschwindigkeit:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Tonhöhenausgleich verwenden</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Wave-Ausgabegerät:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI-Ausgabegerät:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI-Eingabegerät:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Geschwindigkeit 2× (schnell)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Normale Geschwindigkeit (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Geschwindigkeit 0,5× (langsam)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Tonhöhenausgleich verwenden</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Letzte eigene Geschwindigkeit (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Geben Sie einen neuen Profilnamen ein oder wählen Sie ein vorhandenes Profil zum Überschreiben.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Die Einstellungen anhaken, die dieses Profil speichern soll.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Profil aus einer Liste vorhandener Profile wählen.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Das aktuelle Profil schreibschützen, damit es nicht geändert wird.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Name des gerade gewählten Profils.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Geben Sie eine Kategorie ein oder behalten Sie die Vorgabe für die Einstellungen dieses Profils.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Geben Sie eine Beschreibung für dieses Profil ein.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Geben Sie ein Tastenkürzel ein, das dieses Profil aktiviert.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Die Einstellungen aus dem Profil „%1“ wurden angewendet.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Profil angewendet</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil gespeichert</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Die aktuellen Einstellungen wurden im Profil
„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Profil importiert</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Das Profil
„%1“ wurde importiert.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Die Datei %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Das Profil „%1“ wurde in die Datei
„%2“ geschrieben.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Profil exportiert</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportprofil</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Das gewählte Profil anwenden, wie es die Auswahl in der Werkzeugleiste tut.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu anlegen</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Ein neues Profil anlegen.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Das aktuelle Profil umbenennen oder eine Kopie unter neuem Namen speichern.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Das aktuelle Profil löschen.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Neuer Profilname:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Taste löschen</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Das zugeordnete Tastenkürzel entfernen.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Zu speichernder Inhalt:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Ein Profil aus einer Datei importieren.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Das aktuelle Profil in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Prüfen:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Die gewählten Programmeinstellungen im aktuellen Profil speichern.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Projektmedien</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Speicherung:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Mediendateien</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Medieninformationen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Spurversatz anpassen…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Öffnet den Versatz-Editor mit angehaktem Strom der gewählten Datei.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Externe Dateien</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Dateien im Projekt</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Temporäre Sitzungsdateien</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Arbeitskopien</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Fehlende Dateien</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Werden an ihrem Ort verwendet. Wird eine verschoben oder gelöscht, funktioniert diese Sitzung nicht mehr.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Im Projekt gespeichert und mit ihm kopiert.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>In %1 gespeichert und mit ihm kopiert.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Von dieser Sitzung angelegt und beim Schließen entfernt. Beim Speichern als Projekt bleibt ihr Inhalt erhalten.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Umgewandelter Ton, den die Analyse liest. Verwaltet unter Einstellungen &gt; Erweiterte Einstellungen &gt; Cache-Ordner.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Diese Sitzung verweist noch auf sie, aber sie liegen nicht mehr an diesem Pfad.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>noch nicht gespeichert</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>Projektpaket</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>Mediendatei</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>wird als Projekt gespeichert</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>Spur liest %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Samples</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Beginnt bei</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>Die Analyse liest diese Datei über eine dekodierte Kopie im Umwandlungs-Cache.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>Die Datei, aus der diese Sitzung geöffnet wurde.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Wo dieser Strom auf der Zeitleiste beginnt. Negative Werte schneiden seinen Anfang ab.</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Audioformat wird umgewandelt…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Audiodatei wird umgewandelt</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Audiospur wird hinzugefügt</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Gesamtbitrate</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Pixelformat</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Testdatei wird erzeugt</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Testdatei wird geladen</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Klangdatei wird gespeichert</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>FFTs einfacher Genauigkeit werden gemessen</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>FFTs doppelter Genauigkeit werden gemessen</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Tonhöhenverlauf wird aus dem Speicher neu berechnet, %1 von %2 Threads</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Tonhöhenverlauf wird aus der Datei neu berechnet, %1 von %2 Threads</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Vektoroperationen werden gemessen</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Zufallszahlengeneratoren werden gemessen</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Einstellungsprofile</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Die Online-Hilfe zu diesem Dialog öffnen.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Vokaldiagramm bearbeiten</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Die Website hat die Anfrage abgelehnt – neuer Versuch…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>ohne Kategorie</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Zeit (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Zeit (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensität (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Erste Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Zweite Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Kontaktquotient</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>EGG-Periodendauer</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>dEGG-Periodendauer</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Vibratofrequenz (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Vibratoumfang (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Abstand (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>QtColorEditWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QtColorPropertyManager</name>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Punktgröße</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Fett</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>Die Aufnahme wurde beendet: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>Die Aufnahme wurde beendet: Das Eingabegerät oder sein Soundserver funktioniert nicht mehr</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>keine Kamera ist verfügbar</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>die Kamera konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>Die Kameraaufnahme konnte nicht gespeichert werden, daher wurde kein Video hinzugefügt. Ihre Tonaufnahme wurde gespeichert.

Prüfen Sie, ob die Kamera verfügbar ist und von keinem anderen Programm verwendet wird, und versuchen Sie es erneut. Einzelheiten stehen im Protokoll.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>Die Videoaufnahme konnte nicht gestartet werden: %1. Ihre Tonaufnahme wurde gespeichert.

Prüfen Sie, ob die Kamera angeschlossen, für dieses Programm freigegeben und von keinem anderen belegt ist, oder schalten Sie die Videoaufnahme aus. Einzelheiten stehen im Protokoll.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsBase</name>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>linker Stereokanal</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>rechter Stereokanal</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio links; EGG rechts</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG links; Audio rechts</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>Stereo gemischt</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 Stunden und %2 Minuten</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 Stunde und %1 Minuten</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 verbleibend (%3)</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the audio line from which to record the analyzer input.</source>
        <translation>Die Audioleitung wählen, von der der Analyseeingang aufgenommen wird.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>Der Geräteeingang, der zum ersten Kanal der Aufnahme wird.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Eingangsempfindlichkeit. Stellen Sie sie so ein, dass die Pegelanzeige hoch ausschlägt, aber nie übersteuert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Abtastrate = messbarer Frequenzbereich&lt;/b&gt;&lt;br/&gt;Samples pro Sekunde, die von der Aufnahmequelle genommen werden. Eine digitale Aufnahme kann keine Frequenzen über der halben Abtastrate messen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Kanalformat der Aufnahme&lt;/b&gt;&lt;br/&gt;In Mono oder Stereo aufnehmen, oder in Mono vom linken oder rechten Kanal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Anzahl der Bits pro Sample&lt;/b&gt;&lt;br/&gt;16 Bit ist übliche CD-Qualität und genügt für die Analyse. 24 oder 32 Bit zum Bearbeiten, Verstärken oder für einen sehr großen Dynamikbereich.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Angezeigtes Kanalformat&lt;/b&gt;&lt;br/&gt;Wie die Aufnahme gezeigt wird: ein Kanal, beide Kanäle gemischt, oder Audio und EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Ordner für neue Aufnahmen. Achten Sie darauf, dass genug Platz frei ist.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Klicken, um den temporären Ordner zu wählen.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Kanäle %1–%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1 aufnehmen</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Eingangslautstärke der Aufnahme: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Temporären Ordner wählen</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>Der gewählte temporäre Ordner „%1“ existiert nicht.
Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahme-Einstellungen</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Eingabegerät:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Erster Kanal:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Aufnahmelautstärke:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>ASIO aktivieren</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Eingang während der Aufnahme mithören</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Standardeinstellungen für neue Aufnahmen</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Samplegröße:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Derzeit verwendete Einstellungen</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Temporärer Ordner:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahme-Einstellungen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>Einem nicht identifizierten Programm erlauben, %1 zu steuern?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>„%1“, gestartet von „%2“, erlauben, %3 zu steuern?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>„%1“ erlauben, %2 zu steuern?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Es könnte dann alles tun, was Sie in %1 tun können, auch vom Mikrofon aufnehmen und Dateien öffnen und speichern. Erlauben Sie das nur Programmen, denen Sie vertrauen, etwa Ihrem KI-Assistenten.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Eintrag der Datei-/Markerliste entfernen</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Was möchten Sie mit dieser Datei tun?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Nur den Listeneintrag entfernen</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Datei auf dem Datenträger löschen</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Tonaufnahmen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Videoclips, einige mit Tonspuren</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Aufnahmen mit einem Elektroglottographie-Kanal (EGG), die meisten auch mit einem Audiokanal</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Einstellungsprofile passend zum Aufbau eines Tutorials</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Die Aufnahmen hinter den Abbildungen des Buchs Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Auf diesem Computer erzeugt – kein Download</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Referenzvideo für Taktdrift…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Eine Zeitreferenz zum Messen der Drift zwischen Aufnahmegeräten erzeugen</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Beispielbibliothek</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Stellt die Fassung der Bibliothek wieder her. Ihre geänderte Kopie kommt in den %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Seit dem Download geändert. Original wiederherstellen stellt die Fassung der Bibliothek wieder her.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>%1  ·  %2</source>
        <translation>%1  ·  %2</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  %3</source>
        <translation>%1  ·  %2  ·  %3</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n Beispiel</numerusform>
            <numerusform>%n Beispiele</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>„%1“ ist geöffnet. Schließen Sie es zuerst und stellen Sie dann das Original wieder her.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Ihre Kopie von „%1“ konnte nicht in den %2 verschoben werden und blieb daher unverändert.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Beispiel „%1“ wird heruntergeladen…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>Das Beispiel „%1“ konnte nicht heruntergeladen werden.&lt;br/&gt;Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Programmeinstellungen in Profil schreiben</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>In diesem Profil zu speichernde Einstellungen:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Erweiterte Profileinstellungen…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Ein Profil mit einer umfangreicheren Oberfläche bearbeiten und speichern.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Benutzerprofil</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Namenskonflikt beim Profil</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Ein schreibgeschütztes Profil namens „%1“ existiert bereits. Ihr Profil wird als „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil gespeichert</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Die aktuellen Programmeinstellungen wurden im Profil
„%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect-Projekt (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Die Quellmedien, etwa Videoclips, in das Projekt kopieren, damit es auch funktioniert, wenn die Originale verschoben werden. Der bearbeitete Ton ist immer enthalten.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Quellmedien</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Quellmedien einschließen (eigenständiges Projekt)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Bitte geben Sie einen Ordner zum Speichern des Projekts an.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Das Projekt „%1“ existiert bereits.
Möchten Sie es ersetzen?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Neues Profil anlegen</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Profil umbenennen / kopieren</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>%1-Einstellungen (*.tqxp);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Bitte wählen Sie eine Speicheraktion, bevor Sie das neue Profil speichern.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Das Profil wurde in die Datei
„%1“ geschrieben.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Vorhandenes überschreiben</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Als neues Vokaldiagramm-Profil festlegen</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Speicheraktion</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>In Datei exportieren</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Klaviertöne</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Striche der Frequenzskala</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Feste Schritte</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Tiefste angezeigte Note festlegen.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Höchste angezeigte Note festlegen.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Tiefste angezeigte Frequenz</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Höchste angezeigte Frequenz</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Teiltöne stehen in gleichen Abständen.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Klaviertasten stehen in gleichen Abständen.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Neben jeder Notenregler-Beschriftung die nächste Klaviernote und die Abweichung in Cent zeigen.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Die Frequenz jeder Notenregler-Beschriftung in Hertz zeigen.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Das Kreuz als Vorzeichen verwenden.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Das B als Vorzeichen verwenden.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Den Kammerton festlegen, aus dem alle Notenfrequenzen berechnet werden.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Den Kammerton auf die üblichen 440 Hz zurücksetzen.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Die Notation für die Klaviertasten und Notennamen wählen.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Hintergrundlinien der gewählten Art zeigen.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Wählen, wofür die Hintergrundlinien der Frequenzskala stehen: Klaviertöne, Striche der Frequenzskala oder feste Hz-Schritte.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Abstand zwischen den Hintergrundlinien in Hz festlegen.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Die Tonhöhenlinie nach Frequenz färben, mit der Farbskala unten.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Skalenbereich</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Frequenzanzeige</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Musikalische Noten</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Notennamen zeigen</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Frequenz zeigen</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Auf 440 Hz zurücksetzen</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Kammerton a¹:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Notation:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Hintergrundlinien</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Hintergrundlinien zeichnen:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Nach Frequenz färben</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Tonhöhenlinie</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Klaviertasten</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Noten der Notenansicht</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Frequenz-Farbskala:</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Das aktuelle Profil umbenennen oder eine Kopie unter neuem Namen speichern.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Das aktuelle Profil löschen.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Das aktuelle Profil schreibschützen, damit es nicht geändert wird.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;Marker durchsuchen&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Markertexte</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Markertexte durchsuchen</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Dateinamen und Pfade durchsuchen</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Senden Sie eine Nachricht an &lt;b&gt;Wendo Software&lt;/b&gt; mit Ihren &lt;a href=&quot;#settings&quot;&gt;Einstellungen&lt;/a&gt; und der &lt;a href=&quot;#logfile&quot;&gt;Protokolldatei&lt;/a&gt; von %1. Sie können zuerst eine &lt;a href=&quot;#systemCheck&quot;&gt;Systemprüfung&lt;/a&gt; durchführen.&lt;/p&gt;&lt;p&gt;Geben Sie Ihren Namen, Ihre E-Mail-Adresse und eine Beschreibung Ihres Problems, Vorschlags oder Ihrer Frage ein.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 wurde unerwartet beendet&lt;/h3&gt;&lt;p&gt;Bitte senden Sie einen Bericht an &lt;b&gt;Wendo Software&lt;/b&gt;, damit wir das Problem beheben können.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 wurde am %2 unerwartet beendet&lt;/h3&gt;&lt;p&gt;Bitte senden Sie einen Bericht an &lt;b&gt;Wendo Software&lt;/b&gt;, damit wir das Problem beheben können.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Ihre Nachricht (freiwillig):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Bildschirmfoto anhängen</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Ein Bildschirmfoto des aktuellen Programmzustands anhängen.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Sichtbaren Ton anhängen (höchstens 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Hängt den sichtbaren Tonbereich der aktuellen Aufnahme an (bis zu 10 Sekunden).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Projektdatei anhängen</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Die aktuelle Projektdatei (project.xml) anhängen, die Ihre Bearbeitungssitzung beschreibt.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Programm neu starten</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Das Programm neu starten, wenn dieses Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Im abgesicherten Modus starten (Einstellungen zurücksetzen)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Für den Fall, dass das Programm nicht mehr startet: setzt die meisten Einstellungen zurück und öffnet die Dateien der letzten Sitzung nicht wieder.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Absturzbericht senden</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Was haben Sie getan, als der Absturz geschah?
Freiwillig, aber es hilft uns, das Problem schneller zu finden.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Supportanfrage senden</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>Die Protokolldatei von %1 wurde nicht gefunden. Starten Sie %2, führen Sie das Problem erneut herbei und senden Sie die Anfrage dann noch einmal.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Das Feld %1 ist leer. Bitte geben Sie Ihre %2 ein.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>Die eingegebene E-Mail-Adresse ist ungültig. Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Supportanfrage gesendet</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Ihre Supportanfrage wurde gesendet, vielen Dank.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Fehler beim Senden</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>Die Supportanfrage konnte nicht gesendet werden. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut, oder schreiben Sie eine E-Mail an </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>Systemprüfung</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Auswahl festlegen</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>SetSliderFrequencyDialog</name>
    <message>
        <source>Fundamental:</source>
        <translation>Grundton:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Reglerfrequenz festlegen</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Fenstergröße festlegen</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Größe des exportierten Bereichs in Pixeln, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation>HD: 1280x720</translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation>Full HD: 1920x1080</translation>
    </message>
    <message>
        <source>4K: 3840x2160</source>
        <translation>4K: 3840x2160</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Eigene:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Auf die Breite und Höhe unten bringen.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Breite und Höhe tauschen</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Breite geteilt durch Höhe, etwa 1,7778 für 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Das Seitenverhältnis beibehalten, wenn sich Breite oder Höhe ändert: die andere folgt.
Die Eingabe eines Seitenverhältnisses hakt dies an.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Aktuelle Größe verwenden</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Die aktuelle Größe und ihr Seitenverhältnis eintragen.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>In aktuelle Größe einpassen</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>Die größte Größe mit diesem Seitenverhältnis, die in die aktuelle Größe passt:
eine Seite bleibt, wie sie ist, die andere wird kürzer.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Aktuelle Größe: %1 x %2 (Seitenverhältnis %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Aktuelle Größe: leer</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Unbehandelte Ausnahme</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI-Datei exportieren</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Notenregler-Anordnungen (*.tsy);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>MIDI-Dateien (*.mid *.midi);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Die Datei %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Notenregler-Anordnung speichern</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>MIDI-Datei öffnen</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Notenregler bewegen sich in Halbtonschritten. Halten Sie beim Ziehen %1, um frei zu bewegen.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Die Regler im Spektrogramm und im Spektrum zeigen. Ausgeblendete Regler bleiben erhalten.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Die Regler am Bildschirm festhalten, während die Aufnahme scrollt, statt an Zeitpunkten der Aufnahme.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Anzahl der Notenregler</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Neben jeder Notenregler-Beschriftung die nächste Klaviernote und die Abweichung in Cent zeigen.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Notennamen und Frequenz nur am Grundton und am höchsten Teilton zeigen; die übrigen zeigen ihre Nummer.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Die Regler in der Analyseansicht durchsichtig machen, damit das Spektrogramm durchscheint.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Die Frequenz eines Notenreglers in Hertz zeigen.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Nur die Untertöne zeigen, die Oktaven des Grundtons sind.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Beim Verschieben von Reglern jedes Einrasten ausschalten.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Verschobene Regler an der nächsten spektralen Spitze an der Cursorposition einrasten lassen.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Die Grenzen zwischen Noten in hellerer Farbe zeichnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Reglerwiedergabe&lt;/b&gt;&lt;br/&gt;Regler bei der Wiedergabe der Aufnahme mitspielen. Nur für Regler auf der Aufnahme, nicht für am Bildschirm fixierte. Die Kästchen unten wählen, welche Beschriftungen klingen.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Ein Klick auf den Grundton eines Notenreglers spielt auch seinen höchsten Ton.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Bei der Reglerwiedergabe den Grundton spielen.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Die linke Hälfte der Regler auf dem linken Kanal und die rechte Hälfte auf dem rechten spielen.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Hat eine von zwei Ansichten einen einzigen Regler, setzt ein Klick auf einen Regler der anderen Ansicht oder auf eine Klaviertaste dessen Grundton.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Ein Druck auf eine Klaviertaste setzt die Frequenz des aktiven Notenreglers.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Notenregler</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Regler zeigen</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Regler am Bildschirm fixieren</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Anzahl der Notenregler:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Beschriftungen der Notenregler</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notenname</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Mittlere Beschriftungen ausblenden</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Nur Untertonoktaven</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Kein Einrasten</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>An nächster Klaviernote einrasten</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>An nächster Spitze im Spektrum einrasten</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Notengrenzen hervorheben</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Regler bei der Wiedergabe spielen</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Obere Beschriftungen spielen</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Untere Beschriftungen spielen</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Mehrere Regler in Stereo spielen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Einzelnen Regler setzen, wenn Töne in der anderen Ansicht gespielt werden</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>Klaviatur setzt aktiven Notenregler</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Spitzen im Spektrogramm zeigen</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Frequenzbereich:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Geglättete Kurven verwenden</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Anzahl der Spitzen:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Mindestintensität:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Die stärksten spektralen Spitzen jedes Analyseabschnitts im Spektrogramm markieren.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Anzahl der stärksten spektralen Spitzen, die pro Analyseabschnitt erkannt werden.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Mindestintensität der Spitzen in dB. Spektrale Spitzen unter diesem Pegel werden übergangen.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Tiefste Frequenz, die bei der Spitzenerkennung berücksichtigt wird.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Höchste Frequenz, die bei der Spitzenerkennung berücksichtigt wird.</translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i Kanäle</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s verbleibend (%s)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%d hours and %d minutes</source>
        <translation>%d Stunden und %d Minuten</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 Stunde und %d Minuten</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d Minuten</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32 Bit Ganzzahl</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>%s – %s löschen</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Auf %s – %s zuschneiden</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Abschnitte auf anfängliche %s zuschneiden</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>%s – %s ausschneiden</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>%s – %s kopieren</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Bei %s einfügen</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Über %s – %s einfügen</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Überlagerungen einfügen</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>%s – %s aufnehmen</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>Aufnahme %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>%s – %s stummschalten</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>%s – %s umkehren</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>%s – %s normalisieren</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Spektralfilter auf %s – %s anwenden</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>%s – %s einblenden</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>%s – %s ausblenden</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Stille bei %s einfügen</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Erzeugten Klang bei %s einfügen</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Erzeugter Klang wird eingefügt</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Klang %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Zweite Audiospur hinzufügen</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Hinzugefügte Audiospur entfernen</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Spurversatz anpassen</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Klang wird normalisiert</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Markertext ändern</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Neuen Marker hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Gewählte Marker löschen</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Gewählte Marker zusammenführen</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Marker aus gewählten Reglern hinzufügen</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Notenregler einfügen</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Notenregler löschen</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Gewählte Notenregler löschen</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Frequenz des Notenreglers ändern</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Notenregler verschieben</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Größe des Notenreglers ändern</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Notenregler gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Anzahl der Obertöne ändern</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Anzahl der Untertöne ändern</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Notenregler aus der Analyse erzeugen</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Notenregler-Anordnung laden</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>MIDI-Datei als Noten importieren</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Zwischen Dateien mit unterschiedlicher Kanalzahl oder Abtastrate kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Für ein Fenster dieser Größe reicht der Grafikspeicher nicht.
Schließen Sie andere Programme oder verringern Sie die Bildschirmauflösung.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>Die Zieldatei „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Der Zugriff auf das Mikrofon wurde verweigert.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Die Datei kann nicht geöffnet werden, weil sie zu groß ist.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>Dateien mit mehr als zwei Kanälen können nicht geöffnet werden. Nur Mono und Stereo werden unterstützt.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>Die Datei tsyMetaData.db stammt aus einer alten Version dieser Software und passt nicht zu dieser Version.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Datei wird in den Speicher geladen</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Komprimierte Datei wird kodiert</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Die Wiedergabe kann nicht starten, weil kein Wiedergabegerät vorhanden ist.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Es kann nicht aufgenommen werden, weil keine Aufnahmegeräte vorhanden sind.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Video wird heruntergeladen</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Dateiinhalt wird auf den Datenträger geschrieben</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Komprimierte Datei wird dekodiert</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Spitzenwerte werden geladen</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Tonhöhen-Cache aufbauen</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s–%s / %i–%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Importiertes Profil</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>viele Bestandteile</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zeitzoom</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analyseansicht</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Innere Fensteranordnung</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Alle Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Farbskala des Spektrums</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Schriften und Farben</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Reglereinstellungen</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Regleranordnung</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Lineale und Filter</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analyse-Einstellungen</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Grundtonbereiche</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Statistikfeld</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Äußere Fensteranordnung</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Zeiger und Auswahl</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>kein MIDI-Eingang</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>kein MIDI-Ausgang</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Tonhöhe:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>Spektrum:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>Spektrogramm:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>Spektrum (geglättet):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (geglättet):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Marker „%1“:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Marker „%1“ (geglättet):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektrale Spitzen</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Teiltöne</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Markierte Frequenzen</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Zeitposition:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Auswahl:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Länge:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Periode:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequenz:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Mittleres Langzeitspektrum von&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Planetenton</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>Stereo gemischt</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>linker Stereokanal</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>rechter Stereokanal</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio links; EGG rechts</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG links; Audio rechts</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1 aufnehmen</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Temporären Ordner wählen</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Der gewählte temporäre Ordner „%s“ existiert nicht.
Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Der Ordner „%s“ konnte nicht angelegt werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Das gewählte Aufnahmeformat wird von Ihrer Soundkarte nicht unterstützt.
Bitte wählen Sie ein anderes Format.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Reiner Sinuston</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Hann</source>
        <translation>Hann</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Nuttall</source>
        <translation>Nuttall</translation>
    </message>
    <message>
        <source>Blackman-Nuttall</source>
        <translation>Blackman-Nuttall</translation>
    </message>
    <message>
        <source>Blackman-Harris</source>
        <translation>Blackman-Harris</translation>
    </message>
    <message>
        <source>Bartlett</source>
        <translation>Bartlett</translation>
    </message>
    <message>
        <source>Dolph-Chebyshev</source>
        <translation>Dolph-Tschebyscheff</translation>
    </message>
    <message>
        <source>Flat-Top</source>
        <translation>Flat-Top</translation>
    </message>
    <message>
        <source>Hann-Poisson</source>
        <translation>Hann-Poisson</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gauß</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(%i Punkte pro Transformation)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 Samples</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2–C, c–c5, Kammerton = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Wissenschaftlich (C0–C7, Kammerton = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Klavier mit 88 Tasten (A1–C88, Kammerton = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solmisation – do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Wellenform in Dezibel</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Symmetrische Wellenform verwenden</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Senkrechte Skalenbeschriftung verwenden</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Nur Skaleneinheiten zeigen (etwa Hz oder dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Markerköpfe auf der Zeitleiste zeichnen</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Marker über dem Spektrogramm zeigen.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Anfänglicher Zeitbereich (in Sekunden)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Fester Bereich der Zeitleiste (in Minuten)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Anfängliche Anzahl der Notenregler</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Zeitleiste oben zeigen</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Dezibelabstand der Hintergrundlinien im Spektrum</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Dezibelbereich des normalisierten Spektrums</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Nach jeder Aufnahme Stille einfügen (in Sekunden)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Beim Programmstart automatisch mit der Aufnahme beginnen</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Aufnahme nach so vielen Minuten verwerfen und neu beginnen</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Signalgenerator</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Signal während der Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Wave-Ausgabegerät</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Phasenverhältnis des Signals</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Cursorlinien</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Linie des Zeitcursors zeigen</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Linie des Wiedergabecursors zeigen</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Frequenz-Cursorlinie zeigen</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Intensitäts-Cursorlinie zeigen</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Zeitbereich am Fadenkreuz zeigen</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 min. (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 max. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 min. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 max. (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Harmonische Vokale zeigen</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Audioleistung</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>WASAPI-Audioschnittstelle aktivieren</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Aufnahmelatenz (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latenz der Dateiwiedergabe (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Dauer des Ein-/Ausblendens (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Klanggenerator</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Wiedergabelatenz (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Letzte Sitzung beim Start wieder öffnen</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Anzahl zwischengespeicherter unkomprimierter Dateien</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Eingangspegelanzeige</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Mithören aktivieren</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Angezeigter Bereich (in dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Höchstens Aktualisierungen pro Sekunde</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Spitzenverlauf (Sekunden)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Stimmumfänge im Gesang zeigen</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Notenlinien und Schlüssel zeigen</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Radius in Cent</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Alle Oktaven wiederholen</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Centabstand auf Reglerbeschriftungen zeigen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Periode plus Oktave</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>Das Tastenkürzel „%1“ ist bereits „%2“ zugewiesen.
Stattdessen „%3“ zuweisen?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Datei wird gespeichert</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Datei wird geöffnet</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Keine spektralen Spitzen gefunden.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 Aktualisierungen / Sekunde (%2 ms, %3 Samples)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Eingebauter Software-Synthesizer</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Bitte stellen Sie die Kanalanzeige auf „L:Audio R:EGG“ oder „L:EGG R:Audio“, um EGG-Inhalte zu sehen.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Mittlere Tonhöhe:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Mittlere Tonhöhe an Position:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Mittlere Vibratofrequenz:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Mittlerer Vibratoumfang:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Vibratofrequenz:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Vibratoumfang:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Vibrato-Jitter:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Vibrato-Shimmer</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Geräte werden geprüft</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Aufnahmetest %1 von %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Systemprüfung</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Werkzeuge, die messen, wie gut dieser Computer Audio und Video in Echtzeit verarbeitet.&lt;/p&gt;&lt;p&gt;Nur nötig, wenn der technische Support darum bittet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Leistungstests:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>CPU-Leistungstest</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Eingabegeräte:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Aufnahme-Timing</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Tests starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>Textanzeige</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Grundton &amp;&amp; Obertöne</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Resonanzen</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Klang erzeugen</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Ein vordefiniertes oder gespeichertes Einstellungsprofil laden.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Gespeicherte Profile</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Profil verwalten</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Das zuletzt gewählte Profil neu laden.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Den Klanggenerator durchsichtig machen.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Den Grad der Transparenz des Klanggenerators festlegen.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Die Dauer des erzeugten Klangs angeben.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Live-Wiedergabe</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Den Klang abspielen, sobald er erzeugt ist.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Den Klang erzeugen und an die Aufnahme anhängen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>Ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Importieren / Exportieren…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>„%1“ neu laden</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Das Profil „%1“ enthält Resonanzen, die Ihre aktuellen überschreiben.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Aktuelle behalten</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Aus dem Profil laden</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Aktuelle Einstellungen in einem Profil speichern</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Gleichbleibende Tonhöhe</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Notenregler verwenden</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Durdreiklang</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Durtonleiter</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Molldreiklang</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Molltonleiter</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Quinte + Quarte</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Gleiten (linear)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Gleiten (logarithmisch)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Halbtonschritte</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Klickspur</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Teiltöne des aktuellen Spektrums nachbilden</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Resonanzen werden angewendet</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Die Noten Ihrer Notenregler in die Liste unten übernehmen und als Tonfolge für die Wiedergabe verwenden.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Grundton &amp; Obertöne</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>Die Wellenform, aus der der Klang aufgebaut wird.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Weißes Rauschen (Behauchtheit):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Menge des weißen Rauschens, etwa um eine behauchte Stimme nachzubilden.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Grundton:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Die Bewegung der Tonhöhe zwischen der &lt;b&gt;Von&lt;/b&gt;- und der &lt;b&gt;Bis&lt;/b&gt;-Note wählen.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Weichheit:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Wie allmählich die Tonhöhe von einer Note zur nächsten übergeht.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Aus Notenreglern laden</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Zum Anfang zurück</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Nach Erreichen der &lt;b&gt;Bis&lt;/b&gt;-Note zur &lt;b&gt;Von&lt;/b&gt;-Note zurückkehren.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Die Note festlegen, an der die Tonhöhenbewegung beginnt.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Die Note festlegen, an der die Tonhöhenbewegung endet.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Die Frequenz festlegen, an der die Tonhöhenbewegung beginnt.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Die Frequenz festlegen, an der die Tonhöhenbewegung endet.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Von und Bis tauschen</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Eine Oktave</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>Die Tonhöhenbewegung umfasst genau eine Oktave.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Regler für jede Note hinzufügen</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Für jede erzeugte Note einen Notenregler einfügen.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (Schläge pro Minute):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Schläge pro Takt:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Kürzeste Klickdauer:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Teiltöne</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Anzahl der Obertöne: von 1 (nur der Grundton) bis alle unter der Höchstfrequenz.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Abstand oder Verhältnis zwischen aufeinanderfolgenden Obertönen.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Intensitätsänderung zwischen aufeinanderfolgenden Obertönen in dB. 0: alle gleich laut; negativ: höhere Obertöne sind leiser.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Die Intensitätsänderung (in dB) aufeinanderfolgender Obertöne angeben.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinuswelle</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Weißes Rauschen</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Höchstmenge angeben:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Bis zum Maximum</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Bis zur Frequenz:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Harmonische Reihe</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktaven</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplizieren mit:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Grundtonfaktor:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Neigung (dB/Oktave):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/Oberton:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Halbe Intensität/Oktave</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Starker Klick:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Schwacher Klick:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Obertöne bis zu dieser Frequenz hinzufügen (oder bis zur halben Abtastrate, je nachdem, was niedriger ist).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Faktor von 2,0 ergibt Oktaven.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Faktor von 1,0 ergibt die harmonische Reihe.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Legen Sie einige Notenregler an und klicken Sie dann auf „Aus Notenreglern laden“, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Teiltöne nachbilden</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Um die Teiltöne nachzubilden, zeigen Sie das Spektrum und setzen Sie den Cursor auf eine Tonhöhe.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Modifikatoren auf die Tonhöhe des erzeugten Klangs anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Modifikatoren auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Modifikatoren auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Wie die Lautstärke des erzeugten Klangs normalisiert wird.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Modifikatoren auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Modifikatoren auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Gerade Linie</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Glockenkurve</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modifikatoren:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>alle abhaken</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Haken Sie einen Modifikator an, um ihn auf den erzeugten Klang anzuwenden, und wählen Sie ihn, um seine Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Frequenz des erzeugten kohärenten Rauschens.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Größte Änderung durch das Rauschen: in Cent für eine Frequenz (1 Oktave = 1200 Cent), in Prozent für eine Amplitude.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Anzahl der Obertöne des Rauschens, etwa um tief- und hochfrequentes Rauschen zu kombinieren.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Frequenzverhältnis aufeinanderfolgender Obertöne, wie &lt;b&gt;Multiplizieren mit&lt;/b&gt; beim Grundton.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Intensitätsänderung von einem Oberton des Rauschens zum nächsten in dB, wie &lt;b&gt;dB / Oberton&lt;/b&gt; beim Grundton.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Obertöne:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lakunarität:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB-Delta:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Frequenz der erzeugten Sinuswelle.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Die Bewegung der Verlaufskurve zwischen dem &lt;b&gt;Von&lt;/b&gt;- und dem &lt;b&gt;Bis&lt;/b&gt;-Wert wählen.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Zum Anfang zurück</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Nach Erreichen des &lt;b&gt;Bis&lt;/b&gt;-Werts zum &lt;b&gt;Von&lt;/b&gt;-Wert zurückkehren.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Linear: Prozent des Werts; 100 % lässt ihn unverändert.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logarithmisch: dB für die Lautstärke, Cent für eine Frequenz.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Den Wert festlegen, an dem die Verlaufskurve beginnt.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Den Wert festlegen, an dem die Verlaufskurve endet.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Von und Bis tauschen</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Stufen:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>Die Größe jeder Stufe, in der Einheit von &lt;b&gt;Von&lt;/b&gt; und &lt;b&gt;Bis&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Wirksamer Bereich:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Vor den Resonanzfiltern normalisieren</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Resonanzeinstellungen nach ihrer relativen Stärke vergleichen. Beginnen Sie mit einem niedrigen Pegel wie -40 dB, um Übersteuerung zu vermeiden.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Nach den Resonanzfiltern normalisieren</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Nicht normalisieren</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Zielpegel der Normalisierung in dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Dynamikbereich komprimieren</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Die Lautstärke über das Intervall unten normalisieren.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Zeit, über die die Lautstärke normalisiert wird: kurz ebnet die Lautstärke ein, lang erhält die Dynamik.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frequenz (Tonhöhe)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplitude (Lautstärke)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Unregelmäßigkeit</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinuswelle</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Wie weit die Frequenz auf und ab geht, in Cent (1 Oktave = 1200 Cent).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Wie weit die Lautstärke auf und ab geht, in dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Wie weit die Amplitude auf und ab geht, in Prozent.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Stufen (aus der Tonhöhe):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>Die Anzahl der Stufen ergibt sich aus der Art der Grundtonhöhe.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Anzahl der einzelnen Stufen im Verlauf.</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>log (%1)</source>
        <translation>log (%1)</translation>
    </message>
    <message>
        <source>%1 dB to %2 dB</source>
        <translation>%1 dB bis %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 Cent bis %2 Cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz bis %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% bis %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 bis %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 Cent bis %2 Cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>Das Profil „%1“ wurde importiert.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>%1 Profile wurden importiert.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>%1 Einträge wurden übersprungen, weil sie bereits existieren.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Generatorprofile</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Profile aus einer Datei importieren.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Gewählte Profile in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Die Online-Hilfe zu diesem Dialog öffnen.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Gewählt: „%1“</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 Einträge gewählt</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Keine Einträge gewählt</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Die %1 gewählten Profile löschen?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Profile exportieren</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Profilimport</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Es wurden keine Profile importiert. Die Datei war vielleicht ungültig oder leer.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um Knoten des Resonanzpfads anzulegen, klicken Sie auf das Symbol %1 und dann auf das &lt;b&gt;Vokaldiagramm&lt;/b&gt;. Klicken Sie auf einen Knoten, um seine Resonanzen festzulegen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Geglättetes Spektrum nachbilden</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Standardresonanzen laden</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Bandbreiten zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Verstärkungen zurücksetzen</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Resonanzen</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Resonanzen anwenden</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Den erzeugten Klang durch diese Resonanzen filtern.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Vokaldiagramm zeigen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Gewählt:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5,0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Weichheit des Übergangs:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Wie allmählich sich die Resonanzen von diesem Knoten zum nächsten ändern.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Tonhöhenstufen laden</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Resonanzkurve zeigen</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Lineale für die Resonanzen auf der Frequenzskala zeigen; ziehen Sie sie, um die Resonanzen zu ändern.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Resonanzen verwalten</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Um diesen Knopf zu verwenden, wählen Sie eine stufenweise Art der Grundtonhöhe.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Intensitätsskala der Resonanzen</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Die Achse zoomen, entlang der Sie zusammenziehen: waagrecht für die Zeit, senkrecht für die Frequenz, diagonal für beide.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Die Richtung des Zusammenziehens übergehen und die Hauptachse zoomen, wie mit dem Mausrad.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Beim Zusammenziehen oder Scrollen einen Pfeil über der Ansicht zeigen, der nennt, was die Geste ändert.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Empfindlichkeit beim Zusammenziehen: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Die Achse zoomen, entlang der Sie zusammenziehen</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Halten Sie beim Zusammenziehen %1, um die andere Achse zu zoomen: Waagrechtes Zusammenziehen zoomt dann die senkrechte Achse, senkrechtes die waagrechte.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Hauptachse zoomen</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Halten Sie beim Zusammenziehen %1, um die andere Achse zu zoomen: die Frequenz im Spektrogramm, die Intensität im Spektrum.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>Zoomen durch Zusammenziehen</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Zoomen durch Zusammenziehen ist unter Systemeinstellungen › Trackpad › Scrollen &amp; Zoomen ausgeschaltet, daher wirkt Zusammenziehen hier nicht.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Gerichtetes Zusammenziehen</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>senkrechtes, waagrechtes und diagonales Zusammenziehen unterscheiden</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Einfaches Zusammenziehen</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>jedes Zusammenziehen zoomt die Hauptachse</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Zusatztasten</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Zusammenziehen</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(keine Zusatztaste)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Die andere Achse zoomen</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Gestenhilfe</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Hilfeüberlagerung zeigen</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(auch im Menü Hilfe)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Die gewählte Datei ist schreibgeschützt und kann nicht geändert werden.
Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Speichern als Projekt</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Ihre Änderungen werden in einem Projekt aufbewahrt; Ihre Originaldatei bleibt unberührt, und Sie können weiter bearbeiten.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Um eine fertige Videodatei zum Weitergeben zu erstellen, verwenden Sie den Befehl Video exportieren.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Um eine fertige Audiodatei zum Weitergeben zu erstellen, verwenden Sie den Befehl Audio exportieren.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – unkomprimiert (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – verlustfreie Kompression (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – verlustbehaftete Kompression (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – verlustbehaftete Kompression (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>%n Aktion wiederholen</numerusform>
            <numerusform>%n Aktionen wiederholen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>%n Aktion rückgängig machen</numerusform>
            <numerusform>%n Aktionen rückgängig machen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Sie sind auf dem neuesten Stand: Es gibt keine neuere Version.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Version %1 ist verfügbar. Jetzt herunterladen?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Sinuswelle</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Sägezahnwelle</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Geglättete Sägezahnwelle</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Impulsfolge</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Rechteckwelle</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Gestufte Intensitätsskala</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Minimale Werkzeugleiste</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1. Resonanzfrequenz</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Einzeilige Werkzeugleiste</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2. Resonanzfrequenz</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Standard-Werkzeugleiste</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3. Resonanzfrequenz</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Vollständige Werkzeugleiste</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Alle Planetentöne</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Alle Teiltöne gleich stark, um Strohbass (Vocal Fry) nachzubilden</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Alle Werkzeugleisten und Knöpfe gezeigt</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Alphawellen</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Amerikanische Vokale</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Nicht harmonische Klänge mit höchster Frequenzgenauigkeit analysieren (Ultra-Schmalband)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Die Singstimme mit einem Schmalbandspektrum analysieren, um die Teiltöne zu zeigen</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Apsidendrehung</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Grundwellenformen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biorhythmus Körper</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biorhythmus Seele</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Schwarz-Weiß</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Schwarz auf weißem Hintergrund</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Schwarz auf weißem Hintergrund 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Blau-Dunkelorange</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Blau-Grün</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Blau-Orange</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Breitbandspektrum mit sehr hoher Zeitauflösung, das Glottiszyklen und Formanten hervorhebt</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Braun-Blau</translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation>C2–C8 / 65–4186 Hz, log</translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation>CMRMap</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Kirsche</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chiron</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Gehaltener Ton mit leichtem Vibrato</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Kulminationsperiode</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfin</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Erde (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Erdtöne</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Erde: Platonisches Jahr</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Erde: Siderischer Tag</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Erde: Siderisches Jahr (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Erde: Synodischer Tag</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Erde: Tropisches Jahr</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Leeres Vokaldiagramm</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Französische Vokale</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Erdmagnetfeld</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Deutsche Vokale</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gongs / Klangschalen</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Grau-Blau</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Hohe Klarheitsschwelle für die Sprachanalyse</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Hopi-Herzton</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Wasserstoff-Gamma</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Unendlich viele Teiltöne mit -6 dB pro Oberton</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Unendlich viele Teiltöne mit halber Intensität pro Oktave</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Italienische Vokale</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Japanische Vokale</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>Nur die Erdtöne</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Nur die Mondtöne</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>L/R/J-Technik</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Lineare Frequenzskala und waagrechtes Spektrum</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Logarithmische Frequenzskala und senkrechtes Spektrum</translation>
    </message>
    <message>
        <source>Lumina</source>
        <translation>Lumina</translation>
    </message>
    <message>
        <source>Lumina2</source>
        <translation>Lumina2</translation>
    </message>
    <message>
        <source>Magma</source>
        <translation>Magma</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Durdreiklang</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Metonischer Zyklus</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Minimalistische Werkzeugleiste mit sehr wenigen Knöpfen</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Molldreiklang (Frauenstimme)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Molldreiklang (Männerstimme)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Mondknoten</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Mondtöne</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Mond: Apsidendrehung</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Mond: Kulminationsperiode</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Mond: Metonischer Zyklus</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Mond: Saros-Zyklus</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Mond: Siderischer Monat</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Mond: Synodischer Monat</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Zweite Resonanz wandert über die Teiltonreihe</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>NG-Techn.</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Obertöne</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Planetentöne</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Planetentöne (erweitert)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Platonisches Jahr</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Schnelleinstieg</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Werkzeugleiste Schnelleinstieg</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Regenbogen2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Verkleinerte Werkzeugleiste, die in eine Knopfreihe passt</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Alles auf Standardeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>SATB-Stimmumfänge</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>SATB-Stimmumfänge und singbare Obertöne</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>SATB-Stimmumfänge und singbare Obertöne nach Technik</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>SATB-Stimmumfänge, Resonanzfrequenzen und singbare Obertöne</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>SATB-Stimmumfänge, Resonanzfrequenzen und Sängerformant</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB + Obertöne nach Technik</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB + Resonanzen</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB + Resonanzen + Obertöne</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Saros-Zyklus</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Skala mit 6 dB Intensitätszunahme pro Stufe</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Schumann-Resonanz</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Einstellungen für das Schnelleinstiegs-Tutorial</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Siderischer Tag</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Siderischer Monat</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Siderisches Jahr</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Singbare Obertöne</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Sängerformant</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Gesang – Schmalband</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Stimmumfänge im Gesang</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Einzelne Sinuswelle ohne Teiltöne</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Langsam steigende Tonhöhe</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Sopran</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Sprechstimmbereiche</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Spectral</source>
        <translation>Spektral</translation>
    </message>
    <message>
        <source>Spectral2</source>
        <translation>Spektral2</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Standard-Frequenzbereich</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Standard-Zeitzoom</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Standard-Werkzeugleiste, Fensteranordnung und Analyse-Einstellungen</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Gleichbleibender Ton</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Schwedische Vokale</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Synodischer Tag</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Synodischer Monat</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatur2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Temperatur3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Temperatur4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>Thetawellen</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Werkzeugleiste mit den gebräuchlichsten Knöpfen. Belegt zwei Reihen.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Tropisches Jahr</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>Sichtbarer Zeitbereich von 10,0 Sekunden</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect Lin-Anordnung</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect Log-Anordnung</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Stimme – Breitband</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Vokalfolge</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Weißer Hintergrund</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Fensteranordnungen</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You – Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>Aufsteigende Tonleiter mit gleitender Tonhöhe</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de – weiblich</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de – männlich</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>Gleichmäßig verteilte artikulatorische IPA-Zeichen</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja – weiblich</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>keine Vokale</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>gesungener Durdreiklang</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>gesungener Molldreiklang mit Frauenstimme</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>gesungener Molldreiklang mit Männerstimme</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>gesungene Vokale mit Vibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us – Kinder</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us – weiblich</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us – männlich</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>nach Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>nach Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>nach Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>nach Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>nach Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>nach Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>nach Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>nach Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>nach Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>nach Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>nach Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>nach Wardelhof/Kranstedt</translation>
    </message>
    <message>
        <source>de – Brenkel</source>
        <translation>de – Brenkel</translation>
    </message>
    <message>
        <source>de – Ludmoss</source>
        <translation>de – Ludmoss</translation>
    </message>
    <message>
        <source>experimental – Tovin</source>
        <translation>experimentell – Tovin</translation>
    </message>
    <message>
        <source>fr – Bellaune-Tormis</source>
        <translation>fr – Bellaune-Tormis</translation>
    </message>
    <message>
        <source>fr – Carvey</source>
        <translation>fr – Carvey</translation>
    </message>
    <message>
        <source>fr – Duclerc</source>
        <translation>fr – Duclerc</translation>
    </message>
    <message>
        <source>fr – Lam Quoc Vien</source>
        <translation>fr – Lam Quoc Vien</translation>
    </message>
    <message>
        <source>it - Vardello</source>
        <translation>it – Vardello</translation>
    </message>
    <message>
        <source>se – Ekvall</source>
        <translation>se – Ekvall</translation>
    </message>
    <message>
        <source>us – Prestbury</source>
        <translation>us – Prestbury</translation>
    </message>
    <message>
        <source>Tones of the planets&apos; orbital periods raised by octaves into the audible range, after the published tables of planetary tones</source>
        <translation>Töne der Umlaufzeiten der Planeten, um Oktaven in den Hörbereich gehoben, nach den veröffentlichten Tabellen der Planetentöne</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Alle Planeten-, Erd- und Mondtöne, nach den veröffentlichten Tabellen der Planetentöne</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Alle Planetentöne, einige davon aus anderen Quellen</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Mittlere Sprechstimmbereiche erwachsener Männer und Frauen nach der veröffentlichten phonetischen Literatur</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vibratoansicht</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Mittlere Tonhöhe zeigen</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Einzelne Schwingungen zeigen</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Aktuelle Schwingung hervorheben</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vibratoansicht&lt;/b&gt;&lt;br/&gt;Die Vibratoansicht zeigen: Vibratofrequenz und -umfang.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Die Vibratofrequenz zeigen.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Den Vibratoumfang zeigen.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Die mittlere Grundfrequenz im Zeitverlauf zeigen.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Jede Vibratoschwingung mit einer Linie im Spektrogramm und in der Vibratoansicht markieren.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Die Schwingung hervorheben, die das Statistikfeld zeigt, wenn es einzelne Schwingungen auflistet.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Untergrenze der Achse der Vibratofrequenz in der Vibratoansicht, in Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Obergrenze der Achse der Vibratofrequenz in der Vibratoansicht, in Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Untergrenze der Achse des Vibratoumfangs in der Vibratoansicht, in Cent.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Obergrenze der Achse des Vibratoumfangs in der Vibratoansicht, in Cent.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Gleitendes Zeitfenster, aus dem die mittlere Tonhöhe um jede Vibratoschwingung geschätzt wird.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Kürzeste Periodendauer, die als Vibratoschwingung gilt. Schnellere Schwankungen werden übergangen.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Kleinster Vibratoumfang (in Cent), ab dem eine Schwingung erkannt wird.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Größte erlaubte Änderung der mittleren Tonhöhe zwischen aufeinanderfolgenden Schwingungen. Größere Sprünge teilen das Vibrato in getrennte Abschnitte.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Schritte der Vibratoanalyse pro Sekunde. Höher ist feiner, braucht aber mehr Rechenleistung.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Mittelungsintervall:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Kürzeste Periode:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Kleinster Umfang:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Größter Mittelwertsprung:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Zeitauflösung:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>beginnt bei %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Videooptionen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Video wird exportiert</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Schwebende Überlagerung (oben rechts)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Rechte Spalte</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Band über die ganze Breite oben</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Über dem Spektrum, rechts der Wellenform</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>Rechts der Zeitleiste</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Maximiert (nur Video)</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>Live preview of the selected camera.</source>
        <translation>Live-Vorschau der gewählten Kamera.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Video von der Kamera zusammen mit dem Ton aufnehmen.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Video-Eingabegerät:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Kamera für die Aufnahme und die Live-Vorschau.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Belichtung, Fokus und Weißabgleich der Kamera anpassen.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Auflösung und Bildrate der Kamera.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Vorgaben für neue Aufnahmen</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Ausrichtung der Kamera für neue Aufnahmen. Um das geöffnete Video zu ändern, verwenden Sie sein Kontextmenü.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Kamerabild spiegeln</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Das Kamerabild gespiegelt zeigen, sodass Sie sich wie in einem Spiegel sehen. Die aufgenommene Datei behält das echte Bild.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Platzierung der Ansicht:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Wo die Videoansicht relativ zu den Analyseansichten erscheint.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Keine Kamera ist gewählt.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>Die gewählte Kamera bietet über das System keine einstellbaren Werte.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>Der Zugriff auf die Kamera wurde verweigert. Um die Videofunktionen zu nutzen, erlauben Sie diesem Programm in den Datenschutzeinstellungen Ihres Systems den Zugriff auf die Kamera.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Videoansicht

Öffnen Sie eine Videodatei oder nehmen Sie ein neues Video auf, um hier Videoinhalte zu zeigen.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Ansicht wird als Video exportiert</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Diesen Kanal anhören und analysieren</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Diese Spur anhören und analysieren</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Nur diesen Kanal anhören</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Nur diese Spur anhören</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Diese Spur ausblenden</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Alle ausgeblendeten Spuren zeigen</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Zeitskala</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Video-Filmstreifen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Amplitudenskala</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symmetrisch</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Skyline</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Wellenform&lt;/b&gt;&lt;br/&gt;Die Wellenform für den Zeitbereich des Spektrogramms zeigen.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Die Zeitskala unter der Wellenform zeigen (Ansicht &gt; Zusätzliche Zeitskalen, gemeinsam mit der EGG- und der Vibratoansicht).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Die Bilder des Videos als kleine Bilder zwischen der Wellenform und ihrer Zeitskala zeigen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Zeitleiste&lt;/b&gt;&lt;br/&gt;Die Zeitleiste zeigen, eine Übersicht über die ganze Aufnahme.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Die Amplitudenskala links der Zeitleiste zeigen.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Die Zeitskala der Zeitleiste zeigen (Ansicht &gt; Zeitskala der Zeitleiste).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Die Bilder des Videos als kleine Bilder zwischen der Zeitleiste und ihrer Zeitskala zeigen.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplitude auf linearer Skala. Leise Stellen bleiben sichtbar.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intensität in Dezibel, näher an der empfundenen Lautheit.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Zeichnet die Wellenform über und unter einer Mittellinie.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Die Wellenform von der Unterkante nach oben zeichnen, über die ganze Höhe.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Beide Kanäle einer Stereodatei zusammen in einer Bahn zeigen.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Den linken und den rechten Kanal in getrennten Bahnen zeigen.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Symmetrische Anordnung + lineare Amplitude</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Symmetrische Anordnung + Amplitude in Dezibel</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Skyline-Anordnung + lineare Amplitude</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Skyline-Anordnung + Amplitude in Dezibel</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Anordnung der Wellenform</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Gilt für die Wellenform und die Zeitleiste.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Dezibel</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Stereokanäle</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>Gilt für Dateien mit zwei Kanälen.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Zusammen</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Willkommen bei &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Wählen Sie eine Fensteranordnung. Sie können sie später unter &lt;b&gt;Hilfe &gt; Fensteranordnung wählen&lt;/b&gt; ändern.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Log-Anordnung&lt;/b&gt;&lt;br/&gt;• Logarithmische Frequenzskala&lt;br/&gt;• Spektrogramm und Spektrum haben dieselbe Ausrichtung&lt;br/&gt;• Notensystem, Klaviatur und Grundtonlinie zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Lin-Anordnung&lt;/b&gt;&lt;br/&gt;• Lineare Frequenzskala&lt;br/&gt;• Spektrogramm und Spektrum haben verschiedene Ausrichtungen&lt;br/&gt;• Notensystem, Klaviatur und Grundtonhöhe ausblenden</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Der Zielordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Fehler beim Anlegen: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notenansicht</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Zeitskala</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Intensitätsskala</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Ganzer Analysebereich</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Amplitudenskala</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-Verlauf</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Farblegende</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Ziel bearbeiten</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>beginnt bei %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Die Grafik konnte nicht eingerichtet werden.

Klicken Sie auf Hilfe &gt; Supportanfrage senden, um uns zu erreichen.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Linker Kanal</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Rechter Kanal</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
</TS>
