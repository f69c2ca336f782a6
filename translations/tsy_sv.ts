<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Utvecklat av</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Koncept och design</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Översättningar</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Programutveckling &amp;amp; testning</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Bibliotek och moduler</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Licensvillkor</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Visa våra licensvillkor</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Tredjepartslicenser</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Öppna licenstexterna för programvara från tredje part</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Genomskinlighet: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Frekvensupplösning = analysatorns noggrannhet&lt;/b&gt;&lt;br/&gt;Minsta skillnad i Hz som analysatorn kan urskilja.&lt;br/&gt;&lt;b&gt;Obs!&lt;/b&gt; En finare upplösning kräver mer processorkraft.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Spektrumets frekvensupplösning&lt;/b&gt;&lt;br/&gt;Spektrumet kan använda en finare frekvensupplösning än spektrogrammet, för exakta mätningar till liten extra kostnad.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Tidsfönstrets format&lt;/b&gt;&lt;br/&gt;Hur spektrumets tidsfönster anges: som uppdateringar per sekund, millisekunder eller maximal längd för vald frekvensupplösning.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Spektrumets tidsfönster&lt;/b&gt;&lt;br/&gt;Tidsfönstret som varje spektrum beräknas från. Fler uppdateringar per sekund ger finare tidsupplösning men grövre frekvensupplösning.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Använd samma tidsfönster för spektrogrammet och spektrumet. Avmarkera för att ställa in spektrumets fönster separat.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Tillämpas på varje buffert för att minska spektralt läckage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Spektrummedelvärdets längd&lt;/b&gt;&lt;br/&gt;Under inspelning och uppspelning medelvärdesbildas spektrumet över detta glidande tidsfönster för att minska flimmer. Kortare längder reagerar snabbare, längre är stabilare.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Överlappning för långtidsmedelspektrum&lt;/b&gt;&lt;br/&gt;Spektra per sekund som medelspektrumet för det valda tidsintervallet beräknas från.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Tidsfönster för tonhöjdsdetektering&lt;/b&gt;&lt;br/&gt;Fönsterlängden i sampel, med den lägsta detekterbara tonhöjden. Längre fönster detekterar lägre toner men reagerar långsammare.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Lägsta frekvens&lt;/b&gt;&lt;br/&gt;Tonhöjdsdetekteringen ignorerar frekvenser under detta värde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Högsta frekvens&lt;/b&gt;&lt;br/&gt;Tonhöjdsdetekteringen ignorerar frekvenser över detta värde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Lägsta tydlighetströskel&lt;/b&gt;&lt;br/&gt;Godta en detekterad tonhöjd endast över denna tydlighet. Högre värden ger färre men mer tillförlitliga resultat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Lägsta intensitetströskel&lt;/b&gt;&lt;br/&gt;Detektera en tonhöjd endast över denna nivå i dB, för att ignorera svaga signaler och bakgrundsbrus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Föredra harmonisk grundton&lt;/b&gt;&lt;br/&gt;Detektera grundtonen i harmoniska ljud i stället för deras starkaste överton.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Hantera profil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Profilval&lt;/b&gt;&lt;br/&gt;Fördefinierade eller egna profiler med inställningar för ett syfte, t.ex. sång, tal eller icke-harmoniska instrument.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Hantera profiler&lt;/b&gt;&lt;br/&gt;Läs in igen, spara, byt namn på eller ta bort egna profiler.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Uppdateringar per sekund</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunder</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Maximal frekvensupplösning</translation>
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
        <translation>Analysatorinställningar</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Spektralanalys</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 punkter per transform)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Spektrogramupplösning:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Spektrumupplösning:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>FFT-tidsfönster:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Länka tidsfönster</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Uppdateringar / sekund (83 ms, 3680 sampel)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT-fönsterfunktion:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>LTAS-överlappning:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Spektrummedelvärde:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Tonhöjdsdetektering</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>uppdateringar / sekund</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Tidsfönster för tonhöjdsdetektering:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Frekvensområde att detektera:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Lägsta tydlighet:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Lägsta intensitet:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Föredra harmonisk grundton</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Långtidsvy&lt;/b&gt;&lt;br/&gt;Visa långtidsvyn: spektrogram och tonhöjd.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Spektrogrammet visar hur frekvensernas intensitet ändras över tid.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Visa grundtonhöjden på spektrogrammet.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Visa medelgrundfrekvensen över tid.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Visa spektrala toppar på spektrogrammet.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Visa klaviaturen bredvid spektrogrammet.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Visa notsystemet bredvid spektrogrammet.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Spektrogrammet har lodrät frekvensaxel och vågrät tidsaxel.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Spektrogrammet har vågrät frekvensaxel och lodrät tidsaxel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Korttidsvy&lt;/b&gt;&lt;br/&gt;Visa korttidsvyn: spektrum, medelspektrum och tonhöjd.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Spektrumet visar intensiteten för varje frekvens vid aktuell tidsposition.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Visa aktuell grundtonhöjd ovanpå spektrumet.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Visa det ofiltrerade spektrumet bakom det filtrerade.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Visa ljudgeneratorns resonanskurva på spektrumet.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Visa medelspektrumet för markeringen och de kryssade markörerna.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Visa klaviaturen bredvid spektrumet.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Visa notsystemet bredvid spektrumet.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Spektrumet har lodrät frekvensaxel och vågrät intensitetsaxel.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Spektrumet har vågrät frekvensaxel och lodrät intensitetsaxel.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Visa ett vågrätt spektrum under spektrogrammet i stället för bredvid.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Visa det utjämnade korttidsspektrumet.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Jämna ut medelspektra för markeringen och de kryssade markörerna.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Radie som kurvan medelvärdesbildas över vid utjämning.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Utjämningsradie i procent av grundtonen.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Utjämningsradie i Hz, oberoende av tonhöjden.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Fyll spektrumet med en gradient som tonar ut med intensiteten.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Skala spektrumet så att dess starkaste punkt ligger på 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Visa notnamnet för aktuell tonhöjd i korttidsvyn.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Visa frekvensen för aktuell tonhöjd i korttidsvyn.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Visa intensiteten för aktuell tonhöjd i korttidsvyn.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Markera noten vid markören på klaviaturen och notsystemet.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Märk varje detekterad överton med dess nummer (H1, H2 osv.) på spektrumet.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Långtidsvy</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöjd</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Medeltonhöjd</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Toppar</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Generatorresonanser</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notsystem</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrät</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrät</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>mellanrum</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Korttidsvy</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Ofiltrerat spektrum</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Medelspektra</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Under spektrogrammet</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Utjämnade kurvor</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Korttidsspektrum</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relativ (% av tonhöjd)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Absolut (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radie:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Spektrumtyp</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Använd gradientfyllning</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalisera spektrum</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Text för tonhöjd och markör</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notnamn</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Markera aktuell not</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Märk övertoner</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Endast kontur</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Kontur och enfärgad fyllning</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Staplad fyllning</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Toppfyllning</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Analysvy</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustik</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Vågform</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Toppar</translation>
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
        <translation>Redigera fil</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV – okomprimerad</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC – förlustfri</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 – förstörande</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis – förstörande</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) – förstörande</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) – förlustfri</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus – förstörande</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Bitdjup:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Bitdjup för de exporterade samplen. Högre är mer exakt.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bitar</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bitar flyttal</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>MP3-kodningskvalitet. Högre bithastighet / lägre V-nummer ger bättre kvalitet och större fil.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, bästa VBR)</translation>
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
        <translation>Bithastighet:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Önskad ljudbithastighet. Högre ger bättre kvalitet och större fil.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimering:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>FLAC-komprimeringsnivå: högre är mindre men långsammare. Kvaliteten är alltid förlustfri.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 – snabbast</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 – standard</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 – minst</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>Onlinehjälpen för %1 är inte tillgänglig just nu.&lt;br&gt;&lt;br&gt;En PDF-version av handboken kan laddas ned från </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Dra den gamla versionen av %1 till papperskorgen.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Fokus / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Vitbalans</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Exponeringstid</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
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
        <translation>Automatisk vitbalans</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Motljuskompensation</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Nätfrekvens</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Den här kameran har inga justerbara inställningar.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Av</translation>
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
        <translation>H.264 (spelas upp överallt)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (mindre filer)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Generera referens för klockdrift</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>En referensinspelning för att mäta klockdrift mellan enheter som spelar in samma händelse. Varje sekund har sin egen tonhöjd, och urtavlan visar exakt bildruta.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Inspelningens längd. Välj ett värde eller skriv in ett; decimaler tillåts.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Avmarkera för att endast generera klickspåret.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Bildstorlek; layouten skalas med höjden.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildfrekvens:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Bildrutor per sekund; urtavlan har ett streck per bildruta. Anpassa efter kameran du mäter. TV-frekvenserna finns i listan.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 spelas upp överallt. H.265-filer är ungefär hälften så stora men kräver HEVC-tilläggen i Windows; utan H.265-kodare används H.264.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Börjar vid:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Var bildruta 0 börjar i klippet; ett stillbildskort fyller tiden före. A/V-förskjutning = ljudstart minus videostart.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Avmarkera för ett klipp utan ljud.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Var sekund-0-markeringen börjar i spåret; tystnad fyller tiden före. A/V-förskjutning = ljudstart minus videostart.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Videofil:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Ljudfil:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Uppskattning</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Bildrutor:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Filstorlek:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Genereringstid:</translation>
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
        <translation>+ %1 inledning</translation>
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
        <translation>Grova uppskattningar för en referensdator. Filen blir oftast mindre än uppskattat.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>Klickspåret sparas som en 48 kHz flyttal mono .wav, med en förlustfri kopia i klippet.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>Klickspåret sparas som en 48 kHz flyttal mono .wav.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Utdatamapp</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Att generera den här filen beräknas ta ungefär %1 och kan inte pausas.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Starta nu?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>Videogeneratorn finns inte i den här versionen.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Filen kunde inte genereras. Se loggfilen för detaljer.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Ange färg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Klicka för att redigera</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Aktuell bredd</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Klicka för att redigera %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Välj färg för %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Färgkartsredigerare</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Vald färgkarta</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Välj aktuell färgkarta.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Spara aktuell färgkarta under ett nytt namn.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Ta bort aktuell färgkarta.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Gör den aktuella färgprofilen skrivskyddad för att förhindra oavsiktliga ändringar eller borttagning.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Länkade gränssnittsfärger</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Visat dynamikomfång</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Ljusstyrka:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Brusgolv:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Höjdskuggning</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Använd skuggad relief</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Kontrollpunkter</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Fördela jämnt</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Omvänd ordning</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolering:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Använd funktion:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Förskjutning:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Omfång:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Mjuk</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Dynamikomfångets topp (ljusstyrka)&lt;/b&gt;&lt;br/&gt;Intensiteter över detta värde visas med full ljusstyrka.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Visat dynamikomfång (kontrast)&lt;/b&gt;&lt;br/&gt;Ett brett omfång visar starka och svaga delar tillsammans; ett smalt omfång visar endast de starkare delarna, med mer kontrast.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Spektrumets brusgolv&lt;/b&gt;&lt;br/&gt;Förlänger spektrumet under dynamikomfånget med så många dB, så att dess brusgolv förblir synligt. Spektrogrammet och det normaliserade spektrumet påverkas inte.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Skugga spektrogrammet som en reliefkarta, med intensitet som höjd.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Fördela kontrollpunkterna jämnt över färgkartan.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Klicka för att vända kontrollpunkternas ordning.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Hur färgerna blandas mellan kontrollpunkterna: Ingen (skarpa kanter), Linjär eller Mjuk (kubisk).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Generera färgkartan från en funktion i stället för kontrollpunkter.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Funktion som genererar färgkartan.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Gammaexponent som tillämpas på generatorfunktionen. Värden under 1 gör färgkartan ljusare, värden över 1 mörkare.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Fasförskjutning för generatorfunktionen. Flyttar färgkartan längs färgcykeln.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Omfång som generatorfunktionen täcker. Negativa värden vänder färgordningen.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Linje för uppspelningsposition</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linje för tidsmarkör</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Markeringslinje</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Tom bakgrund</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Markerad bakgrund</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Bakgrundslinje</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Spektrumlinje</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Spektrumfyllning</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Linje för ofiltrerat spektrum</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Linje för medelspektrum</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Tonhöjdslinje</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Tonhöjdstext</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Linje för referenstonhöjd</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Intensitetslinje</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Linje för medeltonhöjd</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Topplinje</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Linje för resonanskurva</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Linje för utjämnad kurva</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Oscillogramlinje</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Oscillogramlinje tystad</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Tidslinje min/max</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>Tidslinje RMS</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Vågform min/max</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>Vågform RMS</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Tidslinjebakgrund</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Vågformsbakgrund</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Notsystemets bakgrund</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Notsystemets typsnitt</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Notsystemets typsnitt 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Notreglage</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Etikettbakgrund</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Bakgrund för grundtonsetikett</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Etikettext</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Normal linje</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Oktavlinje</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Matchningslinje</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Fyllning för storlekshandtag</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Fyllning för aktivt handtag</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Ram för storlekshandtag</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Notgräns</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Markerad notgräns</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Linjallinje</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Resonanslinje</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Ram för frekvensfilter</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Inaktiverat frekvensfilter</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Text för filmarkör</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Automarkör</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Kantlinje för automarkör</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Punktmarkör</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Kantlinje för punktmarkör</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Intervallmarkör</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Kantlinje för intervallmarkör</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Kantlinje för vald markör</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Grupptext i markörvyn</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Grupptext i markörvyn (mörkt läge)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Skalbakgrund</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Vald skalbakgrund</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Skaltypsnitt</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Skalstreck</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Skalans mittlinje</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Reglage för tidsintervall</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Fönsteravdelare</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Vokaldiagrammets bakgrund</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Ogiltig bakgrund för vokaldiagram</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Vokalbakgrund</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Markörlinje</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Vita tangenter</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Svarta tangenter</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Tangenttext</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Linje för vibratofrekvens</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Linje för vibratoomfång</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Bakgrund för korttids ljud/EGG</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Linje för EGG och ljud</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Derivatalinje</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Linje för dEGG-minimum</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Linje för dEGG-maximum</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Mätlinje</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Linje för kriterienivå</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Linje för CQ-historik</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Historiklinje för dEGG-minimum</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Historiklinje för dEGG-maximum</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analysvy</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Kombinera mono till stereo</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Välj två monofiler som ska kombineras till en stereofil:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Vänster kanal:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Höger kanal:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Välj filer med samma samplingsfrekvens.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Inre och yttre ände</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Enskild frekvens</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Period plus oktav</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Överton</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Egen färg</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Startfärg till slutfärg</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Genomskinlig</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Omfångstyp</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Antal spår</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spår</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Färgtyp</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Startfärg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Slutfärg</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Yttre ände</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Inre ände</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Inre start</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Yttre start</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Grundtonsomfång</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Avmarkera ”Visa i listan” för att dölja denna kategori i listan på notsystemet.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Byt namn / kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Visa i listan</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Omfång</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Typsnitt och färger</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Byt namn / kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Typsnitt och färger</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kortkommando</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Kortkommando</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Lägg till tangent</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Rensa tangent</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Extra liten</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra stor</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Användargränssnitt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Följ systemet</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Öppna filer igen vid senaste tidsintervall</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Avmarkerat: filer öppnas vid det inledande tidsintervallet. Videozoom och panorering kommer alltid ihåg.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Cachemapp</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Välj kommando</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Töm cachemappen</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Visa i Finder</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Loggnivå</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varningar</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Felsökning + grafik</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Felsökning + ljud</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Felsökning + gester</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Felsökning + allt</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Kodare</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Standardfiltyp</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3-komprimeringskvalitet</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Insane (320kbps)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Extreme (200-240kbps)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standard (170-210kbps)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Medium (150-180kbps)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>Visa alla sekundära tidsskalor (för vågform, EGG, vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Rullningsläge för spektrogram</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Rullning</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Sidvis</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Visa knappar för spektrogramorientering</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Verktygsfält kan flyttas fritt</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Ikonstorlek i verktygsfält</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Visa rubriker i snabbmenyer</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>Cachemappen tömdes (vissa filer som används kan finnas kvar).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Cachemapp (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Rensa inspelningen efter så här många sekunder</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Stäng osparade filer utan bekräftelse</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Öppna webblänkar</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Klistra in webblänk automatiskt när dialogen för webblänk öppnas</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Filexport</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Visa exporterade filer i Finder</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Spara en exportprofil (.tqshot) bredvid exporterade bilder, videor och data (experimentellt)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Visa vokaldiagrammets verktygsfält</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Visa övertonsmatris</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Visa harmoniska vokaler</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Visa notnamn för f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Skalläge</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linjär</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logaritmisk</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Lås bildförhållande</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Spela vokaler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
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
        <translation>Ljudbackend</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Lista ljudkällor per app</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Inaktivera viloläge vid inspelning och uppspelning</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Frekvensfilter</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Filterstorlek</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Visa videovyn vid inspelning</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Använd hårdvaruavkodning av video</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Markera cachade bildrutor i filmremsor</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Bildrutor som videoavkodaren håller i minnet för stegning ritas i grönt på videofilmremsorna.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Återställ standardvärden</translation>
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
        <translation>Visning</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filter / linjaler</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Reglage</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagram</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Anpassa verktygsfält</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Tillgängliga element:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Aktuellt verktygsfält:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Dra element härifrån till det aktuella verktygsfältet.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Släpp element här, eller ordna om dem med musen.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rader:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Verktygsfält kan flyttas fritt</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Verktygsfält kan lossas från huvudfönstret eller dockas vid dess andra kanter.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Ikonstorlek:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Kontroller i verktygsfält</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rad %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>Det gick inte att skriva MIDI-filen %1</translation>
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
        <translation>sampel</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Justera spårförskjutningar</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Kryssa för strömmarna som ska flyttas. Klicka på ett ”Börjar vid”-värde för att redigera det.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Starta varje ström vid noll</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Ångra all justering, även importens, för varje ström, kryssad eller inte.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Justera ljudspår automatiskt</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Justera det första ljudspåret mot det andra med korskorrelation, som ”Lägg till andra ljudspår” gör. Kräver två ljudspår.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Flytta med</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Hur långt de kryssade strömmarna ska flyttas.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Enhet för mängden. Byte av enhet räknar om mängden.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Tidigare</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Flytta de kryssade strömmarna tidigare på tidslinjen.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Flytta de kryssade strömmarna senare på tidslinjen.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Mikrofonavstånd</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Avstånd från ljudkällan:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>Hur långt mikrofonen stod från det som spelades in.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Flytta tidigare med denna fördröjning</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Flytta de kryssade strömmarna tidigare med den tid ljudet tar att färdas denna sträcka.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Börjar vid</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Var denna ström börjar på tidslinjen, i enheten för ”Flytta med”. Negativa värden klipper bort dess början. Klicka för att redigera.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>videobildrutor</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Ingen fil är öppen.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Kryssa för minst en ström att flytta.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Alla strömmar är kryssade, så det finns inget kvar att flytta dem i förhållande till.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Förskjutningen kunde inte justeras. Se loggen för detaljer.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>Automatisk justering avbröts. Inget ändrades.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Automatiskt justerat: %1 börjar nu %2 ms %3. Säkerhet %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>senare</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>tidigare</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Ljudspåren är redan justerade.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>De två ljudspåren verkar inte korrelera. Inget ändrades.</translation>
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
        <translation>EGG-historik</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG-wavegram</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG-wavegram</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Kontaktkvot (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Slutning / dEGG max</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Öppning / dEGG min</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini-korttids-EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Korttids ljud / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Ljudderivata</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elektroglottograf (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>EGG-derivata (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Markörlinje</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG överst</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Ljudfördröjning:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Visade perioder:</translation>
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
        <translation>Invertera visad polaritet:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Utjämningsradie:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Bestämning av kontaktkvot</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Använd dEGG-toppar</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Kriterienivå:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegram</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Färgkarta för EGG-wavegram:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Färgkarta för dEGG-wavegram:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;EGG-historik&lt;/b&gt;&lt;br/&gt;Visa EGG-historiken: kontaktkvot och wavegram över tid.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Visa EGG-signalen som ett wavegram.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Visa dEGG-signalen som ett wavegram.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Visa kontaktkvoten över tid.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Visa de högsta slutningshastigheterna över tid.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Visa de högsta öppningshastigheterna över tid.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Visa en liten korttids-EGG-vy bredvid EGG-historikens wavegram.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Korttids ljud / EGG&lt;/b&gt;&lt;br/&gt;Visa en korttidsvy av ljud- och EGG-signalerna.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Visa ljudvågformen.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Visa derivatan av ljudvågformen.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Visa EGG-signalen.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Visa derivatan av EGG-signalen (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Rita EGG-signalen ovanpå ljudvågformen i korttidsvyn.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Ljudförskjutning som kompenserar fördröjningen mellan EGG och mikrofonen.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Hur många perioder korttidsvyn visar. Rullning eller nypning i vyn ändrar det också.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Invertera den visade polariteten för ljudvågformen i korttidsvyn.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Invertera den visade polariteten för EGG-signalen i korttidsvyn.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Utjämning av EGG-signalen innan derivator beräknas, i procent av cykellängden.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Hitta glottisslutning och -öppning från dEGG-topparna i stället för kriterienivån.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Kriterienivå&lt;/b&gt;&lt;br/&gt;EGG-signalen räknas som sluten över denna nivå och som öppen under den.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Återställ utjämningsradien och bestämningen av kontaktkvot till standard.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>ljud</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportera nu</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportera ljud</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Utdataljudfil</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Redigerad fil (som sparad)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Exportera den redigerade inspelningen exakt som kommandot Spara skriver den: ursprunglig hastighet, inga uppspelningsfilter.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Det du hör (som uppspelat)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Exportera ljudet som du hör det, med aktuell uppspelningshastighet och filter.</translation>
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
        <translation>Ljudfilformat att exportera.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimering:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Exportera ljudet nu.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Ange en mapp för ljudexport.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>”%1” är öppen i den här sessionen och kan inte ersättas av exporten ”Det du hör”.
Välj ett annat filnamn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>”%1” är öppen i den här sessionen och kan inte ersättas av en delexport.
Välj ett annat filnamn.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Det finns ingen öppen inspelning att exportera.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Ett fel uppstod vid export av ljudet: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Håll dialogen öppen</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Håll den här dialogen öppen efter exporten så att du kan exportera igen.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Exportera med kortkommando (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inget</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Inget kortkommando angivet</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Utdatamapp:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfel</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Bekräfta export</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Filen ”%1” finns redan.
Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Mapp där den exporterade filen (%1) sparas.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Bläddra efter utdatamappen.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Använd den aktuella inspelningens plats</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Spara filen (%1) i samma mapp som den aktuella inspelningen.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Öppna mappen vid export</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Öppna utdatamappen efter exporten.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Namn på den exporterade filen (%1).</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Bläddra för att välja utdatafilens namn och plats.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Använd den aktuella inspelningens namn</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Använd den aktuella inspelningens namn för den exporterade filen (%1).</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Ogiltig plats</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Ogiltig målmapp. Välj en mapp i Dokument eller på en annan plats.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>Utdatamappen kan inte skapas eller är inte skrivbar:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ogiltigt filnamn</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>Filnamnet får inte innehålla ”/”, ”\” eller ange en mapp (”.”, ”..”).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Ange ett filnamn.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Välj en annan plats, till exempel mappen Dokument.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(ingen källvideo)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 bps  (källa %2, %3x hastighet)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 bps</translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Keyboard Shortcut</source>
        <translation>Exportera med kortkommando</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Inställningarna sparades. Tryck på %1 när som helst för att ta en bild.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Ta med muspekaren</translation>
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
        <translation>bild</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Kryssa:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Bildstorlek:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Utdatamapp:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportera bild</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Exportområde</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Hela fönstret</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Exportera hela programfönstret.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Med meny</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Ta med menyraden i exporten.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Valda vyer:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Exportera endast vyerna som valts i listan nedan.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Välj vilka vyer som ingår i exporten.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alla</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Välj alla vyer.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inget</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Avmarkera alla vyer.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Storlek i pixlar på området som exporteras.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Ange storlek…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Ändra storlek på fönstret eller de valda vyerna till en exakt pixelstorlek.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Använd den aktuella inspelningens plats</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Öppna mappen vid export</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Använd den aktuella inspelningens namn</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Exporterat tidsintervall</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Markerat intervall:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Synligt intervall:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Hela inspelningen:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildfrekvens</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Samma som källan:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Egen bildfrekvens:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoinställningar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Filtyp för den exporterade bilden. PNG behåller varje pixel exakt; JPEG- och WebP-filer är mindre.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Komprimeringskvalitet. Högre är större men skarpare.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportera videon nu.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Exportera bilden nu.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Ange ett kortkommando som exporterar en bild utan att öppna den här dialogen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Exportera vy som video</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportera video</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportera nu</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Utdatavideofil</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Utdatabildfil</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4-video (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Inget kortkommando är angivet för bildexporten.
Ange ett under Inställningar &gt; Kortkommandon &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Ange en mapp för bildexport.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Välj ett fönsterområde att exportera.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG-bild</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG-bild</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>WebP-bild</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportera MIDI-fil</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI-export:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Endast grundtonhöjd</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Grundton och övertoner</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Justera tonhöjden till närmaste pianoton</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI-filer (*.mid);;Alla filer (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Alternativ för MP3-export</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Bithastighet (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Genomsnittlig bithastighet. Högre ger bättre kvalitet och större fil.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Skärmbild av %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skärmbild</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Öppna skärmbildsprofil</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>Filen %1 kunde inte öppnas som skärmbildsprofil.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>Skärmbildsprofilen %1 tillämpades, men bilden kan skilja sig från den den sparades med:</translation>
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
        <translation>Exporterat tidsintervall</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Markerat intervall:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Synligt intervall:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Hela inspelningen:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Kvalitetsförinställning för kodaren. Högre är större men ser bättre ut.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-video (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportera nu</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportera video</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Utdatavideofil</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Redigerad fil (som sparad)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Exportera den redigerade videon exakt som sparad: ursprunglig hastighet, inga uppspelningsfilter.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Det du hör (som uppspelat)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Exportera som du hör det, med aktuell uppspelningshastighet och filter. Bilden förblir synkroniserad.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoinställningar</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Utdataupplösning. Förinställningarna skalar till målhöjden och behåller källans bildförhållande.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Egen storlek:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Egen utdatastorlek. En storlek vars bildförhållande skiljer sig från källans får svarta kanter, sträcks aldrig.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Byt bredd och höjd (för lodrät video)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildfrekvens</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Samma som källan:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Behåll källvideons egen bildfrekvens.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Egen bildfrekvens:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Utdatabildfrekvens. Välj en förinställning eller skriv in en, även decimala frekvenser som 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Ta med ljudspår</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Mixa in det redigerade ljudet i den exporterade videon.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Ljudkodek för det inmixade spåret: AAC (förstörande, mindre fil) eller ALAC (förlustfri, större fil).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bithastighet:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Bithastighet för det inmixade AAC-ljudspåret (används inte för förlustfri ALAC).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportera videon nu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Öppna onlinehandboken för den här dialogen.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Samma som källan</translation>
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
        <translation>Egen…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (förstörande)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (förlustfri)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Ange en mapp för videoexport.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Det finns ingen öppen inspelning att exportera.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Den här sessionen har ingen video att exportera.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Ett fel uppstod vid export av videon: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Mycket hög</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Enheten är full</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen är för stor</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekas</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivskyddat filsystem</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten har överskridits</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller katalogen finns inte</translation>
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
        <translation>Konverterar från det avkodade ljudet, inte från %1 självt.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Konvertera format</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuellt:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Ändra till:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Samplingsfrekvens:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Bitdjup:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Kanalformat:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>ingen ändring</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bitdjup</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Konvertera till ett nytt dokument:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>videon</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>det andra ljudspåret</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>redigeringshistoriken</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Endast ljud – följande tas inte med: %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>notreglagen</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Filen %1 ändrades av ett annat program efter att den öppnades. Dess ljud kan inte längre läsas som det öppnades; dokumentet sparas inte så länge det läser den filen.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Öppna webblänk</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Genererar video</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Lägger till andra ljudspår</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Justerar ljudspår automatiskt</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Exporterar data</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i sekunder</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i minuter</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(%1 kvar)</translation>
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
        <translation>Läser ljudspår</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Justerar ljudspår</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbredd</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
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
        <translation>Filterparametrar</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Återställ bandbredder</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Återställ förstärkningar</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Reglageetiketter</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalor</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notsystem</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Markörer</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Textvisning</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Märk övertoner</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagram</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Harmoniska vokaler</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Statistikpanel</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG-visning</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zoomar tidsaxeln</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Zoomar frekvensaxeln</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Zoomar intensitetsomfånget</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Zoomar amplitudomfånget</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Zoomar vibratofrekvensens omfång</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Zoomar vibratoomfångets omfång</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Zoomar videon</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Ändrar antalet visade perioder</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Rullar i tiden</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Flyttar frekvensomfånget</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Flyttar intensitetsomfånget</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Flyttar amplitudomfånget</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Flyttar vibratofrekvensens omfång</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Flyttar vibratoomfångets omfång</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Flyttar videobilden</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Den här gesten har ingen effekt här</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tid</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvens</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensitet</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Vågrät svepning</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Lodrät svepning</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Svepning med två fingrar</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Vågrät nypning</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Lodrät nypning</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Diagonal nypning</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Nypning</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Endast vågrät svepning fungerar här</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Endast vågrät nypning fungerar här</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Endast lodrät svepning fungerar här</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Endast lodrät nypning fungerar här</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Zoomar %1 och %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – okomprimerad (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – förlustfri komprimering (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – förstörande komprimering (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – förstörande komprimering (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Ett fel uppstod när projektet sparades: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Fel vid sparande</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Ett fel uppstod när filen sparades: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Linjaler</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Medelspektrum</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Kortkommando för bildexport</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>FEL: det gick inte att skriva filen %1 (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>FEL: det gick inte att öppna filen %1 för skrivning.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Sluta redigera vokaler</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Vokaldiagrammets volym</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volym:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Flytta tecknen med musen.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagram</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG – förlustfri</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG – förstörande</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP – förstörande</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Infoga tystnad</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Aktivera videonedladdning</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Jag förstår och godkänner dessa villkor</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>När du öppnar webblänkar till medieinnehåll installerar och kör %3 automatiskt **YT-DLP**, ett externt kommandoradsprogram från %1. Verktyget gör det möjligt att ladda ned ljud- och videofiler från [webbplatser som stöds]%2.

Wendo Software är inte knutet till yt-dlp och lämnar inga utfästelser eller garantier om dess tillgänglighet, funktion, säkerhet eller tillförlitlighet. **För ditt skydd** körs yt-dlp i en isolerad miljö (sandlåda) med begränsad systemåtkomst.

**Genom att fortsätta bekräftar och godkänner du att:**

* Du använder programmet på egen risk, inklusive men inte begränsat till risk för skador på datorn, dataförlust eller säkerhetsintrång.

* Vissa videowebbplatser kan förbjuda nedladdning av innehåll i sina användarvillkor. Du tar fullt ansvar för att kontrollera och följa sådana villkor samt alla tillämpliga lagar i din jurisdiktion.

* Wendo Software ansvarar inte för några direkta, indirekta, tillfälliga, särskilda skador eller följdskador som uppstår genom din användning av yt-dlp eller nedladdat innehåll.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Ansvarsfriskrivning</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Förenklad kinesiska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionell kinesiska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Använd systemets språk</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Ingångsvolym för ”%1”: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Ingångsenhet</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Starta om nivåmätaren</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Linjeegenskaper – %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Välj färg…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Linjebredd:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Ange linjebredden i pixlar</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Välj färg för %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Lägg till andra ljudspår</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Ljudfiler (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Den här sessionen har redan ett andra ljudspår:

    %1

Om du lägger till %2 ersätts det, tillsammans med dess justering. Endast Ångra kan få tillbaka det.

Ersätta det andra spåret?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>Justeringen avbröts. Spåret lades till och börjar i början av tidslinjen; justera det igen eller använd Ångra för att ta bort det.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>Spåret kunde inte justeras automatiskt: de två inspelningarna verkar inte korrelera. Det lades till i början av tidslinjen. Använd Ångra för att ta bort det.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Den valda ljudfilen kunde inte läsas:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Stäng andra flikar</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Visa i Finder</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Inte tillräckligt med minne</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Inte tillräckligt med minne</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Fel vid öppning</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Filen kunde inte öppnas: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect-projekt (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Skärmbildsprofil (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Öppna ljud- eller videofil</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Öppna projekt</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Detta är inte ett Tonaspect-projekt (det har ingen project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Spara ändringar?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Vill du spara ändringarna i %1?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>Filer från en session som avslutades oväntat öppnades inte igen. Deras osparade inspelningar och ändringar flyttades till denna mapp:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Genomskinliga reglage</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Rita bakgrundslinjer</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Om %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>Bildexporten skapade följande fil:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportera bild</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>Bilden kunde inte exporteras.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportera video</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Utdatamappen kunde inte skapas.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfel</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Ett fel uppstod vid export av videon:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Dölj alla markörer</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Visa alla markörer</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>Ljudet kunde inte konverteras.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Konverterar filformat</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Laddar ned soundfont för pianouppspelning…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>Soundfonten kunde inte laddas ned, så pianouppspelningen är avstängd.&lt;br/&gt;Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvens:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Not:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Lägsta not</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Högsta not</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Profilväljare</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Antal notreglage</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Ingångsvolym</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Lägsta frekvens</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Högsta frekvens</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Utgångsvolym</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Avgränsare</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Mellanrum</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Ange antalet fasta notreglage som syns på skärmen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Välj profil</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Visat dynamikomfång (kontrast): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Dynamikomfångets topp (ljusstyrka): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Huvudvolym för all uppspelning: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>Profilen ”%1” tillämpades.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Videons rotationsvinkel</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Videoplacering</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Förbereder nedladdning…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>Den nedladdade videon kunde inte sparas i den valda mappen.

Kontrollera att mappen finns och att det finns tillräckligt med ledigt utrymme, och försök sedan igen.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Uppdaterar extern komponent…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Komponenten kunde inte laddas ned, så webblänkar kan inte öppnas.&lt;br/&gt;Kontrollera att &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; går att nå och försök igen.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Installerar en komponent som krävs för nedladdning…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Det gick inte att skapa mappen:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>Mappen är inte skrivbar:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>Filen finns redan och kan inte tas bort:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Kurvor</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Markörer</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Noter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ver&amp;ktyg</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;önster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Korttidsvy</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Långtidsvy</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notsystem</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Spektrumets intensitetsskala</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Spektrogrammets tidsskala</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Tidslinjens tidsskala</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Sekundär tidsskala</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvensskala</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagram</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Fil-/markörlista</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Amplitudskala</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Vågform</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Korttids ljud / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini-korttids-EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-historik</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vibratovy</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Färgförklaring</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Spektrogrammarkörer</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Tidslinjemarkörer</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Videofilmremsa</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Videovy</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Kopiera special</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Tjänster</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Göm %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Göm övriga</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Avsluta %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ver&amp;ktyg</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;önster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Återställ zoom</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>&amp;Öppna lokal fil…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Öppna &amp;webblänk…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Öppna &amp;projekt…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>&amp;Lägg till andra ljudspår…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Spara so&amp;m…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Spara &amp;alla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exportera lj&amp;ud…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>&amp;Exportera video…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportera &amp;bild…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>E&amp;xportera vy som video…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportera &amp;data…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>P&amp;rojektmedia…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lipp ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Ta bort markering</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort allt</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Beskär till markering</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Ma&amp;rkera allt</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Markera &amp;synligt intervall</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>&amp;Ange markering…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Återställ mark&amp;ering</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>&amp;Dra markerar</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>&amp;Normalisera volym…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Ersätt &amp;med tystnad</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>Infoga t&amp;ystnad…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>T&amp;ona in</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Tona &amp;ut</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Vänd baklänges</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Kom&amp;binera mono till stereo</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Dela stereo till mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Konvertera &amp;format…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Ö&amp;ppna ljudgenerator…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>&amp;Zooma till markering</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Zooma ut hel&amp;t</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>Tids&amp;linje</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Vågform</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>Vi&amp;deo</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>Kl&amp;aviatur</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>N&amp;otsystem</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Status&amp;fält</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Korttids ljud / &amp;EGG</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG-&amp;historik</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Fil-/&amp;markörlista</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Frekvensavklingningsgraf</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Vo&amp;kaldiagram</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Linjal-/filterlista</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Öv&amp;ningspanel</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>Ljud&amp;generator</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>F&amp;rekvensskala</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Spektrumets intensitetsskala</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Spektrogrammets tidsskala</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Tidslinjens tidsskala</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Sekundära tidsskalor</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Färgförklari&amp;ng</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Helskärm</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>&amp;Ange toppavstånd</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>&amp;Klipp kurvor</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Lägg till &amp;nytt frekvensfilter</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>Ta &amp;bort alla frekvensfilter</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Aktivera alla filter</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>&amp;Inaktivera alla filter</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Aktivera filter&amp;förhandsvisning i realtid</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>Tillämpa filter &amp;permanent</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>Behåll &amp;endast filtrerade frekvenser (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>&amp;Tysta filtrerade frekvenser (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>Skapa filter från &amp;medelspektrum</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>Använd &amp;rektangulära filter</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Använd &amp;formantfilter</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Visa filtrets svars&amp;kurva på spektrumet</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>S&amp;ynkronisera linjaler i alla fönster</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Ta bort alla &amp;linjaler</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>&amp;Visa linjal-/filterlista</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Lägg till markör</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Lägg till och redigera mar&amp;kör</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Lägg till tumme &amp;upp-markör</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Lägg till tumme &amp;ned-markör</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>&amp;Ange medelspektrum till markering</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Återställ &amp;medelspektrum</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>S&amp;ynkronisera medelspektrum med markering</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Gå till &amp;föregående markör</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Gå till &amp;nästa markör</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>&amp;Zooma till aktuell markör</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Visa au&amp;tomarkörer</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Visa p&amp;unktmarkörer</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Visa &amp;intervallmarkörer</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Visa markörer på spektro&amp;grammet</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Visa markörer på &amp;tidslinjen</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>Sl&amp;å ihop valda markörer</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>&amp;Ta bort markör</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>Avmarkera alla mark&amp;örer</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importera markörer från mappstruktur</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportera markörer</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Visa fil-/markörli&amp;sta</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Spela valda noter</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>Sluta s&amp;pela noter</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>&amp;Avmarkera alla noter</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>&amp;Visa notreglage</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>&amp;Markera alla notreglage</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>&amp;Fäst notreglage på skärmen</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Använ&amp;d verktyget för nottranskription</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>Infoga &amp;notreglage vid markering</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>Ta &amp;bort valda notreglage</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Fördela notreglage &amp;jämnt över markering</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>Sortera notreglage efter &amp;tonhöjd</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Byt &amp;undertonen mot grundtonen</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>&amp;Läs in notreglagelayout</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>Spa&amp;ra notreglagelayout</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>&amp;Importera notreglage från MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportera notreglage som MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>&amp;Spola till början</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pela</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>St&amp;oppa</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Spela &amp;in</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>Spola &amp;till slutet</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Spela in &amp;video</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>&amp;Loopa uppspelning</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Spela upp senaste ta&amp;gning</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>Spara &amp;profil…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Hantera profiler…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Anpassa verktygsfält…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>I&amp;nställningar…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Lägg &amp;ovanför varandra</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Lägg &amp;bredvid varandra</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Maximera aktuellt fönster</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>Fl&amp;ytta flik till andra panelen</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>&amp;Duplicera till andra fönstret</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>&amp;Stäng alla</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Stäng a&amp;lla utom aktiv</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hjälpavsnitt</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Visa &amp;snabbstartsguide</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Välj &amp;fönsterlayout</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Visa hjälp för styrplatte&amp;gester</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>&amp;Öppna exempelfil…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Skicka support&amp;begäran…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>&amp;Webbplats för teknisk support</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sök efter &amp;uppdateringar</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Fäst vid pianotoner</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Fäst vid spektrala toppar</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>Klaviaturen ställer in aktivt notreglage</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Linjär frekvensskala</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Logaritmisk frekvensskala</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Lodrätt spektrum</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Vågrätt spektrum</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Lodrätt spektrogram</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Vågrätt spektrogram</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Visa notnamn</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Visa frekvens</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Använd korsförtecken</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Rita genomskinligt</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Rita bakgrundslinjer</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Växla korttidsvy</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkter</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Enfärgad yta</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Färgad yta</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Staplade färger</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Växla fästning för markör och reglage</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Växla långtidsvy</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Zooma in aktuell vy</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Zooma ut aktuell vy</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analysatorinställningar</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Inställningar för analysvy</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Färgkartsinställningar</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Skalinställningar</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Reglageinställningar</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Infoga tystnad igen</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Centrera på hårkorset</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Växla språk</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Kortkommando för dataexport</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Infoga intervallmarkör</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Markörsökning</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Redigera aktuell markör</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Redigera markörfilens beskrivning</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Zooma till föregående markör</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Zooma till nästa markör</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Spola tillbaka en sida</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Spola tillbaka</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Spola framåt</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Spola framåt en sida</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Gå till filens början</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Gå till filens slut</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Höj ingångsvolymen</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Sänk ingångsvolymen</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Höj utgångsvolymen</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Sänk utgångsvolymen</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Växla normalisering av spektrum</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Stäng av analysvisning</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Visa endast spektrogram</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Visa endast spektrum</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Visa spektrogram och spektrum</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Spela ljudgeneratorn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Spela in ljudgeneratorn</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Lägg till noder i resonansbanan</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Ta bort nod i resonansbanan</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Återställ fönsterlayout</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Nästa fönster</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Föregående fönster</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Korttidsspektrum</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Utjämnat korttidsspektrum</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Långtidsmedelspektra</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Utjämnade medelspektra</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Grundtonhöjd</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Ofiltrerat spektrum</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Generatorresonanser</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Infoga ny linjal här</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Infoga frekvensfilter</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalisera spektrum</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Märk övertoner</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Visa textvisning</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Under spektrogrammet</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Dölj korttidsvy</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Medeltonhöjd</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektrala toppar</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Dölj långtidsvy</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Upprepa alla oktaver</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Visa notlinjer och klav</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Följ aktuell not</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Redigera grundtonsomfång</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Dölj notsystem</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Dölj klaviatur</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Använd lodräta skaletiketter</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Dölj intensitetsskala</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Dölj spektrogrammets tidsskala</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Dölj tidslinjens tidsskala</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Dölj sekundär tidsskala</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Ange frekvens</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Markera tidsintervall för detta reglage</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>&amp;Ta bort detta notreglage</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>&amp;Lås etikettformat</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Ta bort denna linjal</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Dölj frekvensskala</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Visa generatorresonanser</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Återställ resonanser till standard</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Ta bort alla noder i resonansbanan</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Visa övertonsmatris</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Visa harmoniska vokaler</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Logaritmisk skala</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Lås bildförhållande</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Redigera vokalpositioner</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Öppna alternativ för vokaldiagram…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Dölj vokaldiagram</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Kryssa alla markörer</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Öppna överordnad mapp</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Ta bort denna markör</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Ta bort poster för saknade filer</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Dölj fil-/markörlista</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Symmetrisk layout + linjär amplitud</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Symmetrisk layout + amplitud i decibel</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Skyline-layout + linjär amplitud</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Skyline-layout + amplitud i decibel</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Återställ amplitudzoom</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Dölj amplitudskala</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Visa stereokanaler som separata spår</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Denna kanal är ljud</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Denna kanal är EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Dölj detta spår</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Justera spårförskjutningar</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Visa alla dolda spår</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Ta bort tillagt ljudspår</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Videofilmremsa</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Dölj vågform</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Tidslinjens amplitudskala</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Dölj tidslinje</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Visa ljud</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Visa ljudderivata</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Visa EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Visa EGG-derivata</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Visa EGG-tangent vid dEGG max</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>CQ-metod: använd dEGG-toppar</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Visa mini-korttids-EGG</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Dölj korttids ljud / EGG</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Starta om morfanimering</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Dölj mini-korttids-EGG</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Visa EGG-wavegram</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Visa dEGG-wavegram</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Visa kontaktkvot</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Visa slutning / dEGG max</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Visa öppning / dEGG min</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Dölj EGG-historik</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Visa frekvens</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Visa omfång</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Visa enskilda cykler</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Dölj vibratovy</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Dölj färgförklaring</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Dölj spektrogrammarkörer</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Dölj tidslinjemarkörer</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Dölj videofilmremsa</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Direktförhandsvisning</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Maximera video</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotera åt höger</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spegelvänd bild</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Återställ orientering</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Anpassa ram till video</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Stega bakåt</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Stega framåt</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Hoppa 10 sekunder bakåt</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Hoppa 10 sekunder framåt</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Videofilmremsor</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Dölj videovy</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Kopiera linjaler</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Kopiera filter</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Kopiera reglage</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Kopiera alla frekvensobjekt</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Kopiera markörer</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Kopiera alla överlagringsobjekt</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Kopiera endast ljud</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Spara so&amp;m…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Spara a&amp;lla</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exportera lj&amp;ud…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exportera &amp;video…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportera &amp;bild…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exportera vy som video…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportera &amp;data…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Ta bort markering</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort allt</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Beskär till markering</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Markera a&amp;llt</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Status&amp;fält</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Helskärm</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importera markörer från mappstruktur</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportera markörer</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>I&amp;mportera notreglage från MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportera notreglage som MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pela</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppa</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Anpassa verktygsfält…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Inställningar…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sök efter &amp;uppdateringar</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Visa i Finder</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Skapa en ny inspelning.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Öppna en befintlig ljudfil.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Öppna en mediefil från en webblänk.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Öppna ett sparat projekt.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Läs in en andra inspelning av samma tagning och justera den mot denna. Ersätter det andra spåret om det redan finns ett.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Spara den aktuella inspelningen.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Spara den aktuella inspelningen med ett nytt namn.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Spara alla ändrade inspelningar.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Stäng den aktuella filen.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Exportera ljudet från inspelningen eller markeringen till en fil.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Exportera videon med det redigerade ljudet till en fil.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Spara den aktuella vyn som en bildfil.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Exportera vyn som en videofil.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Exportera valda analysdata till ett kalkylark.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Visa mediefilerna som sessionen använder och var de lagras.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Avsluta programmet (frågar om osparade filer ska sparas).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Ångra den senaste åtgärden.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Gör om den senast ångrade åtgärden.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Klipp ut markeringen och kopiera den till urklipp.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Kopiera markeringen till urklipp.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Infoga urklippets innehåll vid aktuell position.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Ta bort den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Ta bort allt innehåll i inspelningen.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Behåll endast den markerade delen av inspelningen.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Markera hela inspelningen.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Markera tidsintervallet som just nu syns på skärmen.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Ange exakta start- och sluttider för markeringen.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Rensa den aktuella markeringen.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>När detta är markerat anger dragning markeringen i stället för att flytta markören.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Justera volymnivåerna för att optimera dynamikomfånget.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Ersätt det markerade ljudet med tystnad.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Infoga en period av tystnad vid markörens position.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Öka volymen gradvis över markeringen.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Minska volymen gradvis över markeringen.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Vänd det markerade ljudet så att det spelas baklänges.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Kombinera två monofiler till en stereofil.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Skapa separata filer för vänster och höger kanal.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Konvertera ljudet till en annan samplingsfrekvens, ett annat bitdjup eller antal kanaler, som ett nytt dokument.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Öppna ljudgeneratorn.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Öka förstoringen centrerat på markörens position.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Minska förstoringen centrerat på markörens position.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Anpassa vyn så att hela markeringen visas.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Zooma ut så att hela inspelningen visas.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Visa eller dölj tidslinjen.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Visa eller dölj vågformen.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Visa eller dölj videovyn.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Visa eller dölj klaviaturen.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Visa eller dölj notsystemet.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Visa eller dölj statusfältet.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Visa eller dölj vibratovyn.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Visa eller dölj vyn för korttids ljud / EGG.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Visa eller dölj EGG-historiken.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Visa eller dölj fil-/markörlistan.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Visa eller dölj frekvensavklingningsgrafen.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Visa eller dölj vokaldiagrammet.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Visa eller dölj statistikpanelen.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Visa eller dölj linjal-/filterlistan.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Visa eller dölj övningspanelen.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Visa eller dölj ljudgeneratorn.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Visa eller dölj frekvensskalan.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Visa eller dölj spektrumets intensitetsskala.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Visa eller dölj spektrogrammets tidsskala.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Visa eller dölj tidslinjens tidsskala.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Visa eller dölj tidsskalorna för vågformen, EGG-historiken och vibratovyn.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Visa eller dölj spektrogrammets färgförklaring.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Slå på eller av helskärm.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Ange avstånden mellan kurvornas toppar.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Klipp kurvorna vid den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Lägg till ett nytt frekvensfilter.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Ta bort alla frekvensfilter.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Aktivera alla frekvensfilter.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Inaktivera alla frekvensfilter.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Förhandsgranska filtrens effekt i realtid under uppspelning.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Tillämpa filtren permanent på ljudet.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Behåll endast frekvenserna i de filtrerade områdena och tysta allt annat.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Tysta frekvenserna i de filtrerade områdena och behåll allt annat.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Skapa frekvensfilter från medelspektrumet.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Använd skarpkantade, rektangulära filterformer.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Använd mjukkantade, formantliknande filterformer.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Visa de aktuella filtrens frekvenssvar på spektrumet.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Synkronisera linjalernas positioner i alla fönster.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Ta bort alla linjaler.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Lägg till en markör vid aktuell position.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Lägg till en markör och öppna den för redigering.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Lägg till en tumme upp-markör.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Lägg till en tumme ned-markör.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Använd den aktuella markeringen som referens för medelspektrumet.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Återställ referensen för medelspektrumet.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Håll medelspektrumet synkroniserat med den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Gå till föregående markör.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Gå till nästa markör.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Zooma till den aktuella markören.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Visa eller dölj automarkörerna som skapas för varje inspelat segment.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Visa eller dölj punktmarkörerna.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Visa eller dölj intervallmarkörerna.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Visa markörer av alla typer.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Visa markörerna på spektrogrammet.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Visa markörerna på tidslinjen.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Slå ihop de valda markörerna till en.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Ta bort de valda markörerna.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Avmarkera alla markörer och ta bort deras överlagringar från spektrumet.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importera mediefilerna i en mapp och dess undermappar.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Spara markörerna i en textfil.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Spela alla valda notreglage och pianotangenter.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Sluta spela de valda noterna.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Avmarkera alla noter på klaviaturen och alla notreglage.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Visa eller dölj notreglagen.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Markera alla notreglage.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Fäst notreglagen på skärmen i stället för att placera dem på tidslinjen.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Aktivera verktyget för nottranskription.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Skapa ett notreglage vid markörens position eller över markeringen.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Ta bort de valda notreglagen.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Ge de valda notreglagen samma bredd över markeringen.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Sortera de valda notreglagen efter tonhöjd.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Gör den lägsta undertonen till ny grundton.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Läs in en sparad notreglagelayout.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Spara den aktuella notreglagelayouten.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importera noterna i en MIDI-fil som en notreglagelayout.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Exportera notreglagelayouten som MIDI-noter.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Gå till början av markeringen eller inspelningen.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Starta uppspelning av den aktuella inspelningen.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Stoppa inspelning och uppspelning.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Starta inspelning och analys.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Gå till slutet av markeringen eller inspelningen.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Spela in video från kameran tillsammans med ljudet.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Upprepa uppspelningen av markeringen kontinuerligt.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Spela upp det senast inspelade segmentet igen.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Spara de aktuella inställningarna som en namngiven profil.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Ordna och redigera de sparade profilerna.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Välj vilka knappar som visas i verktygsfälten.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Öppna inställningarna.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Ordna fönstren i vågräta rader.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Ordna fönstren i lodräta kolumner.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Maximera det aktiva fönstret.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Flytta den aktuella fliken till den andra fönsterpanelen.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Öppna markeringen i ett nytt fönster för jämförelse.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Stäng alla öppna filer.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Stäng alla filer utom den aktuella.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Öppna hjälpavsnitten.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Visa snabbstartsguiden.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Välj mellan gränssnittslayouter.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Visa en guide på skärmen vid nypning eller svepning på styrplattan.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Redigera översättningen av användargränssnittet.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Läs in översättningen för aktuellt språk igen.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Öppna en exempelinspelning.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Skicka en supportbegäran med diagnostikdata.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Besök webbplatsen för teknisk support.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Sök efter programuppdateringar.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Visa programversion och licensinformation.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Fäst markören och notreglagen vid tempererade toner.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Fäst markören och notreglagen vid spektrala toppar.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Ett tryck på en pianotangent anger frekvensen för det aktiva notreglaget.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Använd en linjär frekvensskala.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Använd en logaritmisk frekvensskala.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Visa spektrumet med lodrät frekvensaxel.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Visa spektrumet med vågrät frekvensaxel.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Visa spektrogrammet med lodrät frekvensaxel.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Visa spektrogrammet med vågrät frekvensaxel.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Märk notreglagen med deras notnamn.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Märk notreglagen med deras frekvens.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Använd korsförtecken (♯) i stället för b-förtecken (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Rita notreglagen genomskinligt.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Rita linjerna för de tempererade tonerna i bakgrunden.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Visa eller dölj korttidsvyn.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Rita spektrumet som punkter.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Rita spektrumet som en linje.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Rita spektrumet som en enfärgad yta.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Rita spektrumet som en färgad yta.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Rita spektrumet som staplade färger.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Slå på eller av fästningen av markören och notreglagen.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Visa eller dölj långtidsvyn.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Sök bland markörer och filer.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Zooma in vyn eller skalan under pekaren.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Zooma ut vyn eller skalan under pekaren.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Öppna ljudinställningarna.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Öppna enhetsinställningarna.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Öppna analysatorinställningarna.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Öppna inställningarna för analysvyn.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Öppna färgkartsinställningarna.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Öppna skalinställningarna.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Öppna reglageinställningarna.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Infoga tystnad med standardlängd vid markörens position.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Rulla vyn så att markören hamnar i mitten.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Växla mellan engelska och det valda språket.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Exportera analysdata med inställningarna från den senaste dataexporten.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Lägg till en intervallmarkör för den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Redigera texten för den aktuella markören.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Redigera inspelningens filbeskrivning.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Zooma till föregående markör.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Zooma till nästa markör.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Flytta en skärm bakåt.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Flytta markören bakåt.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Flytta markören framåt.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Flytta en skärm framåt.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Flytta markören till inspelningens början.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Flytta markören till inspelningens slut.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Höj ingångsvolymen.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Sänk ingångsvolymen.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Höj utgångsvolymen.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Sänk utgångsvolymen.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Skala spektrumet så att dess starkaste punkt når toppen.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Dölj spektrogrammet och spektrumet.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Visa endast spektrogrammet.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Visa endast spektrumet.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Visa spektrogrammet och spektrumet sida vid sida.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Läs in denna inställningsprofil.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Spela ljudgeneratorn.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Stoppa ljudgeneratorn.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Spela in ljudgeneratorns utdata, inklusive klaviaturen, notreglagen och vokaldiagrammet.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Lägg till noder i resonansbanan.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Ta bort den valda noden i resonansbanan.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Återställ standardlayouten för fönster.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Växla till nästa fönster.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Växla till föregående fönster.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Visa spektrumet vid markörens position.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Visa en utjämnad version av spektrumet vid markörens position.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Visa medelspektrumet för markeringen och de kryssade markörerna.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Visa utjämnade versioner av medelspektra.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Visa grundtonhöjden på spektrumet.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Visa det ofiltrerade spektrumet bakom det filtrerade.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Visa ljudgeneratorns resonanskurva på spektrumet.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Infoga en frekvenslinjal vid denna position.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Infoga ett frekvensfilter vid denna position.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Märk övertonerna i spektrumet.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Visa numeriska värden vid markörens position.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Visa klaviaturen bredvid spektrumet.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Visa notsystemet bredvid spektrumet.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Visa spektrumet med vågrät frekvensaxel under spektrogrammet i stället för bredvid.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Dölj korttidsvyn.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Visa spektrogrammet.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Visa den detekterade grundfrekvensen på spektrogrammet.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Visa medelgrundfrekvensen över tid.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Visa spektrala toppar på spektrogrammet.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Visa ljudgeneratorns resonanser på spektrogrammet.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Dölj långtidsvyn.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Visa notomfången i alla oktaver.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Visa notlinjerna och klaven.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Markera noten för den detekterade grundtonhöjden.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Redigera grundfrekvensomfången.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Dölj notsystemet.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Dölj klaviaturen.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Rotera skaletiketterna lodrätt.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Dölj spektrumets intensitetsskala.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Dölj spektrogrammets tidsskala.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Dölj tidslinjens tidsskala.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Dölj de sekundära tidsskalorna.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Ange frekvensen för detta notreglage.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Markera tidsintervallet för detta notreglage.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Ta bort detta notreglage.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Behåll det aktuella etikettformatet för detta notreglage.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Ta bort denna linjal.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Dölj frekvensskalan.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Visa ljudgeneratorns resonanskurva.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Återställ resonanserna till standard.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Ta bort alla noder i resonansbanan.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Visa eller dölj övertonsmatrisen.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Visa eller dölj de harmoniska vokalerna.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Använd en logaritmisk frekvensskala i vokaldiagrammet.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Behåll vokaldiagrammets bildförhållande när fönstrets storlek ändras.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Återställ vokaldiagrammets zoom.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Redigera vokalernas positioner i diagrammet.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Redigera frekvensomfången och övriga inställningar för vokaldiagrammet.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Dölj vokaldiagrammet.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Kryssa alla markörer för jämförelse.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Öppna mappen som innehåller denna fil.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Ta bort denna markör.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Ta bort listposterna vars filer inte längre finns.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Dölj fil-/markörlistan.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Infoga en amplitudlinjal vid denna position.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Rita vågformen symmetriskt med linjär amplitudskala.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Rita vågformen symmetriskt med amplitudskala i decibel.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Rita vågformen som skyline med linjär amplitudskala.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Rita vågformen som skyline med amplitudskala i decibel.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Återställ amplitudzoomen.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Dölj amplitudskalan.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Visa vänster och höger kanal som separata spår.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Markera kanalen i detta fält som ljudsignal. Sparas med filen.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Markera kanalen i detta fält som EGG-signal. Sparas med filen.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Dölj detta spår.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Flytta spåren i tid i förhållande till varandra.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Visa alla dolda spår.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Ta bort det tillagda ljudspåret från sessionen.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Visa videons bildrutor som små bilder under vågformen.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Dölj vågformen.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Visa eller dölj tidslinjens amplitudskala.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Visa videons bildrutor som små bilder under tidslinjen.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Dölj tidslinjen.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Visa ljudvågformen.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Visa derivatan av ljudvågformen.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Visa EGG-signalen.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Visa derivatan av EGG-signalen (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Visa tangenten till EGG-signalen vid dEGG-maximum.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Beräkna kontaktkvoten från dEGG-topparna.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Visa eller dölj mini-korttids-EGG.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Dölj vyn för korttids ljud / EGG.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Starta om morfanimeringen.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Dölj mini-korttids-EGG.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Visa EGG-signalen som ett wavegram.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Visa dEGG-signalen som ett wavegram.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Visa kontaktkvoten över tid.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Visa de högsta slutningshastigheterna över tid.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Visa de högsta öppningshastigheterna över tid.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Dölj EGG-historiken.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Visa vibratofrekvensen.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Visa vibratoomfånget.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Visa de enskilda vibratocyklerna.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Dölj vibratovyn.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Dölj färgförklaringen.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Dölj markörerna på spektrogrammet.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Dölj markörerna på tidslinjen.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Dölj videofilmremsan under vågformen.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Dölj videofilmremsan under tidslinjen.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Visa kamerans livebild i videovyn utan att spela in.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Visa endast videon, så att den fyller hela analysområdet.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Rotera videon 90 grader moturs.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Rotera videon 90 grader medurs.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Spegelvänd videon vågrätt. Den inspelade filen ändras inte.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Ångra rotation och spegelvändning av videon.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Återställ videons zoom.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Ändra ramens storlek till videons storlek.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Stega en bildruta bakåt.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Stega en bildruta framåt.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Hoppa 10 sekunder bakåt.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Hoppa 10 sekunder framåt.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Visa videons bildrutor som små bilder under vågformen och tidslinjen.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Dölj videovyn.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Kopiera linjalerna till urklipp.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Kopiera frekvensfiltren till urklipp.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Kopiera notreglagen till urklipp.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Kopiera alla linjaler, frekvensfilter och notreglage till urklipp.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Kopiera markörerna till urklipp.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Kopiera alla överlagringsobjekt till urklipp.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Kopiera endast markeringens ljud, utan markörer, reglage eller video.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Poster för filer som inte längre finns på disken</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Poster som inte öppnats på över</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Behåll poster som har markörer eller anteckningar</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Rensa markörhistorik</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dagar</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dagar</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 månader</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 år</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 år</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 år</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>Markörhistoriken innehåller &lt;b&gt;%1&lt;/b&gt; filer (%2 med markörer eller anteckningar) och använder &lt;b&gt;%3&lt;/b&gt; på disken.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Välj vad som ska tas bort och klicka sedan på &lt;b&gt;Beräkna&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Inga poster matchar, så det finns inget att ta bort.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>Tar bort &lt;b&gt;%1&lt;/b&gt; av %2 poster.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>Ta bort %1 poster från markörhistoriken?

Deras markörer och anteckningar tas bort permanent. Detta kan inte ångras.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>Tog bort %1 poster.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>Frigjorde %1.</translation>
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
        <translation>Akustisk flygel</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Ljust akustiskt piano</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrisk flygel</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Honky tonk-piano</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Elpiano 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Elpiano 2</translation>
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
        <translation>Kromatisk slagverk</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Klockspel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Speldosa</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylofon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Rörklockor</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbräde</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orglar</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Drawbar-orgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussiv orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kyrkorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Tramporgel</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Dragspel</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Munspel</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tangodragspel</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Gitarrer</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Akustisk gitarr (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Akustisk gitarr (stål)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Elgitarr (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Elgitarr (ren)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Elgitarr (dämpad)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Överstyrd gitarr</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Distgitarr</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarrflageoletter</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Basar</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustisk bas</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Elbas (fingrar)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Elbas (plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bandlös bas</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slapbas 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slapbas 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Syntbas 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Syntbas 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Stråkar</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Fiol</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Altfiol</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabas</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Stråkar tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Stråkar pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orkesterharpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pukor</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Stråkensemble 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Stråkensemble 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Syntstråkar 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Syntstråkar 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Kör ”aah”</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Röst ”ooh”</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Syntröst</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orkesterslag</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Bleckblås</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombon</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Dämpad trumpet</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Valthorn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blecksektion</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Syntbleck 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Syntbleck 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Rörblad</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransax</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsax</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsax</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Barytonsax</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Engelskt horn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinett</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Pipor</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolaflöjt</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flöjt</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöjt</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöjt</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Blåst flaska</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Visselpipa</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Syntlead</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (fyrkant)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (sågtand)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (röst)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (kvinter)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (bas+lead)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Syntpad</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (varm)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (kör)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (stråk)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallisk)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (svep)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Synteffekter</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (regn)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (soundtrack)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (kristall)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosfär)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (ljusstyrka)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (troll)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (ekon)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (sci-fi)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Etniskt</translation>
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
        <translation>Säckpipa</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Folkfiol</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Slagverk</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Pingla</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steeldrum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Träblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taikotrumma</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodisk tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synttrumma</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Baklänges cymbal</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Ljudeffekter</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarrbandsljud</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Andningsljud</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Havsstrand</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Fågelkvitter</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonsignal</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applåder</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Skott</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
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
        <translation>Dragning anger markeringen. Avmarkerat: dragning flyttar markören, och du håller ned %1 för att markera.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Visa hårkorset i varje vy under musen. Avmarkerat: endast i korttidsvyn och på skalorna.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Visa en lodrät linje genom markörens tidsposition när hårkorset syns.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Visa en vågrät linje genom markörens frekvens när hårkorset syns.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Visa en vågrät linje genom markörens intensitetsvärde på intensitetsaxlar som spektrumet.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Markera tidsintervallet för spektrum- och tonhöjdsfönstren kring tidsmarkören.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Visa spektrumet vid musens position när den hålls över spektrogrammet.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Håll medelspektrumet synkroniserat med den aktuella markeringen.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Pekare och markering</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Pekarläge</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Dragning markerar</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Visa alltid hårkorset</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(visa hårkors när du pekar)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linje för tidsmarkör</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Linje för frekvensmarkör</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Linje för intensitetsmarkör</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Tidsintervall på hårkorset</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Aktivera hovringsspektrum</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(visa spektrum vid musens position)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Långtidsmedelspektrum</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Synkronisera medelspektrum med markering</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Tangentmodifierare</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Klicka + dra</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Hjul</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(ingen modifierare)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zooma primär axel</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zooma tidslinje</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Långsammare pekare för mer precision</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rulla</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Omvänd fästning</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Zooma frekvensaxel</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>läs mer</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(när av, håll ned %1 för att markera)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Ange markering</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Ange uppspelningsposition</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Ange markering (alltid)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Navigeringsinställningar</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Pekare och markering</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Styrplatta</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>Sök efter ny version</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Kontrollerar om en ny version finns,&lt;br/&gt;vänta…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Du har redan den senaste versionen (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Besök %1 för att söka efter en ny version manuellt.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Ett problem uppstod när en ny version söktes.
Kontrollera internetanslutningen och försök igen.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normaliserar tidsintervallet %1 till %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(starkast)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(svagast)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalisera</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Normaliserar tidsintervall</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Aktuellt maximum:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normalisera maximal amplitud till:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normalisera stereokanalerna oberoende</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Vänster: %1 dB, höger: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>EGG-kanalen normaliseras alltid separat.</translation>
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
        <translation>steg/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Öppna onlinehandboken för den här dialogen.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Klistra in länken till en webbsida med ljud eller video.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>Kontrollerar URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>URL:en kunde inte öppnas</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Logga in på webbplatsen i Firefox eller Safari och klistra sedan in länken igen.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Webbplatsen kräver inloggning.

Logga in i Firefox eller Safari och försök sedan igen.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Webbplatsen nekade begäran. Försök igen, eller logga in i Firefox eller Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Webbplatsen vägrade lämna ut mediet.

Försök med samma länk igen. Om det fortsätter att misslyckas, logga in på webbplatsen i Firefox eller Safari och klistra sedan in länken igen.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Webbplatsen kunde inte nås. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Webbplatsen kunde inte nås.

Kontrollera att datorn är ansluten till internet och försök sedan igen.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Den här videon är inte tillgänglig i ditt land.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>Leverantören gör inte den här videon tillgänglig i ditt land.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Den här videon är inte tillgänglig. Den kan vara privat, borttagen eller begränsad.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Den här videon är inte tillgänglig.

Den kan vara privat, ha tagits bort eller vara begränsad till vissa tittare.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>Det valda formatet erbjuds inte längre. Klistra in länken igen.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>Det valda formatet erbjuds inte längre av webbplatsen.

Klistra in länken igen för att läsa in listan över tillgängliga format på nytt.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Webbplatsen kunde inte läsas. Försök igen senare.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Webbplatsen använder ett skydd som inte kunde hanteras.

Detta löser sig oftast inom några dagar, när nedladdningskomponenten uppdateras. Detaljer skrevs till loggfilen.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Den här länken stöds inte.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Den här länken stöds inte.

Kontrollera att den pekar direkt på en sida med ljud- eller videoinnehåll.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Länken är en spellista eller kanal. Använd en länk till en enskild video.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Länken pekar på en spellista eller kanal, inte en enskild video.

Öppna videon i webbläsaren och använd dess egen länk.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>Det tog för lång tid att läsa länken. Försök igen.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>Det tog för lång tid att läsa länken.

Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>Den valda videon kunde inte laddas ned.

Prova ett annat format eller en annan länk. Tekniska detaljer har skrivits till loggfilen.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>inget – ladda endast ned ljud</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>Urklipp innehåller ingen webblänk.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>Filer kan inte sparas i denna mapp:
%1

Välj en annan mapp.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Öppna webblänk</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Videolänk (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Klistra in länk</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Spara i lokal mapp:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Ljud:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>Jag har läst &lt;a href=&quot;#disclaimer&quot;&gt;ansvarsfriskrivningen&lt;/a&gt; om att öppna videolänkar.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Filändelse</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Ljudkodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Videokodek</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (med ljud)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Utgångsenhet</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument för klaviaturens och notreglagens grundtoner: ett MIDI-instrument eller sinusvågsgeneratorn (första posten).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument för notreglagens övertoner och undertoner: ett MIDI-instrument eller sinusvågsgeneratorn (första posten).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Upprepa den aktuella markeringen eller filen i en slinga under uppspelning.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Ange uppspelningshastighet</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Återställ uppspelningshastighet</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Behåll tonhöjden när uppspelningshastigheten ändras.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Utgångsenhet för uppspelning och sinusvågsgeneratorn.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Testa ljuduppspelning</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>MIDI-enhet som spelar klaviaturens instrument.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Testa MIDI-uppspelning</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Välj ett externt MIDI-klaviatur för att styra pianotangenterna.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Volym för liveuppspelning av vokaldiagram och ljudgenerator: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Huvudvolym för all uppspelning: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Volym för klaviaturens och notreglagens grundtoner: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Volym för övertoner och undertoner: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Volym för uppspelning av inspelat innehåll: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Uppspelningsinställningar</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Klaviaturinstrument:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Övertonsinstrument:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Inspelning:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Vokaldiagram / generator:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Huvudvolym:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Loopa uppspelning</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Uppspelningshastighet:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Använd tonhöjdskompensation</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Ljudutgångsenhet:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI-utgångsenhet:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI-ingångsenhet:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Hastighet 2× (snabb)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Normal hastighet (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Hastighet 0,5× (långsam)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Använd tonhöjdskompensation</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Senaste egna hastighet (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Ange ett nytt profilnamn, eller välj en befintlig profil för att skriva över den.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Kryssa för inställningarna som ska lagras i profilen.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Profilinställningar</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Välj profil från en lista med befintliga.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Gör den aktuella profilen skrivskyddad så att den inte kan ändras.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Namnet på den valda profilen.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Ange en kategori, eller behåll standardkategorin för profilens inställningar.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Ange en beskrivning av profilen.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Ange ett kortkommando som aktiverar profilen.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alla</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inget</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Inställningarna från profilen ”%1” tillämpades.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Profilen tillämpad</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profilen sparad</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>De aktuella inställningarna sparades i profilen
”%1”.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importera fil</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Profilen importerad</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Profilen importerades
”%1”.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importera profil</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Filen %1 kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportera fil</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Profilen ”%1” skrevs till filen
”%2”.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Profilen exporterad</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportprofil</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profiler:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Tillämpa den valda profilen, som när den väljs i verktygsfältet.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Skapa ny</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Skapa ny profil.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Byt namn / kopiera</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Byt namn på den aktuella profilen, eller spara en kopia under ett nytt namn.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Ta bort den aktuella profilen.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Nytt profilnamn:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Kortkommando:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Rensa tangent</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Ta bort det tilldelade kortkommandot.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Innehåll att lagra:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importera en profil från en fil.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Exportera den aktuella profilen till en fil.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Kryssa:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Spara profil</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Spara de valda programinställningarna i den aktuella profilen.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Projektmedia</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lagring:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Mediefiler</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Medieinformation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiera sökväg</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Justera spårförskjutningar…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Öppnar förskjutningsredigeraren med den valda filens ström kryssad.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>%1 kanaler</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bitar</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bitar flyttal</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bitar flyttal</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bitar</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Externa filer</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Filer i projektet</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Tillfälliga sessionsfiler</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Arbetskopior</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Saknade filer</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Används där de ligger. Att flytta eller ta bort en av dem förstör sessionen.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Lagras i projektet och kopieras med det.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Lagras i %1 och kopieras med det.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Skapade av sessionen och tas bort när den stängs. Att spara som projekt behåller deras innehåll.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Konverterat ljud som analysatorn läser. Hanteras under Inställningar &gt; Avancerade inställningar &gt; Cachemapp.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Sessionen hänvisar fortfarande till dem, men de finns inte längre på den sökvägen.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>inte sparad än</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>projektpaket</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>mediefil</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>ändrad</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>oförändrad</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>sparas som projekt</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>spåret läser %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 sampel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Börjar vid</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>Analysatorn läser filen via en avkodad kopia i konverteringscachen.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>Filen som sessionen öppnades från.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Var denna ström börjar på tidslinjen. Negativa värden klipper bort dess början.</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 bps</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Konverterar ljudformat…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Konverterar ljudfil</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Lägger till ljudspår</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Behållare</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Total bithastighet</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildfrekvens</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Pixelformat</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Genererar testfilen</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Läser in testfilen</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Sparar ljudfilen</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Tidtar FFT med enkel precision</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Tidtar FFT med dubbel precision</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Beräknar om tonhöjdskurvan från minnet, %1 av %2 trådar</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Beräknar om tonhöjdskurvan från filen, %1 av %2 trådar</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Tidtar vektoroperationer</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Tidtar slumptalsgeneratorer</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Inställningsprofiler</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Bekräfta borttagning</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Ta bort ”%1”?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Spara profil</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Öppna onlinehandboken för den här dialogen.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Redigera vokaldiagram</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Webbplatsen nekade begäran – försöker igen…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>okategoriserad</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tid (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Tid (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Tid (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvens (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensitet (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Första resonansfrekvens</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Andra resonansfrekvens</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tid (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Kontaktkvot</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>EGG-periodtid</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>dEGG-periodtid</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Vibratofrekvens (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Vibratoomfång (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Avstånd (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Sant</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falskt</translation>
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
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Familj</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Punktstorlek</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Fet</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Egenskap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>Inspelningen stoppades: disken är full</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>Inspelningen stoppades: indataenheten eller dess ljudserver slutade fungera</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>ingen kamera är tillgänglig</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>kameran kunde inte startas</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>Kameratagningen kunde inte sparas, så ingen video lades till. Din ljudinspelning sparades.

Kontrollera att kameran är tillgänglig och inte används av ett annat program, och försök sedan igen. Detaljer skrevs till loggen.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>Videoinspelningen kunde inte startas: %1. Din ljudinspelning sparades.

Kontrollera att kameran är ansluten, tillåten för detta program och inte används av ett annat, eller stäng av videoinspelning. Detaljer skrevs till loggen.</translation>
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
        <translation>vänster stereokanal</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>höger stereokanal</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Ljud vänster; EGG höger</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG vänster; ljud höger</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitar</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bitar</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bitar flyttal</translation>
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
        <translation>Visning %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>mixad stereo</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 timmar och %2 minuter</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 timme och %1 minuter</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuter</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 kvar (%3)</translation>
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
        <translation>Välj ljudlinjen som analysatorns ingång spelas in från.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>Enhetsingången som blir inspelningens första kanal.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Ingångskänslighet. Ställ in den så att nivåmätaren når högt men aldrig klipper.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Samplingsfrekvens = mätbart frekvensomfång&lt;/b&gt;&lt;br/&gt;Sampel per sekund från inspelningskällan. En digital inspelning kan inte mäta frekvenser över halva samplingsfrekvensen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Kanalformat för inspelning&lt;/b&gt;&lt;br/&gt;Spela in i mono eller stereo, eller i mono från vänster eller höger kanal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Antal bitar per sampel&lt;/b&gt;&lt;br/&gt;16 bitar är standard-cd-kvalitet och räcker för analys. 24 eller 32 bitar för redigering, förstärkning eller mycket stort dynamikomfång.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Visat kanalformat&lt;/b&gt;&lt;br/&gt;Hur inspelningen visas: en kanal, båda kanalerna mixade, eller ljud och EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Mapp för nya inspelningar. Se till att den har tillräckligt med ledigt utrymme.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Klicka för att välja tillfällig mapp.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Kanaler %1–%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Spela in %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Ingångsvolym för inspelning: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Välj tillfällig mapp</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>Den valda tillfälliga mappen ”%1” finns inte.
Vill du skapa den?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Inspelningsinställningar</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>Mappen ”%1” kunde inte skapas. Välj en annan mapp.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Ingångsenhet:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Första kanal:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Inspelningsvolym:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Aktivera ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Spela upp ingången under inspelning</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Standardinställningar för nya inspelningar</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Samplingsfrekvens:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanaler:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Samplestorlek:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Inställningar som används just nu</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Tillfällig mapp:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Inspelningsinställningar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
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
        <translation>Tillåta ett oidentifierat program att styra %1?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>Tillåta ”%1”, startat av ”%2”, att styra %3?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>Tillåta ”%1” att styra %2?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Det skulle då kunna göra allt du kan göra i %1, inklusive att spela in från mikrofonen och öppna och spara filer. Tillåt endast program du litar på, till exempel din AI-assistent.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Tillåt inte</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Ta bort post i fil-/markörlistan</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Vad vill du göra med den här filen?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Ta endast bort listposten</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Ta bort filen från disken</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Ljudinspelningar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Videoklipp, vissa med ljudspår</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Inspelningar med en elektroglottografkanal (EGG), de flesta även med en ljudkanal</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Inställningsprofiler som motsvarar uppsättningen som en handledning använder</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Inspelningarna bakom figurerna i boken Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Genererat</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Genererat på den här datorn – ingen nedladdning</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Referensvideo för klockdrift…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Generera en tidsreferens för att mäta drift mellan inspelningsenheter</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Exempelbibliotek</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Återställ original</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Lägger tillbaka bibliotekets version. Din ändrade kopia flyttas till %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papperskorgen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Ändrad sedan nedladdningen. ”Återställ original” lägger tillbaka bibliotekets version.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdad</translation>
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
            <numerusform>%n exempel</numerusform>
            <numerusform>%n exempel</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>”%1” är öppen. Stäng den först och återställ sedan originalet.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Din kopia av ”%1” kunde inte flyttas till %2, så den lämnades som den är.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Laddar ned exemplet ”%1”…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>Exemplet ”%1” kunde inte laddas ned.&lt;br/&gt;Kontrollera internetanslutningen och försök igen.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Skriv programinställningar till profil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Spara profil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Profilnamn:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profilinställningar</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Typer av inställningar att lagra i profilen:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Avancerade profilinställningar…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Redigera och spara en profil med ett mer avancerat gränssnitt.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Användarprofil</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Namnkonflikt för profil</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>En skrivskyddad profil med namnet ”%1” finns redan. Din profil sparas som ”%2”.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profilen sparad</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>De aktuella programinställningarna sparades i profilen
”%1”.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect-projekt (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>projekt</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Kopiera källmedia, till exempel videoklipp, in i projektet så att det fungerar även om originalen flyttas. Det redigerade ljudet ingår alltid.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Spara projekt som</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Projektfil</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Utdatamapp:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Källmedia</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Ta med källmedia (självständigt projekt)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Ange en mapp där projektet ska sparas.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Projektet ”%1” finns redan.
Vill du ersätta det?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Skapa ny profil</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Byt namn på / kopiera profil</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>%1-inställningar (*.tqxp);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Spara profil</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Välj en sparåtgärd innan du sparar den nya profilen.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportera fil</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Profilen skrevs till filen
”%1”.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Spara profil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Skriv över befintlig</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Ange som ny vokaldiagramprofil</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Sparåtgärd</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exportera till fil</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Pianotoner</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Frekvensskalans skalstreck</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Fasta steg</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Ange lägsta visade not.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Ange högsta visade not.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Lägsta visade frekvens</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Högsta visade frekvens</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Övertonerna är jämnt fördelade.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Pianotangenterna är jämnt fördelade.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Visa närmaste pianoton och skillnaden i cent bredvid varje notreglages etikett.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Visa frekvensen för varje notreglages etikett i hertz.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Använd korsförtecken som förtecken.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Använd b-förtecken som förtecken.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Ange stämtonen som används för att beräkna alla notfrekvenser.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Återställ stämtonen till standardvärdet 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Välj notationssystem för pianotangenterna och notnamnen.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Visa bakgrundslinjer av vald typ.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Välj vad bakgrundslinjerna på frekvensskalan visar: pianotoner, frekvensskalans skalstreck eller fasta Hz-steg.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Ange avståndet mellan bakgrundslinjerna i Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Färglägg tonhöjdslinjen efter frekvens, med färgkartan nedan.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvensskala</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Skalomfång</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>från:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>till:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Frekvensvisning</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logaritmisk</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Musikaliska noter</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Visa notnamn</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Visa frekvens</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Förtecken:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Återställ till 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Stämton A:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Notationssystem:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Bakgrundslinjer</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Rita bakgrundslinjer:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Färg efter frekvens</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Tonhöjdslinje</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Pianotangenter</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Noter i notsystemet</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Reglage</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Frekvensfärgkarta:</translation>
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
        <translation>Byt namn / kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Byt namn på den aktuella profilen, eller spara en kopia under ett nytt namn.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Ta bort den aktuella profilen.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Gör den aktuella profilen skrivskyddad så att den inte kan ändras.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;sök markörer&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Markörtexter</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Sök i markörtexter</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Sök i filnamn och sökvägar</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Skicka ett meddelande till &lt;b&gt;Wendo Software&lt;/b&gt; med dina &lt;a href=&quot;#settings&quot;&gt;inställningar&lt;/a&gt; och &lt;a href=&quot;#logfile&quot;&gt;loggfilen&lt;/a&gt; för %1. Du kan först köra en &lt;a href=&quot;#systemCheck&quot;&gt;systemkontroll&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Ange ditt namn, din e-postadress och en beskrivning av ditt problem, förslag eller din fråga.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 avslutades oväntat&lt;/h3&gt;&lt;p&gt;Skicka en rapport till &lt;b&gt;Wendo Software&lt;/b&gt; för att hjälpa oss att åtgärda problemet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 avslutades oväntat %2&lt;/h3&gt;&lt;p&gt;Skicka en rapport till &lt;b&gt;Wendo Software&lt;/b&gt; för att hjälpa oss att åtgärda problemet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Ditt meddelande (valfritt):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Bifoga skärmbild</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Bifoga en skärmbild av programmets aktuella tillstånd.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Bifoga synligt ljud (max 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Bifogar det synliga ljudintervallet av den aktuella inspelningen (upp till 10 sekunder).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Bifoga projektfil</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Bifoga den aktuella projektfilen (project.xml) som beskriver din redigeringssession.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Starta om programmet</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Starta om programmet när det här fönstret stängs.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Starta i felsäkert läge (återställ inställningar)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>För när programmet inte längre startar: återställer de flesta inställningar och öppnar inte den senaste sessionens filer igen.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Skicka kraschrapport</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Vad gjorde du när kraschen inträffade?
Valfritt, men det hjälper oss att hitta problemet snabbare.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Skicka supportbegäran</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>Loggfilen för %1 hittades inte. Kör %2, återskapa problemet och skicka sedan begäran igen.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Fältet %1 är tomt. Ange %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ogiltig inmatning</translation>
    </message>
    <message>
        <source>name</source>
        <translation>namn</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-post</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>e-postadress</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>E-postadressen du angav är ogiltig. Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Supportbegäran skickad</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Din supportbegäran har skickats, tack.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Fel vid sändning</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>Supportbegäran kunde inte skickas. Kontrollera internetanslutningen och försök igen, eller skicka e-post till </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>systemkontroll</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Ange markering</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvens:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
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
        <translation>Ange reglagefrekvens</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Not:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvens:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Ange fönsterstorlek</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Storlek i pixlar på området som exporteras, som det är nu.</translation>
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
        <translation>Egen:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Ändra storlek till bredden och höjden nedan.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Byt bredd och höjd</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Bildförhållande:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Bredd delat med höjd, till exempel 1,7778 för 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Behåll bildförhållandet när bredden eller höjden ändras: den andra följer med.
Om du anger ett bildförhållande kryssas detta i.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Använd aktuell storlek</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Fyll i aktuell storlek och dess bildförhållande.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Anpassa till aktuell storlek</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>Den största storleken med detta bildförhållande som ryms i den aktuella storleken:
en sida förblir som den är, den andra blir kortare.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Aktuell storlek: %1 x %2 (bildförhållande %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Aktuell storlek: tom</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Ohanterat undantag</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Det gick inte att spara inställningarna i ”%1”: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportera MIDI-fil</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Notreglagelayoutfiler (*.tsy);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>MIDI-filer (*.mid *.midi);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Läs in inställningar</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Filen %1 kunde inte läsas in</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>layout</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Spara notreglagelayout</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Öppna MIDI-fil</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Notreglagen flyttas i pianotonssteg. Håll ned %1 medan du drar för att flytta fritt.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Visa reglagen på spektrogrammet och spektrumet. Dolda reglage behålls.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Håll reglagen på plats på skärmen medan inspelningen rullar, i stället för vid tidpunkter i inspelningen.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Antal notreglage</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Visa närmaste pianoton och skillnaden i cent bredvid varje notreglages etikett.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Visa notnamn och frekvens endast på grundtonen och den högsta övertonen; de övriga visar sitt nummer.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Gör reglagen i analysvyn genomskinliga så att spektrogrammet syns igenom.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Visa ett notreglages frekvens i hertz.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Visa endast undertoner som är oktaver av grundtonen.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Inaktivera all fästning när reglage flyttas.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Fäst reglage som flyttas vid närmaste spektrala topp vid markörens position.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Rita gränserna mellan noter i en ljusare färg.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Reglageuppspelning&lt;/b&gt;&lt;br/&gt;Spela reglage under uppspelning av inspelningen. Endast för reglage som placerats på inspelningen, inte för reglage fästa på skärmen. Kryssrutorna nedan väljer vilka etiketter som spelas.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Ett klick på ett notreglages grundton spelar även dess högsta not.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Spela grundtonen under reglageuppspelning.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Spela vänstra halvan av reglagen i vänster kanal och högra halvan i höger.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>När en av två vyer har ett enda reglage anger ett klick på ett reglage i den andra vyn eller på en pianotangent dess grundton.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Ett tryck på en pianotangent anger frekvensen för det aktiva notreglaget.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Notreglage</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Visa reglage</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Fixera reglage på skärmen</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Antal notreglage:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Notreglagens etiketter</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notnamn</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Dölj mittersta etiketter</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Genomskinlighet:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Endast undertonsoktaver</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Fästning</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Ingen fästning</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Fäst vid närmaste pianoton</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Fäst vid närmaste topp i spektrumet</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Redigering</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Markera notgränser</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Spela reglage under uppspelning</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Spela övre etiketter</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Spela nedre etiketter</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Spela flera reglage i stereo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Övning</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Ange enskilt reglage när toner spelas i den andra vyn</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>Klaviaturen ställer in aktivt notreglage</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Toppar</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Visa toppar på spektrogrammet</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Frekvensomfång:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>till:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Använd utjämnade kurvor</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Antal toppar:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Min. intensitet:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Markera de starkaste spektrala topparna i varje analysram på spektrogrammet.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Antal starkaste spektrala toppar att detektera per analysram.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Lägsta toppintensitet i dB. Spektrala toppar under denna nivå ignoreras.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Lägsta frekvens att beakta vid detektering av toppar.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Högsta frekvens att beakta vid detektering av toppar.</translation>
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
        <translation>%i kanaler</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s kvar (%s)</translation>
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
        <translation>%d timmar och %d minuter</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 timme och %d minuter</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d minuter</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitar</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bitar</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32-bitars heltal</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bitar flyttal</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Ta bort %s – %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Beskär till %s – %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Beskär segment till inledande %s</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Klipp ut %s – %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Kopiera %s – %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Klistra in vid %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Klistra in över %s – %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Klistra in överlagringsobjekt</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Spela in %s – %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>tagning %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Tystnad %s – %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Vänd %s – %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalisera %s – %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Tillämpa spektralfilter %s – %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Tona in %s – %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Tona ut %s – %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Infoga tystnad vid %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Infoga genererat ljud vid %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Infogar genererat ljud</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Ljud %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Lägger till andra ljudspår</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Ta bort tillagt ljudspår</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Justera spårförskjutning</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Normaliserar ljud</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Ändra markörtext</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Lägg till ny markör</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Ta bort valda markörer</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Slå ihop valda markörer</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Lägg till markörer från valda reglage</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Infoga notreglage</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Ta bort notreglage</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Ta bort valda notreglage</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Ändra notreglagets frekvens</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Flytta notreglage</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Ändra storlek på notreglage</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Fördela notreglage jämnt</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Ändra antal övertoner</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Ändra antal undertoner</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Skapa notreglage från analys</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Läs in notreglagelayout</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importera MIDI-fil som noter</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Kan inte klistra in mellan filer med olika antal kanaler eller samplingsfrekvenser.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Det finns inte tillräckligt med grafikminne för ett fönster av denna storlek.
Stäng andra program eller sänk skärmupplösningen.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>Målfilen ”%1” kunde inte skapas.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Åtkomst till mikrofonen nekades.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Filen kan inte öppnas eftersom den är för stor.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>Filer med fler än två kanaler kan inte öppnas. Endast mono och stereo stöds.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>Filen tsyMetaData.db kommer från en gammal version av programmet och är inte kompatibel med denna version.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Läser in filen i minnet</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Kodar komprimerad fil</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Uppspelningen kan inte starta eftersom det inte finns någon uppspelningsenhet.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Det går inte att spela in eftersom det inte finns några inspelningsenheter.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Laddar ned video</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Skriver filinnehållet till disken</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Avkodar komprimerad fil</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Läser in toppdata</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Bygg tonhöjdscache</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Importerad profil</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>många komponenter</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvensskala</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Tidszoom</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analysvy</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Inre fönsterlayout</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Alla användarinställningar</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Spektrumfärgkarta</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Typsnitt och färger</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Reglageinställningar</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Reglagelayout</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Linjaler och filter</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analysatorinställningar</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Grundtonsomfång</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Statistikpanel</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Yttre fönsterlayout</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Pekare och markering</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>ingen MIDI-ingång</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>ingen MIDI-utgång</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Tonhöjd:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Markör:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>Spektrum:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>Spektrogram:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>Spektrum (utjämnat):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (utjämnat):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Markör ”%1”:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Markör ”%1” (utjämnad):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektrala toppar</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Övertoner</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Markerade frekvenser</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Tidsposition:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Markering:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Längd:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frekvens:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Långtidsmedelspektrum för&lt;br/&gt;&lt;strong&gt;markör&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Planetton</translation>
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
        <translation>mixad stereo</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>vänster stereokanal</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>höger stereokanal</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Ljud vänster; EGG höger</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG vänster; ljud höger</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Visning %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Spela in %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Välj tillfällig mapp</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Den valda tillfälliga mappen ”%s” finns inte.
Vill du skapa den?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Mappen ”%s” kunde inte skapas. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Det valda inspelningsformatet stöds inte av ljudkortet.
Välj ett annat format.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Ren sinusvåg</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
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
        <translation>Dolph-Tjebysjov</translation>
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
        <translation>Gauss</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(%i punkter per transform)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 sampel</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, stämton A = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Vetenskaplig (C0-C7, stämton A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Piano med 88 tangenter (A1-C88, stämton A = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solmisation – do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Vågform</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Vågform i decibel</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Använd symmetrisk vågform</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalor</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Använd lodräta skaletiketter</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Visa endast skalenheter (t.ex. Hz eller dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Markörer</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Rita markörhuvuden på tidslinjen</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Visa markörer ovanför spektrogrammet.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Inledande tidsintervall (i sekunder)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Fast tidslinjeintervall (i minuter)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Inledande antal notreglage</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Visa tidslinjen överst</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Decibelavstånd för bakgrundslinjer på spektrumet</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Decibelomfång för normaliserat spektrum</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Infoga tystnad efter varje tagning (i sekunder)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Starta inspelning automatiskt när programmet startar</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Rensa inspelningen efter så här många minuter och börja om</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Signalgenerator</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Spela signal under inspelning</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Ljudutgångsenhet</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvens (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Signalens fasförhållande</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Markörlinjer</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Visa linje för tidsmarkör</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Visa linje för uppspelningsmarkör</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Visa linje för frekvensmarkör</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Visa linje för intensitetsmarkör</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Visa tidsintervall på hårkorset</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagram</translation>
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
        <translation>Visa harmoniska vokaler</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Ljudprestanda</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Aktivera ljud-API:t WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Inspelningslatens (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latens för filuppspelning (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Längd för in-/uttoning (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Ljudgenerator</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Uppspelningslatens (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Öppna senaste sessionen igen vid start</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Antal okomprimerade filer att cacha</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Ingångsnivåmätare</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Aktivera medhörning</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Visat omfång (i dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Max. uppdateringar per sekund</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Topphistorik (sekunder)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Typsnitt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Visa sångrösternas omfång</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Visa notlinjer och klav</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Centradie</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Upprepa alla oktaver</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Visa centavstånd på reglageetiketter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Period plus oktav</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktav</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>Kortkommandot ”%1” används redan av ”%2”.
Tilldela det till ”%3” i stället?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Sparar fil</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Öppnar fil</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Inga spektrala toppar hittades.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 uppdateringar / sekund (%2 ms, %3 sampel)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Intern mjukvarusynt</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Filen är tom.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Ändra kanalvisningen till ”L:Audio R:EGG” eller ”L:EGG R:Audio” för att se EGG-innehåll.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Medeltonhöjd:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Medeltonhöjd vid pos.:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Medelvibratofrekvens:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Medelvibratoomfång:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Vibratofrekvens:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Vibratoomfång:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Vibratojitter:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Vibratoshimmer</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Kontrollerar enheterna</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Inspelningstest %1 av %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Systemkontroll</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verktyg som mäter hur väl den här datorn hanterar ljud och video i realtid.&lt;/p&gt;&lt;p&gt;Behövs endast när teknisk support ber om det.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Inledning</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Prestandatester:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>CPU-prestandatest</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Ingångsenheter:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Inspelningstiming</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Kör tester</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Textvisare</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Grundton &amp;&amp; övertoner</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulering</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Resonanser</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Generera ljud</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Läs in en fördefinierad eller sparad inställningsprofil.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Sparade profiler</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Hantera profil</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Läs in den senast valda profilen igen.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Genomskinlighet:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Gör ljudgeneratorn genomskinlig.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Ange graden av genomskinlighet för ljudgeneratorn.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Ange längden på det genererade ljudet.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Liveuppspelning</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Spela ljudet så snart det har genererats.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Generera ljudet och lägg till det i inspelningen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>Är skrivskyddad</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Import / export…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Läs in ”%1” igen</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Profilen ”%1” innehåller resonanser som skriver över dina nuvarande.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Behåll nuvarande</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Läs in från profil</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Spara aktuella inställningar i en profil</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Konstant tonhöjd</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Enkelsteg</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Använd notreglage</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Durtreklang</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Durskala</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Molltreklang</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Mollskala</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Kvint + kvart</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Svep (linjärt)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Svep (log)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Halvtonssteg</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Klickspår</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Matcha övertonerna i aktuellt spektrum</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Resonanser tillämpas</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Läs noterna från dina notreglage till listan nedan och använd dem som tonhöjdssekvens för uppspelning.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Grundton och övertoner</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>Vågformen som ljudet byggs av.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Vitt brus (luftighet):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Mängd vitt brus, till exempel för att simulera en luftig röst.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Grundton:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöjd</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Välj tonhöjdens rörelse mellan noten &lt;b&gt;från&lt;/b&gt; och noten &lt;b&gt;till&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Mjukhet:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Hur gradvis tonhöjden går från en not till nästa.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Läs in från notreglage</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Återgå till start</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Gå tillbaka till noten &lt;b&gt;från&lt;/b&gt; efter att ha nått noten &lt;b&gt;till&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>från:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>till:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Not:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvens:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Ange noten där tonhöjdsrörelsen börjar.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Ange noten där tonhöjdsrörelsen slutar.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Ange frekvensen där tonhöjdsrörelsen börjar.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Ange frekvensen där tonhöjdsrörelsen slutar.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Byt från och till</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>En oktav</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>Tonhöjdsrörelsen spänner över exakt en oktav.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Lägg till reglage för varje not</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Infoga ett notreglage för varje genererad not.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (slag per minut):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Slag per takt:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Minsta klicklängd:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Övertoner</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Antal övertoner: från 1 (endast grundtonen) till alla under maxfrekvensen.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Avstånd eller förhållande mellan på varandra följande övertoner.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Intensitetsändring mellan på varandra följande övertoner, i dB. 0: alla lika starka; negativt: högre övertoner är svagare.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Ange intensitetsändringen (i dB) för på varandra följande övertoner.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Antal:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Avstånd:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusvåg</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Vitt brus</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Ange maxantal:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Upp till max</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Upp till frekvens:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Harmonisk serie</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktaver</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplicera med:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Grundtonsfaktor:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Lutning (dB/oktav):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/överton:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Halv intensitet/oktav</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Platt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egen</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Starkt klick:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Svagt klick:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Lägg till övertoner upp till denna frekvens (eller halva samplingsfrekvensen, om den är lägre).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;En faktor på 2,0 ger oktaver.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;En faktor på 1,0 ger den harmoniska serien.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Skapa några notreglage och klicka sedan på ”Läs in från notreglage” för att importera dem.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Matcha övertoner</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>För att matcha övertonerna, visa spektrumet och placera markören på en tonhöjd.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Tillämpa modifierare på det genererade ljudets tonhöjd.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa &lt;b&gt;oregelbundenhet&lt;/b&gt; på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;sinusvåg&lt;/b&gt; på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa modifierare på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;gradient&lt;/b&gt; på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa &lt;b&gt;oregelbundenhet&lt;/b&gt; på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;sinusvåg&lt;/b&gt; på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa modifierare på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;gradient&lt;/b&gt; på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa &lt;b&gt;oregelbundenhet&lt;/b&gt; på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;sinusvåg&lt;/b&gt; på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;tonhöjden&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Hur det genererade ljudets volym normaliseras.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;gradient&lt;/b&gt; på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa &lt;b&gt;oregelbundenhet&lt;/b&gt; på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;sinusvåg&lt;/b&gt; på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa modifierare på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;gradient&lt;/b&gt; på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa &lt;b&gt;oregelbundenhet&lt;/b&gt; på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;sinusvåg&lt;/b&gt; på &lt;b&gt;frekvensen&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa modifierare på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;gradient&lt;/b&gt; på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa &lt;b&gt;oregelbundenhet&lt;/b&gt; på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Tillämpa en &lt;b&gt;sinusvåg&lt;/b&gt; på &lt;b&gt;amplituden&lt;/b&gt; hos&lt;br/&gt;&lt;b&gt;sinusvågen&lt;/b&gt; som tillämpas på &lt;b&gt;volymen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Rak linje</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Klockkurva</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulering</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modifierare:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>avmarkera alla</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Kryssa för en modifierare för att tillämpa den på det genererade ljudet, och markera den för att ändra dess inställningar.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Frekvensen för det genererade koherenta bruset.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Största ändring som bruset orsakar: i cent för en frekvens (1 oktav = 1200 cent), i procent för en amplitud.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Antal övertoner i bruset, till exempel för att kombinera låg- och högfrekvent brus.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Frekvensförhållande mellan på varandra följande övertoner, som &lt;b&gt;multiplicera med&lt;/b&gt; för grundtonen.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Intensitetsändring från en brusöverton till nästa, i dB, som &lt;b&gt;dB / överton&lt;/b&gt; för grundtonen.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvens:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Omfång:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Övertoner:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lakunaritet:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB-delta:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Frekvensen för den genererade sinusvågen.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Välj gradientkurvans rörelse mellan värdena &lt;b&gt;från&lt;/b&gt; och &lt;b&gt;till&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Återgå till start</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Gå tillbaka till värdet &lt;b&gt;från&lt;/b&gt; efter att ha nått värdet &lt;b&gt;till&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Linjär: procent av värdet; 100 % lämnar det oförändrat.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logaritmisk: dB för volymen, cent för en frekvens.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Ange värdet där gradientkurvan börjar.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Ange värdet där gradientkurvan slutar.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Byt från och till</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Steg:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>Storleken på varje steg, i enheten för &lt;b&gt;från&lt;/b&gt; och &lt;b&gt;till&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>från:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>till:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Effektivt omfång:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalisera före resonansfilter</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Jämför resonansinställningar efter deras relativa styrka. Börja med en låg nivå, till exempel -40 dB, för att undvika klippning.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalisera efter resonansfilter</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Normalisera inte</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Målnivå för normaliseringen, i dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Komprimera dynamikomfång</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normalisera volymen över intervallet nedan.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Tid som volymen normaliseras över: kort jämnar ut volymen, lång behåller dynamiken.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frekvens (tonhöjd)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplitud (volym)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Oregelbundenhet</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusvåg</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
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
        <translation>Hur långt frekvensen går upp och ned, i cent (1 oktav = 1200 cent).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Hur långt volymen går upp och ned, i dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Hur långt amplituden går upp och ned, i procent.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Steg (från tonhöjd):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>Antalet steg bestäms av grundtonhöjdstypen.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Antal diskreta steg i gradienten.</translation>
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
        <translation>%1 dB till %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 cent till %2 cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz till %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% till %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 till %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 cent till %2 cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>Importerade profilen ”%1”.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>Importerade %1 profiler.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>%1 objekt hoppades över eftersom de redan finns.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Fel:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Generatorprofiler</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importera profiler från en fil.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Exportera valda profiler till en fil.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Öppna onlinehandboken för den här dialogen.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Valt: ”%1”</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 objekt valda</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Inga objekt valda</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Bekräfta borttagning</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Ta bort de %1 valda profilerna?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Ta bort ”%1”?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportera fil</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Exportera profiler</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importera fil</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Profilimport</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Inga profiler importerades. Filen kan ha varit ogiltig eller tom.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Skapa noder i resonansbanan genom att klicka på ikonen %1 och sedan på &lt;b&gt;vokaldiagrammet&lt;/b&gt;. Klicka på en nod för att ange dess resonanser.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Matcha utjämnat spektrum</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Läs in standardresonanser</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Återställ bandbredder</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Återställ förstärkningar</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Resonanser</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Tillämpa resonanser</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtrera det genererade ljudet genom dessa resonanser.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Visa vokaldiagram</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valt:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Övergångens mjukhet:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Hur gradvis resonanserna ändras från denna nod till nästa.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Läs in tonhöjdssteg</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Visa resonanskurva</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Visa linjaler för resonanserna på frekvensskalan; dra dem för att ändra resonanserna.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Hantera resonanser</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Välj en stegvis grundtonhöjdstyp för att använda den här knappen.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Samplingsfrekvens:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Resonansernas intensitetsskala</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Topp:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Omfång:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Zooma axeln du nyper längs: vågrätt för tid, lodrätt för frekvens, diagonalt för båda.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignorera nypriktningen och zooma den primära axeln, som med mushjulet.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Visa under nypning eller rullning en pil över vyn som anger vad gesten ändrar.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Nypkänslighet: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Zooma axeln du nyper längs</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Håll ned %1 under nypning för att zooma den andra axeln: en vågrät nypning zoomar då den lodräta axeln och en lodrät nypning den vågräta.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zooma primär axel</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Håll ned %1 under nypning för att zooma den andra axeln: frekvens på spektrogrammet, intensitet på spektrumet.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>Styrplatta</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>Nyp för att zooma</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Nyp för att zooma är avstängt i Systeminställningar › Styrplatta › Rulla och zooma, så nypning har ingen effekt här.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Riktad nypning</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>skilj mellan lodrät, vågrät och diagonal nypning</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Enkel nypning</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>all nypning zoomar den primära axeln</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Känslighet</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Tangentmodifierare</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Nypning</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(ingen modifierare)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Zooma den andra axeln</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Hjälp för gester</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Visa hjälpöverlägg</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(finns även i Hjälp-menyn)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Den valda filen är skrivskyddad och kan inte ändras.
Välj ett annat namn.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Sparar som projekt</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Dina ändringar sparas i ett projekt, så originalfilen förblir orörd och du kan fortsätta redigera.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Använd kommandot Exportera video för att skapa en färdig videofil som du kan dela.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Använd kommandot Exportera ljud för att skapa en färdig ljudfil som du kan dela.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte detta igen</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – okomprimerad (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – förlustfri komprimering (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – förstörande komprimering (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – förstörande komprimering (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Gör om %n åtgärd</numerusform>
            <numerusform>Gör om %n åtgärder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Ångra %n åtgärd</numerusform>
            <numerusform>Ångra %n åtgärder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Du är uppdaterad: ingen nyare version finns.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Version %1 finns. Ladda ned den nu?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Sinusvåg</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Sågtandsvåg</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Mjuk sågtandsvåg</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Pulståg</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Fyrkantvåg</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Stegvis intensitetsskala</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Minimalt verktygsfält</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1:a resonansfrekvens</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Enradigt verktygsfält</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2:a resonansfrekvens</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Standardverktygsfält</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3:e resonansfrekvens</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Fullständigt verktygsfält</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Alla planettoner</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Alla övertoner har samma intensitet, för att simulera vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Alla verktygsfält och knappar visas</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Alfavågor</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Amerikanska vokaler</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analysera icke-harmoniska ljud med högsta frekvensnoggrannhet (ultrasmalband)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analysera sångrösten med ett smalbandsspektrum som visar övertonerna</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Apsidvridning</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Grundläggande vågformer</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biorytm kropp</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biorytm själ</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Svartvitt</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Svart på vit bakgrund</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Svart på vit bakgrund 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Blå–mörkorange</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Blågrön</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Blå–orange</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Bredbandsspektrum med mycket hög tidsupplösning som framhäver glottiscykler och formanter</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Brun–blå</translation>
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
        <translation>Körsbär</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chiron</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Kontinuerlig ton med lätt vibrato</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Kulminationsperiod</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Mörkorange</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Standardinställningar</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfin</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Jorden</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Jorden (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Jordtoner</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Jorden: platonskt år</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Jorden: siderisk dag</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Jorden: sideriskt år (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Jorden: synodisk dag</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Jorden: tropiskt år</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Tomt vokaldiagram</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Fabriksinställningar</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Eld</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Franska vokaler</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Fullständig</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Geomagnetiskt fält</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Tyska vokaler</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gonggonger / klangskålar</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Grå–blå</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Hög tydlighetströskel för analys av tal</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Hopis hjärtton</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Väte gamma</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Oändliga övertoner med -6 dB per överton</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Oändliga övertoner med halv intensitet per oktav</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Italienska vokaler</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Japanska vokaler</translation>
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
        <translation>Endast jordtonerna</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Endast måntonerna</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>L/R/J-teknik</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Linjär frekvensskala och vågrätt spektrum</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Logaritmisk frekvensskala och lodrätt spektrum</translation>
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
        <translation>Durtreklang</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkurius</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Metonisk cykel</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Minimalistiskt verktygsfält med mycket få knappar</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Molltreklang (kvinna)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Molltreklang (man)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Månnod</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Måntoner</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Månen: apsidvridning</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Månen: kulminationsperiod</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Månen: metonisk cykel</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Månen: sarosperiod</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Månen: siderisk månad</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Månen: synodisk månad</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Andra resonansen rör sig över övertonsskalan</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>NG-tekn.</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptunus</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>OneLine</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Övertoner</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Planettoner</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Planettoner (utökade)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Platonskt år</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Snabbstart</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Snabbstartsverktygsfält</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Regnbåge2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Reducerat verktygsfält som ryms i en rad knappar</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Återställ allt till standardinställningar</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>SATB-röstomfång</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>SATB-röstomfång och sjungbara övertoner</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>SATB-röstomfång och sjungbara övertoner efter teknik</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>SATB-röstomfång, resonansfrekvenser och sjungbara övertoner</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>SATB-röstomfång, resonansfrekvenser och sångarformant</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+övertoner efter teknik</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+resonanser</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+resonanser+övertoner</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Sarosperiod</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Skala med 6 dB intensitetsökning per steg</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Schumannresonans</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Inställningar för snabbstartsguiden</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Siderisk dag</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Siderisk månad</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Sideriskt år</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Sjungbara övertoner</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Sångarformant</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Sång</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Sång – smalband</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Sångrösters omfång</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Enkel sinusvåg utan övertoner</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Långsamt stigande tonhöjd</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Sopran</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Talrösters omfång</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Special</translation>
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
        <translation>Tal</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Standardfrekvensomfång</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Standardtidszoom</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Standardverktygsfält, fönsterlayout och analysatorinställningar</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Stadig ton</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Solen</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Svenska vokaler</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Synodisk dag</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Synodisk månad</translation>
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
        <translation>Thetavågor</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Verktygsfält med de vanligaste knapparna. Använder två rader.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Tropiskt år</translation>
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
        <translation>Synligt tidsintervall på 10,0 sekunder</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect linjär layout</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect logaritmisk layout</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Röst – bredband</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Vokalsekvens</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Vatten</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Vit bakgrund</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Fönsterlayouter</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>stigande skala med kontinuerlig tonhöjd</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de – kvinna</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de – man</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>jämnt fördelade artikulatoriska IPA-symboler</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja – kvinna</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>inga vokaler</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>sjungen durtreklang</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>sjungen molltreklang med kvinnoröst</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>sjungen molltreklang med mansröst</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>sjungna vokaler med vibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us – barn</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us – kvinna</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us – man</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>efter Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>efter Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>efter Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>efter Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>efter Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>efter Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>efter Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>efter Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>efter Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>efter Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>efter Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>efter Wardelhof/Kranstedt</translation>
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
        <translation>Toner för planeternas omloppstider transponerade i oktaver till det hörbara området, efter de publicerade tabellerna över planettoner</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Alla planet-, jord- och måntoner, efter de publicerade tabellerna över planettoner</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Alla planettoner, vissa hämtade från andra källor</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Genomsnittliga talröstomfång för vuxna män och kvinnor, enligt den publicerade fonetiklitteraturen</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vibratovy</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Omfång</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>från:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>till:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Visa medeltonhöjd</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Visa enskilda cykler</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Markera aktuell cykel</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vibratovy&lt;/b&gt;&lt;br/&gt;Visa vibratovyn: vibratofrekvens och vibratoomfång.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Visa vibratofrekvensen.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Visa vibratoomfånget.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Visa medelgrundfrekvensen över tid.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Markera varje vibratocykel med en linje på spektrogrammet och i vibratovyn.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Markera cykeln som visas i statistikpanelen när den listar enskilda cykler.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Nedre gräns för vibratofrekvensaxeln i vibratovyn, i Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Övre gräns för vibratofrekvensaxeln i vibratovyn, i Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Nedre gräns för vibratoomfångsaxeln i vibratovyn, i cent.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Övre gräns för vibratoomfångsaxeln i vibratovyn, i cent.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Glidande tidsfönster för att uppskatta medeltonhöjden kring varje vibratocykel.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Kortaste cykellängd som räknas som en vibratocykel. Snabbare svängningar ignoreras.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Minsta vibratoomfång (i cent) som krävs för att en cykel ska detekteras.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Största tillåtna ändring av medeltonhöjden mellan på varandra följande cykler. Större hopp delar vibratot i separata segment.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Vibratoanalyssteg per sekund. Högre är finare men kräver mer beräkning.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Medelintervall:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Min. period:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Min. omfång:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Max. medelsteg:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Tidsupplösning:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>börjar vid %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Videoalternativ</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Exporterar video</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Flytande överlägg (uppe till höger)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Högerkolumn</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Band i full bredd överst</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Ovanför spektrum, till höger om vågform</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>Till höger om tidslinjen</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Maximerad (endast video)</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 bps</translation>
    </message>
    <message>
        <source>Live preview of the selected camera.</source>
        <translation>Direktförhandsvisning av vald kamera.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Inspelning:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Spela in video från kameran tillsammans med ljudet.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Videoingångsenhet:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Kamera för inspelning och direktförhandsvisning.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Justera kamerans exponering, fokus och vitbalans.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Kamerans upplösning och bildfrekvens.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Standardvärden för nya inspelningar</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Kamerans orientering för nya tagningar. För att ändra den öppna videon, använd dess snabbmeny.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Spegelvänd kamerabilden</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Visa kamerabilden spegelvänd så att du kan se dig själv som i en spegel. Den inspelade filen behåller den verkliga bilden.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Vyplacering:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Var videovyn visas i förhållande till analysvyerna.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Ingen kamera är vald.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>Den valda kameran har inga justerbara inställningar via systemet.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>Åtkomst till kameran nekades. För att använda videofunktionerna, tillåt kameraåtkomst för programmet i systemets integritetsinställningar.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Videovy

Öppna en videofil eller spela in en ny video för att visa videoinnehåll här.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Exporterar vy som video</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Byt namn / kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Lyssna på och analysera denna kanal</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Lyssna på och analysera detta spår</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Lyssna endast på denna kanal</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Lyssna endast på detta spår</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Dölj detta spår</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Visa alla dolda spår</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Fler alternativ</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Vågform</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Tidsskala</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Videofilmremsa</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Amplitudskala</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symmetrisk</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Skyline</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Vågform&lt;/b&gt;&lt;br/&gt;Visa vågformen för spektrogrammets tidsintervall.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Visa tidsskalan under vågformen (Visa &gt; Sekundära tidsskalor, delas med EGG- och vibratovyerna).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Visa videons bildrutor som små bilder mellan vågformen och dess tidsskala.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Tidslinje&lt;/b&gt;&lt;br/&gt;Visa tidslinjen, en översikt över hela inspelningen.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Visa amplitudskalan till vänster om tidslinjen.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Visa tidslinjens tidsskala (Visa &gt; Tidslinjens tidsskala).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Visa videons bildrutor som små bilder mellan tidslinjen och dess tidsskala.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplitud på linjär skala. Tysta partier förblir synliga.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intensitet i decibel, närmare hur starkt det låter.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Ritar vågformen ovanför och under en mittlinje.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Rita vågformen uppåt från nederkanten, med hela höjden.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Visa båda kanalerna i en stereofil tillsammans, i ett fält.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Visa vänster och höger kanal i separata fält.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Symmetrisk layout + linjär amplitud</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Symmetrisk layout + amplitud i decibel</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Skyline-layout + linjär amplitud</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Skyline-layout + amplitud i decibel</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Vågformslayout</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Gäller vågformen och tidslinjen.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decibel</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Stereokanaler</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>Gäller filer med två kanaler.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Kombinerade</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separata</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Välkommen till &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Välj en fönsterlayout. Du kan ändra den senare under &lt;b&gt;Hjälp &gt; Välj fönsterlayout&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Logaritmisk layout&lt;/b&gt;&lt;br/&gt;• Logaritmisk frekvensskala&lt;br/&gt;• Spektrogram och spektrum har samma orientering&lt;br/&gt;• Visa notsystem, klaviatur och grundtonhöjdslinje</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Linjär layout&lt;/b&gt;&lt;br/&gt;• Linjär frekvensskala&lt;br/&gt;• Spektrogram och spektrum har olika orientering&lt;br/&gt;• Dölj notsystem, klaviatur och grundtonhöjd</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Det gick inte att skapa målkatalogen.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Fel vid skapande: %1</translation>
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
        <translation>Notsystem</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Tidsskala</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>Vågformsskala</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Intensitetsskala</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvensskala</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Vågform</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Hela analysområdet</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusfält</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Amplitudskala</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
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
        <translation>EGG-historik</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalor</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagram</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Färgförklaring</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Redigeringsmål</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>börjar vid %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Grafikinitieringen misslyckades.

Klicka på Hjälp &gt; Skicka supportbegäran för att kontakta oss.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Vänster kanal</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Höger kanal</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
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
