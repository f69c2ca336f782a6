<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Koncepcja i projekt</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Tłumaczenia</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Programowanie &amp;amp; testowanie</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Biblioteki i moduły</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Warunki licencji</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Zobacz nasze warunki licencji</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Informacje o wydaniu</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencje zewnętrzne</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Otwórz teksty licencji oprogramowania zewnętrznego</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Przezroczystość: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Rozdzielczość częstotliwościowa = dokładność analizatora&lt;/b&gt;&lt;br/&gt;Najmniejsza różnica w Hz, którą analizator potrafi rozróżnić.&lt;br/&gt;&lt;b&gt;Uwaga:&lt;/b&gt; Wyższa rozdzielczość wymaga większej mocy obliczeniowej.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Rozdzielczość częstotliwościowa widma&lt;/b&gt;&lt;br/&gt;Widmo może mieć wyższą rozdzielczość częstotliwościową niż spektrogram, co pozwala na precyzyjne pomiary niewielkim kosztem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Format okna czasowego&lt;/b&gt;&lt;br/&gt;Sposób podawania okna czasowego widma: jako liczba odświeżeń na sekundę, w milisekundach lub jako maksymalny czas trwania dla wybranej rozdzielczości częstotliwościowej.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Okno czasowe widma&lt;/b&gt;&lt;br/&gt;Okno czasowe, z którego obliczane jest każde widmo. Więcej odświeżeń na sekundę daje lepszą rozdzielczość czasową, ale gorszą częstotliwościową.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Używaj tego samego okna czasowego dla spektrogramu i widma. Odznacz, aby ustawić okno widma osobno.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Stosowana do każdego bufora w celu ograniczenia przecieku widma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Czas uśredniania widma&lt;/b&gt;&lt;br/&gt;Podczas nagrywania i odtwarzania widmo jest uśredniane w tym przesuwnym oknie czasowym, aby ograniczyć migotanie. Krótsze czasy reagują szybciej, dłuższe są stabilniejsze.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Nakładanie długoterminowego widma średniego&lt;/b&gt;&lt;br/&gt;Liczba widm na sekundę, z których obliczane jest widmo średnie wybranego zakresu czasu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Okno czasowe detekcji wysokości dźwięku&lt;/b&gt;&lt;br/&gt;Długość okna w próbkach wraz z najniższą wykrywalną wysokością dźwięku. Dłuższe okna wykrywają niższe dźwięki, ale reagują wolniej.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Najniższa częstotliwość&lt;/b&gt;&lt;br/&gt;Detekcja wysokości dźwięku pomija częstotliwości poniżej tej wartości.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Najwyższa częstotliwość&lt;/b&gt;&lt;br/&gt;Detekcja wysokości dźwięku pomija częstotliwości powyżej tej wartości.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Minimalny próg wyrazistości&lt;/b&gt;&lt;br/&gt;Akceptuj wykrytą wysokość dźwięku tylko powyżej tej wyrazistości. Wyższe wartości dają mniej wyników, ale bardziej wiarygodnych.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Minimalny próg natężenia&lt;/b&gt;&lt;br/&gt;Wykrywaj wysokość dźwięku tylko powyżej tego poziomu w dB, aby pominąć słabe sygnały i szum tła.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Preferuj harmoniczną podstawową&lt;/b&gt;&lt;br/&gt;Wykrywaj częstotliwość podstawową dźwięków harmonicznych zamiast ich najgłośniejszej harmonicznej.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Zarządzaj profilem</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Wybór profilu&lt;/b&gt;&lt;br/&gt;Predefiniowane lub własne profile z ustawieniami do określonego celu, np. śpiewu, mowy lub instrumentów nieharmonicznych.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Zarządzanie profilami&lt;/b&gt;&lt;br/&gt;Wczytaj ponownie, zapisz, zmień nazwę lub usuń własne profile.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Odświeżeń na sekundę</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Maksymalna rozdzielczość częstotliwościowa</translation>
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
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Analiza widmowa</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 punkty na transformatę)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Rozdzielczość spektrogramu:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Rozdzielczość widma:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>Okno czasowe FFT:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Połącz okna czasowe</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Odświeżeń / s (83 ms, 3680 próbek)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Funkcja okna FFT:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>Nakładanie LTAS:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Uśrednianie widma:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Detekcja wysokości dźwięku</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>odświeżeń / s</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Okno czasowe detekcji wysokości:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Zakres wykrywanych częstotliwości:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Minimalna wyrazistość:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Minimalne natężenie:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Preferuj harmoniczną podstawową</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Widok długoterminowy&lt;/b&gt;&lt;br/&gt;Pokaż widok długoterminowy: spektrogram i wysokość dźwięku.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Spektrogram pokazuje, jak natężenia częstotliwości zmieniają się w czasie.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Pokaż wysokość podstawową na spektrogramie.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Pokaż średnią częstotliwość podstawową w czasie.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Pokaż szczyty widmowe na spektrogramie.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Pokaż klawiaturę obok spektrogramu.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Pokaż pięciolinię obok spektrogramu.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Spektrogram ma pionową oś częstotliwości i poziomą oś czasu.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Spektrogram ma poziomą oś częstotliwości i pionową oś czasu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Widok krótkoterminowy&lt;/b&gt;&lt;br/&gt;Pokaż widok krótkoterminowy: widmo, widmo średnie i wysokość dźwięku.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Widmo pokazuje natężenie każdej częstotliwości w bieżącym położeniu czasowym.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Pokaż bieżącą wysokość podstawową nad widmem.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Pokaż niefiltrowane widmo za filtrowanym.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Pokaż krzywą rezonansu generatora dźwięku na widmie.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Pokaż widmo średnie zaznaczenia i zaznaczonych znaczników.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Pokaż klawiaturę obok widma.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Pokaż pięciolinię obok widma.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Widmo ma pionową oś częstotliwości i poziomą oś natężenia.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Widmo ma poziomą oś częstotliwości i pionową oś natężenia.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Pokaż poziome widmo pod spektrogramem zamiast obok niego.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Wyświetlaj wygładzone widmo krótkoterminowe.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Wygładzaj widma średnie zaznaczenia i zaznaczonych znaczników.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Promień, w którym krzywa jest uśredniana przy wygładzaniu.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Promień wygładzania jako procent częstotliwości podstawowej.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Promień wygładzania w Hz, niezależny od wysokości dźwięku.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Wypełnij widmo gradientem zanikającym wraz z natężeniem.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Skaluj widmo tak, aby jego najgłośniejszy punkt był na 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Pokaż nazwę nuty bieżącej wysokości w widoku krótkoterminowym.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Pokaż częstotliwość bieżącej wysokości w widoku krótkoterminowym.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Pokaż natężenie bieżącej wysokości w widoku krótkoterminowym.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Podświetl nutę pod kursorem na klawiaturze i pięciolinii.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Oznacz każdą wykrytą harmoniczną jej numerem (H1, H2 itd.) na widmie.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Widok długoterminowy</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Wysokość dźwięku</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Średnia wysokość</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Szczyty</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Rezonanse generatora</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>odstęp</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Widok krótkoterminowy</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Widmo niefiltrowane</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Widma średnie</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Pod spektrogramem</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Wygładzone krzywe</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Widmo krótkoterminowe</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Względny (% wysokości)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Bezwzględny (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Promień:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Typ widma</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Wypełnienie gradientem</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizuj widmo</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Tekst wysokości i kursora</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nazwa nuty</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Podświetl bieżącą nutę</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Oznacz harmoniczne</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Tylko kontur</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Kontur i wypełnienie jednobarwne</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Wypełnienie warstwowe</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Wypełnienie szczytów</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Widok analizatora</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustyka</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Szczyty</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Wibrato</translation>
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
        <translation>Edytuj plik</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV – bez kompresji</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC – bezstratny</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 – stratny</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis – stratny</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) – stratny</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) – bezstratny</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus – stratny</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Głębia bitowa:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Głębia bitowa eksportowanych próbek. Wyższa jest dokładniejsza.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bitów</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32-bitowy zmiennoprzecinkowy</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>Jakość kodowania MP3. Wyższa przepływność / niższy numer V oznacza lepszą jakość i większy plik.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, najlepszy VBR)</translation>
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
        <translation>Przepływność:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Docelowa przepływność dźwięku. Wyższa oznacza lepszą jakość i większy plik.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompresja:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>Poziom kompresji FLAC: wyższy daje mniejszy plik, ale jest wolniejszy. Jakość jest zawsze bezstratna.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 – najszybsza</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 – domyślna</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 – najmniejszy plik</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>Pomoc online programu %1 jest obecnie niedostępna.&lt;br&gt;&lt;br&gt;Podręcznik w formacie PDF można pobrać ze strony </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Przenieś starą wersję %1 do Kosza.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Ekspozycja</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Ostrość / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balans bieli</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Czas ekspozycji</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostrość</translation>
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
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrość obrazu</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Kompensacja podświetlenia</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Częstotliwość sieci</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Ta kamera nie udostępnia żadnych regulowanych ustawień.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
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
        <translation>H.264 (odtwarzany wszędzie)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (mniejsze pliki)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Generuj wzorzec dryfu zegara</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Nagranie wzorcowe do pomiaru dryfu zegara między urządzeniami nagrywającymi to samo zdarzenie. Każda sekunda ma własną wysokość dźwięku, a tarcza zegara pokazuje dokładną klatkę.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Długość nagrania. Wybierz lub wpisz wartość; dozwolone są ułamki.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Odznacz, aby wygenerować tylko ścieżkę kliknięć.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Rozmiar klatki; układ skaluje się według wysokości.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Liczba klatek:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Klatki na sekundę; tarcza ma jedną kreskę na klatkę. Dopasuj do mierzonej kamery. Częstotliwości telewizyjne są na liście.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>kl./s</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 odtwarza się wszędzie. Pliki H.265 są mniej więcej o połowę mniejsze, ale w systemie Windows wymagają rozszerzeń HEVC; bez kodera H.265 używany jest H.264.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Miejsce w klipie, w którym zaczyna się klatka 0; czas przed nią wypełnia plansza. Przesunięcie A/V = początek dźwięku minus początek obrazu.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Odznacz, aby uzyskać klip bez dźwięku.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Miejsce na ścieżce, w którym zaczyna się znacznik sekundy 0; czas przed nim wypełnia cisza. Przesunięcie A/V = początek dźwięku minus początek obrazu.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Plik wideo:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Plik dźwiękowy:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Szacunek</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Klatki:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Czas generowania:</translation>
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
        <translation>+ %1 wstępu</translation>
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
        <translation>Przybliżone szacunki dla komputera referencyjnego. Plik jest zwykle mniejszy niż szacowano.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>Ścieżka kliknięć zostanie zapisana jako plik .wav mono 48 kHz float, z bezstratną kopią w klipie.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>Ścieżka kliknięć zostanie zapisana jako plik .wav mono 48 kHz float.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Generowanie tego pliku potrwa około %1 i nie można go wstrzymać.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Rozpocząć teraz?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>Generator wideo nie jest dostępny w tej wersji.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Nie udało się wygenerować pliku. Szczegóły w pliku dziennika.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Ustaw kolor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Kliknij, aby edytować</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Bieżąca szerokość</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Kliknij, aby edytować %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Wybierz kolor dla %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Edytor map kolorów</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Wybrana mapa kolorów</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Wybierz bieżącą mapę kolorów.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Zapisz bieżącą mapę kolorów pod nową nazwą.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Usuń bieżącą mapę kolorów.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Ustaw bieżący profil kolorów jako tylko do odczytu, aby zapobiec przypadkowym zmianom lub usunięciu.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Powiązane kolory interfejsu</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Wyświetlany zakres dynamiki</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Poziom szumu:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Cieniowanie wysokości</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Użyj cieniowanego reliefu</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Punkty kontrolne</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Rozmieść równo</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Odwróć kolejność</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolacja:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Użyj funkcji:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Przesunięcie:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Gładka</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Górna granica zakresu dynamiki (jasność)&lt;/b&gt;&lt;br/&gt;Natężenia powyżej tej wartości są pokazywane z pełną jasnością.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Wyświetlany zakres dynamiki (kontrast)&lt;/b&gt;&lt;br/&gt;Szeroki zakres pokazuje razem części głośne i ciche; wąski zakres pokazuje tylko głośniejsze części, z większym kontrastem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Poziom szumu widma&lt;/b&gt;&lt;br/&gt;Rozszerza widmo poniżej zakresu dynamiki o tyle dB, aby jego poziom szumu pozostał widoczny. Nie dotyczy to spektrogramu ani widma znormalizowanego.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Cieniuj spektrogram jak mapę plastyczną, z natężeniem jako wysokością.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Rozmieść punkty kontrolne równomiernie na mapie kolorów.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Kliknij, aby odwrócić kolejność punktów kontrolnych.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Sposób przejścia kolorów między punktami kontrolnymi: Brak (ostre krawędzie), Liniowa lub Gładka (sześcienna).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Generuj mapę kolorów z funkcji zamiast z punktów kontrolnych.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Funkcja generująca mapę kolorów.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Wykładnik gamma stosowany do funkcji generującej. Wartości poniżej 1 rozjaśniają mapę kolorów, powyżej 1 ją przyciemniają.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Przesunięcie fazowe funkcji generującej. Przesuwa mapę kolorów wzdłuż cyklu barw.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Zakres obejmowany przez funkcję generującą. Wartości ujemne odwracają kolejność kolorów.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Linia pozycji odtwarzania</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linia kursora czasu</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Linia zaznaczenia</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Puste tło</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Tło zaznaczenia</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Linia tła</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Linia widma</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Wypełnienie widma</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Linia widma niefiltrowanego</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Linia widma średniego</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Linia wysokości dźwięku</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Tekst wysokości dźwięku</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Linia wysokości odniesienia</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Linia natężenia</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Linia średniej wysokości</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Linia szczytów</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Linia krzywej rezonansu</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Linia wygładzonej krzywej</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Linia oscylogramu</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Linia oscylogramu wyciszonego</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Min./maks. osi czasu</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>RMS osi czasu</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Min./maks. przebiegu</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>RMS przebiegu</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Tło osi czasu</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Tło przebiegu</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Tło pięciolinii</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Czcionka pięciolinii</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Czcionka pięciolinii 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Suwaki nut</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Tło etykiety</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Tło etykiety podstawowej</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Tekst etykiety</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Zwykła linia</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Linia oktawy</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Linia dopasowania</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Wypełnienie uchwytu rozmiaru</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Wypełnienie aktywnego uchwytu</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Ramka uchwytu rozmiaru</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Granica nuty</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Podświetlona granica nuty</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Linia linijki</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Linia rezonansu</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Ramka filtra częstotliwości</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Wyłączony filtr częstotliwości</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Tekst znacznika pliku</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Znacznik automatyczny</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Krawędź znacznika automatycznego</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Znacznik punktowy</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Krawędź znacznika punktowego</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Znacznik zakresu</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Krawędź znacznika zakresu</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Krawędź zaznaczonego znacznika</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Tekst grupy widoku znaczników</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Tekst grupy widoku znaczników (tryb ciemny)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Tło skali</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Tło zaznaczonej skali</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Czcionka skali</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Podziałka skali</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Linia środkowa skali</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Suwak zakresu czasu</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Separator okna</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Tło wykresu samogłosek</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Nieprawidłowe tło wykresu samogłosek</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Tło samogłoski</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Linia kursora</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Białe klawisze</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Czarne klawisze</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Tekst klawisza</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Linia tempa wibrata</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Linia rozpiętości wibrata</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Tło krótkoterminowego dźwięku/EGG</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Linia EGG i dźwięku</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Linia pochodnej</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Linia minimum dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Linia maksimum dEGG</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Linia pomiaru</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Linia poziomu kryterium</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Linia historii CQ</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Linia historii minimum dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Linia historii maksimum dEGG</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Widok analizatora</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Połącz mono w stereo</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Wybierz dwa pliki mono do połączenia w plik stereo:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Kanał lewy:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Kanał prawy:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Wybierz pliki o tej samej częstotliwości próbkowania.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Koniec wewnętrzny i zewnętrzny</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Pojedyncza częstotliwość</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Okres plus oktawa</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Alikwot</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Kolor własny</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Od koloru początkowego do końcowego</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Typ zakresu</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Liczba ścieżek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Typ koloru</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Kolor początkowy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Kolor końcowy</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Koniec zewnętrzny</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Koniec wewnętrzny</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Początek wewnętrzny</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Początek zewnętrzny</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Zakresy podstawowe</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Odznacz „Pokaż na liście”, aby ukryć tę kategorię na liście w pięciolinii.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Pokaż na liście</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Czcionki i kolory</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Czcionki i kolory</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Dodaj klawisz</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Wyczyść klawisz</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Bardzo mały</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Bardzo duży</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfejs użytkownika</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Zgodnie z systemem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Otwieraj pliki w ostatnim zakresie czasu</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Odznaczone: pliki otwierają się w początkowym zakresie czasu. Powiększenie i przesunięcie wideo są zawsze zapamiętywane.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Folder pamięci podręcznej</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Wybierz polecenie</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Wyczyść folder pamięci podręcznej</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Poziom dziennika</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Debugowanie + grafika</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Debugowanie + dźwięk</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Debugowanie + gesty</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Debugowanie + wszystko</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Kodery</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Domyślny typ pliku</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Jakość kompresji MP3</translation>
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
        <translation>Pokaż wszystkie dodatkowe skale czasu (przebieg, EGG, wibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Tryb przewijania spektrogramu</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Stronicowanie</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Pokaż przyciski orientacji spektrogramu</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Paski narzędzi można odłączać</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Rozmiar ikon paska narzędzi</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Pokaż tytuły menu kontekstowych</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>Folder pamięci podręcznej został opróżniony (niektóre używane pliki mogły pozostać).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Folder pamięci podręcznej (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Wyczyść nagranie po tylu sekundach</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Zamykaj niezapisane pliki bez potwierdzenia</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Otwieranie linków internetowych</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Automatycznie wklejaj link po otwarciu okna linku internetowego</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Eksport plików</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Pokaż wyeksportowane pliki w Finderze</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Zapisuj profil eksportu (.tqshot) obok eksportowanych obrazów, filmów i danych (eksperymentalne)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Pokaż pasek narzędzi wykresu samogłosek</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Pokaż macierz harmonicznych</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Pokaż samogłoski harmoniczne</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Pokaż nazwy nut dla f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Tryb skali</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowa</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarytmiczna</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Odtwarzaj samogłoski</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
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
        <translation>Pokaż źródła dźwięku poszczególnych aplikacji</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Wyłącz usypianie podczas nagrywania i odtwarzania</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Filtry częstotliwości</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Rozmiar filtra</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Pokaż widok wideo podczas nagrywania</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Używaj sprzętowego dekodowania wideo</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Wyróżnij klatki z pamięci podręcznej na taśmach filmowych</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Klatki, które dekoder wideo przechowuje w pamięci do przechodzenia krokowego, są rysowane na zielono na taśmach filmowych wideo.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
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
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtry / linijki</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Suwaki</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Dostosuj paski narzędzi</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Dostępne elementy:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Bieżący pasek narzędzi:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Przeciągnij elementy stąd na bieżący pasek narzędzi.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Upuść elementy tutaj lub zmień ich kolejność myszą.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Paski narzędzi można odłączać</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Paski narzędzi można odłączyć od okna głównego lub zadokować przy jego innych krawędziach.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Rozmiar ikon:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Elementy paska narzędzi</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>Nie można zapisać pliku MIDI %1</translation>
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
        <translation>próbek</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Dopasuj przesunięcia ścieżek</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Zaznacz strumienie do przesunięcia. Kliknij wartość „Początek”, aby ją edytować.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Zacznij każdy strumień od zera</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Cofnij całe wyrównanie, także z importu, dla każdego strumienia, zaznaczonego lub nie.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Automatycznie wyrównaj ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Wyrównaj pierwszą ścieżkę dźwiękową do drugiej za pomocą korelacji wzajemnej, tak jak „Dodaj drugą ścieżkę dźwiękową”. Wymaga dwóch ścieżek dźwiękowych.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Przesuń o</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Jak daleko przesunąć zaznaczone strumienie.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Jednostka wartości. Zmiana przelicza wartość.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Wcześniej</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Przesuń zaznaczone strumienie wcześniej na osi czasu.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Przesuń zaznaczone strumienie później na osi czasu.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Odległość mikrofonu</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Odległość od źródła dźwięku:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>Jak daleko mikrofon stał od nagrywanego źródła.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Przesuń wcześniej o to opóźnienie</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Przesuń zaznaczone strumienie wcześniej o czas, w jakim dźwięk pokonuje tę odległość.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Miejsce, w którym ten strumień zaczyna się na osi czasu, w jednostce „Przesuń o”. Wartości ujemne obcinają jego początek. Kliknij, aby edytować.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>klatek wideo</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Żaden plik nie jest otwarty.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Zaznacz co najmniej jeden strumień do przesunięcia.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Wszystkie strumienie są zaznaczone, więc nie ma względem czego ich przesuwać.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Nie udało się dopasować przesunięcia. Szczegóły w dzienniku.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>Automatyczne wyrównanie zostało anulowane. Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Wyrównano automatycznie: %1 zaczyna się teraz %2 ms %3. Pewność %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>później</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>wcześniej</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Ścieżki dźwiękowe są już wyrównane.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>Dwie ścieżki dźwiękowe nie wydają się skorelowane. Nic nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historia EGG</translation>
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
        <translation>Współczynnik zwarcia (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Zwarcie / maks. dEGG</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Rozwarcie / min. dEGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini krótkoterminowy EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Krótkoterminowy dźwięk / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Pochodna dźwięku</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elektroglottograf (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Pochodna EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Linia kursora</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG na wierzchu</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Opóźnienie dźwięku:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Pokazane okresy:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sygnał</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Odwróć wyświetlaną polaryzację:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Promień wygładzania:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Wyznaczanie współczynnika zwarcia</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Użyj szczytów dEGG</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Poziom kryterium:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramy</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Mapa kolorów wavegramu EGG:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Mapa kolorów wavegramu dEGG:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;Historia EGG&lt;/b&gt;&lt;br/&gt;Pokaż historię EGG: współczynnik zwarcia i wavegram w czasie.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Pokaż sygnał EGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Pokaż sygnał dEGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Pokaż współczynnik zwarcia w czasie.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Pokaż szczytowe prędkości zwierania w czasie.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Pokaż szczytowe prędkości rozwierania w czasie.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Pokaż mały krótkoterminowy widok EGG obok wavegramów historii EGG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Krótkoterminowy dźwięk / EGG&lt;/b&gt;&lt;br/&gt;Pokaż widok krótkoterminowy sygnałów dźwięku i EGG.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Pokaż przebieg dźwięku.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Pokaż pochodną przebiegu dźwięku.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Pokaż sygnał EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Pokaż pochodną sygnału EGG (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Rysuj sygnał EGG nad przebiegiem dźwięku w widoku krótkoterminowym.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Przesunięcie dźwięku kompensujące opóźnienie między EGG a mikrofonem.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Ile okresów pokazuje widok krótkoterminowy. Zmienia się to także przez przewijanie lub gest szczypania w widoku.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Odwróć wyświetlaną polaryzację przebiegu dźwięku w widoku krótkoterminowym.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Odwróć wyświetlaną polaryzację sygnału EGG w widoku krótkoterminowym.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Wygładzanie stosowane do sygnału EGG przed obliczeniem pochodnych, jako procent długości cyklu.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Wyznaczaj zwarcie i rozwarcie głośni ze szczytów dEGG zamiast z poziomu kryterium.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Poziom kryterium&lt;/b&gt;&lt;br/&gt;Sygnał EGG liczy się jako zwarcie powyżej tego poziomu i jako rozwarcie poniżej.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Przywróć domyślny promień wygładzania i wyznaczanie współczynnika zwarcia.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Eksportuj teraz</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Eksportuj dźwięk</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Wyjściowy plik dźwiękowy</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Edytowany plik (jak zapisany)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Eksportuj edytowane nagranie dokładnie tak, jak zapisuje je polecenie Zapisz: oryginalna prędkość, bez filtrów odtwarzania.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>To, co słychać (jak odtwarzane)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Eksportuj dźwięk tak, jak go słychać, z bieżącą prędkością odtwarzania i filtrami.</translation>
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
        <translation>Format eksportowanego pliku dźwiękowego.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompresja:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Eksportuj dźwięk teraz.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Podaj folder do eksportu dźwięku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>„%1” jest otwarty w tej sesji i nie może zostać zastąpiony eksportem „To, co słychać”.
Wybierz inną nazwę pliku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>„%1” jest otwarty w tej sesji i nie może zostać zastąpiony eksportem częściowym.
Wybierz inną nazwę pliku.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Brak otwartego nagrania do eksportu.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Wystąpił błąd podczas eksportu dźwięku: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Nie zamykaj okna</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Pozostaw to okno otwarte po eksporcie, aby móc eksportować ponownie.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Eksport skrótem klawiszowym (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Nie ustawiono skrótu klawiszowego</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Folder wyjściowy:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Potwierdź eksport</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Plik „%1” już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Folder, w którym zostanie zapisany eksportowany plik (%1).</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Wybierz folder wyjściowy.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Użyj lokalizacji bieżącego nagrania</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Zapisz plik (%1) w tym samym folderze co bieżące nagranie.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Otwórz folder po eksporcie</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Otwórz folder wyjściowy po eksporcie.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Nazwa eksportowanego pliku (%1).</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Wybierz nazwę i lokalizację pliku wyjściowego.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Użyj nazwy bieżącego nagrania</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Użyj nazwy bieżącego nagrania dla eksportowanego pliku (%1).</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Nieprawidłowa lokalizacja</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Nieprawidłowy folder docelowy. Wybierz folder w Dokumentach lub w innej lokalizacji.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>Nie można utworzyć folderu wyjściowego lub nie można w nim zapisywać:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>Nazwa pliku nie może zawierać „/”, „\” ani oznaczać folderu („.”, „..”).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Podaj nazwę pliku.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Wybierz inną lokalizację, np. folder Dokumenty.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(brak wideo źródłowego)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 kl./s  (źródło %2, prędkość %3x)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 kl./s</translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Keyboard Shortcut</source>
        <translation>Eksport skrótem klawiszowym</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Ustawienia zapisane. Naciśnij %1 w dowolnym momencie, aby przechwycić obraz.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Uwzględnij kursor myszy</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>wideo</translation>
    </message>
    <message>
        <source>image</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Zaznacz:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Rozmiar obrazu:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Folder wyjściowy:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Obszar eksportu</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Całe okno</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Eksportuj całe okno aplikacji.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Z menu</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Uwzględnij pasek menu w eksporcie.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Wybrane widoki:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Eksportuj tylko widoki wybrane na liście poniżej.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Wybierz widoki uwzględniane w eksporcie.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Zaznacz wszystkie widoki.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Odznacz wszystkie widoki.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Rozmiar eksportowanego obszaru w pikselach.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Ustaw rozmiar…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Zmień rozmiar okna lub wybranych widoków na dokładny rozmiar w pikselach.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Użyj lokalizacji bieżącego nagrania</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Otwórz folder po eksporcie</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Użyj nazwy bieżącego nagrania</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Eksportowany zakres czasu</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Zaznaczony zakres:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Widoczny zakres:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Całe nagranie:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Jak źródło:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Własna liczba klatek:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ustawienia wideo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Typ pliku eksportowanego obrazu. PNG zachowuje dokładnie każdy piksel; pliki JPEG i WebP są mniejsze.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Jakość kompresji. Wyższa daje większy, ale ostrzejszy obraz.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Eksportuj wideo teraz.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Eksportuj obraz teraz.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Ustaw skrót klawiszowy eksportujący obraz bez otwierania tego okna.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Eksportuj widok jako wideo</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksportuj wideo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Eksportuj teraz</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Wyjściowy plik wideo</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Wyjściowy plik obrazu</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Wideo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Nie ustawiono skrótu klawiszowego eksportu obrazu.
Ustaw go w Ustawienia &gt; Skróty klawiszowe &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Podaj folder do eksportu obrazów.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Wybierz obszar okna do eksportu.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Obraz PNG</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>Obraz JPEG</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>Obraz WebP</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Eksportuj plik MIDI</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Eksport MIDI:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Tylko wysokość podstawowa</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Podstawowa i alikwoty</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Dopasuj wysokość do najbliższego klawisza fortepianu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>Pliki MIDI (*.mid);;Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Opcje eksportu MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Przepływność (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Średnia przepływność. Wyższa oznacza lepszą jakość i większy plik.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Zrzut ekranu %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Otwórz profil zrzutu ekranu</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>Nie można otworzyć pliku %1 jako profilu zrzutu ekranu.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>Zastosowano profil zrzutu ekranu %1, ale obraz może się różnić od tego, z którym go zapisano:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil eksportu</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Eksportowany zakres czasu</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Zaznaczony zakres:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Widoczny zakres:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Całe nagranie:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Ustawienie jakości kodera. Wyższe daje większy plik, ale lepszy obraz.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Wideo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>wideo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Eksportuj teraz</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksportuj wideo</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Wyjściowy plik wideo</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Edytowany plik (jak zapisany)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Eksportuj edytowane wideo dokładnie tak, jak zapisane: oryginalna prędkość, bez filtrów odtwarzania.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>To, co słychać (jak odtwarzane)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Eksportuj tak, jak słychać, z bieżącą prędkością odtwarzania i filtrami. Obraz pozostaje zsynchronizowany.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ustawienia wideo</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Rozdzielczość wyjściowa. Ustawienia wstępne skalują do docelowej wysokości, zachowując proporcje źródła.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Własny rozmiar:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Własny rozmiar wyjściowy. Rozmiar o innych proporcjach niż źródło dostaje czarne pasy, nigdy nie jest rozciągany.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Zamień szerokość i wysokość (wideo pionowe)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Jak źródło:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Zachowaj własną liczbę klatek wideo źródłowego.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Własna liczba klatek:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Wyjściowa liczba klatek na sekundę. Wybierz ustawienie lub wpisz wartość, także ułamkową, np. 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Dołącz ścieżkę dźwiękową</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Dołącz edytowany dźwięk do eksportowanego wideo.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Kodek audio dołączonej ścieżki: AAC (stratny, mniejszy plik) lub ALAC (bezstratny, większy plik).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Przepływność:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Przepływność dołączonej ścieżki AAC (nieużywana dla bezstratnego ALAC).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Eksportuj wideo teraz.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otwórz podręcznik online dla tego okna.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Jak źródło</translation>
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
        <translation>Własny…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (stratny)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (bezstratny)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Podaj folder do eksportu wideo.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Brak otwartego nagrania do eksportu.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Ta sesja nie zawiera wideo do eksportu.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Wystąpił błąd podczas eksportu wideo: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Bardzo wysoka</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik zbyt duży</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików wyłącznie do odczytu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony limit dyskowy</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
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
        <translation>Konwersja z dekodowanego dźwięku, nie z samego %1.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Konwertuj format</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Bieżący:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Zmień na:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Głębia bitowa:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Format kanałów:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Głębia bitowa</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Konwertuj do nowego dokumentu:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>wideo</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>drugiej ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>historii edycji</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Tylko dźwięk – bez przeniesienia: %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>suwaków nut</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Plik %1 został zmieniony przez inny program po otwarciu. Jego dźwięku nie można już odczytać tak, jak został otwarty; dokument nie jest zapisywany, dopóki odczytuje ten plik.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Otwórz link internetowy</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Generowanie wideo</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Dodawanie drugiej ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Automatyczne wyrównywanie ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Eksportowanie danych</translation>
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
        <translation>(pozostało %1)</translation>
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
        <translation>Odczyt ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Wyrównywanie ścieżek dźwiękowych</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Szerokość pasma</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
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
        <translation>Parametry filtra</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Resetuj szerokości pasma</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Resetuj wzmocnienia</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Etykiety suwaków</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skale</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Znaczniki</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Wyświetlanie tekstu</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Oznacz harmoniczne</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Samogłoski harmoniczne</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panel statystyk</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Wyświetlanie EGG</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Powiększanie osi czasu</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Powiększanie osi częstotliwości</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Powiększanie zakresu natężenia</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Powiększanie zakresu amplitudy</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Powiększanie zakresu tempa wibrata</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Powiększanie zakresu rozpiętości wibrata</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Powiększanie wideo</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Zmiana liczby pokazanych okresów</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Przewijanie w czasie</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Przesuwanie zakresu częstotliwości</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Przesuwanie zakresu natężenia</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Przesuwanie zakresu amplitudy</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Przesuwanie zakresu tempa wibrata</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Przesuwanie zakresu rozpiętości wibrata</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Przesuwanie obrazu wideo</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Ten gest nie działa w tym miejscu</translation>
    </message>
    <message>
        <source>time</source>
        <translation>czas</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>częstotliwość</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>natężenie</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Przesunięcie poziome</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Przesunięcie pionowe</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Przesunięcie dwoma palcami</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Szczypanie poziome</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Szczypanie pionowe</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Szczypanie ukośne</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Szczypanie</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Tu działa tylko przesunięcie poziome</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Tu działa tylko szczypanie poziome</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Tu działa tylko przesunięcie pionowe</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Tu działa tylko szczypanie pionowe</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Powiększanie: %1 i %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – bez kompresji (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – kompresja bezstratna (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – kompresja stratna (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – kompresja stratna (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Wystąpił błąd podczas zapisywania projektu: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Wystąpił błąd podczas zapisywania pliku: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Linijki</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Widmo średnie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Skrót klawiszowy eksportu obrazu</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>BŁĄD: nie można zapisać pliku %1 (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>BŁĄD: nie można otworzyć pliku %1 do zapisu.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Zakończ edycję samogłosek</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Głośność wykresu samogłosek</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Przesuwaj znaki myszą.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG – bezstratny</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG – stratny</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP – stratny</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Wstaw ciszę</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Włącz pobieranie wideo</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Rozumiem i akceptuję te warunki</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Przy otwieraniu linków internetowych do treści multimedialnych %3 automatycznie zainstaluje i uruchomi **YT-DLP**, zewnętrzny program wiersza poleceń od %1. To narzędzie umożliwia pobieranie plików audio i wideo z [obsługiwanych witryn]%2.

Wendo Software nie jest powiązane z yt-dlp i nie składa żadnych zapewnień ani gwarancji co do jego dostępności, działania, bezpieczeństwa czy niezawodności. **Dla Twojej ochrony** yt-dlp działa w izolowanym środowisku (sandbox) z ograniczonym dostępem do systemu.

**Kontynuując, przyjmujesz do wiadomości i akceptujesz, że:**

* Korzystasz z tego programu na własne ryzyko, w tym m.in. ryzyko uszkodzenia komputera, utraty danych lub naruszenia bezpieczeństwa.

* Niektóre serwisy z wideo mogą zabraniać pobierania treści w swoich warunkach korzystania. Ponosisz pełną odpowiedzialność za sprawdzenie i przestrzeganie takich warunków oraz wszystkich przepisów obowiązujących w Twojej jurysdykcji.

* Wendo Software nie ponosi odpowiedzialności za jakiekolwiek szkody bezpośrednie, pośrednie, przypadkowe, szczególne lub wtórne wynikające z korzystania z yt-dlp lub pobranych treści.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Zastrzeżenie</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>niemiecki</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>chiński uproszczony</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>koreański</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugalski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japoński</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>włoski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>czeski</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>chiński tradycyjny</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turecki</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>kataloński</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>szwedzki</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Użyj języka systemu</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Głośność wejścia dla „%1”: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Urządzenie wejściowe</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Uruchom ponownie miernik poziomu</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Właściwości linii – %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Wybierz kolor…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Szerokość linii:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Ustaw szerokość linii w pikselach</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Wybierz kolor dla %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Dodaj drugą ścieżkę dźwiękową</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Pliki dźwiękowe (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Ta sesja ma już drugą ścieżkę dźwiękową:

    %1

Dodanie %2 zastąpi ją wraz z jej wyrównaniem. Przywrócić ją może tylko Cofnij.

Zastąpić drugą ścieżkę?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>Wyrównywanie zostało anulowane. Ścieżka została dodana i zaczyna się na początku osi czasu; wyrównaj ją ponownie lub usuń poleceniem Cofnij.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>Nie udało się automatycznie wyrównać ścieżki: oba nagrania nie wydają się skorelowane. Dodano ją na początku osi czasu. Usuń ją poleceniem Cofnij.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Nie można odczytać wybranego pliku dźwiękowego:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Zamknij pozostałe karty</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Błąd otwierania</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projekt Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Profil zrzutu ekranu (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Otwórz plik audio lub wideo</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>To nie jest projekt Tonaspect (brak pliku project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Czy chcesz zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>Pliki z sesji, która zakończyła się nieoczekiwanie, nie zostały ponownie otwarte. Ich niezapisane nagrania i zmiany przeniesiono do tego folderu:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nuty</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Przezroczyste suwaki</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Rysuj linie tła</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>Eksport obrazu utworzył następujący plik:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>Nie udało się wyeksportować obrazu.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksportuj wideo</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Nie można utworzyć folderu wyjściowego.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Wystąpił błąd podczas eksportu wideo:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Ukryj wszystkie znaczniki</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Pokaż wszystkie znaczniki</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>Nie udało się przekonwertować dźwięku.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Konwersja formatu pliku</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Pobieranie soundfontu do odtwarzania fortepianu…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>Nie udało się pobrać soundfontu, więc odtwarzanie fortepianu jest wyłączone.&lt;br/&gt;Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nuta:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Natężenie:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Najniższa nuta</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Najwyższa nuta</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Wybór profilu</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Liczba suwaków nut</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Głośność wejścia</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Najniższa częstotliwość</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Najwyższa częstotliwość</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Głośność wyjścia</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Ustaw liczbę stałych suwaków nut widocznych na ekranie</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Wybierz profil</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Wyświetlany zakres dynamiki (kontrast): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Górna granica zakresu dynamiki (jasność): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Głośność główna całego odtwarzania: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>Zastosowano profil „%1”.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Kąt obrotu wideo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Kąt:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Położenie wideo</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Przygotowywanie pobierania…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>Nie udało się zapisać pobranego wideo w wybranym folderze.

Sprawdź, czy folder istnieje i czy jest wystarczająco dużo wolnego miejsca, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Aktualizowanie komponentu zewnętrznego…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Nie udało się pobrać komponentu, więc nie można otwierać linków internetowych.&lt;br/&gt;Sprawdź, czy &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; jest dostępny, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Instalowanie komponentu potrzebnego do pobierania…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Nie udało się utworzyć folderu:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>Folder nie jest zapisywalny:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>Plik już istnieje i nie można go usunąć:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Krzywe</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>&amp;Filtry</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Znaczniki</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>N&amp;uty</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Widok krótkoterminowy</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Widok długoterminowy</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Skala natężenia widma</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Skala czasu spektrogramu</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Skala czasu osi czasu</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Dodatkowa skala czasu</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Lista plików / znaczników</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Skala amplitudy</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Krótkoterminowy dźwięk / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini krótkoterminowy EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historia EGG</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Widok wibrata</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda kolorów</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Znaczniki spektrogramu</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Znaczniki osi czasu</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Taśma filmowa wideo</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Widok wideo</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Kopiuj specjalnie</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ukryj %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Ukryj pozostałe</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Zakończ %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>&amp;Otwórz plik lokalny…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Otwórz link &amp;internetowy…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Otwórz &amp;projekt…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>Dodaj drugą ścieżkę &amp;dźwiękową…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Zapisz &amp;wszystkie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Z&amp;amknij</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Eksportuj d&amp;źwięk…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>E&amp;ksportuj wideo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Eksportuj o&amp;braz…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Eksportuj widok jako wideo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Eksportuj d&amp;ane…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>&amp;Multimedia projektu…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wytn&amp;ij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Przytnij do zaznaczenia</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Z&amp;aznacz widoczny zakres</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>Ustaw zaznacz&amp;enie…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>&amp;Resetuj zaznaczenie</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>Przeci&amp;ąganie zaznacza</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>&amp;Normalizuj głośność…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Za&amp;stąp ciszą</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>Wstaw cisz&amp;ę…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>Naras&amp;tanie</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>W&amp;ygaszanie</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Połącz &amp;mono w stereo</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Rozdziel stereo na mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Konwertuj &amp;format…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Otwórz &amp;generator dźwięku…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Pow&amp;iększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Pomnie&amp;jsz</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>&amp;Dopasuj do zaznaczenia</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Pomniejsz &amp;całkowicie</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>&amp;Oś czasu</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Przebieg</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Wideo</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>K&amp;lawiatura</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>Pięcioli&amp;nia</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Wib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Krótkoterminowy dźwięk / &amp;EGG</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>&amp;Historia EGG</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Lista plików / &amp;znaczników</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Wykres zaniku częstotliwości</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Wykres s&amp;amogłosek</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatystyki</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Lista linijek / filtrów</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Panel ć&amp;wiczeń</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>&amp;Generator dźwięku</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>Skala często&amp;tliwości</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Skala natężenia widma</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Skala czasu spektrogramu</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Skala czasu osi czasu</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Dodatkowe skale czasu</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Legenda kolor&amp;ów</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>Ustaw odległości &amp;szczytów</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>&amp;Przytnij krzywe</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Dodaj &amp;nowy filtr częstotliwości</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>&amp;Usuń wszystkie filtry częstotliwości</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Włącz wszystkie filtry</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>Wyłą&amp;cz wszystkie filtry</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Włącz &amp;podgląd filtrów w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>&amp;Zastosuj filtry na stałe</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>Zachowaj &amp;tylko filtrowane częstotliwości (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>Wycisz &amp;filtrowane częstotliwości (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>U&amp;twórz filtry z widma średniego</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>Używaj filtrów &amp;prostokątnych</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Używaj filtrów &amp;formantowych</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Pokaż &amp;krzywą odpowiedzi filtra na widmie</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>S&amp;ynchronizuj linijki we wszystkich oknach</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Usuń wszystkie &amp;linijki</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>Pokaż listę linijek / filt&amp;rów</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Dodaj znacznik</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Dodaj i edytuj zna&amp;cznik</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Dodaj znacznik kciuk w &amp;górę</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Dodaj znacznik kciuk w d&amp;ół</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>U&amp;staw widmo średnie na zaznaczenie</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Resetuj &amp;widmo średnie</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>Synchroni&amp;zuj widmo średnie z zaznaczeniem</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Przejdź do &amp;poprzedniego znacznika</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Przejdź do &amp;następnego znacznika</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>Po&amp;większ do bieżącego znacznika</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Pokaż znaczniki &amp;automatyczne</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Pokaż znaczniki p&amp;unktowe</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Pokaż znaczniki za&amp;kresu</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Pokaż znaczniki na spektro&amp;gramie</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Pokaż znaczniki na &amp;osi czasu</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>&amp;Scal zaznaczone znaczniki</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>&amp;Usuń znacznik</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>Odznacz wszystkie znaczn&amp;iki</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importuj znaczniki ze struktury folderów</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>&amp;Eksportuj znaczniki</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Pokaż listę p&amp;lików / znaczników</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Odtwórz zaznaczone nuty</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>Zatrz&amp;ymaj odtwarzanie nut</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>O&amp;dznacz wszystkie nuty</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>&amp;Pokaż suwaki nut</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>&amp;Zaznacz wszystkie suwaki nut</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>Przypnij suwaki nut do &amp;ekranu</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Użyj narzędzia &amp;transkrypcji nut</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>Wstaw &amp;suwak nuty w zaznaczeniu</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>&amp;Usuń zaznaczone suwaki nut</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Rozmieść suwaki nut &amp;równo w zaznaczeniu</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>Sortuj suwaki nut według &amp;wysokości</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Z&amp;amień podton z podstawową</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>Wczytaj układ suwaków &amp;nut</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>Zap&amp;isz układ suwaków nut</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>I&amp;mportuj suwaki nut z MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;ksportuj suwaki nut jako MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>Przewiń do &amp;początku</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nagraj</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>Przewiń do &amp;końca</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Nagraj &amp;wideo</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>&amp;Zapętl odtwarzanie</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Odtwórz ostatnie &amp;ujęcie</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>Zapi&amp;sz profil…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Zarządzaj profilami…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Dostosuj paski narzędzi…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>U&amp;stawienia…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Ułóż &amp;jeden pod drugim</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Ułóż &amp;obok siebie</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Maksymalizuj bieżące okno</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>Prze&amp;nieś kartę do drugiego panelu</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>&amp;Duplikuj do drugiego okna</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>Zamknij &amp;wszystkie</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>&amp;Zamknij wszystkie oprócz aktywnego</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Pokaż &amp;samouczek szybkiego startu</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Wybierz &amp;układ okien</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Pokaż pomoc &amp;gestów gładzika</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>Otwórz plik &amp;przykładowy…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Wyślij &amp;zgłoszenie do pomocy technicznej…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>&amp;Witryna pomocy technicznej</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Przyciągaj do nut fortepianu</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Przyciągaj do szczytów widmowych</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>Klawiatura ustawia aktywny suwak nuty</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Liniowa skala częstotliwości</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Logarytmiczna skala częstotliwości</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Widmo pionowe</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Widmo poziome</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Spektrogram pionowy</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Spektrogram poziomy</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Pokaż nazwę nuty</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Pokaż częstotliwość</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Używaj krzyżyków</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Rysuj przezroczyście</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Rysuj linie tła</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Przełącz widok krótkoterminowy</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Obszar jednobarwny</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Obszar kolorowy</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Kolory warstwowe</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Przełącz przyciąganie kursora i suwaków</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Przełącz widok długoterminowy</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Powiększ bieżący widok</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Pomniejsz bieżący widok</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Ustawienia widoku analizatora</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Ustawienia mapy kolorów</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Ustawienia skali</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Ustawienia suwaków</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Wstaw ciszę ponownie</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Wyśrodkuj na celowniku</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Przełącz język</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Skrót klawiszowy eksportu danych</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Wstaw znacznik zakresu</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Wyszukiwanie znaczników</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Edytuj bieżący znacznik</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Edytuj opis pliku znaczników</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Powiększ do poprzedniego znacznika</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Powiększ do następnego znacznika</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Przewiń stronę wstecz</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Przewiń stronę do przodu</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Przejdź do początku pliku</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Przejdź do końca pliku</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Zwiększ głośność wejścia</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Zmniejsz głośność wejścia</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Zwiększ głośność wyjścia</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Zmniejsz głośność wyjścia</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Przełącz normalizację widma</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Wyłącz wyświetlanie analizatora</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Pokaż tylko spektrogram</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Pokaż tylko widmo</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Pokaż spektrogram i widmo</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Odtwórz generator dźwięku</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Nagraj generator dźwięku</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Dodaj węzły ścieżki rezonansu</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Usuń węzeł ścieżki rezonansu</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Resetuj układ okien</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Następne okno</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Poprzednie okno</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Widmo krótkoterminowe</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Wygładzone widmo krótkoterminowe</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Długoterminowe widma średnie</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Wygładzone widma średnie</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Wysokość podstawowa</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Widmo niefiltrowane</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Rezonanse generatora</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Wstaw tutaj nową linijkę</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Wstaw filtr częstotliwości</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizuj widmo</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Oznacz harmoniczne</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Pokaż wyświetlanie tekstu</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Pod spektrogramem</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Ukryj widok krótkoterminowy</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Średnia wysokość</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Szczyty widmowe</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Ukryj widok długoterminowy</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Powtarzaj wszystkie oktawy</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Pokaż linie i klucz</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Śledź bieżącą nutę</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Edytuj zakresy podstawowe</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Ukryj pięciolinię</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Ukryj klawiaturę</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Używaj pionowych etykiet skali</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Ukryj skalę natężenia</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Ukryj skalę czasu spektrogramu</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Ukryj skalę czasu osi czasu</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Ukryj dodatkową skalę czasu</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Ustaw częstotliwość</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Zaznacz zakres czasu tego suwaka</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>&amp;Usuń ten suwak nuty</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>Za&amp;blokuj format etykiety</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Usuń tę linijkę</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Ukryj skalę częstotliwości</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Pokaż rezonanse generatora</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Przywróć domyślne rezonanse</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Usuń wszystkie węzły ścieżki rezonansu</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Pokaż macierz harmonicznych</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Pokaż samogłoski harmoniczne</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Skala logarytmiczna</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Edytuj położenia samogłosek</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Otwórz opcje wykresu samogłosek…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Ukryj wykres samogłosek</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Zaznacz wszystkie znaczniki</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz folder zawierający</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Usuń ten znacznik</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Usuń wpisy brakujących plików</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Ukryj listę plików / znaczników</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Układ symetryczny + amplituda liniowa</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Układ symetryczny + amplituda w decybelach</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Układ skyline + amplituda liniowa</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Układ skyline + amplituda w decybelach</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Resetuj powiększenie amplitudy</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Ukryj skalę amplitudy</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Pokaż kanały stereo jako osobne ścieżki</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Ten kanał to dźwięk</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Ten kanał to EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Ukryj tę ścieżkę</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Dopasuj przesunięcia ścieżek</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Pokaż wszystkie ukryte ścieżki</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Usuń dodaną ścieżkę dźwiękową</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Taśma filmowa wideo</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Ukryj przebieg</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Skala amplitudy osi czasu</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Ukryj oś czasu</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Pokaż dźwięk</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Pokaż pochodną dźwięku</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Pokaż EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Pokaż pochodną EGG</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Pokaż styczną EGG w maks. dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>Metoda CQ: użyj szczytów dEGG</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Pokaż mini krótkoterminowy EGG</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Ukryj krótkoterminowy dźwięk / EGG</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Uruchom ponownie animację przejścia</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Ukryj mini krótkoterminowy EGG</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Pokaż wavegram EGG</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Pokaż wavegram dEGG</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Pokaż współczynnik zwarcia</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Pokaż zwarcie / maks. dEGG</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Pokaż rozwarcie / min. dEGG</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Ukryj historię EGG</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Pokaż tempo</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Pokaż rozpiętość</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Pokaż pojedyncze cykle</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Ukryj widok wibrata</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Ukryj legendę kolorów</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Ukryj znaczniki spektrogramu</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Ukryj znaczniki osi czasu</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Ukryj taśmę filmową wideo</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Maksymalizuj wideo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Resetuj orientację</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Dopasuj ramkę do wideo</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Krok do przodu</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Przeskocz 10 sekund wstecz</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Przeskocz 10 sekund do przodu</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Taśmy filmowe wideo</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Ukryj widok wideo</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Kopiuj linijki</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Kopiuj filtry</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Kopiuj suwaki</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Kopiuj wszystkie elementy częstotliwości</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Kopiuj znaczniki</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Kopiuj wszystkie elementy nakładki</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Kopiuj tylko dźwięk</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Zapisz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Eksportuj d&amp;źwięk…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Eksportuj wi&amp;deo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Eksportuj o&amp;braz…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Eksportuj widok jako wideo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Eksportuj d&amp;ane…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Przytnij do zaznaczenia</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Pomnie&amp;jsz</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importuj znaczniki ze struktury folderów</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>&amp;Eksportuj znaczniki</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>I&amp;mportuj suwaki nut z MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;ksportuj suwaki nut jako MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Dostosuj paski narzędzi…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ustawienia…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Utwórz nowe nagranie.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Otwórz istniejący plik dźwiękowy.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Otwórz plik multimedialny z linku internetowego.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Otwórz zapisany projekt.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Wczytaj drugie nagranie tego samego ujęcia i wyrównaj je do tego. Zastępuje drugą ścieżkę, jeśli już istnieje.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Zapisz bieżące nagranie.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Zapisz bieżące nagranie pod nową nazwą.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Zapisz wszystkie zmienione nagrania.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Zamknij bieżący plik.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Eksportuj dźwięk nagrania lub zaznaczenia do pliku.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Eksportuj wideo z edytowanym dźwiękiem do pliku.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Zapisz bieżący widok jako plik obrazu.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Eksportuj widok jako plik wideo.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Eksportuj wybrane dane analizy do arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Pokaż pliki multimedialne używane w tej sesji i miejsce ich przechowywania.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Zakończ aplikację (z pytaniem o zapisanie niezapisanych plików).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Cofnij ostatnią czynność.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Ponów ostatnio cofniętą czynność.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Wytnij zaznaczenie i skopiuj je do schowka.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Skopiuj zaznaczenie do schowka.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Wstaw zawartość schowka w bieżącym położeniu.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Usuń bieżące zaznaczenie.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Usuń całą zawartość nagrania.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Zachowaj tylko zaznaczoną część nagrania.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Zaznacz całe nagranie.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Zaznacz zakres czasu widoczny obecnie na ekranie.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Podaj dokładny czas początku i końca zaznaczenia.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Wyczyść bieżące zaznaczenie.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Gdy zaznaczone, przeciąganie ustawia zaznaczenie zamiast przesuwać kursor.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Dostosuj poziomy głośności, aby zoptymalizować zakres dynamiki.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Zastąp zaznaczony dźwięk ciszą.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Wstaw odcinek ciszy w położeniu kursora.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Stopniowo zwiększaj głośność w zaznaczeniu.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Stopniowo zmniejszaj głośność w zaznaczeniu.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Odwróć zaznaczony dźwięk, tak aby był odtwarzany od tyłu.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Połącz dwa pliki mono w plik stereo.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Utwórz osobne pliki dla kanału lewego i prawego.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Konwertuj dźwięk na inną częstotliwość próbkowania, głębię bitową lub liczbę kanałów jako nowy dokument.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Otwórz generator dźwięku.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Zwiększ powiększenie wokół położenia kursora.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Zmniejsz powiększenie wokół położenia kursora.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Dopasuj widok, aby pokazać całe zaznaczenie.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Pomniejsz, aby pokazać całe nagranie.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Pokaż lub ukryj oś czasu.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Pokaż lub ukryj przebieg.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Pokaż lub ukryj widok wideo.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Pokaż lub ukryj klawiaturę.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Pokaż lub ukryj pięciolinię.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Pokaż lub ukryj pasek stanu.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Pokaż lub ukryj widok wibrata.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Pokaż lub ukryj widok krótkoterminowego dźwięku / EGG.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Pokaż lub ukryj historię EGG.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Pokaż lub ukryj listę plików / znaczników.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Pokaż lub ukryj wykres zaniku częstotliwości.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Pokaż lub ukryj wykres samogłosek.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Pokaż lub ukryj panel statystyk.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Pokaż lub ukryj listę linijek / filtrów.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Pokaż lub ukryj panel ćwiczeń.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Pokaż lub ukryj generator dźwięku.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Pokaż lub ukryj skalę częstotliwości.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Pokaż lub ukryj skalę natężenia widma.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Pokaż lub ukryj skalę czasu spektrogramu.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Pokaż lub ukryj skalę czasu osi czasu.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Pokaż lub ukryj skale czasu przebiegu, historii EGG i widoku wibrata.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Pokaż lub ukryj legendę kolorów spektrogramu.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Włącz lub wyłącz pełny ekran.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Ustaw odległości między szczytami krzywych.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Przytnij krzywe w bieżącym zaznaczeniu.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Dodaj nowy filtr częstotliwości.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Usuń wszystkie filtry częstotliwości.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Włącz wszystkie filtry częstotliwości.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Wyłącz wszystkie filtry częstotliwości.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Podgląd działania filtrów w czasie rzeczywistym podczas odtwarzania.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Zastosuj filtry do dźwięku na stałe.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Zachowaj tylko częstotliwości w filtrowanych zakresach i wycisz wszystko inne.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Wycisz częstotliwości w filtrowanych zakresach i zachowaj wszystko inne.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Utwórz filtry częstotliwości z widma średniego.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Używaj filtrów o ostrych krawędziach, prostokątnych.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Używaj filtrów o łagodnych krawędziach, podobnych do formantów.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Pokaż charakterystykę częstotliwościową bieżących filtrów na widmie.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Synchronizuj położenia linijek we wszystkich oknach.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Usuń wszystkie linijki.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Dodaj znacznik w bieżącym położeniu.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Dodaj znacznik i otwórz go do edycji.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Dodaj znacznik kciuk w górę.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Dodaj znacznik kciuk w dół.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Użyj bieżącego zaznaczenia jako odniesienia dla widma średniego.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Resetuj odniesienie widma średniego.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Synchronizuj widmo średnie z bieżącym zaznaczeniem.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Przejdź do poprzedniego znacznika.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Przejdź do następnego znacznika.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Powiększ do bieżącego znacznika.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Pokaż lub ukryj znaczniki automatyczne tworzone dla każdego nagranego odcinka.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Pokaż lub ukryj znaczniki punktowe.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Pokaż lub ukryj znaczniki zakresu.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Pokaż znaczniki wszystkich typów.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Pokaż znaczniki na spektrogramie.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Pokaż znaczniki na osi czasu.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Połącz zaznaczone znaczniki w jeden.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Usuń zaznaczone znaczniki.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Odznacz wszystkie znaczniki i usuń ich nakładki z widma.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importuj pliki multimedialne z folderu i jego podfolderów.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Zapisz znaczniki do pliku tekstowego.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Odtwórz wszystkie zaznaczone suwaki nut i klawisze fortepianu.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Zatrzymaj odtwarzanie zaznaczonych nut.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Odznacz wszystkie nuty na klawiaturze i wszystkie suwaki nut.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Pokaż lub ukryj suwaki nut.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Zaznacz wszystkie suwaki nut.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Przypnij suwaki nut do ekranu zamiast umieszczać je na osi czasu.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Włącz narzędzie transkrypcji nut.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Utwórz suwak nuty w położeniu kursora lub w całym zaznaczeniu.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Usuń zaznaczone suwaki nut.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Nadaj zaznaczonym suwakom nut tę samą szerokość w zaznaczeniu.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Sortuj zaznaczone suwaki nut według wysokości.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Uczyń najniższy podton nową podstawową.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Wczytaj zapisany układ suwaków nut.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Zapisz bieżący układ suwaków nut.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importuj nuty z pliku MIDI jako układ suwaków nut.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Eksportuj układ suwaków nut jako nuty MIDI.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Przejdź do początku zaznaczenia lub nagrania.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Rozpocznij odtwarzanie bieżącego nagrania.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Zatrzymaj nagrywanie i odtwarzanie.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Rozpocznij nagrywanie i analizę.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Przejdź do końca zaznaczenia lub nagrania.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Nagrywaj wideo z kamery razem z dźwiękiem.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Odtwarzaj zaznaczenie w pętli.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Odtwórz ponownie ostatni nagrany odcinek.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Zapisz bieżące ustawienia jako nazwany profil.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Porządkuj i edytuj zapisane profile.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Wybierz przyciski widoczne na paskach narzędzi.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Otwórz ustawienia.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Ułóż okna w poziomych wierszach.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Ułóż okna w pionowych kolumnach.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Maksymalizuj aktywne okno.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Przenieś bieżącą kartę do drugiego panelu okna.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Otwórz zaznaczenie w nowym oknie w celu porównania.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Zamknij wszystkie otwarte pliki.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Zamknij wszystkie pliki oprócz bieżącego.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Otwórz tematy pomocy.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Pokaż przewodnik szybkiego startu.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Wybierz układ interfejsu.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Pokazuj przewodnik na ekranie podczas szczypania lub przesuwania na gładziku.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Edytuj tłumaczenie interfejsu użytkownika.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Wczytaj ponownie tłumaczenie bieżącego języka.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Otwórz przykładowe nagranie.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Wyślij zgłoszenie do pomocy technicznej z danymi diagnostycznymi.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Odwiedź witrynę pomocy technicznej.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Sprawdź aktualizacje oprogramowania.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Pokaż wersję programu i informacje o licencji.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Przyciągaj kursor i suwaki nut do nut temperowanych.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Przyciągaj kursor i suwaki nut do szczytów widmowych.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Naciśnięcie klawisza fortepianu ustawia częstotliwość aktywnego suwaka nuty.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Używaj liniowej skali częstotliwości.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Używaj logarytmicznej skali częstotliwości.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Pokaż widmo z pionową osią częstotliwości.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Pokaż widmo z poziomą osią częstotliwości.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Pokaż spektrogram z pionową osią częstotliwości.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Pokaż spektrogram z poziomą osią częstotliwości.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Oznaczaj suwaki nut nazwą nuty.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Oznaczaj suwaki nut ich częstotliwością.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Używaj zapisu z krzyżykiem (♯) zamiast bemola (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Rysuj suwaki nut przezroczyście.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Rysuj linie nut temperowanych w tle.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Pokaż lub ukryj widok krótkoterminowy.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Rysuj widmo jako punkty.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Rysuj widmo jako linię.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Rysuj widmo jako jednobarwny obszar.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Rysuj widmo jako kolorowy obszar.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Rysuj widmo jako kolory warstwowe.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Włącz lub wyłącz przyciąganie kursora i suwaków nut.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Pokaż lub ukryj widok długoterminowy.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Szukaj w znacznikach i plikach.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Powiększ widok lub skalę pod wskaźnikiem.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Pomniejsz widok lub skalę pod wskaźnikiem.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Otwórz ustawienia dźwięku.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Otwórz ustawienia urządzenia.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Otwórz ustawienia analizatora.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Otwórz ustawienia widoku analizatora.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Otwórz ustawienia mapy kolorów.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Otwórz ustawienia skali.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Otwórz ustawienia suwaków.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Wstaw ciszę o domyślnej długości w położeniu kursora.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Przewiń widok tak, aby kursor był na środku.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Przełączaj między angielskim a wybranym językiem.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Eksportuj dane analizy z ustawieniami ostatniego eksportu danych.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Dodaj znacznik zakresu dla bieżącego zaznaczenia.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Edytuj tekst bieżącego znacznika.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Edytuj opis pliku nagrania.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Powiększ do poprzedniego znacznika.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Powiększ do następnego znacznika.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Przesuń o jeden ekran wstecz.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Przesuń kursor wstecz.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Przesuń kursor do przodu.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Przesuń o jeden ekran do przodu.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Przesuń kursor na początek nagrania.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Przesuń kursor na koniec nagrania.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Zwiększ głośność wejścia.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Zmniejsz głośność wejścia.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Zwiększ głośność wyjścia.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Zmniejsz głośność wyjścia.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Skaluj widmo tak, aby jego najgłośniejszy punkt sięgał góry.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Ukryj spektrogram i widmo.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Pokaż tylko spektrogram.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Pokaż tylko widmo.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Pokaż spektrogram i widmo obok siebie.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Wczytaj ten profil ustawień.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Odtwórz generator dźwięku.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Zatrzymaj generator dźwięku.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Nagraj wyjście generatora dźwięku, w tym klawiatury, suwaków nut i wykresu samogłosek.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Dodaj węzły do ścieżki rezonansu.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Usuń zaznaczony węzeł ścieżki rezonansu.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Przywróć domyślny układ okien.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Przełącz na następne okno.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Przełącz na poprzednie okno.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Pokaż widmo w położeniu kursora.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Pokaż wygładzoną wersję widma w położeniu kursora.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Pokaż widmo średnie zaznaczenia i zaznaczonych znaczników.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Pokaż wygładzone wersje widm średnich.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Pokaż wysokość podstawową na widmie.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Pokaż niefiltrowane widmo za filtrowanym.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Pokaż krzywą rezonansu generatora dźwięku na widmie.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Wstaw linijkę częstotliwości w tym miejscu.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Wstaw filtr częstotliwości w tym miejscu.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Oznacz harmoniczne na widmie.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Pokaż wartości liczbowe w położeniu kursora.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Pokaż klawiaturę obok widma.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Pokaż pięciolinię obok widma.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Pokaż widmo z poziomą osią częstotliwości pod spektrogramem zamiast obok niego.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Ukryj widok krótkoterminowy.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Pokaż spektrogram.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Pokaż wykrytą częstotliwość podstawową na spektrogramie.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Pokaż średnią częstotliwość podstawową w czasie.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Pokaż szczyty widmowe na spektrogramie.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Pokaż rezonanse generatora dźwięku na spektrogramie.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Ukryj widok długoterminowy.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Pokaż zakresy nut we wszystkich oktawach.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Pokaż linie pięciolinii i klucz.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Podświetl nutę wykrytej wysokości podstawowej.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Edytuj zakresy częstotliwości podstawowej.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Ukryj pięciolinię.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Ukryj klawiaturę.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Obróć etykiety skali pionowo.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Ukryj skalę natężenia widma.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Ukryj skalę czasu spektrogramu.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Ukryj skalę czasu osi czasu.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Ukryj dodatkowe skale czasu.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Ustaw częstotliwość tego suwaka nuty.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Zaznacz zakres czasu tego suwaka nuty.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Usuń ten suwak nuty.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Zachowaj bieżący format etykiety dla tego suwaka nuty.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Usuń tę linijkę.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Ukryj skalę częstotliwości.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Pokaż krzywą rezonansu generatora dźwięku.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Przywróć domyślne rezonanse.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Usuń wszystkie węzły ścieżki rezonansu.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Pokaż lub ukryj macierz harmonicznych.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Pokaż lub ukryj samogłoski harmoniczne.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Używaj logarytmicznej skali częstotliwości na wykresie samogłosek.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Zachowaj proporcje wykresu samogłosek przy zmianie rozmiaru okna.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Resetuj powiększenie wykresu samogłosek.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Edytuj położenia samogłosek na wykresie.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Edytuj zakresy częstotliwości i inne ustawienia wykresu samogłosek.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Ukryj wykres samogłosek.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Zaznacz wszystkie znaczniki do porównania.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Otwórz folder zawierający ten plik.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Usuń ten znacznik.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Usuń wpisy listy, których pliki już nie istnieją.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Ukryj listę plików / znaczników.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Wstaw linijkę amplitudy w tym miejscu.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Rysuj przebieg symetrycznie z liniową skalą amplitudy.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Rysuj przebieg symetrycznie z decybelową skalą amplitudy.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Rysuj przebieg jako skyline z liniową skalą amplitudy.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Rysuj przebieg jako skyline z decybelową skalą amplitudy.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Resetuj powiększenie amplitudy.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Ukryj skalę amplitudy.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Pokaż kanał lewy i prawy jako osobne ścieżki.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Oznacz kanał tego pasa jako sygnał dźwięku. Zapisywane z plikiem.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Oznacz kanał tego pasa jako sygnał EGG. Zapisywane z plikiem.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Ukryj tę ścieżkę.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Przesuń ścieżki względem siebie w czasie.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Pokaż wszystkie ukryte ścieżki.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Usuń dodaną ścieżkę dźwiękową z sesji.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Pokaż klatki wideo jako małe obrazki pod przebiegiem.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Ukryj przebieg.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Pokaż lub ukryj skalę amplitudy osi czasu.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Pokaż klatki wideo jako małe obrazki pod osią czasu.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Ukryj oś czasu.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Pokaż przebieg dźwięku.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Pokaż pochodną przebiegu dźwięku.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Pokaż sygnał EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Pokaż pochodną sygnału EGG (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Pokaż styczną do sygnału EGG w maksimum dEGG.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Obliczaj współczynnik zwarcia ze szczytów dEGG.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Pokaż lub ukryj mini krótkoterminowy EGG.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Ukryj widok krótkoterminowego dźwięku / EGG.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Uruchom ponownie animację przejścia.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Ukryj mini krótkoterminowy EGG.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Pokaż sygnał EGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Pokaż sygnał dEGG jako wavegram.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Pokaż współczynnik zwarcia w czasie.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Pokaż szczytowe prędkości zwierania w czasie.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Pokaż szczytowe prędkości rozwierania w czasie.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Ukryj historię EGG.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Pokaż tempo wibrata.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Pokaż rozpiętość wibrata.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Pokaż pojedyncze cykle wibrata.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Ukryj widok wibrata.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Ukryj legendę kolorów.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Ukryj znaczniki na spektrogramie.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Ukryj znaczniki na osi czasu.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Ukryj taśmę filmową wideo pod przebiegiem.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Ukryj taśmę filmową wideo pod osią czasu.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Pokaż obraz z kamery na żywo w widoku wideo bez nagrywania.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Pokaż samo wideo wypełniające cały obszar analizy.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Obróć wideo o 90 stopni przeciwnie do ruchu wskazówek zegara.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Obróć wideo o 90 stopni zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Odwróć wideo w poziomie jak w lustrze. Nagrany plik nie jest zmieniany.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Cofnij obrót i odbicie lustrzane wideo.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Resetuj powiększenie wideo.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Dopasuj ramkę do rozmiaru wideo.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Przejdź o jedną klatkę wstecz.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Przejdź o jedną klatkę do przodu.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Przeskocz 10 sekund wstecz.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Przeskocz 10 sekund do przodu.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Pokaż klatki wideo jako małe obrazki pod przebiegiem i osią czasu.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Ukryj widok wideo.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Skopiuj linijki do schowka.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Skopiuj filtry częstotliwości do schowka.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Skopiuj suwaki nut do schowka.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Skopiuj wszystkie linijki, filtry częstotliwości i suwaki nut do schowka.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Skopiuj znaczniki do schowka.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Skopiuj wszystkie elementy nakładki do schowka.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Skopiuj tylko dźwięk zaznaczenia, bez znaczników, suwaków i wideo.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Wpisy plików, które już nie istnieją na dysku</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Wpisy nieotwierane od ponad</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Zachowaj wpisy ze znacznikami lub notatkami</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Porządkowanie historii znaczników</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dni</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 miesięcy</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 roku</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 lat</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 lat</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>Historia znaczników zawiera plików: &lt;b&gt;%1&lt;/b&gt; (%2 ze znacznikami lub notatkami) i zajmuje na dysku &lt;b&gt;%3&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Wybierz, co usunąć, a następnie kliknij &lt;b&gt;Oblicz&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Żaden wpis nie pasuje, więc nie ma czego usuwać.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>Zostanie usuniętych wpisów: &lt;b&gt;%1&lt;/b&gt; z %2.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>Usunąć wpisy z historii znaczników (%1)?

Ich znaczniki i notatki zostaną trwale usunięte. Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>Usunięto wpisów: %1.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>Zwolniono %1.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Fortepian koncertowy</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Jasny fortepian akustyczny</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektryczny fortepian koncertowy</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Pianino honky-tonk</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Pianino elektryczne 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Pianino elektryczne 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Klawesyn</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Perkusja chromatyczna</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Czelesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Dzwonki</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Pozytywka</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Wibrafon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Ksylofon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Dzwony rurowe</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Cymbały</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organy</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Organy Hammonda</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Organy perkusyjne</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Organy rockowe</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Organy kościelne</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Fisharmonia</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonijka ustna</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Akordeon tangowy</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Gitary</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Gitara akustyczna (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Gitara akustyczna (stal)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Gitara elektryczna (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Gitara elektryczna (czysta)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Gitara elektryczna (tłumiona)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Gitara przesterowana</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Gitara z distortion</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Flażolety gitarowe</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Basy</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Bas akustyczny</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Gitara basowa (palce)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Gitara basowa (kostka)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bas bezprogowy</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Bas slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Bas slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Bas syntezatorowy 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Bas syntezatorowy 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Smyczki</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Skrzypce</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Altówka</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Wiolonczela</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabas</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Smyczki tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Smyczki pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harfa orkiestrowa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Kotły</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Zespół</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Zespół smyczkowy 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Zespół smyczkowy 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Smyczki syntezatorowe 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Smyczki syntezatorowe 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chór „aa”</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Głos „uu”</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Głos syntezatorowy</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Uderzenie orkiestry</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Instrumenty dęte blaszane</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trąbka</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Puzon</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trąbka z tłumikiem</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Róg</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sekcja dęta blaszana</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Blacha syntezatorowa 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Blacha syntezatorowa 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Instrumenty stroikowe</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saksofon sopranowy</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saksofon altowy</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saksofon tenorowy</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saksofon barytonowy</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Obój</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Rożek angielski</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarnet</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Piszczałki</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flet piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flet prosty</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Fletnia Pana</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Dmuchana butelka</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Gwizdek</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okaryna</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Syntezator prowadzący</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (prostokąt)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (piła)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (kaliope)</translation>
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
        <translation>Lead 6 (głos)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (kwinty)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (bas+lead)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Syntezator tła</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (ciepły)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (chór)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (smyczkowy)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metaliczny)</translation>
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
        <translation>Efekty syntezatorowe</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (deszcz)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (ścieżka dźwiękowa)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (kryształ)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (jasność)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (gobliny)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (echa)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (sci-fi)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Etniczne</translation>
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
        <translation>Dudy</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Skrzypki ludowe</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Perkusyjne</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Dzwoneczek</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Pudełko akustyczne</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Bęben taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melodyczny</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Bęben syntezatorowy</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Odwrócony talerz</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Szum progów gitary</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Szum oddechu</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Brzeg morza</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Świergot ptaków</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Dzwonek telefonu</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Oklaski</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Wystrzał</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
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
        <translation>Przeciąganie ustawia zaznaczenie. Odznaczone: przeciąganie przesuwa kursor, a do zaznaczania przytrzymaj %1.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Pokazuj celownik w każdym widoku pod myszą. Odznaczone: tylko w widoku krótkoterminowym i na skalach.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Pokazuj pionową linię przez położenie czasowe kursora, gdy celownik jest widoczny.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Pokazuj poziomą linię przez częstotliwość kursora, gdy celownik jest widoczny.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Pokazuj poziomą linię przez wartość natężenia kursora na osiach natężenia, np. na widmie.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Zaznacz zakres czasu okien widma i wysokości dźwięku wokół kursora czasu.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Pokazuj widmo w położeniu myszy podczas najeżdżania na spektrogram.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Synchronizuj widmo średnie z bieżącym zaznaczeniem.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Wskaźnik i zaznaczanie</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Tryb wskaźnika</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Przeciąganie zaznacza</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Zawsze pokazuj celownik</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(pokazuj celownik kursora przy wskazywaniu)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linia kursora czasu</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Linia kursora częstotliwości</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Linia kursora natężenia</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Zakres czasu na celowniku</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Włącz widmo pod kursorem</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(pokazuj widmo w położeniu myszy)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Długoterminowe widmo średnie</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Synchronizuj widmo średnie z zaznaczeniem</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modyfikatory klawiatury</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Kliknięcie + przeciągnięcie</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Kółko</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(bez modyfikatora)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Powiększ oś główną</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Powiększ oś czasu</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Wolniejszy wskaźnik dla większej precyzji</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Odwróć przyciąganie</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Powiększ oś częstotliwości</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>więcej informacji</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(gdy wyłączone, przytrzymaj %1, aby zaznaczyć)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Ustaw zaznaczenie</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Ustaw pozycję odtwarzania</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Ustaw zaznaczenie (zawsze)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Ustawienia nawigacji</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Wskaźnik i zaznaczanie</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Gładzik</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>Sprawdź nową wersję</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Sprawdzanie, czy dostępna jest nowa wersja,&lt;br/&gt;proszę czekać…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Masz już najnowszą wersję (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Odwiedź %1, aby ręcznie sprawdzić nową wersję.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Wystąpił problem podczas sprawdzania nowej wersji.
Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normalizacja zakresu czasu od %1 do %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(najgłośniejszy)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(najcichszy)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalizuj</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Normalizacja zakresu czasu</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Bieżące maksimum:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normalizuj maksymalną amplitudę do:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normalizuj kanały stereo niezależnie</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Lewy: %1 dB, prawy: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>Kanał EGG jest zawsze normalizowany osobno.</translation>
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
        <translation>kroków/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otwórz podręcznik online dla tego okna.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Wklej link do strony internetowej z dźwiękiem lub wideo.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>Sprawdzanie adresu URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>Nie można otworzyć adresu URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Zaloguj się do tej witryny w przeglądarce Firefox lub Safari, a następnie wklej link ponownie.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Ta witryna wymaga zalogowania.

Zaloguj się do niej w przeglądarce Firefox lub Safari i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Witryna odrzuciła żądanie. Spróbuj ponownie lub zaloguj się do niej w przeglądarce Firefox lub Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Witryna odmówiła udostępnienia multimediów.

Spróbuj ponownie tego samego linku. Jeśli nadal się nie udaje, zaloguj się do witryny w przeglądarce Firefox lub Safari, a następnie wklej link ponownie.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Nie można połączyć się z witryną. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Nie można połączyć się z witryną.

Sprawdź, czy komputer jest połączony z internetem, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>To wideo nie jest dostępne w Twoim kraju.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>Dostawca nie udostępnia tego wideo w Twoim kraju.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>To wideo jest niedostępne. Może być prywatne, usunięte lub objęte ograniczeniami.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>To wideo jest niedostępne.

Może być prywatne, mogło zostać usunięte lub może być dostępne tylko dla wybranych widzów.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>Wybrany format nie jest już oferowany. Wklej link ponownie.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>Wybrany format nie jest już oferowany przez witrynę.

Wklej link ponownie, aby odświeżyć listę dostępnych formatów.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Nie można odczytać tej witryny. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Ta witryna używa zabezpieczenia, którego nie udało się obsłużyć.

Zwykle problem ustępuje w ciągu kilku dni, gdy komponent pobierania zostanie zaktualizowany. Szczegóły zapisano w pliku dziennika.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Ten link nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Ten link nie jest obsługiwany.

Sprawdź, czy prowadzi bezpośrednio do strony z treścią audio lub wideo.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Ten link to lista odtwarzania lub kanał. Użyj linku do pojedynczego wideo.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Ten link prowadzi do listy odtwarzania lub kanału, a nie do pojedynczego wideo.

Otwórz wideo w przeglądarce i użyj jego własnego linku.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>Odczyt tego linku trwał zbyt długo. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>Odczyt tego linku trwał zbyt długo.

Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>Nie udało się pobrać wybranego wideo.

Spróbuj innego formatu lub linku. Szczegóły techniczne zapisano w pliku dziennika.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>brak – pobierz tylko dźwięk</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>Schowek nie zawiera linku internetowego.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>W tym folderze nie można zapisywać plików:
%1

Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Otwórz link internetowy</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Link do wideo (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Wklej link</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Zapisz w folderze lokalnym:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Wideo:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>Przeczytałem(-am) &lt;a href=&quot;#disclaimer&quot;&gt;zastrzeżenie&lt;/a&gt; dotyczące otwierania linków do wideo.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznana</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Kodek audio</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (z dźwiękiem)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Urządzenie wyjściowe</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument dla podstawowych klawiatury i suwaków nut: instrument MIDI lub generator sinusoidy (pierwsza pozycja).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument dla harmonicznych i subharmonicznych suwaków nut: instrument MIDI lub generator sinusoidy (pierwsza pozycja).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Podczas odtwarzania powtarzaj bieżące zaznaczenie lub plik w pętli.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Ustaw prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Resetuj prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Zachowaj wysokość dźwięku przy zmianie prędkości odtwarzania.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Urządzenie wyjściowe do odtwarzania i generatora sinusoidy.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Testuj odtwarzanie dźwięku</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Urządzenie MIDI odtwarzające instrument klawiatury.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Testuj odtwarzanie MIDI</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Wybierz zewnętrzną klawiaturę MIDI do sterowania klawiszami fortepianu.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Głośność odtwarzania na żywo wykresu samogłosek i generatora dźwięku: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Głośność główna całego odtwarzania: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Głośność podstawowych klawiatury i suwaków nut: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Głośność harmonicznych i subharmonicznych: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Głośność odtwarzania nagranej zawartości: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Ustawienia odtwarzania</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Instrument klawiatury:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Instrument harmonicznych:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Nagranie:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Wykres samogłosek / generator:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Głośność główna:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Odtwarzanie w pętli</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Prędkość odtwarzania:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Używaj kompensacji wysokości</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Urządzenie wyjściowe audio:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Urządzenie wyjściowe MIDI:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>Urządzenie wejściowe MIDI:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Prędkość 2× (szybko)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Normalna prędkość (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Prędkość 0,5× (wolno)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Używaj kompensacji wysokości</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Ostatnia własna prędkość (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Wpisz nazwę nowego profilu lub wybierz istniejący profil, aby go nadpisać.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Zaznacz ustawienia do zapisania w tym profilu.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Ustawienia profilu</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Wybierz profil z listy istniejących.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Ustaw bieżący profil jako tylko do odczytu, aby zapobiec jego zmianom.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Nazwa aktualnie wybranego profilu.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Wpisz kategorię lub zachowaj domyślną dla ustawień tego profilu.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Wpisz opis tego profilu.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Wpisz skrót klawiszowy aktywujący ten profil.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Zastosowano ustawienia z profilu „%1”.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Profil zastosowany</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil zapisany</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Bieżące ustawienia zapisano w profilu
„%1”.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importuj plik</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Profil zaimportowany</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Pomyślnie zaimportowano profil
„%1”.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importuj profil</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Nie można wczytać pliku %1.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Profil „%1” zapisano do pliku
„%2”.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Profil wyeksportowany</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil eksportu</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Zastosuj wybrany profil, tak jak przy wyborze na pasku narzędzi.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Utwórz nowy</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Utwórz nowy profil.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Zmień nazwę bieżącego profilu lub zapisz kopię pod nową nazwą.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Usuń bieżący profil.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Nazwa nowego profilu:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Wyczyść klawisz</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Usuń przypisany skrót klawiszowy.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Zawartość do zapisania:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importuj profil z pliku.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Eksportuj bieżący profil do pliku.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Zaznacz:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Zapisz wybrane ustawienia aplikacji w bieżącym profilu.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Multimedia projektu</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Przechowywanie:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Pliki multimedialne</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informacje o multimediach</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Dopasuj przesunięcia ścieżek…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Otwiera edytor przesunięć z zaznaczonym strumieniem wybranego pliku.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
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
        <translation>kanały: %1</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bity</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bity float</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bity float</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bitów</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Pliki zewnętrzne</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Pliki w projekcie</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Tymczasowe pliki sesji</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Kopie robocze</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Brakujące pliki</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Używane w bieżącym miejscu. Przeniesienie lub usunięcie któregoś zepsuje tę sesję.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Przechowywane w projekcie i kopiowane razem z nim.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Przechowywane w %1 i kopiowane razem z nim.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Utworzone przez tę sesję i usuwane po jej zamknięciu. Zapisanie jako projekt zachowuje ich zawartość.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Przekonwertowany dźwięk odczytywany przez analizator. Zarządzane w Ustawienia &gt; Ustawienia zaawansowane &gt; Folder pamięci podręcznej.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Ta sesja wciąż się do nich odwołuje, ale nie ma ich już pod tą ścieżką.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>jeszcze niezapisany</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>pakiet projektu</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>plik multimedialny</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>zmieniony</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>niezmieniony</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>zostanie zapisany jako projekt</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>ścieżka odczytuje %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 próbek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>Analizator odczytuje ten plik przez zdekodowaną kopię w pamięci podręcznej konwersji.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>Plik, z którego otwarto tę sesję.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Miejsce, w którym ten strumień zaczyna się na osi czasu. Wartości ujemne obcinają jego początek.</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 kl./s</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Konwersja formatu dźwięku…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Konwersja pliku dźwiękowego</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Dodawanie ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontener</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Całkowita przepływność</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Format pikseli</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Generowanie pliku testowego</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Wczytywanie pliku testowego</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Zapisywanie pliku dźwiękowego</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Pomiar czasu FFT pojedynczej precyzji</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Pomiar czasu FFT podwójnej precyzji</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Ponowne obliczanie krzywej wysokości z pamięci, wątki: %1 z %2</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Ponowne obliczanie krzywej wysokości z pliku, wątki: %1 z %2</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Pomiar czasu operacji wektorowych</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Pomiar czasu generatorów liczb losowych</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Profile ustawień</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otwórz podręcznik online dla tego okna.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Edytuj wykres samogłosek</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Witryna odrzuciła żądanie – ponowna próba…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>bez kategorii</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Czas (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Czas (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Czas (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Częstotliwość (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Natężenie (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Częstotliwość pierwszego rezonansu</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Częstotliwość drugiego rezonansu</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Czas (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Współczynnik zwarcia</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>Czas cyklu EGG</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>Czas cyklu dEGG</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Tempo wibrata (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Rozpiętość wibrata (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Odległość (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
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
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Rozmiar w punktach</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Pogrubienie</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>Nagrywanie zostało zatrzymane: dysk jest pełny</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>Nagrywanie zostało zatrzymane: urządzenie wejściowe lub jego serwer dźwięku przestały działać</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>brak dostępnej kamery</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>nie udało się uruchomić kamery</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>Nie udało się zapisać ujęcia z kamery, więc nie dodano wideo. Nagranie dźwięku zostało zapisane.

Sprawdź, czy kamera jest dostępna i nie jest używana przez inną aplikację, a następnie spróbuj ponownie. Szczegóły zapisano w dzienniku.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>Nie udało się rozpocząć nagrywania wideo: %1. Nagranie dźwięku zostało zapisane.

Sprawdź, czy kamera jest podłączona, dozwolona dla tej aplikacji i nieużywana przez inną, albo wyłącz nagrywanie wideo. Szczegóły zapisano w dzienniku.</translation>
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
        <translation>lewy kanał stereo</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>prawy kanał stereo</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Dźwięk lewy; EGG prawy</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG lewy; dźwięk prawy</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitów</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bity</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bity float</translation>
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
        <translation>Wyświetlanie %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>stereo zmiksowane</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 godz. i %2 min</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 godz. i %1 min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 pozostało (%3)</translation>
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
        <translation>Wybierz linię audio, z której nagrywane jest wejście analizatora.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>Wejście urządzenia, które staje się pierwszym kanałem nagrania.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Czułość wejścia. Ustaw ją tak, aby miernik poziomu sięgał wysoko, ale nigdy nie przesterowywał.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Częstotliwość próbkowania = mierzalny zakres częstotliwości&lt;/b&gt;&lt;br/&gt;Liczba próbek na sekundę pobieranych ze źródła nagrania. Nagranie cyfrowe nie pozwala mierzyć częstotliwości powyżej połowy częstotliwości próbkowania.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Format nagrywania kanałów&lt;/b&gt;&lt;br/&gt;Nagrywaj w mono lub stereo albo w mono z lewego lub prawego kanału.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Liczba bitów na próbkę&lt;/b&gt;&lt;br/&gt;16 bitów to standardowa jakość CD, wystarczająca do analizy. 24 lub 32 bity do edycji, wzmacniania lub bardzo dużego zakresu dynamiki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Wyświetlany format kanałów&lt;/b&gt;&lt;br/&gt;Sposób wyświetlania nagrania: jeden kanał, oba kanały zmiksowane lub dźwięk i EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Folder na nowe nagrania. Upewnij się, że ma wystarczająco dużo wolnego miejsca.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Kliknij, aby wybrać folder tymczasowy.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanał %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Kanały %1–%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Nagrywaj %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Głośność wejścia nagrywania: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Wybierz folder tymczasowy</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>Wybrany folder tymczasowy „%1” nie istnieje.
Czy chcesz go utworzyć?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ustawienia nagrywania</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>Nie można utworzyć folderu „%1”. Wybierz inny folder.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Urządzenie wejściowe:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Pierwszy kanał:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Głośność nagrywania:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Włącz ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Odtwarzaj wejście podczas nagrywania</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Ustawienia domyślne nowych nagrań</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanały:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Rozmiar próbki:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Aktualnie używane ustawienia</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Folder tymczasowy:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ustawienia nagrywania</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>Zezwolić niezidentyfikowanemu programowi na sterowanie %1?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>Zezwolić programowi „%1”, uruchomionemu przez „%2”, na sterowanie %3?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>Zezwolić programowi „%1” na sterowanie %2?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Mógłby wtedy robić wszystko, co Ty możesz robić w %1, w tym nagrywać z mikrofonu oraz otwierać i zapisywać pliki. Zezwalaj tylko programom, którym ufasz, np. swojemu asystentowi AI.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nie zezwalaj</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Usuń wpis listy plików / znaczników</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Co chcesz zrobić z tym plikiem?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Usuń tylko wpis listy</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Usuń plik z dysku</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Nagrania dźwiękowe</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Klipy wideo, niektóre ze ścieżkami dźwiękowymi</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Nagrania z kanałem elektroglottografu (EGG), większość także z kanałem dźwięku</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Profile ustawień odpowiadające konfiguracji używanej w samouczku</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Nagrania, na których opierają się ilustracje książki Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Wygenerowane</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Generowane na tym komputerze – bez pobierania</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Film wzorcowy dryfu zegara…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Wygeneruj wzorzec czasu do pomiaru dryfu między urządzeniami nagrywającymi</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Biblioteka przykładów</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Przywróć oryginał</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Przywraca wersję z biblioteki. Twoja zmieniona kopia trafi do: %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmieniony</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Zmieniony od pobrania. „Przywróć oryginał” przywraca wersję z biblioteki.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrany</translation>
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
            <numerusform>%n przykład</numerusform>
            <numerusform>%n przykłady</numerusform>
            <numerusform>%n przykładów</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>„%1” jest otwarty. Najpierw go zamknij, a następnie przywróć oryginał.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Nie udało się przenieść Twojej kopii „%1” do: %2, więc pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Pobieranie przykładu „%1”…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>Nie udało się pobrać przykładu „%1”.&lt;br/&gt;Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Zapisz ustawienia aplikacji do profilu</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nazwa profilu:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Ustawienia profilu</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Typy ustawień do zapisania w tym profilu:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Zaawansowane ustawienia profilu…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Edytuj i zapisz profil w bardziej zaawansowanym interfejsie.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Profil użytkownika</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Konflikt nazw profili</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Profil tylko do odczytu o nazwie „%1” już istnieje. Twój profil zostanie zapisany jako „%2”.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil zapisany</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Bieżące ustawienia aplikacji zapisano w profilu
„%1”.</translation>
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
        <translation>Skopiuj multimedia źródłowe, np. klipy wideo, do projektu, aby działał nawet po przeniesieniu oryginałów. Edytowany dźwięk jest zawsze dołączany.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Zapisz projekt jako</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Plik projektu</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Folder wyjściowy:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Multimedia źródłowe</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Dołącz multimedia źródłowe (samodzielny projekt)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Podaj folder do zapisania projektu.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Projekt „%1” już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Utwórz nowy profil</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Zmień nazwę / kopiuj profil</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>Ustawienia %1 (*.tqxp);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Wybierz akcję zapisu przed zapisaniem nowego profilu.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Profil zapisano do pliku
„%1”.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Nadpisz istniejący</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Ustaw jako nowy profil wykresu samogłosek</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Akcja zapisu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Eksportuj do pliku</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Nuty fortepianu</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Podziałka skali częstotliwości</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Stałe przyrosty</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Ustaw najniższą wyświetlaną nutę.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Ustaw najwyższą wyświetlaną nutę.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Najniższa wyświetlana częstotliwość</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Najwyższa wyświetlana częstotliwość</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Harmoniczne są równomiernie rozmieszczone.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Klawisze fortepianu są równomiernie rozmieszczone.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Pokazuj najbliższą nutę fortepianu i różnicę w centach obok etykiety każdego suwaka nuty.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Wyświetlaj częstotliwość etykiety każdego suwaka nuty w hercach.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Używaj krzyżyka jako znaku chromatycznego.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Używaj bemola jako znaku chromatycznego.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Ustaw strój (wysokość dźwięku a¹), używany do obliczania częstotliwości wszystkich nut.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Przywróć standardowy strój 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Wybierz system notacji dla klawiszy fortepianu i nazw nut.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Wyświetlaj linie tła wybranego typu.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Wybierz, co przedstawiają linie tła na skali częstotliwości: nuty fortepianu, podziałkę skali częstotliwości lub stałe przyrosty w Hz.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Ustaw odstęp między liniami tła w Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Koloruj linię wysokości dźwięku według częstotliwości, z mapą kolorów poniżej.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Zakres skali</translation>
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
        <translation>Wyświetlanie częstotliwości</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarytmiczna</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Nuty</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Pokaż nazwę nuty</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Pokaż częstotliwość</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Znak chromatyczny:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Przywróć 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Strój A:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>System notacji:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Linie tła</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Rysuj linie tła:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Koloruj według częstotliwości</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Linia wysokości dźwięku</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Klawisze fortepianu</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Nuty pięciolinii</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Suwaki</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Mapa kolorów częstotliwości:</translation>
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
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Zmień nazwę bieżącego profilu lub zapisz kopię pod nową nazwą.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Usuń bieżący profil.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Ustaw bieżący profil jako tylko do odczytu, aby zapobiec jego zmianom.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;szukaj znaczników&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Teksty znaczników</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nazwy plików</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Szukaj w tekstach znaczników</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Szukaj w nazwach i ścieżkach plików</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wyślij wiadomość do &lt;b&gt;Wendo Software&lt;/b&gt; wraz ze swoimi &lt;a href=&quot;#settings&quot;&gt;ustawieniami&lt;/a&gt; i &lt;a href=&quot;#logfile&quot;&gt;plikiem dziennika&lt;/a&gt; programu %1. Możesz najpierw uruchomić &lt;a href=&quot;#systemCheck&quot;&gt;test systemu&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Wpisz swoje imię i nazwisko, adres e-mail oraz opis problemu, sugestii lub pytania.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Program %1 nieoczekiwanie zakończył działanie&lt;/h3&gt;&lt;p&gt;Wyślij raport do &lt;b&gt;Wendo Software&lt;/b&gt;, aby pomóc nam rozwiązać ten problem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Program %1 nieoczekiwanie zakończył działanie %2&lt;/h3&gt;&lt;p&gt;Wyślij raport do &lt;b&gt;Wendo Software&lt;/b&gt;, aby pomóc nam rozwiązać ten problem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Twoja wiadomość (opcjonalnie):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Dołącz zrzut ekranu</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Dołącz zrzut ekranu bieżącego stanu aplikacji.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Dołącz widoczny dźwięk (maks. 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Dołącza widoczny zakres dźwięku bieżącego nagrania (do 10 sekund).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Dołącz plik projektu</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Dołącz bieżący plik projektu (project.xml) opisujący sesję edycji.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Uruchom aplikację ponownie</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Uruchom aplikację ponownie po zamknięciu tego okna.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Uruchom w trybie awaryjnym (reset ustawień)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Gdy aplikacja już się nie uruchamia: resetuje większość ustawień i nie otwiera ponownie plików z ostatniej sesji.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Wyślij raport o awarii</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Co robiłeś(-aś), gdy wystąpiła awaria?
Opcjonalne, ale pomaga nam szybciej znaleźć problem.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Wyślij zgłoszenie do pomocy technicznej</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>Nie znaleziono pliku dziennika %1. Uruchom %2, odtwórz problem, a następnie wyślij zgłoszenie ponownie.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Pole „%1” jest puste. Wpisz: %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>name</source>
        <translation>imię i nazwisko</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adres e-mail</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>Wprowadzony adres e-mail jest nieprawidłowy. Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Zgłoszenie wysłane</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Twoje zgłoszenie do pomocy technicznej zostało wysłane, dziękujemy.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Błąd wysyłania</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>Nie udało się wysłać zgłoszenia. Sprawdź połączenie z internetem i spróbuj ponownie albo wyślij e-mail na adres </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>test systemu</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Ustaw zaznaczenie</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Okres:</translation>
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
        <translation>Podstawowa:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Ustaw częstotliwość suwaka</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nuta:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Ustaw rozmiar okna</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Rozmiar eksportowanego obszaru w pikselach w obecnej postaci.</translation>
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
        <translation>Własny:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Zmień rozmiar na podaną poniżej szerokość i wysokość.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Zamień szerokość i wysokość</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporcje:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Szerokość podzielona przez wysokość, np. 1,7778 dla 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Zachowaj proporcje przy zmianie szerokości lub wysokości: druga wartość się dostosowuje.
Wpisanie proporcji zaznacza tę opcję.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Użyj bieżącego rozmiaru</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Wpisz bieżący rozmiar i jego proporcje.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Dopasuj do bieżącego rozmiaru</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>Największy rozmiar o tych proporcjach mieszczący się w bieżącym rozmiarze:
jeden bok pozostaje bez zmian, drugi się skraca.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Bieżący rozmiar: %1 x %2 (proporcje %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Bieżący rozmiar: pusty</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Nieobsłużony wyjątek</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać ustawień w „%1”: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Eksportuj plik MIDI</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Pliki układu suwaków nut (*.tsy);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>Pliki MIDI (*.mid *.midi);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Wczytaj ustawienia</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Nie można wczytać pliku %1</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>układ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Zapisz układ suwaków nut</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Otwórz plik MIDI</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Suwaki nut przesuwają się o kroki nut fortepianu. Przytrzymaj %1 podczas przeciągania, aby przesuwać swobodnie.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Pokaż suwaki na spektrogramie i widmie. Ukryte suwaki są zachowywane.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Utrzymuj suwaki w miejscu na ekranie podczas przewijania nagrania zamiast w określonych chwilach nagrania.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Liczba suwaków nut</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Pokazuj najbliższą nutę fortepianu i różnicę w centach obok etykiety każdego suwaka nuty.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Pokazuj nazwę nuty i częstotliwość tylko przy podstawowej i najwyższej harmonicznej; pozostałe pokazują swój numer.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Uczyń suwaki w widoku analizatora przezroczystymi, aby spektrogram był przez nie widoczny.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Wyświetlaj częstotliwość suwaka nuty w hercach.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Pokazuj tylko podtony będące oktawami podstawowej.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Wyłącz całe przyciąganie przy przesuwaniu suwaków.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Przyciągaj przesuwane suwaki do najbliższego szczytu widmowego w położeniu kursora.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Rysuj granice między nutami jaśniejszym kolorem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Odtwarzanie suwaków&lt;/b&gt;&lt;br/&gt;Odtwarzaj suwaki podczas odtwarzania nagrania. Tylko dla suwaków umieszczonych na nagraniu, nie dla przypiętych do ekranu. Pola wyboru poniżej określają, które etykiety są odtwarzane.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Kliknięcie podstawowej suwaka nuty odtwarza także jego najwyższą nutę.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Odtwarzaj podstawową podczas odtwarzania suwaków.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Odtwarzaj lewą połowę suwaków na lewym kanale, a prawą na prawym.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Gdy jeden z dwóch widoków ma pojedynczy suwak, kliknięcie suwaka w drugim widoku lub klawisza fortepianu ustawia jego podstawową.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Naciśnięcie klawisza fortepianu ustawia częstotliwość aktywnego suwaka nuty.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Suwaki nut</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Pokaż suwaki</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Przytwierdź suwaki do ekranu</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Liczba suwaków nut:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Etykiety suwaków nut</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nazwa nuty</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Ukryj środkowe etykiety</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Tylko oktawy podtonów</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Przyciąganie</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Bez przyciągania</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Przyciągaj do najbliższej nuty fortepianu</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Przyciągaj do najbliższego szczytu widma</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Wyróżnij granice nut</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Odtwarzaj suwaki podczas odtwarzania</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Odtwarzaj górne etykiety</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Odtwarzaj dolne etykiety</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Odtwarzaj wiele suwaków w stereo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Ustaw pojedynczy suwak przy odtwarzaniu dźwięków w drugim widoku</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>Klawiatura ustawia aktywny suwak nuty</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Szczyty</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Wyświetlaj szczyty na spektrogramie</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Zakres częstotliwości:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Używaj wygładzonych krzywych</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Liczba szczytów:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Min. natężenie:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Zaznacz najsilniejsze szczyty widmowe każdej ramki analizy na spektrogramie.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Liczba najsilniejszych szczytów widmowych wykrywanych w ramce analizy.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Minimalne natężenie szczytu w dB. Szczyty widmowe poniżej tego poziomu są pomijane.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Najniższa częstotliwość uwzględniana przy wykrywaniu szczytów.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Najwyższa częstotliwość uwzględniana przy wykrywaniu szczytów.</translation>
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
        <translation>kanały: %i</translation>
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
        <translation>Godziny</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s pozostało (%s)</translation>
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
        <translation>%d godz. i %d min</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 godz. i %d min</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d min</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitów</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bity</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32-bitowa liczba całkowita</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bity float</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Usuń %s – %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Przytnij do %s – %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Przytnij segmenty do początkowego %s</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Wytnij %s – %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Kopiuj %s – %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Wklej w %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Wklej na %s – %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Wklej elementy nakładki</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Nagraj %s – %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>ujęcie %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Cisza %s – %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Odwróć %s – %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalizuj %s – %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Zastosuj filtr widmowy %s – %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Narastanie %s – %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Wygaszanie %s – %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Wstaw ciszę w %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Wstaw wygenerowany dźwięk w %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Wstawianie wygenerowanego dźwięku</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Dźwięk %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Dodawanie drugiej ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Usuń dodaną ścieżkę dźwiękową</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Dopasuj przesunięcie ścieżki</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Normalizacja dźwięku</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Zmień tekst znacznika</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Dodaj nowy znacznik</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Usuń zaznaczone znaczniki</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Scal zaznaczone znaczniki</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Dodaj znaczniki z zaznaczonych suwaków</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Wstaw suwak nuty</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Usuń suwak nuty</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Usuń zaznaczone suwaki nut</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Zmień częstotliwość suwaka nuty</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Przesuń suwak nuty</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Zmień rozmiar suwaka nuty</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Rozmieść suwaki nut równo</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Zmień liczbę alikwotów</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Zmień liczbę podtonów</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Utwórz suwaki nut z analizy</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Wczytaj układ suwaków nut</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importuj plik MIDI jako nuty</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Nie można wklejać między plikami o różnej liczbie kanałów lub częstotliwości próbkowania.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Za mało pamięci ekranu dla okna tego rozmiaru.
Zamknij inne aplikacje lub zmniejsz rozdzielczość ekranu.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>Nie można utworzyć pliku docelowego „%1”.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Odmowa dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Nie można otworzyć pliku, ponieważ jest za duży.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>Nie można otwierać plików z więcej niż dwoma kanałami. Obsługiwane są tylko mono i stereo.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>Plik tsyMetaData.db pochodzi ze starej wersji tego oprogramowania i jest niezgodny z tą wersją.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Wczytywanie pliku do pamięci</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Kodowanie pliku skompresowanego</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Nie można rozpocząć odtwarzania, ponieważ brak urządzenia odtwarzającego.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Nie można nagrywać, ponieważ brak urządzeń nagrywających.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Pobieranie wideo</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Zapisywanie zawartości pliku na dysk</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Dekodowanie pliku skompresowanego</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Wczytywanie danych szczytów</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Budowanie pamięci podręcznej wysokości</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Zaimportowany profil</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>wiele składników</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Powiększenie czasu</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Widok analizatora</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Wewnętrzny układ okna</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Wszystkie ustawienia użytkownika</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Mapa kolorów widma</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Czcionki i kolory</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Ustawienia suwaków</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Układ suwaków</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Linijki i filtry</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Zakresy podstawowe</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panel statystyk</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Zewnętrzny układ okna</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Wskaźnik i zaznaczanie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nuta</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>brak wejścia MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>brak wyjścia MIDI</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Kursor:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>Widmo:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>Spektrogram:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>Widmo (wygładzone):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (wygładzone):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Znacznik „%1”:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Znacznik „%1” (wygładzony):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Szczyty widmowe</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Zaznaczone częstotliwości</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Położenie w czasie:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Zaznaczenie:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Długość:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Okres:&lt;/strong&gt; %.3fs (&lt;strong&gt;Częstotliwość:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Długoterminowe widmo średnie&lt;br/&gt;&lt;strong&gt;znacznika&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Ton planetarny</translation>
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
        <translation>stereo zmiksowane</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>lewy kanał stereo</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>prawy kanał stereo</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Dźwięk lewy; EGG prawy</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG lewy; dźwięk prawy</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Wyświetlanie %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Nagrywaj %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Wybierz folder tymczasowy</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Wybrany folder tymczasowy „%s” nie istnieje.
Czy chcesz go utworzyć?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Nie można utworzyć folderu „%s”. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Wybrany format nagrywania nie jest obsługiwany przez kartę dźwiękową.
Wybierz inny format.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Czysta sinusoida</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokątne</translation>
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
        <translation>Dolph-Czebyszew</translation>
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
        <translation>Gaussa</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(%i punktów na transformatę)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 próbek</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, strój A = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Naukowy (C0-C7, strój A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Fortepian 88 klawiszy (A1-C88, strój A = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solmizacja – do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Przebieg w decybelach</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Używaj symetrycznego przebiegu</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skale</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Używaj pionowych etykiet skali</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Pokazuj tylko jednostki skali (np. Hz lub dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Znaczniki</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Rysuj główki znaczników na osi czasu</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Pokazuj znaczniki nad spektrogramem.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Początkowy zakres czasu (w sekundach)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Stały zakres osi czasu (w minutach)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Początkowa liczba suwaków nut</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Pokazuj oś czasu u góry</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Odstęp w decybelach między liniami tła na widmie</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Zakres decybeli widma znormalizowanego</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Wstaw ciszę po każdym ujęciu (w sekundach)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Automatycznie rozpoczynaj nagrywanie po uruchomieniu programu</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Wyczyść nagranie po tylu minutach i zacznij od nowa</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generator sygnału</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Odtwarzaj sygnał podczas nagrywania</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Urządzenie wyjściowe audio</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Częstotliwość (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Stosunek fazy sygnału</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Linie kursora</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Pokaż linię kursora czasu</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Pokaż linię kursora odtwarzania</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Pokaż linię kursora częstotliwości</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Pokaż linię kursora natężenia</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Pokaż zakres czasu na celowniku</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 min. (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 maks. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 min. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 maks. (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Pokaż samogłoski harmoniczne</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Wydajność dźwięku</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Włącz interfejs audio WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Opóźnienie nagrywania (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Opóźnienie odtwarzania pliku (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Czas narastania/wygaszania (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Generator dźwięku</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Opóźnienie odtwarzania (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Otwieraj ostatnią sesję przy uruchomieniu</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Liczba nieskompresowanych plików w pamięci podręcznej</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Miernik poziomu wejścia</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Włącz odsłuch</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Wyświetlany zakres (w dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Maks. odświeżeń na sekundę</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Historia szczytów (sekundy)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Wyświetlaj skale głosów śpiewaczych</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Wyświetlaj linie pięciolinii i klucz</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Promień w centach</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Powtarzaj wszystkie oktawy</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Pokazuj odległość w centach na etykietach suwaków</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Okres plus oktawa</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktawa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>Skrót klawiszowy „%1” jest już używany przez „%2”.
Przypisać go zamiast tego do „%3”?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Zapisywanie pliku</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Otwieranie pliku</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Nie znaleziono szczytów widmowych.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 odświeżeń / s (%2 ms, %3 próbek)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Wewnętrzny syntezator programowy</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Zmień wyświetlanie kanałów na „L:Audio R:EGG” lub „L:EGG R:Audio”, aby zobaczyć zawartość EGG.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Średnia wysokość:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Średnia wysokość w pozycji:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Średnie tempo wibrata:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Średnia rozpiętość wibrata:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Tempo wibrata:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Rozpiętość wibrata:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Jitter wibrata:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Shimmer wibrata</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Sprawdzanie urządzeń</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Test nagrywania %1 z %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Test systemu</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Narzędzia mierzące, jak dobrze ten komputer radzi sobie z dźwiękiem i obrazem w czasie rzeczywistym.&lt;/p&gt;&lt;p&gt;Potrzebne tylko na prośbę pomocy technicznej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Wstęp</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Testy wydajności:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>Test wydajności procesora</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Urządzenia wejściowe:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Taktowanie nagrywania</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Uruchom testy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Przeglądarka tekstu</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Podstawowa &amp;&amp; alikwoty</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulacja</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Rezonanse</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Generuj dźwięk</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Wczytaj predefiniowany lub zapisany profil ustawień.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Zapisane profile</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Zarządzaj profilem</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Wczytaj ponownie ostatnio wybrany profil.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Uczyń generator dźwięku przezroczystym.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Ustaw stopień przezroczystości generatora dźwięku.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Podaj czas trwania generowanego dźwięku.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Odtwarzanie na żywo</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Odtwórz dźwięk od razu po wygenerowaniu.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Wygeneruj dźwięk i dołącz go do nagrania.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Import / eksport…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Wczytaj ponownie „%1”</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Profil „%1” zawiera rezonanse, które zastąpią bieżące.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Zachowaj bieżące</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Wczytaj z profilu</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Zapisz bieżące ustawienia w profilu</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Stała wysokość</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Pojedynczy krok</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Użyj suwaków nut</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Trójdźwięk durowy</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Gama durowa</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Trójdźwięk molowy</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Gama molowa</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Kwinta + kwarta</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Interwały</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Przemiatanie (liniowe)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Przemiatanie (log.)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Kroki półtonowe</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Ścieżka kliknięć</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Dopasuj harmoniczne bieżącego widma</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Rezonanse są stosowane</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Wczytaj nuty z suwaków nut na listę poniżej i użyj ich jako sekwencji wysokości do odtwarzania.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Podstawowa i alikwoty</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>Przebieg, z którego zbudowany jest dźwięk.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Szum biały (chuchanie):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Ilość szumu białego, np. do symulacji głosu z nadmiarem powietrza.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Podstawowa:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Wysokość dźwięku</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Wybierz ruch wysokości dźwięku między nutą &lt;b&gt;od&lt;/b&gt; a nutą &lt;b&gt;do&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Płynność:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Jak stopniowo wysokość przechodzi z jednej nuty do następnej.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Wczytaj z suwaków nut</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Wróć do początku</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Wróć do nuty &lt;b&gt;od&lt;/b&gt; po osiągnięciu nuty &lt;b&gt;do&lt;/b&gt;.</translation>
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
        <translation>Nuta:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Ustaw nutę, od której zaczyna się ruch wysokości.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Ustaw nutę, na której kończy się ruch wysokości.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Ustaw częstotliwość, od której zaczyna się ruch wysokości.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Ustaw częstotliwość, na której kończy się ruch wysokości.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Zamień od i do</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Jedna oktawa</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>Ruch wysokości obejmuje dokładnie jedną oktawę.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Dodaj suwak dla każdej nuty</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Wstaw suwak nuty dla każdej wygenerowanej nuty.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (uderzenia na minutę):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Uderzenia w takcie:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Minimalny czas kliknięcia:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Liczba alikwotów: od 1 (tylko podstawowa) do wszystkich poniżej częstotliwości maksymalnej.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Odstęp lub stosunek między kolejnymi alikwotami.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Zmiana natężenia między kolejnymi alikwotami w dB. 0: wszystkie równie głośne; ujemna: wyższe alikwoty są cichsze.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Podaj zmianę natężenia (w dB) kolejnych alikwotów.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Odstęp:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplituda:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoida</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Szum biały</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Podaj maksymalną liczbę:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Do maksimum</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Do częstotliwości:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Szereg harmoniczny</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktawy</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Mnóż przez:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Współczynnik podstawowej:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Nachylenie (dB/oktawę):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/alikwot:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Połowa natężenia/oktawę</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Płaskie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Mocne kliknięcie:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Słabe kliknięcie:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Dodawaj alikwoty do tej częstotliwości (lub do połowy częstotliwości próbkowania, jeśli jest niższa).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Współczynnik 2,0 daje oktawy.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Współczynnik 1,0 daje szereg harmoniczny.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Utwórz kilka suwaków nut, a następnie kliknij „Wczytaj z suwaków nut”, aby je zaimportować.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Dopasuj harmoniczne</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Aby dopasować harmoniczne, pokaż widmo i umieść kursor na wysokości dźwięku.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Zastosuj modyfikatory do wysokości generowanego dźwięku.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj modyfikatory do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj modyfikatory do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;wysokości&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Sposób normalizacji głośności generowanego dźwięku.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj modyfikatory do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj modyfikatory do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Zastosuj &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; zastosowanej do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Linia prosta</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Krzywa dzwonowa</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schodki</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulacja</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modyfikatory:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>odznacz wszystkie</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Zaznacz modyfikator, aby zastosować go do generowanego dźwięku, i wybierz go, aby zmienić jego ustawienia.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Częstotliwość generowanego szumu koherentnego.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Maksymalna zmiana wywołana przez szum: w centach dla częstotliwości (1 oktawa = 1200 centów), w procentach dla amplitudy.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Liczba alikwotów szumu, np. do połączenia szumu o niskiej i wysokiej częstotliwości.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Stosunek częstotliwości kolejnych alikwotów, jak &lt;b&gt;mnóż przez&lt;/b&gt; dla podstawowej.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Zmiana natężenia między kolejnymi alikwotami szumu w dB, jak &lt;b&gt;dB / alikwot&lt;/b&gt; dla podstawowej.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Alikwoty:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lakunarność:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Delta dB:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Częstotliwość generowanej sinusoidy.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplituda:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Wybierz kształt krzywej gradientu między wartościami &lt;b&gt;od&lt;/b&gt; a &lt;b&gt;do&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Wróć do początku</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Wróć do wartości &lt;b&gt;od&lt;/b&gt; po osiągnięciu wartości &lt;b&gt;do&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin. (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Liniowo: procent wartości; 100% pozostawia ją bez zmian.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logarytmicznie: dB dla głośności, centy dla częstotliwości.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Ustaw wartość, od której zaczyna się krzywa gradientu.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Ustaw wartość, na której kończy się krzywa gradientu.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Zamień od i do</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Kroki:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>Rozmiar każdego kroku w jednostce wartości &lt;b&gt;od&lt;/b&gt; i &lt;b&gt;do&lt;/b&gt;.</translation>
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
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Zakres efektywny:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalizuj przed filtrami rezonansowymi</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Porównuj ustawienia rezonansów według ich względnej siły. Zacznij od niskiego poziomu, np. -40 dB, aby uniknąć przesterowania.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalizuj po filtrach rezonansowych</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Nie normalizuj</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Docelowy poziom normalizacji w dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Kompresuj zakres dynamiki</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normalizuj głośność w przedziale poniżej.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Czas, w którym normalizowana jest głośność: krótki wyrównuje głośność, długi zachowuje dynamikę.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Przedział:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Częstotliwość (wysokość)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplituda (głośność)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Nieregularność</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoida</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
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
        <translation>Jak daleko częstotliwość wznosi się i opada, w centach (1 oktawa = 1200 centów).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Jak daleko głośność wznosi się i opada, w dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Jak daleko amplituda wznosi się i opada, w procentach.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Kroki (z wysokości):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>Liczbę kroków określa typ wysokości podstawowej.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Liczba dyskretnych kroków gradientu.</translation>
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
        <translation>%1 dB do %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 cent do %2 cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz do %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% do %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 do %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 cent do %2 cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>Zaimportowano profil „%1”.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>Zaimportowano profile: %1.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>Pominięto elementy (%1), ponieważ już istnieją.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Błędy:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Profile generatora</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importuj profile z pliku.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Eksportuj zaznaczone profile do pliku.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Otwórz podręcznik online dla tego okna.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Zaznaczono: „%1”</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>Zaznaczone elementy: %1</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nie zaznaczono elementów</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Usunąć zaznaczone profile (%1)?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Eksportuj profile</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importuj plik</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Import profili</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Nie zaimportowano żadnych profili. Plik mógł być nieprawidłowy lub pusty.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aby utworzyć węzły ścieżki rezonansu, kliknij ikonę %1, a następnie &lt;b&gt;wykres samogłosek&lt;/b&gt;. Kliknij węzeł, aby ustawić jego rezonanse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Dopasuj wygładzone widmo</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Wczytaj domyślne rezonanse</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Resetuj szerokości pasma</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Resetuj wzmocnienia</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Rezonanse</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Zastosuj rezonanse</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtruj generowany dźwięk przez te rezonanse.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Pokaż wykres samogłosek</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Zaznaczone:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Płynność przejścia:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Jak stopniowo rezonanse zmieniają się od tego węzła do następnego.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Wczytaj kroki wysokości</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Pokaż krzywą rezonansu</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Pokaż linijki rezonansów na skali częstotliwości; przeciągnij je, aby zmienić rezonanse.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Zarządzaj rezonansami</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Aby użyć tego przycisku, wybierz krokowy typ wysokości podstawowej.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Skala natężenia rezonansów</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Góra:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Powiększaj oś, wzdłuż której szczypiesz: poziomo czas, pionowo częstotliwość, ukośnie obie.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignoruj kierunek szczypania i powiększaj oś główną, jak kółkiem myszy.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Podczas szczypania lub przewijania pokazuj nad widokiem strzałkę z nazwą tego, co zmienia gest.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Czułość szczypania: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Powiększaj oś, wzdłuż której szczypiesz</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Przytrzymaj %1 podczas szczypania, aby powiększać drugą oś: szczypanie poziome powiększa wtedy oś pionową, a pionowe – poziomą.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Powiększ oś główną</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Przytrzymaj %1 podczas szczypania, aby powiększać drugą oś: częstotliwość na spektrogramie, natężenie na widmie.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>Gładzik</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>Szczypanie do powiększania</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Szczypanie do powiększania jest wyłączone w Ustawienia systemowe › Gładzik › Przewijanie i zoom, więc szczypanie nie działa w tym miejscu.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Szczypanie kierunkowe</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>rozróżnia szczypanie pionowe, poziome i ukośne</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Proste szczypanie</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>każde szczypanie powiększa oś główną</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modyfikatory klawiatury</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Szczypanie</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(bez modyfikatora)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Powiększ drugą oś</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Pomoc gestów</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Pokaż nakładkę pomocy</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(także w menu Pomoc)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Wybrany plik jest tylko do odczytu i nie można go zmienić.
Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Zapisywanie jako projekt</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Twoje zmiany są przechowywane w projekcie, więc oryginalny plik pozostaje nienaruszony i możesz kontynuować edycję.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Aby utworzyć gotowy plik wideo do udostępnienia, użyj polecenia Eksportuj wideo.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Aby utworzyć gotowy plik dźwiękowy do udostępnienia, użyj polecenia Eksportuj dźwięk.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav – bez kompresji (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac – kompresja bezstratna (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – kompresja stratna (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – kompresja stratna (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Ponów %n czynność</numerusform>
            <numerusform>Ponów %n czynności</numerusform>
            <numerusform>Ponów %n czynności</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Cofnij %n czynność</numerusform>
            <numerusform>Cofnij %n czynności</numerusform>
            <numerusform>Cofnij %n czynności</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Masz aktualną wersję: nie ma nowszej.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Dostępna jest wersja %1. Pobrać ją teraz?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Sinusoida</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Piła</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Wygładzona piła</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Ciąg impulsów</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Fala prostokątna</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Schodkowa skala natężenia</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Minimalny pasek narzędzi</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1. częstotliwość rezonansowa</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Pasek narzędzi w jednym wierszu</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2. częstotliwość rezonansowa</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Standardowy pasek narzędzi</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3. częstotliwość rezonansowa</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Pełny pasek narzędzi</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Wszystkie tony planetarne</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Wszystkie harmoniczne mają to samo natężenie, symulując vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Wszystkie paski narzędzi i przyciski widoczne</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Fale alfa</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Samogłoski amerykańskie</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analiza dźwięków nieharmonicznych z najwyższą dokładnością częstotliwości (ultrawąskopasmowa)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analiza głosu śpiewaczego z widmem wąskopasmowym pokazującym harmoniczne</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Obrót apsyd</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Podstawowe przebiegi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biorytm ciała</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biorytm duszy</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Czarny na białym tle</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Czarny na białym tle 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Niebieski-ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Niebiesko-zielony</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Niebiesko-pomarańczowy</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Widmo szerokopasmowe o bardzo wysokiej rozdzielczości czasowej, uwydatniające cykle głośni i formanty</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Brązowo-niebieski</translation>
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
        <translation>Wiśniowy</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chiron</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Ciągły ton z lekkim wibrato</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Okres kulminacji</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfin</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Ziemia (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Tony Ziemi</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Ziemia: rok platoński</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Ziemia: doba gwiazdowa</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Ziemia: rok gwiazdowy (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Ziemia: doba synodyczna</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Ziemia: rok zwrotnikowy</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Pusty wykres samogłosek</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kobiece</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Samogłoski francuskie</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Pole geomagnetyczne</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Samogłoski niemieckie</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gongi / misy dźwiękowe</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Szaroniebieski</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Wysoki próg wyrazistości do analizy mowy</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Ton serca Hopi</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Wodór gamma</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Nieskończone harmoniczne z -6 dB na alikwot</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Nieskończone harmoniczne z połową natężenia na oktawę</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Samogłoski włoskie</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Samogłoski japońskie</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jowisz</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>Tylko tony Ziemi</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Tylko tony Księżyca</translation>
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
        <translation>Liniowa skala częstotliwości i widmo poziome</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Logarytmiczna skala częstotliwości i widmo pionowe</translation>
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
        <translation>Trójdźwięk durowy</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Męskie</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Cykl Metona</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalny</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Minimalistyczny pasek narzędzi z bardzo małą liczbą przycisków</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Trójdźwięk molowy (kobiecy)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Trójdźwięk molowy (męski)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Węzeł Księżyca</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Tony Księżyca</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Księżyc: obrót apsyd</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Księżyc: okres kulminacji</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Księżyc: cykl Metona</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Księżyc: okres saros</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Księżyc: miesiąc gwiazdowy</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Księżyc: miesiąc synodyczny</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Druga częstotliwość rezonansowa przesuwająca się po skali harmonicznej</translation>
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
        <translation>Alikwoty</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Tony planetarne</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Tony planetarne (rozszerzone)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Rok platoński</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Pasek narzędzi szybkiego startu</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Tęcza2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Ograniczony pasek narzędzi mieszczący się w jednym wierszu przycisków</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Przywróć wszystkie ustawienia standardowe</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>Skale głosów SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>Skale głosów SATB i alikwoty możliwe do zaśpiewania</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Skale głosów SATB i alikwoty możliwe do zaśpiewania według techniki</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>Skale głosów SATB, częstotliwości rezonansowe i alikwoty możliwe do zaśpiewania</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>Skale głosów SATB, częstotliwości rezonansowe i formant śpiewaczy</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+alikwoty według techniki</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+rezonanse</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+rezonanse+alikwoty</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Okres saros</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Skala ze wzrostem natężenia o 6 dB na krok</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Rezonans Schumanna</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Ustawienia samouczka szybkiego startu</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Doba gwiazdowa</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Miesiąc gwiazdowy</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Rok gwiazdowy</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Alikwoty możliwe do zaśpiewania</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Formant śpiewaczy</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Śpiew</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Śpiew – wąskopasmowo</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Skale głosów śpiewaczych</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Pojedyncza sinusoida bez harmonicznych</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Powoli wznosząca się wysokość</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Sopran</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Skale głosów mówionych</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Specjalne</translation>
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
        <translation>Mowa</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Standardowy zakres częstotliwości</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Standardowe powiększenie czasu</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Standardowy pasek narzędzi, układ okien i ustawienia analizatora</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Stały ton</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Samogłoski szwedzkie</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Doba synodyczna</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Miesiąc synodyczny</translation>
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
        <translation>Fale theta</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Pasek narzędzi z najczęściej używanymi przyciskami. Zajmuje dwa wiersze.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Rok zwrotnikowy</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>Widoczny zakres czasu 10,0 sekundy</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect – układ liniowy</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect – układ logarytmiczny</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Głos – szerokopasmowo</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Sekwencja samogłosek</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Woda</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Białe tło</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Układy okien</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>wznosząca się gama z ciągłą wysokością</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de – kobiety</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de – mężczyźni</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>równomiernie rozmieszczone artykulacyjne symbole IPA</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja – kobiety</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>bez samogłosek</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>śpiewany trójdźwięk durowy</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>śpiewany trójdźwięk molowy głosem kobiecym</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>śpiewany trójdźwięk molowy głosem męskim</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>śpiewane samogłoski z wibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us – dzieci</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us – kobiety</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us – mężczyźni</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>wg Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>wg Brenkela</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>wg Carveya</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>wg Duclerca</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>wg Ekvalla</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>wg Lam Quoc Viena</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>wg Ludmossa</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>wg Olvanda Vardella</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>wg Prestbury’ego</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>wg Quennforda 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>wg Sayuny Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>wg Wardelhofa/Kranstedta</translation>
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
        <translation>eksperymentalne – Tovin</translation>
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
        <translation>Tony okresów orbitalnych planet przeniesione o oktawy w zakres słyszalny, wg opublikowanych tabel tonów planetarnych</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Wszystkie tony planet, Ziemi i Księżyca, wg opublikowanych tabel tonów planetarnych</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Wszystkie tony planetarne, niektóre z innych źródeł</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Średnie skale głosów mówionych dorosłych mężczyzn i kobiet, wg publikowanej literatury fonetycznej</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Widok wibrata</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Rozpiętość</translation>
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
        <translation>Pokaż średnią wysokość</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Pokaż pojedyncze cykle</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Podświetl bieżący cykl</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Widok wibrata&lt;/b&gt;&lt;br/&gt;Pokaż widok wibrata: tempo i rozpiętość wibrata.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Pokaż tempo wibrata.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Pokaż rozpiętość wibrata.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Pokaż średnią częstotliwość podstawową w czasie.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Oznacz każdy cykl wibrata linią na spektrogramie i w widoku wibrata.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Podświetl cykl pokazany w panelu statystyk, gdy wymienia on pojedyncze cykle.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Dolna granica osi tempa wibrata w widoku wibrata, w Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Górna granica osi tempa wibrata w widoku wibrata, w Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Dolna granica osi rozpiętości wibrata w widoku wibrata, w centach.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Górna granica osi rozpiętości wibrata w widoku wibrata, w centach.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Przesuwne okno czasowe do szacowania średniej wysokości wokół każdego cyklu wibrata.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Najkrótszy czas cyklu uznawany za cykl wibrata. Szybsze oscylacje są pomijane.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Minimalna rozpiętość wibrata (w centach) wymagana do wykrycia cyklu.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Maksymalna dozwolona zmiana średniej wysokości między kolejnymi cyklami. Większe skoki dzielą wibrato na osobne odcinki.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Kroki analizy wibrata na sekundę. Więcej daje dokładniejszy wynik, ale wymaga więcej obliczeń.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Średni przedział:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Min. okres:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Min. rozpiętość:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Maks. średni krok:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Rozdzielczość czasowa:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>zaczyna się w %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Opcje wideo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Eksportowanie wideo</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Pływająca nakładka (prawy górny róg)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Prawa kolumna</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Pas na całą szerokość u góry</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Nad widmem, na prawo od przebiegu</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>Na prawo od osi czasu</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Zmaksymalizowany (tylko wideo)</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 kl./s</translation>
    </message>
    <message>
        <source>Live preview of the selected camera.</source>
        <translation>Podgląd na żywo wybranej kamery.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Nagranie:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nagrywaj wideo</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Nagrywaj wideo z kamery razem z dźwiękiem.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Urządzenie wejściowe wideo:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Kamera do nagrywania i podglądu na żywo.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Dostosuj ekspozycję, ostrość i balans bieli kamery.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Rozdzielczość i liczba klatek kamery.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Ustawienia domyślne nowych nagrań</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Orientacja kamery dla nowych ujęć. Aby zmienić otwarte wideo, użyj jego menu kontekstowego.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Obrót:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Odbicie lustrzane obrazu kamery</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Pokazuj obraz kamery w odbiciu lustrzanym, aby widzieć siebie jak w lustrze. Nagrany plik zachowuje prawdziwy obraz.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Położenie widoku:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Miejsce, w którym pojawia się widok wideo względem widoków analizy.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Nie wybrano kamery.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>Wybrana kamera nie udostępnia przez system żadnych regulowanych ustawień.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>Odmówiono dostępu do kamery. Aby korzystać z funkcji wideo, zezwól tej aplikacji na dostęp do kamery w ustawieniach prywatności systemu.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Widok wideo

Otwórz plik wideo lub nagraj nowe wideo, aby wyświetlić tu zawartość wideo.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Eksportowanie widoku jako wideo</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Słuchaj i analizuj ten kanał</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Słuchaj i analizuj tę ścieżkę</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Słuchaj tylko tego kanału</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Słuchaj tylko tej ścieżki</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Ukryj tę ścieżkę</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Pokaż wszystkie ukryte ścieżki</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Skala czasu</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Taśma filmowa wideo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Skala amplitudy</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symetryczny</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Skyline</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Przebieg&lt;/b&gt;&lt;br/&gt;Pokaż przebieg dla zakresu czasu spektrogramu.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Pokaż skalę czasu pod przebiegiem (Widok &gt; Dodatkowe skale czasu, wspólne z widokami EGG i wibrata).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Pokaż klatki wideo jako małe obrazki między przebiegiem a jego skalą czasu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Oś czasu&lt;/b&gt;&lt;br/&gt;Pokaż oś czasu – przegląd całego nagrania.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Pokaż skalę amplitudy na lewo od osi czasu.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Pokaż skalę czasu osi czasu (Widok &gt; Skala czasu osi czasu).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Pokaż klatki wideo jako małe obrazki między osią czasu a jej skalą czasu.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplituda w skali liniowej. Ciche fragmenty pozostają widoczne.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Natężenie w decybelach, bliższe temu, jak głośno brzmi.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Rysuje przebieg nad i pod linią środkową.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Rysuj przebieg w górę od dolnej krawędzi, na całej wysokości.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Pokaż oba kanały pliku stereo razem, w jednym pasie.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Pokaż kanał lewy i prawy w osobnych pasach.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Układ symetryczny + amplituda liniowa</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Układ symetryczny + amplituda w decybelach</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Układ skyline + amplituda liniowa</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Układ skyline + amplituda w decybelach</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Układ przebiegu</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Dotyczy przebiegu i osi czasu.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decybele</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Kanały stereo</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>Dotyczy plików z dwoma kanałami.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Połączone</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Osobne</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Witamy w &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Wybierz układ okien. Możesz go później zmienić w &lt;b&gt;Pomoc &gt; Wybierz układ okien&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Układ logarytmiczny&lt;/b&gt;&lt;br/&gt;• Logarytmiczna skala częstotliwości&lt;br/&gt;• Spektrogram i widmo mają tę samą orientację&lt;br/&gt;• Pokazuj pięciolinię, klawiaturę i linię wysokości podstawowej</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Układ liniowy&lt;/b&gt;&lt;br/&gt;• Liniowa skala częstotliwości&lt;br/&gt;• Spektrogram i widmo mają różne orientacje&lt;br/&gt;• Ukryj pięciolinię, klawiaturę i wysokość podstawową</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Nie udało się utworzyć katalogu docelowego.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Błąd tworzenia: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Skala czasu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>Skala przebiegu</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Skala natężenia</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Cały obszar analizatora</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Skala amplitudy</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historia EGG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skale</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Wibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda kolorów</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Cel edycji</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>zaczyna się w %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Inicjalizacja grafiki nie powiodła się.

Kliknij Pomoc &gt; Wyślij zgłoszenie do pomocy technicznej, aby się z nami skontaktować.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Kanał lewy</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Kanał prawy</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanał %1</translation>
    </message>
</context>
</TS>
