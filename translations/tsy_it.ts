<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Sviluppato da</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Ideazione e design</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduzioni</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Sviluppo software &amp;amp; test</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Librerie e moduli</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Condizioni di licenza</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Visualizza le nostre condizioni di licenza</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Apre i testi di licenza del software di terze parti</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Trasparenza: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Risoluzione in frequenza = precisione dell&apos;analizzatore&lt;/b&gt;&lt;br/&gt;La più piccola differenza in Hz che l&apos;analizzatore può distinguere.&lt;br/&gt;&lt;b&gt;Attenzione:&lt;/b&gt; una risoluzione più fine richiede più potenza di calcolo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Risoluzione in frequenza dello spettro&lt;/b&gt;&lt;br/&gt;Lo spettro può usare una risoluzione in frequenza più fine dello spettrogramma, per misure precise con poco costo aggiuntivo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Formato della finestra temporale&lt;/b&gt;&lt;br/&gt;Come si inserisce la finestra temporale dello spettro: come aggiornamenti al secondo, millisecondi o durata massima per la risoluzione in frequenza scelta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Valore della finestra temporale dello spettro&lt;/b&gt;&lt;br/&gt;La finestra temporale da cui si calcola ogni spettro. Più aggiornamenti al secondo danno una risoluzione temporale più fine ma una risoluzione in frequenza più grossolana.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Usa la stessa finestra temporale per lo spettrogramma e lo spettro. Deselezionare per impostare separatamente la finestra dello spettro.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Applicata a ogni buffer per ridurre la dispersione spettrale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Durata della media dello spettro&lt;/b&gt;&lt;br/&gt;Durante la registrazione e la riproduzione lo spettro viene mediato su questa finestra temporale scorrevole per ridurre lo sfarfallio. Le durate brevi reagiscono più in fretta, quelle lunghe sono più stabili.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Sovrapposizione dello spettro medio a lungo termine&lt;/b&gt;&lt;br/&gt;Spettri al secondo da cui si calcola lo spettro medio dell&apos;intervallo di tempo selezionato.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Finestra temporale del rilevamento dell&apos;altezza&lt;/b&gt;&lt;br/&gt;La lunghezza della finestra in campioni, con l&apos;altezza più grave rilevabile. Finestre più lunghe rilevano altezze più gravi ma reagiscono più lentamente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Frequenza minima&lt;/b&gt;&lt;br/&gt;Il rilevamento dell&apos;altezza ignora le frequenze al di sotto di questo valore.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Frequenza massima&lt;/b&gt;&lt;br/&gt;Il rilevamento dell&apos;altezza ignora le frequenze al di sopra di questo valore.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Soglia minima di chiarezza&lt;/b&gt;&lt;br/&gt;Accetta un&apos;altezza rilevata solo al di sopra di questa chiarezza. Valori più alti danno meno risultati, ma più affidabili.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Soglia minima di intensità&lt;/b&gt;&lt;br/&gt;Rileva un&apos;altezza solo al di sopra di questo livello, in dB, per ignorare segnali deboli e rumore di fondo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Preferisci la fondamentale armonica&lt;/b&gt;&lt;br/&gt;Rileva la fondamentale dei suoni armonici anziché la loro armonica più forte.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gestisci profilo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Selezione del profilo&lt;/b&gt;&lt;br/&gt;Profili predefiniti o definiti dall&apos;utente con impostazioni per uno scopo, come canto, parlato o strumenti non armonici.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Gestisci profili&lt;/b&gt;&lt;br/&gt;Ricarica, salva, rinomina o elimina i profili definiti dall&apos;utente.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Aggiornamenti al secondo</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondi</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Risoluzione in frequenza massima</translation>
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
        <translation>Impostazioni dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Analisi spettrale</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 punti per trasformata)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Risoluzione dello spettrogramma:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Risoluzione dello spettro:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spettrogramma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>Finestra temporale FFT:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Collega le finestre temporali</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Aggiornamenti / secondo (83 ms, 3680 campioni)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Funzione finestra FFT:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>Sovrapposizione LTAS:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Media dello spettro:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Rilevamento dell&apos;altezza</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>aggiornamenti / secondo</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Finestra temporale del rilevamento dell&apos;altezza:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Intervallo di frequenze da rilevare:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Chiarezza minima:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Preferisci la fondamentale armonica</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Vista a lungo termine&lt;/b&gt;&lt;br/&gt;Mostra la vista a lungo termine: spettrogramma e altezza.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Lo spettrogramma mostra come cambiano nel tempo le intensità delle frequenze.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Mostra l&apos;altezza fondamentale sullo spettrogramma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostra la frequenza fondamentale media nel tempo.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostra i picchi spettrali sullo spettrogramma.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Mostra il pianoforte accanto allo spettrogramma.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Mostra la vista pentagramma accanto allo spettrogramma.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Lo spettrogramma ha l&apos;asse delle frequenze verticale e l&apos;asse del tempo orizzontale.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Lo spettrogramma ha l&apos;asse delle frequenze orizzontale e l&apos;asse del tempo verticale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Vista a breve termine&lt;/b&gt;&lt;br/&gt;Mostra la vista a breve termine: spettro, spettro medio e altezza.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Lo spettro mostra le intensità di ogni frequenza nella posizione temporale corrente.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Mostra l&apos;altezza fondamentale corrente sopra lo spettro.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostra lo spettro non filtrato dietro quello filtrato.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostra la curva di risonanza del generatore di suoni sullo spettro.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostra lo spettro medio della selezione e dei marcatori spuntati.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostra il pianoforte accanto allo spettro.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostra la vista pentagramma accanto allo spettro.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Lo spettro ha l&apos;asse delle frequenze verticale e l&apos;asse dell&apos;intensità orizzontale.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Lo spettro ha l&apos;asse delle frequenze orizzontale e l&apos;asse dell&apos;intensità verticale.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Mostra uno spettro orizzontale sotto lo spettrogramma anziché accanto.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Visualizza lo spettro a breve termine levigato.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Leviga gli spettri medi della selezione e dei marcatori spuntati.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Raggio su cui si calcola la media della curva per levigarla.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Raggio di levigatura come percentuale della fondamentale.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Raggio di levigatura in Hz, indipendente dall&apos;altezza.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Riempie lo spettro con un gradiente che sfuma con l&apos;intensità.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Scala lo spettro in modo che il suo punto più forte sia a 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Mostra il nome della nota dell&apos;altezza corrente nella vista a breve termine.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Mostra la frequenza dell&apos;altezza corrente nella vista a breve termine.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Mostra l&apos;intensità dell&apos;altezza corrente nella vista a breve termine.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Evidenzia la nota sotto il cursore sul pianoforte e nella vista pentagramma.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Etichetta ogni armonica rilevata con il suo numero (H1, H2, ecc.) sullo spettro.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista a lungo termine</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spettrogramma</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Altezza media</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Picchi</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Risonanze del generatore</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista pentagramma</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>spaziatore</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista a breve termine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Spettro non filtrato</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Spettri medi</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Sotto lo spettrogramma</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Curve levigate</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Spettro a breve termine</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relativo (% dell&apos;altezza)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Assoluto (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raggio:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Tipo di spettro</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Usa riempimento sfumato</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizza spettro</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Testo di altezza e cursore</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nome della nota</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Evidenzia la nota corrente</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Etichetta le armoniche</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Solo contorno</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Contorno e riempimento monocromatico</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Riempimento impilato</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Riempimento dei picchi</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Vista dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acustica</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Picchi</translation>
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
        <translation>Modifica file</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - non compresso</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - senza perdita</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - con perdita</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - con perdita</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - con perdita</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - senza perdita</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - con perdita</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Profondità di bit:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Profondità di bit dei campioni esportati. Più alta è più precisa.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bit float</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>Qualità di codifica MP3. Un bitrate più alto / un numero V più basso dà qualità migliore e un file più grande.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, VBR migliore)</translation>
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
        <translation>Bitrate audio di destinazione. Più alto significa qualità migliore e file più grande.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>Livello di compressione FLAC: più alto è più piccolo ma più lento. La qualità è sempre senza perdita.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - più veloce</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - predefinito</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - più piccolo</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>La guida in linea di %1 non è al momento disponibile.&lt;br&gt;&lt;br&gt;Un PDF del manuale può essere scaricato da </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Trascinare la vecchia versione di %1 nel Cestino.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Messa a fuoco / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensazione del controluce</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frequenza della rete elettrica</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni della fotocamera</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Questa fotocamera non offre impostazioni regolabili.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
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
        <translation>H.264 (si riproduce ovunque)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (file più piccoli)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Genera riferimento di deriva dell&apos;orologio</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Una registrazione di riferimento per misurare la deriva dell&apos;orologio tra dispositivi che registrano lo stesso evento. Ogni secondo ha la propria altezza audio e il quadrante mostra il fotogramma esatto.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Durata della registrazione. Scegliere un valore o digitarne uno; sono ammesse frazioni.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Deselezionare per generare solo la traccia di clic.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Dimensione del fotogramma; il layout si adatta all&apos;altezza.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Fotogrammi al secondo; il quadrante ha una tacca per fotogramma. Far corrispondere la fotocamera da misurare. Le frequenze broadcast sono nell&apos;elenco.</translation>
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
        <translation>H.264 si riproduce ovunque. I file H.265 sono grandi circa la metà ma su Windows richiedono le estensioni HEVC; senza un codificatore H.265 si usa H.264.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Inizia a:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Dove inizia il fotogramma 0 nel clip; un&apos;immagine fissa riempie il tempo precedente. Offset A/V = inizio audio meno inizio video.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Deselezionare per un clip muto.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Dove inizia il marcatore del secondo 0 nella traccia; il silenzio riempie il tempo precedente. Offset A/V = inizio audio meno inizio video.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>File video:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>File audio:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Stima</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Fotogrammi:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione del file:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Tempo di generazione:</translation>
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
        <translation>+ %1 di preambolo</translation>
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
        <translation>Stime approssimative per una macchina di riferimento. Di solito il file è più piccolo della stima.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>La traccia di clic viene salvata come .wav mono float a 48 kHz, con una copia senza perdita nel clip.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>La traccia di clic viene salvata come .wav mono float a 48 kHz.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di uscita</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Si stima che la generazione di questo file richieda circa %1 e non può essere messa in pausa.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Avviarla ora?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>Il generatore video non è disponibile in questa build.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Impossibile generare il file. Consultare il file di log per i dettagli.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Imposta colore</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Fare clic per modificare</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Spessore corrente</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Fare clic per modificare %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Scegli il colore per %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Editor delle mappe di colore</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Mappa di colore selezionata</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Seleziona la mappa di colore corrente.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Salva la mappa di colore corrente con un nuovo nome.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Elimina la mappa di colore corrente.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Rende di sola lettura il profilo di colore corrente per evitare modifiche o eliminazioni accidentali.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Colori dell&apos;interfaccia collegati</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Gamma dinamica visualizzata</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Rumore di fondo:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Ombreggiatura in altezza</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Usa rilievo ombreggiato</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Punti di controllo</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Distribuisci uniformemente</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Inverti ordine</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolazione:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Usa funzione:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Morbida</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Limite superiore della gamma dinamica (luminosità)&lt;/b&gt;&lt;br/&gt;Le intensità al di sopra di questo valore sono mostrate alla massima luminosità.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Gamma dinamica visualizzata (contrasto)&lt;/b&gt;&lt;br/&gt;Una gamma ampia mostra insieme le parti forti e quelle deboli; una gamma stretta mostra solo le parti più forti, con più contrasto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Rumore di fondo dello spettro&lt;/b&gt;&lt;br/&gt;Estende lo spettro al di sotto della gamma dinamica di questi dB, in modo che il suo rumore di fondo resti visibile. Lo spettrogramma e lo spettro normalizzato non sono interessati.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Ombreggia lo spettrogramma come una mappa in rilievo, con l&apos;intensità come altezza.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Distribuisce uniformemente i punti di controllo lungo la mappa di colore.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Fare clic per invertire l&apos;ordine dei punti di controllo.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Come si fondono i colori tra i punti di controllo: Nessuna (bordi netti), Lineare o Morbida (cubica).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Genera la mappa di colore da una funzione anziché da punti di controllo.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Funzione che genera la mappa di colore.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Esponente gamma applicato alla funzione generatrice. Valori sotto 1 schiariscono la mappa di colore; valori sopra 1 la scuriscono.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Sfasamento della funzione generatrice. Sposta la mappa di colore lungo il ciclo delle tonalità.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Intervallo coperto dalla funzione generatrice. I valori negativi invertono l&apos;ordine dei colori.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Linea della posizione di riproduzione</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linea del cursore temporale</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Linea di selezione</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Sfondo vuoto</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Sfondo selezionato</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Linea di sfondo</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Linea dello spettro</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Riempimento dello spettro</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Linea dello spettro non filtrato</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Linea dello spettro medio</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Linea dell&apos;altezza</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Testo dell&apos;altezza</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Linea dell&apos;altezza di riferimento</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Linea dell&apos;intensità</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Linea dell&apos;altezza media</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Linea dei picchi</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Linea della curva di risonanza</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Linea della curva levigata</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Linea dell&apos;oscillogramma</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Linea dell&apos;oscillogramma silenziato</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Min/max della timeline</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>RMS della timeline</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Min/max della forma d&apos;onda</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>RMS della forma d&apos;onda</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Sfondo della timeline</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Sfondo della forma d&apos;onda</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Sfondo della vista pentagramma</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Carattere della vista pentagramma</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Carattere 2 della vista pentagramma</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Slider di nota</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Sfondo dell&apos;etichetta</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Sfondo dell&apos;etichetta della fondamentale</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Testo dell&apos;etichetta</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Linea normale</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Linea d&apos;ottava</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Linea corrispondente</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Riempimento della maniglia di ridimensionamento</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Riempimento della maniglia attiva</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Cornice della maniglia di ridimensionamento</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Confine della nota</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Confine della nota evidenziato</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Linea del righello</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Linea di risonanza</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Linea della cornice del filtro di frequenza</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Filtro di frequenza disattivato</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Testo del marcatore di file</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Marcatore automatico</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Linea di bordo del marcatore automatico</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Marcatore di punto</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Linea di bordo del marcatore di punto</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Marcatore di intervallo</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Linea di bordo del marcatore di intervallo</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Linea di bordo del marcatore selezionato</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Testo del gruppo della vista marcatori</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Testo del gruppo della vista marcatori (modalità scura)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Sfondo della scala</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Sfondo della scala selezionata</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Carattere della scala</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Tacche della scala</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Linea centrale della scala</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Slider dell&apos;intervallo di tempo</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Divisore delle finestre</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Sfondo del diagramma vocalico</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Sfondo non valido del diagramma vocalico</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Sfondo della vocale</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Linea del cursore</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Tasti bianchi</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Tasti neri</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Testo dei tasti</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Linea della frequenza del vibrato</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Linea dell&apos;ampiezza del vibrato</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Sfondo di audio ed EGG a breve termine</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Linea di EGG e audio</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Linea della derivata</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Linea del minimo dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Linea del massimo dEGG</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Linea di misura</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Linea del livello di criterio</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Linea della cronologia del CQ</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Linea della cronologia del minimo dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Linea della cronologia del massimo dEGG</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista dell&apos;analizzatore</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Combina mono in stereo</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Selezionare due file mono da combinare in un file stereo:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Canale sinistro:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Canale destro:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Selezionare file con la stessa frequenza di campionamento.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Estremo interno ed esterno</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Frequenza singola</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Periodo più ottava</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Armonico</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Dal colore iniziale al colore finale</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Tipo di intervallo</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Numero di tracce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Tipo di colore</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Colore iniziale</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Colore finale</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Estremo esterno</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Estremo interno</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Inizio interno</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Inizio esterno</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Estensioni della fondamentale</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Deselezionare &quot;Mostra nell&apos;elenco&quot; per nascondere questa categoria dall&apos;elenco della vista pentagramma.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Rinomina / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Mostra nell&apos;elenco</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Caratteri e colori</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Rinomina / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Caratteri e colori</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Aggiungi tasto</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Cancella tasto</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Molto piccola</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Molto grande</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfaccia utente</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Segui il sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Riapri i file nel loro ultimo intervallo di tempo</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Non selezionato: i file si aprono nell&apos;intervallo di tempo iniziale. Zoom e posizione del video vengono sempre ricordati.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Cartella della cache</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Seleziona comando</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Svuota la cartella della cache</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Livello di log</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Debug + grafica</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Debug + audio</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Debug + gesti</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Debug + tutto</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Codificatori</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Tipo di file predefinito</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Qualità di compressione MP3</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Insane (320 kbps)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Extreme (200-240 kbps)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standard (170-210 kbps)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Medium (150-180 kbps)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>Mostra tutte le scale temporali secondarie (forma d&apos;onda, EGG, vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Modalità di scorrimento dello spettrogramma</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Scorrimento continuo</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Per pagine</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Mostra i pulsanti di orientamento dello spettrogramma</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Le barre degli strumenti possono essere mobili</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Dimensione delle icone della barra degli strumenti</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Mostra i titoli dei menu contestuali</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>La cartella della cache è stata svuotata (alcuni file in uso potrebbero restare).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Cartella della cache (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Cancella la registrazione dopo questi secondi</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Chiudi i file non salvati senza conferma</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Apri link web</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Incolla automaticamente i link web all&apos;apertura della finestra dei link web</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Esportazione file</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Mostra i file esportati nel Finder</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Salva un profilo di esportazione (.tqshot) accanto a immagini, video e dati esportati (sperimentale)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Mostra la barra degli strumenti del diagramma vocalico</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostra la matrice delle armoniche</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostra le vocali armoniche</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Mostra i nomi delle note per f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Modalità della scala</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logaritmica</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Blocca le proporzioni</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Riproduci le vocali</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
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
        <translation>Backend audio</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Elenca le sorgenti audio per applicazione</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Impedisci lo stop durante registrazione e riproduzione</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Filtri di frequenza</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Dimensione del filtro</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Mostra la vista video durante la registrazione</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Usa la decodifica video hardware</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Evidenzia i fotogrammi in cache nelle pellicole</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>I fotogrammi che il decodificatore video tiene in memoria per l&apos;avanzamento a passi sono disegnati in verde sulle pellicole video.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>Trasporto</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtri / righelli</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramma vocalico</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personalizza barre degli strumenti</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Elementi disponibili:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Barra degli strumenti corrente:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Trascinare gli elementi da qui alla barra degli strumenti corrente.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Rilasciare qui gli elementi o riordinarli con il mouse.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Le barre degli strumenti possono essere mobili</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Le barre degli strumenti possono essere staccate dalla finestra principale o agganciate agli altri bordi.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Dimensione icone:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Controlli della barra degli strumenti</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>Impossibile scrivere il file MIDI %1</translation>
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
        <translation>campioni</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Regola offset delle tracce</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Spuntare i flussi da spostare. Fare clic su un valore di &quot;Inizia a&quot; per modificarlo.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Fai iniziare ogni flusso da zero</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Annulla tutto l&apos;allineamento, compreso quello dell&apos;importazione, per ogni flusso, spuntato o no.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Allinea automaticamente le tracce audio</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Allinea la prima traccia audio alla seconda per correlazione incrociata, come fa Aggiungi seconda traccia audio. Richiede due tracce audio.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Sposta di</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Di quanto spostare i flussi spuntati.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Unità della quantità. Cambiandola si converte la quantità.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Sposta i flussi spuntati prima sulla timeline.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Sposta i flussi spuntati dopo sulla timeline.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Distanza del microfono</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Distanza dalla sorgente sonora:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>A che distanza si trovava il microfono da ciò che ha registrato.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Anticipa di questo ritardo</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Anticipa i flussi spuntati del tempo che il suono impiega a percorrere questa distanza.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Inizia a</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Dove inizia questo flusso sulla timeline, nell&apos;unità di Sposta di. I valori negativi ne tagliano l&apos;inizio. Fare clic per modificare.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>fotogrammi video</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Nessun file aperto.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Spuntare almeno un flusso da spostare.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Tutti i flussi sono spuntati, quindi non resta nulla rispetto a cui spostarli.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Impossibile regolare l&apos;offset. Consultare il log per i dettagli.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>L&apos;allineamento automatico è stato annullato. Nulla è cambiato.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Allineamento automatico: %1 ora inizia %2 ms %3. Affidabilità %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>prima</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Le tracce audio sono già allineate.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>Le due tracce audio non sembrano correlate. Nulla è cambiato.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Cronologia EGG</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>Wavegramma EGG</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>Wavegramma dEGG</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Quoziente di contatto (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Chiusura / max dEGG</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Apertura / min dEGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG a breve termine</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Audio / EGG a breve termine</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Derivata dell&apos;audio</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elettroglottografo (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Derivata dell&apos;EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Linea del cursore</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG in primo piano</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Ritardo audio:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Periodi mostrati:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Segnale</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Inverti la polarità visualizzata:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Raggio di levigatura:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Determinazione del quoziente di contatto</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Usa i picchi dEGG</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Livello di criterio:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegrammi</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Mappa di colore del wavegramma EGG:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Mappa di colore del wavegramma dEGG:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;Cronologia EGG&lt;/b&gt;&lt;br/&gt;Mostra la cronologia EGG: quoziente di contatto e wavegramma nel tempo.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostra il segnale EGG come wavegramma.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostra il segnale dEGG come wavegramma.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostra il quoziente di contatto nel tempo.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostra le velocità massime di chiusura nel tempo.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostra le velocità massime di apertura nel tempo.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Mostra una piccola vista EGG a breve termine accanto ai wavegrammi della cronologia EGG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Audio / EGG a breve termine&lt;/b&gt;&lt;br/&gt;Mostra una vista a breve termine dei segnali audio ed EGG.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostra la forma d&apos;onda dell&apos;audio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostra la derivata della forma d&apos;onda dell&apos;audio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostra il segnale EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostra la derivata del segnale EGG (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Disegna il segnale EGG sopra la forma d&apos;onda dell&apos;audio nella vista a breve termine.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Offset audio che compensa il ritardo tra l&apos;EGG e il microfono.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Quanti periodi mostra la vista a breve termine. Anche lo scorrimento o il pizzico sulla vista lo cambiano.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Inverte la polarità visualizzata della forma d&apos;onda dell&apos;audio nella vista a breve termine.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Inverte la polarità visualizzata del segnale EGG nella vista a breve termine.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Levigatura applicata al segnale EGG prima di calcolare le derivate, come percentuale della durata del ciclo.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Trova la chiusura e l&apos;apertura glottica dai picchi dEGG anziché dal livello di criterio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Livello di criterio&lt;/b&gt;&lt;br/&gt;Il segnale EGG è considerato chiuso al di sopra di questo livello e aperto al di sotto.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Ripristina ai valori predefiniti il raggio di levigatura e la determinazione del quoziente di contatto.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Esporta ora</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Esporta audio</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>File audio di uscita</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>File modificato (come salvato)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Esporta la registrazione modificata esattamente come la scrive il comando Salva: velocità originale, senza filtri di riproduzione.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Ciò che si sente (come riprodotto)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Esporta l&apos;audio così come si sente, con la velocità di riproduzione e i filtri correnti.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>Formato del file audio da esportare.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Esporta l&apos;audio ora.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Specificare una cartella per l&apos;esportazione dell&apos;audio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; è aperto in questa sessione e non può essere sostituito dall&apos;esportazione &quot;Ciò che si sente&quot;.
Scegliere un altro nome di file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; è aperto in questa sessione e non può essere sostituito da un&apos;esportazione parziale.
Scegliere un altro nome di file.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Non c&apos;è nessuna registrazione aperta da esportare.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Si è verificato un errore durante l&apos;esportazione dell&apos;audio: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Tieni aperta la finestra</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Tiene aperta questa finestra dopo l&apos;esportazione per poter esportare di nuovo.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Esporta con scorciatoia da tastiera (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Nessuna scorciatoia da tastiera impostata</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Cartella di uscita:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Conferma esportazione</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Il file &quot;%1&quot; esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Cartella in cui verrà salvato il file %1 esportato.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Sfoglia per la cartella di uscita.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Usa la posizione della registrazione corrente</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Salva il file %1 nella stessa cartella della registrazione corrente.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Apri la cartella all&apos;esportazione</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Apre la cartella di uscita dopo l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Nome del file %1 esportato.</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Sfoglia per scegliere il nome e la posizione del file di uscita.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Usa il nome della registrazione corrente</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Usa il nome della registrazione corrente per il file %1 esportato.</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Posizione non valida</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Cartella di destinazione non valida. Scegliere una cartella in Documenti o in un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>Impossibile creare la cartella di uscita o scrivervi:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>Il nome del file non deve contenere &quot;/&quot;, &quot;\&quot; né indicare una cartella (&quot;.&quot;, &quot;..&quot;).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Specificare un nome di file.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Scegliere un&apos;altra posizione, come la cartella Documenti.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(nessun video sorgente)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (sorgente %2, velocità %3x)</translation>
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
        <translation>Esporta con scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Impostazioni salvate. Premere %1 in qualsiasi momento per catturare un&apos;immagine.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Includi il puntatore del mouse nella cattura</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>image</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Spunta:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Dimensione immagine:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Cartella di uscita:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Area di esportazione</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Finestra intera</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Esporta l&apos;intera finestra dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Con menu</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Include la barra dei menu nell&apos;esportazione.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Viste selezionate:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Esporta solo le viste selezionate nell&apos;elenco sottostante.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Selezionare quali viste includere nell&apos;esportazione.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tutte</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Seleziona tutte le viste.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Deseleziona tutte le viste.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Dimensione in pixel dell&apos;area che verrà esportata.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Imposta dimensione…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Ridimensiona la finestra o le viste selezionate a una dimensione esatta in pixel.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Usa la posizione della registrazione corrente</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Apri la cartella all&apos;esportazione</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Usa il nome della registrazione corrente</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Intervallo di tempo esportato</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Intervallo selezionato:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Intervallo visibile:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Registrazione intera:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Uguale alla sorgente:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Frequenza fotogrammi personalizzata:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Tipo di file dell&apos;immagine esportata. PNG conserva esattamente ogni pixel; i file JPEG e WebP sono più piccoli.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Qualità di compressione. Più alta è più grande ma più nitida.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Esporta il video ora.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Esporta l&apos;immagine ora.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Imposta una scorciatoia da tastiera che esporta un&apos;immagine senza aprire questa finestra.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Esporta vista come video</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Esporta video</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Esporta ora</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>File video di uscita</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>File immagine di uscita</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Nessuna scorciatoia da tastiera impostata per l&apos;esportazione delle immagini.
Impostarne una in Impostazioni &gt; Scorciatoie da tastiera &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Specificare una cartella per l&apos;esportazione delle immagini.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Selezionare un&apos;area della finestra da esportare.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>Immagine WebP</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Esporta file MIDI</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Esportazione MIDI:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Solo l&apos;altezza fondamentale</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Fondamentale e armonici</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Adatta l&apos;altezza alla nota di pianoforte più vicina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>File MIDI (*.mid);;Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Opzioni di esportazione MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Bitrate (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Bitrate medio. Più alto significa qualità migliore e file più grande.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Schermata di %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Apri profilo di schermata</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>Impossibile aprire il file %1 come profilo di schermata.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>Il profilo di schermata %1 è stato applicato, ma l&apos;immagine potrebbe differire da quella con cui è stato salvato:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profilo di esportazione</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Intervallo di tempo esportato</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Intervallo selezionato:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Intervallo visibile:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Registrazione intera:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Preimpostazione di qualità del codificatore. Più alta è più grande ma di aspetto migliore.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Esporta ora</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Esporta video</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>File video di uscita</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>File modificato (come salvato)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Esporta il video modificato esattamente come salvato: velocità originale, senza filtri di riproduzione.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Ciò che si sente (come riprodotto)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Esporta così come si sente, con la velocità di riproduzione e i filtri correnti. L&apos;immagine resta sincronizzata.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Risoluzione di uscita. Le preimpostazioni scalano all&apos;altezza di destinazione, mantenendo le proporzioni della sorgente.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Dimensione personalizzata:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Dimensione di uscita personalizzata. Una dimensione con proporzioni diverse dalla sorgente viene resa con bande nere, mai stirata.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Scambia larghezza e altezza (per video verticale)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Uguale alla sorgente:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Mantiene la frequenza fotogrammi propria del video sorgente.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Frequenza fotogrammi personalizzata:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Frequenza fotogrammi di uscita. Scegliere una preimpostazione o digitare un valore, anche frazionario come 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Includi traccia audio</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Multiplexa l&apos;audio modificato nel video esportato.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Codec audio per la traccia multiplexata: AAC (con perdita, file più piccolo) o ALAC (senza perdita, file più grande).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Bitrate della traccia audio AAC multiplexata (non usato per ALAC senza perdita).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Esporta il video ora.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Apre il manuale in linea di questa finestra.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Uguale alla sorgente</translation>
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
        <translation>Personalizzata…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (con perdita)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (senza perdita)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Specificare una cartella per l&apos;esportazione del video.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Non c&apos;è nessuna registrazione aperta da esportare.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Questa sessione non ha video da esportare.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Si è verificato un errore durante l&apos;esportazione del video: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Molto alta</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system in sola lettura</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota disco superata</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o directory non esistente</translation>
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
        <translation>Conversione dall&apos;audio decodificato, non da %1 stesso.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Converti formato</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Attuale:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Cambia in:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profondità di bit:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Formato dei canali:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>nessuna modifica</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profondità di bit</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Converti in un nuovo documento:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>il video</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>la seconda traccia audio</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>la cronologia delle modifiche</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Solo audio: non conserverà %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>gli slider di nota</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Il file %1 è stato modificato da un altro programma dopo l’apertura. Il suo audio non può più essere letto come era all’apertura; il documento non viene salvato finché legge quel file.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Apri link web</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Generazione del video</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Aggiunta della seconda traccia audio</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Allineamento automatico delle tracce audio</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Esportazione dei dati</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i secondi</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i minuti</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(mancano %1)</translation>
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
        <translation>Lettura delle tracce audio</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Allineamento delle tracce audio</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Larghezza di banda</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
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
        <translation>Parametri del filtro</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Ripristina larghezze di banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Ripristina guadagni</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Etichette degli slider</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista pentagramma</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcatori</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Visualizzazione del testo</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Etichetta le armoniche</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramma vocalico</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Vocali armoniche</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Pannello statistiche</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Visualizzazione EGG</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zoom dell&apos;asse del tempo</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Zoom dell&apos;asse delle frequenze</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Zoom dell&apos;intervallo di intensità</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Zoom dell&apos;intervallo di ampiezza</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Zoom dell&apos;intervallo di frequenza del vibrato</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Zoom dell&apos;intervallo di ampiezza del vibrato</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Zoom del video</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Cambio del numero di periodi mostrati</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Scorrimento nel tempo</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Spostamento dell&apos;intervallo di frequenze</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Spostamento dell&apos;intervallo di intensità</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Spostamento dell&apos;intervallo di ampiezza</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Spostamento dell&apos;intervallo di frequenza del vibrato</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Spostamento dell&apos;intervallo di ampiezza del vibrato</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Spostamento dell&apos;immagine video</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Questo gesto qui non ha effetto</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequenza</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensità</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Scorrimento orizzontale</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Scorrimento verticale</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Scorrimento con due dita</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Pizzico orizzontale</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Pizzico verticale</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Pizzico diagonale</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pizzico</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Qui funziona solo uno scorrimento orizzontale</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Qui funziona solo un pizzico orizzontale</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Qui funziona solo uno scorrimento verticale</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Qui funziona solo un pizzico verticale</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Zoom di %1 e %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - non compresso (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compressione senza perdita (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compressione con perdita (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compressione con perdita (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Si è verificato un errore durante il salvataggio del progetto: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Si è verificato un errore durante il salvataggio del file: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Righelli</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Spettro medio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Scorciatoia da tastiera per esportare l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>ERRORE: impossibile scrivere il file %1 (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>ERRORE: impossibile aprire il file %1 in scrittura.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Termina la modifica delle vocali</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Volume del diagramma vocalico</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Spostare i caratteri con il mouse.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramma vocalico</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - senza perdita</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - con perdita</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - con perdita</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Inserisci silenzio</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Attiva il downloader video</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Ho capito e accetto queste condizioni</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Quando si aprono link web a contenuti multimediali, %3 installerà ed eseguirà automaticamente **YT-DLP**, un programma esterno a riga di comando di %1. Questo strumento consente di scaricare file audio e video da [siti supportati]%2.

Wendo Software non è affiliata a yt-dlp e non fornisce alcuna dichiarazione o garanzia sulla sua disponibilità, funzionalità, sicurezza o affidabilità. **Per la vostra protezione**, yt-dlp viene eseguito in un ambiente isolato con accesso limitato al sistema.

**Procedendo, l&apos;utente riconosce e accetta che:**

* Utilizzerà questo programma a proprio rischio, inclusi, a titolo esemplificativo, i possibili rischi di danni al computer, perdita di dati o violazioni della sicurezza.

* Alcuni siti di hosting video possono vietare il download dei contenuti nei loro termini di servizio. L&apos;utente si assume la piena responsabilità di verificare e rispettare tali termini, nonché di rispettare tutte le leggi applicabili nella propria giurisdizione.

* Wendo Software non sarà responsabile di alcun danno diretto, indiretto, incidentale, speciale o consequenziale derivante dall&apos;uso di yt-dlp o dei contenuti scaricati.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avvertenza</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalano</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Usa la lingua del sistema</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Volume di ingresso di &quot;%1&quot;: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Riavvia il misuratore di livello</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Proprietà della linea - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Scegli colore…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Spessore della linea:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Imposta lo spessore della linea in pixel</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Scegli il colore per %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Aggiungi seconda traccia audio</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>File audio (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Questa sessione ha già una seconda traccia audio:

    %1

Aggiungendo %2 la si sostituirà, insieme al suo allineamento. Solo Annulla può ripristinarla.

Sostituire la seconda traccia?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>L&apos;allineamento è stato annullato. La traccia è stata aggiunta e inizia all&apos;inizio della timeline; allinearla di nuovo o usare Annulla per rimuoverla.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>Impossibile allineare automaticamente la traccia: le due registrazioni non sembrano correlate. È stata aggiunta all&apos;inizio della timeline. Usare Annulla per rimuoverla.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Impossibile leggere il file audio selezionato:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Chiudi le altre schede</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Errore di apertura</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Progetto Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Profilo di schermata (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Apri file audio o video</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Questo non è un progetto Tonaspect (non contiene project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Salvare le modifiche apportate a %1?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>I file di una sessione terminata in modo imprevisto non sono stati riaperti. Le loro registrazioni e modifiche non salvate sono state spostate in questa cartella:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Slider trasparenti</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Disegna le linee di sfondo</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>L&apos;esportazione dell&apos;immagine ha creato il file seguente:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>Impossibile esportare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Esporta video</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Impossibile creare la cartella di uscita.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Si è verificato un errore durante l&apos;esportazione del video:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Nascondi tutti i marcatori</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Mostra tutti i marcatori</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>Impossibile convertire l&apos;audio.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Conversione del formato del file</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Download della soundfont per la riproduzione del pianoforte…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>Impossibile scaricare la soundfont, quindi la riproduzione del pianoforte è disattivata.&lt;br/&gt;Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Nota min</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Nota max</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Selettore di profilo</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Numero di slider di nota</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Volume di ingresso</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Frequenza min</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Frequenza max</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Volume di uscita</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Spaziatore</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Imposta il numero di slider di nota fissi visibili sullo schermo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Seleziona profilo</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Gamma dinamica visualizzata (contrasto): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Limite superiore della gamma dinamica (luminosità): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Volume generale di tutta la riproduzione audio: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>Il profilo &quot;%1&quot; è stato applicato.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Angolo di rotazione del video</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Posizione del video</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Preparazione del download…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>Impossibile salvare il video scaricato nella cartella selezionata.

Verificare che la cartella esista e che ci sia abbastanza spazio libero, quindi riprovare.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Aggiornamento di un componente esterno…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Impossibile scaricare il componente, quindi non è possibile aprire i link web.&lt;br/&gt;Verificare che &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; sia raggiungibile e riprovare.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Installazione di un componente necessario per il download…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Impossibile creare la cartella:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>La cartella non è scrivibile:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>Il file esiste già e non può essere rimosso:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Tracce</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltri</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>M&amp;arcatori</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fin&amp;estra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista a breve termine</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista a lungo termine</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista pentagramma</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Scala di intensità dello spettro</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Scala temporale dello spettrogramma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Scala temporale della timeline</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Scala temporale secondaria</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Scala delle frequenze</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramma vocalico</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Elenco file / marcatori</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Scala di ampiezza</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Audio / EGG a breve termine</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG a breve termine</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Cronologia EGG</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vista del vibrato</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda dei colori</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Marcatori dello spettrogramma</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Marcatori della timeline</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Pellicola del video</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Vista video</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Copia speciale</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Nascondi altre</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutte</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fin&amp;estra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Reimposta zoom</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>Apri file &amp;locale…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Apri link &amp;web…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Apri &amp;progetto…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>Aggiungi seconda traccia audi&amp;o…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva con no&amp;me…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Salva t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Esporta &amp;audio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Esporta &amp;video…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Esporta &amp;immagine…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Esporta vis&amp;ta come video…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Esporta &amp;dati…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>Media del p&amp;rogetto…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Elimina selezione</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Ritaglia alla selezione</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Selezi&amp;ona tutto</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Seleziona l&apos;intervallo &amp;visibile</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>I&amp;mposta selezione…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Reim&amp;posta selezione</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>Tra&amp;scinamento seleziona</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>&amp;Normalizza volume…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Sostituisci con si&amp;lenzio</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>Inserisci silen&amp;zio…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>&amp;Dissolvenza in entrata</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Dissolvenza in &amp;uscita</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Com&amp;bina mono in stereo</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Dividi stereo in mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Converti &amp;formato…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Apri il &amp;generatore di suoni…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ridu&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>&amp;Zoom sulla selezione</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Riduci &amp;tutto</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>Time&amp;line</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Forma d&apos;onda</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>&amp;Pianoforte</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>Vista pentagra&amp;mma</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra di stato</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Audio / &amp;EGG a breve termine</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>Cronologia EG&amp;G</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Elenco file / m&amp;arcatori</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Grafico di decadimento delle frequenze</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Diagramma v&amp;ocalico</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Elenco righelli / filtri</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Pan&amp;nello esercizi</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>Generatore di s&amp;uoni</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>Scala delle fre&amp;quenze</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Scala di intensità dello spettro</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Scala temporale dello spettrogramma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Scala temporale della timeline</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Scale temporali secondarie</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Legen&amp;da dei colori</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Sc&amp;hermo intero</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>Imposta &amp;distanze tra i picchi</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>&amp;Taglia le tracce</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Aggiungi &amp;nuovo filtro di frequenza</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>E&amp;limina tutti i filtri di frequenza</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Attiva tutti i filtri</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>&amp;Disattiva tutti i filtri</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Attiva l&apos;ante&amp;prima dei filtri in tempo reale</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>Appl&amp;ica i filtri in modo permanente</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>&amp;Conserva solo le frequenze filtrate (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>&amp;Silenzia le frequenze filtrate (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>C&amp;rea filtri dallo spettro medio</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>&amp;Usa filtri rettangolari</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Usa filtri a &amp;formante</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Mostra la curva di risposta dei filtri sullo spettr&amp;o</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>Sincroni&amp;zza i righelli in tutte le finestre</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Elimina &amp;tutti i righelli</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>&amp;Mostra elenco righelli / filtri</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Aggiungi marcatore</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Aggiungi e modifica mar&amp;catore</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Aggiungi marcatore pollice &amp;su</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Aggiungi marcatore pollice &amp;giù</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>Imposta lo spettro medio sulla &amp;selezione</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Reimposta lo spettro &amp;medio</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>Sinc&amp;ronizza lo spettro medio con la selezione</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Vai al marcatore &amp;precedente</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Vai al marcatore s&amp;uccessivo</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>&amp;Zoom sul marcatore corrente</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Mostra marcatori au&amp;tomatici</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Mostra marcatori di p&amp;unto</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Mostra marcatori di &amp;intervallo</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Mostra i marcatori sullo spettro&amp;gramma</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Mostra i marcatori sulla time&amp;line</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>U&amp;nisci i marcatori selezionati</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>&amp;Elimina marcatore</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>&amp;Deseleziona tutti i marcatori</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Imp&amp;orta marcatori dalla struttura delle cartelle</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>Es&amp;porta marcatori</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Mostra elenco &amp;file / marcatori</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Riproduci le note selezionate</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>&amp;Ferma la riproduzione delle note</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>&amp;Deseleziona tutte le note</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>&amp;Mostra gli slider di nota</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>Seleziona t&amp;utti gli slider di nota</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>Fissa gli slider di &amp;nota allo schermo</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Usa lo s&amp;trumento di trascrizione delle note</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>Inserisci &amp;slider di nota nella selezione</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>&amp;Elimina gli slider di nota selezionati</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Distri&amp;buisci gli slider di nota uniformemente nella selezione</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>&amp;Ordina gli slider di nota per altezza</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Scambia subarmonico e fondamenta&amp;le</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>&amp;Carica layout degli slider di nota</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>Salv&amp;a layout degli slider di nota</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>&amp;Importa slider di nota da MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>Es&amp;porta slider di nota come MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>Riavvolgi all&apos;i&amp;nizio</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ripr&amp;oduci</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>&amp;Avanti fino alla fine</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Registra &amp;video</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>Riproduzione in &amp;loop</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Riascolta l&apos;ultima ripre&amp;sa</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>&amp;Salva profilo…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Gestisci profili…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personalizza barre degli strumenti…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Impostazioni…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Disponi in &amp;pila</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Disponi &amp;affiancate</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Massimizza la finestra corrente</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>Sposta la scheda nell&apos;altro riq&amp;uadro</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>&amp;Duplica in una seconda finestra</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>&amp;Chiudi tutto</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Chiudi &amp;tutto tranne quella attiva</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Mostra l&apos;esercitazione &amp;rapida</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Seleziona &amp;layout delle finestre</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Mostra la guida ai gesti del &amp;trackpad</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>Apri file di &amp;esempio…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Invia richiesta di assiste&amp;nza…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>Sito &amp;web di assistenza tecnica</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Cerca a&amp;ggiornamenti</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Aggancia alle note del pianoforte</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Aggancia ai picchi spettrali</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>Il pianoforte imposta lo slider di nota attivo</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Scala delle frequenze lineare</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Scala delle frequenze logaritmica</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Spettro verticale</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Spettro orizzontale</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Spettrogramma verticale</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Spettrogramma orizzontale</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Mostra nome della nota</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Mostra frequenza</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Usa l&apos;alterazione diesis</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Disegna trasparente</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Disegna le linee di sfondo</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Attiva/disattiva vista a breve termine</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Area monocromatica</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Area colorata</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Colori impilati</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Attiva/disattiva l&apos;aggancio di cursore e slider</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Attiva/disattiva vista a lungo termine</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Ingrandisci la vista corrente</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Riduci la vista corrente</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Impostazioni dei dispositivi</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Impostazioni dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Impostazioni della vista dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Impostazioni della mappa di colore</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Impostazioni delle scale</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Impostazioni degli slider</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Reinserisci silenzio</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Centra sul reticolo</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Scorciatoia da tastiera per esportare i dati</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Inserisci marcatore di intervallo</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Ricerca marcatori</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Modifica il marcatore corrente</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Modifica la descrizione del file dei marcatori</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Zoom sul marcatore precedente</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Zoom sul marcatore successivo</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Indietro di una pagina</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Avanti di una pagina</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Vai all&apos;inizio del file</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Vai alla fine del file</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Aumenta volume di ingresso</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Diminuisci volume di ingresso</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Aumenta volume di uscita</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Diminuisci volume di uscita</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Attiva/disattiva normalizzazione dello spettro</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Disattiva la visualizzazione dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Mostra solo lo spettrogramma</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Mostra solo lo spettro</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Mostra spettrogramma e spettro</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Riproduci il generatore di suoni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Registra il generatore di suoni</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Aggiungi nodi al percorso di risonanza</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Elimina nodo del percorso di risonanza</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Reimposta il layout delle finestre</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Finestra successiva</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Finestra precedente</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Spettro a breve termine</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Spettro a breve termine levigato</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Spettri medi a lungo termine</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Spettri medi levigati</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Altezza fondamentale</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Spettro non filtrato</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Risonanze del generatore</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Inserisci qui un nuovo righello</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Inserisci filtro di frequenza</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizza spettro</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Etichetta le armoniche</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Mostra visualizzazione del testo</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Sotto lo spettrogramma</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Nascondi la vista a breve termine</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spettrogramma</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Altezza media</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Picchi spettrali</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Nascondi la vista a lungo termine</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Ripeti tutte le ottave</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Mostra pentagramma e chiave</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Segui la nota corrente</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Modifica le estensioni della fondamentale</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Nascondi la vista pentagramma</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Nascondi il pianoforte</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Usa etichette della scala verticali</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Nascondi la scala di intensità</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Nascondi la scala temporale dello spettrogramma</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Nascondi la scala temporale della timeline</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Nascondi la scala temporale secondaria</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Imposta frequenza</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Seleziona l&apos;intervallo di tempo di questo slider</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>&amp;Elimina questo slider di nota</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>&amp;Blocca il formato dell&apos;etichetta</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Elimina questo righello</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Nascondi la scala delle frequenze</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Mostra le risonanze del generatore</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Ripristina le risonanze predefinite</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Elimina tutti i nodi del percorso di risonanza</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostra la matrice delle armoniche</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostra le vocali armoniche</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Scala logaritmica</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Blocca le proporzioni</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Modifica le posizioni delle vocali</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Apri le opzioni del diagramma vocalico…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Nascondi il diagramma vocalico</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Spunta tutti i marcatori</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Apri la cartella contenitore</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Elimina questo marcatore</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Rimuovi le voci dei file mancanti</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Nascondi l&apos;elenco file / marcatori</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Layout simmetrico + ampiezza lineare</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Layout simmetrico + ampiezza in decibel</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Layout a profilo + ampiezza lineare</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Layout a profilo + ampiezza in decibel</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Reimposta lo zoom dell&apos;ampiezza</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Nascondi la scala di ampiezza</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Mostra i canali stereo come tracce separate</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Questo canale è audio</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Questo canale è EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Nascondi questa traccia</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Regola offset delle tracce</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Mostra tutte le tracce nascoste</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Rimuovi la traccia audio aggiunta</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Pellicola del video</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Nascondi la forma d&apos;onda</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Scala di ampiezza della timeline</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Nascondi la timeline</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Mostra audio</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Mostra derivata dell&apos;audio</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Mostra EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Mostra derivata dell&apos;EGG</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Mostra la tangente dell&apos;EGG al max dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>Metodo CQ: usa i picchi dEGG</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Mostra mini EGG a breve termine</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Nascondi audio / EGG a breve termine</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Riavvia l&apos;animazione di morphing</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Nascondi mini EGG a breve termine</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Mostra wavegramma EGG</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Mostra wavegramma dEGG</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Mostra quoziente di contatto</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Mostra chiusura / max dEGG</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Mostra apertura / min dEGG</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Nascondi la cronologia EGG</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Mostra frequenza</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Mostra ampiezza</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Mostra i singoli cicli</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Nascondi la vista del vibrato</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Nascondi la legenda dei colori</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Nascondi i marcatori dello spettrogramma</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Nascondi i marcatori della timeline</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Nascondi la pellicola del video</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Anteprima dal vivo</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Massimizza il video</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Immagine speculare</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Ripristina orientamento</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Adatta la cornice al video</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Passo indietro</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Passo avanti</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Indietro di 10 secondi</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Avanti di 10 secondi</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Pellicole del video</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Nascondi la vista video</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Copia righelli</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Copia filtri</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Copia slider</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Copia tutti gli elementi di frequenza</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Copia marcatori</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Copia tutti gli elementi sovrapposti</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Copia solo l&apos;audio</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva con no&amp;me…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Salva t&amp;utto</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Esporta &amp;audio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Esporta &amp;video…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Esporta &amp;immagine…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Esporta vis&amp;ta come video…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Esporta &amp;dati…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Elimina selezione</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Ritaglia alla selezione</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ridu&amp;ci</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra di stato</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Sc&amp;hermo intero</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Imp&amp;orta marcatori dalla struttura delle cartelle</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>Es&amp;porta marcatori</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>I&amp;mporta slider di nota da MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>Es&amp;porta slider di nota come MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ri&amp;produci</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personalizza barre degli strumenti…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Impostazioni…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Cerca a&amp;ggiornamenti</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Crea una nuova registrazione.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Apre un file audio esistente.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Apre un file multimediale da un link web.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Apre un progetto salvato.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Carica una seconda registrazione della stessa ripresa e la allinea a questa. Sostituisce la seconda traccia se ce n&apos;è già una.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Salva la registrazione corrente.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Salva la registrazione corrente con un nuovo nome.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Salva tutte le registrazioni modificate.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Chiude il file corrente.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Esporta in un file l&apos;audio della registrazione o della selezione.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Esporta in un file il video con l&apos;audio modificato.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Salva la vista corrente come file immagine.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Esporta la vista come file video.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Esporta i dati di analisi selezionati in un foglio di calcolo.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Mostra i file multimediali usati da questa sessione e dove sono archiviati.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Esce dall&apos;applicazione (chiede di salvare i file non salvati).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Annulla l&apos;ultima azione.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Ripete l&apos;azione annullata.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Taglia la selezione e la copia negli appunti.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Copia la selezione negli appunti.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Inserisce il contenuto degli appunti nella posizione corrente.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Elimina la selezione corrente.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Elimina tutto il contenuto della registrazione.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Conserva solo la parte selezionata della registrazione.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Seleziona l&apos;intera registrazione.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Seleziona l&apos;intervallo di tempo attualmente visibile sullo schermo.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Specifica i tempi esatti di inizio e fine della selezione.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Cancella la selezione corrente.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Se selezionato, il trascinamento imposta la selezione anziché spostare il cursore.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Regola i livelli del volume per ottimizzare la gamma dinamica.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Sostituisce l&apos;audio selezionato con il silenzio.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Inserisce un periodo di silenzio nella posizione del cursore.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Aumenta gradualmente il volume lungo la selezione.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Diminuisce gradualmente il volume lungo la selezione.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Inverte l&apos;audio selezionato in modo che venga riprodotto al contrario.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Combina due file mono in un file stereo.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Crea file separati per i canali sinistro e destro.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Converte l&apos;audio a un&apos;altra frequenza di campionamento, profondità di bit o numero di canali, come nuovo documento.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Apre il generatore di suoni.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Aumenta l&apos;ingrandimento centrato sulla posizione del cursore.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Riduce l&apos;ingrandimento centrato sulla posizione del cursore.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Adatta la vista per mostrare l&apos;intera selezione.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Riduce lo zoom per mostrare l&apos;intera registrazione.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Mostra o nasconde la timeline.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Mostra o nasconde la forma d&apos;onda.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Mostra o nasconde la vista video.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Mostra o nasconde il pianoforte.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Mostra o nasconde la vista pentagramma.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Mostra o nasconde la barra di stato.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Mostra o nasconde la vista del vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Mostra o nasconde la vista audio / EGG a breve termine.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Mostra o nasconde la cronologia EGG.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Mostra o nasconde l&apos;elenco file / marcatori.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Mostra o nasconde il grafico di decadimento delle frequenze.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Mostra o nasconde il diagramma vocalico.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Mostra o nasconde il pannello statistiche.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Mostra o nasconde l&apos;elenco righelli / filtri.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Mostra o nasconde il pannello esercizi.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Mostra o nasconde il generatore di suoni.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Mostra o nasconde la scala delle frequenze.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Mostra o nasconde la scala di intensità dello spettro.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Mostra o nasconde la scala temporale dello spettrogramma.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Mostra o nasconde la scala temporale della timeline.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Mostra o nasconde le scale temporali della forma d&apos;onda, della cronologia EGG e della vista del vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Mostra o nasconde la legenda dei colori dello spettrogramma.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Attiva o disattiva lo schermo intero.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Imposta le distanze tra i picchi delle tracce.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Taglia le tracce nella selezione corrente.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Aggiunge un nuovo filtro di frequenza.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Rimuove tutti i filtri di frequenza.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Attiva tutti i filtri di frequenza.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Disattiva tutti i filtri di frequenza.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Ascolta in anteprima l&apos;effetto dei filtri in tempo reale durante la riproduzione.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Applica i filtri all&apos;audio in modo permanente.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Conserva solo le frequenze negli intervalli filtrati e silenzia tutto il resto.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Silenzia le frequenze negli intervalli filtrati e conserva tutto il resto.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Crea filtri di frequenza dallo spettro medio.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Usa forme di filtro rettangolari, dai bordi netti.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Usa forme di filtro dai bordi morbidi, simili a formanti.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Mostra la risposta in frequenza dei filtri correnti sullo spettro.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Sincronizza le posizioni dei righelli in tutte le finestre.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Rimuove tutti i righelli.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Aggiunge un marcatore nella posizione corrente.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Aggiunge un marcatore e lo apre per la modifica.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Aggiunge un marcatore pollice su.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Aggiunge un marcatore pollice giù.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Usa la selezione corrente come riferimento dello spettro medio.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Reimposta il riferimento dello spettro medio.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Mantiene lo spettro medio sincronizzato con la selezione corrente.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Va al marcatore precedente.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Va al marcatore successivo.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Esegue lo zoom sul marcatore corrente.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Mostra o nasconde i marcatori automatici creati per ogni segmento registrato.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Mostra o nasconde i marcatori di punto.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Mostra o nasconde i marcatori di intervallo.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Mostra i marcatori di tutti i tipi.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Mostra i marcatori sullo spettrogramma.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Mostra i marcatori sulla timeline.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Unisce i marcatori selezionati in uno solo.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Elimina i marcatori selezionati.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Deseleziona tutti i marcatori e rimuove le loro sovrapposizioni dallo spettro.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importa i file multimediali di una cartella e delle sue sottocartelle.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Salva i marcatori in un file di testo.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Riproduce tutti gli slider di nota e i tasti del pianoforte selezionati.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Interrompe la riproduzione delle note selezionate.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Deseleziona tutte le note sul pianoforte e tutti gli slider di nota.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Mostra o nasconde gli slider di nota.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Seleziona tutti gli slider di nota.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Fissa gli slider di nota allo schermo anziché collocarli sulla timeline.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Attiva lo strumento di trascrizione delle note.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Crea uno slider di nota nella posizione del cursore o lungo la selezione.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Elimina gli slider di nota selezionati.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Dà agli slider di nota selezionati la stessa larghezza lungo la selezione.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Ordina gli slider di nota selezionati per altezza.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Rende il subarmonico più grave la nuova fondamentale.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Carica un layout degli slider di nota salvato.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Salva il layout corrente degli slider di nota.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importa le note di un file MIDI come layout degli slider di nota.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Esporta il layout degli slider di nota come note MIDI.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Salta all&apos;inizio della selezione o della registrazione.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Avvia la riproduzione della registrazione corrente.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Interrompe registrazione e riproduzione.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Avvia la registrazione e l&apos;analisi.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Salta alla fine della selezione o della registrazione.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Registra il video dalla fotocamera insieme all&apos;audio.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Ripete continuamente la riproduzione della selezione.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Riascolta l&apos;ultimo segmento registrato.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Salva le impostazioni correnti come profilo con nome.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Organizza e modifica i profili salvati.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Sceglie quali pulsanti compaiono sulle barre degli strumenti.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Apre le impostazioni.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Dispone le finestre in righe orizzontali.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Dispone le finestre in colonne verticali.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Massimizza la finestra attiva.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Sposta la scheda corrente nell&apos;altro riquadro della finestra.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Apre la selezione in una nuova finestra per il confronto.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Chiude tutti i file aperti.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Chiude tutti i file tranne quello corrente.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Apre gli argomenti della guida.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Mostra la guida rapida.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Sceglie tra i layout dell&apos;interfaccia.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Mostra una guida sullo schermo durante il pizzico o lo scorrimento sul trackpad.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Modifica la traduzione dell&apos;interfaccia utente.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Ricarica la traduzione della lingua corrente.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Apre una registrazione di esempio.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Invia una richiesta di assistenza con dati diagnostici.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Visita il sito web di assistenza tecnica.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Cerca aggiornamenti del software.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Mostra la versione del programma e le informazioni sulla licenza.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Aggancia il cursore e gli slider di nota alle note temperate.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Aggancia il cursore e gli slider di nota ai picchi spettrali.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Premere un tasto del pianoforte imposta la frequenza dello slider di nota attivo.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Usa una scala delle frequenze lineare.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Usa una scala delle frequenze logaritmica.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Mostra lo spettro con un asse delle frequenze verticale.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Mostra lo spettro con un asse delle frequenze orizzontale.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Mostra lo spettrogramma con un asse delle frequenze verticale.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Mostra lo spettrogramma con un asse delle frequenze orizzontale.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Etichetta gli slider di nota con il nome della nota.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Etichetta gli slider di nota con la loro frequenza.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Usa la notazione con diesis (♯) anziché bemolle (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Disegna gli slider di nota in modo trasparente.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Disegna sullo sfondo le linee delle note temperate.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Mostra o nasconde la vista a breve termine.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Disegna lo spettro come punti.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Disegna lo spettro come linea.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Disegna lo spettro come area a un solo colore.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Disegna lo spettro come area colorata.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Disegna lo spettro come colori impilati.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Attiva o disattiva l&apos;aggancio del cursore e degli slider di nota.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Mostra o nasconde la vista a lungo termine.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Cerca nei marcatori e nei file.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Ingrandisce la vista o la scala sotto il puntatore.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Riduce la vista o la scala sotto il puntatore.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Apre le impostazioni audio.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Apre le impostazioni dei dispositivi.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Apre le impostazioni dell&apos;analizzatore.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Apre le impostazioni della vista dell&apos;analizzatore.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Apre le impostazioni della mappa di colore.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Apre le impostazioni delle scale.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Apre le impostazioni degli slider.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Inserisce un silenzio della durata predefinita nella posizione del cursore.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Scorre la vista in modo che il cursore sia al centro.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Passa dall&apos;inglese alla lingua selezionata e viceversa.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Esporta i dati di analisi con le impostazioni dell&apos;ultima esportazione dei dati.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Aggiunge un marcatore di intervallo per la selezione corrente.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Modifica il testo del marcatore corrente.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Modifica la descrizione del file della registrazione.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Esegue lo zoom sul marcatore precedente.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Esegue lo zoom sul marcatore successivo.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Sposta indietro di una schermata.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Sposta il cursore indietro.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Sposta il cursore avanti.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Sposta avanti di una schermata.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Sposta il cursore all&apos;inizio della registrazione.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Sposta il cursore alla fine della registrazione.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Aumenta il volume di ingresso.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Diminuisce il volume di ingresso.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Aumenta il volume di uscita.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Diminuisce il volume di uscita.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Scala lo spettro in modo che il suo punto più forte raggiunga la cima.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Nasconde lo spettrogramma e lo spettro.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Mostra solo lo spettrogramma.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Mostra solo lo spettro.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Mostra lo spettrogramma e lo spettro affiancati.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Carica questo profilo di impostazioni.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Riproduce il generatore di suoni.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Ferma il generatore di suoni.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Registra l&apos;uscita del generatore di suoni, compresi il pianoforte, gli slider di nota e il diagramma vocalico.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Aggiunge nodi al percorso di risonanza.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Elimina il nodo selezionato del percorso di risonanza.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Ripristina il layout predefinito delle finestre.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Passa alla finestra successiva.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Passa alla finestra precedente.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Mostra lo spettro nella posizione del cursore.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Mostra una versione levigata dello spettro nella posizione del cursore.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostra lo spettro medio della selezione e dei marcatori spuntati.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Mostra versioni levigate degli spettri medi.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Mostra l&apos;altezza fondamentale sullo spettro.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostra lo spettro non filtrato dietro quello filtrato.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostra la curva di risonanza del generatore di suoni sullo spettro.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Inserisce un righello di frequenza in questa posizione.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Inserisce un filtro di frequenza in questa posizione.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Etichetta le armoniche nello spettro.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Mostra i valori numerici nella posizione del cursore.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostra il pianoforte accanto allo spettro.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostra la vista pentagramma accanto allo spettro.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Mostra lo spettro con un asse delle frequenze orizzontale sotto lo spettrogramma anziché accanto.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Nasconde la vista a breve termine.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Mostra lo spettrogramma.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Mostra la frequenza fondamentale rilevata sullo spettrogramma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostra la frequenza fondamentale media nel tempo.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostra i picchi spettrali sullo spettrogramma.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Mostra le risonanze del generatore di suoni sullo spettrogramma.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Nasconde la vista a lungo termine.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Mostra le estensioni delle note in tutte le ottave.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Mostra le linee del pentagramma e la chiave.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Evidenzia la nota dell&apos;altezza fondamentale rilevata.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Modifica le estensioni della frequenza fondamentale.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Nasconde la vista pentagramma.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Nasconde il pianoforte.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Ruota in verticale le etichette della scala.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Nasconde la scala di intensità dello spettro.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Nasconde la scala temporale dello spettrogramma.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Nasconde la scala temporale della timeline.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Nasconde le scale temporali secondarie.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Imposta la frequenza di questo slider di nota.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Seleziona l&apos;intervallo di tempo di questo slider di nota.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Elimina questo slider di nota.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Mantiene il formato di etichetta corrente per questo slider di nota.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Elimina questo righello.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Nasconde la scala delle frequenze.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Mostra la curva di risonanza del generatore di suoni.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Ripristina le risonanze ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Elimina tutti i nodi del percorso di risonanza.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Mostra o nasconde la matrice delle armoniche.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Mostra o nasconde le vocali armoniche.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Usa una scala delle frequenze logaritmica nel diagramma vocalico.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Mantiene le proporzioni del diagramma vocalico quando la finestra viene ridimensionata.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Reimposta lo zoom del diagramma vocalico.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Modifica le posizioni delle vocali nel diagramma.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Modifica gli intervalli di frequenza e le altre impostazioni del diagramma vocalico.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Nasconde il diagramma vocalico.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Spunta tutti i marcatori per il confronto.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Apre la cartella che contiene questo file.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Elimina questo marcatore.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Rimuove le voci dell&apos;elenco i cui file non esistono più.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Nasconde l&apos;elenco file / marcatori.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Inserisce un righello di ampiezza in questa posizione.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Disegna la forma d&apos;onda in modo simmetrico con una scala di ampiezza lineare.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Disegna la forma d&apos;onda in modo simmetrico con una scala di ampiezza in decibel.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Disegna la forma d&apos;onda come profilo con una scala di ampiezza lineare.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Disegna la forma d&apos;onda come profilo con una scala di ampiezza in decibel.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Reimposta lo zoom dell&apos;ampiezza.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Nasconde la scala di ampiezza.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Mostra il canale sinistro e il destro come tracce separate.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Contrassegna il canale di questa corsia come segnale audio. Salvato con il file.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Contrassegna il canale di questa corsia come segnale EGG. Salvato con il file.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Nasconde questa traccia.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Sposta le tracce nel tempo l&apos;una rispetto all&apos;altra.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Mostra tutte le tracce nascoste.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Rimuove dalla sessione la traccia audio aggiunta.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Mostra i fotogrammi del video come miniature sotto la forma d&apos;onda.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Nasconde la forma d&apos;onda.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Mostra o nasconde la scala di ampiezza della timeline.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Mostra i fotogrammi del video come miniature sotto la timeline.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Nasconde la timeline.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostra la forma d&apos;onda dell&apos;audio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostra la derivata della forma d&apos;onda dell&apos;audio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostra il segnale EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostra la derivata del segnale EGG (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Mostra la tangente al segnale EGG nel massimo dEGG.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Calcola il quoziente di contatto dai picchi dEGG.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Mostra o nasconde il mini EGG a breve termine.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Nasconde la vista audio / EGG a breve termine.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Riavvia l&apos;animazione di morphing.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Nasconde il mini EGG a breve termine.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostra il segnale EGG come wavegramma.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostra il segnale dEGG come wavegramma.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostra il quoziente di contatto nel tempo.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostra le velocità massime di chiusura nel tempo.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostra le velocità massime di apertura nel tempo.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Nasconde la cronologia EGG.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostra la frequenza del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostra l&apos;ampiezza del vibrato.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Mostra i singoli cicli del vibrato.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Nasconde la vista del vibrato.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Nasconde la legenda dei colori.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Nasconde i marcatori sullo spettrogramma.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Nasconde i marcatori sulla timeline.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Nasconde la pellicola del video sotto la forma d&apos;onda.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Nasconde la pellicola del video sotto la timeline.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Mostra l&apos;immagine dal vivo della fotocamera nella vista video senza registrare.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Mostra il video da solo, occupando l&apos;intera area di analisi.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Ruota il video di 90 gradi in senso antiorario.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Ruota il video di 90 gradi in senso orario.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Capovolge il video orizzontalmente, come uno specchio. Il file registrato non viene modificato.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Annulla la rotazione e il ribaltamento del video.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Reimposta lo zoom del video.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Ridimensiona la cornice alle dimensioni del video.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Indietro di un fotogramma.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Avanti di un fotogramma.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Indietro di 10 secondi.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Avanti di 10 secondi.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Mostra i fotogrammi del video come miniature sotto la forma d&apos;onda e la timeline.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Nasconde la vista video.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Copia i righelli negli appunti.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Copia i filtri di frequenza negli appunti.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Copia gli slider di nota negli appunti.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Copia negli appunti tutti i righelli, i filtri di frequenza e gli slider di nota.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Copia i marcatori negli appunti.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Copia negli appunti tutti gli elementi sovrapposti.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Copia solo l&apos;audio della selezione, senza marcatori, slider o video.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Voci di file che non esistono più sul disco</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Voci non aperte da più di</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Conserva le voci che hanno marcatori o note</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Pulisci la cronologia dei marcatori</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 giorni</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 anni</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 anni</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>La cronologia dei marcatori contiene &lt;b&gt;%1&lt;/b&gt; file (%2 con marcatori o note) e occupa &lt;b&gt;%3&lt;/b&gt; sul disco.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Scegliere cosa rimuovere, quindi fare clic su &lt;b&gt;Calcola&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Nessuna voce corrisponde, quindi non c&apos;è nulla da rimuovere.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>Verranno rimosse &lt;b&gt;%1&lt;/b&gt; voci su %2.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>Rimuovere %1 voci dalla cronologia dei marcatori?

I loro marcatori e le loro note verranno eliminati definitivamente. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>Rimosse %1 voci.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>Liberati %1.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Pianoforte acustico a coda</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Pianoforte acustico brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Pianoforte elettrico a coda</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Pianoforte honky-tonk</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano elettrico 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano elettrico 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavicembalo</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Percussioni cromatiche</translation>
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
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilofono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campane tubolari</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Organo Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Organo percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Organo rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Organo da chiesa</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Fisarmonica</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armonica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Chitarre</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Chitarra acustica (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Chitarra acustica (acciaio)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Chitarra elettrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Chitarra elettrica (pulita)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Chitarra elettrica (smorzata)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Chitarra overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Chitarra distorta</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armonici di chitarra</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basso acustico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basso elettrico (dita)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basso elettrico (plettro)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basso fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basso slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basso slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basso sintetizzato 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basso sintetizzato 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Archi</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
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
        <translation>Contrabbasso</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Archi in tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Archi in pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa orchestrale</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Ensemble d&apos;archi 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Ensemble d&apos;archi 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Archi sintetizzati 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Archi sintetizzati 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro &quot;aah&quot;</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voce &quot;ooh&quot;</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voce sintetizzata</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Colpo d&apos;orchestra</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Ottoni</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Tromba</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Tromba con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Corno francese</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sezione di ottoni</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Ottoni sintetizzati 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Ottoni sintetizzati 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Ance</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax contralto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax tenore</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax baritono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglese</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagotto</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinetto</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Canne</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Ottavino</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauto</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauto dolce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauto di Pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Bottiglia soffiata</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Fischio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Synth solista</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (quadra)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solista 2 (dente di sega)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solista 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Solista 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Solista 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Solista 6 (voce)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quinte)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Solista 8 (basso+solista)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Synth pad</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (caldo)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (coro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (archetto)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallico)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (alone)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Effetti sintetizzati</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (pioggia)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (colonna sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (cristallo)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (brillantezza)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (goblin)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (echi)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (fantascienza)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Etnici</translation>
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
        <translation>Cornamusa</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violino popolare</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Percussivi</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanello</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tamburo taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melodico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batteria sintetizzata</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Piatto al contrario</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Rumore dei tasti di chitarra</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Rumore del respiro</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Riva del mare</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Cinguettio</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Squillo del telefono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Sparo</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Dragging sets the selection. Unchecked: dragging moves the cursor, and you hold %1 to select.</source>
        <translation>Il trascinamento imposta la selezione. Non selezionato: il trascinamento sposta il cursore e si tiene premuto %1 per selezionare.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Mostra il mirino su ogni vista sotto il mouse. Non selezionato: solo nella vista a breve termine e sulle scale.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Mostra una linea verticale sulla posizione temporale del cursore quando il mirino è visibile.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Mostra una linea orizzontale sulla frequenza del cursore quando il mirino è visibile.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Mostra una linea orizzontale sul valore di intensità del cursore sugli assi di intensità, come quello dello spettro.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Segna l&apos;intervallo di tempo delle finestre dello spettro e dell&apos;altezza attorno al cursore temporale.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Mostra lo spettro nella posizione del mouse al passaggio sopra lo spettrogramma.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Mantiene lo spettro medio sincronizzato con la selezione corrente.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Puntatore e selezione</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Modalità del puntatore</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Il trascinamento seleziona</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Mostra sempre il mirino</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(mostra il mirino del cursore quando si punta)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linea del cursore temporale</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Linea del cursore di frequenza</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Linea del cursore di intensità</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Intervallo di tempo sul mirino</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Attiva lo spettro al passaggio del mouse</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(mostra lo spettro nella posizione del mouse)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Spettro medio a lungo termine</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Sincronizza lo spettro medio con la selezione</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modificatori da tastiera</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Clic + trascinamento</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(nessun modificatore)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom dell&apos;asse principale</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zoom della timeline</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Puntatore lento per maggiore precisione</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorri</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Inverti l&apos;aggancio</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Zoom dell&apos;asse delle frequenze</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>ulteriori informazioni</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(se disattivato, tenere premuto %1 per selezionare)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Imposta selezione</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Imposta posizione di riproduzione</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Imposta selezione (sempre)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Impostazioni di navigazione</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Puntatore e selezione</translation>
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
        <translation>Verifica nuova versione</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Verifica della disponibilità di una nuova versione,&lt;br/&gt;attendere…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Si dispone già della versione più recente (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Visitare %1 per verificare manualmente la disponibilità di una nuova versione.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Si è verificato un problema durante la verifica di una nuova versione.
Controllare la connessione a Internet e riprovare.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normalizzazione dell&apos;intervallo di tempo da %1 a %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(il più forte)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(il più debole)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalizza</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Normalizzazione dell&apos;intervallo di tempo</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Massimo attuale:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normalizza l&apos;ampiezza massima a:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normalizza i canali stereo separatamente</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Sinistro: %1 dB, destro: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>Il canale EGG viene sempre normalizzato separatamente.</translation>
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
        <translation>cent</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>passi/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Apre il manuale in linea di questa finestra.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Incollare il link di una pagina web con audio o video.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>Verifica dell&apos;URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>Impossibile aprire l&apos;URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Accedere a questo sito web in Firefox o Safari, quindi incollare di nuovo il link.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Questo sito web richiede l&apos;accesso.

Accedere al sito in Firefox o Safari, quindi riprovare.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Il sito web ha rifiutato la richiesta. Riprovare o accedere al sito in Firefox o Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Il sito web si è rifiutato di fornire il contenuto.

Riprovare lo stesso link. Se continua a non funzionare, accedere al sito web in Firefox o Safari, quindi incollare di nuovo il link.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Impossibile raggiungere il sito web. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Impossibile raggiungere il sito web.

Verificare che il computer sia connesso a Internet, quindi riprovare.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Questo video non è disponibile in questo paese.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>Il fornitore non rende disponibile questo video in questo paese.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Questo video non è disponibile. Potrebbe essere privato, rimosso o soggetto a restrizioni.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Questo video non è disponibile.

Potrebbe essere privato, potrebbe essere stato rimosso o potrebbe essere riservato a determinati spettatori.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>Il formato selezionato non è più offerto. Incollare di nuovo il link.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>Il formato selezionato non è più offerto dal sito web.

Incollare di nuovo il link per ricaricare l&apos;elenco dei formati disponibili.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Impossibile leggere questo sito web. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Questo sito web usa una protezione che non è stato possibile gestire.

Di solito il problema si risolve entro pochi giorni, quando il componente di download viene aggiornato. I dettagli sono stati scritti nel file di log.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Questo link non è supportato.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Questo link non è supportato.

Verificare che punti direttamente a una pagina con contenuti audio o video.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Questo link è una playlist o un canale. Usare il link di un singolo video.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Questo link punta a una playlist o a un canale, non a un singolo video.

Aprire il video nel browser e usare il suo link.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>La lettura di questo link ha richiesto troppo tempo. Riprovare.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>La lettura di questo link ha richiesto troppo tempo.

Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>Impossibile scaricare il video selezionato.

Provare un altro formato o un altro link. I dettagli tecnici sono stati scritti nel file di log.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>nessuno - scarica solo l&apos;audio</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>Gli appunti non contengono un link web.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>Impossibile salvare file in questa cartella:
%1

Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Apri link web</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Link del video (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Incolla link</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Salva nella cartella locale:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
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
        <translation>Ho letto l&apos;&lt;a href=&quot;#disclaimer&quot;&gt;avvertenza&lt;/a&gt; sull&apos;apertura dei link video.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Codec video</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (con audio)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo di uscita</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Strumento per il pianoforte e le fondamentali degli slider di nota: uno strumento MIDI o il generatore di onde sinusoidali (prima voce).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Strumento per gli armonici e i subarmonici degli slider di nota: uno strumento MIDI o il generatore di onde sinusoidali (prima voce).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Durante la riproduzione, ripete in loop la selezione o il file corrente.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Imposta la velocità di riproduzione</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Reimposta la velocità di riproduzione</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Mantiene l&apos;altezza quando cambia la velocità di riproduzione.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Dispositivo di uscita per la riproduzione e il generatore di onde sinusoidali.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Prova riproduzione wave</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Dispositivo MIDI che suona lo strumento del pianoforte.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Prova riproduzione MIDI</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Seleziona una tastiera MIDI esterna per pilotare i tasti del pianoforte.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Volume della riproduzione dal vivo del diagramma vocalico e del generatore di suoni: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Volume generale di tutta la riproduzione audio: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Volume del pianoforte e delle fondamentali degli slider di nota: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Volume di armonici e subarmonici: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Volume di riproduzione dell&apos;audio registrato: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Impostazioni di riproduzione</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Strumento del pianoforte:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Strumento degli armonici:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Registrazione:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Diagramma vocalico / generatore:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Volume generale:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Riproduzione in loop</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Velocità di riproduzione:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Usa la compensazione dell&apos;altezza</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Dispositivo di uscita wave:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Dispositivo di uscita MIDI:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>Dispositivo di ingresso MIDI:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Velocità 2× (veloce)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Velocità normale (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Velocità 0,5× (lenta)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Usa la compensazione dell&apos;altezza</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Ultima velocità personalizzata (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Inserire un nuovo nome di profilo o selezionare un profilo esistente per sovrascriverlo.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Spuntare le impostazioni da memorizzare in questo profilo.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Impostazioni del profilo</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Seleziona un profilo dall&apos;elenco di quelli esistenti.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Rende di sola lettura il profilo corrente per impedirne la modifica.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Nome del profilo selezionato.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Inserire una categoria o mantenere quella predefinita per le impostazioni di questo profilo.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Inserire una descrizione per questo profilo.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Inserire una scorciatoia da tastiera per attivare questo profilo.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tutte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Le impostazioni del profilo &quot;%1&quot; sono state applicate.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Profilo applicato</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profilo salvato</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Le impostazioni correnti sono state salvate nel profilo
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Profilo importato</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Il profilo è stato importato correttamente
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importa profilo</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Impossibile caricare il file %1.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Il profilo &quot;%1&quot; è stato scritto nel file
&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Profilo esportato</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profilo di esportazione</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profili:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Applica il profilo selezionato, come quando lo si seleziona sulla barra degli strumenti.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crea nuovo</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Crea un nuovo profilo.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Rinomina / copia</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Rinomina il profilo corrente o ne salva una copia con un nuovo nome.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Elimina il profilo corrente.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Nome del nuovo profilo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Scorciatoia:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Cancella tasto</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Rimuove la scorciatoia da tastiera associata.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Contenuto da memorizzare:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importa un profilo da un file.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Esporta il profilo corrente in un file.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Spunta:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Salva le impostazioni dell&apos;applicazione selezionate nel profilo corrente.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Media del progetto</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Archiviazione:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>File multimediali</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informazioni sul file multimediale</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Regola offset delle tracce…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Apre l&apos;editor degli offset con il flusso del file selezionato spuntato.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bit float</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bit float</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>File esterni</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>File nel progetto</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>File temporanei della sessione</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Copie di lavoro</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>File mancanti</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Usati dove si trovano. Spostarne o eliminarne uno compromette questa sessione.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Archiviati nel progetto e copiati con esso.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Archiviati in %1 e copiati con esso.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Creati da questa sessione e rimossi alla sua chiusura. Il salvataggio come progetto ne conserva il contenuto.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Audio convertito letto dall&apos;analizzatore. Gestito in Impostazioni &gt; Impostazioni avanzate &gt; Cartella della cache.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Questa sessione vi fa ancora riferimento, ma non si trovano più in quel percorso.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>non ancora salvato</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>pacchetto di progetto</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>file multimediale</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modificato</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>non modificato</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>sarà salvato come progetto</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>la traccia legge %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 campioni</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Inizia a</translation>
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
        <translation>L&apos;analizzatore legge questo file attraverso una copia decodificata nella cache di conversione.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>Il file da cui è stata aperta questa sessione.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Dove inizia questo flusso sulla timeline. I valori negativi ne tagliano l&apos;inizio.</translation>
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
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Conversione del formato audio…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Conversione del file audio</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Aggiunta della traccia audio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenitore</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Bitrate complessivo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato pixel</translation>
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
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Generazione del file di prova</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Caricamento del file di prova</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Salvataggio del file sonoro</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Misurazione delle FFT a precisione singola</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Misurazione delle FFT a precisione doppia</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Ricalcolo della traccia dell&apos;altezza dalla memoria, %1 di %2 thread</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Ricalcolo della traccia dell&apos;altezza dal file, %1 di %2 thread</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Misurazione delle operazioni vettoriali</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Misurazione dei generatori di numeri casuali</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Profili di impostazioni</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Eliminare &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Apre il manuale in linea di questa finestra.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Modifica diagramma vocalico</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Il sito web ha rifiutato la richiesta; nuovo tentativo…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>senza categoria</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Tempo (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Tempo (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenza (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensità (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Frequenza della prima risonanza</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Frequenza della seconda risonanza</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tempo (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Quoziente di contatto</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>Durata del ciclo EGG</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>Durata del ciclo dEGG</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Frequenza del vibrato (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Ampiezza del vibrato (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distanza (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Vero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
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
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Dimensione in punti</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Grassetto</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>La registrazione si è interrotta: il disco è pieno</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>La registrazione si è interrotta: il dispositivo di ingresso o il suo server audio ha smesso di funzionare</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>nessuna fotocamera disponibile</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>impossibile avviare la fotocamera</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>Impossibile salvare la ripresa della fotocamera, quindi non è stato aggiunto alcun video. La registrazione audio è stata salvata.

Verificare che la fotocamera sia disponibile e non usata da un&apos;altra applicazione, quindi riprovare. I dettagli sono stati scritti nel log.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>Impossibile avviare la registrazione video: %1. La registrazione audio è stata salvata.

Verificare che la fotocamera sia collegata, autorizzata per questa applicazione e non usata da un&apos;altra, oppure disattivare la registrazione video. I dettagli sono stati scritti nel log.</translation>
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
        <translation>canale stereo sinistro</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canale stereo destro</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio a sinistra; EGG a destra</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG a sinistra; audio a destra</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bit</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bit float</translation>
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
        <translation>Visualizza %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>stereo mixato</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 ore e %2 minuti</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 ora e %1 minuti</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 rimanenti (%3)</translation>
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
        <translation>Selezionare la linea audio da cui registrare l&apos;ingresso dell&apos;analizzatore.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>L&apos;ingresso del dispositivo che diventa il primo canale della registrazione.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Sensibilità di ingresso. Regolarla in modo che il misuratore di livello arrivi in alto ma senza mai saturare.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Frequenza di campionamento = intervallo di frequenze misurabile&lt;/b&gt;&lt;br/&gt;Campioni al secondo prelevati dalla sorgente di registrazione. Una registrazione digitale non può misurare frequenze superiori alla metà della frequenza di campionamento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Formato dei canali di registrazione&lt;/b&gt;&lt;br/&gt;Registra in mono o in stereo, oppure in mono dal canale sinistro o destro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Numero di bit per campione&lt;/b&gt;&lt;br/&gt;16 bit è la qualità CD standard e va bene per l&apos;analisi. 24 o 32 bit per montaggio, amplificazione o una gamma dinamica molto ampia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Formato dei canali visualizzato&lt;/b&gt;&lt;br/&gt;Come viene visualizzata la registrazione: un canale, entrambi i canali mixati, oppure audio ed EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Cartella per le nuove registrazioni. Assicurarsi che abbia abbastanza spazio libero.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Fare clic per selezionare la cartella temporanea.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canale %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Canali %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Registra %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Volume di ingresso della registrazione: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Seleziona cartella temporanea</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>La cartella temporanea selezionata &apos;%1&apos; non esiste.
Crearla?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Impostazioni di registrazione</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;. Selezionare un&apos;altra cartella.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispositivo di ingresso:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Primo canale:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Volume di registrazione:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Attiva ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Riproduci l&apos;ingresso durante la registrazione</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Impostazioni predefinite per le nuove registrazioni</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Dimensione del campione:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Impostazioni attualmente in uso</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Cartella temporanea:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Impostazioni di registrazione</translation>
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
        <translation>Consentire a un programma non identificato di controllare %1?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>Consentire a &quot;%1&quot;, avviato da &quot;%2&quot;, di controllare %3?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>Consentire a &quot;%1&quot; di controllare %2?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Potrebbe quindi fare tutto ciò che si può fare in %1, compresi la registrazione dal microfono e l&apos;apertura e il salvataggio di file. Consentire solo programmi affidabili, come il proprio assistente IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Non consentire</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Rimuovi voce dall&apos;elenco file / marcatori</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Cosa si desidera fare con questo file?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Rimuovi solo la voce dall&apos;elenco</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Elimina il file dal disco</translation>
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
        <translation>Registrazioni audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Clip video, alcune con tracce audio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Registrazioni con un canale di elettroglottografo (EGG), la maggior parte anche con un canale audio</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Profili di impostazioni che corrispondono alla configurazione usata da un tutorial</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Le registrazioni alla base delle figure del libro Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generati</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Generati su questo computer, senza download</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Video di riferimento per la deriva dell&apos;orologio…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Genera un riferimento temporale per misurare la deriva tra dispositivi di registrazione</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Libreria di esempi</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Ripristina originale</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Ripristina la versione della libreria. La copia modificata va nel %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Modificato dopo il download. Ripristina originale rimette la versione della libreria.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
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
            <numerusform>%n esempio</numerusform>
            <numerusform>%n esempi</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>&quot;%1&quot; è aperto. Chiuderlo prima di ripristinare l&apos;originale.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Non è stato possibile spostare la copia di &quot;%1&quot; nel %2, quindi è stata lasciata com&apos;è.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Download dell&apos;esempio &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>Impossibile scaricare l&apos;esempio &quot;%1&quot;.&lt;br/&gt;Controllare la connessione a Internet e riprovare.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Scrivi le impostazioni dell&apos;applicazione nel profilo</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nome del profilo:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Impostazioni del profilo</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Tipi di impostazioni da memorizzare in questo profilo:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Impostazioni avanzate del profilo…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Modifica e salva un profilo con un&apos;interfaccia più avanzata.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Profilo utente</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Conflitto di nome del profilo</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Esiste già un profilo di sola lettura chiamato &quot;%1&quot;. Il profilo verrà salvato come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profilo salvato</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Le impostazioni correnti dell&apos;applicazione sono state salvate nel profilo
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Progetto Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>progetto</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Copia nel progetto i file multimediali di origine, come le clip video, in modo che funzioni anche se gli originali vengono spostati. L&apos;audio modificato è sempre incluso.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Salva progetto con nome</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>File di progetto</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Cartella di uscita:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>File multimediali di origine</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Includi i file multimediali di origine (progetto autonomo)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Specificare una cartella in cui salvare il progetto.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Il progetto &quot;%1&quot; esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Crea nuovo profilo</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Rinomina / copia profilo</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>Impostazioni di %1 (*.tqxp);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Selezionare un&apos;azione di salvataggio prima di salvare il nuovo profilo.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Il profilo è stato scritto nel file
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Sovrascrivi esistente</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Imposta come nuovo profilo del diagramma vocalico</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Azione di salvataggio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Esporta in file</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Note del pianoforte</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Tacche della scala delle frequenze</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Incrementi fissi</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Imposta la nota più grave visualizzata.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Imposta la nota più acuta visualizzata.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Frequenza più bassa visualizzata</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Frequenza più alta visualizzata</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Le armoniche sono equidistanti.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>I tasti del pianoforte sono equidistanti.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostra la nota di pianoforte più vicina e la differenza in cent accanto a ogni etichetta degli slider di nota.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Visualizza in hertz la frequenza di ogni etichetta degli slider di nota.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Usa il diesis come alterazione.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Usa il bemolle come alterazione.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Imposta il diapason usato per calcolare tutte le frequenze delle note.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Ripristina il diapason allo standard di 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Seleziona il sistema di notazione per i tasti del pianoforte e i nomi delle note.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Visualizza le linee di sfondo del tipo selezionato.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Sceglie cosa rappresentano le linee di sfondo sulla scala delle frequenze: note del pianoforte, tacche della scala delle frequenze o incrementi fissi in Hz.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Imposta la distanza tra le linee di sfondo in Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Colora la linea dell&apos;altezza in base alla frequenza, con la mappa di colore sottostante.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Scala delle frequenze</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Intervallo della scala</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>da:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Visualizzazione della frequenza</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logaritmica</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Note musicali</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Mostra nome della nota</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Mostra frequenza</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Alterazione:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Ripristina a 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Diapason La:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Sistema di notazione:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Linee di sfondo</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Disegna linee di sfondo:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Colora per frequenza</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Linea dell&apos;altezza</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Tasti del pianoforte</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Note della vista pentagramma</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Mappa di colore della frequenza:</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Rinomina / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Rinomina il profilo corrente o ne salva una copia con un nuovo nome.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Elimina il profilo corrente.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Rende di sola lettura il profilo corrente per impedirne la modifica.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;cerca marcatori&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Testi dei marcatori</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomi dei file</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Cerca nei testi dei marcatori</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Cerca nei nomi e nei percorsi dei file</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Invia un messaggio a &lt;b&gt;Wendo Software&lt;/b&gt; con le &lt;a href=&quot;#settings&quot;&gt;impostazioni&lt;/a&gt; e il &lt;a href=&quot;#logfile&quot;&gt;file di log&lt;/a&gt; di %1. Prima è possibile eseguire una &lt;a href=&quot;#systemCheck&quot;&gt;verifica del sistema&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Inserire il proprio nome, l&apos;indirizzo email e una descrizione del problema, del suggerimento o della domanda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 si è chiuso in modo imprevisto&lt;/h3&gt;&lt;p&gt;Inviare una segnalazione a &lt;b&gt;Wendo Software&lt;/b&gt; per aiutarci a risolvere questo problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 si è chiuso in modo imprevisto il %2&lt;/h3&gt;&lt;p&gt;Inviare una segnalazione a &lt;b&gt;Wendo Software&lt;/b&gt; per aiutarci a risolvere questo problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Messaggio (facoltativo):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Allega schermata</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Allega una schermata dello stato attuale dell&apos;app.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Allega l&apos;audio visibile (max 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Allega l&apos;intervallo audio visibile della registrazione corrente (fino a 10 secondi).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Allega file di progetto</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Allega il file di progetto corrente (project.xml) che descrive la sessione di montaggio.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Riavvia l&apos;app</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Riavvia l&apos;app alla chiusura di questa finestra.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Avvia in modalità provvisoria (reimposta le impostazioni)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Per quando l&apos;app non si avvia più: reimposta la maggior parte delle impostazioni e non riapre i file dell&apos;ultima sessione.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Invia segnalazione di arresto anomalo</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Cosa si stava facendo quando si è verificato l&apos;arresto anomalo?
Facoltativo, ma ci aiuta a trovare il problema più in fretta.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Invia richiesta di assistenza</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>Il file di log di %1 non è stato trovato. Eseguire %2, riprodurre il problema, quindi inviare di nuovo la richiesta.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Il campo %1 è vuoto. Inserire %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>email</source>
        <translation>email</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>indirizzo email</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>L&apos;indirizzo email inserito non è valido. Inserire un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Richiesta di assistenza inviata</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>La richiesta di assistenza è stata inviata correttamente, grazie.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Errore di invio</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>Impossibile inviare la richiesta di assistenza. Controllare la connessione a Internet e riprovare, oppure scrivere a </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>verifica del sistema</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Imposta selezione</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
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
        <translation>Fondamentale:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Imposta frequenza dello slider</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Imposta dimensione della finestra</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Dimensione in pixel dell&apos;area che verrà esportata, così com&apos;è ora.</translation>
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
        <translation>Personalizzata:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Ridimensiona alla larghezza e all&apos;altezza sottostanti.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Scambia larghezza e altezza</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporzioni:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Larghezza divisa per altezza, ad esempio 1,7778 per 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Mantiene le proporzioni quando cambia la larghezza o l&apos;altezza: l&apos;altra si adegua.
Inserire delle proporzioni spunta questa casella.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Usa dimensione corrente</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Inserisce la dimensione corrente e le sue proporzioni.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Adatta alla dimensione corrente</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>La dimensione massima con queste proporzioni che rientra nella dimensione corrente:
un lato resta invariato, l&apos;altro si accorcia.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Dimensione corrente: %1 x %2 (proporzioni %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Dimensione corrente: vuota</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Eccezione non gestita</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare le impostazioni in «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Esporta file MIDI</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>File di layout degli slider di nota (*.tsy);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>File MIDI (*.mid *.midi);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Carica impostazioni</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Impossibile caricare il file %1</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>layout</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Salva layout degli slider di nota</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Apri file MIDI</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Gli slider di nota si spostano a passi di nota di pianoforte. Tenere premuto %1 durante il trascinamento per spostarli liberamente.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Mostra gli slider sullo spettrogramma e sullo spettro. Gli slider nascosti vengono conservati.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Mantiene gli slider fermi sullo schermo mentre la registrazione scorre, anziché in punti temporali della registrazione.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Numero di slider di nota</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostra la nota di pianoforte più vicina e la differenza in cent accanto a ogni etichetta degli slider di nota.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Mostra il nome della nota e la frequenza solo sulla fondamentale e sull&apos;armonica più acuta; le altre mostrano il proprio numero.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Rende trasparenti gli slider nella vista dell&apos;analizzatore in modo che lo spettrogramma traspaia.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Visualizza in hertz la frequenza di uno slider di nota.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Mostra solo i subarmonici che sono ottave della fondamentale.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Disattiva ogni aggancio durante lo spostamento degli slider.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Aggancia gli slider in movimento al picco spettrale più vicino nella posizione del cursore.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Disegna i confini tra le note con un colore più chiaro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Riproduzione degli slider&lt;/b&gt;&lt;br/&gt;Riproduce gli slider durante la riproduzione della registrazione. Solo per gli slider collocati sulla registrazione, non per quelli fissati allo schermo. Le caselle sottostanti scelgono quali etichette suonano.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Facendo clic sulla fondamentale di uno slider di nota si riproduce anche la sua nota più acuta.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Riproduce la fondamentale durante la riproduzione degli slider.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Riproduce la metà sinistra degli slider sul canale sinistro e la metà destra sul destro.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Quando una di due viste ha un solo slider, facendo clic su uno slider nell&apos;altra vista o su un tasto del pianoforte se ne imposta la fondamentale.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Premere un tasto del pianoforte imposta la frequenza dello slider di nota attivo.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Slider di nota</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Mostra gli slider</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Fissa gli slider sullo schermo</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Numero di slider di nota:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Etichette degli slider di nota</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nome della nota</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Nascondi le etichette intermedie</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Trasparenza:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Solo ottave dei subarmonici</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Aggancio</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Nessun aggancio</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Aggancia alla nota di pianoforte più vicina</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Aggancia al picco più vicino dello spettro</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Evidenzia i confini delle note</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Riproduci gli slider durante la riproduzione</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Riproduci le etichette superiori</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Riproduci le etichette inferiori</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Riproduci più slider in stereo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Imposta un solo slider quando si suonano note nell&apos;altra vista</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>Il pianoforte imposta lo slider di nota attivo</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Picchi</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Visualizza i picchi sullo spettrogramma</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Intervallo di frequenze:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Usa curve levigate</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Numero di picchi:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Intensità min:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Segna sullo spettrogramma i picchi spettrali più forti di ogni frame di analisi.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Numero di picchi spettrali più forti da rilevare per frame di analisi.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Intensità minima dei picchi in dB. I picchi spettrali al di sotto di questo livello vengono ignorati.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Frequenza più bassa da considerare nel rilevamento dei picchi.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Frequenza più alta da considerare nel rilevamento dei picchi.</translation>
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
        <translation>%i canali</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s rimanenti (%s)</translation>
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
        <translation>%d ore e %d minuti</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 ora e %d minuti</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d minuti</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bit</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>Intero a 32 bit</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bit float</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Elimina %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Ritaglia a %s - %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Ritaglia i segmenti al %s iniziale</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Taglia %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Copia %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Incolla in %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Incolla sopra %s - %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Incolla elementi sovrapposti</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Registra %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>ripresa %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Silenzia %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Inverti %s - %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalizza %s - %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Applica filtro spettrale %s - %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Dissolvenza in entrata %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Dissolvenza in uscita %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Inserisci silenzio in %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Inserisci suono generato in %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Inserimento del suono generato</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Suono %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Aggiunta della seconda traccia audio</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Rimuovi la traccia audio aggiunta</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Regola offset della traccia</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Normalizzazione del suono</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Cambia testo del marcatore</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Aggiungi nuovo marcatore</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Elimina marcatore/i selezionato/i</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Unisci marcatori selezionati</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Aggiungi marcatori dagli slider selezionati</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Inserisci slider di nota</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Elimina slider di nota</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Elimina slider di nota selezionati</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Cambia frequenza dello slider di nota</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Sposta slider di nota</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Ridimensiona slider di nota</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Distribuisci gli slider di nota uniformemente</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Cambia numero di armonici</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Cambia numero di subarmonici</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Crea slider di nota dall&apos;analisi</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Carica layout degli slider di nota</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importa file MIDI come note</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Impossibile incollare tra file con numero di canali o frequenza di campionamento diversi.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Memoria video insufficiente per una finestra di queste dimensioni.
Chiudere altre applicazioni o ridurre la risoluzione dello schermo.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>Impossibile creare il file di destinazione &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Accesso al microfono negato.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Impossibile aprire il file perché è troppo grande.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>Impossibile aprire file con più di due canali. Sono supportati solo mono e stereo.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>Il file tsyMetaData.db proviene da una versione precedente di questo software ed è incompatibile con questa versione.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Caricamento del file in memoria</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Codifica del file compresso</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Impossibile avviare la riproduzione perché non c&apos;è alcun dispositivo di riproduzione.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Impossibile registrare perché non sono presenti dispositivi di registrazione.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Download del video</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Scrittura del contenuto del file su disco</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Decodifica del file compresso</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Caricamento dei dati dei picchi</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Crea cache dell&apos;altezza</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Profilo importato</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>molti componenti</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Scala delle frequenze</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zoom temporale</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Layout interno delle finestre</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Tutte le impostazioni utente</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Mappa di colore dello spettro</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Caratteri e colori</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Impostazioni degli slider</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Layout degli slider</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Righelli e filtri</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Impostazioni dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Estensioni della fondamentale</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Pannello statistiche</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Layout esterno delle finestre</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Puntatore e selezione</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>nessun ingresso MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>nessuna uscita MIDI</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursore:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>Spettro:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>Spettrogramma:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>Spettro (levigato):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (levigato):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Marcatore &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Marcatore &quot;%1&quot; (levigato):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Picchi spettrali</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armoniche</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Frequenze marcate</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Posizione temporale:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Selezione:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Durata:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Periodo:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequenza:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Spettro medio a lungo termine del&lt;br/&gt;&lt;strong&gt;marcatore&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Tono planetario</translation>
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
        <translation>stereo mixato</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canale stereo sinistro</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canale stereo destro</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio a sinistra; EGG a destra</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG a sinistra; audio a destra</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Visualizza %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Registra %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Seleziona cartella temporanea</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>La cartella temporanea selezionata &apos;%s&apos; non esiste.
Crearla?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Impossibile creare la cartella &apos;%s&apos;. Selezionare un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Il formato di registrazione selezionato non è supportato dalla scheda audio.
Selezionare un formato diverso.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Onda sinusoidale pura</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolare</translation>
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
        <translation>Dolph-Chebyshev</translation>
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
        <translation>Gaussiana</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(%i punti per trasformata)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 campioni</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, La del diapason = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Scientifico (C0-C7, La del diapason = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Pianoforte a 88 tasti (A1-C88, La del diapason = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solfeggio - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>La forma d&apos;onda usa i decibel</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Usa forma d&apos;onda simmetrica</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Usa etichette della scala verticali</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Mostra solo le unità della scala (come Hz o dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcatori</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Disegna le teste dei marcatori sulla timeline</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Mostra i marcatori sopra lo spettrogramma.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Intervallo di tempo iniziale (in secondi)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Intervallo fisso della timeline (in minuti)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Numero iniziale di slider di nota</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Mostra la timeline in alto</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Distanza in decibel tra le linee di sfondo dello spettro</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Intervallo in decibel dello spettro normalizzato</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Inserisci silenzio dopo ogni ripresa (in secondi)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Avvia automaticamente la registrazione all&apos;avvio del programma</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Cancella la registrazione dopo questi minuti e ricomincia</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generatore di segnale</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Riproduci il segnale durante la registrazione</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Dispositivo di uscita wave</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenza (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Rapporto di fase del segnale</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Linee del cursore</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Mostra la linea del cursore temporale</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Mostra la linea del cursore di riproduzione</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Mostra la linea del cursore di frequenza</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Mostra la linea del cursore di intensità</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Mostra l&apos;intervallo di tempo sul mirino</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramma vocalico</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 min (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 max (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 min (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 max (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Mostra le vocali armoniche</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Prestazioni audio</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Attiva l&apos;API audio WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Latenza di registrazione (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latenza di riproduzione dei file (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Durata della dissolvenza in entrata/uscita (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Generatore di suoni</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Latenza di riproduzione (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Riapri l&apos;ultima sessione all&apos;avvio</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Numero di file non compressi da tenere in cache</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Misuratore del livello di ingresso</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Attiva il monitoraggio</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Intervallo visualizzato (in dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Max aggiornamenti al secondo</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Cronologia dei picchi (secondi)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Visualizza le tessiture della voce cantata</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Visualizza le linee del pentagramma e la chiave</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Raggio in cent</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Ripeti tutte le ottave</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Mostra la distanza in cent sulle etichette degli slider</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Periodo più ottava</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>La scorciatoia da tastiera &quot;%1&quot; è già usata da &quot;%2&quot;.
Assegnarla invece a &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvataggio del file</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Apertura del file</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Nessun picco spettrale trovato.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 aggiornamenti / secondo (%2 ms, %3 campioni)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Sintetizzatore software interno</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Impostare la visualizzazione dei canali su &quot;L:Audio R:EGG&quot; o &quot;L:EGG R:Audio&quot; per vedere il contenuto EGG.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Altezza media:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Altezza media nella posizione:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Frequenza media del vibrato:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Ampiezza media del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Frequenza del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Ampiezza del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Jitter del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Shimmer del vibrato</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Verifica dei dispositivi</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Test di registrazione %1 di %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Verifica del sistema</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Strumenti che misurano quanto bene questo computer gestisce audio e video in tempo reale.&lt;/p&gt;&lt;p&gt;Necessari solo quando lo richiede l&apos;assistenza tecnica.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Benchmark:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>Benchmark della CPU</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Dispositivi di ingresso:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Temporizzazione della registrazione</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Esegui i test</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Visualizzatore di testo</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Fondamentale &amp;&amp; armonici</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Risonanze</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Genera suono</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Carica un profilo di impostazioni predefinito o salvato.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Profili salvati</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gestisci profilo</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Ricarica l&apos;ultimo profilo selezionato.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Trasparenza:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Rende trasparente il generatore di suoni.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Imposta il grado di trasparenza del generatore di suoni.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Specifica la durata del suono generato.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Riproduzione dal vivo</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Riproduce il suono non appena viene generato.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Genera il suono e lo aggiunge alla fine della registrazione.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>È di sola lettura</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Importa / esporta…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Ricarica &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Il profilo &quot;%1&quot; contiene risonanze che sovrascriveranno quelle correnti.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Cosa si desidera fare?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Mantieni le correnti</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Carica dal profilo</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Salva le impostazioni correnti in un profilo</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Altezza costante</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Passo singolo</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Usa gli slider di nota</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Triade maggiore</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Scala maggiore</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Triade minore</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Scala minore</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Quinta + quarta</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Glissando (lineare)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Glissando (log)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Passi di semitono</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Traccia di clic</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Adatta alle armoniche dello spettro corrente</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Le risonanze vengono applicate</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Legge le note dagli slider di nota nell&apos;elenco sottostante e le usa come sequenza di altezze per la riproduzione.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Fondamentale &amp; armonici</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>La forma d&apos;onda da cui è costruito il suono.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Rumore bianco (voce soffiata):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Quantità di rumore bianco, ad esempio per simulare una voce soffiata.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Fondamentale:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Seleziona il movimento dell&apos;altezza tra la nota &lt;b&gt;da&lt;/b&gt; e la nota &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Morbidezza:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Con quanta gradualità l&apos;altezza passa da una nota alla successiva.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Carica dagli slider di nota</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Torna all&apos;inizio</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Torna alla nota &lt;b&gt;da&lt;/b&gt; dopo aver raggiunto la nota &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>da:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Imposta la nota da cui inizia il movimento dell&apos;altezza.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Imposta la nota in cui termina il movimento dell&apos;altezza.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Imposta la frequenza in cui inizia il movimento dell&apos;altezza.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Imposta la frequenza in cui termina il movimento dell&apos;altezza.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Scambia da e a</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Un&apos;ottava</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>Il movimento dell&apos;altezza copre esattamente un&apos;ottava.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Aggiungi uno slider per ogni nota</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Inserisce uno slider di nota per ogni nota generata.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (battiti al minuto):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Battiti per battuta:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Durata minima del clic:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armoniche</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Numero di armonici: da 1 (solo la fondamentale) a tutti quelli sotto la frequenza massima.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Distanza o rapporto tra armonici successivi.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Variazione di intensità tra armonici successivi, in dB. 0: tutti ugualmente forti; negativo: gli armonici più acuti sono più deboli.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Specifica la variazione di intensità (in dB) degli armonici successivi.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Ampiezza:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda sinusoidale</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Rumore bianco</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Specifica la quantità massima:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Fino al massimo</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Fino alla frequenza:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Serie armonica</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Ottave</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Moltiplica per:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Fattore della fondamentale:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Inclinazione (dB/ottava):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/armonico:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Metà intensità/ottava</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Piatta</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Clic forte:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Clic debole:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Aggiunge armonici fino a questa frequenza (o fino alla metà della frequenza di campionamento, se inferiore).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un fattore di 2,0 dà le ottave.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un fattore di 1,0 dà la serie armonica.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Creare alcuni slider di nota, quindi fare clic su &quot;Carica dagli slider di nota&quot; per importarli.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Adatta alle armoniche</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Per adattare le armoniche, mostrare lo spettro e posizionare il cursore su un&apos;altezza.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Applica modificatori all&apos;altezza del suono generato.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica &lt;b&gt;irregolarità&lt;/b&gt; all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica una &lt;b&gt;sinusoide&lt;/b&gt; all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica modificatori alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica un &lt;b&gt;gradiente&lt;/b&gt; alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica &lt;b&gt;irregolarità&lt;/b&gt; alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica una &lt;b&gt;sinusoide&lt;/b&gt; alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica modificatori all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica un &lt;b&gt;gradiente&lt;/b&gt; all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica &lt;b&gt;irregolarità&lt;/b&gt; all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Applica una &lt;b&gt;sinusoide&lt;/b&gt; all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata all&apos;&lt;b&gt;altezza&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Come viene normalizzato il volume del suono generato.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica un &lt;b&gt;gradiente&lt;/b&gt; al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica &lt;b&gt;irregolarità&lt;/b&gt; al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica una &lt;b&gt;sinusoide&lt;/b&gt; al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica modificatori alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica un &lt;b&gt;gradiente&lt;/b&gt; alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica &lt;b&gt;irregolarità&lt;/b&gt; alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica una &lt;b&gt;sinusoide&lt;/b&gt; alla &lt;b&gt;frequenza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica modificatori all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica un &lt;b&gt;gradiente&lt;/b&gt; all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica &lt;b&gt;irregolarità&lt;/b&gt; all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Applica una &lt;b&gt;sinusoide&lt;/b&gt; all&apos;&lt;b&gt;ampiezza&lt;/b&gt; della&lt;br/&gt;&lt;b&gt;sinusoide&lt;/b&gt; applicata al &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Linea retta</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Curva a campana</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Gradini</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modificatori:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>deseleziona tutto</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Spuntare un modificatore per applicarlo al suono generato e selezionarlo per cambiarne le impostazioni.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Frequenza del rumore coerente generato.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Variazione massima causata dal rumore: in cent per una frequenza (1 ottava = 1200 cent), in percentuale per un&apos;ampiezza.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Numero di armonici del rumore, ad esempio per combinare rumore a bassa e ad alta frequenza.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Rapporto di frequenza tra armonici successivi, come &lt;b&gt;moltiplica per&lt;/b&gt; per la fondamentale.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Variazione di intensità da un armonico del rumore al successivo, in dB, come &lt;b&gt;dB / armonico&lt;/b&gt; per la fondamentale.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Armonici:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lacunarità:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Delta dB:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Frequenza della sinusoide generata.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Ampiezza:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Seleziona il movimento della curva di gradiente tra i valori &lt;b&gt;da&lt;/b&gt; e &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Torna all&apos;inizio</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Torna al valore &lt;b&gt;da&lt;/b&gt; dopo aver raggiunto il valore &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Lineare: percentuale del valore; 100% lo lascia invariato.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logaritmica: dB per il volume, cent per una frequenza.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Imposta il valore in cui inizia la curva di gradiente.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Imposta il valore in cui termina la curva di gradiente.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Scambia da e a</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>La dimensione di ogni passo, nell&apos;unità di &lt;b&gt;da&lt;/b&gt; e &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>da:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Intervallo effettivo:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalizza prima dei filtri di risonanza</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Confronta le impostazioni di risonanza in base alla loro intensità relativa. Iniziare con un livello basso, come -40 dB, per evitare la saturazione.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalizza dopo i filtri di risonanza</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Non normalizzare</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Livello di destinazione della normalizzazione, in dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Comprimi la gamma dinamica</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normalizza il volume sull&apos;intervallo sottostante.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Tempo su cui si normalizza il volume: breve appiattisce il volume, lungo conserva la dinamica.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frequenza (altezza)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Ampiezza (volume)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Irregolarità</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda sinusoidale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Di quanto la frequenza sale e scende, in cent (1 ottava = 1200 cent).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Di quanto il volume sale e scende, in dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Di quanto l&apos;ampiezza sale e scende, in percentuale.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Passi (dall&apos;altezza):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>Il numero di passi è determinato dal tipo di altezza fondamentale.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Numero di passi discreti nel gradiente.</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>cent</translation>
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
        <translation>da %1 dB a %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>da %1 cent a %2 cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(da %1 Hz a %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>da %1% a %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(da %1 a %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(da %1 cent a %2 cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>Il profilo &quot;%1&quot; è stato importato.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>Importati %1 profili.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>%1 elementi sono stati saltati perché esistono già.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Profili del generatore</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importa profili da un file.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Esporta i profili selezionati in un file.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Apre il manuale in linea di questa finestra.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Selezionato: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 elementi selezionati</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Eliminare i %1 profili selezionati?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Eliminare &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Esporta file</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Esporta profili</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Importazione di profili</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Nessun profilo importato. Il file potrebbe essere non valido o vuoto.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per creare nodi del percorso di risonanza, fare clic sull&apos;icona %1, quindi sul &lt;b&gt;diagramma vocalico&lt;/b&gt;. Fare clic su un nodo per impostarne le risonanze.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Adatta allo spettro levigato</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Carica le risonanze predefinite</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Ripristina larghezze di banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Ripristina guadagni</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Risonanze</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Applica le risonanze</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtra il suono generato attraverso queste risonanze.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Mostra il diagramma vocalico</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selezionato:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5,0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Morbidezza della transizione:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Con quanta gradualità le risonanze cambiano da questo nodo al successivo.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Carica i passi di altezza</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Mostra la curva di risonanza</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Mostra righelli per le risonanze sulla scala delle frequenze; trascinarli per cambiare le risonanze.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Gestisci risonanze</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Per usare questo pulsante, selezionare un tipo di altezza fondamentale a passi.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Scala di intensità delle risonanze</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superiore:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervallo:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Esegue lo zoom sull&apos;asse lungo cui si pizzica: orizzontale per il tempo, verticale per la frequenza, diagonale per entrambi.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignora la direzione del pizzico ed esegue lo zoom sull&apos;asse principale, come la rotellina del mouse.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Durante il pizzico o lo scorrimento, mostra una freccia sopra la vista che indica cosa cambia il gesto.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Sensibilità del pizzico: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Zoom sull&apos;asse lungo cui si pizzica</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Tenere premuto %1 durante il pizzico per eseguire lo zoom sull&apos;altro asse: un pizzico orizzontale ingrandisce allora l&apos;asse verticale e un pizzico verticale quello orizzontale.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom dell&apos;asse principale</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Tenere premuto %1 durante il pizzico per eseguire lo zoom sull&apos;altro asse: frequenza sullo spettrogramma, intensità sullo spettro.</translation>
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
        <translation>Pizzica per ingrandire</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Il pizzico per lo zoom è disattivato in Impostazioni di Sistema › Trackpad › Scorrimento e zoom, quindi qui il pizzico non ha effetto.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Pizzico direzionale</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>distingue pizzico verticale, orizzontale e diagonale</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Pizzico semplice</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>qualsiasi pizzico esegue lo zoom sull&apos;asse principale</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modificatori da tastiera</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pizzico</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(nessun modificatore)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Zoom sull&apos;altro asse</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Guida ai gesti</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Mostra la guida in sovrimpressione</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(anche nel menu Aiuto)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Il file selezionato è di sola lettura e non può essere modificato.
Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Salvataggio come progetto</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Le modifiche vengono conservate in un progetto, quindi il file originale resta intatto ed è possibile continuare a modificarlo.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Per creare un file video finito da condividere, usare il comando Esporta video.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Per creare un file audio finito da condividere, usare il comando Esporta audio.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - non compresso (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compressione senza perdita (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compressione con perdita (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compressione con perdita (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Ripeti %n azione</numerusform>
            <numerusform>Ripeti %n azioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Annulla %n azione</numerusform>
            <numerusform>Annulla %n azioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Il software è aggiornato: non è disponibile alcuna versione più recente.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>È disponibile la versione %1. Scaricarla ora?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Onda sinusoidale</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Onda a dente di sega</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Onda a dente di sega smussata</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Treno di impulsi</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Onda quadra</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Scala di intensità a gradini</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Barra degli strumenti minima</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1ª frequenza di risonanza</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Barra degli strumenti a una riga</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2ª frequenza di risonanza</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Barra degli strumenti standard</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3ª frequenza di risonanza</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Barra degli strumenti completa</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Tutti i toni planetari</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Tutte le armoniche hanno la stessa intensità, per simulare il vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Tutte le barre degli strumenti e i pulsanti visibili</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Onde alfa</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Contralto</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Vocali americane</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analizza suoni non armonici con la massima precisione in frequenza (banda ultrastretta)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analizza la voce cantata con uno spettro a banda stretta per mostrare le armoniche</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Rotazione degli apsidi</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Forme d&apos;onda di base</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Bioritmo del corpo</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Bioritmo dell&apos;anima</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Nero su sfondo bianco</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Nero su sfondo bianco 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Blu-arancione scuro</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Blu-verde</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Blu-arancione</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Spettro a banda larga con altissima risoluzione temporale che evidenzia i cicli glottici e le formanti</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Marrone-blu</translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation>C2-C8 / 65-4186 Hz, log</translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation>CMRMap</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Ciliegia</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chirone</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Tono continuo con leggero vibrato</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Periodo di culminazione</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Arancione scuro</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfino</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Terra (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Toni della Terra</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Terra: anno platonico</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Terra: giorno siderale</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Terra: anno siderale (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Terra: giorno sinodico</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Terra: anno tropico</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Diagramma vocalico vuoto</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Vocali francesi</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Campo geomagnetico</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Vocali tedesche</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gong / campane tibetane</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Grigio-blu</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Soglia di chiarezza alta per l&apos;analisi del parlato</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Tono del cuore hopi</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Idrogeno gamma</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Armoniche infinite con -6 dB per armonico</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Armoniche infinite con metà intensità per ottava</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Vocali italiane</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Vocali giapponesi</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>Solo i toni della Terra</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Solo i toni della Luna</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>Tecnica L/R/J</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Scala delle frequenze lineare e spettro orizzontale</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Scala delle frequenze logaritmica e spettro verticale</translation>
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
        <translation>Triade maggiore</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Ciclo metonico</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Barra degli strumenti minimalista con pochissimi pulsanti</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Triade minore (donna)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Triade minore (uomo)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Nodo lunare</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Toni della Luna</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Luna: rotazione degli apsidi</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Luna: periodo di culminazione</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Luna: ciclo metonico</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Luna: periodo di saros</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Luna: mese siderale</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Luna: mese sinodico</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Seconda risonanza che si sposta lungo la scala armonica</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>Tecn. NG</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Nettuno</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>Una riga</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Armonici</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Toni planetari</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Toni planetari (esteso)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Anno platonico</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutone</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Barra degli strumenti di avvio rapido</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Arcobaleno2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Barra degli strumenti ridotta che sta in una riga di pulsanti</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Ripristina tutto alle impostazioni standard</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>Tessiture SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>Tessiture SATB e armonici cantabili</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Tessiture SATB e armonici cantabili per tecnica</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>Tessiture SATB, frequenze di risonanza e armonici cantabili</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>Tessiture SATB, frequenze di risonanza e formante del cantante</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+armonici per tecnica</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+risonanze</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+risonanze+armonici</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Periodo di saros</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Scala con 6 dB di aumento di intensità per passo</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Risonanza di Schumann</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Impostazioni per l&apos;esercitazione di avvio rapido</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Giorno siderale</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Mese siderale</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Anno siderale</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Armonici cantabili</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Formante del cantante</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Canto - banda stretta</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Tessiture della voce cantata</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Singola onda sinusoidale senza armoniche</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Altezza ascendente lenta</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Estensioni della voce parlata</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciale</translation>
    </message>
    <message>
        <source>Spectral</source>
        <translation>Spectral</translation>
    </message>
    <message>
        <source>Spectral2</source>
        <translation>Spectral2</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parlato</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Intervallo di frequenze standard</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Zoom temporale standard</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Barra degli strumenti, layout delle finestre e impostazioni dell&apos;analizzatore standard</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Tono fermo</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Vocali svedesi</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Giorno sinodico</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Mese sinodico</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatura2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Temperatura3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Temperatura4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenore</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>Onde theta</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Barra degli strumenti con i pulsanti più comuni. Usa due righe.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Anno tropico</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>Intervallo di tempo visibile di 10,0 secondi</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect layout lin</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect layout log</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Voce - banda larga</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Sequenza di vocali</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Sfondo bianco</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Layout delle finestre</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>scala ascendente con altezza continua</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - donna</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - uomo</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>simboli IPA articolatori equidistanti</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - donna</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>nessuna vocale</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>triade maggiore cantata</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>triade minore cantata con voce femminile</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>triade minore cantata con voce maschile</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>vocali cantate con vibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - bambini</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - donna</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - uomo</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>secondo Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>secondo Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>secondo Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>secondo Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>secondo Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>secondo Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>secondo Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>secondo Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>secondo Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>secondo Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>secondo Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>secondo Wardelhof/Kranstedt</translation>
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
        <translation>sperimentale – Tovin</translation>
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
        <translation>it - Vardello</translation>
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
        <translation>Toni dei periodi orbitali dei pianeti innalzati di ottave fino al campo udibile, secondo le tabelle pubblicate dei toni planetari</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Tutti i toni planetari, della Terra e della Luna, secondo le tabelle pubblicate dei toni planetari</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Tutti i toni planetari, alcuni tratti da altre fonti</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Estensioni medie della voce parlata di uomini e donne adulti, come riportate nella letteratura fonetica pubblicata</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vista del vibrato</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>da:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Mostra l&apos;altezza media</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Mostra i singoli cicli</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Evidenzia il ciclo corrente</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vista del vibrato&lt;/b&gt;&lt;br/&gt;Mostra la vista del vibrato: frequenza e ampiezza del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostra la frequenza del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostra l&apos;ampiezza del vibrato.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostra la frequenza fondamentale media nel tempo.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Segna ogni ciclo di vibrato con una linea sullo spettrogramma e nella vista del vibrato.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Evidenzia il ciclo mostrato nel pannello statistiche quando questo elenca i singoli cicli.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Limite inferiore dell&apos;asse della frequenza del vibrato nella vista del vibrato, in Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Limite superiore dell&apos;asse della frequenza del vibrato nella vista del vibrato, in Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Limite inferiore dell&apos;asse dell&apos;ampiezza del vibrato nella vista del vibrato, in cent.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Limite superiore dell&apos;asse dell&apos;ampiezza del vibrato nella vista del vibrato, in cent.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Finestra temporale scorrevole usata per stimare l&apos;altezza media attorno a ogni ciclo di vibrato.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Durata minima di un ciclo per essere considerato ciclo di vibrato. Le oscillazioni più rapide vengono ignorate.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Ampiezza minima del vibrato (in cent) necessaria per rilevare un ciclo.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Variazione massima consentita dell&apos;altezza media tra cicli consecutivi. Salti più grandi dividono il vibrato in segmenti separati.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Passi di analisi del vibrato al secondo. Più alto è più fine ma richiede più calcolo.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Intervallo medio:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Periodo min:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Ampiezza min:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Passo medio max:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Risoluzione temporale:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>inizia a %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Opzioni video</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Esportazione del video</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Sovrapposizione mobile (in alto a destra)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Colonna destra</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Banda a tutta larghezza in alto</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Sopra lo spettro, a destra della forma d&apos;onda</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>A destra della timeline</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Massimizzato (solo video)</translation>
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
        <translation>Anteprima dal vivo della fotocamera selezionata.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Registrazione:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Registra il video dalla fotocamera insieme all&apos;audio.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Dispositivo di ingresso video:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Fotocamera per la registrazione e l&apos;anteprima dal vivo.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Regola l&apos;esposizione, la messa a fuoco e il bilanciamento del bianco della fotocamera.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Risoluzione e frequenza fotogrammi della fotocamera.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Valori predefiniti per le nuove registrazioni</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Orientamento della fotocamera per le nuove riprese. Per cambiare il video aperto, usare il suo menu contestuale.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotazione:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Immagine della fotocamera speculare</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Mostra l&apos;immagine della fotocamera specchiata, per guardarsi come in uno specchio. Il file registrato conserva l&apos;immagine reale.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Posizione della vista:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Dove appare la vista video rispetto alle viste di analisi.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Nessuna fotocamera selezionata.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>La fotocamera selezionata non offre impostazioni regolabili tramite il sistema.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>L&apos;accesso alla fotocamera è stato negato. Per usare le funzioni video, consentire l&apos;accesso alla fotocamera per questa applicazione nelle impostazioni della privacy del sistema.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Vista video

Aprire un file video o registrare un nuovo video per mostrare qui il contenuto video.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Esportazione della vista come video</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Rinomina / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Ascolta e analizza questo canale</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Ascolta e analizza questa traccia</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Ascolta solo questo canale</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Ascolta solo questa traccia</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Nascondi questa traccia</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Mostra tutte le tracce nascoste</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Scala temporale</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Pellicola del video</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Scala di ampiezza</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Simmetrica</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Forma d&apos;onda&lt;/b&gt;&lt;br/&gt;Mostra la forma d&apos;onda per l&apos;intervallo di tempo dello spettrogramma.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Mostra la scala temporale sotto la forma d&apos;onda (Visualizza &gt; Scale temporali secondarie, condivisa con le viste EGG e vibrato).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Mostra i fotogrammi del video come miniature tra la forma d&apos;onda e la sua scala temporale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Mostra la timeline, una panoramica dell&apos;intera registrazione.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Mostra la scala di ampiezza a sinistra della timeline.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Mostra la scala temporale della timeline (Visualizza &gt; Scala temporale della timeline).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Mostra i fotogrammi del video come miniature tra la timeline e la sua scala temporale.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Ampiezza su scala lineare. I passaggi deboli restano visibili.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intensità in decibel, più vicina al volume percepito.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Disegna la forma d&apos;onda sopra e sotto una linea centrale.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Disegna la forma d&apos;onda verso l&apos;alto dal bordo inferiore, usando tutta l&apos;altezza.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Mostra insieme entrambi i canali di un file stereo, in una sola corsia.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Mostra il canale sinistro e il destro in corsie separate.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Layout simmetrico + ampiezza lineare</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Layout simmetrico + ampiezza in decibel</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Layout a profilo + ampiezza lineare</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Layout a profilo + ampiezza in decibel</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Layout della forma d&apos;onda</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Si applica alla forma d&apos;onda e alla timeline.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decibel</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Canali stereo</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>Si applica ai file con due canali.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinati</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separati</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Benvenuto in &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Scegliere un layout delle finestre. È possibile cambiarlo in seguito in &lt;b&gt;Aiuto &gt; Seleziona layout delle finestre&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Layout log&lt;/b&gt;&lt;br/&gt;• Scala delle frequenze logaritmica&lt;br/&gt;• Spettrogramma e spettro hanno lo stesso orientamento&lt;br/&gt;• Mostra pentagramma, pianoforte e linea dell&apos;altezza fondamentale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Layout lin&lt;/b&gt;&lt;br/&gt;• Scala delle frequenze lineare&lt;br/&gt;• Spettrogramma e spettro hanno orientamenti diversi&lt;br/&gt;• Nasconde pentagramma, pianoforte e altezza fondamentale</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Impossibile creare la cartella di destinazione.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Errore durante la creazione: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista pentagramma</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Scala temporale</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Scala di intensità</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Scala delle frequenze</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Intera area dell&apos;analizzatore</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Scala di ampiezza</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spettrogramma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Cronologia EGG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramma vocalico</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda dei colori</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Modifica destinazione</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>inizia a %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Inizializzazione della grafica non riuscita.

Fare clic su Aiuto &gt; Invia richiesta di assistenza per contattarci.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Canale sinistro</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Canale destro</translation>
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
        <translation>Canale %1</translation>
    </message>
</context>
</TS>
