<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Vyvinuli</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Koncepce a návrh</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Překlady</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Vývoj softwaru &amp;amp; testování</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Knihovny a moduly</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Licenční podmínky</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Zobrazit naše licenční podmínky</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Poznámky k vydání</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licence třetích stran</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Otevřít licenční texty softwaru třetích stran</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Průhlednost: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Frekvenční rozlišení = přesnost analyzátoru&lt;/b&gt;&lt;br/&gt;Nejmenší rozdíl v Hz, který analyzátor dokáže rozlišit.&lt;br/&gt;&lt;b&gt;Pozor:&lt;/b&gt; Jemnější rozlišení vyžaduje více výpočetního výkonu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Frekvenční rozlišení spektra&lt;/b&gt;&lt;br/&gt;Spektrum může používat jemnější frekvenční rozlišení než spektrogram, pro přesná měření s malými náklady navíc.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Formát časového okna&lt;/b&gt;&lt;br/&gt;Způsob zadání časového okna spektra: jako počet aktualizací za sekundu, v milisekundách nebo jako maximální délka pro zvolené frekvenční rozlišení.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Hodnota časového okna spektra&lt;/b&gt;&lt;br/&gt;Časové okno, ze kterého se počítá každé spektrum. Více aktualizací za sekundu dává jemnější časové, ale hrubší frekvenční rozlišení.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Použít stejné časové okno pro spektrogram i spektrum. Zrušte zaškrtnutí, chcete-li nastavit okno spektra zvlášť.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Použije se na každý buffer ke snížení spektrálního prosakování.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Doba průměrování spektra&lt;/b&gt;&lt;br/&gt;Během nahrávání a přehrávání se spektrum průměruje v tomto klouzavém časovém okně, aby se omezilo blikání. Kratší doby reagují rychleji, delší jsou stabilnější.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Překryv dlouhodobého průměrného spektra&lt;/b&gt;&lt;br/&gt;Počet spekter za sekundu, ze kterých se počítá průměrné spektrum zvoleného časového úseku.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Časové okno detekce výšky tónu&lt;/b&gt;&lt;br/&gt;Délka okna ve vzorcích spolu s nejnižší detekovatelnou výškou tónu. Delší okna detekují nižší tóny, ale reagují pomaleji.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Nejnižší frekvence&lt;/b&gt;&lt;br/&gt;Detekce výšky tónu ignoruje frekvence pod touto hodnotou.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Nejvyšší frekvence&lt;/b&gt;&lt;br/&gt;Detekce výšky tónu ignoruje frekvence nad touto hodnotou.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Minimální práh zřetelnosti&lt;/b&gt;&lt;br/&gt;Přijmout detekovanou výšku tónu jen nad touto zřetelností. Vyšší hodnoty dávají méně, ale spolehlivějších výsledků.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Minimální práh intenzity&lt;/b&gt;&lt;br/&gt;Detekovat výšku tónu jen nad touto úrovní v dB, aby se ignorovaly slabé signály a šum pozadí.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Upřednostnit harmonický základ&lt;/b&gt;&lt;br/&gt;Detekovat základní frekvenci harmonických zvuků místo jejich nejhlasitější harmonické.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Spravovat profil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Výběr profilu&lt;/b&gt;&lt;br/&gt;Předdefinované nebo vlastní profily s nastavením pro určitý účel, např. zpěv, řeč nebo neharmonické nástroje.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Správa profilů&lt;/b&gt;&lt;br/&gt;Znovu načíst, uložit, přejmenovat nebo smazat vlastní profily.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Znovu načíst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Aktualizací za sekundu</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Maximální frekvenční rozlišení</translation>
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
        <translation>Nastavení analyzátoru</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Spektrální analýza</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 bodů na transformaci)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Rozlišení spektrogramu:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Rozlišení spektra:</translation>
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
        <translation>Časové okno FFT:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Propojit časová okna</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Aktualizací / s (83 ms, 3680 vzorků)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Okénková funkce FFT:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>Překryv LTAS:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Průměrování spektra:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Detekce výšky tónu</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>aktualizací / s</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Časové okno detekce výšky:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Detekovaný frekvenční rozsah:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>až</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Minimální zřetelnost:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Upřednostnit harmonický základ</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Dlouhodobý pohled&lt;/b&gt;&lt;br/&gt;Zobrazit dlouhodobý pohled: spektrogram a výšku tónu.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Spektrogram ukazuje, jak se intenzity frekvencí mění v čase.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Zobrazit základní výšku tónu na spektrogramu.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Zobrazit průměrnou základní frekvenci v čase.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Zobrazit spektrální vrcholy na spektrogramu.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Zobrazit klaviaturu vedle spektrogramu.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Zobrazit notovou osnovu vedle spektrogramu.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Spektrogram má svislou frekvenční osu a vodorovnou časovou osu.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Spektrogram má vodorovnou frekvenční osu a svislou časovou osu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Krátkodobý pohled&lt;/b&gt;&lt;br/&gt;Zobrazit krátkodobý pohled: spektrum, průměrné spektrum a výšku tónu.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Spektrum zobrazuje intenzity jednotlivých frekvencí v aktuální časové pozici.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Zobrazit aktuální základní výšku tónu nad spektrem.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Zobrazit nefiltrované spektrum za filtrovaným.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Zobrazit rezonanční křivku generátoru zvuku na spektru.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Zobrazit průměrné spektrum výběru a zaškrtnutých značek.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Zobrazit klaviaturu vedle spektra.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Zobrazit notovou osnovu vedle spektra.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Spektrum má svislou frekvenční osu a vodorovnou osu intenzity.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Spektrum má vodorovnou frekvenční osu a svislou osu intenzity.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Zobrazit vodorovné spektrum pod spektrogramem místo vedle něj.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Zobrazit vyhlazené krátkodobé spektrum.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Vyhladit průměrná spektra výběru a zaškrtnutých značek.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Poloměr, přes který se křivka při vyhlazování průměruje.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Poloměr vyhlazení v procentech základní frekvence.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Poloměr vyhlazení v Hz, nezávislý na výšce tónu.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Vyplnit spektrum přechodem, který slábne s intenzitou.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Škálovat spektrum tak, aby jeho nejhlasitější bod byl na 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Zobrazit název noty aktuální výšky tónu v krátkodobém pohledu.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Zobrazit frekvenci aktuální výšky tónu v krátkodobém pohledu.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Zobrazit intenzitu aktuální výšky tónu v krátkodobém pohledu.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Zvýraznit notu pod kurzorem na klaviatuře a notové osnově.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Označit každou detekovanou harmonickou jejím číslem (H1, H2 atd.) na spektru.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Dlouhodobý pohled</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Výška tónu</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Průměrná výška</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Vrcholy</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Rezonance generátoru</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatura</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notová osnova</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Svisle</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovně</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>mezera</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Krátkodobý pohled</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Nefiltrované spektrum</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Průměrná spektra</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Pod spektrogramem</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Vyhlazené křivky</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Krátkodobé spektrum</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relativní (% výšky)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Absolutní (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Poloměr:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Typ spektra</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Použít výplň přechodem</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizovat spektrum</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Text výšky tónu a kurzoru</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Název noty</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Zvýraznit aktuální notu</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Označit harmonické</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Jen obrys</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Obrys a jednobarevná výplň</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Vrstvená výplň</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Výplň vrcholů</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Pohled analyzátoru</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustika</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Průběh vlny</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Špičky</translation>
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
        <translation>Upravit soubor</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV – nekomprimovaný</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC – bezeztrátový</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 – ztrátový</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis – ztrátový</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) – ztrátový</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) – bezeztrátový</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus – ztrátový</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Bitová hloubka:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Bitová hloubka exportovaných vzorků. Vyšší je přesnější.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bitů</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32bitový float</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>Kvalita kódování MP3. Vyšší datový tok / nižší číslo V znamená lepší kvalitu a větší soubor.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, nejlepší VBR)</translation>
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
        <translation>Datový tok:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Cílový datový tok zvuku. Vyšší znamená lepší kvalitu a větší soubor.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprese:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>Úroveň komprese FLAC: vyšší je menší, ale pomalejší. Kvalita je vždy bezeztrátová.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 – nejrychlejší</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 – výchozí</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 – nejmenší</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>Online nápověda aplikace %1 je momentálně nedostupná.&lt;br&gt;&lt;br&gt;Příručku ve formátu PDF lze stáhnout z </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Přesuňte starou verzi %1 do Koše.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Expozice</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Ostření / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Vyvážení bílé</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Doba expozice</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatická expozice</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zisk</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostření</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Automatické vyvážení bílé</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrost</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Kompenzace protisvětla</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frekvence sítě</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Tato kamera nenabízí žádná nastavitelná nastavení.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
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
        <translation>H.264 (přehraje se všude)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (menší soubory)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generovat</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Generovat referenci driftu hodin</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Referenční nahrávka pro měření driftu hodin mezi zařízeními, která nahrávají stejnou událost. Každá sekunda má vlastní výšku tónu a ciferník ukazuje přesný snímek.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Délka nahrávky. Vyberte nebo zadejte hodnotu; zlomky jsou povoleny.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Zrušte zaškrtnutí, chcete-li generovat jen stopu kliknutí.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Velikost snímku; rozvržení se škáluje podle výšky.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekvence:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Snímky za sekundu; ciferník má jednu značku na snímek. Přizpůsobte kameře, kterou měříte. Televizní frekvence jsou v seznamu.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 se přehraje všude. Soubory H.265 mají zhruba poloviční velikost, ale ve Windows vyžadují rozšíření HEVC; bez kodéru H.265 se použije H.264.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Začíná v:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Kde v klipu začíná snímek 0; čas před ním vyplní statická karta. Posun A/V = začátek zvuku minus začátek obrazu.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Zrušte zaškrtnutí pro klip bez zvuku.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Kde ve stopě začíná značka sekundy 0; čas před ní vyplní ticho. Posun A/V = začátek zvuku minus začátek obrazu.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Složka:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procházet…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Videosoubor:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Zvukový soubor:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Odhad</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Snímky:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Velikost souboru:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Doba generování:</translation>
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
        <translation>+ %1 úvod</translation>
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
        <translation>Hrubé odhady pro referenční počítač. Soubor je obvykle menší, než se odhaduje.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>Stopa kliknutí se uloží jako mono .wav 48 kHz float s bezeztrátovou kopií v klipu.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>Stopa kliknutí se uloží jako mono .wav 48 kHz float.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Výstupní složka</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Generování tohoto souboru potrvá odhadem asi %1 a nelze je pozastavit.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Spustit nyní?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>Generátor videa není v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Soubor se nepodařilo vygenerovat. Podrobnosti najdete v souboru protokolu.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Nastavit barvu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Klikněte pro úpravu</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Aktuální šířka</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Klikněte pro úpravu %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Vybrat barvu pro %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Editor barevných map</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Vybraná barevná mapa</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Vybrat aktuální barevnou mapu.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Uložit aktuální barevnou mapu pod novým názvem.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Smazat aktuální barevnou mapu.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Nastavit aktuální barevný profil jen pro čtení, aby se zabránilo náhodným změnám nebo smazání.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Propojené barvy rozhraní</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Zobrazený dynamický rozsah</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Úroveň šumu:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Stínování výšky</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Použít stínovaný reliéf</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Řídicí body</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Rozmístit rovnoměrně</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Obrátit pořadí</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolace:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generovat</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Použít funkci:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Posun:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rozsah:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineární</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Hladká</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Horní mez dynamického rozsahu (jas)&lt;/b&gt;&lt;br/&gt;Intenzity nad touto hodnotou se zobrazují s plným jasem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Zobrazený dynamický rozsah (kontrast)&lt;/b&gt;&lt;br/&gt;Široký rozsah ukazuje hlasité a tiché části společně; úzký rozsah ukazuje jen hlasitější části s vyšším kontrastem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Úroveň šumu spektra&lt;/b&gt;&lt;br/&gt;Rozšíří spektrum pod dynamický rozsah o tolik dB, aby jeho šumové pozadí zůstalo viditelné. Spektrogram a normalizované spektrum nejsou ovlivněny.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Stínovat spektrogram jako reliéfní mapu s intenzitou jako výškou.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Rozmístit řídicí body rovnoměrně po barevné mapě.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Klikněte pro obrácení pořadí řídicích bodů.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Jak se barvy mezi řídicími body prolínají: Žádná (ostré hrany), Lineární nebo Hladká (kubická).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Generovat barevnou mapu z funkce místo z řídicích bodů.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Funkce, která generuje barevnou mapu.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Exponent gama použitý na generující funkci. Hodnoty pod 1 barevnou mapu zesvětlují, nad 1 ztmavují.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Fázový posun generující funkce. Posouvá barevnou mapu po barevném kruhu.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Rozsah pokrytý generující funkcí. Záporné hodnoty obracejí pořadí barev.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Čára pozice přehrávání</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Čára časového kurzoru</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Čára výběru</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Prázdné pozadí</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Pozadí výběru</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Čára pozadí</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Čára spektra</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Výplň spektra</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Čára nefiltrovaného spektra</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Čára průměrného spektra</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Čára výšky tónu</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Text výšky tónu</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Čára referenční výšky</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Čára intenzity</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Čára průměrné výšky</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Čára vrcholů</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Čára rezonanční křivky</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Čára vyhlazené křivky</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Čára oscilogramu</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Čára ztlumeného oscilogramu</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Min./max. časové osy</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>RMS časové osy</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Min./max. průběhu vlny</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>RMS průběhu vlny</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Pozadí časové osy</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Pozadí průběhu vlny</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Pozadí notové osnovy</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Písmo notové osnovy</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Písmo notové osnovy 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Posuvníky not</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Pozadí popisku</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Pozadí popisku základu</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Text popisku</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Normální čára</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Čára oktávy</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Čára shody</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Výplň úchytu velikosti</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Výplň aktivního úchytu</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Rámeček úchytu velikosti</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Hranice noty</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Zvýrazněná hranice noty</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Čára pravítka</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Čára rezonance</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Rámeček frekvenčního filtru</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Vypnutý frekvenční filtr</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Text značky souboru</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Automatická značka</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Okraj automatické značky</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Bodová značka</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Okraj bodové značky</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Značka úseku</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Okraj značky úseku</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Okraj vybrané značky</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Text skupiny pohledu značek</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Text skupiny pohledu značek (tmavý režim)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Pozadí stupnice</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Pozadí vybrané stupnice</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Písmo stupnice</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Dílky stupnice</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Středová čára stupnice</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Posuvník časového úseku</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Oddělovač okna</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Pozadí vokálového diagramu</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Neplatné pozadí vokálového diagramu</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Pozadí vokálu</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Čára kurzoru</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Bílé klávesy</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Černé klávesy</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Text kláves</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Čára frekvence vibrata</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Čára rozkmitu vibrata</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Pozadí krátkodobého zvuku/EGG</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Čára EGG a zvuku</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Čára derivace</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Čára minima dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Čára maxima dEGG</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Čára měření</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Čára úrovně kritéria</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Čára historie CQ</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Čára historie minima dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Čára historie maxima dEGG</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Pohled analyzátoru</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Spojit mono do sterea</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Vyberte dva mono soubory, které se spojí do stereo souboru:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Levý kanál:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Pravý kanál:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Vyberte soubory se stejnou vzorkovací frekvencí.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Vnitřní a vnější konec</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Jediná frekvence</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Perioda plus oktáva</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Alikvotní tón</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Vlastní barva</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Od počáteční po koncovou barvu</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Průhledná</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Typ rozsahu</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Počet stop</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Typ barvy</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Počáteční barva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Koncová barva</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Vnější konec</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Vnitřní konec</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Vnitřní začátek</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Vnější začátek</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Rozsahy základní frekvence</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Zrušte zaškrtnutí „Zobrazit v seznamu“, chcete-li tuto kategorii skrýt ze seznamu na notové osnově.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Přejmenovat / kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Zobrazit v seznamu</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Posunout dolů</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Písma a barvy</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Přejmenovat / kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Písma a barvy</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Zkratka</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Klávesová zkratka</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Přidat klávesu</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Vymazat klávesu</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilá nastavení</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Velmi malé</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Velmi velké</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Uživatelské rozhraní</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Znovu otevírat soubory v posledním časovém úseku</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Nezaškrtnuto: soubory se otevírají v počátečním časovém úseku. Zoom a posun videa se pamatují vždy.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Složka mezipaměti</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Vyberte příkaz</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Vyprázdnit složku mezipaměti</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Zobrazit ve Finderu</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Úroveň protokolování</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Chyby</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Ladění</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Ladění + grafika</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Ladění + zvuk</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Ladění + gesta</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Ladění + vše</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Kodéry</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Výchozí typ souboru</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Kvalita komprese MP3</translation>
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
        <translation>Zobrazit všechny vedlejší časové osy (průběh vlny, EGG, vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Režim posouvání spektrogramu</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Plynulé posouvání</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Stránkování</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Zobrazit tlačítka orientace spektrogramu</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Panely nástrojů lze uvolnit</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Velikost ikon panelu nástrojů</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Zobrazit nadpisy místních nabídek</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>Složka mezipaměti byla vyprázdněna (některé používané soubory mohly zůstat).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdná</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Složka mezipaměti (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Vymazat nahrávku po tomto počtu sekund</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Zavírat neuložené soubory bez potvrzení</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Otevírání webových odkazů</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Automaticky vložit odkaz při otevření dialogu webového odkazu</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Export souborů</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Zobrazit exportované soubory ve Finderu</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Ukládat profil exportu (.tqshot) vedle exportovaných obrázků, videí a dat (experimentální)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Zobrazit panel nástrojů vokálového diagramu</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Zobrazit harmonickou matici</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Zobrazit harmonické vokály</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Zobrazit názvy not pro f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Režim stupnice</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineární</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logaritmická</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Zamknout poměr stran</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Přehrát vokály</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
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
        <translation>Zvukový backend</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Zobrazit zdroje zvuku jednotlivých aplikací</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Zakázat uspání při nahrávání a přehrávání</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Frekvenční filtry</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Velikost filtru</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Vzorkovací frekvence</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Zobrazit pohled videa při nahrávání</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Použít hardwarové dekódování videa</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Zvýraznit snímky v mezipaměti na filmových pásech</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Snímky, které dekodér videa drží v paměti pro krokování, se na filmových pásech videa kreslí zeleně.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Obnovit výchozí</translation>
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
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtry / pravítka</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Posuvníky</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokálový diagram</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Přizpůsobit panely nástrojů</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Dostupné prvky:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Aktuální panel nástrojů:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Přetáhněte prvky odsud na aktuální panel nástrojů.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Pusťte prvky sem nebo je přeuspořádejte myší.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Řádky:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Panely nástrojů lze uvolnit</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Panely nástrojů lze oddělit od hlavního okna nebo ukotvit u jeho dalších okrajů.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Velikost ikon:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Ovládací prvky panelu nástrojů</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Řádek %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>Soubor MIDI %1 nelze zapsat</translation>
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
        <translation>vzorků</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Upravit posuny stop</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Zaškrtněte proudy, které se mají posunout. Klikněte na hodnotu „Začíná v“ pro úpravu.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Začít každý proud od nuly</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Zrušit veškeré zarovnání, včetně zarovnání z importu, u každého proudu, zaškrtnutého i nezaškrtnutého.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Automaticky zarovnat zvukové stopy</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Zarovnat první zvukovou stopu na druhou pomocí vzájemné korelace, stejně jako „Přidat druhou zvukovou stopu“. Vyžaduje dvě zvukové stopy.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Posunout o</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Jak daleko posunout zaškrtnuté proudy.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Jednotka hodnoty. Změnou se hodnota přepočítá.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Dříve</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Posunout zaškrtnuté proudy na časové ose dříve.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Posunout zaškrtnuté proudy na časové ose později.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Vzdálenost mikrofonu</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Vzdálenost od zdroje zvuku:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>Jak daleko mikrofon stál od nahrávaného zdroje.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Posunout dříve o toto zpoždění</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Posunout zaškrtnuté proudy dříve o dobu, za kterou zvuk urazí tuto vzdálenost.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Začíná v</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Kde tento proud začíná na časové ose, v jednotce „Posunout o“. Záporné hodnoty odříznou jeho začátek. Klikněte pro úpravu.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>snímků videa</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Není otevřen žádný soubor.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Zaškrtněte alespoň jeden proud k posunutí.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Všechny proudy jsou zaškrtnuté, takže není vůči čemu je posunout.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Posun se nepodařilo upravit. Podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>Automatické zarovnání bylo zrušeno. Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Automaticky zarovnáno: %1 nyní začíná o %2 ms %3. Spolehlivost %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>později</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>dříve</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Zvukové stopy jsou již zarovnané.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>Obě zvukové stopy zřejmě nekorelují. Nic se nezměnilo.</translation>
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
        <translation>Historie EGG</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>Wavegram EGG</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>Wavegram dEGG</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Kontaktní kvocient (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Uzávěr / max. dEGG</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Otevření / min. dEGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini krátkodobé EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Krátkodobý zvuk / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Derivace zvuku</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elektroglotograf (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Derivace EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Čára kurzoru</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG nahoře</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Zpoždění zvuku:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Zobrazené periody:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signál</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Obrátit zobrazenou polaritu:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Poloměr vyhlazení:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Určení kontaktního kvocientu</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Použít vrcholy dEGG</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Úroveň kritéria:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramy</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Barevná mapa wavegramu EGG:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Barevná mapa wavegramu dEGG:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;Historie EGG&lt;/b&gt;&lt;br/&gt;Zobrazit historii EGG: kontaktní kvocient a wavegram v čase.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Zobrazit signál EGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Zobrazit signál dEGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Zobrazit kontaktní kvocient v čase.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Zobrazit vrcholové rychlosti uzavírání v čase.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Zobrazit vrcholové rychlosti otevírání v čase.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Zobrazit malý krátkodobý pohled EGG vedle wavegramů historie EGG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Krátkodobý zvuk / EGG&lt;/b&gt;&lt;br/&gt;Zobrazit krátkodobý pohled zvukového signálu a signálu EGG.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Zobrazit průběh zvukové vlny.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Zobrazit derivaci průběhu zvukové vlny.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Zobrazit signál EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Zobrazit derivaci signálu EGG (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Kreslit signál EGG přes průběh zvukové vlny v krátkodobém pohledu.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Posun zvuku, který kompenzuje zpoždění mezi EGG a mikrofonem.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Kolik period krátkodobý pohled zobrazuje. Mění se také posouváním nebo sevřením prstů v pohledu.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Obrátit zobrazenou polaritu zvukové vlny v krátkodobém pohledu.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Obrátit zobrazenou polaritu signálu EGG v krátkodobém pohledu.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Vyhlazení signálu EGG před výpočtem derivací, v procentech délky cyklu.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Určovat glotální uzávěr a otevření z vrcholů dEGG místo z úrovně kritéria.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Úroveň kritéria&lt;/b&gt;&lt;br/&gt;Signál EGG se nad touto úrovní počítá jako uzavřený a pod ní jako otevřený.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Obnovit výchozí poloměr vyhlazení a určení kontaktního kvocientu.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>zvuk</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportovat nyní</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportovat zvuk</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Výstupní zvukový soubor</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Upravený soubor (jak je uložen)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Exportovat upravenou nahrávku přesně tak, jak ji zapíše příkaz Uložit: původní rychlost, bez filtrů přehrávání.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Co slyšíte (jak se přehrává)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Exportovat zvuk tak, jak ho slyšíte, s aktuální rychlostí přehrávání a filtry.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formát:</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>Formát exportovaného zvukového souboru.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprese:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Exportovat zvuk nyní.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Zadejte složku pro export zvuku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>„%1“ je otevřen v této relaci a nelze jej nahradit exportem „Co slyšíte“.
Zvolte jiný název souboru.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>„%1“ je otevřen v této relaci a nelze jej nahradit částečným exportem.
Zvolte jiný název souboru.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Není otevřena žádná nahrávka k exportu.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Při exportu zvuku došlo k chybě: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Ponechat dialog otevřený</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Ponechat tento dialog po exportu otevřený, abyste mohli exportovat znovu.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Export klávesovou zkratkou (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Není nastavena klávesová zkratka</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Výstupní složka:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Potvrdit export</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Soubor „%1“ již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Složka, do které se uloží exportovaný soubor (%1).</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Vyhledat výstupní složku.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Použít umístění aktuální nahrávky</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Uložit soubor (%1) do stejné složky jako aktuální nahrávku.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Otevřít složku po exportu</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Po exportu otevřít výstupní složku.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Název exportovaného souboru (%1).</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Vybrat název a umístění výstupního souboru.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Použít název aktuální nahrávky</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Použít název aktuální nahrávky pro exportovaný soubor (%1).</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Neplatné umístění</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Neplatná cílová složka. Vyberte složku v Dokumentech nebo jiné umístění.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>Výstupní složku nelze vytvořit nebo do ní nelze zapisovat:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Neplatný název souboru</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>Název souboru nesmí obsahovat „/“, „\“ ani označovat složku („.“, „..“).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Zadejte název souboru.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Vyberte jiné umístění, například složku Dokumenty.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(žádné zdrojové video)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (zdroj %2, rychlost %3x)</translation>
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
        <translation>Export klávesovou zkratkou</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Nastavení uloženo. Stiskněte kdykoli %1 pro zachycení obrázku.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Zahrnout kurzor myši</translation>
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
        <translation>obrázek</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Zaškrtnout:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Velikost obrázku:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Výstupní složka:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formát:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Oblast exportu</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Celé okno</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Exportovat celé okno aplikace.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>S nabídkou</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Zahrnout do exportu řádek nabídek.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Vybrané pohledy:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Exportovat jen pohledy vybrané v seznamu níže.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Vyberte pohledy zahrnuté do exportu.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>vše</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Vybrat všechny pohledy.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Zrušit výběr všech pohledů.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Velikost exportované oblasti v pixelech.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Nastavit velikost…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Změnit velikost okna nebo vybraných pohledů na přesnou velikost v pixelech.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Použít umístění aktuální nahrávky</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Otevřít složku po exportu</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Použít název aktuální nahrávky</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Exportovaný časový úsek</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Vybraný úsek:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Viditelný úsek:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Celá nahrávka:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Snímková frekvence</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Stejná jako zdroj:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Vlastní snímková frekvence:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Nastavení videa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Typ souboru exportovaného obrázku. PNG zachová každý pixel přesně; soubory JPEG a WebP jsou menší.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Kvalita komprese. Vyšší je větší, ale ostřejší.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportovat video nyní.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Exportovat obrázek nyní.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Nastavit klávesovou zkratku, která exportuje obrázek bez otevření tohoto dialogu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Exportovat pohled jako video</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportovat video</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportovat nyní</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Výstupní videosoubor</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Výstupní soubor obrázku</translation>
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
        <translation>prázdná</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Pro export obrázku není nastavena klávesová zkratka.
Nastavte ji v Nastavení &gt; Klávesové zkratky &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Zadejte složku pro export obrázků.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Vyberte oblast okna k exportu.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Obrázek PNG</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>Obrázek JPEG</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>Obrázek WebP</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportovat soubor MIDI</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Export MIDI:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Jen základní výška tónu</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Základ a alikvotní tóny</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Upravit výšku na nejbližší klávesu klavíru</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>Soubory MIDI (*.mid);;Všechny soubory (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Možnosti exportu MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Datový tok (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Průměrný datový tok. Vyšší znamená lepší kvalitu a větší soubor.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Snímek obrazovky %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Otevřít profil snímku obrazovky</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>Soubor %1 nelze otevřít jako profil snímku obrazovky.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>Profil snímku obrazovky %1 byl použit, ale obrázek se může lišit od toho, se kterým byl uložen:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportu</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Exportovaný časový úsek</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Vybraný úsek:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Viditelný úsek:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Celá nahrávka:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdná</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Předvolba kvality kodéru. Vyšší je větší, ale vypadá lépe.</translation>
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
        <translation>Exportovat nyní</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportovat video</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Výstupní videosoubor</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Upravený soubor (jak je uložen)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Exportovat upravené video přesně tak, jak je uloženo: původní rychlost, bez filtrů přehrávání.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Co slyšíte (jak se přehrává)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Exportovat tak, jak to slyšíte, s aktuální rychlostí přehrávání a filtry. Obraz zůstává synchronizovaný.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Nastavení videa</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Výstupní rozlišení. Předvolby škálují na cílovou výšku se zachováním poměru stran zdroje.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Vlastní velikost:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Vlastní výstupní velikost. Velikost s jiným poměrem stran než zdroj dostane černé pruhy, nikdy se neroztahuje.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Prohodit šířku a výšku (pro svislé video)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Snímková frekvence</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Stejná jako zdroj:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Zachovat vlastní snímkovou frekvenci zdrojového videa.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Vlastní snímková frekvence:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Výstupní snímková frekvence. Vyberte předvolbu nebo zadejte hodnotu, včetně zlomkových jako 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Zahrnout zvukovou stopu</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Vložit upravený zvuk do exportovaného videa.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formát:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Zvukový kodek vložené stopy: AAC (ztrátový, menší soubor) nebo ALAC (bezeztrátový, větší soubor).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Datový tok:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Datový tok vložené zvukové stopy AAC (nepoužívá se pro bezeztrátový ALAC).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportovat video nyní.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otevřít online příručku k tomuto dialogu.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Stejné jako zdroj</translation>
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
        <translation>Vlastní…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (ztrátový)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (bezeztrátový)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Zadejte složku pro export videa.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Není otevřena žádná nahrávka k exportu.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Tato relace nemá žádné video k exportu.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Při exportu videa došlo k chybě: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Velmi vysoká</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Na zařízení není volné místo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Systém souborů je pouze pro čtení</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Překročena disková kvóta</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo adresář neexistuje</translation>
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
        <translation>Převod z dekódovaného zvuku, ne ze samotného %1.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Převést formát</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuální:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Změnit na:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Vzorkovací frekvence:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Bitová hloubka:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Formát kanálů:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>beze změny</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Převést</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Vzorkovací frekvence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bitová hloubka</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Převést do nového dokumentu:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>druhou zvukovou stopu</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>historii úprav</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Jen zvuk – nepřenese: %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>posuvníky not</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Soubor %1 byl po otevření změněn jiným programem. Jeho zvuk již nelze číst tak, jak byl otevřen; dokument se neuloží, dokud tento soubor čte.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Otevřít webový odkaz</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Generování videa</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Přidání druhé zvukové stopy</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Automatické zarovnání zvukových stop</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Export dat</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i s</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i min</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(zbývá %1)</translation>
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
        <translation>Čtení zvukových stop</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Zarovnávání zvukových stop</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Šířka pásma</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zisk</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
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
        <translation>Parametry filtru</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Obnovit šířky pásma</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Obnovit zisky</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Popisky posuvníků</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Stupnice</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatura</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notová osnova</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Zobrazení textu</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Označit harmonické</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokálový diagram</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Harmonické vokály</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panel statistik</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Zobrazení EGG</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zoom časové osy</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Zoom frekvenční osy</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Zoom rozsahu intenzity</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Zoom rozsahu amplitudy</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Zoom rozsahu frekvence vibrata</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Zoom rozsahu rozkmitu vibrata</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Zoom videa</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Změna počtu zobrazených period</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Posouvání v čase</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Posouvání frekvenčního rozsahu</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Posouvání rozsahu intenzity</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Posouvání rozsahu amplitudy</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Posouvání rozsahu frekvence vibrata</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Posouvání rozsahu rozkmitu vibrata</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Posouvání obrazu videa</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Toto gesto zde nemá žádný účinek</translation>
    </message>
    <message>
        <source>time</source>
        <translation>čas</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekvence</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intenzita</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Vodorovné přejetí</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Svislé přejetí</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Přejetí dvěma prsty</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Vodorovné sevření</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Svislé sevření</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Diagonální sevření</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Sevření</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Zde funguje jen vodorovné přejetí</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Zde funguje jen vodorovné sevření</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Zde funguje jen svislé přejetí</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Zde funguje jen svislé sevření</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Zoom: %1 a %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – nekomprimovaný (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – bezeztrátová komprese (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – ztrátová komprese (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – ztrátová komprese (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Při ukládání projektu došlo k chybě: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Chyba ukládání</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Při ukládání souboru došlo k chybě: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Pravítka</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Průměrné spektrum</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Klávesová zkratka exportu obrázku</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>CHYBA: soubor %1 nelze zapsat (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>CHYBA: soubor %1 nelze otevřít pro zápis.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Ukončit úpravu vokálů</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Hlasitost vokálového diagramu</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Hlasitost:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Posouvejte znaky myší.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokálový diagram</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG – bezeztrátový</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG – ztrátový</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP – ztrátový</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Vložit ticho</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Délka:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Povolit stahování videa</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Rozumím těmto podmínkám a souhlasím s nimi</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Při otevírání webových odkazů na multimediální obsah %3 automaticky nainstaluje a spustí **YT-DLP**, externí program příkazového řádku od %1. Tento nástroj umožňuje stahovat zvukové a video soubory z [podporovaných webů]%2.

Wendo Software není s yt-dlp nijak spojeno a nečiní žádná tvrzení ani záruky ohledně jeho dostupnosti, funkčnosti, zabezpečení či bezpečnosti. **Pro vaši ochranu** běží yt-dlp v izolovaném prostředí (sandbox) s omezeným přístupem k systému.

**Pokračováním berete na vědomí a souhlasíte, že:**

* Tento program používáte na vlastní riziko, mimo jiné včetně možného poškození počítače, ztráty dat nebo narušení bezpečnosti.

* Některé weby s videi mohou ve svých podmínkách služby stahování obsahu zakazovat. Přebíráte plnou odpovědnost za ověření a dodržování těchto podmínek i všech platných zákonů ve vaší jurisdikci.

* Wendo Software neodpovídá za žádné přímé, nepřímé, náhodné, zvláštní ani následné škody vzniklé z používání yt-dlp nebo staženého obsahu.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Prohlášení o odpovědnosti</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>angličtina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>němčina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>španělština</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francouzština</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>zjednodušená čínština</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>korejština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonština</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>čeština</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>tradiční čínština</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turečtina</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>katalánština</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>švédština</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Použít jazyk systému</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Vstupní hlasitost pro „%1“: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Vstupní zařízení</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Restartovat měřič úrovně</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Vlastnosti čáry – %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barva:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Vybrat barvu…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Šířka čáry:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Nastavit šířku čáry v pixelech</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Vybrat barvu pro %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Přidat druhou zvukovou stopu</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Zvukové soubory (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Tato relace již má druhou zvukovou stopu:

    %1

Přidáním %2 ji nahradíte včetně jejího zarovnání. Vrátit ji lze jen příkazem Zpět.

Nahradit druhou stopu?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>Zarovnání bylo zrušeno. Stopa byla přidána a začíná na začátku časové osy; zarovnejte ji znovu nebo ji odstraňte příkazem Zpět.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>Stopu se nepodařilo automaticky zarovnat: obě nahrávky zřejmě nekorelují. Byla přidána na začátek časové osy. Odstraňte ji příkazem Zpět.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Vybraný zvukový soubor nelze přečíst:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Zavřít ostatní karty</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Zobrazit ve Finderu</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Chyba otevírání</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Soubor nelze otevřít: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projekt Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Profil snímku obrazovky (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Otevřít zvukový nebo video soubor</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otevřít projekt</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Toto není projekt Tonaspect (chybí project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Chcete uložit změny provedené v %1?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>Soubory z relace, která neočekávaně skončila, nebyly znovu otevřeny. Jejich neuložené nahrávky a úpravy byly přesunuty do této složky:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noty</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Průhledné posuvníky</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Kreslit čáry pozadí</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>O ap&amp;likaci %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>Export obrázku vytvořil následující soubor:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>Obrázek se nepodařilo exportovat.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportovat video</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Výstupní složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Při exportu videa došlo k chybě:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Skrýt všechny značky</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Zobrazit všechny značky</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>Zvuk se nepodařilo převést.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Převod formátu souboru</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Stahování soundfontu pro přehrávání klavíru…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>Soundfont se nepodařilo stáhnout, takže přehrávání klavíru je vypnuto.&lt;br/&gt;Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvence:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Nejnižší nota</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Nejvyšší nota</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Výběr profilu</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Počet posuvníků not</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Vstupní hlasitost</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Nejnižší frekvence</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Nejvyšší frekvence</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Výstupní hlasitost</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Mezera</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Nastavit počet pevných posuvníků not viditelných na obrazovce</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Vybrat profil</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Zobrazený dynamický rozsah (kontrast): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Horní mez dynamického rozsahu (jas): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Hlavní hlasitost veškerého přehrávání: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>Profil „%1“ byl použit.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Úhel otočení videa</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Úhel:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Umístění videa</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Příprava stahování…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>Stažené video se nepodařilo uložit do vybrané složky.

Zkontrolujte, zda složka existuje a je v ní dost volného místa, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Aktualizace externí komponenty…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Komponentu se nepodařilo stáhnout, takže webové odkazy nelze otevírat.&lt;br/&gt;Zkontrolujte, zda je &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; dostupné, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Instalace komponenty potřebné ke stahování…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Složku se nepodařilo vytvořit:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>Do složky nelze zapisovat:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>Soubor již existuje a nelze jej odstranit:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Křivky</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>&amp;Filtry</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>Zn&amp;ačky</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>No&amp;ty</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Krátkodobý pohled</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Dlouhodobý pohled</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notová osnova</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatura</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Stupnice intenzity spektra</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Časová osa spektrogramu</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Časová stupnice časové osy</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Vedlejší časová stupnice</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvenční stupnice</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokálový diagram</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Seznam souborů / značek</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Stupnice amplitudy</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Průběh vlny</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Časová osa</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Krátkodobý zvuk / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini krátkodobé EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historie EGG</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Pohled vibrata</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda barev</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Značky spektrogramu</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Značky časové osy</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Filmový pás videa</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Pohled videa</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Kopírovat speciálně</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Služby</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Skrýt %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Skrýt ostatní</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Ukončit %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Obnovit zoom</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>&amp;Otevřít místní soubor…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Otevřít &amp;webový odkaz…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Otevřít &amp;projekt…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>Přidat druhou zvukovou &amp;stopu…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Uložit &amp;vše</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>E&amp;xportovat zvuk…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exportovat vi&amp;deo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportovat o&amp;brázek…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exportovat pohled jako video…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportovat d&amp;ata…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>&amp;Média projektu…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>V&amp;yjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Smazat výběr</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Oříznout na výběr</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Vybrat viditelný &amp;úsek</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>&amp;Nastavit výběr…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Zrušit vý&amp;běr</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>&amp;Tažení vybírá</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>Normalizovat &amp;hlasitost…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>N&amp;ahradit tichem</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>Vlož&amp;it ticho…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>Z&amp;esílení náběhu</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Zeslabení kon&amp;ce</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrátit</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Spojit &amp;mono do sterea</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Rozdělit stereo na mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Převést &amp;formát…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Otevřít &amp;generátor zvuku…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Přiblížit</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Oddálit</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>Přiblížit na &amp;výběr</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Oddálit &amp;úplně</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>Č&amp;asová osa</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>P&amp;růběh vlny</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>V&amp;ideo</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>K&amp;laviatura</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>No&amp;tová osnova</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Stavový řá&amp;dek</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Krátkodobý zvuk / &amp;EGG</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>&amp;Historie EGG</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Seznam souborů / &amp;značek</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Graf frekvenčního doznívání</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Vo&amp;kálový diagram</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiky</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Seznam pravítek / filtrů</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Panel &amp;cvičení</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>&amp;Generátor zvuku</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>&amp;Frekvenční stupnice</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Stupnice intenzity spektra</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Časová osa spektrogramu</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Časová stupnice časové osy</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Vedlejší časové stupnice</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Legenda &amp;barev</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>Nastavit vzdálenosti &amp;vrcholů</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>Oříz&amp;nout křivky</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Přidat &amp;nový frekvenční filtr</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>&amp;Smazat všechny frekvenční filtry</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Zapnout všechny filtry</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>&amp;Vypnout všechny filtry</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Zapnout náhled &amp;filtrů v reálném čase</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>&amp;Použít filtry trvale</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>Ponechat &amp;jen filtrované frekvence (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>Z&amp;tlumit filtrované frekvence (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>&amp;Vytvořit filtry z průměrného spektra</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>Použít &amp;obdélníkové filtry</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Použít &amp;formantové filtry</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Zobrazit &amp;křivku odezvy filtru na spektru</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>S&amp;ynchronizovat pravítka ve všech oknech</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Smazat všechna p&amp;ravítka</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>Zobrazit seznam pravítek / &amp;filtrů</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Přidat značku</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Přidat a upravit &amp;značku</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Přidat značku palec &amp;nahoru</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Přidat značku palec &amp;dolů</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>&amp;Nastavit průměrné spektrum na výběr</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Obnovit průměrné &amp;spektrum</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>S&amp;ynchronizovat průměrné spektrum s výběrem</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Přejít na př&amp;edchozí značku</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Přejít na &amp;následující značku</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>Př&amp;iblížit na aktuální značku</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Zobrazit &amp;automatické značky</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Zobrazit &amp;bodové značky</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Zobrazit značky ús&amp;eků</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Zobrazit značky na spektro&amp;gramu</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Zobrazit značky na časové &amp;ose</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>Slo&amp;učit vybrané značky</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>S&amp;mazat značku</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>Zrušit zaškrtnutí všech znače&amp;k</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importovat značky ze struktury složek</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportovat značky</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Zobrazit seznam sou&amp;borů / značek</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Přehrát vybrané noty</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>Zas&amp;tavit přehrávání not</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>Zrušit výběr všech &amp;not</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>&amp;Zobrazit posuvníky not</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>&amp;Vybrat všechny posuvníky not</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>Připnout posuvníky not &amp;k obrazovce</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Použít nástro&amp;j pro přepis not</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>Vložit posuvník noty &amp;do výběru</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>&amp;Smazat vybrané posuvníky not</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Rozmístit posuvníky not rovnoměrně v &amp;rámci výběru</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>S&amp;eřadit posuvníky not podle výšky</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Pr&amp;ohodit subharmonickou se základem</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>N&amp;ačíst rozvržení posuvníků not</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>&amp;Uložit rozvržení posuvníků not</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>I&amp;mportovat posuvníky not z MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportovat posuvníky not jako MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>Přetočit na &amp;začátek</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nahrávat</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>Přetočit na &amp;konec</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Nahrávat &amp;video</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>Přehrávat ve s&amp;myčce</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Přehrát poslední zá&amp;běr</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>&amp;Uložit profil…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Spravovat profily…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>Př&amp;izpůsobit panely nástrojů…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>N&amp;astavení…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Uspořádat &amp;pod sebe</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Uspořádat &amp;vedle sebe</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Maximalizovat aktuální okno</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>Přesunout kartu do &amp;druhého panelu</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>Duplikovat do druhého &amp;okna</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>&amp;Zavřít vše</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Zavřít vše kromě &amp;aktivního</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Témata nápovědy</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Zobrazit &amp;rychlý průvodce</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Vybrat rozvržení &amp;oken</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Zobrazit nápovědu &amp;gest touchpadu</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>Otevřít &amp;ukázkový soubor…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Odeslat žádost o &amp;podporu…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>&amp;Web technické podpory</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Zkontrolovat &amp;aktualizace</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Přichytit k notám klavíru</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Přichytit ke spektrálním vrcholům</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>Klaviatura nastavuje aktivní posuvník noty</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Lineární frekvenční stupnice</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Logaritmická frekvenční stupnice</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Svislé spektrum</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Vodorovné spektrum</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Svislý spektrogram</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Vodorovný spektrogram</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Zobrazit název noty</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Zobrazit frekvenci</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Použít křížek</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Kreslit průhledně</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Kreslit čáry pozadí</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Přepnout krátkodobý pohled</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Čáry</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Jednobarevná plocha</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Barevná plocha</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Vrstvené barvy</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Přepnout přichytávání kurzoru a posuvníků</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Přepnout dlouhodobý pohled</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Přiblížit aktuální pohled</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Oddálit aktuální pohled</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Nastavení zvuku</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Nastavení analyzátoru</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Nastavení pohledu analyzátoru</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Nastavení barevné mapy</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Nastavení stupnice</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Nastavení posuvníků</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Znovu vložit ticho</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Vycentrovat na zaměřovač</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Přepnout jazyk</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Klávesová zkratka exportu dat</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Vložit značku úseku</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Hledání značek</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Upravit aktuální značku</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Upravit popis souboru značek</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Přiblížit na předchozí značku</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Přiblížit na následující značku</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>O stránku zpět</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Přetočit zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Přetočit vpřed</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>O stránku vpřed</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Přejít na začátek souboru</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Přejít na konec souboru</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Zvýšit vstupní hlasitost</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Snížit vstupní hlasitost</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Zvýšit výstupní hlasitost</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Snížit výstupní hlasitost</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Přepnout normalizaci spektra</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Vypnout zobrazení analyzátoru</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Zobrazit jen spektrogram</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Zobrazit jen spektrum</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Zobrazit spektrogram a spektrum</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Přehrát generátor zvuku</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Nahrát generátor zvuku</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Přidat uzly rezonanční dráhy</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Smazat uzel rezonanční dráhy</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Obnovit rozvržení oken</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Následující okno</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Předchozí okno</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Krátkodobé spektrum</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Vyhlazené krátkodobé spektrum</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Dlouhodobá průměrná spektra</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Vyhlazená průměrná spektra</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Základní výška tónu</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Nefiltrované spektrum</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Rezonance generátoru</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Vložit sem nové pravítko</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Vložit frekvenční filtr</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizovat spektrum</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Označit harmonické</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Zobrazit zobrazení textu</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Pod spektrogramem</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Skrýt krátkodobý pohled</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Průměrná výška</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektrální vrcholy</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Skrýt dlouhodobý pohled</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Opakovat všechny oktávy</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Zobrazit linky osnovy a klíč</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Sledovat aktuální notu</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Upravit rozsahy základní frekvence</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Skrýt notovou osnovu</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Skrýt klaviaturu</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Použít svislé popisky stupnice</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Skrýt stupnici intenzity</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Skrýt časovou stupnici spektrogramu</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Skrýt časovou stupnici časové osy</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Skrýt vedlejší časovou stupnici</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Nastavit frekvenci</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Vybrat časový úsek tohoto posuvníku</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>&amp;Smazat tento posuvník noty</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>&amp;Zamknout formát popisku</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Smazat toto pravítko</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Skrýt frekvenční stupnici</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Zobrazit rezonance generátoru</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Obnovit výchozí rezonance</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Smazat všechny uzly rezonanční dráhy</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Zobrazit harmonickou matici</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Zobrazit harmonické vokály</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Logaritmická stupnice</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Zamknout poměr stran</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Upravit polohy vokálů</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Otevřít možnosti vokálového diagramu…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Skrýt vokálový diagram</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Zaškrtnout všechny značky</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otevřít nadřazenou složku</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Smazat tuto značku</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Odebrat položky chybějících souborů</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Skrýt seznam souborů / značek</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Symetrické rozvržení + lineární amplituda</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Symetrické rozvržení + amplituda v decibelech</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Rozvržení skyline + lineární amplituda</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Rozvržení skyline + amplituda v decibelech</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Obnovit zoom amplitudy</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Skrýt stupnici amplitudy</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Zobrazit stereo kanály jako samostatné stopy</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Tento kanál je zvuk</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Tento kanál je EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Skrýt tuto stopu</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Upravit posuny stop</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Zobrazit všechny skryté stopy</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Odebrat přidanou zvukovou stopu</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Filmový pás videa</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Skrýt průběh vlny</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Stupnice amplitudy časové osy</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Skrýt časovou osu</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Zobrazit zvuk</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Zobrazit derivaci zvuku</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Zobrazit EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Zobrazit derivaci EGG</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Zobrazit tečnu EGG v maximu dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>Metoda CQ: použít vrcholy dEGG</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Zobrazit mini krátkodobé EGG</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Skrýt krátkodobý zvuk / EGG</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Restartovat animaci přechodu</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Skrýt mini krátkodobé EGG</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Zobrazit wavegram EGG</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Zobrazit wavegram dEGG</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Zobrazit kontaktní kvocient</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Zobrazit uzávěr / max. dEGG</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Zobrazit otevření / min. dEGG</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Skrýt historii EGG</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Zobrazit frekvenci</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Zobrazit rozkmit</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Zobrazit jednotlivé cykly</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Skrýt pohled vibrata</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Skrýt legendu barev</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Skrýt značky spektrogramu</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Skrýt značky časové osy</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Skrýt filmový pás videa</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Živý náhled</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Maximalizovat video</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Otočit doleva</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Otočit doprava</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Zrcadlit obraz</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Obnovit orientaci</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Přizpůsobit rámeček videu</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Krok zpět</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Krok vpřed</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Přeskočit 10 sekund zpět</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Přeskočit 10 sekund vpřed</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Filmové pásy videa</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Skrýt pohled videa</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Kopírovat pravítka</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Kopírovat filtry</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Kopírovat posuvníky</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Kopírovat všechny frekvenční prvky</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Kopírovat značky</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Kopírovat všechny překryvné prvky</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Kopírovat jen zvuk</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Uložit &amp;vše</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exportovat z&amp;vuk…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exportovat vi&amp;deo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportovat o&amp;brázek…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exportovat pohled jako video…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportovat d&amp;ata…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zno&amp;vu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyjmou&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Smazat výběr</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Oříznout na výběr</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Přiblížit</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Oddálit</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Stavový řá&amp;dek</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importovat značky ze struktury složek</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportovat značky</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>I&amp;mportovat posuvníky not z MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportovat posuvníky not jako MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>Přizpůsobit &amp;panely nástrojů…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Nastavení…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Zkontrolovat &amp;aktualizace</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Zobrazit ve Finderu</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Vytvořit novou nahrávku.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Otevřít existující zvukový soubor.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Otevřít mediální soubor z webového odkazu.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Otevřít uložený projekt.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Načíst druhou nahrávku stejného záběru a zarovnat ji na tuto. Nahradí druhou stopu, pokud již existuje.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Uložit aktuální nahrávku.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Uložit aktuální nahrávku pod novým názvem.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Uložit všechny upravené nahrávky.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Zavřít aktuální soubor.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Exportovat zvuk nahrávky nebo výběru do souboru.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Exportovat video s upraveným zvukem do souboru.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Uložit aktuální pohled jako obrázek.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Exportovat pohled jako videosoubor.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Exportovat vybraná data analýzy do tabulky.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Zobrazit mediální soubory používané touto relací a místo jejich uložení.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Ukončit aplikaci (s dotazem na uložení neuložených souborů).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Vrátit poslední akci.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Znovu provést naposledy vrácenou akci.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Vyjmout výběr a zkopírovat jej do schránky.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Zkopírovat výběr do schránky.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Vložit obsah schránky na aktuální pozici.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Smazat aktuální výběr.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Smazat veškerý obsah nahrávky.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Ponechat jen vybranou část nahrávky.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Vybrat celou nahrávku.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Vybrat časový úsek aktuálně viditelný na obrazovce.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Zadat přesný čas začátku a konce výběru.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Zrušit aktuální výběr.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Je-li zaškrtnuto, tažení nastavuje výběr místo posouvání kurzoru.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Upravit úrovně hlasitosti pro optimální dynamický rozsah.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Nahradit vybraný zvuk tichem.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Vložit úsek ticha na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Postupně zvyšovat hlasitost v rámci výběru.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Postupně snižovat hlasitost v rámci výběru.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Obrátit vybraný zvuk, aby se přehrával pozpátku.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Spojit dva mono soubory do stereo souboru.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Vytvořit samostatné soubory pro levý a pravý kanál.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Převést zvuk na jinou vzorkovací frekvenci, bitovou hloubku nebo počet kanálů jako nový dokument.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Otevřít generátor zvuku.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Přiblížit se středem na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Oddálit se středem na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Upravit pohled tak, aby ukazoval celý výběr.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Oddálit tak, aby byla vidět celá nahrávka.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Zobrazit nebo skrýt časovou osu.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Zobrazit nebo skrýt průběh vlny.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Zobrazit nebo skrýt pohled videa.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Zobrazit nebo skrýt klaviaturu.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Zobrazit nebo skrýt notovou osnovu.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Zobrazit nebo skrýt stavový řádek.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Zobrazit nebo skrýt pohled vibrata.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Zobrazit nebo skrýt pohled krátkodobého zvuku / EGG.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Zobrazit nebo skrýt historii EGG.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Zobrazit nebo skrýt seznam souborů / značek.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Zobrazit nebo skrýt graf frekvenčního doznívání.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Zobrazit nebo skrýt vokálový diagram.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Zobrazit nebo skrýt panel statistik.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Zobrazit nebo skrýt seznam pravítek / filtrů.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Zobrazit nebo skrýt panel cvičení.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Zobrazit nebo skrýt generátor zvuku.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Zobrazit nebo skrýt frekvenční stupnici.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Zobrazit nebo skrýt stupnici intenzity spektra.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Zobrazit nebo skrýt časovou stupnici spektrogramu.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Zobrazit nebo skrýt časovou stupnici časové osy.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Zobrazit nebo skrýt časové stupnice průběhu vlny, historie EGG a pohledu vibrata.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Zobrazit nebo skrýt legendu barev spektrogramu.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Zapnout nebo vypnout celou obrazovku.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Nastavit vzdálenosti mezi vrcholy křivek.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Oříznout křivky v aktuálním výběru.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Přidat nový frekvenční filtr.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Odebrat všechny frekvenční filtry.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Zapnout všechny frekvenční filtry.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Vypnout všechny frekvenční filtry.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Náhled účinku filtrů v reálném čase během přehrávání.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Použít filtry na zvuk trvale.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Ponechat jen frekvence ve filtrovaných rozsazích a vše ostatní ztlumit.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Ztlumit frekvence ve filtrovaných rozsazích a vše ostatní ponechat.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Vytvořit frekvenční filtry z průměrného spektra.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Použít ostře ohraničené, obdélníkové tvary filtrů.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Použít hladce ohraničené tvary filtrů podobné formantům.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Zobrazit frekvenční odezvu aktuálních filtrů na spektru.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Synchronizovat polohy pravítek ve všech oknech.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Odebrat všechna pravítka.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Přidat značku na aktuální pozici.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Přidat značku a otevřít ji k úpravě.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Přidat značku palec nahoru.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Přidat značku palec dolů.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Použít aktuální výběr jako referenci pro průměrné spektrum.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Obnovit referenci průměrného spektra.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Udržovat průměrné spektrum synchronizované s aktuálním výběrem.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Přejít na předchozí značku.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Přejít na následující značku.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Přiblížit na aktuální značku.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Zobrazit nebo skrýt automatické značky vytvářené pro každý nahraný úsek.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Zobrazit nebo skrýt bodové značky.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Zobrazit nebo skrýt značky úseků.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Zobrazit značky všech typů.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Zobrazit značky na spektrogramu.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Zobrazit značky na časové ose.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Spojit vybrané značky do jedné.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Smazat vybrané značky.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Zrušit zaškrtnutí všech značek a odebrat jejich překryvy ze spektra.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importovat mediální soubory složky a jejích podsložek.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Uložit značky do textového souboru.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Přehrát všechny vybrané posuvníky not a klávesy klavíru.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Zastavit přehrávání vybraných not.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Zrušit výběr všech not na klaviatuře a všech posuvníků not.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Zobrazit nebo skrýt posuvníky not.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Vybrat všechny posuvníky not.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Připnout posuvníky not k obrazovce místo jejich umístění na časovou osu.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Zapnout nástroj pro přepis not.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Vytvořit posuvník noty na pozici kurzoru nebo přes celý výběr.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Smazat vybrané posuvníky not.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Dát vybraným posuvníkům not stejnou šířku v rámci výběru.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Seřadit vybrané posuvníky not podle výšky tónu.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Učinit nejnižší subharmonickou novým základem.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Načíst uložené rozvržení posuvníků not.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Uložit aktuální rozvržení posuvníků not.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importovat noty ze souboru MIDI jako rozvržení posuvníků not.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Exportovat rozvržení posuvníků not jako noty MIDI.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Přejít na začátek výběru nebo nahrávky.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Spustit přehrávání aktuální nahrávky.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Zastavit nahrávání a přehrávání.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Spustit nahrávání a analýzu.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Přejít na konec výběru nebo nahrávky.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Nahrávat video z kamery spolu se zvukem.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Opakovat přehrávání výběru ve smyčce.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Znovu přehrát poslední nahraný úsek.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Uložit aktuální nastavení jako pojmenovaný profil.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Uspořádat a upravit uložené profily.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Vybrat, která tlačítka se zobrazí na panelech nástrojů.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Otevřít nastavení.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Uspořádat okna do vodorovných řad.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Uspořádat okna do svislých sloupců.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Maximalizovat aktivní okno.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Přesunout aktuální kartu do druhého panelu okna.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Otevřít výběr v novém okně pro porovnání.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Zavřít všechny otevřené soubory.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Zavřít všechny soubory kromě aktuálního.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Otevřít témata nápovědy.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Zobrazit rychlého průvodce.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Vybrat rozvržení rozhraní.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Zobrazit průvodce na obrazovce při sevření nebo přejetí po touchpadu.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Upravit překlad uživatelského rozhraní.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Znovu načíst překlad aktuálního jazyka.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Otevřít ukázkovou nahrávku.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Odeslat žádost o podporu s diagnostickými daty.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Navštívit web technické podpory.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Zkontrolovat aktualizace softwaru.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Zobrazit verzi programu a informace o licenci.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Přichytávat kurzor a posuvníky not k temperovaným notám.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Přichytávat kurzor a posuvníky not ke spektrálním vrcholům.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Stisk klávesy klavíru nastaví frekvenci aktivního posuvníku noty.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Použít lineární frekvenční stupnici.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Použít logaritmickou frekvenční stupnici.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Zobrazit spektrum se svislou frekvenční osou.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Zobrazit spektrum s vodorovnou frekvenční osou.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Zobrazit spektrogram se svislou frekvenční osou.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Zobrazit spektrogram s vodorovnou frekvenční osou.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Označit posuvníky not názvem noty.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Označit posuvníky not jejich frekvencí.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Použít zápis s křížkem (♯) místo béčka (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Kreslit posuvníky not průhledně.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Kreslit čáry temperovaných not v pozadí.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Zobrazit nebo skrýt krátkodobý pohled.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Kreslit spektrum jako body.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Kreslit spektrum jako čáru.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Kreslit spektrum jako jednobarevnou plochu.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Kreslit spektrum jako barevnou plochu.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Kreslit spektrum jako vrstvené barvy.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Zapnout nebo vypnout přichytávání kurzoru a posuvníků not.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Zobrazit nebo skrýt dlouhodobý pohled.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Hledat ve značkách a souborech.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Přiblížit pohled nebo stupnici pod ukazatelem.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Oddálit pohled nebo stupnici pod ukazatelem.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Otevřít nastavení zvuku.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Otevřít nastavení zařízení.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Otevřít nastavení analyzátoru.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Otevřít nastavení pohledu analyzátoru.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Otevřít nastavení barevné mapy.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Otevřít nastavení stupnice.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Otevřít nastavení posuvníků.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Vložit ticho výchozí délky na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Posunout pohled tak, aby byl kurzor uprostřed.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Přepínat mezi angličtinou a vybraným jazykem.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Exportovat data analýzy s nastavením posledního exportu dat.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Přidat značku úseku pro aktuální výběr.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Upravit text aktuální značky.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Upravit popis souboru nahrávky.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Přiblížit na předchozí značku.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Přiblížit na následující značku.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Posunout o jednu obrazovku zpět.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Posunout kurzor zpět.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Posunout kurzor vpřed.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Posunout o jednu obrazovku vpřed.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Přesunout kurzor na začátek nahrávky.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Přesunout kurzor na konec nahrávky.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Zvýšit vstupní hlasitost.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Snížit vstupní hlasitost.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Zvýšit výstupní hlasitost.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Snížit výstupní hlasitost.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Škálovat spektrum tak, aby jeho nejhlasitější bod dosáhl horního okraje.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Skrýt spektrogram a spektrum.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Zobrazit jen spektrogram.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Zobrazit jen spektrum.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Zobrazit spektrogram a spektrum vedle sebe.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Načíst tento profil nastavení.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Přehrát generátor zvuku.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Zastavit generátor zvuku.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Nahrát výstup generátoru zvuku včetně klaviatury, posuvníků not a vokálového diagramu.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Přidat uzly do rezonanční dráhy.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Smazat vybraný uzel rezonanční dráhy.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Obnovit výchozí rozvržení oken.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Přepnout na následující okno.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Přepnout na předchozí okno.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Zobrazit spektrum na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Zobrazit vyhlazenou verzi spektra na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Zobrazit průměrné spektrum výběru a zaškrtnutých značek.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Zobrazit vyhlazené verze průměrných spekter.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Zobrazit základní výšku tónu na spektru.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Zobrazit nefiltrované spektrum za filtrovaným.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Zobrazit rezonanční křivku generátoru zvuku na spektru.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Vložit na toto místo frekvenční pravítko.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Vložit na toto místo frekvenční filtr.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Označit harmonické ve spektru.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Zobrazit číselné hodnoty na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Zobrazit klaviaturu vedle spektra.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Zobrazit notovou osnovu vedle spektra.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Zobrazit spektrum s vodorovnou frekvenční osou pod spektrogramem místo vedle něj.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Skrýt krátkodobý pohled.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Zobrazit spektrogram.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Zobrazit detekovanou základní frekvenci na spektrogramu.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Zobrazit průměrnou základní frekvenci v čase.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Zobrazit spektrální vrcholy na spektrogramu.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Zobrazit rezonance generátoru zvuku na spektrogramu.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Skrýt dlouhodobý pohled.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Zobrazit rozsahy not ve všech oktávách.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Zobrazit linky osnovy a klíč.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Zvýraznit notu detekované základní výšky tónu.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Upravit rozsahy základní frekvence.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Skrýt notovou osnovu.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Skrýt klaviaturu.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Otočit popisky stupnice svisle.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Skrýt stupnici intenzity spektra.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Skrýt časovou stupnici spektrogramu.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Skrýt časovou stupnici časové osy.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Skrýt vedlejší časové stupnice.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Nastavit frekvenci tohoto posuvníku noty.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Vybrat časový úsek tohoto posuvníku noty.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Smazat tento posuvník noty.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Ponechat aktuální formát popisku pro tento posuvník noty.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Smazat toto pravítko.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Skrýt frekvenční stupnici.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Zobrazit rezonanční křivku generátoru zvuku.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Obnovit výchozí rezonance.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Smazat všechny uzly rezonanční dráhy.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Zobrazit nebo skrýt harmonickou matici.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Zobrazit nebo skrýt harmonické vokály.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Použít logaritmickou frekvenční stupnici ve vokálovém diagramu.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Zachovat poměr stran vokálového diagramu při změně velikosti okna.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Obnovit zoom vokálového diagramu.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Upravit polohy vokálů v diagramu.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Upravit frekvenční rozsahy a další nastavení vokálového diagramu.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Skrýt vokálový diagram.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Zaškrtnout všechny značky pro porovnání.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Otevřít složku, která obsahuje tento soubor.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Smazat tuto značku.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Odebrat položky seznamu, jejichž soubory již neexistují.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Skrýt seznam souborů / značek.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Vložit na toto místo pravítko amplitudy.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Kreslit průběh vlny symetricky s lineární stupnicí amplitudy.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Kreslit průběh vlny symetricky s decibelovou stupnicí amplitudy.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Kreslit průběh vlny jako skyline s lineární stupnicí amplitudy.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Kreslit průběh vlny jako skyline s decibelovou stupnicí amplitudy.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Obnovit zoom amplitudy.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Skrýt stupnici amplitudy.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Zobrazit levý a pravý kanál jako samostatné stopy.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Označit kanál tohoto pruhu jako zvukový signál. Ukládá se se souborem.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Označit kanál tohoto pruhu jako signál EGG. Ukládá se se souborem.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Skrýt tuto stopu.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Posunout stopy vůči sobě v čase.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Zobrazit všechny skryté stopy.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Odebrat přidanou zvukovou stopu z relace.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Zobrazit snímky videa jako malé obrázky pod průběhem vlny.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Skrýt průběh vlny.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Zobrazit nebo skrýt stupnici amplitudy časové osy.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Zobrazit snímky videa jako malé obrázky pod časovou osou.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Skrýt časovou osu.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Zobrazit průběh zvukové vlny.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Zobrazit derivaci průběhu zvukové vlny.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Zobrazit signál EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Zobrazit derivaci signálu EGG (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Zobrazit tečnu k signálu EGG v maximu dEGG.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Počítat kontaktní kvocient z vrcholů dEGG.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Zobrazit nebo skrýt mini krátkodobé EGG.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Skrýt pohled krátkodobého zvuku / EGG.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Restartovat animaci přechodu.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Skrýt mini krátkodobé EGG.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Zobrazit signál EGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Zobrazit signál dEGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Zobrazit kontaktní kvocient v čase.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Zobrazit vrcholové rychlosti uzavírání v čase.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Zobrazit vrcholové rychlosti otevírání v čase.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Skrýt historii EGG.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Zobrazit frekvenci vibrata.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Zobrazit rozkmit vibrata.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Zobrazit jednotlivé cykly vibrata.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Skrýt pohled vibrata.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Skrýt legendu barev.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Skrýt značky na spektrogramu.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Skrýt značky na časové ose.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Skrýt filmový pás videa pod průběhem vlny.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Skrýt filmový pás videa pod časovou osou.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Zobrazit živý obraz kamery v pohledu videa bez nahrávání.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Zobrazit samotné video přes celou oblast analýzy.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Otočit video o 90 stupňů proti směru hodinových ručiček.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Otočit video o 90 stupňů po směru hodinových ručiček.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Převrátit video vodorovně jako zrcadlo. Nahraný soubor se nemění.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Zrušit otočení a zrcadlení videa.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Obnovit zoom videa.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Změnit velikost rámečku na velikost videa.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Krok o jeden snímek zpět.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Krok o jeden snímek vpřed.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Přeskočit 10 sekund zpět.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Přeskočit 10 sekund vpřed.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Zobrazit snímky videa jako malé obrázky pod průběhem vlny a časovou osou.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Skrýt pohled videa.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Zkopírovat pravítka do schránky.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Zkopírovat frekvenční filtry do schránky.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Zkopírovat posuvníky not do schránky.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Zkopírovat všechna pravítka, frekvenční filtry a posuvníky not do schránky.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Zkopírovat značky do schránky.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Zkopírovat všechny překryvné prvky do schránky.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Zkopírovat jen zvuk výběru, bez značek, posuvníků a videa.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Položky souborů, které již na disku neexistují</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Položky neotevřené déle než</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Ponechat položky se značkami nebo poznámkami</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Vyčistit historii značek</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dní</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dní</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 měsíců</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 rok</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 roky</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 roky</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Spočítat</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Vyčistit</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>Historie značek obsahuje souborů: &lt;b&gt;%1&lt;/b&gt; (%2 se značkami nebo poznámkami) a zabírá na disku &lt;b&gt;%3&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Vyberte, co odebrat, a klikněte na &lt;b&gt;Spočítat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Žádné položky neodpovídají, takže není co odebrat.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>Bude odebráno položek: &lt;b&gt;%1&lt;/b&gt; z %2.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>Odebrat položky z historie značek (%1)?

Jejich značky a poznámky budou trvale smazány. Tuto akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>Odebráno položek: %1.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>Uvolněno %1.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>Klaviatura</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Akustický koncertní klavír</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Jasný akustický klavír</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrický koncertní klavír</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Honky-tonk klavír</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Elektrické piano 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Elektrické piano 2</translation>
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
        <translation>Chromatické bicí</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Zvonkohra</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Hrací skříňka</translation>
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
        <translation>Trubicové zvony</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Cimbál</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Varhany</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Hammondovy varhany</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkusivní varhany</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockové varhany</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Chrámové varhany</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tangový akordeon</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Kytary</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Akustická kytara (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Akustická kytara (ocel)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Elektrická kytara (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Elektrická kytara (čistá)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Elektrická kytara (tlumená)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Overdrive kytara</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Zkreslená kytara</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Kytarové flažolety</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Basy</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustická basa</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Baskytara (prsty)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Baskytara (trsátko)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bezpražcová basa</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap basa 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap basa 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Syntezátorová basa 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Syntezátorová basa 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Smyčce</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Housle</translation>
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
        <translation>Kontrabas</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Smyčce tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Smyčce pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchestrální harfa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Tympány</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Smyčcový soubor 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Smyčcový soubor 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Syntezátorové smyčce 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Syntezátorové smyčce 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Sbor „áá“</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Hlas „úú“</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Syntezátorový hlas</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchestrální úder</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Žesťové nástroje</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trubka</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Pozoun</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trubka s dusítkem</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Lesní roh</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Žesťová sekce</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Syntezátorové žestě 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Syntezátorové žestě 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Jazýčkové nástroje</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopránsaxofon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxofon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxofon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Barytonsaxofon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hoboj</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Anglický roh</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinet</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Píšťaly</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Pikola</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flétna</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Zobcová flétna</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panova flétna</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Foukaná láhev</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Píšťalka</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarína</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Syntezátorový lead</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (obdélník)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (pila)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (kaliopa)</translation>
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
        <translation>Lead 6 (hlas)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (kvinty)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (basa+lead)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Syntezátorový pad</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (teplý)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (sbor)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (smyčcový)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (kovový)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Syntezátorové efekty</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (déšť)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (soundtrack)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (krystal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosféra)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (jas)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (skřeti)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (ozvěny)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (sci-fi)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Etnické</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitár</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Šamisen</translation>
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
        <translation>Dudy</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Lidové housle</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Perkusivní</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Zvoneček</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Ocelové bubny</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Dřevěný blok</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Buben taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodický tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Syntezátorový buben</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Obrácený činel</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Zvukové efekty</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Šum pražců kytary</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Šum dechu</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Mořské pobřeží</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Cvrlikání ptáků</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Zvonění telefonu</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Vrtulník</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Potlesk</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Výstřel</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Příkaz</translation>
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
        <translation>Tažení nastavuje výběr. Nezaškrtnuto: tažení posouvá kurzor a pro výběr podržte %1.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Zobrazit zaměřovací kříž v každém pohledu pod myší. Nezaškrtnuto: jen v krátkodobém pohledu a na stupnicích.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Zobrazit svislou čáru časovou pozicí kurzoru, když je zaměřovací kříž viditelný.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Zobrazit vodorovnou čáru frekvencí kurzoru, když je zaměřovací kříž viditelný.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Zobrazit vodorovnou čáru hodnotou intenzity kurzoru na osách intenzity, např. na spektru.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Označit časový úsek oken spektra a výšky tónu kolem časového kurzoru.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Zobrazit spektrum na pozici myši při najetí nad spektrogram.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Udržovat průměrné spektrum synchronizované s aktuálním výběrem.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Ukazatel a výběr</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Režim ukazatele</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Tažení vybírá</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Vždy zobrazit zaměřovací kříž</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(zobrazit zaměřovací kříž při ukazování)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Čára časového kurzoru</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Čára frekvenčního kurzoru</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Čára kurzoru intenzity</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Časový úsek na zaměřovacím kříži</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Zapnout spektrum pod myší</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(zobrazit spektrum na pozici myši)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Dlouhodobé průměrné spektrum</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Synchronizovat průměrné spektrum s výběrem</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modifikátory klávesnice</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Kliknutí + tažení</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Kolečko</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(bez modifikátoru)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom hlavní osy</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zoom časové osy</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Zpomalit ukazatel pro větší přesnost</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Posouvání</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Obrátit přichytávání</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Zoom frekvenční osy</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>více informací</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(když je vypnuto, pro výběr podržte %1)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Nastavit výběr</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Nastavit pozici přehrávání</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Nastavit výběr (vždy)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navigace</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Nastavení navigace</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Ukazatel a výběr</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Touchpad</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>Zkontrolovat novou verzi</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Zjišťuje se, zda je k dispozici nová verze,&lt;br/&gt;čekejte prosím…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Již máte nejnovější verzi (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Navštivte %1 a zkontrolujte novou verzi ručně.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Při kontrole nové verze došlo k problému.
Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normalizace časového úseku %1 až %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(nejhlasitější)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(nejtišší)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalizovat</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Normalizace časového úseku</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Aktuální maximum:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normalizovat maximální amplitudu na:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normalizovat stereo kanály nezávisle</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Levý: %1 dB, pravý: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>Kanál EGG se vždy normalizuje samostatně.</translation>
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
        <translation>kroků/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otevřít online příručku k tomuto dialogu.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Vložte odkaz na webovou stránku se zvukem nebo videem.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>Kontrola URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>URL nelze otevřít</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Přihlaste se k tomuto webu ve Firefoxu nebo Safari a pak odkaz vložte znovu.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Tento web vyžaduje přihlášení.

Přihlaste se k němu ve Firefoxu nebo Safari a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Web požadavek odmítl. Zkuste to znovu nebo se k němu přihlaste ve Firefoxu nebo Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Web odmítl vydat média.

Zkuste stejný odkaz znovu. Pokud to stále selhává, přihlaste se k webu ve Firefoxu nebo Safari a odkaz vložte znovu.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Web není dostupný. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Web není dostupný.

Zkontrolujte, zda je počítač připojen k internetu, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Toto video není ve vaší zemi dostupné.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>Poskytovatel toto video ve vaší zemi nezpřístupňuje.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Toto video není dostupné. Může být soukromé, odstraněné nebo omezené.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Toto video není dostupné.

Může být soukromé, mohlo být odstraněno nebo může být přístupné jen určitým divákům.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>Zvolený formát již není nabízen. Vložte odkaz znovu.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>Zvolený formát již web nenabízí.

Vložte odkaz znovu, aby se znovu načetl seznam dostupných formátů.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Tento web nelze přečíst. Zkuste to později.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Tento web používá ochranu, kterou se nepodařilo obejít.

Obvykle se to vyřeší samo během několika dní, až se komponenta pro stahování aktualizuje. Podrobnosti byly zapsány do souboru protokolu.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Tento odkaz není podporován.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Tento odkaz není podporován.

Zkontrolujte, zda vede přímo na stránku se zvukovým nebo video obsahem.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Tento odkaz je seznam skladeb nebo kanál. Použijte odkaz na jedno video.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Tento odkaz vede na seznam skladeb nebo kanál, ne na jedno video.

Otevřete video v prohlížeči a použijte jeho vlastní odkaz.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>Čtení tohoto odkazu trvalo příliš dlouho. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>Čtení tohoto odkazu trvalo příliš dlouho.

Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>Vybrané video se nepodařilo stáhnout.

Zkuste jiný formát nebo odkaz. Technické podrobnosti byly zapsány do souboru protokolu.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>žádné – stáhnout jen zvuk</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>Schránka neobsahuje webový odkaz.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>Do této složky nelze ukládat soubory:
%1

Zvolte jinou složku.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Otevřít webový odkaz</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Odkaz na video (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Vložit odkaz</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Uložit do místní složky:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Zvuk:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>Přečetl(a) jsem &lt;a href=&quot;#disclaimer&quot;&gt;prohlášení o odpovědnosti&lt;/a&gt; k otevírání odkazů na videa.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámá</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Střední</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Přípona</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Vzorkovací frekvence</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Zvukový kodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Datový tok</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Video kodek</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (se zvukem)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Výstupní zařízení</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Nástroj pro základy klaviatury a posuvníků not: nástroj MIDI nebo generátor sinusovky (první položka).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Nástroj pro harmonické a subharmonické posuvníků not: nástroj MIDI nebo generátor sinusovky (první položka).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Během přehrávání opakovat aktuální výběr nebo soubor ve smyčce.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Nastavit rychlost přehrávání</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Obnovit rychlost přehrávání</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Zachovat výšku tónu při změně rychlosti přehrávání.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Výstupní zařízení pro přehrávání a generátor sinusovky.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Vyzkoušet přehrávání zvuku</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Zařízení MIDI, které hraje nástroj klaviatury.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Vyzkoušet přehrávání MIDI</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Vyberte externí klávesnici MIDI k ovládání kláves klavíru.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Hlasitost živého přehrávání vokálového diagramu a generátoru zvuku: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Hlavní hlasitost veškerého přehrávání: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Hlasitost základů klaviatury a posuvníků not: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Hlasitost harmonických a subharmonických: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Hlasitost přehrávání nahraného obsahu: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Nastavení přehrávání</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Nástroj klaviatury:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Nástroj harmonických:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Nahrávka:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Vokálový diagram / generátor:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Hlavní hlasitost:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Přehrávání ve smyčce</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Rychlost přehrávání:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Použít kompenzaci výšky tónu</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Výstupní zvukové zařízení:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Výstupní zařízení MIDI:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>Vstupní zařízení MIDI:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Rychlost 2× (rychle)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Normální rychlost (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Rychlost 0,5× (pomalu)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Použít kompenzaci výšky tónu</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Poslední vlastní rychlost (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Zadejte název nového profilu nebo vyberte existující profil, který se přepíše.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Zaškrtněte nastavení, která se uloží do tohoto profilu.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Nastavení profilu</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Vyberte profil ze seznamu existujících.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Nastavit aktuální profil jen pro čtení, aby se zabránilo jeho změnám.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Název aktuálně vybraného profilu.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Zadejte kategorii nebo ponechte výchozí pro nastavení tohoto profilu.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Zadejte popis tohoto profilu.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Zadejte klávesovou zkratku, která aktivuje tento profil.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>vše</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Nastavení z profilu „%1“ byla použita.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Profil použit</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil uložen</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Aktuální nastavení byla uložena do profilu
„%1“.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importovat soubor</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Profil importován</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Profil byl úspěšně importován
„%1“.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importovat profil</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Soubor %1 nelze načíst.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportovat soubor</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Profil „%1“ byl zapsán do souboru
„%2“.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Profil exportován</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportu</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profily:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Použít vybraný profil, stejně jako jeho výběr na panelu nástrojů.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Vytvořit nový</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Vytvořit nový profil.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Přejmenovat / kopírovat</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Přejmenovat aktuální profil nebo uložit kopii pod novým názvem.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Smazat aktuální profil.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Název nového profilu:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Zkratka:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Vymazat klávesu</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Odebrat přiřazenou klávesovou zkratku.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Obsah k uložení:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importovat profil ze souboru.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Exportovat aktuální profil do souboru.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Zaškrtnout:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Uložit profil</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Uložit vybraná nastavení aplikace do aktuálního profilu.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Média projektu</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Umístění:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Úložiště:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formát:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Mediální soubory</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informace o médiu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopírovat cestu</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Upravit posuny stop…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Otevře editor posunů se zaškrtnutým proudem vybraného souboru.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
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
        <translation>kanály: %1</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bitů</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bitů float</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bitů float</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bitů</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Externí soubory</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Soubory v projektu</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Dočasné soubory relace</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Pracovní kopie</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Chybějící soubory</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Používají se tam, kde jsou. Přesunutím nebo smazáním některého z nich se tato relace poruší.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Uloženy v projektu a kopírují se spolu s ním.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Uloženy v %1 a kopírují se spolu s ním.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Vytvořeny touto relací a odstraní se při jejím zavření. Uložení jako projekt zachová jejich obsah.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Převedený zvuk, který čte analyzátor. Spravuje se v Nastavení &gt; Pokročilá nastavení &gt; Složka mezipaměti.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Tato relace na ně stále odkazuje, ale na dané cestě už nejsou.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>ještě neuloženo</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>balíček projektu</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>mediální soubor</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>změněno</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>nezměněno</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>uloží se jako projekt</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>stopa čte %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdná</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 vzorků</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Začíná v</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>Analyzátor čte tento soubor přes dekódovanou kopii v mezipaměti převodů.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>Soubor, ze kterého byla tato relace otevřena.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Kde tento proud začíná na časové ose. Záporné hodnoty odříznou jeho začátek.</translation>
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
        <translation>Soubor %1 již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Převod formátu zvuku…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Převod zvukového souboru</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Přidávání zvukové stopy</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontejner</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Celkový datový tok</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Snímková frekvence</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formát pixelů</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Datový tok</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Vzorkovací frekvence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Generování testovacího souboru</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Načítání testovacího souboru</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Ukládání zvukového souboru</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Měření času FFT v jednoduché přesnosti</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Měření času FFT ve dvojité přesnosti</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Přepočet křivky výšky tónu z paměti, vlákna: %1 z %2</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Přepočet křivky výšky tónu ze souboru, vlákna: %1 z %2</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Měření času vektorových operací</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Měření času generátorů náhodných čísel</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Profily nastavení</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potvrdit smazání</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Smazat „%1“?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Uložit profil</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otevřít online příručku k tomuto dialogu.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Upravit vokálový diagram</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Web požadavek odmítl – zkouší se znovu…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>bez kategorie</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Čas (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Čas (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Čas (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvence (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intenzita (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Frekvence první rezonance</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Frekvence druhé rezonance</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Čas (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Kontaktní kvocient</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>Doba cyklu EGG</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>Doba cyklu dEGG</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Frekvence vibrata (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Rozkmit vibrata (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Vzdálenost (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Pravda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nepravda</translation>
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
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Rodina</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Velikost v bodech</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Tučné</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>Nahrávání bylo zastaveno: disk je plný</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>Nahrávání bylo zastaveno: vstupní zařízení nebo jeho zvukový server přestaly fungovat</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>není k dispozici žádná kamera</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>kameru se nepodařilo spustit</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>Záběr z kamery se nepodařilo uložit, takže nebylo přidáno žádné video. Vaše zvuková nahrávka byla uložena.

Zkontrolujte, zda je kamera dostupná a nepoužívá ji jiná aplikace, a zkuste to znovu. Podrobnosti byly zapsány do protokolu.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>Nahrávání videa se nepodařilo spustit: %1. Vaše zvuková nahrávka byla uložena.

Zkontrolujte, zda je kamera připojena, povolena pro tuto aplikaci a nepoužívá ji jiná, nebo vypněte nahrávání videa. Podrobnosti byly zapsány do protokolu.</translation>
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
        <translation>levý stereo kanál</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>pravý stereo kanál</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Zvuk vlevo; EGG vpravo</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG vlevo; zvuk vpravo</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitů</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bitů</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bitů float</translation>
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
        <translation>Zobrazení %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>smíchané stereo</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 h a %2 min</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 h a %1 min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 zbývá (%3)</translation>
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
        <translation>Vyberte zvukovou linku, ze které se nahrává vstup analyzátoru.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>Vstup zařízení, který se stane prvním kanálem nahrávky.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Citlivost vstupu. Nastavte ji tak, aby měřič úrovně dosahoval vysoko, ale nikdy nepřebuzoval.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Vzorkovací frekvence = měřitelný frekvenční rozsah&lt;/b&gt;&lt;br/&gt;Počet vzorků za sekundu odebíraných ze zdroje nahrávání. Digitální nahrávka nemůže měřit frekvence nad polovinou vzorkovací frekvence.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Formát nahrávání kanálů&lt;/b&gt;&lt;br/&gt;Nahrávat mono nebo stereo, nebo mono z levého či pravého kanálu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Počet bitů na vzorek&lt;/b&gt;&lt;br/&gt;16 bitů je standardní kvalita CD a pro analýzu stačí. 24 nebo 32 bitů pro úpravy, zesilování nebo velmi velký dynamický rozsah.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Zobrazený formát kanálů&lt;/b&gt;&lt;br/&gt;Jak se nahrávka zobrazí: jeden kanál, oba kanály smíchané, nebo zvuk a EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Složka pro nové nahrávky. Ujistěte se, že má dost volného místa.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Klikněte pro výběr dočasné složky.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanál %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Kanály %1–%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Nahrávat %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Vstupní hlasitost nahrávání: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Vybrat dočasnou složku</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>Vybraná dočasná složka „%1“ neexistuje.
Chcete ji vytvořit?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Nastavení nahrávání</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>Složku „%1“ nelze vytvořit. Vyberte jinou složku.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Vstupní zařízení:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>První kanál:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Hlasitost nahrávání:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Povolit ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Přehrávat vstup během nahrávání</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Výchozí nastavení nových nahrávek</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Vzorkovací frekvence:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanály:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Velikost vzorku:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Aktuálně používaná nastavení</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Dočasná složka:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Nastavení nahrávání</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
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
        <translation>Povolit neidentifikovanému programu ovládat %1?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>Povolit programu „%1“, spuštěnému programem „%2“, ovládat %3?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>Povolit programu „%1“ ovládat %2?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Mohl by pak dělat vše, co můžete v %1 dělat vy, včetně nahrávání z mikrofonu a otevírání a ukládání souborů. Povolujte jen programům, kterým důvěřujete, například svému AI asistentovi.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nepovolit</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Odebrat položku seznamu souborů / značek</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Co chcete s tímto souborem udělat?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Odebrat jen položku seznamu</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Smazat soubor na disku</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Zvukové nahrávky</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Videoklipy, některé se zvukovými stopami</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Nahrávky s kanálem elektroglotografu (EGG), většinou i se zvukovým kanálem</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Profily nastavení odpovídající sestavě, kterou používá průvodce</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Nahrávky k obrázkům z knihy Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Vygenerováno</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Generováno na tomto počítači – bez stahování</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Referenční video driftu hodin…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Vygenerovat časovou referenci pro měření driftu mezi nahrávacími zařízeními</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Knihovna ukázek</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Obnovit originál</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Vrátí verzi z knihovny. Vaše změněná kopie se přesune do: %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Koš</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Změněno od stažení. „Obnovit originál“ vrátí verzi z knihovny.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Staženo</translation>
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
            <numerusform>%n ukázka</numerusform>
            <numerusform>%n ukázky</numerusform>
            <numerusform>%n ukázek</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>„%1“ je otevřen. Nejprve jej zavřete a pak obnovte originál.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Vaši kopii „%1“ se nepodařilo přesunout do: %2, proto byla ponechána beze změny.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Stahování ukázky „%1“…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>Ukázku „%1“ se nepodařilo stáhnout.&lt;br/&gt;Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Zapsat nastavení aplikace do profilu</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Uložit profil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Název profilu:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Nastavení profilu</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Typy nastavení uložené v tomto profilu:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Pokročilá nastavení profilu…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Upravit a uložit profil v pokročilejším rozhraní.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Uživatelský profil</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Konflikt názvů profilů</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Profil jen pro čtení s názvem „%1“ již existuje. Váš profil bude uložen jako „%2“.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil uložen</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Aktuální nastavení aplikace byla uložena do profilu
„%1“.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projekt Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>projekt</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Zkopírovat zdrojová média, např. videoklipy, do projektu, aby fungoval i po přesunutí originálů. Upravený zvuk je zahrnut vždy.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Uložit projekt jako</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Soubor projektu</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Výstupní složka:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Zdrojová média</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Zahrnout zdrojová média (samostatný projekt)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Zadejte složku pro uložení projektu.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Projekt „%1“ již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Vytvořit nový profil</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Přejmenovat / kopírovat profil</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>Nastavení %1 (*.tqxp);;Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Uložit profil</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Před uložením nového profilu vyberte akci uložení.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportovat soubor</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Profil byl zapsán do souboru
„%1“.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Uložit profil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Přepsat existující</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Nastavit jako nový profil vokálového diagramu</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Akce uložení</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exportovat do souboru</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Noty klavíru</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Dílky frekvenční stupnice</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Pevné kroky</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Nastavit nejnižší zobrazenou notu.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Nastavit nejvyšší zobrazenou notu.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Nejnižší zobrazená frekvence</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Nejvyšší zobrazená frekvence</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Harmonické jsou rozmístěny rovnoměrně.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Klávesy klavíru jsou rozmístěny rovnoměrně.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Zobrazit nejbližší notu klavíru a rozdíl v centech vedle popisku každého posuvníku noty.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Zobrazit frekvenci popisku každého posuvníku noty v hertzích.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Použít křížek jako posuvku.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Použít béčko jako posuvku.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Nastavit ladění (komorní a), podle kterého se počítají frekvence všech not.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Obnovit standardní ladění 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Vyberte systém notace pro klávesy klavíru a názvy not.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Zobrazit čáry pozadí zvoleného typu.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Vyberte, co čáry pozadí na frekvenční stupnici představují: noty klavíru, dílky frekvenční stupnice nebo pevné kroky v Hz.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Nastavit rozestup čar pozadí v Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Obarvit čáru výšky tónu podle frekvence s barevnou mapou níže.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvenční stupnice</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Rozsah stupnice</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Zobrazení frekvence</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineární</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logaritmická</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Hudební noty</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Zobrazit název noty</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Zobrazit frekvenci</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Posuvka:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Obnovit 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Komorní a:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Systém notace:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Čáry pozadí</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Kreslit čáry pozadí:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Barvit podle frekvence</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Čára výšky tónu</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Klávesy klavíru</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Noty notové osnovy</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Posuvníky</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Frekvenční barevná mapa:</translation>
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
        <translation>Přejmenovat / kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Přejmenovat aktuální profil nebo uložit kopii pod novým názvem.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Smazat aktuální profil.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Nastavit aktuální profil jen pro čtení, aby se zabránilo jeho změnám.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;hledat značky&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Texty značek</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Názvy souborů</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Hledat v textech značek</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Hledat v názvech a cestách souborů</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pošlete zprávu společnosti &lt;b&gt;Wendo Software&lt;/b&gt; se svým &lt;a href=&quot;#settings&quot;&gt;nastavením&lt;/a&gt; a &lt;a href=&quot;#logfile&quot;&gt;souborem protokolu&lt;/a&gt; aplikace %1. Nejprve můžete spustit &lt;a href=&quot;#systemCheck&quot;&gt;kontrolu systému&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Zadejte své jméno, e-mailovou adresu a popis problému, návrhu nebo dotazu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Aplikace %1 neočekávaně skončila&lt;/h3&gt;&lt;p&gt;Pošlete prosím hlášení společnosti &lt;b&gt;Wendo Software&lt;/b&gt;, abyste nám pomohli problém opravit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Aplikace %1 neočekávaně skončila %2&lt;/h3&gt;&lt;p&gt;Pošlete prosím hlášení společnosti &lt;b&gt;Wendo Software&lt;/b&gt;, abyste nám pomohli problém opravit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Vaše zpráva (nepovinné):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Přiložit snímek obrazovky</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Přiložit snímek obrazovky aktuálního stavu aplikace.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Přiložit viditelný zvuk (max. 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Přiloží viditelný úsek zvuku aktuální nahrávky (až 10 sekund).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Přiložit soubor projektu</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Přiložit aktuální soubor projektu (project.xml) popisující vaši relaci úprav.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Restartovat aplikaci</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Restartovat aplikaci po zavření tohoto okna.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Spustit v nouzovém režimu (obnovit nastavení)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Když se aplikace už nespouští: obnoví většinu nastavení a znovu neotevře soubory poslední relace.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Odeslat hlášení o pádu</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Co jste dělali, když k pádu došlo?
Nepovinné, ale pomůže nám to problém rychleji najít.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Odeslat žádost o podporu</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>Soubor protokolu %1 nebyl nalezen. Spusťte %2, zopakujte problém a odešlete žádost znovu.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Pole %1 je prázdné. Zadejte: %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Neplatný vstup</translation>
    </message>
    <message>
        <source>name</source>
        <translation>jméno</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>e-mailová adresa</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>Zadaná e-mailová adresa je neplatná. Zadejte platnou e-mailovou adresu.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Žádost o podporu odeslána</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Vaše žádost o podporu byla úspěšně odeslána, děkujeme.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Chyba odesílání</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>Žádost o podporu se nepodařilo odeslat. Zkontrolujte připojení k internetu a zkuste to znovu, nebo napište e-mail na </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>kontrola systému</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Nastavit výběr</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Konec:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvence:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Perioda:</translation>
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
        <translation>Základ:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Nastavit frekvenci posuvníku</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvence:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Nastavit velikost okna</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Velikost exportované oblasti v pixelech v současném stavu.</translation>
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
        <translation>Vlastní:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Změnit velikost na šířku a výšku níže.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Šířka:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Prohodit šířku a výšku</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Poměr stran:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Šířka dělená výškou, např. 1,7778 pro 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachovat</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Zachovat poměr stran při změně šířky nebo výšky: druhý rozměr se přizpůsobí.
Zadáním poměru stran se tato volba zaškrtne.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Použít aktuální velikost</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Vyplnit aktuální velikost a její poměr stran.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Přizpůsobit aktuální velikosti</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>Největší velikost s tímto poměrem stran, která se vejde do aktuální velikosti:
jedna strana zůstane, druhá se zkrátí.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Aktuální velikost: %1 x %2 (poměr stran %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Aktuální velikost: prázdná</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Neošetřená výjimka</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Nastavení nelze uložit do „%1“: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportovat soubor MIDI</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Soubory rozvržení posuvníků not (*.tsy);;Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>Soubory MIDI (*.mid *.midi);;Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Načíst nastavení</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Soubor %1 nelze načíst</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>rozvržení</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Uložit rozvržení posuvníků not</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Otevřít soubor MIDI</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Posuvníky not se posouvají po krocích not klavíru. Pro volný pohyb podržte při tažení %1.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Zobrazit posuvníky na spektrogramu a spektru. Skryté posuvníky se zachovají.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Držet posuvníky na místě na obrazovce, zatímco se nahrávka posouvá, místo v časech nahrávky.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Počet posuvníků not</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Zobrazit nejbližší notu klavíru a rozdíl v centech vedle popisku každého posuvníku noty.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Zobrazit název noty a frekvenci jen u základu a nejvyšší harmonické; ostatní ukazují své číslo.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Učinit posuvníky v pohledu analyzátoru průhlednými, aby jimi prosvítal spektrogram.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Zobrazit frekvenci posuvníku noty v hertzích.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Zobrazit jen subharmonické, které jsou oktávami základu.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Vypnout veškeré přichytávání při posouvání posuvníků.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Přichytávat posouvané posuvníky k nejbližšímu spektrálnímu vrcholu na pozici kurzoru.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Kreslit hranice mezi notami světlejší barvou.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Přehrávání posuvníků&lt;/b&gt;&lt;br/&gt;Přehrávat posuvníky během přehrávání nahrávky. Jen pro posuvníky umístěné na nahrávce, ne pro posuvníky připnuté k obrazovce. Zaškrtávací políčka níže určují, které popisky hrají.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Kliknutí na základ posuvníku noty zahraje i jeho nejvyšší notu.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Přehrávat základ během přehrávání posuvníků.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Přehrávat levou polovinu posuvníků na levém kanálu a pravou na pravém.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Když jeden ze dvou pohledů má jediný posuvník, kliknutí na posuvník v druhém pohledu nebo na klávesu klavíru nastaví jeho základ.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Stisk klávesy klavíru nastaví frekvenci aktivního posuvníku noty.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Posuvníky not</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Zobrazit posuvníky</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Upevnit posuvníky na obrazovce</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Počet posuvníků not:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Popisky posuvníků not</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Název noty</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Skrýt prostřední popisky</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Průhlednost:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Jen oktávy subharmonických</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Přichytávání</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Bez přichytávání</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Přichytit k nejbližší notě klavíru</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Přichytit k nejbližšímu vrcholu spektra</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Zvýraznit hranice not</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Přehrávat posuvníky během přehrávání</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Přehrávat horní popisky</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Přehrávat dolní popisky</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Přehrávat více posuvníků ve stereu</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Cvičení</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Nastavit jediný posuvník při hraní tónů v druhém pohledu</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>Klaviatura nastavuje aktivní posuvník noty</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Vrcholy</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Zobrazit vrcholy na spektrogramu</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barva:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Frekvenční rozsah:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Použít vyhlazené křivky</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Počet vrcholů:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Min. intenzita:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Označit nejsilnější spektrální vrcholy každého analyzačního rámce na spektrogramu.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Počet nejsilnějších spektrálních vrcholů detekovaných v analyzačním rámci.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Minimální intenzita vrcholu v dB. Spektrální vrcholy pod touto úrovní se ignorují.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Nejnižší frekvence uvažovaná při detekci vrcholů.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Nejvyšší frekvence uvažovaná při detekci vrcholů.</translation>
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
        <translation>kanály: %i</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s zbývá (%s)</translation>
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
        <translation>%d h a %d min</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 h a %d min</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d min</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitů</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bitů</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32bitové celé číslo</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bitů float</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Smazat %s – %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Oříznout na %s – %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Oříznout segmenty na počáteční %s</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Vyjmout %s – %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Kopírovat %s – %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Vložit v %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Vložit přes %s – %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Vložit překryvné prvky</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Nahrát %s – %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>záběr %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Ticho %s – %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Obrátit %s – %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalizovat %s – %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Použít spektrální filtr %s – %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Zesílení náběhu %s – %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Zeslabení konce %s – %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Vložit ticho v %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Vložit generovaný zvuk v %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Vkládání generovaného zvuku</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Zvuk %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Přidání druhé zvukové stopy</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Odebrat přidanou zvukovou stopu</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Upravit posun stopy</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Normalizace zvuku</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Změnit text značky</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Přidat novou značku</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Smazat vybrané značky</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Sloučit vybrané značky</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Přidat značky z vybraných posuvníků</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Vložit posuvník noty</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Smazat posuvník noty</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Smazat vybrané posuvníky not</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Změnit frekvenci posuvníku noty</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Posunout posuvník noty</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Změnit velikost posuvníku noty</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Rozmístit posuvníky not rovnoměrně</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Změnit počet alikvotních tónů</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Změnit počet subharmonických</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Vytvořit posuvníky not z analýzy</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Načíst rozvržení posuvníků not</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importovat soubor MIDI jako noty</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Nelze vkládat mezi soubory s různým počtem kanálů nebo vzorkovací frekvencí.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Pro okno této velikosti není dost grafické paměti.
Zavřete jiné aplikace nebo snižte rozlišení obrazovky.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>Cílový soubor „%1“ nelze vytvořit.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Přístup k mikrofonu byl odepřen.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Soubor nelze otevřít, protože je příliš velký.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>Soubory s více než dvěma kanály nelze otevřít. Podporováno je jen mono a stereo.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>Soubor tsyMetaData.db pochází ze staré verze tohoto softwaru a s touto verzí není kompatibilní.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Načítání souboru do paměti</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Kódování komprimovaného souboru</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Přehrávání nelze spustit, protože chybí přehrávací zařízení.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Nelze nahrávat, protože nejsou k dispozici žádná nahrávací zařízení.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Stahování videa</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Zápis obsahu souboru na disk</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Dekódování komprimovaného souboru</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Načítání dat vrcholů</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Sestavení mezipaměti výšky tónu</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Importovaný profil</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>mnoho součástí</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvenční stupnice</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Časový zoom</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Pohled analyzátoru</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Vnitřní rozvržení okna</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Panely nástrojů</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Všechna uživatelská nastavení</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Barevná mapa spektra</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Písma a barvy</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Nastavení posuvníků</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Rozvržení posuvníků</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Pravítka a filtry</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Nastavení analyzátoru</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Rozsahy základní frekvence</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panel statistik</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Vnější rozvržení okna</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Ukazatel a výběr</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>žádný vstup MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>žádný výstup MIDI</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Výška tónu:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Kurzor:</translation>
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
        <translation>Spektrum (vyhlazené):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (vyhlazené):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Značka „%1“:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Značka „%1“ (vyhlazená):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektrální vrcholy</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonické</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Označené frekvence</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Časová pozice:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Výběr:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Délka:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Perioda:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frekvence:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Dlouhodobé průměrné spektrum&lt;br/&gt;&lt;strong&gt;značky&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Planetární tón</translation>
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
        <translation>smíchané stereo</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>levý stereo kanál</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>pravý stereo kanál</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Zvuk vlevo; EGG vpravo</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG vlevo; zvuk vpravo</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Zobrazení %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Nahrávat %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Vybrat dočasnou složku</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Vybraná dočasná složka „%s“ neexistuje.
Chcete ji vytvořit?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Složku „%s“ nelze vytvořit. Vyberte jinou složku.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Zvolený formát nahrávání zvuková karta nepodporuje.
Vyberte jiný formát.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Čistá sinusovka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélníkové</translation>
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
        <translation>Dolph-Čebyšev</translation>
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
        <translation>Gaussovo</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(%i bodů na transformaci)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 vzorků</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, komorní A = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Vědecký (C0-C7, komorní A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Klavír s 88 klávesami (A1-C88, komorní A = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solmizace – do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Průběh vlny</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Průběh vlny v decibelech</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Použít symetrický průběh vlny</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Stupnice</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Použít svislé popisky stupnice</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Zobrazit jen jednotky stupnice (např. Hz nebo dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Kreslit hlavičky značek na časové ose</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Zobrazit značky nad spektrogramem.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Počáteční časový úsek (v sekundách)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Pevný úsek časové osy (v minutách)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Počáteční počet posuvníků not</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Zobrazit časovou osu nahoře</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Odstup čar pozadí na spektru v decibelech</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Rozsah normalizovaného spektra v decibelech</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Vložit ticho po každém záběru (v sekundách)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Automaticky spustit nahrávání při startu programu</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Vymazat nahrávku po tomto počtu minut a začít znovu</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generátor signálu</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Přehrávat signál během nahrávání</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Výstupní zvukové zařízení</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvence (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Poměr fáze signálu</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Čáry kurzoru</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Zobrazit čáru časového kurzoru</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Zobrazit čáru kurzoru přehrávání</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Zobrazit čáru frekvenčního kurzoru</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Zobrazit čáru kurzoru intenzity</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Zobrazit časový úsek na zaměřovacím kříži</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokálový diagram</translation>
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
        <translation>Zobrazit harmonické vokály</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Výkon zvuku</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Povolit zvukové API WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Latence nahrávání (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latence přehrávání souboru (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Doba náběhu/doznění (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Generátor zvuku</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Latence přehrávání (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Při spuštění znovu otevřít poslední relaci</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Počet nekomprimovaných souborů v mezipaměti</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automaticky kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Měřič vstupní úrovně</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Zapnout odposlech</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Zobrazený rozsah (v dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Max. aktualizací za sekundu</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Historie špiček (sekundy)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Písma</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Zobrazit rozsahy zpěvních hlasů</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Zobrazit linky osnovy a klíč</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Poloměr v centech</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Opakovat všechny oktávy</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Zobrazit vzdálenost v centech na popiscích posuvníků</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Perioda plus oktáva</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktáva</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>Klávesová zkratka „%1“ je již použita pro „%2“.
Přiřadit ji místo toho k „%3“?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Ukládání souboru</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Otevírání souboru</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Nebyly nalezeny žádné spektrální vrcholy.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 aktualizací / s (%2 ms, %3 vzorků)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Interní softwarový syntezátor</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Soubor je prázdný.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Pro zobrazení obsahu EGG změňte zobrazení kanálů na „L:Audio R:EGG“ nebo „L:EGG R:Audio“.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Průměrná výška tónu:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Průměrná výška na pozici:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Průměrná frekvence vibrata:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Průměrný rozkmit vibrata:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Frekvence vibrata:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Rozkmit vibrata:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Jitter vibrata:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Shimmer vibrata</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Kontrola zařízení</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Test nahrávání %1 z %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Kontrola systému</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nástroje, které měří, jak dobře tento počítač zvládá zvuk a video v reálném čase.&lt;/p&gt;&lt;p&gt;Potřebné jen na žádost technické podpory.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Úvod</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Testy výkonu:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>Test výkonu CPU</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Vstupní zařízení:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Časování nahrávání</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Spustit testy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Prohlížeč textu</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Základ &amp;&amp; alikvotní tóny</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulace</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Rezonance</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Generovat zvuk</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Načíst předdefinovaný nebo uložený profil nastavení.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Uložené profily</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Spravovat profil</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Znovu načíst naposledy vybraný profil.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Průhlednost:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Učinit generátor zvuku průhledným.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Nastavit míru průhlednosti generátoru zvuku.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Zadat délku generovaného zvuku.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Živé přehrávání</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Přehrát zvuk hned po vygenerování.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generovat</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Vygenerovat zvuk a připojit jej k nahrávce.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Znovu načíst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Import / export…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Znovu načíst „%1“</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Profil „%1“ obsahuje rezonance, které přepíší vaše aktuální.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Co chcete udělat?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Ponechat aktuální</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Načíst z profilu</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Uložit aktuální nastavení do profilu</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Konstantní výška tónu</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Jeden krok</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Použít posuvníky not</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Durový kvintakord</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Durová stupnice</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Mollový kvintakord</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Mollová stupnice</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Kvinta + kvarta</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervaly</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Přelaďování (lineární)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Přelaďování (log.)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Půltónové kroky</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Stopa kliknutí</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Přizpůsobit harmonickým aktuálního spektra</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Rezonance se používají</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Načíst noty z vašich posuvníků not do seznamu níže a použít je jako sekvenci výšek pro přehrávání.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Základ a alikvotní tóny</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>Průběh vlny, ze kterého je zvuk vytvořen.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Bílý šum (dyšnost):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Množství bílého šumu, např. pro simulaci dyšného hlasu.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Základ:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Výška tónu</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Vyberte pohyb výšky tónu mezi notou &lt;b&gt;od&lt;/b&gt; a notou &lt;b&gt;do&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Plynulost:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Jak postupně se výška přesouvá z jedné noty na další.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Načíst z posuvníků not</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Návrat na začátek</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Po dosažení noty &lt;b&gt;do&lt;/b&gt; se vrátit na notu &lt;b&gt;od&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvence:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Nastavit notu, od které pohyb výšky začíná.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Nastavit notu, kde pohyb výšky končí.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Nastavit frekvenci, kde pohyb výšky začíná.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Nastavit frekvenci, kde pohyb výšky končí.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Prohodit od a do</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Jedna oktáva</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>Pohyb výšky zahrnuje přesně jednu oktávu.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Přidat posuvník pro každou notu</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Vložit posuvník noty pro každou generovanou notu.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (doby za minutu):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Doby v taktu:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Minimální délka kliknutí:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonické</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Počet alikvotních tónů: od 1 (jen základ) po všechny pod maximální frekvencí.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Vzdálenost nebo poměr mezi po sobě jdoucími alikvotními tóny.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Změna intenzity mezi po sobě jdoucími alikvotními tóny v dB. 0: všechny stejně hlasité; záporná: vyšší alikvoty jsou tišší.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Zadat změnu intenzity (v dB) po sobě jdoucích alikvotních tónů.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Počet:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Rozestup:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplituda:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusovka</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Bílý šum</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Zadat maximální počet:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Až do maxima</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Až do frekvence:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Harmonická řada</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktávy</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Násobit:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Faktor základu:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Sklon (dB/oktávu):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/alikvot:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Poloviční intenzita/oktávu</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plochý</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Silné kliknutí:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Slabé kliknutí:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Přidávat alikvotní tóny až do této frekvence (nebo do poloviny vzorkovací frekvence, je-li nižší).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Faktor 2,0 dává oktávy.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Faktor 1,0 dává harmonickou řadu.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Vytvořte několik posuvníků not a pak je importujte kliknutím na „Načíst z posuvníků not“.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Přizpůsobit harmonickým</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Chcete-li přizpůsobit harmonickým, zobrazte spektrum a umístěte kurzor na výšku tónu.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Použít modifikátory na výšku generovaného zvuku.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;nepravidelnost&lt;/b&gt; na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;sinusovku&lt;/b&gt; na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít modifikátory na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;gradient&lt;/b&gt; na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;nepravidelnost&lt;/b&gt; na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;sinusovku&lt;/b&gt; na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít modifikátory na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;gradient&lt;/b&gt; na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;nepravidelnost&lt;/b&gt; na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;sinusovku&lt;/b&gt; na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;výšku tónu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Jak se normalizuje hlasitost generovaného zvuku.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;gradient&lt;/b&gt; na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;nepravidelnost&lt;/b&gt; na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;sinusovku&lt;/b&gt; na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít modifikátory na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;gradient&lt;/b&gt; na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;nepravidelnost&lt;/b&gt; na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;sinusovku&lt;/b&gt; na &lt;b&gt;frekvenci&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít modifikátory na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;gradient&lt;/b&gt; na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;nepravidelnost&lt;/b&gt; na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Použít &lt;b&gt;sinusovku&lt;/b&gt; na &lt;b&gt;amplitudu&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusovky&lt;/b&gt; použité na &lt;b&gt;hlasitost&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Přímka</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Gaussova křivka</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schody</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulace</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modifikátory:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>zrušit vše</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Zaškrtnutím modifikátor použijete na generovaný zvuk, výběrem změníte jeho nastavení.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Frekvence generovaného koherentního šumu.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Maximální změna způsobená šumem: v centech pro frekvenci (1 oktáva = 1200 centů), v procentech pro amplitudu.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Počet alikvotních tónů šumu, např. pro kombinaci nízkofrekvenčního a vysokofrekvenčního šumu.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Frekvenční poměr po sobě jdoucích alikvotů, jako &lt;b&gt;násobit&lt;/b&gt; u základu.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Změna intenzity z jednoho alikvotu šumu na další v dB, jako &lt;b&gt;dB / alikvot&lt;/b&gt; u základu.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekvence:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rozsah:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Alikvoty:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lakunarita:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Delta dB:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Frekvence generované sinusovky.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplituda:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Vyberte průběh křivky gradientu mezi hodnotami &lt;b&gt;od&lt;/b&gt; a &lt;b&gt;do&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Návrat na začátek</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Po dosažení hodnoty &lt;b&gt;do&lt;/b&gt; se vrátit na hodnotu &lt;b&gt;od&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin. (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Lineární: procento hodnoty; 100 % ji ponechá beze změny.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logaritmická: dB pro hlasitost, centy pro frekvenci.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Nastavit hodnotu, kde křivka gradientu začíná.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Nastavit hodnotu, kde křivka gradientu končí.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Prohodit od a do</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Kroky:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>Velikost každého kroku v jednotce hodnot &lt;b&gt;od&lt;/b&gt; a &lt;b&gt;do&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Měřítko:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Efektivní rozsah:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalizovat před rezonančními filtry</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Porovnávejte nastavení rezonancí podle jejich relativní síly. Začněte s nízkou úrovní, např. -40 dB, abyste předešli přebuzení.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalizovat po rezonančních filtrech</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Nenormalizovat</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Cílová úroveň normalizace v dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Komprimovat dynamický rozsah</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normalizovat hlasitost v intervalu níže.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Doba, přes kterou se hlasitost normalizuje: krátká hlasitost zplošťuje, dlouhá zachovává dynamiku.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frekvence (výška tónu)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplituda (hlasitost)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Nepravidelnost</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusovka</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Jak daleko frekvence stoupá a klesá, v centech (1 oktáva = 1200 centů).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Jak daleko hlasitost stoupá a klesá, v dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Jak daleko amplituda stoupá a klesá, v procentech.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Kroky (z výšky tónu):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>Počet kroků určuje typ základní výšky tónu.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Počet diskrétních kroků gradientu.</translation>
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
        <translation>%1 dB až %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 cent až %2 cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz až %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% až %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 až %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 cent až %2 cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>Profil „%1“ byl importován.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>Importováno profilů: %1.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>Přeskočeno položek, které již existují: %1.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Chyby:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Profily generátoru</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importovat profily ze souboru.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Exportovat vybrané profily do souboru.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otevřít online příručku k tomuto dialogu.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Vybráno: „%1“</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>Vybráno položek: %1</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nejsou vybrány žádné položky</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potvrdit smazání</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Smazat vybrané profily (%1)?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Smazat „%1“?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportovat soubor</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Exportovat profily</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importovat soubor</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Import profilů</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Nebyly importovány žádné profily. Soubor mohl být neplatný nebo prázdný.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chcete-li vytvořit uzly rezonanční dráhy, klikněte na ikonu %1 a pak na &lt;b&gt;vokálový diagram&lt;/b&gt;. Kliknutím na uzel nastavíte jeho rezonance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Přizpůsobit vyhlazenému spektru</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Načíst výchozí rezonance</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Obnovit šířky pásma</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Obnovit zisky</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Rezonance</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Použít rezonance</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtrovat generovaný zvuk těmito rezonancemi.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Zobrazit vokálový diagram</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Časová osa</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Vybráno:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Plynulost přechodu:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Jak postupně se rezonance mění od tohoto uzlu k dalšímu.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Načíst kroky výšky</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Zobrazit rezonanční křivku</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Zobrazit pravítka rezonancí na frekvenční stupnici; tažením je změníte.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Spravovat rezonance</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Chcete-li použít toto tlačítko, vyberte stupňovitý typ základní výšky tónu.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Vzorkovací frekvence:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Stupnice intenzity rezonancí</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Horní:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rozsah:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Zoom osy, podél které svíráte: vodorovně čas, svisle frekvence, diagonálně obojí.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignorovat směr sevření a přibližovat hlavní osu, jako kolečko myši.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Při sevření nebo posouvání zobrazit nad pohledem šipku s názvem toho, co gesto mění.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Citlivost sevření: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Zoom osy, podél které svíráte</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Podržte při sevření %1 pro zoom druhé osy: vodorovné sevření pak mění svislou osu a svislé vodorovnou.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom hlavní osy</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Podržte při sevření %1 pro zoom druhé osy: frekvence na spektrogramu, intenzita na spektru.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>Zoom sevřením</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Zoom sevřením je vypnutý v Nastavení systému › Trackpad › Posouvání a zvětšování, takže sevření zde nemá účinek.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Směrové sevření</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>rozlišuje svislé, vodorovné a diagonální sevření</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Jednoduché sevření</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>každé sevření mění hlavní osu</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Citlivost</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modifikátory klávesnice</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Sevření</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(bez modifikátoru)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Zoom druhé osy</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Nápověda ke gestům</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Zobrazit překryvnou nápovědu</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(také v nabídce Nápověda)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Vybraný soubor je jen pro čtení a nelze jej změnit.
Vyberte jiný název.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Ukládání jako projekt</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Vaše úpravy se uchovávají v projektu, takže původní soubor zůstane nedotčen a můžete pokračovat v úpravách.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Chcete-li vytvořit hotový videosoubor ke sdílení, použijte příkaz Exportovat video.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Chcete-li vytvořit hotový zvukový soubor ke sdílení, použijte příkaz Exportovat zvuk.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Znovu nezobrazovat</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – nekomprimovaný (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – bezeztrátová komprese (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – ztrátová komprese (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – ztrátová komprese (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Znovu provést %n akci</numerusform>
            <numerusform>Znovu provést %n akce</numerusform>
            <numerusform>Znovu provést %n akcí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Vrátit %n akci</numerusform>
            <numerusform>Vrátit %n akce</numerusform>
            <numerusform>Vrátit %n akcí</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Máte aktuální verzi: novější verze není k dispozici.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Je k dispozici verze %1. Stáhnout ji nyní?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Sinusovka</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Pilovitá vlna</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Vyhlazená pilovitá vlna</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Řada impulzů</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Obdélníková vlna</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Stupňovitá stupnice intenzity</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Minimální panel nástrojů</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1. rezonanční frekvence</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Jednořádkový panel nástrojů</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2. rezonanční frekvence</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Standardní panel nástrojů</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3. rezonanční frekvence</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Úplný panel nástrojů</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Všechny planetární tóny</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Všechny harmonické mají stejnou intenzitu, simulace vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Zobrazeny všechny panely nástrojů a tlačítka</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Alfa vlny</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Americké vokály</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analýza neharmonických zvuků s nejvyšší frekvenční přesností (ultraúzkopásmová)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analýza zpěvního hlasu s úzkopásmovým spektrem, které ukazuje harmonické</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Stáčení apsid</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Základní průběhy vln</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biorytmus těla</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biorytmus duše</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Černobílá</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Černá na bílém pozadí</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Černá na bílém pozadí 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Modrá–tmavě oranžová</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Modrozelená</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Modrooranžová</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Širokopásmové spektrum s velmi vysokým časovým rozlišením, které zdůrazňuje glotální cykly a formanty</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Hnědomodrá</translation>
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
        <translation>Třešňová</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chiron</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Souvislý tón s mírným vibratem</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Perioda kulminace</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Tmavě oranžová</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Výchozí nastavení</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfín</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Země (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Zemité tóny</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Země: platónský rok</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Země: hvězdný den</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Země: hvězdný rok (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Země: synodický den</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Země: tropický rok</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Prázdný vokálový diagram</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženské</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Oheň</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Francouzské vokály</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Úplný</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Geomagnetické pole</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Německé vokály</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gongy / zpívající mísy</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Šedomodrá</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Vysoký práh zřetelnosti pro analýzu řeči</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Tón srdce Hopi</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Vodík gama</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Nekonečné harmonické s -6 dB na alikvot</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Nekonečné harmonické s poloviční intenzitou na oktávu</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Italské vokály</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Japonské vokály</translation>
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
        <translation>Jen tóny Země</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Jen tóny Měsíce</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>Technika L/R/J</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Lineární frekvenční stupnice a vodorovné spektrum</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Logaritmická frekvenční stupnice a svislé spektrum</translation>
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
        <translation>Durový kvintakord</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mužské</translation>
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
        <translation>Metonův cyklus</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimální</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Minimalistický panel nástrojů s velmi málo tlačítky</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Mollový kvintakord (ženský)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Mollový kvintakord (mužský)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Měsíční uzel</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Tóny Měsíce</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Měsíc: stáčení apsid</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Měsíc: perioda kulminace</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Měsíc: Metonův cyklus</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Měsíc: perioda saros</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Měsíc: hvězdný měsíc</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Měsíc: synodický měsíc</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Druhá rezonance pohybující se po harmonické řadě</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>Techn. NG</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>OneLine</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Alikvotní tóny</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Planetární tóny</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Planetární tóny (rozšířené)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Platónský rok</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Rychlý start</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Panel nástrojů rychlého startu</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Duha</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Duha2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Zmenšený panel nástrojů, který se vejde do jedné řady tlačítek</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Obnovit vše na standardní nastavení</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>Hlasové rozsahy SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>Hlasové rozsahy SATB a zpívatelné alikvotní tóny</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Hlasové rozsahy SATB a zpívatelné alikvotní tóny podle techniky</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>Hlasové rozsahy SATB, rezonanční frekvence a zpívatelné alikvotní tóny</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>Hlasové rozsahy SATB, rezonanční frekvence a pěvecký formant</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+alikvoty podle techniky</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+rezonance</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+rezonance+alikvoty</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Perioda saros</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Stupnice s nárůstem intenzity o 6 dB na krok</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Schumannova rezonance</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Nastavení pro rychlého průvodce</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Hvězdný den</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Hvězdný měsíc</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Hvězdný rok</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Zpívatelné alikvotní tóny</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Pěvecký formant</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Zpěv</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Zpěv – úzkopásmově</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Rozsahy zpěvních hlasů</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Jediná sinusovka bez harmonických</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Pomalu stoupající výška tónu</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprán</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Rozsahy mluvních hlasů</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciální</translation>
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
        <translation>Řeč</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Standardní frekvenční rozsah</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Standardní časový zoom</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Standardní panel nástrojů, rozvržení oken a nastavení analyzátoru</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Ustálený tón</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Slunce</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Švédské vokály</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Synodický den</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Synodický měsíc</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Teplota2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Teplota3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Teplota4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>Theta vlny</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Panel nástrojů s nejběžnějšími tlačítky. Používá dvě řady.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Tropický rok</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venuše</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>Viditelný časový úsek 10,0 sekundy</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect – lineární rozvržení</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect – logaritmické rozvržení</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Hlas – širokopásmově</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Sekvence vokálů</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Bílé pozadí</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Rozvržení oken</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>stoupající stupnice se spojitou výškou tónu</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de – ženy</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de – muži</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>rovnoměrně rozmístěné artikulační symboly IPA</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja – ženy</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>žádné vokály</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>zpívaný durový kvintakord</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>zpívaný mollový kvintakord ženským hlasem</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>zpívaný mollový kvintakord mužským hlasem</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>zpívané vokály s vibratem</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us – děti</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us – ženy</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us – muži</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>podle Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>podle Brenkela</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>podle Carveyho</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>podle Duclerca</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>podle Ekvalla</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>podle Lam Quoc Viena</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>podle Ludmosse</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>podle Olvanda Vardella</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>podle Prestburyho</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>podle Quennforda 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>podle Sayuny Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>podle Wardelhofa/Kranstedta</translation>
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
        <translation>experimentální – Tovin</translation>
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
        <translation>Tóny oběžných dob planet převedené o oktávy do slyšitelného rozsahu, podle publikovaných tabulek planetárních tónů</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Všechny planetární, zemské a měsíční tóny, podle publikovaných tabulek planetárních tónů</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Všechny planetární tóny, některé převzaté z jiných zdrojů</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Průměrné rozsahy mluvních hlasů dospělých mužů a žen podle publikované fonetické literatury</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Pohled vibrata</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Rozkmit</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Zobrazit průměrnou výšku tónu</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Zobrazit jednotlivé cykly</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Zvýraznit aktuální cyklus</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Pohled vibrata&lt;/b&gt;&lt;br/&gt;Zobrazit pohled vibrata: frekvenci a rozkmit vibrata.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Zobrazit frekvenci vibrata.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Zobrazit rozkmit vibrata.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Zobrazit průměrnou základní frekvenci v čase.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Označit každý cyklus vibrata čárou na spektrogramu a v pohledu vibrata.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Zvýraznit cyklus zobrazený v panelu statistik, když uvádí jednotlivé cykly.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Dolní mez osy frekvence vibrata v pohledu vibrata, v Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Horní mez osy frekvence vibrata v pohledu vibrata, v Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Dolní mez osy rozkmitu vibrata v pohledu vibrata, v centech.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Horní mez osy rozkmitu vibrata v pohledu vibrata, v centech.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Klouzavé časové okno pro odhad průměrné výšky tónu kolem každého cyklu vibrata.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Nejkratší doba cyklu považovaná za cyklus vibrata. Rychlejší oscilace se ignorují.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Minimální rozkmit vibrata (v centech) potřebný k detekci cyklu.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Maximální povolená změna průměrné výšky mezi po sobě jdoucími cykly. Větší skoky rozdělí vibrato na samostatné úseky.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Kroky analýzy vibrata za sekundu. Více je jemnější, ale náročnější na výpočet.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Průměrovací interval:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Min. perioda:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Min. rozkmit:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Max. průměrný krok:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Časové rozlišení:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>začíná v %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Možnosti videa</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Export videa</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Plovoucí překryv (vpravo nahoře)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Pravý sloupec</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Pás přes celou šířku nahoře</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Nad spektrem, vpravo od průběhu vlny</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>Vpravo od časové osy</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Maximalizováno (jen video)</translation>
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
        <translation>Živý náhled vybrané kamery.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Nahrávka:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nahrávat video</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Nahrávat video z kamery spolu se zvukem.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Vstupní video zařízení:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Kamera pro nahrávání a živý náhled.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Upravit expozici, ostření a vyvážení bílé kamery.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Rozlišení a snímková frekvence kamery.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Výchozí hodnoty pro nové nahrávky</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Orientace kamery pro nové záběry. Pro změnu otevřeného videa použijte jeho místní nabídku.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Otočení:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Zrcadlit obraz kamery</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Zobrazit obraz kamery zrcadlově, abyste se viděli jako v zrcadle. Nahraný soubor zachová skutečný obraz.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Umístění pohledu:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Kde se pohled videa zobrazí vzhledem k pohledům analýzy.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Není vybrána žádná kamera.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>Vybraná kamera nenabízí přes systém žádná nastavitelná nastavení.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>Přístup ke kameře byl odepřen. Chcete-li používat funkce videa, povolte této aplikaci přístup ke kameře v nastavení soukromí systému.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Pohled videa

Otevřete videosoubor nebo nahrajte nové video, aby se zde zobrazil obsah videa.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Export pohledu jako videa</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Přejmenovat / kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Poslouchat a analyzovat tento kanál</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Poslouchat a analyzovat tuto stopu</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Poslouchat jen tento kanál</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Poslouchat jen tuto stopu</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Skrýt tuto stopu</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Zobrazit všechny skryté stopy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Další možnosti</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Průběh vlny</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Časová stupnice</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Filmový pás videa</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Časová osa</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Stupnice amplitudy</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symetrický</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Skyline</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Průběh vlny&lt;/b&gt;&lt;br/&gt;Zobrazit průběh vlny pro časový úsek spektrogramu.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Zobrazit časovou stupnici pod průběhem vlny (Zobrazit &gt; Vedlejší časové stupnice, sdílené s pohledy EGG a vibrata).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Zobrazit snímky videa jako malé obrázky mezi průběhem vlny a jeho časovou stupnicí.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Časová osa&lt;/b&gt;&lt;br/&gt;Zobrazit časovou osu, přehled celé nahrávky.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Zobrazit stupnici amplitudy vlevo od časové osy.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Zobrazit časovou stupnici časové osy (Zobrazit &gt; Časová stupnice časové osy).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Zobrazit snímky videa jako malé obrázky mezi časovou osou a její časovou stupnicí.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplituda v lineární stupnici. Tiché pasáže zůstávají viditelné.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intenzita v decibelech, blíže tomu, jak hlasitě to zní.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Kreslí průběh vlny nad a pod středovou čárou.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Kreslit průběh vlny nahoru od spodního okraje v celé výšce.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Zobrazit oba kanály stereo souboru společně v jednom pruhu.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Zobrazit levý a pravý kanál v samostatných pruzích.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Symetrické rozvržení + lineární amplituda</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Symetrické rozvržení + amplituda v decibelech</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Rozvržení skyline + lineární amplituda</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Rozvržení skyline + amplituda v decibelech</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Rozvržení průběhu vlny</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Platí pro průběh vlny a časovou osu.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineární</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decibely</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Stereo kanály</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>Platí pro soubory se dvěma kanály.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Spojené</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Oddělené</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Vítá vás &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Vyberte rozvržení oken. Později je můžete změnit v &lt;b&gt;Nápověda &gt; Vybrat rozvržení oken&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Logaritmické rozvržení&lt;/b&gt;&lt;br/&gt;• Logaritmická frekvenční stupnice&lt;br/&gt;• Spektrogram a spektrum mají stejnou orientaci&lt;br/&gt;• Zobrazit notovou osnovu, klaviaturu a čáru základní výšky tónu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Lineární rozvržení&lt;/b&gt;&lt;br/&gt;• Lineární frekvenční stupnice&lt;br/&gt;• Spektrogram a spektrum mají různé orientace&lt;br/&gt;• Skrýt notovou osnovu, klaviaturu a základní výšku tónu</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Nepodařilo se vytvořit cílový adresář.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Chyba při vytváření: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Klaviatura</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notová osnova</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Časová stupnice</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Časová osa</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>Stupnice průběhu vlny</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Stupnice intenzity</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekvenční stupnice</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Průběh vlny</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Celá oblast analyzátoru</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Stavový řádek</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Stupnice amplitudy</translation>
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
        <translation>Historie EGG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Stupnice</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokálový diagram</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda barev</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Cíl úprav</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>začíná v %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Inicializace grafiky selhala.

Kontaktujte nás přes Nápověda &gt; Odeslat žádost o podporu.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Levý kanál</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Pravý kanál</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanál %1</translation>
    </message>
</context>
</TS>
