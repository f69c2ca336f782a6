<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Quant a %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Desenvolupat per</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Concepció i disseny</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduccions</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Desenvolupament de programari &amp;amp; proves</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Biblioteques i mòduls</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Condicions de llicència</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Mostra les nostres condicions de llicència</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de la versió</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Llicències de tercers</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Obre els textos de llicència del programari de tercers</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Transparència: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Resolució de freqüència = precisió de l&apos;analitzador&lt;/b&gt;&lt;br/&gt;La diferència més petita en Hz que l&apos;analitzador pot distingir.&lt;br/&gt;&lt;b&gt;Atenció:&lt;/b&gt; una resolució més fina necessita més potència de càlcul.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Resolució de freqüència de l&apos;espectre&lt;/b&gt;&lt;br/&gt;L&apos;espectre pot fer servir una resolució de freqüència més fina que l&apos;espectrograma, per a mesures precises amb poc cost addicional.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Format de la finestra temporal&lt;/b&gt;&lt;br/&gt;Com s&apos;introdueix la finestra temporal de l&apos;espectre: com a actualitzacions per segon, mil·lisegons o la durada màxima per a la resolució de freqüència triada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Valor de la finestra temporal de l&apos;espectre&lt;/b&gt;&lt;br/&gt;La finestra temporal a partir de la qual es calcula cada espectre. Més actualitzacions per segon donen una resolució temporal més fina però una resolució de freqüència més grollera.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Fa servir la mateixa finestra temporal per a l&apos;espectrograma i l&apos;espectre. Desmarqueu-ho per definir la finestra de l&apos;espectre per separat.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>S&apos;aplica a cada memòria intermèdia per reduir la fuita espectral.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Durada de la mitjana de l&apos;espectre&lt;/b&gt;&lt;br/&gt;Durant l&apos;enregistrament i la reproducció, l&apos;espectre es fa la mitjana sobre aquesta finestra temporal lliscant per reduir el parpelleig. Les durades curtes reaccionen més ràpid; les llargues són més estables.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Superposició de l&apos;espectre mitjà a llarg termini&lt;/b&gt;&lt;br/&gt;Espectres per segon a partir dels quals es calcula l&apos;espectre mitjà de l&apos;interval de temps seleccionat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Finestra temporal de detecció de l&apos;altura&lt;/b&gt;&lt;br/&gt;La longitud de la finestra en mostres, amb l&apos;altura més greu detectable. Les finestres més llargues detecten altures més greus però reaccionen més lentament.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Freqüència mínima&lt;/b&gt;&lt;br/&gt;La detecció de l&apos;altura ignora les freqüències per sota d&apos;aquest valor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Freqüència màxima&lt;/b&gt;&lt;br/&gt;La detecció de l&apos;altura ignora les freqüències per sobre d&apos;aquest valor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Llindar mínim de claredat&lt;/b&gt;&lt;br/&gt;Accepta una altura detectada només per sobre d&apos;aquesta claredat. Els valors alts donen menys resultats, però més fiables.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Llindar mínim d&apos;intensitat&lt;/b&gt;&lt;br/&gt;Detecta una altura només per sobre d&apos;aquest nivell, en dB, per ignorar senyals febles i soroll de fons.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Prefereix la fonamental harmònica&lt;/b&gt;&lt;br/&gt;Detecta la fonamental dels sons harmònics en lloc del seu harmònic més fort.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gestiona el perfil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Selecció de perfil&lt;/b&gt;&lt;br/&gt;Perfils predefinits o definits per l&apos;usuari amb paràmetres per a una finalitat, com ara cant, parla o instruments no harmònics.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Gestiona els perfils&lt;/b&gt;&lt;br/&gt;Recarrega, desa, reanomena o suprimeix perfils definits per l&apos;usuari.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarrega</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Actualitzacions per segon</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Mil·lisegons</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Resolució de freqüència màxima</translation>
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
        <translation>Configuració de l&apos;analitzador</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Anàlisi espectral</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 punts per transformada)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Resolució de l&apos;espectrograma:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Resolució de l&apos;espectre:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectre</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>Finestra temporal FFT:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Vincula les finestres temporals</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Actualitzacions / segon (83 ms, 3680 mostres)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Funció de finestra FFT:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>Superposició LTAS:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Mitjana de l&apos;espectre:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Detecció de l&apos;altura</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>actualitzacions / segon</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Finestra temporal de detecció de l&apos;altura:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Interval de freqüències a detectar:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Claredat mínima:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Intensitat mínima:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Prefereix la fonamental harmònica</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Vista a llarg termini&lt;/b&gt;&lt;br/&gt;Mostra la vista a llarg termini: espectrograma i altura.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>L&apos;espectrograma mostra com canvien les intensitats de les freqüències al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Mostra l&apos;altura fonamental a l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostra la freqüència fonamental mitjana al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostra els pics espectrals a l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Mostra el piano al costat de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Mostra la vista de pentagrama al costat de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>L&apos;espectrograma té l&apos;eix de freqüència vertical i l&apos;eix de temps horitzontal.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>L&apos;espectrograma té l&apos;eix de freqüència horitzontal i l&apos;eix de temps vertical.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Vista a curt termini&lt;/b&gt;&lt;br/&gt;Mostra la vista a curt termini: espectre, espectre mitjà i altura.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>L&apos;espectre mostra les intensitats de cada freqüència a la posició de temps actual.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Mostra l&apos;altura fonamental actual damunt de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostra l&apos;espectre sense filtrar darrere del filtrat.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostra la corba de ressonància del generador de so a l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostra l&apos;espectre mitjà de la selecció i dels marcadors marcats.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostra el piano al costat de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostra la vista de pentagrama al costat de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>L&apos;espectre té l&apos;eix de freqüència vertical i l&apos;eix d&apos;intensitat horitzontal.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>L&apos;espectre té l&apos;eix de freqüència horitzontal i l&apos;eix d&apos;intensitat vertical.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Mostra un espectre horitzontal sota l&apos;espectrograma en lloc d&apos;al costat.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Mostra l&apos;espectre a curt termini suavitzat.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Suavitza els espectres mitjans de la selecció i dels marcadors marcats.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Radi sobre el qual es fa la mitjana de la corba per suavitzar-la.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Radi de suavització com a percentatge de la fonamental.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Radi de suavització en Hz, independent de l&apos;altura.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Omple l&apos;espectre amb un degradat que s&apos;esvaeix amb la intensitat.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Escala l&apos;espectre perquè el seu punt més fort sigui a 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Mostra el nom de la nota de l&apos;altura actual a la vista a curt termini.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Mostra la freqüència de l&apos;altura actual a la vista a curt termini.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Mostra la intensitat de l&apos;altura actual a la vista a curt termini.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Ressalta la nota sota el cursor al piano i a la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Etiqueta cada harmònic detectat amb el seu número (H1, H2, etc.) a l&apos;espectre.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista a llarg termini</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Altura mitjana</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Pics</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Ressonàncies del generador</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horitzontal</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>espaiador</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista a curt termini</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectre</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Espectre sense filtrar</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Espectres mitjans</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Sota l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Corbes suavitzades</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Espectre a curt termini</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relatiu (% de l&apos;altura)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Absolut (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radi:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Tipus d&apos;espectre</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Fes servir un emplenament degradat</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalitza l&apos;espectre</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Text de l&apos;altura i del cursor</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nom de la nota</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitat</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Ressalta la nota actual</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Etiqueta els harmònics</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Només contorn</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Contorn i emplenament monocrom</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Emplenament apilat</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Emplenament de pics</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Vista de l&apos;analitzador</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acústica</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;ona</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Pics</translation>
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
        <translation>Edita el fitxer</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - sense compressió</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - sense pèrdua</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - amb pèrdua</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - amb pèrdua</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - amb pèrdua</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - sense pèrdua</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - amb pèrdua</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Profunditat de bits:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Profunditat de bits de les mostres exportades. Com més alta, més precisa.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bits de coma flotant</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualitat:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>Qualitat de codificació MP3. Una taxa de bits més alta / un número V més baix dona més qualitat i un fitxer més gran.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, millor VBR)</translation>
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
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Taxa de bits d&apos;àudio objectiu. Com més alta, més qualitat i un fitxer més gran.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressió:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>Nivell de compressió FLAC: més alt és més petit però més lent. La qualitat sempre és sense pèrdua.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - el més ràpid</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - per defecte</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - el més petit</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>L&apos;ajuda en línia de %1 no està disponible en aquest moment.&lt;br&gt;&lt;br&gt;Podeu baixar un PDF del manual des de </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Arrossegueu l&apos;antic %1 a la Paperera.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Exposició</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Enfocament / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balanç de blancs</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imatge</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Temps d&apos;exposició</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposició automàtica</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guany</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfocament</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Enfocament automàtic</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balanç de blancs automàtic</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillantor</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturació</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidesa</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensació de contrallum</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Freqüència de la xarxa elèctrica</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Configuració de la càmera</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Aquesta càmera no ofereix cap paràmetre ajustable.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automàtic</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivat</translation>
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
        <translation>H.264 (es reprodueix a tot arreu)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (fitxers més petits)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Genera una referència de deriva de rellotge</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Un enregistrament de referència per mesurar la deriva de rellotge entre dispositius que enregistren el mateix esdeveniment. Cada segon té la seva pròpia altura d&apos;àudio, i l&apos;esfera del rellotge mostra el fotograma exacte.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durada:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Durada de l&apos;enregistrament. Trieu un valor o escriviu-ne un; s&apos;admeten fraccions.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuts</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Desmarqueu-ho per generar només la pista de clics.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolució:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Mida del fotograma; la disposició s&apos;escala amb l&apos;alçada.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogrames per segon:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Fotogrames per segon; l&apos;esfera té una marca per fotograma. Feu-la coincidir amb la càmera que mesureu. Les taxes de difusió són a la llista.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Còdec:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 es reprodueix a tot arreu. Els fitxers H.265 ocupen aproximadament la meitat, però necessiten les extensions HEVC a Windows; sense un codificador H.265, es fa servir H.264.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Comença a:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>On comença el fotograma 0 al clip; una imatge fixa omple el temps anterior. Desplaçament A/V = inici de l&apos;àudio menys inici del vídeo.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Desmarqueu-ho per a un clip sense so.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>On comença el marcador del segon 0 a la pista; el silenci omple el temps anterior. Desplaçament A/V = inici de l&apos;àudio menys inici del vídeo.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortida</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Navega…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Fitxer de vídeo:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Fitxer d&apos;àudio:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimació</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Fotogrames:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Mida del fitxer:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Temps de generació:</translation>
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
        <translation>+ %1 de preàmbul</translation>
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
        <translation>Estimacions aproximades per a una màquina de referència. El fitxer sol ser més petit del que s&apos;ha estimat.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>La pista de clics es desa com a .wav mono de coma flotant a 48 kHz, amb una còpia sense pèrdua al clip.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>La pista de clics es desa com a .wav mono de coma flotant a 48 kHz.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de sortida</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>S&apos;estima que generar aquest fitxer trigarà uns %1, i no es pot posar en pausa.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Voleu començar ara?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>El generador de vídeo no està disponible en aquesta compilació.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>No s&apos;ha pogut generar el fitxer. Consulteu el fitxer de registre per a més detalls.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Defineix el color</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Feu clic per editar</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Gruix actual</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Feu clic per editar %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Trieu el color per a %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Editor de mapes de color</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Mapa de color seleccionat</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Selecciona el mapa de color actual.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Desa el mapa de color actual amb un nom nou.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Suprimeix el mapa de color actual.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Fa que el perfil de color actual sigui només de lectura per evitar canvis o supressions accidentals.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Colors de la interfície vinculats</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Rang dinàmic mostrat</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillantor:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Soroll de fons:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Ombrejat d&apos;altura</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Fes servir relleu ombrejat</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Punts de control</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Espaia uniformement</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Inverteix l&apos;ordre</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolació:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Fes servir una funció:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplaçament:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rang:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suau</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Sostre del rang dinàmic (brillantor)&lt;/b&gt;&lt;br/&gt;Les intensitats per sobre d&apos;aquest valor es mostren amb la brillantor màxima.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Rang dinàmic mostrat (contrast)&lt;/b&gt;&lt;br/&gt;Un rang ampli mostra juntes les parts fortes i les fluixes; un rang estret mostra només les parts més fortes, amb més contrast.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Soroll de fons de l&apos;espectre&lt;/b&gt;&lt;br/&gt;Estén l&apos;espectre per sota del rang dinàmic aquests dB, perquè el seu soroll de fons continuï visible. L&apos;espectrograma i l&apos;espectre normalitzat no es veuen afectats.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Ombreja l&apos;espectrograma com un mapa en relleu, amb la intensitat com a altura.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Espaia els punts de control uniformement al llarg del mapa de color.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Feu clic per invertir l&apos;ordre dels punts de control.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Com es barregen els colors entre els punts de control: Cap (vores nítides), Lineal o Suau (cúbica).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Genera el mapa de color a partir d&apos;una funció en lloc de punts de control.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Funció que genera el mapa de color.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Exponent gamma aplicat a la funció generadora. Els valors inferiors a 1 aclareixen el mapa de color; els superiors a 1 l&apos;enfosqueixen.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Desfasament de la funció generadora. Desplaça el mapa de color al llarg del cicle de tons.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Rang cobert per la funció generadora. Els valors negatius inverteixen l&apos;ordre dels colors.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Línia de la posició de reproducció</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Línia del cursor de temps</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Línia de selecció</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Fons buit</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Fons seleccionat</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Línia de fons</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Línia de l&apos;espectre</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Emplenament de l&apos;espectre</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Línia de l&apos;espectre sense filtrar</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Línia de l&apos;espectre mitjà</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Línia de l&apos;altura</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Text de l&apos;altura</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Línia de l&apos;altura de referència</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Línia d&apos;intensitat</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Línia de l&apos;altura mitjana</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Línia de pics</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Línia de la corba de ressonància</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Línia de la corba suavitzada</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Línia de l&apos;oscil·lograma</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Línia de l&apos;oscil·lograma silenciat</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Mín/màx de la línia de temps</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>RMS de la línia de temps</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Mín/màx de la forma d&apos;ona</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>RMS de la forma d&apos;ona</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Fons de la línia de temps</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Fons de la forma d&apos;ona</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Fons de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Lletra de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Lletra 2 de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Lliscadors de nota</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Fons de l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Fons de l&apos;etiqueta de la fonamental</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Text de l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Línia normal</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Línia d&apos;octava</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Línia coincident</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Emplenament de la nansa de mida</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Emplenament de la nansa activa</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Marc de la nansa de mida</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Límit de nota</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Límit de nota ressaltat</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Línia del regle</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Línia de ressonància</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Línia del marc del filtre de freqüència</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Filtre de freqüència desactivat</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Text del marcador de fitxer</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Marcador automàtic</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Línia de vora del marcador automàtic</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Marcador de punt</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Línia de vora del marcador de punt</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Marcador d&apos;interval</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Línia de vora del marcador d&apos;interval</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Línia de vora del marcador seleccionat</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Text de grup de la vista de marcadors</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Text de grup de la vista de marcadors (mode fosc)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Fons de l&apos;escala</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Fons de l&apos;escala seleccionada</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Lletra de l&apos;escala</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Marques de l&apos;escala</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Línia central de l&apos;escala</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Lliscador de l&apos;interval de temps</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Divisor de finestra</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Fons del diagrama vocàlic</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Fons no vàlid del diagrama vocàlic</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Fons de la vocal</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Línia del cursor</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Tecles blanques</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Tecles negres</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Text de les tecles</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Línia de la freqüència del vibrato</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Línia de l&apos;amplitud del vibrato</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Fons d&apos;àudio i EGG a curt termini</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Línia d&apos;EGG i àudio</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Línia de la derivada</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Línia del mínim del dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Línia del màxim del dEGG</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Línia de mesura</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Línia del nivell de criteri</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Línia de l&apos;historial del CQ</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Línia de l&apos;historial del mínim del dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Línia de l&apos;historial del màxim del dEGG</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista de l&apos;analitzador</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Combina mono en estèreo</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Seleccioneu dos fitxers mono per combinar-los en un fitxer estèreo:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Canal esquerre:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Canal dret:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Seleccioneu fitxers amb la mateixa freqüència de mostratge.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Extrem interior i exterior</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Freqüència única</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Període més octava</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Harmònic</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Veu</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Color personalitzat</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Del color inicial al color final</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Tipus de rang</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Nombre de pistes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Tipus de color</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Color inicial</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Color final</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Extrem exterior</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Extrem interior</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Inici interior</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Inici exterior</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Extensions de la fonamental</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Desmarqueu &quot;Mostra a la llista&quot; per amagar aquesta categoria de la llista de la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Reanomena / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Només de lectura</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Mostra a la llista</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mou amunt</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mou avall</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Gruix</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Lletres i colors</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Reanomena / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Només de lectura</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Lletres i colors</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Drecera</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Dreceres de teclat</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Drecera de teclat</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Afegeix una tecla</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Esborra la tecla</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuració avançada</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Molt petita</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petita</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Gran</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Molt gran</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfície d&apos;usuari</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparença</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Segueix el sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clar</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Fosc</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Torna a obrir els fitxers al seu darrer interval de temps</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Desmarcat: els fitxers s&apos;obren a l&apos;interval de temps inicial. El zoom i l&apos;enquadrament del vídeo es recorden sempre.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Carpeta de memòria cau</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Selecciona una ordre</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Buida la carpeta de memòria cau</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra al Finder</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Nivell de registre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Missatges</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuració</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Depuració + gràfics</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Depuració + àudio</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Depuració + gestos</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Depuració + tot</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Codificadors</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Tipus de fitxer per defecte</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Qualitat de compressió MP3</translation>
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
        <translation>Mostra totes les escales de temps secundàries (forma d&apos;ona, EGG, vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Mode de desplaçament de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Desplaçament continu</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Per pàgines</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Mostra els botons d&apos;orientació de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Les barres d&apos;eines poden flotar</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Mida de les icones de la barra d&apos;eines</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Mostra els títols dels menús contextuals</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>S&apos;ha buidat la carpeta de memòria cau (poden quedar-hi alguns fitxers en ús).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Carpeta de memòria cau (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Esborra l&apos;enregistrament després d&apos;aquests segons</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Tanca els fitxers no desats sense confirmació</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Obre enllaços web</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Enganxa automàticament els enllaços web en obrir el diàleg d&apos;enllaç web</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Exportació de fitxers</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Mostra els fitxers exportats al Finder</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Desa un perfil d&apos;exportació (.tqshot) al costat de les imatges, vídeos i dades exportats (experimental)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Mostra la barra d&apos;eines del diagrama vocàlic</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostra la matriu d&apos;harmònics</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostra les vocals harmòniques</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Mostra els noms de les notes per a f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Mode d&apos;escala</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineal</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarítmica</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloca la relació d&apos;aspecte</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Reprodueix les vocals</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restableix</translation>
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
        <translation>Backend d&apos;àudio</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Llista les fonts d&apos;àudio per aplicació</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Impedeix la suspensió durant l&apos;enregistrament i la reproducció</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Filtres de freqüència</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Mida del filtre</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Freqüència de mostratge</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Mostra la vista de vídeo en enregistrar</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Fes servir la descodificació de vídeo per maquinari</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Ressalta els fotogrames a la memòria cau a les tires de fotogrames</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Els fotogrames que el descodificador de vídeo conserva a la memòria per avançar pas a pas es dibuixen en verd a les tires de fotogrames del vídeo.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restableix els valors per defecte</translation>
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
        <translation>Visualització</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualitza</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtres / regles</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Lliscadors</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocàlic</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personalitza les barres d&apos;eines</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Elements disponibles:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Barra d&apos;eines actual:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Arrossegueu elements des d&apos;aquí a la barra d&apos;eines actual.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Deixeu anar elements aquí o reordeneu-los amb el ratolí.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Les barres d&apos;eines poden flotar</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Les barres d&apos;eines es poden separar de la finestra principal o acoblar a les altres vores.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Mida de les icones:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Controls de la barra d&apos;eines</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>No s&apos;ha pogut escriure el fitxer MIDI %1</translation>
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
        <translation>mostres</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajusta els desplaçaments de les pistes</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Marqueu els fluxos que voleu moure. Feu clic en un valor de &quot;Comença a&quot; per editar-lo.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Fes començar tots els fluxos a zero</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Desfà tota l&apos;alineació, inclosa la de la importació, per a tots els fluxos, marcats o no.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Alinea automàticament les pistes d&apos;àudio</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Alinea la primera pista d&apos;àudio amb la segona per correlació creuada, com fa Afegeix una segona pista d&apos;àudio. Necessita dues pistes d&apos;àudio.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Mou</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Quant cal moure els fluxos marcats.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Unitat de la quantitat. Si la canvieu, es converteix la quantitat.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Abans</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Mou els fluxos marcats abans a la línia de temps.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Després</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Mou els fluxos marcats després a la línia de temps.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Distància del micròfon</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Distància a la font sonora:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>A quina distància era el micròfon del que va enregistrar.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Avança segons aquest retard</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Mou els fluxos marcats abans el temps que triga el so a recórrer aquesta distància.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Comença a</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>On comença aquest flux a la línia de temps, en la unitat de Mou. Els valors negatius en tallen el començament. Feu clic per editar.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>fotogrames de vídeo</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>No hi ha cap fitxer obert.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Marqueu almenys un flux per moure.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Tots els fluxos estan marcats, de manera que no queda res respecte al qual moure&apos;ls.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>No s&apos;ha pogut ajustar el desplaçament. Consulteu el registre per a més detalls.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>S&apos;ha cancel·lat l&apos;alineació automàtica. No ha canviat res.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Alineació automàtica: %1 ara comença %2 ms %3. Confiança %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>després</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>abans</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Les pistes d&apos;àudio ja estan alineades.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>Les dues pistes d&apos;àudio no semblen correlacionades. No ha canviat res.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historial de l&apos;EGG</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>Wavegrama de l&apos;EGG</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>Wavegrama del dEGG</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Quocient de contacte (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Tancament / màx. dEGG</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Obertura / mín. dEGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG a curt termini</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Àudio / EGG a curt termini</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Derivada de l&apos;àudio</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Electroglotògraf (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Derivada de l&apos;EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Línia del cursor</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG a sobre</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Retard de l&apos;àudio:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Períodes mostrats:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Senyal</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Inverteix la polaritat mostrada:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Radi de suavització:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Determinació del quocient de contacte</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Fes servir els pics del dEGG</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Nivell de criteri:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegrames</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Mapa de color del wavegrama de l&apos;EGG:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Mapa de color del wavegrama del dEGG:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restableix els valors per defecte</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;Historial de l&apos;EGG&lt;/b&gt;&lt;br/&gt;Mostra l&apos;historial de l&apos;EGG: quocient de contacte i wavegrama al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostra el senyal EGG com a wavegrama.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostra el senyal dEGG com a wavegrama.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostra el quocient de contacte al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostra les velocitats màximes de tancament al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostra les velocitats màximes d&apos;obertura al llarg del temps.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Mostra una petita vista d&apos;EGG a curt termini al costat dels wavegrames de l&apos;historial de l&apos;EGG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Àudio / EGG a curt termini&lt;/b&gt;&lt;br/&gt;Mostra una vista a curt termini dels senyals d&apos;àudio i EGG.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostra la forma d&apos;ona de l&apos;àudio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostra la derivada de la forma d&apos;ona de l&apos;àudio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostra el senyal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostra la derivada del senyal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Dibuixa el senyal EGG damunt de la forma d&apos;ona de l&apos;àudio a la vista a curt termini.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Desplaçament de l&apos;àudio que compensa el retard entre l&apos;EGG i el micròfon.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Quants períodes mostra la vista a curt termini. Desplaçar o pessigar sobre la vista també ho canvia.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Inverteix la polaritat mostrada de la forma d&apos;ona de l&apos;àudio a la vista a curt termini.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Inverteix la polaritat mostrada del senyal EGG a la vista a curt termini.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Suavització aplicada al senyal EGG abans de calcular les derivades, com a percentatge de la durada del cicle.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Troba el tancament i l&apos;obertura glòtics a partir dels pics del dEGG en lloc del nivell de criteri.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Nivell de criteri&lt;/b&gt;&lt;br/&gt;El senyal EGG compta com a tancat per sobre d&apos;aquest nivell i com a obert per sota.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Restableix el radi de suavització i la determinació del quocient de contacte als valors per defecte.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>àudio</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exporta ara</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exporta l&apos;àudio</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Fitxer d&apos;àudio de sortida</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contingut</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Fitxer editat (tal com es desa)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Exporta l&apos;enregistrament editat exactament com l&apos;escriu l&apos;ordre Desa: velocitat original, sense filtres de reproducció.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>El que sentiu (tal com es reprodueix)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Exporta l&apos;àudio tal com el sentiu, amb la velocitat de reproducció i els filtres actuals.</translation>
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
        <translation>Format del fitxer d&apos;àudio que s&apos;exportarà.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualitat:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressió:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Exporta l&apos;àudio ara.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Indiqueu una carpeta per exportar l&apos;àudio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; està obert en aquesta sessió i no es pot substituir amb l&apos;exportació &quot;El que sentiu&quot;.
Trieu un altre nom de fitxer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; està obert en aquesta sessió i no es pot substituir amb una exportació parcial.
Trieu un altre nom de fitxer.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>No hi ha cap enregistrament obert per exportar.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>S&apos;ha produït un error en exportar l&apos;àudio: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Mantén el diàleg obert</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Manté aquest diàleg obert després d&apos;exportar per poder tornar a exportar.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Exporta amb una drecera de teclat (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>No s&apos;ha definit cap drecera de teclat</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de sortida:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom del fitxer:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error d&apos;exportació</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Confirmeu l&apos;exportació</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>El fitxer &quot;%1&quot; ja existeix.
Voleu substituir-lo?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Carpeta on es desarà el fitxer exportat (%1).</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Navega fins a la carpeta de sortida.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Fes servir la ubicació de l&apos;enregistrament actual</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Desa el fitxer (%1) a la mateixa carpeta que l&apos;enregistrament actual.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Obre la carpeta en exportar</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Obre la carpeta de sortida després d&apos;exportar.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Nom del fitxer exportat (%1).</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Navega per triar el nom i la ubicació del fitxer de sortida.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Fes servir el nom de l&apos;enregistrament actual</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Fa servir el nom de l&apos;enregistrament actual per al fitxer exportat (%1).</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Ubicació no vàlida</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Carpeta de destinació no vàlida. Trieu una carpeta a Documents o en una altra ubicació.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>La carpeta de sortida no es pot crear o no s&apos;hi pot escriure:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nom de fitxer no vàlid</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>El nom del fitxer no ha de contenir &quot;/&quot;, &quot;\&quot; ni designar una carpeta (&quot;.&quot;, &quot;..&quot;).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Indiqueu un nom de fitxer.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecciona una carpeta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Anomena i desa</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Trieu una altra ubicació, com ara la carpeta Documents.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(sense vídeo d&apos;origen)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (origen %2, velocitat %3x)</translation>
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
        <translation>Exporta amb una drecera de teclat</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>S&apos;ha desat la configuració. Premeu %1 en qualsevol moment per capturar una imatge.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Inclou el punter del ratolí a la captura</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imatge</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Mida de la imatge:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de sortida:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom del fitxer:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualitat:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporta una imatge</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Àrea d&apos;exportació</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Finestra sencera</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Exporta tota la finestra de l&apos;aplicació.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Amb menú</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Inclou la barra de menús a l&apos;exportació.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Vistes seleccionades:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Exporta només les vistes seleccionades a la llista de sota.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Seleccioneu quines vistes s&apos;inclouen a l&apos;exportació.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>totes</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Selecciona totes les vistes.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Desselecciona totes les vistes.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Mida en píxels de l&apos;àrea que s&apos;exportarà.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Defineix la mida…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Redimensiona la finestra o les vistes seleccionades a una mida exacta en píxels.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Fes servir la ubicació de l&apos;enregistrament actual</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Obre la carpeta en exportar</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Fes servir el nom de l&apos;enregistrament actual</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Interval de temps exportat</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Interval seleccionat:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Interval visible:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Enregistrament sencer:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fotogrames per segon</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Igual que l&apos;origen:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Fotogrames per segon personalitzats:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configuració del vídeo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Tipus de fitxer de la imatge exportada. PNG conserva cada píxel exactament; els fitxers JPEG i WebP són més petits.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Qualitat de compressió. Més alta és més gran però més nítida.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exporta el vídeo ara.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Exporta la imatge ara.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Configura una drecera de teclat que exporta una imatge sense obrir aquest diàleg.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Exporta la vista com a vídeo</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporta el vídeo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exporta ara</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Fitxer de vídeo de sortida</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Fitxer d&apos;imatge de sortida</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>No s&apos;ha definit cap drecera de teclat per a l&apos;exportació d&apos;imatges.
Definiu-ne una a Configuració &gt; Dreceres de teclat &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Indiqueu una carpeta per exportar imatges.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Seleccioneu una àrea de la finestra per exportar.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Imatge PNG</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>Imatge JPEG</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>Imatge WebP</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exporta un fitxer MIDI</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom del fitxer:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Exportació MIDI:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Només l&apos;altura fonamental</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Fonamental i harmònics</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Ajusta l&apos;altura a la nota de piano més propera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>Fitxers MIDI (*.mid);;Tots els fitxers (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Opcions d&apos;exportació MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Taxa de bits (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Taxa de bits mitjana. Com més alta, més qualitat i un fitxer més gran.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Captura de pantalla de %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Obre un perfil de captura</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>No s&apos;ha pogut obrir el fitxer %1 com a perfil de captura.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>S&apos;ha aplicat el perfil de captura %1, però la imatge pot diferir de la que es va desar:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Perfil d&apos;exportació</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Interval de temps exportat</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Interval seleccionat:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Interval visible:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Enregistrament sencer:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Predefinició de qualitat del codificador. Més alta és més gran però amb millor aspecte.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exporta ara</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporta el vídeo</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Fitxer de vídeo de sortida</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contingut</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Fitxer editat (tal com es desa)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Exporta el vídeo editat exactament tal com s&apos;ha desat: velocitat original, sense filtres de reproducció.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>El que sentiu (tal com es reprodueix)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Exporta tal com ho sentiu, amb la velocitat de reproducció i els filtres actuals. La imatge es manté sincronitzada.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configuració del vídeo</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolució:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Resolució de sortida. Les predefinicions escalen a l&apos;alçada de destinació, mantenint la relació d&apos;aspecte de l&apos;origen.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Mida personalitzada:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Mida de sortida personalitzada. Una mida amb una relació d&apos;aspecte diferent de l&apos;origen es mostra amb franges negres, mai estirada.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Intercanvia l&apos;amplada i l&apos;alçada (per a vídeo vertical)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualitat:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fotogrames per segon</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Igual que l&apos;origen:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Manté els fotogrames per segon propis del vídeo d&apos;origen.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Fotogrames per segon personalitzats:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Fotogrames per segon de sortida. Trieu una predefinició o escriviu un valor, incloses taxes fraccionàries com 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Inclou la pista d&apos;àudio</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Multiplexa l&apos;àudio editat al vídeo exportat.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Còdec d&apos;àudio per a la pista multiplexada: AAC (amb pèrdua, fitxer més petit) o ALAC (sense pèrdua, fitxer més gran).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Taxa de bits de la pista d&apos;àudio AAC multiplexada (no s&apos;utilitza per a ALAC sense pèrdua).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exporta el vídeo ara.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Obre el manual en línia d&apos;aquest diàleg.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual que l&apos;origen</translation>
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
        <translation>Personalitzada…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (amb pèrdua)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (sense pèrdua)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Indiqueu una carpeta per exportar el vídeo.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>No hi ha cap enregistrament obert per exportar.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Aquesta sessió no té cap vídeo per exportar.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>S&apos;ha produït un error en exportar el vídeo: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mitjana</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Molt alta</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>No resta espai al dispositiu</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>El fitxer és massa gran</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>S&apos;ha denegat el permís</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>El sistema de fitxers és només de lectura</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>S&apos;ha excedit la quota de disc</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>El fitxer o directori no existeix</translation>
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
        <translation>Es converteix a partir de l&apos;àudio descodificat, no del mateix %1.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Converteix el format</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fitxer:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Canvia a:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Freqüència de mostratge:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profunditat de bits:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Format de canals:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sense canvis</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteix</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Freqüència de mostratge</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canals</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profunditat de bits</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Converteix en un document nou:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>el vídeo</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>la segona pista d&apos;àudio</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>l&apos;historial d&apos;edició</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Només àudio: no conservarà %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>els lliscadors de nota</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Un altre programa ha modificat el fitxer %1 després d’obrir-lo. El seu àudio ja no es pot llegir tal com es va obrir; el document no es desa mentre llegeixi aquest fitxer.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Obre un enllaç web</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>S&apos;està generant el vídeo</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>S&apos;està afegint una segona pista d&apos;àudio</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>S&apos;estan alineant automàticament les pistes d&apos;àudio</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>S&apos;estan exportant les dades</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i segons</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i minuts</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(queden %1)</translation>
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
        <translation>S&apos;estan llegint les pistes d&apos;àudio</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>S&apos;estan alineant les pistes d&apos;àudio</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Amplada de banda</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guany</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitat</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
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
        <translation>Paràmetres del filtre</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Restableix les amplades de banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Restableix els guanys</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Etiquetes dels lliscadors</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escales</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcadors</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Visualització de text</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Etiqueta els harmònics</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocàlic</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Vocals harmòniques</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Tauler d&apos;estadístiques</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Visualització de l&apos;EGG</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zoom de l&apos;eix de temps</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Zoom de l&apos;eix de freqüència</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Zoom del rang d&apos;intensitat</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Zoom del rang d&apos;amplitud</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Zoom del rang de freqüència del vibrato</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Zoom del rang d&apos;amplitud del vibrato</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Zoom del vídeo</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Canvi del nombre de períodes mostrats</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Desplaçament en el temps</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Moviment del rang de freqüències</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Moviment del rang d&apos;intensitat</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Moviment del rang d&apos;amplitud</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Moviment del rang de freqüència del vibrato</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Moviment del rang d&apos;amplitud del vibrato</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Moviment de la imatge del vídeo</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Aquest gest aquí no té cap efecte</translation>
    </message>
    <message>
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>freqüència</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensitat</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Lliscament horitzontal</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Lliscament vertical</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Lliscament amb dos dits</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Pessic horitzontal</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Pessic vertical</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Pessic diagonal</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pessic</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Aquí només funciona un lliscament horitzontal</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Aquí només funciona un pessic horitzontal</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Aquí només funciona un lliscament vertical</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Aquí només funciona un pessic vertical</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Zoom de %1 i %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sense compressió (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compressió sense pèrdua (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compressió amb pèrdua (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compressió amb pèrdua (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Anomena i desa</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>S&apos;ha produït un error en desar el projecte: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Error en desar</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>S&apos;ha produït un error en desar el fitxer: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Regles</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Espectre mitjà</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualització</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfils</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Drecera de teclat per exportar una imatge</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>ERROR: no s&apos;ha pogut escriure el fitxer %1 (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>ERROR: no s&apos;ha pogut obrir el fitxer %1 per a escriure-hi.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Deixa d&apos;editar les vocals</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Volum del diagrama vocàlic</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volum:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Moveu els caràcters amb el ratolí.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocàlic</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - sense pèrdua</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - amb pèrdua</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - amb pèrdua</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Insereix silenci</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durada:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Activa el descarregador de vídeo</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Entenc i accepto aquestes condicions</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Quan obriu enllaços web de contingut multimèdia, %3 instal·larà i executarà automàticament **YT-DLP**, un programa extern de línia d&apos;ordres de %1. Aquesta eina permet baixar fitxers d&apos;àudio i vídeo de [llocs compatibles]%2.

Wendo Software no està afiliada a yt-dlp i no fa cap afirmació ni ofereix cap garantia sobre la seva disponibilitat, funcionalitat, seguretat o fiabilitat. **Per a la vostra protecció**, yt-dlp s&apos;executa en un entorn aïllat amb accés restringit al sistema.

**En continuar, reconeixeu i accepteu que:**

* Fareu servir aquest programa sota la vostra responsabilitat, inclosos, entre d&apos;altres, els possibles riscos de danys a l&apos;ordinador, pèrdua de dades o bretxes de seguretat.

* Alguns llocs web d&apos;allotjament de vídeo poden prohibir la baixada de contingut a les seves condicions de servei. Assumiu tota la responsabilitat de comprovar i complir aquestes condicions, així com de complir totes les lleis aplicables a la vostra jurisdicció.

* Wendo Software no serà responsable de cap dany directe, indirecte, incidental, especial o conseqüent derivat de l&apos;ús de yt-dlp o del contingut baixat.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avís legal</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Anglès</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemany</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonès</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francès</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Xinès simplificat</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreà</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguès</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonès</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italià</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Txec</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Xinès tradicional</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Català</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suec</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Fes servir la llengua del sistema</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Volum d&apos;entrada de &quot;%1&quot;: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositiu d&apos;entrada</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Reinicia el mesurador de nivell</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Propietats de la línia - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Tria el color…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Gruix de la línia:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Defineix el gruix de la línia en píxels</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restableix el valor per defecte</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Tria el color per a %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Afegeix una segona pista d&apos;àudio</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Fitxers d&apos;àudio (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Aquesta sessió ja té una segona pista d&apos;àudio:

    %1

Si afegiu %2, la substituirà, juntament amb la seva alineació. Només Desfés la pot recuperar.

Voleu substituir la segona pista?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>S&apos;ha cancel·lat l&apos;alineació. La pista s&apos;ha afegit i comença al principi de la línia de temps; torneu-la a alinear o feu servir Desfés per eliminar-la.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>No s&apos;ha pogut alinear la pista automàticament: els dos enregistraments no semblen correlacionats. S&apos;ha afegit al principi de la línia de temps. Feu servir Desfés per eliminar-la.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>No s&apos;ha pogut llegir el fitxer d&apos;àudio seleccionat:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Tanca les altres pestanyes</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra al Finder</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Memòria insuficient</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memòria insuficient</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Error en obrir</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>No s&apos;ha pogut obrir el fitxer: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projecte de Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Perfil de captura (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Obre un fitxer d&apos;àudio o de vídeo</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Obre un projecte</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Això no és un projecte de Tonaspect (no té project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Voleu desar els canvis?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Voleu desar els canvis fets a %1?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>No s&apos;han tornat a obrir els fitxers d&apos;una sessió que va acabar inesperadament. Els seus enregistraments i edicions no desats s&apos;han mogut a aquesta carpeta:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Lliscadors transparents</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Dibuixa les línies de fons</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>Qu&amp;ant a %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>L&apos;exportació d&apos;imatge ha creat el fitxer següent:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporta una imatge</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>No s&apos;ha pogut exportar la imatge.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporta el vídeo</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>No s&apos;ha pogut crear la carpeta de sortida.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error d&apos;exportació</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>S&apos;ha produït un error en exportar el vídeo:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Amaga tots els marcadors</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Mostra tots els marcadors</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>No s&apos;ha pogut convertir l&apos;àudio.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>S&apos;està convertint el format del fitxer</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>S&apos;està baixant la soundfont per a la reproducció del piano…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>No s&apos;ha pogut baixar la soundfont, de manera que la reproducció del piano està desactivada.&lt;br/&gt;Comproveu la connexió a Internet i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Freqüència:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitat:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Nota mín.</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Nota màx.</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Selector de perfil</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Nombre de lliscadors de nota</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Volum d&apos;entrada</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillantor</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Freqüència mín.</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Freqüència màx.</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Volum de sortida</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Espaiador</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Defineix el nombre de lliscadors de nota fixos visibles a la pantalla</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Selecciona un perfil</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Rang dinàmic mostrat (contrast): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Sostre del rang dinàmic (brillantor): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Volum general de tota la reproducció d&apos;àudio: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>S&apos;ha aplicat el perfil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Angle de rotació del vídeo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Posició del vídeo</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>S&apos;està preparant la baixada…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>No s&apos;ha pogut desar el vídeo baixat a la carpeta seleccionada.

Comproveu que la carpeta existeix i que hi ha prou espai lliure, i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>S&apos;està actualitzant un component extern…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>No s&apos;ha pogut baixar el component, de manera que no es poden obrir enllaços web.&lt;br/&gt;Comproveu que &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; és accessible i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>S&apos;està instal·lant un component necessari per a la baixada…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>No s&apos;ha pogut crear la carpeta:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>No es pot escriure a la carpeta:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>El fitxer ja existeix i no es pot eliminar:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Traces</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>Fi&amp;ltres</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Marcadors</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;ines</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Finest&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista a curt termini</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista a llarg termini</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Escala d&apos;intensitat de l&apos;espectre</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Escala de temps de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Escala de temps de la línia de temps</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Escala de temps secundària</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de freqüència</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocàlic</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Llista de fitxers / marcadors</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala d&apos;amplitud</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;ona</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línia de temps</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Àudio / EGG a curt termini</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG a curt termini</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historial de l&apos;EGG</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vista del vibrato</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Llegenda de colors</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Marcadors de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Marcadors de la línia de temps</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de fotogrames del vídeo</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Vista de vídeo</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Còpia especial</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>Quant a %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serveis</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Amaga %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Amaga els altres</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra-ho tot</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Surt de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;ines</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Finest&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Restableix el zoom</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>&amp;Obre un fitxer local…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Obre un enllaç &amp;web…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Obre un &amp;projecte…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>Afegeix una segona pista d&apos;à&amp;udio…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Anomena i desa…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Desa-ho &amp;tot</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Tan&amp;ca</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>E&amp;xporta l&apos;àudio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exporta el &amp;vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exporta una &amp;imatge…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exporta la vista com a vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exporta &amp;les dades…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>Mitjans del p&amp;rojecte…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Suprimeix la selecció</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Suprimeix-ho tot</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Retalla a la selecció</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Selecciona-&amp;ho tot</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Selecciona l&apos;interval &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>De&amp;fineix la selecció…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Restableix la selecc&amp;ió</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>Arrossegar se&amp;lecciona</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>&amp;Normalitza el volum…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Substitueix &amp;per silenci</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>Inserei&amp;x silenci…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>Fos&amp;a d&apos;entrada</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Fosa de s&amp;ortida</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverteix</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Com&amp;bina mono en estèreo</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Divideix estèreo en mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Converteix el for&amp;mat…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Obre el &amp;generador de so…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Apropa</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Allu&amp;nya</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>&amp;Zoom a la selecció</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Allunya-ho &amp;tot</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>&amp;Línia de temps</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Forma d&apos;ona</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Vídeo</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>&amp;Piano</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>Vista &amp;de pentagrama</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra d&apos;estat</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Àudio / &amp;EGG a curt termini</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>&amp;Historial de l&apos;EGG</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Llista de fitxers / &amp;marcadors</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Gràfic de decaïment de freqüències</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Diagrama vo&amp;càlic</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;stadístiques</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Llista de regles / filtres</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Tauler de pr&amp;àctica</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>&amp;Generador de so</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>Escala de fre&amp;qüència</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Escala d&apos;intensitat de l&apos;espectre</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Escala de temps de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Escala de temps de la línia de temps</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Escales de temps secundàries</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Ll&amp;egenda de colors</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla c&amp;ompleta</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>De&amp;fineix les distàncies entre pics</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>&amp;Talla les traces</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Afegeix un &amp;nou filtre de freqüència</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>Suprimeix tots els fi&amp;ltres de freqüència</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Activa tots els filtres</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>&amp;Desactiva tots els filtres</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Activa la &amp;previsualització dels filtres en temps real</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>Apl&amp;ica els filtres permanentment</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>&amp;Conserva només les freqüències filtrades (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>&amp;Silencia les freqüències filtrades (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>C&amp;rea filtres a partir de l&apos;espectre mitjà</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>&amp;Fes servir filtres rectangulars</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Fes servir filtres de f&amp;ormants</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Mostra la corba de resposta dels filtres a l&apos;&amp;espectre</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>Sincronit&amp;za els regles a totes les finestres</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Suprimeix &amp;tots els regles</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>&amp;Mostra la llista de regles / filtres</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Afegeix un marcador</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Afegeix i edita un mar&amp;cador</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Afegeix un marcador de &amp;polze amunt</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Afegeix un marcador de polze a&amp;vall</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>&amp;Defineix l&apos;espectre mitjà com la selecció</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Restableix l&apos;espectre &amp;mitjà</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>Sincr&amp;onitza l&apos;espectre mitjà amb la selecció</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Salta al marcador an&amp;terior</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Salta al marcador &amp;següent</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>&amp;Zoom al marcador actual</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Mostra els marcadors au&amp;tomàtics</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Mostra els marcadors de p&amp;unt</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Mostra els marcadors d&apos;&amp;interval</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Mostra els marcadors a l&apos;espectro&amp;grama</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Mostra els marcadors a la &amp;línia de temps</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>Fusio&amp;na els marcadors seleccionats</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>&amp;Suprimeix el marcador</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>D&amp;esmarca tots els marcadors</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Importa marcadors de l&apos;estructu&amp;ra de carpetes</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xporta els marcadors</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Mostra la llista de &amp;fitxers / marcadors</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Reprodueix les notes seleccionades</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>&amp;Atura la reproducció de notes</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>Desselecciona &amp;totes les notes</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>&amp;Mostra els lliscadors de nota</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>&amp;Selecciona tots els lliscadors de nota</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>&amp;Fixa els lliscadors de nota a la pantalla</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Fes servir l&apos;eina de transcripció de &amp;notes</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>&amp;Insereix un lliscador de nota a la selecció</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>Su&amp;primeix els lliscadors de nota seleccionats</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Espaia els lliscadors de nota &amp;uniformement a la selecció</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>&amp;Ordena els lliscadors de nota per altura</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Intercanvia &amp;el subharmònic amb la fonamental</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>&amp;Carrega una disposició de lliscadors de nota</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>&amp;Desa la disposició de lliscadors de nota</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Importa &amp;lliscadors de nota des de MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xporta els lliscadors de nota com a MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>&amp;Rebobina fins a l&apos;inici</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Repr&amp;odueix</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;tura</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistra</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>&amp;Avança fins al final</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Enregistra &amp;vídeo</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>Reproducció en &amp;bucle</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Repeteix l&apos;última pre&amp;sa</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>&amp;Desa el perfil…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Gestiona els perfils…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personalitza les barres d&apos;eines…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Configuració…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Mosaic &amp;apilat</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Mosaic &amp;costat a costat</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Maximitza la finestra actual</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>M&amp;ou la pestanya a l&apos;altre tauler</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>&amp;Duplica a una segona finestra</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>&amp;Tanca-ho tot</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Tanca-ho tot &amp;excepte l&apos;activa</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temes d&apos;ajuda</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Mostra el tutorial d&apos;&amp;inici ràpid</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Selecciona la &amp;disposició de finestres</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Mostra l&apos;ajuda de gestos del trac&amp;kpad</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>Obre un fitxer d&apos;&amp;exemple…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Envia una sol·licitud d&apos;a&amp;ssistència…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>Lloc web d&apos;assistència tè&amp;cnica</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Cerca act&amp;ualitzacions</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Ajusta a les notes del piano</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Ajusta als pics espectrals</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>El piano defineix el lliscador de nota actiu</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Escala de freqüència lineal</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Escala de freqüència logarítmica</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Espectre vertical</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Espectre horitzontal</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Espectrograma vertical</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Espectrograma horitzontal</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Mostra el nom de la nota</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Mostra la freqüència</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Fes servir l&apos;alteració sostingut</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Dibuixa transparent</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Dibuixa les línies de fons</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Commuta la vista a curt termini</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punts</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Línies</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Àrea monocroma</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Àrea acolorida</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Colors apilats</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Commuta l&apos;ajust del cursor i dels lliscadors</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Commuta la vista a llarg termini</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Apropa la vista actual</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Allunya la vista actual</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configuració d&apos;àudio</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuració dels dispositius</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Configuració de l&apos;analitzador</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Configuració de la vista de l&apos;analitzador</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Configuració del mapa de color</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Configuració de les escales</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Configuració dels lliscadors</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Torna a inserir silenci</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Centra a la retícula</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Commuta la llengua</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Drecera de teclat per exportar dades</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Insereix un marcador d&apos;interval</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Cerca de marcadors</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Edita el marcador actual</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Edita la descripció del fitxer de marcadors</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Zoom al marcador anterior</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Zoom al marcador següent</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Retrocedeix una pàgina</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retrocedeix</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avança</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Avança una pàgina</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Vés a l&apos;inici del fitxer</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Vés al final del fitxer</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Apuja el volum d&apos;entrada</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Abaixa el volum d&apos;entrada</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Apuja el volum de sortida</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Abaixa el volum de sortida</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Commuta la normalització de l&apos;espectre</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Desactiva la visualització de l&apos;analitzador</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Mostra només l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Mostra només l&apos;espectre</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Mostra l&apos;espectrograma i l&apos;espectre</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Reprodueix el generador de so</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Enregistra el generador de so</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Afegeix nodes al camí de ressonància</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Suprimeix el node del camí de ressonància</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Restableix la disposició de finestres</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Finestra següent</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Finestra anterior</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Espectre a curt termini</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Espectre a curt termini suavitzat</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Espectres mitjans a llarg termini</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Espectres mitjans suavitzats</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Altura fonamental</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Espectre sense filtrar</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Ressonàncies del generador</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Insereix un regle nou aquí</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Insereix un filtre de freqüència</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalitza l&apos;espectre</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Etiqueta els harmònics</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Mostra la visualització de text</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Sota l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Amaga la vista a curt termini</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Altura mitjana</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Pics espectrals</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Amaga la vista a llarg termini</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Repeteix totes les octaves</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Mostra el pentagrama i la clau</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Segueix la nota actual</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Edita les extensions de la fonamental</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Amaga la vista de pentagrama</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Amaga el piano</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Fes servir etiquetes d&apos;escala verticals</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Amaga l&apos;escala d&apos;intensitat</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Amaga l&apos;escala de temps de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Amaga l&apos;escala de temps de la línia de temps</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Amaga l&apos;escala de temps secundària</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Defineix la freqüència</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Selecciona l&apos;interval de temps d&apos;aquest lliscador</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>Su&amp;primeix aquest lliscador de nota</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>&amp;Bloca el format de l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Suprimeix aquest regle</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Amaga l&apos;escala de freqüència</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Mostra les ressonàncies del generador</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Restableix les ressonàncies per defecte</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Suprimeix tots els nodes del camí de ressonància</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostra la matriu d&apos;harmònics</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostra les vocals harmòniques</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Escala logarítmica</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Bloca la relació d&apos;aspecte</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Edita les posicions de les vocals</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Obre les opcions del diagrama vocàlic…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Amaga el diagrama vocàlic</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Marca tots els marcadors</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Obre la carpeta contenidora</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Suprimeix aquest marcador</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Elimina les entrades de fitxers que falten</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Amaga la llista de fitxers / marcadors</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Disposició simètrica + amplitud lineal</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Disposició simètrica + amplitud en decibels</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Disposició en perfil + amplitud lineal</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Disposició en perfil + amplitud en decibels</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Restableix el zoom d&apos;amplitud</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Amaga l&apos;escala d&apos;amplitud</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Mostra els canals estèreo com a pistes separades</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Aquest canal és àudio</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Aquest canal és EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Amaga aquesta pista</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajusta els desplaçaments de les pistes</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Mostra totes les pistes amagades</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Elimina la pista d&apos;àudio afegida</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de fotogrames del vídeo</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Amaga la forma d&apos;ona</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Escala d&apos;amplitud de la línia de temps</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Amaga la línia de temps</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Mostra l&apos;àudio</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Mostra la derivada de l&apos;àudio</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Mostra l&apos;EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Mostra la derivada de l&apos;EGG</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Mostra la tangent de l&apos;EGG al màx. del dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>Mètode del CQ: fes servir els pics del dEGG</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Mostra el mini EGG a curt termini</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Amaga l&apos;àudio / EGG a curt termini</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Reinicia l&apos;animació de transformació</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Amaga el mini EGG a curt termini</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Mostra el wavegrama de l&apos;EGG</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Mostra el wavegrama del dEGG</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Mostra el quocient de contacte</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Mostra el tancament / màx. dEGG</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Mostra l&apos;obertura / mín. dEGG</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Amaga l&apos;historial de l&apos;EGG</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Mostra la freqüència</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Mostra l&apos;amplitud</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Mostra els cicles individuals</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Amaga la vista del vibrato</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Amaga la llegenda de colors</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Amaga els marcadors de l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Amaga els marcadors de la línia de temps</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Amaga la tira de fotogrames del vídeo</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Previsualització en directe</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Maximitza el vídeo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Gira a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Gira a la dreta</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imatge en mirall</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Restableix l&apos;orientació</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Ajusta el marc al vídeo</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Pas enrere</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Pas endavant</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Retrocedeix 10 segons</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Avança 10 segons</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Tires de fotogrames del vídeo</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Amaga la vista de vídeo</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Copia els regles</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Copia els filtres</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Copia els lliscadors</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Copia tots els elements de freqüència</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Copia els marcadors</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Copia tots els elements superposats</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Copia només l&apos;àudio</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Anomena i desa…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Desa-ho &amp;tot</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>E&amp;xporta l&apos;àudio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exporta el &amp;vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exporta una &amp;imatge…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exporta la vista com a vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exporta &amp;les dades…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Suprimeix la selecció</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Suprimeix-ho tot</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Retalla a la selecció</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Selecciona-&amp;ho tot</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Apropa</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Allu&amp;nya</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra d&apos;estat</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla c&amp;ompleta</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Importa marcadors de l&apos;estructu&amp;ra de carpetes</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xporta els marcadors</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Importa lliscadors de nota des de MI&amp;DI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xporta els lliscadors de nota com a MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;produeix</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;tura</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personalitza les barres d&apos;eines…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Configuració…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Cerca act&amp;ualitzacions</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostra al Finder</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Crea un enregistrament nou.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Obre un fitxer d&apos;àudio existent.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Obre un fitxer multimèdia des d&apos;un enllaç web.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Obre un projecte desat.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Carrega un segon enregistrament de la mateixa presa i l&apos;alinea amb aquest. Substitueix la segona pista si ja n&apos;hi ha una.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Desa l&apos;enregistrament actual.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Desa l&apos;enregistrament actual amb un nom nou.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Desa tots els enregistraments modificats.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Tanca el fitxer actual.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Exporta a un fitxer l&apos;àudio de l&apos;enregistrament o de la selecció.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Exporta a un fitxer el vídeo amb l&apos;àudio editat.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Desa la vista actual com a fitxer d&apos;imatge.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Exporta la vista com a fitxer de vídeo.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Exporta les dades d&apos;anàlisi seleccionades a un full de càlcul.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Mostra els fitxers multimèdia que fa servir aquesta sessió i on estan emmagatzemats.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Surt de l&apos;aplicació (demana de desar els fitxers no desats).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Desfà l&apos;última acció.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Refà l&apos;acció desfeta.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Retalla la selecció i la copia al porta-retalls.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Copia la selecció al porta-retalls.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Insereix el contingut del porta-retalls a la posició actual.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Suprimeix la selecció actual.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Suprimeix tot el contingut de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Conserva només la part seleccionada de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Selecciona tot l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Selecciona l&apos;interval de temps visible a la pantalla.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Especifica els temps exactes d&apos;inici i de final de la selecció.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Esborra la selecció actual.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Si està marcat, arrossegar defineix la selecció en lloc de moure el cursor.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Ajusta els nivells de volum per optimitzar el rang dinàmic.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Substitueix l&apos;àudio seleccionat per silenci.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Insereix un període de silenci a la posició del cursor.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Augmenta gradualment el volum al llarg de la selecció.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Disminueix gradualment el volum al llarg de la selecció.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Inverteix l&apos;àudio seleccionat perquè soni al revés.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Combina dos fitxers mono en un fitxer estèreo.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Crea fitxers separats per als canals esquerre i dret.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Converteix l&apos;àudio a una altra freqüència de mostratge, profunditat de bits o nombre de canals, com a document nou.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Obre el generador de so.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Augmenta l&apos;ampliació centrada a la posició del cursor.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Redueix l&apos;ampliació centrada a la posició del cursor.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Ajusta la vista per mostrar tota la selecció.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Allunya per mostrar tot l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Mostra o amaga la línia de temps.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Mostra o amaga la forma d&apos;ona.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Mostra o amaga la vista de vídeo.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Mostra o amaga el piano.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Mostra o amaga la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Mostra o amaga la barra d&apos;estat.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Mostra o amaga la vista del vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Mostra o amaga la vista d&apos;àudio / EGG a curt termini.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Mostra o amaga l&apos;historial de l&apos;EGG.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Mostra o amaga la llista de fitxers / marcadors.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Mostra o amaga el gràfic de decaïment de freqüències.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Mostra o amaga el diagrama vocàlic.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Mostra o amaga el tauler d&apos;estadístiques.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Mostra o amaga la llista de regles / filtres.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Mostra o amaga el tauler de pràctica.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Mostra o amaga el generador de so.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Mostra o amaga l&apos;escala de freqüència.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Mostra o amaga l&apos;escala d&apos;intensitat de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Mostra o amaga l&apos;escala de temps de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Mostra o amaga l&apos;escala de temps de la línia de temps.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Mostra o amaga les escales de temps de la forma d&apos;ona, de l&apos;historial de l&apos;EGG i de la vista del vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Mostra o amaga la llegenda de colors de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Activa o desactiva la pantalla completa.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Defineix les distàncies entre els pics de les traces.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Talla les traces a la selecció actual.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Afegeix un filtre de freqüència nou.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Elimina tots els filtres de freqüència.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Activa tots els filtres de freqüència.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Desactiva tots els filtres de freqüència.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Previsualitza l&apos;efecte dels filtres en temps real durant la reproducció.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Aplica els filtres a l&apos;àudio permanentment.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Conserva només les freqüències dels rangs filtrats i silencia tota la resta.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Silencia les freqüències dels rangs filtrats i conserva tota la resta.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Crea filtres de freqüència a partir de l&apos;espectre mitjà.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Fa servir formes de filtre rectangulars, de vores nítides.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Fa servir formes de filtre de vores suaus, semblants a formants.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Mostra la resposta en freqüència dels filtres actuals a l&apos;espectre.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Sincronitza les posicions dels regles a totes les finestres.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Elimina tots els regles.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Afegeix un marcador a la posició actual.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Afegeix un marcador i l&apos;obre per editar-lo.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Afegeix un marcador de polze amunt.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Afegeix un marcador de polze avall.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Fa servir la selecció actual com a referència de l&apos;espectre mitjà.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Restableix la referència de l&apos;espectre mitjà.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Manté l&apos;espectre mitjà sincronitzat amb la selecció actual.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Va al marcador anterior.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Va al marcador següent.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Fa zoom al marcador actual.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Mostra o amaga els marcadors automàtics creats per a cada segment enregistrat.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Mostra o amaga els marcadors de punt.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Mostra o amaga els marcadors d&apos;interval.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Mostra els marcadors de tots els tipus.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Mostra els marcadors a l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Mostra els marcadors a la línia de temps.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Fusiona els marcadors seleccionats en un de sol.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Suprimeix els marcadors seleccionats.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Desmarca tots els marcadors i elimina les seves superposicions de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importa els fitxers multimèdia d&apos;una carpeta i de les seves subcarpetes.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Desa els marcadors en un fitxer de text.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Reprodueix tots els lliscadors de nota i les tecles de piano seleccionats.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Atura la reproducció de les notes seleccionades.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Desselecciona totes les notes del piano i tots els lliscadors de nota.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Mostra o amaga els lliscadors de nota.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Selecciona tots els lliscadors de nota.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Fixa els lliscadors de nota a la pantalla en lloc de col·locar-los a la línia de temps.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Activa l&apos;eina de transcripció de notes.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Crea un lliscador de nota a la posició del cursor o al llarg de la selecció.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Suprimeix els lliscadors de nota seleccionats.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Dona als lliscadors de nota seleccionats la mateixa amplada al llarg de la selecció.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Ordena els lliscadors de nota seleccionats per altura.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Fa del subharmònic més greu la nova fonamental.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Carrega una disposició de lliscadors de nota desada.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Desa la disposició actual de lliscadors de nota.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importa les notes d&apos;un fitxer MIDI com a disposició de lliscadors de nota.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Exporta la disposició de lliscadors de nota com a notes MIDI.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Salta a l&apos;inici de la selecció o de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Inicia la reproducció de l&apos;enregistrament actual.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Atura l&apos;enregistrament i la reproducció.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Inicia l&apos;enregistrament i l&apos;anàlisi.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Salta al final de la selecció o de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Enregistra vídeo de la càmera juntament amb l&apos;àudio.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Repeteix contínuament la reproducció de la selecció.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Torna a reproduir l&apos;últim segment enregistrat.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Desa la configuració actual com a perfil amb nom.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Organitza i edita els perfils desats.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Tria quins botons apareixen a les barres d&apos;eines.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Obre la configuració.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Disposa les finestres en files horitzontals.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Disposa les finestres en columnes verticals.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Maximitza la finestra activa.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Mou la pestanya actual a l&apos;altre tauler de la finestra.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Obre la selecció en una finestra nova per comparar-la.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Tanca tots els fitxers oberts.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Tanca tots els fitxers excepte l&apos;actual.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Obre els temes d&apos;ajuda.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Mostra la guia d&apos;inici ràpid.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Tria entre disposicions de la interfície.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Mostra una guia a la pantalla mentre pessigueu o llisqueu al trackpad.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Edita la traducció de la interfície d&apos;usuari.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Recarrega la traducció de la llengua actual.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Obre un enregistrament d&apos;exemple.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Envia una sol·licitud d&apos;assistència amb dades de diagnòstic.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Visita el lloc web d&apos;assistència tècnica.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Cerca actualitzacions del programari.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Mostra la versió del programa i la informació de llicència.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Ajusta el cursor i els lliscadors de nota a les notes temperades.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Ajusta el cursor i els lliscadors de nota als pics espectrals.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Prémer una tecla del piano defineix la freqüència del lliscador de nota actiu.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Fa servir una escala de freqüència lineal.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Fa servir una escala de freqüència logarítmica.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Mostra l&apos;espectre amb un eix de freqüència vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Mostra l&apos;espectre amb un eix de freqüència horitzontal.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Mostra l&apos;espectrograma amb un eix de freqüència vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Mostra l&apos;espectrograma amb un eix de freqüència horitzontal.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Etiqueta els lliscadors de nota amb el nom de la nota.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Etiqueta els lliscadors de nota amb la seva freqüència.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Fa servir la notació amb sostingut (♯) en lloc de bemoll (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Dibuixa els lliscadors de nota amb transparència.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Dibuixa les línies de les notes temperades al fons.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Mostra o amaga la vista a curt termini.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Dibuixa l&apos;espectre com a punts.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Dibuixa l&apos;espectre com a línia.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Dibuixa l&apos;espectre com a àrea d&apos;un sol color.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Dibuixa l&apos;espectre com a àrea acolorida.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Dibuixa l&apos;espectre com a colors apilats.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Activa o desactiva l&apos;ajust del cursor i dels lliscadors de nota.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Mostra o amaga la vista a llarg termini.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Cerca als marcadors i als fitxers.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Apropa la vista o l&apos;escala sota el punter.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Allunya la vista o l&apos;escala sota el punter.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Obre la configuració d&apos;àudio.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Obre la configuració dels dispositius.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Obre la configuració de l&apos;analitzador.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Obre la configuració de la vista de l&apos;analitzador.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Obre la configuració del mapa de color.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Obre la configuració de les escales.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Obre la configuració dels lliscadors.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Insereix silenci de la durada per defecte a la posició del cursor.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Desplaça la vista perquè el cursor quedi centrat.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Canvia entre l&apos;anglès i la llengua seleccionada.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Exporta les dades d&apos;anàlisi amb la configuració de l&apos;última exportació de dades.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Afegeix un marcador d&apos;interval per a la selecció actual.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Edita el text del marcador actual.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Edita la descripció del fitxer de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Fa zoom al marcador anterior.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Fa zoom al marcador següent.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Retrocedeix una pantalla.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Mou el cursor enrere.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Mou el cursor endavant.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Avança una pantalla.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Mou el cursor a l&apos;inici de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Mou el cursor al final de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Apuja el volum d&apos;entrada.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Abaixa el volum d&apos;entrada.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Apuja el volum de sortida.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Abaixa el volum de sortida.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Escala l&apos;espectre perquè el seu punt més fort arribi a dalt.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Amaga l&apos;espectrograma i l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Mostra només l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Mostra només l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Mostra l&apos;espectrograma i l&apos;espectre un al costat de l&apos;altre.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Carrega aquest perfil de configuració.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Reprodueix el generador de so.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Atura el generador de so.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Enregistra la sortida del generador de so, inclosos el piano, els lliscadors de nota i el diagrama vocàlic.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Afegeix nodes al camí de ressonància.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Suprimeix el node seleccionat del camí de ressonància.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Restaura la disposició de finestres per defecte.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Canvia a la finestra següent.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Canvia a la finestra anterior.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Mostra l&apos;espectre a la posició del cursor.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Mostra una versió suavitzada de l&apos;espectre a la posició del cursor.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostra l&apos;espectre mitjà de la selecció i dels marcadors marcats.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Mostra versions suavitzades dels espectres mitjans.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Mostra l&apos;altura fonamental a l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostra l&apos;espectre sense filtrar darrere del filtrat.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostra la corba de ressonància del generador de so a l&apos;espectre.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Insereix un regle de freqüència en aquesta posició.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Insereix un filtre de freqüència en aquesta posició.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Etiqueta els harmònics a l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Mostra els valors numèrics a la posició del cursor.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostra el piano al costat de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostra la vista de pentagrama al costat de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Mostra l&apos;espectre amb un eix de freqüència horitzontal sota l&apos;espectrograma en lloc d&apos;al costat.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Amaga la vista a curt termini.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Mostra l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Mostra la freqüència fonamental detectada a l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostra la freqüència fonamental mitjana al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostra els pics espectrals a l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Mostra les ressonàncies del generador de so a l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Amaga la vista a llarg termini.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Mostra les extensions de les notes en totes les octaves.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Mostra les línies del pentagrama i la clau.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Ressalta la nota de l&apos;altura fonamental detectada.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Edita les extensions de la freqüència fonamental.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Amaga la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Amaga el piano.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Gira les etiquetes de l&apos;escala en vertical.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Amaga l&apos;escala d&apos;intensitat de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Amaga l&apos;escala de temps de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Amaga l&apos;escala de temps de la línia de temps.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Amaga les escales de temps secundàries.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Defineix la freqüència d&apos;aquest lliscador de nota.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Selecciona l&apos;interval de temps d&apos;aquest lliscador de nota.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Suprimeix aquest lliscador de nota.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Manté el format d&apos;etiqueta actual per a aquest lliscador de nota.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Suprimeix aquest regle.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Amaga l&apos;escala de freqüència.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Mostra la corba de ressonància del generador de so.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Restableix les ressonàncies als valors per defecte.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Suprimeix tots els nodes del camí de ressonància.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Mostra o amaga la matriu d&apos;harmònics.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Mostra o amaga les vocals harmòniques.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Fa servir una escala de freqüència logarítmica al diagrama vocàlic.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Manté la relació d&apos;aspecte del diagrama vocàlic quan es redimensiona la finestra.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Restableix el zoom del diagrama vocàlic.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Edita les posicions de les vocals al diagrama.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Edita els rangs de freqüència i la resta de paràmetres del diagrama vocàlic.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Amaga el diagrama vocàlic.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Marca tots els marcadors per comparar-los.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Obre la carpeta que conté aquest fitxer.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Suprimeix aquest marcador.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Elimina les entrades de la llista els fitxers de les quals ja no existeixen.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Amaga la llista de fitxers / marcadors.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Insereix un regle d&apos;amplitud en aquesta posició.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Dibuixa la forma d&apos;ona simètricament amb una escala d&apos;amplitud lineal.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Dibuixa la forma d&apos;ona simètricament amb una escala d&apos;amplitud en decibels.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Dibuixa la forma d&apos;ona com a perfil amb una escala d&apos;amplitud lineal.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Dibuixa la forma d&apos;ona com a perfil amb una escala d&apos;amplitud en decibels.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Restableix el zoom d&apos;amplitud.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Amaga l&apos;escala d&apos;amplitud.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Mostra el canal esquerre i el dret com a pistes separades.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Marca el canal d&apos;aquest carril com a senyal d&apos;àudio. Es desa amb el fitxer.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Marca el canal d&apos;aquest carril com a senyal EGG. Es desa amb el fitxer.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Amaga aquesta pista.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Mou les pistes en el temps l&apos;una respecte de l&apos;altra.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Mostra totes les pistes amagades.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Elimina de la sessió la pista d&apos;àudio afegida.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Mostra els fotogrames del vídeo com a miniatures sota la forma d&apos;ona.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Amaga la forma d&apos;ona.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Mostra o amaga l&apos;escala d&apos;amplitud de la línia de temps.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Mostra els fotogrames del vídeo com a miniatures sota la línia de temps.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Amaga la línia de temps.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostra la forma d&apos;ona de l&apos;àudio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostra la derivada de la forma d&apos;ona de l&apos;àudio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostra el senyal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostra la derivada del senyal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Mostra la tangent al senyal EGG al màxim del dEGG.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Calcula el quocient de contacte a partir dels pics del dEGG.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Mostra o amaga el mini EGG a curt termini.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Amaga la vista d&apos;àudio / EGG a curt termini.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Reinicia l&apos;animació de transformació.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Amaga el mini EGG a curt termini.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostra el senyal EGG com a wavegrama.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostra el senyal dEGG com a wavegrama.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostra el quocient de contacte al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostra les velocitats màximes de tancament al llarg del temps.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostra les velocitats màximes d&apos;obertura al llarg del temps.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Amaga l&apos;historial de l&apos;EGG.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostra la freqüència del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostra l&apos;amplitud del vibrato.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Mostra els cicles individuals del vibrato.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Amaga la vista del vibrato.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Amaga la llegenda de colors.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Amaga els marcadors a l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Amaga els marcadors a la línia de temps.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Amaga la tira de fotogrames del vídeo sota la forma d&apos;ona.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Amaga la tira de fotogrames del vídeo sota la línia de temps.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Mostra la imatge en directe de la càmera a la vista de vídeo sense enregistrar.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Mostra el vídeo sol, ocupant tota l&apos;àrea d&apos;anàlisi.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Gira el vídeo 90 graus en sentit antihorari.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Gira el vídeo 90 graus en sentit horari.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Capgira el vídeo horitzontalment, com un mirall. El fitxer enregistrat no es modifica.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Desfà la rotació i l&apos;emmirallament del vídeo.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Restableix el zoom del vídeo.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Redimensiona el marc a la mida del vídeo.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Retrocedeix un fotograma.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Avança un fotograma.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Retrocedeix 10 segons.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Avança 10 segons.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Mostra els fotogrames del vídeo com a miniatures sota la forma d&apos;ona i la línia de temps.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Amaga la vista de vídeo.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Copia els regles al porta-retalls.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Copia els filtres de freqüència al porta-retalls.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Copia els lliscadors de nota al porta-retalls.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Copia tots els regles, filtres de freqüència i lliscadors de nota al porta-retalls.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Copia els marcadors al porta-retalls.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Copia tots els elements superposats al porta-retalls.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Copia només l&apos;àudio de la selecció, sense marcadors, lliscadors ni vídeo.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Entrades de fitxers que ja no existeixen al disc</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Entrades no obertes en més de</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Conserva les entrades que tenen marcadors o notes</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Neteja l&apos;historial de marcadors</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dies</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dies</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mesos</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 any</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 anys</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 anys</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcula</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Neteja</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>L&apos;historial de marcadors conté &lt;b&gt;%1&lt;/b&gt; fitxers (%2 amb marcadors o notes) i ocupa &lt;b&gt;%3&lt;/b&gt; al disc.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Trieu què voleu eliminar i feu clic a &lt;b&gt;Calcula&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>No coincideix cap entrada, de manera que no hi ha res a eliminar.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>S&apos;eliminaran &lt;b&gt;%1&lt;/b&gt; de %2 entrades.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>Voleu eliminar %1 entrades de l&apos;historial de marcadors?

Els seus marcadors i notes se suprimiran permanentment. Això no es pot desfer.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>S&apos;han eliminat %1 entrades.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>S&apos;han alliberat %1.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano acústic de cua</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústic brillant</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano elèctric de cua</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Piano honky-tonk</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano elèctric 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano elèctric 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavicèmbal</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Percussió cromàtica</translation>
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
        <translation>Capsa de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibràfon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilòfon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campanes tubulars</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Saltiri</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orgues</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Orgue de barres</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussiu</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d&apos;església</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmònium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordió</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmònica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Acordió de tango</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Guitarres</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitarra acústica (niló)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitarra acústica (acer)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra elèctrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra elèctrica (neta)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra elèctrica (apagada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra amb distorsió</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmònics de guitarra</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Baixos</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Baix acústic</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Baix elèctric (dits)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Baix elèctric (pua)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Baix sense trasts</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Baix slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Baix slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Baix sintetitzat 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Baix sintetitzat 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Corda</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violí</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncel</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabaix</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Corda en trèmolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Corda en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa orquestral</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Conjunt</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunt de corda 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunt de corda 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Corda sintetitzada 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Corda sintetitzada 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Cor &quot;aah&quot;</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Veu &quot;ooh&quot;</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Veu sintetitzada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Cop d&apos;orquestra</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombó</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompeta amb sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Secció de metall</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Metall sintetitzat 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Metall sintetitzat 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Llengüeta</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxo soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxo alt</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxo tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxo baríton</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboè</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corn anglès</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Tubs</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautí</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta dolça</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de Pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Ampolla bufada</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Xiulet</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Solista sintetitzat</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (quadrada)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solista 2 (dent de serra)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solista 3 (cal·líope)</translation>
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
        <translation>Solista 6 (veu)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quintes)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Solista 8 (baix+solista)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Pad sintetitzat</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (càlid)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polisintetitzador)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (cor)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (arquet)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metàl·lic)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (escombrat)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Efectes sintetitzats</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (pluja)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (banda sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (cristall)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (brillantor)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (follets)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (ecos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (ciència-ficció)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Ètnics</translation>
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
        <translation>Violí popular</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Percussió</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campaneta</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Bloc de fusta</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tambor taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melòdic</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Tambor sintetitzat</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Plat invertit</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectes de so</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Soroll dels trasts de guitarra</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Soroll de respiració</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Vora del mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Cant d&apos;ocell</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Timbre de telèfon</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicòpter</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplaudiments</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Tret</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Fet</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Ordre</translation>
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
        <translation>Arrossegar defineix la selecció. Desmarcat: arrossegar mou el cursor, i cal mantenir premut %1 per seleccionar.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Mostra el punt de mira a totes les vistes sota el ratolí. Desmarcat: només a la vista a curt termini i a les escales.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Mostra una línia vertical a la posició de temps del cursor quan el punt de mira és visible.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Mostra una línia horitzontal a la freqüència del cursor quan el punt de mira és visible.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Mostra una línia horitzontal al valor d&apos;intensitat del cursor als eixos d&apos;intensitat, com el de l&apos;espectre.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Marca l&apos;interval de temps de les finestres de l&apos;espectre i de l&apos;altura al voltant del cursor de temps.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Mostra l&apos;espectre a la posició del ratolí en passar per sobre de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Manté l&apos;espectre mitjà sincronitzat amb la selecció actual.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Punter i selecció</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Mode del punter</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Arrossegar selecciona</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Mostra sempre el punt de mira</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(mostra el punt de mira del cursor en apuntar)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Línia del cursor de temps</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Línia del cursor de freqüència</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Línia del cursor d&apos;intensitat</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Interval de temps al punt de mira</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Activa l&apos;espectre en passar el ratolí</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(mostra l&apos;espectre a la posició del ratolí)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Espectre mitjà a llarg termini</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Sincronitza l&apos;espectre mitjà amb la selecció</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modificadors de teclat</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Clic + arrossegar</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sense modificador)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom de l&apos;eix principal</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zoom de la línia de temps</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Punter lent per a més precisió</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplaça</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Inverteix l&apos;ajust</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Zoom de l&apos;eix de freqüència</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>més informació</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(si està desactivat, manteniu premut %1 per seleccionar)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Defineix la selecció</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Defineix la posició de reproducció</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Defineix la selecció (sempre)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navegació</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Configuració de navegació</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Punter i selecció</translation>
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
        <translation>Cerca una versió nova</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>S&apos;està comprovant si hi ha una versió nova disponible,&lt;br/&gt;espereu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Ja teniu la versió més recent (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Visiteu %1 per comprovar manualment si hi ha una versió nova.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Hi ha hagut un problema en comprovar si hi ha una versió nova.
Comproveu la connexió a Internet i torneu-ho a provar.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>S&apos;està normalitzant l&apos;interval de temps de %1 a %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(el més fort)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(el més fluix)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalitza</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>S&apos;està normalitzant l&apos;interval de temps</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Màxim actual:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normalitza l&apos;amplitud màxima a:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normalitza els canals estèreo per separat</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Esquerre: %1 dB, dret: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>El canal EGG sempre es normalitza per separat.</translation>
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
        <translation>passos/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Obre el manual en línia d&apos;aquest diàleg.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Enganxeu l&apos;enllaç d&apos;una pàgina web amb àudio o vídeo.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>S&apos;està comprovant l&apos;URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durada:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>No s&apos;ha pogut obrir l&apos;URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Inicieu la sessió en aquest lloc web al Firefox o al Safari i torneu a enganxar l&apos;enllaç.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Aquest lloc web requereix que inicieu la sessió.

Inicieu-hi la sessió al Firefox o al Safari i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>El lloc web ha rebutjat la sol·licitud. Torneu-ho a provar o inicieu-hi la sessió al Firefox o al Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>El lloc web s&apos;ha negat a lliurar el contingut.

Torneu a provar el mateix enllaç. Si continua fallant, inicieu la sessió al lloc web al Firefox o al Safari i torneu a enganxar l&apos;enllaç.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>No s&apos;ha pogut accedir al lloc web. Comproveu la connexió a Internet.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>No s&apos;ha pogut accedir al lloc web.

Comproveu que l&apos;ordinador està connectat a Internet i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Aquest vídeo no està disponible al vostre país.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>El proveïdor no ofereix aquest vídeo al vostre país.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Aquest vídeo no està disponible. Pot ser privat, haver estat eliminat o estar restringit.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Aquest vídeo no està disponible.

Pot ser privat, pot haver estat eliminat o pot estar restringit a determinats espectadors.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>El format seleccionat ja no s&apos;ofereix. Torneu a enganxar l&apos;enllaç.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>El lloc web ja no ofereix el format seleccionat.

Torneu a enganxar l&apos;enllaç per recarregar la llista de formats disponibles.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>No s&apos;ha pogut llegir aquest lloc web. Torneu-ho a provar més tard.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Aquest lloc web fa servir una protecció que no s&apos;ha pogut gestionar.

Això sol resoldre&apos;s en pocs dies, quan s&apos;actualitza el component de baixada. Els detalls s&apos;han escrit al fitxer de registre.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Aquest enllaç no és compatible.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Aquest enllaç no és compatible.

Comproveu que apunta directament a una pàgina amb contingut d&apos;àudio o vídeo.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Aquest enllaç és una llista de reproducció o un canal. Feu servir l&apos;enllaç d&apos;un sol vídeo.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Aquest enllaç apunta a una llista de reproducció o a un canal, no a un sol vídeo.

Obriu el vídeo al navegador i feu servir el seu propi enllaç.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>La lectura d&apos;aquest enllaç ha trigat massa. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>La lectura d&apos;aquest enllaç ha trigat massa.

Comproveu la connexió a Internet i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>No s&apos;ha pogut baixar el vídeo seleccionat.

Proveu un altre format o un altre enllaç. Els detalls tècnics s&apos;han escrit al fitxer de registre.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>cap - baixa només l&apos;àudio</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>El porta-retalls no conté cap enllaç web.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecciona una carpeta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Anomena i desa</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>No es poden desar fitxers en aquesta carpeta:
%1

Trieu una altra carpeta.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Obre un enllaç web</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Enllaç del vídeo (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Enganxa l&apos;enllaç</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Desa a la carpeta local:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom del fitxer:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Àudio:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vídeo:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>He llegit l&apos;&lt;a href=&quot;#disclaimer&quot;&gt;avís legal&lt;/a&gt; sobre l&apos;obertura d&apos;enllaços de vídeo.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconegut</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Mitjana</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensió</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualitat</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Freqüència de mostratge</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Còdec d&apos;àudio</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolució</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Còdec de vídeo</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (amb àudio)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Dispositiu de sortida</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument per al piano i les fonamentals dels lliscadors de nota: un instrument MIDI o el generador d&apos;ona sinusoidal (primera entrada).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument per als harmònics i subharmònics dels lliscadors de nota: un instrument MIDI o el generador d&apos;ona sinusoidal (primera entrada).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Durant la reproducció, repeteix en bucle la selecció o el fitxer actual.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Defineix la velocitat de reproducció</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Restableix la velocitat de reproducció</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Manté l&apos;altura quan canvia la velocitat de reproducció.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Dispositiu de sortida per a la reproducció i el generador d&apos;ona sinusoidal.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Prova la reproducció d&apos;ona</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Dispositiu MIDI que toca l&apos;instrument del piano.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Prova la reproducció MIDI</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Selecciona un teclat MIDI extern per controlar les tecles del piano.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Volum de la reproducció en directe del diagrama vocàlic i del generador de so: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Volum general de tota la reproducció d&apos;àudio: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Volum del piano i de les fonamentals dels lliscadors de nota: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Volum dels harmònics i subharmònics: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Volum de reproducció de l&apos;àudio enregistrat: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Reproducció</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Configuració de la reproducció</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Instrument del piano:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Instrument dels harmònics:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Enregistrament:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Diagrama vocàlic / generador:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Volum general:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Reproducció en bucle</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Velocitat de reproducció:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restableix</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Fes servir la compensació d&apos;altura</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositius</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Dispositiu de sortida d&apos;ona:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Dispositiu de sortida MIDI:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>Dispositiu d&apos;entrada MIDI:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Velocitat 2× (ràpida)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Velocitat normal (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Velocitat 0,5× (lenta)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocitat:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Fes servir la compensació d&apos;altura</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Última velocitat personalitzada (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Introduïu un nom de perfil nou o seleccioneu un perfil existent per sobreescriure&apos;l.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Marqueu la configuració que voleu desar en aquest perfil.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Configuració del perfil</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Selecciona un perfil de la llista de perfils existents.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Només de lectura</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Fa que el perfil actual sigui només de lectura per evitar que es modifiqui.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Nom del perfil seleccionat.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Introduïu una categoria o manteniu la per defecte per a la configuració d&apos;aquest perfil.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Introduïu una descripció per a aquest perfil.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Introduïu una drecera de teclat per activar aquest perfil.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>totes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>S&apos;ha aplicat la configuració del perfil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Perfil aplicat</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Perfil desat</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>La configuració actual s&apos;ha desat al perfil
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Perfil nou</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importa un fitxer</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Perfil importat</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>S&apos;ha importat correctament el perfil
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importa un perfil</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>No s&apos;ha pogut carregar el fitxer %1.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporta a un fitxer</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>El perfil &quot;%1&quot; s&apos;ha escrit al fitxer
&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Perfil exportat</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Perfil d&apos;exportació</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Perfils:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Aplica el perfil seleccionat, com quan se selecciona a la barra d&apos;eines.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crea&apos;n un de nou</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Crea un perfil nou.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Reanomena / copia</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Reanomena el perfil actual o en desa una còpia amb un nom nou.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Suprimeix el perfil actual.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Nom del perfil nou:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripció:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Drecera:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Esborra la tecla</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Elimina la drecera de teclat associada.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Contingut que cal desar:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importa un perfil des d&apos;un fitxer.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporta</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Exporta el perfil actual a un fitxer.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Desa el perfil</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Desa la configuració de l&apos;aplicació seleccionada al perfil actual.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Mitjans del projecte</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessió</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicació:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Emmagatzematge:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durada:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Fitxers multimèdia</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informació del mitjà</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra a la carpeta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia el camí</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Ajusta els desplaçaments de les pistes…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Obre l&apos;editor de desplaçaments amb el flux del fitxer seleccionat marcat.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>estèreo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canals</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits de coma flotant</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bits de coma flotant</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Fitxers externs</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Fitxers del projecte</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Fitxers temporals de la sessió</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Còpies de treball</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Fitxers que falten</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Es fan servir on són. Moure&apos;n o suprimir-ne un trenca aquesta sessió.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Emmagatzemats dins del projecte i copiats amb ell.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Emmagatzemats dins de %1 i copiats amb ell.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Creats per aquesta sessió i eliminats quan es tanca. Desar com a projecte en conserva el contingut.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Àudio convertit que llegeix l&apos;analitzador. Es gestiona a Configuració &gt; Configuració avançada &gt; Carpeta de memòria cau.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Aquesta sessió encara hi fa referència, però ja no són en aquest camí.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>encara no desat</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>paquet de projecte</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>fitxer multimèdia</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modificat</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>sense modificar</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>es desarà com a projecte</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>la pista llegeix %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 mostres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Comença a</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>L&apos;analitzador llegeix aquest fitxer a través d&apos;una còpia descodificada a la memòria cau de conversió.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>El fitxer des del qual es va obrir aquesta sessió.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>On comença aquest flux a la línia de temps. Els valors negatius en tallen el començament.</translation>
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
        <translation>%1 ja existeix.
El voleu substituir?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>S&apos;està convertint el format d&apos;àudio…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>S&apos;està convertint el fitxer d&apos;àudio</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>S&apos;està afegint una pista d&apos;àudio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenidor</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durada</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Mida del fitxer</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Taxa de bits global</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolució</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fotogrames per segon</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Format de píxel</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Freqüència de mostratge</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canals</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>S&apos;està generant el fitxer de prova</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>S&apos;està carregant el fitxer de prova</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>S&apos;està desant el fitxer de so</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>S&apos;estan cronometrant FFT de precisió simple</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>S&apos;estan cronometrant FFT de precisió doble</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>S&apos;està recalculant la pista d&apos;altura des de la memòria, %1 de %2 fils</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>S&apos;està recalculant la pista d&apos;altura des del fitxer, %1 de %2 fils</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>S&apos;estan cronometrant operacions vectorials</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>S&apos;estan cronometrant generadors de nombres aleatoris</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Perfils de configuració</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmeu la supressió</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Voleu suprimir &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Desa el perfil</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Obre el manual en línia d&apos;aquest diàleg.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Edita el diagrama vocàlic</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>El lloc web ha rebutjat la sol·licitud; s&apos;està tornant a provar…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>sense categoria</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Temps (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Temps (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Freqüència (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensitat (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Freqüència de la primera ressonància</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Freqüència de la segona ressonància</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Quocient de contacte</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>Durada del cicle EGG</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>Durada del cicle dEGG</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Freqüència del vibrato (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Amplitud del vibrato (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distància (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Cert</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fals</translation>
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
        <translation>Vermell</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verd</translation>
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
        <translation>Família</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Mida en punts</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Negreta</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Propietat</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>L&apos;enregistrament s&apos;ha aturat: el disc és ple</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>L&apos;enregistrament s&apos;ha aturat: el dispositiu d&apos;entrada o el seu servidor de so han deixat de funcionar</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>no hi ha cap càmera disponible</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>no s&apos;ha pogut iniciar la càmera</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>No s&apos;ha pogut desar la presa de la càmera, de manera que no s&apos;ha afegit cap vídeo. L&apos;enregistrament d&apos;àudio s&apos;ha desat.

Comproveu que la càmera està disponible i que no la fa servir una altra aplicació, i torneu-ho a provar. Els detalls s&apos;han escrit al registre.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>No s&apos;ha pogut iniciar l&apos;enregistrament de vídeo: %1. L&apos;enregistrament d&apos;àudio s&apos;ha desat.

Comproveu que la càmera està connectada, permesa per a aquesta aplicació i que no la fa servir una altra, o desactiveu l&apos;enregistrament de vídeo. Els detalls s&apos;han escrit al registre.</translation>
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
        <translation>estèreo</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canal estèreo esquerre</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal estèreo dret</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Àudio a l&apos;esquerra; EGG a la dreta</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG a l&apos;esquerra; àudio a la dreta</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits de coma flotant</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estèreo</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>estèreo mesclat</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 hores i %2 minuts</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 hora i %1 minuts</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuts</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 restants (%3)</translation>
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
        <translation>Seleccioneu la línia d&apos;àudio des de la qual s&apos;enregistra l&apos;entrada de l&apos;analitzador.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>L&apos;entrada del dispositiu que esdevé el primer canal de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Sensibilitat d&apos;entrada. Ajusteu-la perquè el mesurador de nivell arribi alt però sense saturar mai.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Freqüència de mostratge = rang de freqüències mesurable&lt;/b&gt;&lt;br/&gt;Mostres per segon preses de la font d&apos;enregistrament. Un enregistrament digital no pot mesurar freqüències superiors a la meitat de la freqüència de mostratge.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Format de canals d&apos;enregistrament&lt;/b&gt;&lt;br/&gt;Enregistra en mono o en estèreo, o en mono des del canal esquerre o dret.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Nombre de bits per mostra&lt;/b&gt;&lt;br/&gt;16 bits és la qualitat de CD estàndard i n&apos;hi ha prou per a l&apos;anàlisi. 24 o 32 bits per editar, amplificar o un rang dinàmic molt alt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Format de canals mostrat&lt;/b&gt;&lt;br/&gt;Com es mostra l&apos;enregistrament: un canal, els dos canals mesclats, o àudio i EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Carpeta per als enregistraments nous. Assegureu-vos que té prou espai lliure.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Feu clic per seleccionar la carpeta temporal.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Canals %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Enregistra %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Volum d&apos;entrada de l&apos;enregistrament: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Selecciona la carpeta temporal</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>La carpeta temporal seleccionada &apos;%1&apos; no existeix.
Voleu crear-la?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Configuració de l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>No s&apos;ha pogut crear la carpeta &apos;%1&apos;. Seleccioneu-ne una altra.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrament</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispositiu d&apos;entrada:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Primer canal:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Volum d&apos;enregistrament:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Activa ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Reprodueix l&apos;entrada durant l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualitat</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Configuració per defecte per als enregistraments nous</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Freqüència de mostratge:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canals:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Mida de la mostra:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Configuració en ús</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Carpeta temporal:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrament</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Configuració de l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>Voleu permetre que un programa no identificat controli %1?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>Voleu permetre que &quot;%1&quot;, iniciat per &quot;%2&quot;, controli %3?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>Voleu permetre que &quot;%1&quot; controli %2?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Podria fer tot el que podeu fer a %1, inclòs enregistrar des del micròfon i obrir i desar fitxers. Permeteu només programes de confiança, com ara el vostre assistent d&apos;IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permet</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>No ho permetis</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Elimina l&apos;entrada de la llista de fitxers / marcadors</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Què voleu fer amb aquest fitxer?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Elimina només l&apos;entrada de la llista</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Suprimeix el fitxer del disc</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Enregistraments d&apos;àudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Clips de vídeo, alguns amb pistes d&apos;àudio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Enregistraments amb un canal d&apos;electroglotògraf (EGG), la majoria també amb un canal d&apos;àudio</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfils</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Perfils de configuració que corresponen a la configuració que fa servir un tutorial</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Els enregistraments de les figures del llibre Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generats</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Generats en aquest ordinador, sense baixada</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Vídeo de referència de deriva de rellotge…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Genera una referència de temps per mesurar la deriva entre dispositius d&apos;enregistrament</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Biblioteca d&apos;exemples</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaura l&apos;original</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Torna a posar la versió de la biblioteca. La vostra còpia modificada va a la %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Paperera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Modificat des que es va baixar. Restaura l&apos;original torna a posar la versió de la biblioteca.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixat</translation>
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
            <numerusform>%n exemple</numerusform>
            <numerusform>%n exemples</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>&quot;%1&quot; està obert. Tanqueu-lo primer i després restaureu l&apos;original.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>La vostra còpia de &quot;%1&quot; no s&apos;ha pogut moure a la %2, de manera que s&apos;ha deixat tal com estava.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>S&apos;està baixant l&apos;exemple &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>No s&apos;ha pogut baixar l&apos;exemple &quot;%1&quot;.&lt;br/&gt;Comproveu la connexió a Internet i torneu-ho a provar.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Escriu la configuració de l&apos;aplicació al perfil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Desa el perfil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nom del perfil:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Configuració del perfil</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Tipus de configuració que es desaran en aquest perfil:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Configuració avançada del perfil…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Edita i desa un perfil amb una interfície més avançada.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Perfil d&apos;usuari</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Conflicte de nom de perfil</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Ja existeix un perfil només de lectura anomenat &quot;%1&quot;. El vostre perfil es desarà com a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Perfil desat</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>La configuració actual de l&apos;aplicació s&apos;ha desat al perfil
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projecte de Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>projecte</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Copia els mitjans d&apos;origen, com ara els clips de vídeo, al projecte, perquè continuï funcionant si els originals es mouen. L&apos;àudio editat sempre s&apos;hi inclou.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Desa el projecte com a</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Fitxer de projecte</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de sortida:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom del fitxer:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Mitjans d&apos;origen</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Inclou els mitjans d&apos;origen (projecte autònom)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Indiqueu una carpeta per desar el projecte.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>El projecte &quot;%1&quot; ja existeix.
Voleu substituir-lo?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Crea un perfil nou</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Reanomena / copia el perfil</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>Configuració de %1 (*.tqxp);;Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Desa el perfil</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Seleccioneu una acció de desament abans de desar el perfil nou.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporta a un fitxer</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>El perfil s&apos;ha escrit al fitxer
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Desa el perfil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripció:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Sobreescriu l&apos;existent</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Defineix com a nou perfil del diagrama vocàlic</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Acció de desament</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Reanomena</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exporta a un fitxer</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Notes del piano</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Marques de l&apos;escala de freqüència</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Increments fixos</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Defineix la nota més greu mostrada.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Defineix la nota més aguda mostrada.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Freqüència més baixa mostrada</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Freqüència més alta mostrada</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Els harmònics estan espaiats uniformement.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Les tecles del piano estan espaiades uniformement.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostra la nota de piano més propera i la diferència en cents al costat de cada etiqueta de lliscador de nota.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Mostra la freqüència de cada etiqueta de lliscador de nota en hertzs.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Fa servir el sostingut com a alteració.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Fa servir el bemoll com a alteració.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Defineix el diapasó amb què es calculen totes les freqüències de les notes.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Restableix el diapasó a l&apos;estàndard de 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Selecciona el sistema de notació per a les tecles del piano i els noms de les notes.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Mostra línies de fons del tipus seleccionat.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Trieu què representen les línies de fons de l&apos;escala de freqüència: notes del piano, marques de l&apos;escala de freqüència o increments fixos en Hz.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Defineix l&apos;espaiat entre les línies de fons en Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Acoloreix la línia de l&apos;altura segons la freqüència, amb el mapa de color de sota.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de freqüència</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Rang de l&apos;escala</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Visualització de la freqüència</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarítmica</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Notes musicals</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Mostra el nom de la nota</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Mostra la freqüència</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Alteració:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Restableix a 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Diapasó La:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Sistema de notació:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Línies de fons</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Dibuixa línies de fons:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Acoloreix per freqüència</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Línia de l&apos;altura</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Tecles del piano</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Notes de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Lliscadors</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Mapa de color de freqüència:</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Reanomena / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Només de lectura</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Reanomena el perfil actual o en desa una còpia amb un nom nou.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Suprimeix el perfil actual.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Fa que el perfil actual sigui només de lectura per evitar que es modifiqui.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;cerca marcadors&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Textos dels marcadors</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Noms de fitxer</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Cerca als textos dels marcadors</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Cerca als noms i camins de fitxer</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Envieu un missatge a &lt;b&gt;Wendo Software&lt;/b&gt; amb la vostra &lt;a href=&quot;#settings&quot;&gt;configuració&lt;/a&gt; i el &lt;a href=&quot;#logfile&quot;&gt;fitxer de registre&lt;/a&gt; de %1. Abans podeu fer una &lt;a href=&quot;#systemCheck&quot;&gt;comprovació del sistema&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Introduïu el vostre nom, la vostra adreça electrònica i una descripció del problema, suggeriment o pregunta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 s&apos;ha tancat inesperadament&lt;/h3&gt;&lt;p&gt;Envieu un informe a &lt;b&gt;Wendo Software&lt;/b&gt; per ajudar-nos a corregir aquest problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 s&apos;ha tancat inesperadament el %2&lt;/h3&gt;&lt;p&gt;Envieu un informe a &lt;b&gt;Wendo Software&lt;/b&gt; per ajudar-nos a corregir aquest problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correu electrònic:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>El vostre missatge (opcional):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Adjunta una captura de pantalla</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Adjunta una captura de pantalla de l&apos;estat actual de l&apos;aplicació.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Adjunta l&apos;àudio visible (màx. 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Adjunta l&apos;interval d&apos;àudio visible de l&apos;enregistrament actual (fins a 10 segons).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Adjunta el fitxer de projecte</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Adjunta el fitxer de projecte actual (project.xml) que descriu la vostra sessió d&apos;edició.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Reinicia l&apos;aplicació</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Reinicia l&apos;aplicació quan es tanqui aquesta finestra.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Inicia en mode segur (restableix la configuració)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Per quan l&apos;aplicació ja no s&apos;inicia: restableix la major part de la configuració i no torna a obrir els fitxers de l&apos;última sessió.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Envia l&apos;informe d&apos;error</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripció:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Què fèieu quan es va produir l&apos;error?
És opcional, però ens ajuda a trobar el problema més ràpidament.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Envia una sol·licitud d&apos;assistència</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>No s&apos;ha trobat el fitxer de registre de %1. Executeu %2, reproduïu el problema i torneu a enviar la sol·licitud.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>El camp %1 és buit. Introduïu %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada no vàlida</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>email</source>
        <translation>correu electrònic</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adreça electrònica</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>L&apos;adreça electrònica que heu introduït no és vàlida. Introduïu una adreça electrònica vàlida.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>S&apos;ha enviat la sol·licitud d&apos;assistència</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>La vostra sol·licitud d&apos;assistència s&apos;ha enviat correctament. Gràcies.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Error d&apos;enviament</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>No s&apos;ha pogut enviar la sol·licitud d&apos;assistència. Comproveu la connexió a Internet i torneu-ho a provar, o escriviu a </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>comprovació del sistema</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Defineix la selecció</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inici:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Final:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durada:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Freqüència:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Període:</translation>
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
        <translation>Fonamental:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Defineix la freqüència del lliscador</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Freqüència:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Defineix la mida de la finestra</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Mida en píxels de l&apos;àrea que s&apos;exportarà, tal com és ara.</translation>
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
        <translation>Personalitzada:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Redimensiona a l&apos;amplada i l&apos;alçada de sota.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Amplada:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Intercanvia l&apos;amplada i l&apos;alçada</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alçada:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Relació d&apos;aspecte:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Amplada dividida per alçada, com ara 1,7778 per a 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manté</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Manté la relació d&apos;aspecte quan canvia l&apos;amplada o l&apos;alçada: l&apos;altra la segueix.
Introduir una relació d&apos;aspecte marca aquesta opció.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Fes servir la mida actual</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Omple amb la mida actual i la seva relació d&apos;aspecte.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Ajusta a la mida actual</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>La mida més gran amb aquesta relació d&apos;aspecte que cap a la mida actual:
un costat es queda com és i l&apos;altre s&apos;escurça.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Mida actual: %1 x %2 (relació d&apos;aspecte %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Mida actual: buida</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Excepció no gestionada</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>No s’han pogut desar els ajustos a «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exporta un fitxer MIDI</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Fitxers de disposició de lliscadors de nota (*.tsy);;Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>Fitxers MIDI (*.mid *.midi);;Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Carrega la configuració</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>No s&apos;ha pogut carregar el fitxer %1</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>disposició</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Desa la disposició de lliscadors de nota</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Obre un fitxer MIDI</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Els lliscadors de nota es mouen en passos de nota de piano. Manteniu premut %1 mentre arrossegueu per moure&apos;ls lliurement.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Mostra els lliscadors a l&apos;espectrograma i a l&apos;espectre. Els lliscadors amagats es conserven.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Manté els lliscadors fixos a la pantalla mentre l&apos;enregistrament es desplaça, en lloc de en temps de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Nombre de lliscadors de nota</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostra la nota de piano més propera i la diferència en cents al costat de cada etiqueta de lliscador de nota.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Mostra el nom de la nota i la freqüència només a la fonamental i a l&apos;harmònic més agut; els altres mostren el seu número.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Fa transparents els lliscadors de la vista de l&apos;analitzador perquè es vegi l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Mostra la freqüència d&apos;un lliscador de nota en hertzs.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Mostra només els subharmònics que són octaves de la fonamental.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Desactiva tot ajust en moure els lliscadors.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Ajusta els lliscadors en moviment al pic espectral més proper a la posició del cursor.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Dibuixa els límits entre notes amb un color més clar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Reproducció dels lliscadors&lt;/b&gt;&lt;br/&gt;Reprodueix els lliscadors durant la reproducció de l&apos;enregistrament. Només per als lliscadors col·locats a l&apos;enregistrament, no per als fixats a la pantalla. Les caselles de sota trien quines etiquetes sonen.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Fer clic a la fonamental d&apos;un lliscador de nota també reprodueix la seva nota més aguda.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Reprodueix la fonamental durant la reproducció dels lliscadors.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Reprodueix la meitat esquerra dels lliscadors pel canal esquerre i la meitat dreta pel dret.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Quan una de dues vistes té un sol lliscador, fer clic a un lliscador de l&apos;altra vista o a una tecla del piano en defineix la fonamental.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Prémer una tecla del piano defineix la freqüència del lliscador de nota actiu.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Lliscadors de nota</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Mostra els lliscadors</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Fixa els lliscadors a la pantalla</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Nombre de lliscadors de nota:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Etiquetes dels lliscadors de nota</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nom de la nota</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Amaga les etiquetes intermèdies</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparència:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Només octaves dels subharmònics</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Ajust</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Sense ajust</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Ajusta a la nota de piano més propera</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Ajusta al pic més proper de l&apos;espectre</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edició</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Ressalta els límits de les notes</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducció</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Reprodueix els lliscadors durant la reproducció</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Reprodueix les etiquetes superiors</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Reprodueix les etiquetes inferiors</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Reprodueix diversos lliscadors en estèreo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Pràctica</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Defineix un sol lliscador en tocar notes a l&apos;altra vista</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>El piano defineix el lliscador de nota actiu</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Pics</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Mostra els pics a l&apos;espectrograma</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Rang de freqüències:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Fes servir corbes suavitzades</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Nombre de pics:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Intensitat mín.:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Marca a l&apos;espectrograma els pics espectrals més forts de cada trama d&apos;anàlisi.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Nombre de pics espectrals més forts que es detecten per trama d&apos;anàlisi.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Intensitat mínima dels pics en dB. Els pics espectrals per sota d&apos;aquest nivell s&apos;ignoren.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Freqüència més baixa que es té en compte en detectar pics.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Freqüència més alta que es té en compte en detectar pics.</translation>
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
        <translation>Estèreo</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i canals</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segons</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuts</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hores</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s restants (%s)</translation>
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
        <translation>%d hores i %d minuts</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 hora i %d minuts</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d minuts</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>Enter de 32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits de coma flotant</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Suprimeix %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Retalla a %s - %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Retalla els segments al %s inicial</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Talla %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Copia %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Enganxa a %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Enganxa sobre %s - %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Enganxa els elements superposats</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Enregistra %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>presa %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Silencia %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Inverteix %s - %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalitza %s - %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Aplica el filtre espectral %s - %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Fosa d&apos;entrada %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Fosa de sortida %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Insereix silenci a %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Insereix so generat a %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>S&apos;està inserint el so generat</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>So %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>S&apos;està afegint una segona pista d&apos;àudio</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Elimina la pista d&apos;àudio afegida</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Ajusta el desplaçament de la pista</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>S&apos;està normalitzant el so</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Canvia el text del marcador</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Afegeix un marcador nou</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Suprimeix els marcadors seleccionats</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Fusiona els marcadors seleccionats</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Afegeix marcadors a partir dels lliscadors seleccionats</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Insereix un lliscador de nota</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Suprimeix el lliscador de nota</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Suprimeix els lliscadors de nota seleccionats</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Canvia la freqüència del lliscador de nota</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Mou el lliscador de nota</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Redimensiona el lliscador de nota</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Espaia els lliscadors de nota uniformement</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Canvia el nombre d&apos;harmònics</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Canvia el nombre de subharmònics</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Crea lliscadors de nota a partir de l&apos;anàlisi</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Carrega una disposició de lliscadors de nota</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importa un fitxer MIDI com a notes</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>No es pot enganxar entre fitxers amb un nombre de canals o una freqüència de mostratge diferents.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>No hi ha prou memòria de pantalla per a una finestra d&apos;aquesta mida.
Tanqueu altres aplicacions o reduïu la resolució de pantalla.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>No s&apos;ha pogut crear el fitxer de destinació &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>S&apos;ha denegat l&apos;accés al micròfon.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>No es pot obrir el fitxer perquè és massa gran.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>No es poden obrir fitxers amb més de dos canals. Només s&apos;admeten mono i estèreo.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>El fitxer tsyMetaData.db és d&apos;una versió antiga d&apos;aquest programari i és incompatible amb aquesta versió.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El fitxer no existeix.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>S&apos;està carregant el fitxer a la memòria</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>S&apos;està codificant el fitxer comprimit</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>No es pot iniciar la reproducció perquè no hi ha cap dispositiu de reproducció.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>No es pot enregistrar perquè no hi ha cap dispositiu d&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>S&apos;està baixant el vídeo</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>S&apos;està escrivint el contingut del fitxer al disc</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>S&apos;està descodificant el fitxer comprimit</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>S&apos;estan carregant les dades de pics</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Construeix la memòria cau d&apos;altura</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Perfil importat</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>molts components</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de freqüència</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zoom de temps</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista de l&apos;analitzador</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Disposició interna de finestres</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;eines</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Tota la configuració d&apos;usuari</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Mapa de color de l&apos;espectre</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Lletres i colors</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Dreceres de teclat</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Configuració dels lliscadors</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Disposició dels lliscadors</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Regles i filtres</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Configuració de l&apos;analitzador</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Extensions de la fonamental</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Tauler d&apos;estadístiques</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Disposició externa de finestres</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Punter i selecció</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>sense entrada MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>sense sortida MIDI</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>Espectre:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>Espectrograma:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>Espectre (suavitzat):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (suavitzat):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Marcador &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Marcador &quot;%1&quot; (suavitzat):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Pics espectrals</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmònics</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Freqüències marcades</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Posició de temps:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Selecció:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Durada:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Període:&lt;/strong&gt; %.3fs (&lt;strong&gt;Freqüència:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Espectre mitjà a llarg termini del&lt;br/&gt;&lt;strong&gt;marcador&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>To planetari</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>estèreo</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>estèreo mesclat</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canal estèreo esquerre</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal estèreo dret</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Àudio a l&apos;esquerra; EGG a la dreta</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG a l&apos;esquerra; àudio a la dreta</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Enregistra %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Selecciona la carpeta temporal</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>La carpeta temporal seleccionada &apos;%s&apos; no existeix.
Voleu crear-la?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>No s&apos;ha pogut crear la carpeta &apos;%s&apos;. Seleccioneu-ne una altra.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>La targeta de so no admet el format d&apos;enregistrament seleccionat.
Seleccioneu-ne un altre.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Ona sinusoidal pura</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangular</translation>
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
        <translation>(%i punts per transformada)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 mostres</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, La de concert = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Científica (C0-C7, La de concert = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Piano de 88 tecles (A1-C88, La de concert = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solfeig - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualització</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;ona</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>La forma d&apos;ona fa servir decibels</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Fes servir forma d&apos;ona simètrica</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escales</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Fes servir etiquetes d&apos;escala verticals</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Mostra només les unitats de l&apos;escala (com ara Hz o dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcadors</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Dibuixa els caps dels marcadors a la línia de temps</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Mostra els marcadors damunt de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Interval de temps inicial (en segons)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Rang fix de la línia de temps (en minuts)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Nombre inicial de lliscadors de nota</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Mostra la línia de temps a dalt</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Distància en decibels entre les línies de fons de l&apos;espectre</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Rang en decibels de l&apos;espectre normalitzat</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrament</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Insereix silenci després de cada presa (en segons)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Comença a enregistrar automàticament en iniciar el programa</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Esborra l&apos;enregistrament després d&apos;aquests minuts i torna a començar</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generador de senyal</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Reprodueix el senyal durant l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Dispositiu de sortida d&apos;ona</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Freqüència (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Relació de fase del senyal</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Línies del cursor</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Mostra la línia del cursor de temps</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Mostra la línia del cursor de reproducció</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Mostra la línia del cursor de freqüència</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Mostra la línia del cursor d&apos;intensitat</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Mostra l&apos;interval de temps al punt de mira</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocàlic</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 mín. (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 màx. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 mín. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 màx. (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Mostra les vocals harmòniques</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Rendiment de l&apos;àudio</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Activa l&apos;API d&apos;àudio WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Latència d&apos;enregistrament (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latència de reproducció de fitxers (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Durada de la fosa d&apos;entrada/sortida (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Generador de so</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Latència de reproducció (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Torna a obrir l&apos;última sessió en iniciar</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Nombre de fitxers sense comprimir a la memòria cau</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Cerca actualitzacions automàticament</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Mesurador del nivell d&apos;entrada</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Activa el monitoratge</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Rang mostrat (en dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Màx. d&apos;actualitzacions per segon</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Historial de pics (segons)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Lletres</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Mostra les tessitures de la veu cantada</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Mostra les línies del pentagrama i la clau</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Radi en cents</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Repeteix totes les octaves</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Mostra la distància en cents a les etiquetes dels lliscadors</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Període més octava</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>La drecera de teclat &quot;%1&quot; ja la fa servir &quot;%2&quot;.
Voleu assignar-la a &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>S&apos;està desant el fitxer</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>S&apos;està obrint el fitxer</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>No s&apos;ha trobat cap pic espectral.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 actualitzacions / segon (%2 ms, %3 mostres)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Sintetitzador de programari intern</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>El fitxer és buit.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Canvieu la visualització de canals a &quot;L:Audio R:EGG&quot; o &quot;L:EGG R:Audio&quot; per veure el contingut EGG.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Altura mitjana:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Altura mitjana a la posició:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Freqüència mitjana del vibrato:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Amplitud mitjana del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Freqüència del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Amplitud del vibrato:</translation>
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
        <translation>S&apos;estan comprovant els dispositius</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Prova d&apos;enregistrament %1 de %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Comprovació del sistema</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eines que mesuren com gestiona aquest ordinador l&apos;àudio i el vídeo en temps real.&lt;/p&gt;&lt;p&gt;Només cal quan ho demana l&apos;assistència tècnica.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introducció</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Proves de rendiment:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>Prova de rendiment de la CPU</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Dispositius d&apos;entrada:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durada:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Temporització de l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultats</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Executa les proves</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>estèreo</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>Visualitzador de text</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Fonamental &amp;&amp; harmònics</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulació</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Ressonàncies</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Genera el so</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Carrega un perfil de configuració predefinit o desat.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Perfils desats</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gestiona el perfil</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Recarrega l&apos;últim perfil seleccionat.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparència:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Fa transparent el generador de so.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Defineix el grau de transparència del generador de so.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durada:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Especifica la durada del so generat.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Reproducció en directe</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Reprodueix el so tan bon punt es genera.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Genera el so i l&apos;afegeix al final de l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarrega</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>És només de lectura</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Importa / exporta…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicia</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Recarrega &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>El perfil &quot;%1&quot; conté ressonàncies que sobreescriuran les actuals.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Què voleu fer?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Conserva les actuals</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Carrega des del perfil</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Desa la configuració actual en un perfil</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Altura constant</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Un sol pas</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Fes servir els lliscadors de nota</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Tríada major</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Escala major</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Tríada menor</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Escala menor</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Quinta + quarta</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervals</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Escombrat (lineal)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Escombrat (log)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Passos de semitò</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Pista de clics</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Iguala els harmònics de l&apos;espectre actual</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>S&apos;apliquen les ressonàncies</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Llegeix les notes dels lliscadors de nota a la llista de sota i les fa servir com a seqüència d&apos;altures per a la reproducció.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Fonamental &amp; harmònics</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>La forma d&apos;ona a partir de la qual es construeix el so.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Soroll blanc (veu alenada):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Quantitat de soroll blanc, per exemple per simular una veu alenada.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Fonamental:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Selecciona el moviment de l&apos;altura entre la nota &lt;b&gt;de&lt;/b&gt; i la nota &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Suavitat:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Amb quina gradualitat passa l&apos;altura d&apos;una nota a la següent.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Carrega des dels lliscadors de nota</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Torna a l&apos;inici</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Torna a la nota &lt;b&gt;de&lt;/b&gt; després d&apos;arribar a la nota &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipus:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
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
        <translation>Freqüència:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Defineix la nota on comença el moviment d&apos;altura.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Defineix la nota on acaba el moviment d&apos;altura.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Defineix la freqüència on comença el moviment d&apos;altura.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Defineix la freqüència on acaba el moviment d&apos;altura.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Intercanvia de i a</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Una octava</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>El moviment d&apos;altura abasta exactament una octava.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Afegeix un lliscador per a cada nota</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Insereix un lliscador de nota per a cada nota generada.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (pulsacions per minut):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Pulsacions per compàs:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Durada mínima del clic:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmònics</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Nombre d&apos;harmònics: des d&apos;1 (només la fonamental) fins a tots els que són per sota de la freqüència màxima.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Distància o relació entre harmònics successius.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Canvi d&apos;intensitat entre harmònics successius, en dB. 0: tots igual de forts; negatiu: els harmònics més aguts són més fluixos.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Especifica el canvi d&apos;intensitat (en dB) dels harmònics successius.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaiat:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Ona sinusoidal</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Soroll blanc</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Especifica la quantitat màxima:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Fins al màxim</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Fins a la freqüència:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Sèrie harmònica</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplica per:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Factor de la fonamental:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Inclinació (dB/octava):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/harmònic:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Meitat d&apos;intensitat/octava</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plana</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalitzada</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Clic fort:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Clic feble:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Afegeix harmònics fins a aquesta freqüència (o fins a la meitat de la freqüència de mostratge, la que sigui més baixa).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un factor de 2,0 dona octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un factor d&apos;1,0 dona la sèrie harmònica.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Creeu alguns lliscadors de nota i feu clic a &quot;Carrega des dels lliscadors de nota&quot; per importar-los.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Iguala els harmònics</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Per igualar els harmònics, mostreu l&apos;espectre i col·loqueu el cursor sobre una altura.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Aplica modificadors a l&apos;altura del so generat.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica &lt;b&gt;irregularitat&lt;/b&gt; a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica una &lt;b&gt;ona sinusoidal&lt;/b&gt; a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica modificadors a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica un &lt;b&gt;gradient&lt;/b&gt; a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica &lt;b&gt;irregularitat&lt;/b&gt; a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica una &lt;b&gt;ona sinusoidal&lt;/b&gt; a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica modificadors a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica un &lt;b&gt;gradient&lt;/b&gt; a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica &lt;b&gt;irregularitat&lt;/b&gt; a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplica una &lt;b&gt;ona sinusoidal&lt;/b&gt; a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada a l&apos;&lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Com es normalitza el volum del so generat.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica un &lt;b&gt;gradient&lt;/b&gt; al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica &lt;b&gt;irregularitat&lt;/b&gt; al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica una &lt;b&gt;ona sinusoidal&lt;/b&gt; al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica modificadors a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica un &lt;b&gt;gradient&lt;/b&gt; a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica &lt;b&gt;irregularitat&lt;/b&gt; a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica una &lt;b&gt;ona sinusoidal&lt;/b&gt; a la &lt;b&gt;freqüència&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica modificadors a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica un &lt;b&gt;gradient&lt;/b&gt; a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica &lt;b&gt;irregularitat&lt;/b&gt; a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplica una &lt;b&gt;ona sinusoidal&lt;/b&gt; a l&apos;&lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;l&apos;&lt;b&gt;ona sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volum&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Línia recta</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Corba de campana</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Graons</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulació</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modificadors:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>desmarca-ho tot</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Marqueu un modificador per aplicar-lo al so generat i seleccioneu-lo per canviar-ne la configuració.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Freqüència del soroll coherent generat.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Canvi màxim causat pel soroll: en cents per a una freqüència (1 octava = 1200 cents), en percentatge per a una amplitud.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Nombre d&apos;harmònics del soroll, per exemple per combinar soroll de freqüència baixa i alta.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Relació de freqüència entre harmònics successius, com &lt;b&gt;multiplica per&lt;/b&gt; per a la fonamental.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Canvi d&apos;intensitat d&apos;un harmònic del soroll al següent, en dB, com &lt;b&gt;dB / harmònic&lt;/b&gt; per a la fonamental.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Freqüència:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rang:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Harmònics:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lacunaritat:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Delta dB:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Freqüència de l&apos;ona sinusoidal generada.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Selecciona el moviment de la corba de gradient entre els valors &lt;b&gt;de&lt;/b&gt; i &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Torna a l&apos;inici</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Torna al valor &lt;b&gt;de&lt;/b&gt; després d&apos;arribar al valor &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Lineal: percentatge del valor; 100% el deixa sense canvis.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logarítmica: dB per al volum, cents per a una freqüència.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Defineix el valor on comença la corba de gradient.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Defineix el valor on acaba la corba de gradient.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Intercanvia de i a</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passos:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Mida:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>La mida de cada pas, en la unitat de &lt;b&gt;de&lt;/b&gt; i &lt;b&gt;a&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipus:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Rang efectiu:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalitza abans dels filtres de ressonància</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Compara la configuració de ressonància per la seva intensitat relativa. Comenceu amb un nivell baix, com ara -40 dB, per evitar la saturació.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalitza després dels filtres de ressonància</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>No normalitzis</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Nivell objectiu de la normalització, en dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Comprimeix el rang dinàmic</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normalitza el volum al llarg de l&apos;interval de sota.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Temps sobre el qual es normalitza el volum: curt aplana el volum, llarg conserva la dinàmica.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivell:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Freqüència (altura)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplitud (volum)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Irregularitat</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Ona sinusoidal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Quant puja i baixa la freqüència, en cents (1 octava = 1200 cents).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Quant puja i baixa el volum, en dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Quant puja i baixa l&apos;amplitud, en percentatge.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Passos (des de l&apos;altura):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>El nombre de passos el determina el tipus d&apos;altura fonamental.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Nombre de passos discrets del gradient.</translation>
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
        <translation>de %1 dB a %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>de %1 cent a %2 cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(de %1 Hz a %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>de %1% a %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(de %1 a %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(de %1 cent a %2 cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>S&apos;ha importat el perfil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>S&apos;han importat %1 perfils.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>S&apos;han omès %1 elements perquè ja existeixen.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errors:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporta</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Perfils del generador</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importa perfils des d&apos;un fitxer.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Exporta els perfils seleccionats a un fitxer.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Obre el manual en línia d&apos;aquest diàleg.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Seleccionat: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 elements seleccionats</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Cap element seleccionat</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmeu la supressió</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Voleu suprimir els %1 perfils seleccionats?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Voleu suprimir &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporta a un fitxer</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Exporta els perfils</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importa un fitxer</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Importació de perfils</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>No s&apos;ha importat cap perfil. Potser el fitxer no era vàlid o era buit.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per crear nodes del camí de ressonància, feu clic a la icona %1 i després al &lt;b&gt;diagrama vocàlic&lt;/b&gt;. Feu clic a un node per definir-ne les ressonàncies.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Iguala l&apos;espectre suavitzat</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Carrega les ressonàncies per defecte</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Restableix les amplades de banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Restableix els guanys</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Ressonàncies</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Aplica les ressonàncies</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtra el so generat a través d&apos;aquestes ressonàncies.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Mostra el diagrama vocàlic</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línia de temps</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seleccionat:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5,0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Suavitat de la transició:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Amb quina gradualitat canvien les ressonàncies d&apos;aquest node al següent.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Carrega els passos d&apos;altura</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Mostra la corba de ressonància</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Mostra regles per a les ressonàncies a l&apos;escala de freqüència; arrossegueu-los per canviar les ressonàncies.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Gestiona les ressonàncies</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Per fer servir aquest botó, seleccioneu un tipus d&apos;altura fonamental esglaonat.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Freqüència de mostratge:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Escala d&apos;intensitat de les ressonàncies</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rang:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Fa zoom a l&apos;eix al llarg del qual pessigueu: horitzontal per al temps, vertical per a la freqüència, diagonal per a tots dos.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignora la direcció del pessic i fa zoom a l&apos;eix principal, com la roda del ratolí.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Mentre pessigueu o desplaceu, mostra una fletxa sobre la vista que indica què canvia el gest.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Sensibilitat del pessic: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Zoom a l&apos;eix al llarg del qual pessigueu</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Manteniu premut %1 mentre pessigueu per fer zoom a l&apos;altre eix: un pessic horitzontal fa zoom a l&apos;eix vertical, i un pessic vertical a l&apos;horitzontal.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom de l&apos;eix principal</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Manteniu premut %1 mentre pessigueu per fer zoom a l&apos;altre eix: freqüència a l&apos;espectrograma, intensitat a l&apos;espectre.</translation>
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
        <translation>Pessiga per fer zoom</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>El zoom amb pessic està desactivat a Configuració del Sistema › Trackpad › Desplaçament i zoom, de manera que pessigar aquí no té cap efecte.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Pessic direccional</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>distingeix el pessic vertical, horitzontal i diagonal</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Pessic simple</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>qualsevol pessic fa zoom a l&apos;eix principal</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilitat</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modificadors de teclat</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pessic</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sense modificador)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Zoom a l&apos;altre eix</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Ajuda de gestos</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Mostra l&apos;ajuda superposada</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(també al menú Ajuda)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restableix els valors per defecte</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>El fitxer seleccionat és només de lectura i no es pot modificar.
Trieu un altre nom.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Desament com a projecte</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Les vostres edicions es conserven en un projecte, de manera que el fitxer original queda intacte i podeu continuar editant.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Per crear un fitxer de vídeo acabat per compartir, feu servir l&apos;ordre Exporta el vídeo.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Per crear un fitxer d&apos;àudio acabat per compartir, feu servir l&apos;ordre Exporta l&apos;àudio.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No ho tornis a mostrar</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sense compressió (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compressió sense pèrdua (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compressió amb pèrdua (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compressió amb pèrdua (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Refés %n acció</numerusform>
            <numerusform>Refés %n accions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Desfés %n acció</numerusform>
            <numerusform>Desfés %n accions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Esteu al dia: no hi ha cap versió més recent disponible.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>La versió %1 està disponible. Voleu baixar-la ara?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Ona sinusoidal</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Ona de dent de serra</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Ona de dent de serra suavitzada</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Tren d&apos;impulsos</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Ona quadrada</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Escala d&apos;intensitat esglaonada</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Barra d&apos;eines mínima</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1a freqüència de ressonància</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Barra d&apos;eines d&apos;una fila</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2a freqüència de ressonància</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Barra d&apos;eines estàndard</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3a freqüència de ressonància</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Barra d&apos;eines completa</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Tots els tons planetaris</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Tots els harmònics tenen la mateixa intensitat, per simular el vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Totes les barres d&apos;eines i botons visibles</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Ones alfa</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Contralt</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Vocals americanes</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analitza sons no harmònics amb la màxima precisió de freqüència (banda ultraestreta)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analitza la veu cantada amb un espectre de banda estreta per mostrar els harmònics</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Rotació dels àpsides</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Formes d&apos;ona bàsiques</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baix</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Bioritme del cos</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Bioritme de l&apos;ànima</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Blanc i negre</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Negre sobre fons blanc</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Negre sobre fons blanc 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Blau-taronja fosc</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Blau-verd</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Blau-taronja</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Espectre de banda ampla amb molt alta resolució temporal que destaca els cicles glòtics i els formants</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Marró-blau</translation>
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
        <translation>Cirera</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Quiró</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>To continu amb vibrato lleuger</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Període de culminació</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Taronja fosc</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Configuració per defecte</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Dofí</translation>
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
        <translation>Tons de la Terra</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Terra: any platònic</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Terra: dia sideri</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Terra: any sideri (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Terra: dia sinòdic</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Terra: any tròpic</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Diagrama vocàlic buit</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Configuració de fàbrica</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Foc</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Vocals franceses</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Camp geomagnètic</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Vocals alemanyes</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gongs / bols tibetans</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Gris-blau</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Llindar de claredat alt per analitzar la parla</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>To del cor hopi</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Hidrogen gamma</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Harmònics infinits amb -6 dB per harmònic</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Harmònics infinits amb la meitat d&apos;intensitat per octava</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Vocals italianes</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Vocals japoneses</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>Només els tons de la Terra</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Només els tons de la Lluna</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>Tècnica L/R/J</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Escala de freqüència lineal i espectre horitzontal</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Escala de freqüència logarítmica i espectre vertical</translation>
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
        <translation>Tríada major</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercuri</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Cicle metònic</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Barra d&apos;eines minimalista amb molt pocs botons</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Tríada menor (dona)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Tríada menor (home)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Node lunar</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Tons de la Lluna</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Lluna: rotació dels àpsides</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Lluna: període de culminació</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Lluna: cicle metònic</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Lluna: període de saros</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Lluna: mes sideri</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Lluna: mes sinòdic</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Segona ressonància que es mou al llarg de l&apos;escala harmònica</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>Tècn. NG</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptú</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>Una línia</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Harmònics</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Tons planetaris</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Tons planetaris (ampliat)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Any platònic</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutó</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinicions</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Inici ràpid</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Barra d&apos;eines d&apos;inici ràpid</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc de Sant Martí</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Arc de Sant Martí 2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Barra d&apos;eines reduïda que cap en una fila de botons</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Restableix-ho tot a la configuració estàndard</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>Tessitures SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>Tessitures SATB i harmònics cantables</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Tessitures SATB i harmònics cantables per tècnica</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>Tessitures SATB, freqüències de ressonància i harmònics cantables</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>Tessitures SATB, freqüències de ressonància i formant del cantant</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+harmònics per tècnica</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+ressonàncies</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+ressonàncies+harmònics</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Període de saros</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Escala amb 6 dB d&apos;augment d&apos;intensitat per pas</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Ressonància de Schumann</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Configuració per al tutorial d&apos;inici ràpid</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Dia sideri</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Mes sideri</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Any sideri</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Harmònics cantables</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Formant del cantant</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Cant</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Cant - banda estreta</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Tessitures de la veu cantada</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Una sola ona sinusoidal sense harmònics</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Altura ascendent lenta</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Extensions de la veu parlada</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especial</translation>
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
        <translation>Parla</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Rang de freqüències estàndard</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Zoom de temps estàndard</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Barra d&apos;eines, disposició de finestres i configuració de l&apos;analitzador estàndard</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>To sostingut</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Vocals sueques</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Dia sinòdic</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Mes sinòdic</translation>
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
        <translation>Tenor</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>Ones theta</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Barra d&apos;eines amb els botons més habituals. Fa servir dues files.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Any tròpic</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urà</translation>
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
        <translation>Interval de temps visible de 10,0 segons</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect disposició lin</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect disposició log</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Veu - banda ampla</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Seqüència de vocals</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Aigua</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fons blanc</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Disposicions de finestres</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>escala ascendent amb altura contínua</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - dona</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - home</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>símbols AFI articulatoris espaiats uniformement</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - dona</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>sense vocals</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>tríada major cantada</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>tríada menor cantada amb veu de dona</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>tríada menor cantada amb veu d&apos;home</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>vocals cantades amb vibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - infants</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - dona</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - home</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>segons Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>segons Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>segons Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>segons Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>segons Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>segons Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>segons Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>segons Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>segons Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>segons Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>segons Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>segons Wardelhof/Kranstedt</translation>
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
        <translation>experimental – Tovin</translation>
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
        <translation>Tons dels períodes orbitals dels planetes elevats per octaves fins al rang audible, segons les taules publicades de tons planetaris</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Tots els tons planetaris, de la Terra i de la Lluna, segons les taules publicades de tons planetaris</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Tots els tons planetaris, alguns presos d&apos;altres fonts</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Extensions mitjanes de la veu parlada d&apos;homes i dones adults, segons la bibliografia fonètica publicada</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vista del vibrato</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Mostra l&apos;altura mitjana</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Mostra els cicles individuals</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Ressalta el cicle actual</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restableix els valors per defecte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vista del vibrato&lt;/b&gt;&lt;br/&gt;Mostra la vista del vibrato: freqüència i amplitud del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostra la freqüència del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostra l&apos;amplitud del vibrato.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostra la freqüència fonamental mitjana al llarg del temps.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Marca cada cicle de vibrato amb una línia a l&apos;espectrograma i a la vista del vibrato.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Ressalta el cicle mostrat al tauler d&apos;estadístiques quan aquest llista els cicles individuals.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Límit inferior de l&apos;eix de freqüència del vibrato a la vista del vibrato, en Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Límit superior de l&apos;eix de freqüència del vibrato a la vista del vibrato, en Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Límit inferior de l&apos;eix d&apos;amplitud del vibrato a la vista del vibrato, en cents.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Límit superior de l&apos;eix d&apos;amplitud del vibrato a la vista del vibrato, en cents.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Finestra temporal lliscant que es fa servir per estimar l&apos;altura mitjana al voltant de cada cicle de vibrato.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Durada de cicle més curta que es considera un cicle de vibrato. Les oscil·lacions més ràpides s&apos;ignoren.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Amplitud mínima del vibrato (en cents) necessària per detectar un cicle.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Canvi màxim permès de l&apos;altura mitjana entre cicles consecutius. Els salts més grans divideixen el vibrato en segments separats.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Passos d&apos;anàlisi del vibrato per segon. Més alt és més fi però necessita més càlcul.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Interval mitjà:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Període mín.:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Amplitud mín.:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Pas mitjà màx.:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Resolució temporal:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>comença a %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Opcions de vídeo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocitat de reproducció</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>S&apos;està exportant el vídeo</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Superposició flotant (a dalt a la dreta)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Columna dreta</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Franja d&apos;amplada completa a dalt</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Damunt de l&apos;espectre, a la dreta de la forma d&apos;ona</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>A la dreta de la línia de temps</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Maximitzat (només vídeo)</translation>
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
        <translation>Previsualització en directe de la càmera seleccionada.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Enregistrament:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistra vídeo</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Enregistra vídeo de la càmera juntament amb l&apos;àudio.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Dispositiu d&apos;entrada de vídeo:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Càmera per a l&apos;enregistrament i la previsualització en directe.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuració…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Ajusta l&apos;exposició, l&apos;enfocament i el balanç de blancs de la càmera.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolució:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Resolució i fotogrames per segon de la càmera.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Valors per defecte per als enregistraments nous</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Orientació de la càmera per a les preses noves. Per canviar el vídeo obert, feu servir el seu menú contextual.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotació:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Imatge de la càmera en mirall</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Mostra la imatge de la càmera emmirallada, perquè us pugueu veure com en un mirall. El fitxer enregistrat conserva la imatge real.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Posició de la vista:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>On apareix la vista de vídeo respecte de les vistes d&apos;anàlisi.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>No hi ha cap càmera seleccionada.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>La càmera seleccionada no ofereix cap paràmetre ajustable a través del sistema.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>S&apos;ha denegat l&apos;accés a la càmera. Per fer servir les funcions de vídeo, permeteu l&apos;accés a la càmera per a aquesta aplicació a la configuració de privadesa del sistema.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Vista de vídeo

Obriu un fitxer de vídeo o enregistreu un vídeo nou per mostrar aquí contingut de vídeo.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>S&apos;està exportant la vista com a vídeo</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Reanomena / copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Només de lectura</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Escolta i analitza aquest canal</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Escolta i analitza aquesta pista</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Escolta només aquest canal</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Escolta només aquesta pista</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Amaga aquesta pista</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Mostra totes les pistes amagades</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Més opcions</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;ona</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Escala de temps</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de fotogrames del vídeo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línia de temps</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala d&apos;amplitud</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Simètrica</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Forma d&apos;ona&lt;/b&gt;&lt;br/&gt;Mostra la forma d&apos;ona per a l&apos;interval de temps de l&apos;espectrograma.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Mostra l&apos;escala de temps sota la forma d&apos;ona (Visualitza &gt; Escales de temps secundàries, compartida amb les vistes de l&apos;EGG i del vibrato).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Mostra els fotogrames del vídeo com a miniatures entre la forma d&apos;ona i la seva escala de temps.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Línia de temps&lt;/b&gt;&lt;br/&gt;Mostra la línia de temps, una visió general de tot l&apos;enregistrament.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Mostra l&apos;escala d&apos;amplitud a l&apos;esquerra de la línia de temps.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Mostra l&apos;escala de temps de la línia de temps (Visualitza &gt; Escala de temps de la línia de temps).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Mostra els fotogrames del vídeo com a miniatures entre la línia de temps i la seva escala de temps.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplitud en escala lineal. Els passatges fluixos continuen visibles.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intensitat en decibels, més propera a la sonoritat percebuda.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Dibuixa la forma d&apos;ona per sobre i per sota d&apos;una línia central.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Dibuixa la forma d&apos;ona cap amunt des de la vora inferior, fent servir tota l&apos;alçada.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Mostra junts els dos canals d&apos;un fitxer estèreo, en un sol carril.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Mostra el canal esquerre i el dret en carrils separats.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Disposició simètrica + amplitud lineal</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Disposició simètrica + amplitud en decibels</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Disposició en perfil + amplitud lineal</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Disposició en perfil + amplitud en decibels</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Disposició de la forma d&apos;ona</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>S&apos;aplica a la forma d&apos;ona i a la línia de temps.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decibels</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Canals estèreo</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>S&apos;aplica als fitxers amb dos canals.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinats</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separats</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Us donem la benvinguda a &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Trieu una disposició de finestres. Podeu canviar-la més endavant a &lt;b&gt;Ajuda &gt; Selecciona la disposició de finestres&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Disposició log&lt;/b&gt;&lt;br/&gt;• Escala de freqüència logarítmica&lt;br/&gt;• L&apos;espectrograma i l&apos;espectre tenen la mateixa orientació&lt;br/&gt;• Mostra el pentagrama, el piano i la línia de l&apos;altura fonamental</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Disposició lin&lt;/b&gt;&lt;br/&gt;• Escala de freqüència lineal&lt;br/&gt;• L&apos;espectrograma i l&apos;espectre tenen orientacions diferents&lt;br/&gt;• Amaga el pentagrama, el piano i l&apos;altura fonamental</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>No s&apos;ha pogut crear la carpeta de destinació.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Error en crear: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Escala de temps</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línia de temps</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Escala d&apos;intensitat</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de freqüència</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;ona</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Tota l&apos;àrea de l&apos;analitzador</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra d&apos;eines</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra d&apos;estat</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala d&apos;amplitud</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectre</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historial de l&apos;EGG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escales</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocàlic</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Llegenda de colors</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Edita la destinació</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>comença a %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Ha fallat la inicialització dels gràfics.

Feu clic a Ajuda &gt; Envia una sol·licitud d&apos;assistència per contactar amb nosaltres.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Canal esquerre</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Canal dret</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
</TS>
