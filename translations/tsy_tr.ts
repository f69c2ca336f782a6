<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Geliştirenler</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Konsept ve Tasarım</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Çeviriler</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Yazılım Geliştirme &amp;amp; Test</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Kütüphaneler ve Modüller</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Lisans koşulları</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Lisans koşullarımızı görüntüleyin</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Üçüncü taraf lisansları</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Üçüncü taraf yazılımların lisans metinlerini açın</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Saydamlık: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Frekans Çözünürlüğü = Analizör Doğruluğu&lt;/b&gt;&lt;br/&gt;Analizörün ayırt edebildiği en küçük Hz farkı.&lt;br/&gt;&lt;b&gt;Dikkat:&lt;/b&gt; Daha ince çözünürlük daha fazla işlem gücü gerektirir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Spektrum Frekans Çözünürlüğü&lt;/b&gt;&lt;br/&gt;Spektrum, hassas ölçümler için az ek maliyetle spektrogramdan daha ince bir frekans çözünürlüğü kullanabilir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Zaman Penceresi Biçimi&lt;/b&gt;&lt;br/&gt;Spektrum zaman penceresinin nasıl girileceği: saniyedeki güncelleme sayısı, milisaniye veya seçili frekans çözünürlüğü için en uzun süre olarak.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Spektrum Zaman Penceresi Değeri&lt;/b&gt;&lt;br/&gt;Her spektrumun hesaplandığı zaman penceresi. Saniyede daha fazla güncelleme daha ince zaman, ancak daha kaba frekans çözünürlüğü verir.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Spektrogram ve spektrum için aynı zaman penceresini kullan. Spektrum penceresini ayrı ayarlamak için işareti kaldırın.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Frekans sızıntısını azaltmak için her arabelleğe uygulanır.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Spektrum Ortalama Süresi&lt;/b&gt;&lt;br/&gt;Kayıt ve oynatma sırasında titremeyi azaltmak için spektrumun ortalaması bu kayan zaman penceresi üzerinden alınır. Kısa süreler daha hızlı tepki verir, uzun süreler daha kararlıdır.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Uzun Süreli Ortalama Spektrum Örtüşmesi&lt;/b&gt;&lt;br/&gt;Seçili zaman aralığının ortalama spektrumunun hesaplandığı saniye başına spektrum sayısı.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Perde Algılama Zaman Penceresi&lt;/b&gt;&lt;br/&gt;Örnek cinsinden pencere uzunluğu ve algılanabilen en düşük perde. Uzun pencereler daha pes perdeleri algılar ama daha yavaş tepki verir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;En Düşük Frekans&lt;/b&gt;&lt;br/&gt;Perde algılama bu değerin altındaki frekansları yok sayar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;En Yüksek Frekans&lt;/b&gt;&lt;br/&gt;Perde algılama bu değerin üstündeki frekansları yok sayar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;En Düşük Netlik Eşiği&lt;/b&gt;&lt;br/&gt;Algılanan perdeyi yalnızca bu netliğin üzerinde kabul et. Yüksek değerler daha az ama daha güvenilir sonuç verir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;En Düşük Yoğunluk Eşiği&lt;/b&gt;&lt;br/&gt;Zayıf sinyalleri ve arka plan gürültüsünü yok saymak için perdeyi yalnızca dB cinsinden bu seviyenin üzerinde algıla.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Harmonik Temeli Tercih Et&lt;/b&gt;&lt;br/&gt;Harmonik seslerin en güçlü harmoniği yerine temel frekansını algıla.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Profili Yönet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Profil Seçimi&lt;/b&gt;&lt;br/&gt;Şarkı söyleme, konuşma veya harmonik olmayan çalgılar gibi bir amaç için ayarlar içeren hazır veya kullanıcı tanımlı profiller.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Profilleri Yönet&lt;/b&gt;&lt;br/&gt;Kullanıcı tanımlı profilleri yeniden yükleyin, kaydedin, yeniden adlandırın veya silin.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Saniyedeki Güncelleme</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisaniye</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>En Yüksek Frekans Çözünürlüğü</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analizör Ayarları</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Spektral Analiz</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(dönüşüm başına 8192 nokta)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Spektrogram Çözünürlüğü:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Spektrum Çözünürlüğü:</translation>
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
        <translation>FFT Zaman Penceresi:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Zaman pencerelerini bağla</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Güncelleme / saniye (83 ms, 3680 örnek)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT Pencere Fonksiyonu:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>LTAS Örtüşmesi:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Spektrum Ortalaması:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Perde Algılama</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>güncelleme / saniye</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Perde Algılama Zaman Penceresi:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Algılanacak frekans aralığı:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ile</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>En Düşük Netlik:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>En Düşük Yoğunluk:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Harmonik temeli tercih et</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Uzun Süreli Görünüm&lt;/b&gt;&lt;br/&gt;Uzun Süreli Görünümü göster: spektrogram ve perde.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Spektrogram, frekans yoğunluklarının zaman içinde nasıl değiştiğini gösterir.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Temel perdeyi spektrogramda göster.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Zaman içindeki ortalama temel frekansı göster.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Spektral tepeleri spektrogramda göster.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Klavyeyi spektrogramın yanında göster.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Porteyi spektrogramın yanında göster.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Spektrogramda frekans ekseni dikey, zaman ekseni yatay.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Spektrogramda frekans ekseni yatay, zaman ekseni dikey.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Kısa Süreli Görünüm&lt;/b&gt;&lt;br/&gt;Kısa Süreli Görünümü göster: spektrum, ortalama spektrum ve perde.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Spektrum, geçerli zaman konumundaki her frekansın yoğunluğunu gösterir.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Geçerli temel perdeyi spektrumun üzerinde göster.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Filtrelenmemiş spektrumu filtrelenmiş olanın arkasında göster.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Ses Üretecinin rezonans eğrisini spektrumda göster.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Seçimin ve işaretli işaretçilerin ortalama spektrumunu göster.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Klavyeyi spektrumun yanında göster.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Porteyi spektrumun yanında göster.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Spektrumda frekans ekseni dikey, yoğunluk ekseni yatay.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Spektrumda frekans ekseni yatay, yoğunluk ekseni dikey.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Yatay spektrumu spektrogramın yanında değil altında göster.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Yumuşatılmış kısa süreli spektrumu göster.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Seçimin ve işaretli işaretçilerin ortalama spektrumlarını yumuşat.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Yumuşatma için eğrinin ortalamasının alındığı yarıçap.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Temel frekansın yüzdesi olarak yumuşatma yarıçapı.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Perdeden bağımsız, Hz cinsinden yumuşatma yarıçapı.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Spektrumu yoğunlukla birlikte solan bir degradeyle doldur.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Spektrumu en yüksek noktası 0 dB olacak şekilde ölçekle.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Geçerli perdenin nota adını Kısa Süreli Görünümde göster.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Geçerli perdenin frekansını Kısa Süreli Görünümde göster.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Geçerli perdenin yoğunluğunu Kısa Süreli Görünümde göster.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>İmleçteki notayı klavyede ve portede vurgula.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Algılanan her harmoniği spektrumda numarasıyla (H1, H2 vb.) etiketle.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Uzun Süreli Görünüm</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Perde</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Ortalama Perde</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Tepeler</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Üreteç Rezonansları</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>boşluk</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Kısa Süreli Görünüm</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Filtrelenmemiş Spektrum</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Ortalama Spektrumlar</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Spektrogramın Altında</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Yumuşatılmış Eğriler</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Kısa Süreli Spektrum</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Göreli (perdenin %&apos;si)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Mutlak (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Yarıçap:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Spektrum Türü</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Degrade dolgu kullan</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Spektrumu Normalleştir</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Perde ve İmleç Metni</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nota adı</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Geçerli notayı vurgula</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Harmonikleri etiketle</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Yalnızca kontur</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Kontur ve Tek Renk Dolgu</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Yığılmış Dolgu</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Tepe Dolgusu</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Analizör Görünümü</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustik</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Dalga Biçimi</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Tepeler</translation>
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
        <translation>Dosyayı düzenle</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - sıkıştırmasız</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - kayıpsız</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - kayıplı</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - kayıplı</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - kayıplı</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - kayıpsız</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - kayıplı</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Bit derinliği:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Dışa aktarılan örneklerin bit derinliği. Yüksek olan daha hassastır.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bit kayan nokta</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>MP3 kodlama kalitesi. Daha yüksek bit hızı / daha düşük V numarası daha iyi kalite ve daha büyük dosya demektir.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, en iyi VBR)</translation>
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
        <translation>Bit hızı:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Hedef ses bit hızı. Yüksek olan daha iyi kalite ve daha büyük dosya demektir.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Sıkıştırma:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>FLAC sıkıştırma düzeyi: yüksek olan daha küçük ama daha yavaştır. Kalite her zaman kayıpsızdır.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - en hızlı</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - varsayılan</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - en küçük</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>%1 çevrimiçi yardımı şu anda kullanılamıyor.&lt;br&gt;&lt;br&gt;Kılavuzun PDF sürümü için bkz. </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Lütfen eski %1 sürümünü Çöp Kutusu&apos;na sürükleyin.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Pozlama</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Odak / Yakınlaştırma</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Beyaz dengesi</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Pozlama süresi</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Otomatik pozlama</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Otomatik beyaz dengesi</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Keskinlik</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Arka ışık telafisi</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Şebeke frekansı</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamera Ayarları</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Bu kamera ayarlanabilir hiçbir ayar sunmuyor.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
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
        <translation>%1 sn</translation>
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
        <translation>H.264 (her yerde oynatılır)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (daha küçük dosyalar)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Üret</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Saat Kayması Referansı Üret</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Aynı olayı kaydeden cihazlar arasındaki saat kaymasını ölçmek için bir referans kayıt. Her saniyenin kendi perdesi vardır ve kadran tam kareyi gösterir.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Kaydın uzunluğu. Bir değer seçin veya yazın; kesirli değerlere izin verilir.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Yalnızca tık izini üretmek için işareti kaldırın.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Çözünürlük:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Kare boyutu; düzen yüksekliğe göre ölçeklenir.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Kare Hızı:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Saniyedeki kare sayısı; kadranda her kare için bir çizgi vardır. Ölçtüğünüz kamerayla eşleştirin. Yayın hızları listededir.</translation>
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
        <translation>H.264 her yerde oynatılır. H.265 dosyaları yaklaşık yarı boyuttadır ancak Windows&apos;ta HEVC uzantıları gerektirir; H.265 kodlayıcı yoksa H.264 kullanılır.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Klipte 0. karenin başladığı yer; öncesini sabit bir kart doldurur. A/V kayması = ses başlangıcı eksi video başlangıcı.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Sessiz bir klip için işareti kaldırın.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>İzde 0. saniye işaretinin başladığı yer; öncesini sessizlik doldurur. A/V kayması = ses başlangıcı eksi video başlangıcı.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Video Dosyası:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Ses Dosyası:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Tahmin</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Kare:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dosya Boyutu:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Üretim Süresi:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation>+ %1 giriş</translation>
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
        <translation>Bir referans makine için kaba tahminler. Dosya genellikle tahminden küçüktür.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>Tık izi 48 kHz kayan noktalı mono .wav olarak kaydedilir; klipte kayıpsız bir kopyası bulunur.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>Tık izi 48 kHz kayan noktalı mono .wav olarak kaydedilir.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Çıktı klasörü</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Bu dosyanın üretilmesinin yaklaşık %1 süreceği tahmin ediliyor ve duraklatılamaz.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Şimdi başlatılsın mı?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>Video üreteci bu derlemede mevcut değil.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Dosya üretilemedi. Ayrıntılar için günlük dosyasına bakın.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Renk Ayarla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Düzenlemek için tıklayın</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Geçerli genişlik</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>%1 düzenlemek için tıklayın</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>%1 için renk seçin</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Renk Haritası Düzenleyici</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Seçili Renk Haritası</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Geçerli renk haritasını seçin.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Geçerli renk haritasını yeni bir adla kaydedin.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Geçerli renk haritasını silin.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Yanlışlıkla değiştirilmesini veya silinmesini önlemek için geçerli renk profilini salt okunur yapın.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Bağlı Arayüz Renkleri</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Görüntülenen Dinamik Aralık</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Gürültü Tabanı:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Yükseklik Gölgelendirmesi</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Gölgeli kabartma kullan</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Kontrol Noktaları</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Eşit Aralıkla</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Sırayı Ters Çevir</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Enterpolasyon:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Üret</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Fonksiyon kullan:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Kaydırma:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Doğrusal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Yumuşak</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Dinamik Aralık Üstü (Parlaklık)&lt;/b&gt;&lt;br/&gt;Bu değerin üzerindeki yoğunluklar tam parlaklıkta gösterilir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Görüntülenen Dinamik Aralık (Kontrast)&lt;/b&gt;&lt;br/&gt;Geniş bir aralık yüksek ve alçak kısımları birlikte gösterir; dar bir aralık yalnızca yüksek kısımları daha fazla kontrastla gösterir.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Spektrum Gürültü Tabanı&lt;/b&gt;&lt;br/&gt;Gürültü tabanının görünür kalması için spektrumu dinamik aralığın altına bu kadar dB uzatır. Spektrogram ve normalleştirilmiş spektrum etkilenmez.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Spektrogramı, yoğunluğu yükseklik olarak kullanan bir kabartma haritası gibi gölgelendir.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Kontrol noktalarını renk haritası boyunca eşit aralıkla yerleştir.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Kontrol noktalarının sırasını ters çevirmek için tıklayın.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Renklerin kontrol noktaları arasında nasıl karıştığı: Yok (keskin kenarlar), Doğrusal veya Yumuşak (kübik).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Renk haritasını kontrol noktaları yerine bir fonksiyondan üret.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Renk haritasını üreten fonksiyon.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Üreteç fonksiyonuna uygulanan gama üssü. 1&apos;in altındaki değerler renk haritasını aydınlatır, 1&apos;in üstündekiler koyulaştırır.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Üreteç fonksiyonunun faz kayması. Renk haritasını renk döngüsü boyunca kaydırır.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Üreteç fonksiyonunun kapsadığı aralık. Negatif değerler renk sırasını ters çevirir.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Oynatma Konumu Çizgisi</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Zaman İmleci Çizgisi</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Seçim Çizgisi</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Boş Arka Plan</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Seçili Arka Plan</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Arka Plan Çizgisi</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Spektrum Çizgisi</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Spektrum Dolgusu</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Filtrelenmemiş Spektrum Çizgisi</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Ortalama Spektrum Çizgisi</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Perde Çizgisi</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Perde Metni</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Referans Perde Çizgisi</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Yoğunluk Çizgisi</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Ortalama Perde Çizgisi</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Tepe Çizgisi</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Rezonans Eğrisi Çizgisi</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Yumuşatılmış Eğri Çizgisi</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Osilogram Çizgisi</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Sessize Alınmış Osilogram Çizgisi</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Zaman Çizelgesi Min Maks</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>Zaman Çizelgesi RMS</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Dalga Biçimi Min Maks</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>Dalga Biçimi RMS</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Zaman Çizelgesi Arka Planı</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Dalga Biçimi Arka Planı</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Porte Arka Planı</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Porte Yazı Tipi</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Porte Yazı Tipi 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Nota Kaydırıcıları</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Etiket Arka Planı</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Temel Etiket Arka Planı</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Etiket Metni</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Normal Çizgi</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Oktav Çizgisi</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Eşleşme Çizgisi</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Boyut Tutamacı Dolgusu</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Etkin Tutamaç Dolgusu</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Boyut Tutamacı Çerçevesi</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Nota Sınırı</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Vurgulanan Nota Sınırı</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Cetvel Çizgisi</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Rezonans Çizgisi</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Frekans Filtresi Çerçeve Çizgisi</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Devre Dışı Frekans Filtresi</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Dosya İşaretçisi Metni</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Otomatik İşaretçi</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Otomatik İşaretçi Kenar Çizgisi</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Nokta İşaretçisi</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Nokta İşaretçisi Kenar Çizgisi</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Aralık İşaretçisi</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Aralık İşaretçisi Kenar Çizgisi</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Seçili İşaretçi Kenar Çizgisi</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>İşaretçi Görünümü Grup Metni</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>İşaretçi Görünümü Grup Metni (Koyu Mod)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Ölçek Arka Planı</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Seçili Ölçek Arka Planı</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Ölçek Yazı Tipi</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Ölçek Çentikleri</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Ölçek Orta Çizgisi</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Zaman Aralığı Kaydırıcısı</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Pencere Ayırıcı</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Ünlü Grafiği Arka Planı</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Ünlü Grafiği Geçersiz Arka Planı</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Ünlü Arka Planı</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>İmleç Çizgisi</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Beyaz Tuşlar</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Siyah Tuşlar</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Tuş Metni</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Vibrato Hızı Çizgisi</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Vibrato Genliği Çizgisi</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Kısa Süreli Ses EGG Arka Planı</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>EGG ve Ses Çizgisi</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Türev Çizgisi</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>dEGG Minimum Çizgisi</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>dEGG Maksimum Çizgisi</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Ölçüm Çizgisi</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Ölçüt Seviyesi Çizgisi</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>CQ Geçmişi Çizgisi</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>dEGG Minimum Geçmişi Çizgisi</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>dEGG Maksimum Geçmişi Çizgisi</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analizör Görünümü</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Monoyu Stereoya Birleştir</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Bir stereo dosyada birleştirilecek iki mono dosya seçin:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Sol Kanal:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Sağ Kanal:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Lütfen aynı örnekleme hızına sahip dosyalar seçin.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>İç ve dış uç</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Tek frekans</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Periyot artı oktav</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Üst ton</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Özel Renk</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Başlangıç renginden bitiş rengine</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Saydam</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Aralık türü</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>İz Sayısı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>İz</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Renk Türü</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Başlangıç Rengi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Bitiş Rengi</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Dış Uç</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>İç Uç</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>İç Başlangıç</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Dış Başlangıç</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Temel Frekans Aralıkları</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Bu kategoriyi portedeki listeden gizlemek için &quot;Listede göster&quot; işaretini kaldırın.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Yeniden Adlandır / Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Listede göster</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Yazı Tipleri ve Renkler</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Yeniden Adlandır / Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Yazı Tipleri ve Renkler</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Klavye Kısayolu</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Tuş Ekle</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Tuşu Temizle</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Gelişmiş Ayarlar</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Çok Küçük</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Çok Büyük</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Kullanıcı Arayüzü</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Sistemi İzle</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Dosyaları son zaman aralığında yeniden aç</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>İşaretsiz: dosyalar başlangıç zaman aralığında açılır. Video yakınlaştırma ve kaydırma her zaman hatırlanır.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Önbellek Klasörü</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Komut seçin</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Önbellek Klasörünü Temizle</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder&apos;da Göster</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Günlük Düzeyi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Hatalar</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>İletiler</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Hata ayıklama + Grafik</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Hata ayıklama + Ses</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Hata ayıklama + Hareketler</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Hata ayıklama + Her şey</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Kodlayıcılar</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Varsayılan Dosya Türü</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3 Sıkıştırma Kalitesi</translation>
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
        <translation>Tüm ikincil zaman ölçeklerini göster (Dalga Biçimi, EGG, Vibrato için)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Spektrogram Kaydırma Modu</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Kaydırma</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Sayfalama</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Spektrogram Yönü Düğmelerini Göster</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Araç çubukları serbest bırakılabilir</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Araç Çubuğu Simge Boyutu</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Bağlam menüsü başlıklarını göster</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>Önbellek klasörü boşaltıldı (kullanımdaki bazı dosyalar kalmış olabilir).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Önbellek Klasörü (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Kaydı bu kadar saniye sonra temizle</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Kaydedilmemiş dosyaları onay almadan kapat</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Web Bağlantılarını Aç</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Web bağlantısı iletişim kutusu açılınca bağlantıyı otomatik yapıştır</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Dosya Dışa Aktarma</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Dışa aktarılan dosyaları Finder&apos;da göster</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Dışa aktarılan görüntü, video ve verilerin yanına bir dışa aktarma profili (.tqshot) kaydet (deneysel)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Ünlü Grafiği Araç Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Harmonik Matrisi Göster</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Harmonik Ünlüleri Göster</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>f1/f2 için nota adlarını göster</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Ölçek Modu</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>doğrusal</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logaritmik</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>En boy oranını kilitle</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Ünlüleri Çal</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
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
        <translation>Ses Arka Ucu</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Uygulama başına ses kaynaklarını listele</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Kayıt ve oynatma sırasında uykuyu devre dışı bırak</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Frekans Filtreleri</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Filtre Boyutu</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Örnekleme Hızı</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Kayıt sırasında video görünümünü göster</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Donanımsal video kod çözme kullan</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Önbellekteki kareleri film şeritlerinde vurgula</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Video kod çözücünün adım adım ilerleme için bellekte tuttuğu kareler video film şeritlerinde yeşil çizilir.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>Aktarım</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtreler / Cetveller</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Kaydırıcılar</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Ünlü Grafiği</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Araç Çubuklarını Özelleştir</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Kullanılabilir Öğeler:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Geçerli Araç Çubuğu:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Öğeleri buradan geçerli araç çubuğuna sürükleyin.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Öğeleri buraya bırakın veya fareyle yeniden düzenleyin.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Satırlar:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Araç çubukları serbest bırakılabilir</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Araç çubukları ana pencereden ayrılabilir veya diğer kenarlarına yerleştirilebilir.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Simge Boyutu:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Araç Çubuğu Denetimleri</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Satır %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>%1 MIDI dosyası yazılamadı</translation>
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
        <translation>örnek</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>İz Kaymalarını Ayarla</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Taşınacak akışları işaretleyin. Düzenlemek için bir Başlangıç değerine tıklayın.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Her Akışı Sıfırdan Başlat</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>İşaretli olsun olmasın her akış için içe aktarmadakiler dahil tüm hizalamayı geri al.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Ses İzlerini Otomatik Hizala</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Birinci ses izini, İkinci Ses İzi Ekle&apos;nin yaptığı gibi çapraz korelasyonla ikinciye hizala. İki ses izi gerekir.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Taşıma Miktarı</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>İşaretli akışların ne kadar taşınacağı.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Miktarın birimi. Değiştirmek miktarı dönüştürür.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Daha Erken</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>İşaretli akışları zaman çizelgesinde daha erkene taşı.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha Geç</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>İşaretli akışları zaman çizelgesinde daha geçe taşı.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Mikrofon Uzaklığı</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Ses Kaynağından Uzaklık:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>Mikrofonun kaydettiği kaynaktan ne kadar uzakta durduğu.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Bu Gecikme Kadar Erkene Taşı</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>İşaretli akışları sesin bu mesafeyi katetmesi için geçen süre kadar erkene taşı.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Bu akışın zaman çizelgesinde başladığı yer, Taşıma Miktarı biriminde. Negatif değerler başlangıcını keser. Düzenlemek için tıklayın.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>video karesi</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Açık dosya yok.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Taşımak için en az bir akış işaretleyin.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Tüm akışlar işaretli, bu yüzden onlara göre taşınacak bir şey kalmadı.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Kayma ayarlanamadı. Ayrıntılar için günlüğe bakın.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>Otomatik hizalama iptal edildi. Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Otomatik hizalandı: %1 artık %2 ms %3 başlıyor. Güven %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>daha geç</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>daha erken</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Ses izleri zaten hizalı.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>İki ses izi korelasyon göstermiyor. Hiçbir şey değişmedi.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG Geçmişi</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG Wavegram</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG Wavegram</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Temas Oranı (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Kapanma / dEGG Maks</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Açılma / dEGG Min</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini Kısa Süreli EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Kısa Süreli Ses / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Ses Türevi</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elektroglottograf (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>EGG Türevi (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>İmleç Çizgisi</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG üstte</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Ses Gecikmesi:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Gösterilen Periyotlar:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinyal</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Görüntülenen Polariteyi Ters Çevir:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Yumuşatma Yarıçapı:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Temas Oranının Belirlenmesi</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>dEGG tepelerini kullan</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Ölçüt Seviyesi:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramlar</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>EGG Wavegram Renk Haritası:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>dEGG Wavegram Renk Haritası:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;EGG Geçmişi&lt;/b&gt;&lt;br/&gt;EGG Geçmişini göster: zaman içinde Temas Oranı ve Wavegram.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>EGG sinyalini Wavegram olarak göster.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>dEGG sinyalini Wavegram olarak göster.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Temas Oranını zaman içinde göster.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Tepe kapanma hızlarını zaman içinde göster.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Tepe açılma hızlarını zaman içinde göster.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>EGG Geçmişinin Wavegramlarının yanında küçük bir Kısa Süreli EGG görünümü göster.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Kısa Süreli Ses / EGG&lt;/b&gt;&lt;br/&gt;Ses ve EGG sinyallerinin Kısa Süreli Görünümünü göster.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Ses dalga biçimini göster.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Ses dalga biçiminin türevini göster.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>EGG sinyalini göster.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>EGG sinyalinin türevini (dEGG) göster.</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Kısa Süreli Görünümde EGG sinyalini ses dalga biçiminin üzerine çiz.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>EGG ile mikrofon arasındaki gecikmeyi telafi eden ses kayması.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Kısa Süreli Görünümün kaç periyot gösterdiği. Görünümde kaydırmak veya kıstırmak da bunu değiştirir.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Kısa Süreli Görünümde ses dalga biçiminin görüntülenen polaritesini ters çevir.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Kısa Süreli Görünümde EGG sinyalinin görüntülenen polaritesini ters çevir.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Türevler hesaplanmadan önce EGG sinyaline uygulanan yumuşatma, döngü uzunluğunun yüzdesi olarak.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Glottal kapanma ve açılmayı Ölçüt Seviyesi yerine dEGG tepelerinden bul.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Ölçüt Seviyesi&lt;/b&gt;&lt;br/&gt;EGG sinyali bu seviyenin üstünde kapalı, altında açık sayılır.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Yumuşatma Yarıçapını ve Temas Oranının Belirlenmesini varsayılanlara sıfırla.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>ses</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Şimdi Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Sesi Dışa Aktar</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Çıktı Ses Dosyası</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Düzenlenmiş dosya (kaydedildiği gibi)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Düzenlenmiş kaydı tam olarak Kaydet komutunun yazdığı gibi dışa aktar: orijinal hız, oynatma filtresi yok.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Duyduğunuz (çalındığı gibi)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Sesi duyduğunuz gibi, geçerli oynatma hızı ve filtrelerle dışa aktar.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>Dışa aktarılacak ses dosyası biçimi.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Sıkıştırma:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Sesi şimdi dışa aktar.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Lütfen ses dışa aktarmak için bir klasör belirtin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; bu oturumda açık ve &quot;Duyduğunuz&quot; dışa aktarmasıyla değiştirilemez.
Farklı bir dosya adı seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; bu oturumda açık ve kısmi bir dışa aktarmayla değiştirilemez.
Farklı bir dosya adı seçin.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Dışa aktarılacak açık kayıt yok.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Ses dışa aktarılırken bir hata oluştu: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>İletişim kutusunu açık tut</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Yeniden dışa aktarabilmek için bu iletişim kutusunu dışa aktarmadan sonra açık tut.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Klavye Kısayoluyla Dışa Aktar (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Klavye Kısayolu Ayarlanmadı</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Çıktı Klasörü:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Dışa Aktarma Hatası</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Dışa Aktarmayı Onayla</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; dosyası zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Dışa aktarılan dosyanın (%1) kaydedileceği klasör.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Çıktı klasörüne gözat.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Geçerli kaydın konumunu kullan</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Dosyayı (%1) geçerli kayıtla aynı klasöre kaydet.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Dışa aktarınca klasörü aç</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Dışa aktarmadan sonra çıktı klasörünü aç.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Dışa aktarılan dosyanın (%1) adı.</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Çıktı dosyasının adını ve konumunu seçmek için gözat.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Geçerli kaydın adını kullan</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Dışa aktarılan dosya (%1) için geçerli kaydın adını kullan.</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Geçersiz Konum</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Geçersiz hedef klasör. Lütfen Belgeler&apos;de veya başka bir konumda bir klasör seçin.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>Çıktı klasörü oluşturulamıyor veya yazılabilir değil:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Geçersiz Dosya Adı</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>Dosya adı &quot;/&quot;, &quot;\&quot; içeremez veya bir klasörü (&quot;.&quot;, &quot;..&quot;) belirtemez.</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Lütfen bir dosya adı belirtin.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Klasör Seç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Lütfen Belgeler klasörünüz gibi başka bir konum seçin.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(kaynak video yok)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (kaynak %2, %3x hız)</translation>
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
        <translation>Klavye Kısayoluyla Dışa Aktar</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Ayarlar kaydedildi. Görüntü yakalamak için istediğiniz zaman %1 tuşuna basın.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Yakalamaya fare imlecini dahil et</translation>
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
        <translation>görüntü</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>İşaretle:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Görüntü Boyutu:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Çıktı Klasörü:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Görüntüyü Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Dışa Aktarma Alanı</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Tüm pencere</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Tüm uygulama penceresini dışa aktar.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Menüyle</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Menü çubuğunu dışa aktarmaya dahil et.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Seçili görünümler:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Yalnızca aşağıdaki listede seçili görünümleri dışa aktar.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Dışa aktarmaya dahil edilecek görünümleri seçin.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tümü</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Tüm görünümleri seç.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Tüm görünümlerin seçimini kaldır.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Dışa aktarılacak alanın piksel cinsinden boyutu.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Boyut Ayarla…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Pencereyi veya seçili görünümleri tam bir piksel boyutuna getir.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Geçerli kaydın konumunu kullan</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Dışa aktarınca klasörü aç</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Geçerli kaydın adını kullan</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Dışa Aktarılan Zaman Aralığı</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Seçili aralık:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Görünür aralık:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Tüm kayıt:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Kaynakla aynı:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Özel kare hızı:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video Ayarları</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Dışa aktarılan görüntünün dosya türü. PNG her pikseli tam korur; JPEG ve WebP dosyaları daha küçüktür.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Sıkıştırma kalitesi. Yüksek olan daha büyük ama daha keskindir.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Videoyu şimdi dışa aktar.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Görüntüyü şimdi dışa aktar.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Bu iletişim kutusunu açmadan görüntü dışa aktaran bir klavye kısayolu ayarlayın.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Görünümü Video Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Videoyu Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Şimdi Dışa Aktar</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Çıktı Video Dosyası</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Çıktı Görüntü Dosyası</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 Video (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Görüntü dışa aktarma için klavye kısayolu ayarlanmadı.
Ayarlar &gt; Klavye Kısayolları &gt; %1 altında bir tane ayarlayın.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Lütfen görüntü dışa aktarmak için bir klasör belirtin.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Lütfen dışa aktarılacak bir pencere alanı seçin.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG Görüntüsü</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG Görüntüsü</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>WebP Görüntüsü</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI Dosyasını Dışa Aktar</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI Dışa Aktarma:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Yalnızca temel perde</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Temel ve üst tonlar</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Perdeyi en yakın piyano notasına ayarla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI Dosyaları (*.mid);;Tüm Dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>MP3 Dışa Aktarma Seçenekleri</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Bit hızı (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Ortalama bit hızı. Yüksek olan daha iyi kalite ve daha büyük dosya demektir.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>%1 ekran görüntüsü</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Ekran Görüntüsü Profilini Aç</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>%1 dosyası ekran görüntüsü profili olarak açılamadı.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>%1 ekran görüntüsü profili uygulandı, ancak görüntü kaydedildiği görüntüden farklı olabilir:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Dışa Aktarma Profili</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Dışa Aktarılan Zaman Aralığı</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Seçili aralık:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Görünür aralık:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Tüm kayıt:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Kodlayıcı kalite ön ayarı. Yüksek olan daha büyük ama daha iyi görünür.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Şimdi Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Videoyu Dışa Aktar</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Çıktı Video Dosyası</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Düzenlenmiş dosya (kaydedildiği gibi)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Düzenlenmiş videoyu tam kaydedildiği gibi dışa aktar: orijinal hız, oynatma filtresi yok.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Duyduğunuz (çalındığı gibi)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Duyduğunuz gibi, geçerli oynatma hızı ve filtrelerle dışa aktar. Görüntü eşzamanlı kalır.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video Ayarları</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Çözünürlük:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Çıktı çözünürlüğü. Ön ayarlar kaynağın en boy oranını koruyarak hedef yüksekliğe ölçekler.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Özel Boyut:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Özel çıktı boyutu. En boy oranı kaynaktan farklı olan bir boyuta siyah şeritler eklenir, asla esnetilmez.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Genişlik ve yüksekliği değiştir (dikey video için)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare Hızı</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Kaynakla aynı:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Kaynak videonun kendi kare hızını koru.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Özel kare hızı:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Çıktı kare hızı. Bir ön ayar seçin veya 29,97 gibi kesirli hızlar dahil bir değer yazın.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Ses izini dahil et</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Düzenlenmiş sesi dışa aktarılan videoya ekle.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Eklenen iz için ses kodeği: AAC (kayıplı, daha küçük dosya) veya ALAC (kayıpsız, daha büyük dosya).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bit hızı:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Eklenen AAC ses izi için bit hızı (kayıpsız ALAC için kullanılmaz).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Videoyu şimdi dışa aktar.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Bu iletişim kutusu için çevrimiçi kılavuzu aç.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Kaynakla aynı</translation>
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
        <translation>Özel…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (kayıplı)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (kayıpsız)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Lütfen video dışa aktarmak için bir klasör belirtin.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Dışa aktarılacak açık kayıt yok.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Bu oturumda dışa aktarılacak video yok.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Video dışa aktarılırken bir hata oluştu: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Çok yüksek</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Aygıt üzerinde boş yer yok</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya çok büyük</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Erişim engellendi</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk kotası aşıldı</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da dizin yok</translation>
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
        <translation>%1 dosyasının kendisinden değil, çözülmüş sesten dönüştürülüyor.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Biçimi Dönüştür</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Geçerli:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Şuna değiştir:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Örnekleme Hızı:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Bit Derinliği:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Kanal Biçimi:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>değişiklik yok</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Örnekleme Hızı</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bit Derinliği</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Yeni bir belgeye dönüştür:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>ikinci ses izi</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>düzenleme geçmişi</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Yalnızca ses - şunlar aktarılmaz: %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>nota kaydırıcıları</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>%1 dosyası açıldıktan sonra başka bir program tarafından değiştirildi. Sesi artık açıldığı gibi okunamıyor; belge bu dosyayı okuduğu sürece kaydedilmez.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Web bağlantısını aç</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Video üretiliyor</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>İkinci ses izi ekleniyor</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Ses izleri otomatik hizalanıyor</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Veriler dışa aktarılıyor</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i saniye</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i dakika</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(%1 kaldı)</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 sn</translation>
    </message>
    <message>
        <source>Reading audio tracks</source>
        <translation>Ses izleri okunuyor</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Ses izleri hizalanıyor</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bant Genişliği</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Yoğunluk</translation>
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
        <translation>Filtre Parametreleri</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Bant Genişliklerini Sıfırla</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Kazançları Sıfırla</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Kaydırıcı Etiketleri</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Ölçekler</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>İşaretçiler</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Metin Gösterimi</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Harmonikleri Etiketle</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Ünlü Grafiği</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Harmonik Ünlüler</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>İstatistik Paneli</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG Gösterimi</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zaman ekseni yakınlaştırılıyor</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Frekans ekseni yakınlaştırılıyor</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Yoğunluk aralığı yakınlaştırılıyor</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Genlik aralığı yakınlaştırılıyor</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Vibrato hızı aralığı yakınlaştırılıyor</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Vibrato genliği aralığı yakınlaştırılıyor</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Video yakınlaştırılıyor</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Gösterilen periyot sayısı değiştiriliyor</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Zamanda kaydırılıyor</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Frekans aralığı taşınıyor</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Yoğunluk aralığı taşınıyor</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Genlik aralığı taşınıyor</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Vibrato hızı aralığı taşınıyor</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Vibrato genliği aralığı taşınıyor</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Video görüntüsü taşınıyor</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Bu hareketin burada etkisi yok</translation>
    </message>
    <message>
        <source>time</source>
        <translation>zaman</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frekans</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>yoğunluk</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Yatay kaydırma</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Dikey kaydırma</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>İki parmakla kaydırma</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Yatay kıstırma</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Dikey kıstırma</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Çapraz kıstırma</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Kıstırma</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Burada yalnızca yatay kaydırma çalışır</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Burada yalnızca yatay kıstırma çalışır</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Burada yalnızca dikey kaydırma çalışır</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Burada yalnızca dikey kıstırma çalışır</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>%1 ve %2 yakınlaştırılıyor</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sıkıştırmasız (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - kayıpsız sıkıştırma (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - kayıplı sıkıştırma (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - kayıplı sıkıştırma (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Proje kaydedilirken bir hata oluştu: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Kaydetme Hatası</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Dosya kaydedilirken bir hata oluştu: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Cetveller</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Ortalama Spektrum</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses Düzeyi</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Görüntü Dışa Aktarma Klavye Kısayolu</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>HATA: %1 dosyası yazılamadı (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>HATA: %1 dosyası yazmak için açılamadı.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Ünlüleri düzenlemeyi bitir</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Ünlü Grafiği ses düzeyi</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ses Düzeyi:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Karakterleri fareyle taşıyın.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Ünlü Grafiği</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - kayıpsız</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - kayıplı</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - kayıplı</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Sessizlik Ekle</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Video İndiriciyi Etkinleştir</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Bu koşulları anlıyor ve kabul ediyorum</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Medya içeriği için web bağlantıları açtığınızda %3, %1 tarafından geliştirilen harici bir komut satırı programı olan **YT-DLP**&apos;yi otomatik olarak kurar ve çalıştırır. Bu araç [desteklenen sitelerden]%2 ses ve video dosyaları indirmeyi sağlar.

Wendo Software&apos;in yt-dlp ile hiçbir bağlantısı yoktur ve kullanılabilirliği, işlevselliği, güvenliği veya emniyeti hakkında hiçbir iddia ya da garanti vermez. **Korumanız için** yt-dlp, sistem erişimi kısıtlı, yalıtılmış bir ortamda (sandbox) çalışır.

**Devam ederek şunları kabul etmiş olursunuz:**

* Bu programı, bilgisayar hasarı, veri kaybı veya güvenlik ihlali olası riskleri dahil ancak bunlarla sınırlı olmamak üzere kendi sorumluluğunuzda kullanırsınız.

* Bazı video barındırma siteleri hizmet koşullarında içerik indirmeyi yasaklayabilir. Bu koşulları kontrol etmek ve bunlara uymak ile yetki alanınızdaki tüm geçerli yasalara uymak tamamen sizin sorumluluğunuzdadır.

* Wendo Software, yt-dlp veya indirilen içeriği kullanmanızdan doğan hiçbir doğrudan, dolaylı, arızi, özel veya sonuç olarak ortaya çıkan zarardan sorumlu tutulamaz.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Sorumluluk Reddi</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanca</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Sistem dilini kullan</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>&quot;%1&quot; için giriş ses düzeyi: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Giriş Aygıtı</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Seviye Ölçeri Yeniden Başlat</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Çizgi Özellikleri - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Renk Seç…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Çizgi Genişliği:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Çizgi genişliğini piksel olarak ayarla</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Varsayılana Sıfırla</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>%1 için Renk Seç</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>İkinci Ses İzi Ekle</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Ses Dosyaları (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Bu oturumda zaten ikinci bir ses izi var:

    %1

%2 eklemek onu hizalamasıyla birlikte değiştirir. Yalnızca Geri Al onu geri getirebilir.

İkinci iz değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>Hizalama iptal edildi. İz eklendi ve zaman çizelgesinin başında başlıyor; yeniden hizalayın veya kaldırmak için Geri Al&apos;ı kullanın.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>İz otomatik olarak hizalanamadı: iki kayıt korelasyon göstermiyor. Zaman çizelgesinin başına eklendi. Kaldırmak için Geri Al&apos;ı kullanın.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Seçilen ses dosyası okunamadı:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Diğer sekmeleri kapat</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder&apos;da Göster</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Yetersiz Bellek</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Yetersiz bellek</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Açma Hatası</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Dosya açılamadı: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect Projesi (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Ekran Görüntüsü Profili (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Ses veya Video Dosyası Aç</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Proje Aç</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Bu bir Tonaspect projesi değil (project.xml yok):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Değişiklikler Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>%1 üzerinde yapılan değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>Beklenmedik şekilde sona eren bir oturumun dosyaları yeniden açılmadı. Kaydedilmemiş kayıtları ve düzenlemeleri bu klasöre taşındı:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notalar</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Saydam kaydırıcılar</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Arka plan çizgilerini çiz</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 Ha&amp;kkında</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>Görüntü dışa aktarma şu dosyayı oluşturdu:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Görüntüyü Dışa Aktar</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>Görüntü dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Videoyu Dışa Aktar</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Çıktı klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Dışa Aktarma Hatası</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Video dışa aktarılırken bir hata oluştu:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Tüm işaretçileri gizle</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Tüm işaretçileri göster</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>Ses dönüştürülemedi.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Dosya biçimi dönüştürülüyor</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Piyano çalma için soundfont indiriliyor…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>Soundfont indirilemediği için piyano çalma kapalı.&lt;br/&gt;İnternet bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zaman:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekans:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Yoğunluk:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>En Düşük Nota</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>En Yüksek Nota</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Profil Seçici</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Nota kaydırıcısı sayısı</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Giriş Ses Düzeyi</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>En Düşük Frekans</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>En Yüksek Frekans</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Çıkış Ses Düzeyi</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Ekranda görünen sabit nota kaydırıcılarının sayısını ayarla</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Profil Seç</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Görüntülenen Dinamik Aralık (Kontrast): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Dinamik Aralık Üstü (Parlaklık): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Tüm ses oynatma için ana ses düzeyi: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>&quot;%1&quot; profili uygulandı.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Video döndürme açısı</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Açı:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Video yerleşimi</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>İndirme hazırlanıyor…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>İndirilen video seçilen klasöre kaydedilemedi.

Lütfen klasörün var olduğunu ve yeterli boş alan bulunduğunu kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Harici bileşen güncelleniyor…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Bileşen indirilemediği için web bağlantıları açılamıyor.&lt;br/&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; adresine erişilebildiğini kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>İndirme için gereken bir bileşen kuruluyor…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Klasör oluşturulamadı:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>Klasöre yazılamıyor:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>Dosya zaten var ve kaldırılamıyor:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Eğriler</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>&amp;Filtreler</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>İşa&amp;retçiler</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notalar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Pencere</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Kısa Süreli Görünüm</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Uzun Süreli Görünüm</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Spektrum Yoğunluk Ölçeği</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Spektrogram Zaman Ölçeği</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Zaman Çizelgesi Zaman Ölçeği</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>İkincil Zaman Ölçeği</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekans Ölçeği</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Ünlü Grafiği</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Dosya / İşaretçi Listesi</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Genlik Ölçeği</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Dalga Biçimi</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Kısa Süreli Ses / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini Kısa Süreli EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG Geçmişi</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vibrato Görünümü</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Renk Açıklaması</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Spektrogram İşaretçileri</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Zaman Çizelgesi İşaretçileri</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Video Film Şeridi</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Video Görünümü</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Özel Kopyala</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servisler</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 Uygulamasını Gizle</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Diğerlerini Gizle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tümünü Göster</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 Uygulamasından Çık</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Pencere</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Yakınlaştırmayı Sıfırla</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>Yerel Dosya &amp;Aç…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>&amp;Web Bağlantısı Aç…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>P&amp;roje Aç…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>İkinci Ses İzi &amp;Ekle…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Farklı Kaydet…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>&amp;Tümünü Kaydet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>&amp;Sesi Dışa Aktar…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>&amp;Videoyu Dışa Aktar…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>&amp;Görüntüyü Dışa Aktar…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Görünümü Video &amp;Olarak Dışa Aktar…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>&amp;Verileri Dışa Aktar…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>Proje &amp;Medyası…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Geri &amp;Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Seçimi Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Seçime Kırp</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Gö&amp;rünür Aralığı Seç</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>S&amp;eçimi Ayarla…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Seç&amp;imi Sıfırla</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>Sürük&amp;leme Seçer</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>Ses Düzeyini &amp;Normalleştir…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Sessizlikle &amp;Değiştir</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>Sessi&amp;zlik Ekle…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>Giderek A&amp;ç</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>&amp;Giderek Kıs</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ters Çevir</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Monoyu Stereoya &amp;Birleştir</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Stereoyu Monoya Ayır</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Biçi&amp;mi Dönüştür…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Ses &amp;Üretecini Aç…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>Seçime &amp;Sığdır</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>T&amp;amamen Uzaklaştır</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>&amp;Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Dalga Biçimi</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>K&amp;lavye</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>Po&amp;rte</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Durum &amp;Çubuğu</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Kısa Süreli Ses / &amp;EGG</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG &amp;Geçmişi</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Dosya / &amp;İşaretçi Listesi</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Frekans Sönümlenme Grafiği</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Ü&amp;nlü Grafiği</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>İ&amp;statistikler</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Cetvel / Filtre Listesi</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>&amp;Alıştırma Paneli</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>S&amp;es Üreteci</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>&amp;Frekans Ölçeği</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Spektrum Yoğunluk Ölçeği</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Spektrogram Zaman Ölçeği</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Zaman Çizelgesi Zaman Ölçeği</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>İkincil Zaman Ölçekleri</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Renk Açıkla&amp;ması</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tam Ekran</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>Tepe &amp;Aralıklarını Ayarla</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>Eğrileri &amp;Kes</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>&amp;Yeni Frekans Filtresi Ekle</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>Tüm Frekans Filtrelerini &amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>Tüm Filtreleri &amp;Etkinleştir</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>Tüm Filtreleri &amp;Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Gerçek Zamanlı Filtre &amp;Önizlemesini Etkinleştir</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>Filtreleri &amp;Kalıcı Uygula</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>Yalnızca Filtrelenen Frekansları &amp;Tut (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>&amp;Filtrelenen Frekansları Sessize Al (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>Ortalama Spektrumdan Filtre &amp;Oluştur</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>&amp;Dikdörtgen Filtreler Kullan</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>&amp;Formant Filtreleri Kullan</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Filtre Yanıt &amp;Eğrisini Spektrumda Göster</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>&amp;Cetvelleri Tüm Pencerelerde Eşitle</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Tü&amp;m Cetvelleri Sil</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>Cetvel / Filtre &amp;Listesini Göster</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>İşaretçi &amp;Ekle</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>İşaretçi Ekle ve &amp;Düzenle</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>&amp;Beğeni İşaretçisi Ekle</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Beğenme&amp;me İşaretçisi Ekle</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>Ortalama Spektrumu &amp;Seçime Ayarla</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Ortalama Spektrumu &amp;Sıfırla</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>Ortalama Spektrumu Seçimle &amp;Eşitle</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Ö&amp;nceki İşaretçiye Git</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>So&amp;nraki İşaretçiye Git</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>Geçerli İşaretçiye &amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Otomatik İşaretçileri &amp;Göster</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>N&amp;okta İşaretçilerini Göster</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>&amp;Aralık İşaretçilerini Göster</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>İşaretçileri Spektro&amp;gramda Göster</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>İşaretçileri &amp;Zaman Çizelgesinde Göster</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>Seçili İşaretçileri &amp;Birleştir</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>İşaretçiyi &amp;Sil</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>Tüm İşaretçilerin İşaretini &amp;Kaldır</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Klasör Yapısından İşaretçileri &amp;İçe Aktar</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>İşaretçileri &amp;Dışa Aktar</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>&amp;Dosya / İşaretçi Listesini Göster</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>Seçili Notaları &amp;Çal</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>Notaları Çalmayı &amp;Durdur</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>Tüm Notaların Seçimini &amp;Kaldır</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>Nota Kaydırıcılarını &amp;Göster</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>Tüm Nota Kaydırıcılarını &amp;Seç</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>&amp;Nota Kaydırıcılarını Ekrana Sabitle</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Nota &amp;Transkripsiyon Aracını Kullan</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>Seçimde Nota Kaydırıcısı &amp;Ekle</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>Seçili Nota Kaydırıcılarını S&amp;il</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>N&amp;ota Kaydırıcılarını Seçime Eşit Dağıt</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>Nota Kaydırıcılarını &amp;Perdeye Göre Sırala</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>&amp;Alt Tonu Temelle Değiştir</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>Nota Kaydırıcısı Düzenini &amp;Yükle</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>Nota Kaydı&amp;rıcısı Düzenini Kaydet</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>MIDI&apos;den Nota Kaydırıcılarını &amp;İçe Aktar</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>Nota Kaydırıcılarını &amp;MIDI Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>&amp;Başa Sar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Çal</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Durdur</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>&amp;Sona Sar</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>&amp;Video Kaydet</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>&amp;Oynatmayı Döngüye Al</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Son Çekimi &amp;Yeniden Çal</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>Profili &amp;Kaydet…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>Profilleri &amp;Yönet…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>Araç Çubuklarını &amp;Özelleştir…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ayarlar…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>&amp;Üst Üste Döşe</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>&amp;Yan Yana Döşe</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>Geçerli Pencereyi &amp;Büyüt</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>Sekmeyi Diğer Bölmeye &amp;Taşı</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>İkinci Pencereye &amp;Çoğalt</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>Tümünü &amp;Kapat</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Etkin Olan &amp;Dışında Tümünü Kapat</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Yardım Konuları</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>&amp;Hızlı Başlangıç Eğitimini Göster</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Pencere &amp;Düzeni Seç</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>İzleme Dörtgeni Hareketleri Yardımını &amp;Göster</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>Örnek Dosya &amp;Aç…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Destek &amp;Talebi Gönder…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>Teknik Destek &amp;Web Sitesi</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Gü&amp;ncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Piyano Notalarına Yapıştır</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Spektral Tepelere Yapıştır</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>Klavye Etkin Nota Kaydırıcısını Ayarlar</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Doğrusal Frekans Ölçeği</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Logaritmik Frekans Ölçeği</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Dikey Spektrum</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Yatay Spektrum</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Dikey Spektrogram</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Yatay Spektrogram</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Nota Adını Göster</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Frekansı Göster</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Diyez Kullan</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Saydam Çiz</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Arka Plan Çizgilerini Çiz</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Kısa Süreli Görünümü Aç/Kapat</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Noktalar</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Çizgiler</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Tek Renk Alan</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Renkli Alan</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Yığılmış Renkler</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>İmleç ve Kaydırıcı Yapışmasını Aç/Kapat</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Uzun Süreli Görünümü Aç/Kapat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Geçerli Görünümü Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Geçerli Görünümü Uzaklaştır</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ses Ayarları</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Aygıt Ayarları</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analizör Ayarları</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Analizör Görünümü Ayarları</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Renk Haritası Ayarları</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Ölçek Ayarları</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Kaydırıcı Ayarları</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Sessizliği Yeniden Ekle</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Nişangaha Ortala</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Dili Değiştir</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Veri Dışa Aktarma Klavye Kısayolu</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Aralık İşaretçisi Ekle</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>İşaretçi Arama</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Geçerli İşaretçiyi Düzenle</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>İşaretçi Dosyası Açıklamasını Düzenle</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Önceki İşaretçiye Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Sonraki İşaretçiye Yakınlaştır</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Bir Sayfa Geri Sar</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Geri Sar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri Sar</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Bir Sayfa İleri Sar</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Dosyanın Başına Git</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Dosyanın Sonuna Git</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Giriş Ses Düzeyini Artır</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Giriş Ses Düzeyini Azalt</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Çıkış Ses Düzeyini Artır</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Çıkış Ses Düzeyini Azalt</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Spektrum Normalleştirmeyi Aç/Kapat</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Analizör Gösterimini Kapat</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Yalnızca Spektrogramı Göster</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Yalnızca Spektrumu Göster</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Spektrogram ve Spektrumu Göster</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Ses Üretecini Çal</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Ses Üretecini Kaydet</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Rezonans Yolu Düğümleri Ekle</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Rezonans Yolu Düğümünü Sil</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Pencere Düzenini Sıfırla</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Sonraki Pencere</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Önceki Pencere</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Kısa Süreli Spektrum</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Yumuşatılmış Kısa Süreli Spektrum</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Uzun Süreli Ortalama Spektrumlar</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Yumuşatılmış Ortalama Spektrumlar</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Temel Perde</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Filtrelenmemiş Spektrum</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Üreteç Rezonansları</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Buraya Yeni Cetvel Ekle</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Frekans Filtresi Ekle</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Spektrumu Normalleştir</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Harmonikleri Etiketle</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Metin Gösterimini Göster</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Spektrogramın Altında</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Kısa Süreli Görünümü Gizle</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Ortalama Perde</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektral Tepeler</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Uzun Süreli Görünümü Gizle</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Tüm Oktavları Tekrarla</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Porte Çizgilerini ve Anahtarı Göster</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Geçerli Notayı İzle</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Temel Frekans Aralıklarını Düzenle</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Porteyi Gizle</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Klavyeyi Gizle</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Dikey Ölçek Etiketleri Kullan</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Yoğunluk Ölçeğini Gizle</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Spektrogram Zaman Ölçeğini Gizle</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Zaman Çizelgesi Zaman Ölçeğini Gizle</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>İkincil Zaman Ölçeğini Gizle</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Frekansı Ayarla</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>Bu Kaydırıcının Zaman Aralığını &amp;Seç</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>&amp;Bu Nota Kaydırıcısını Sil</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>Etiket Biçimini &amp;Kilitle</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Bu Cetveli Sil</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Frekans Ölçeğini Gizle</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Üreteç Rezonanslarını Göster</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Rezonansları Varsayılana Sıfırla</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Tüm Rezonans Yolu Düğümlerini Sil</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Harmonik Matrisi Göster</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Harmonik Ünlüleri Göster</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Logaritmik Ölçek</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>En Boy Oranını Kilitle</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Ünlü Konumlarını Düzenle</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Ünlü Grafiği Seçeneklerini Aç…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Ünlü Grafiğini Gizle</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Tüm İşaretçileri İşaretle</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>İçeren Klasörü Aç</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Bu İşaretçiyi Sil</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Eksik Dosyaların Girdilerini Kaldır</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Dosya / İşaretçi Listesini Gizle</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Simetrik Düzen + Doğrusal Genlik</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Simetrik Düzen + Desibel Genlik</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Silüet Düzen + Doğrusal Genlik</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Silüet Düzen + Desibel Genlik</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Genlik Yakınlaştırmasını Sıfırla</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Genlik Ölçeğini Gizle</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Stereo Kanalları Ayrı İzler Olarak Göster</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Bu Kanal Ses</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Bu Kanal EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Bu İzi Gizle</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>İz Kaymalarını Ayarla</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Tüm Gizli İzleri Göster</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Eklenen Ses İzini Kaldır</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Video Film Şeridi</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Dalga Biçimini Gizle</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Zaman Çizelgesi Genlik Ölçeği</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Zaman Çizelgesini Gizle</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Sesi Göster</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Ses Türevini Göster</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>EGG&apos;yi Göster</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>EGG Türevini Göster</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>dEGG Maks&apos;ta EGG Teğetini Göster</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>CQ Yöntemi: dEGG Tepelerini Kullan</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Mini Kısa Süreli EGG&apos;yi Göster</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Kısa Süreli Ses / EGG&apos;yi Gizle</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Geçiş Animasyonunu Yeniden Başlat</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Mini Kısa Süreli EGG&apos;yi Gizle</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>EGG Wavegram&apos;ı Göster</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>dEGG Wavegram&apos;ı Göster</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Temas Oranını Göster</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Kapanma / dEGG Maks&apos;ı Göster</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Açılma / dEGG Min&apos;i Göster</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>EGG Geçmişini Gizle</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Hızı Göster</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Genliği Göster</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Tek Tek Döngüleri Göster</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Vibrato Görünümünü Gizle</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Renk Açıklamasını Gizle</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Spektrogram İşaretçilerini Gizle</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Zaman Çizelgesi İşaretçilerini Gizle</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Video Film Şeridini Gizle</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Canlı Önizleme</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Videoyu Büyüt</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Sola Döndür</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Sağa Döndür</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Görüntüyü Aynala</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Yönü Sıfırla</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Çerçeveyi Videoya Sığdır</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Geri Adım</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>İleri Adım</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>10 Saniye Geri Atla</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>10 Saniye İleri Atla</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Video Film Şeritleri</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Video Görünümünü Gizle</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Cetvelleri Kopyala</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Filtreleri Kopyala</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Kaydırıcıları Kopyala</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Tüm Frekans Öğelerini Kopyala</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>İşaretçileri Kopyala</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Tüm Kaplama Öğelerini Kopyala</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Yalnızca Sesi Kopyala</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Farklı Kaydet…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>&amp;Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>&amp;Sesi Dışa Aktar…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>&amp;Videoyu Dışa Aktar…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>&amp;Görüntüyü Dışa Aktar…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Görünümü Video Olarak Dışa A&amp;ktar…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>&amp;Verileri Dışa Aktar…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Seçimi Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Seçime Kırp</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Tümünü Se&amp;ç</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Durum &amp;Çubuğu</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tam Ekran</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Klasör Yapısından İşaretçileri &amp;İçe Aktar</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>İşaretçileri &amp;Dışa Aktar</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>MIDI&apos;den Nota Kaydırıcılarını &amp;İçe Aktar</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>Nota Kaydırıcılarını MIDI Olarak &amp;Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Çal</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Durdur</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>Araç Çubuklarını &amp;Özelleştir…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ayarlar…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder&apos;da Göster</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Yeni bir kayıt oluştur.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Var olan bir ses dosyasını aç.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Bir web bağlantısından medya dosyası aç.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Kaydedilmiş bir projeyi aç.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Aynı çekimin ikinci bir kaydını yükle ve bu kayda hizala. Zaten varsa ikinci izi değiştirir.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Geçerli kaydı kaydet.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Geçerli kaydı yeni bir adla kaydet.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Değiştirilmiş tüm kayıtları kaydet.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Geçerli dosyayı kapat.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Kaydın veya seçimin sesini bir dosyaya aktar.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Videoyu düzenlenmiş sesle birlikte bir dosyaya aktar.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Geçerli görünümü bir görüntü dosyası olarak kaydet.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Görünümü bir video dosyası olarak dışa aktar.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Seçili analiz verilerini bir elektronik tabloya aktar.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Bu oturumun kullandığı medya dosyalarını ve nerede saklandıklarını göster.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Uygulamadan çık (kaydedilmemiş dosyaları kaydetmeyi sorar).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Son işlemi geri al.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Son geri alınan işlemi yinele.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Seçimi kes ve panoya kopyala.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Seçimi panoya kopyala.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Pano içeriğini geçerli konuma ekle.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Geçerli seçimi sil.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Kayıttaki tüm içeriği sil.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Kaydın yalnızca seçili bölümünü tut.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Tüm kaydı seç.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Ekranda şu anda görünen zaman aralığını seç.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Seçim için tam başlangıç ve bitiş zamanlarını belirt.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Geçerli seçimi temizle.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>İşaretliyken sürüklemek imleci taşımak yerine seçimi ayarlar.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Dinamik aralığı en iyi duruma getirmek için ses düzeylerini ayarla.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Seçili sesi sessizlikle değiştir.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>İmleç konumuna bir süre sessizlik ekle.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Seçim boyunca ses düzeyini giderek artır.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Seçim boyunca ses düzeyini giderek azalt.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Seçili ses içeriğini geriye doğru çalacak şekilde ters çevir.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>İki mono dosyayı bir stereo dosyada birleştir.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Sol ve sağ kanallar için ayrı dosyalar oluştur.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Sesi yeni bir belge olarak farklı bir örnekleme hızına, bit derinliğine veya kanal sayısına dönüştür.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Ses Üretecini aç.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>İmleç konumunu merkez alarak büyütmeyi artır.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>İmleç konumunu merkez alarak büyütmeyi azalt.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Görünümü tüm seçimi gösterecek şekilde ayarla.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Tüm kaydı göstermek için uzaklaştır.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Zaman Çizelgesini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Dalga Biçimini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Video görünümünü göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Klavyeyi göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Porteyi göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Durum Çubuğunu göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Vibrato görünümünü göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Kısa Süreli Ses / EGG görünümünü göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>EGG Geçmişini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Dosya / İşaretçi Listesini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Frekans Sönümlenme Grafiğini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Ünlü Grafiğini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>İstatistik panelini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Cetvel / Filtre Listesini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Alıştırma Panelini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Ses Üretecini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Frekans Ölçeğini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Spektrum Yoğunluk Ölçeğini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Spektrogram Zaman Ölçeğini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Zaman Çizelgesi Zaman Ölçeğini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Dalga Biçimi, EGG Geçmişi ve Vibrato görünümünün zaman ölçeklerini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Spektrogramın Renk Açıklamasını göster veya gizle.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Tam ekranı aç veya kapat.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Eğrilerin tepeleri arasındaki aralıkları ayarla.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Eğrileri geçerli seçimde kes.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Yeni bir frekans filtresi ekle.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Tüm frekans filtrelerini kaldır.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Tüm frekans filtrelerini etkinleştir.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Tüm frekans filtrelerini devre dışı bırak.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Oynatma sırasında filtrelerin etkisini gerçek zamanlı önizle.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Filtreleri sese kalıcı olarak uygula.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Yalnızca filtrelenen aralıklardaki frekansları tut, diğer her şeyi sessize al.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Filtrelenen aralıklardaki frekansları sessize al, diğer her şeyi tut.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Ortalama spektrumdan frekans filtreleri oluştur.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Keskin kenarlı, dikdörtgen filtre şekilleri kullan.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Yumuşak kenarlı, formant benzeri filtre şekilleri kullan.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Geçerli filtrelerin frekans yanıtını spektrumda göster.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Cetvel konumlarını tüm pencerelerde eşitle.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Tüm cetvelleri kaldır.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Geçerli konuma bir işaretçi ekle.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Bir işaretçi ekle ve düzenlemek için aç.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Bir beğeni işaretçisi ekle.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Bir beğenmeme işaretçisi ekle.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Geçerli seçimi ortalama spektrum için referans olarak kullan.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Ortalama spektrumun referansını sıfırla.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Ortalama spektrumu geçerli seçimle eşzamanlı tut.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Önceki işaretçiye git.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Sonraki işaretçiye git.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Geçerli işaretçiye yakınlaştır.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Kaydedilen her bölüm için oluşturulan otomatik işaretçileri göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Nokta işaretçilerini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Aralık işaretçilerini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Tüm türlerdeki işaretçileri göster.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>İşaretçileri spektrogramda göster.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>İşaretçileri zaman çizelgesinde göster.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Seçili işaretçileri tek bir işaretçide birleştir.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Seçili işaretçileri sil.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Tüm işaretçilerin işaretini kaldır ve kaplamalarını spektrumdan kaldır.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Bir klasörün ve alt klasörlerinin medya dosyalarını içe aktar.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>İşaretçileri bir metin dosyasına kaydet.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Seçili tüm nota kaydırıcılarını ve piyano tuşlarını çal.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Seçili notaları çalmayı durdur.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Klavyedeki tüm notaların ve tüm nota kaydırıcılarının seçimini kaldır.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Nota kaydırıcılarını göster veya gizle.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Tüm nota kaydırıcılarını seç.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Nota kaydırıcılarını zaman çizelgesine yerleştirmek yerine ekrana sabitle.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Nota Transkripsiyon aracını etkinleştir.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>İmleç konumunda veya seçim boyunca bir nota kaydırıcısı oluştur.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Seçili nota kaydırıcılarını sil.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Seçili nota kaydırıcılarına seçim boyunca aynı genişliği ver.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Seçili nota kaydırıcılarını perdeye göre sırala.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>En pes alt tonu yeni temel yap.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Kaydedilmiş bir nota kaydırıcısı düzenini yükle.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Geçerli nota kaydırıcısı düzenini kaydet.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Bir MIDI dosyasının notalarını nota kaydırıcısı düzeni olarak içe aktar.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Nota kaydırıcısı düzenini MIDI notaları olarak dışa aktar.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Seçimin veya kaydın başına git.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Geçerli kaydın oynatılmasını başlat.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Kaydı ve oynatmayı durdur.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Kaydı ve analizi başlat.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Seçimin veya kaydın sonuna git.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Kameradan sesle birlikte video kaydet.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Seçimin oynatılmasını sürekli tekrarla.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Son kaydedilen bölümü yeniden çal.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Geçerli ayarları adlandırılmış bir profil olarak kaydet.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Kaydedilmiş profilleri düzenle.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Araç çubuklarında hangi düğmelerin görüneceğini seç.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Ayarları aç.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Pencereleri yatay satırlara yerleştir.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Pencereleri dikey sütunlara yerleştir.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Etkin pencereyi büyüt.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Geçerli sekmeyi diğer pencere bölmesine taşı.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Seçimi karşılaştırma için yeni bir pencerede aç.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Tüm açık dosyaları kapat.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Geçerli dosya dışındaki tüm dosyaları kapat.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Yardım konularını aç.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Hızlı Başlangıç kılavuzunu göster.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Arayüz düzenleri arasında seçim yap.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>İzleme dörtgeninde kıstırırken veya kaydırırken ekranda bir kılavuz göster.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Kullanıcı arayüzü çevirisini düzenle.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Geçerli dil çevirisini yeniden yükle.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Bir örnek kayıt aç.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Tanılama verileriyle bir destek talebi gönder.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Teknik Destek web sitesini ziyaret et.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Yazılım güncellemelerini denetle.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Program sürümünü ve lisans bilgilerini göster.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>İmleci ve nota kaydırıcılarını eşit tamperaman notalarına yapıştır.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>İmleci ve nota kaydırıcılarını spektral tepelere yapıştır.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Bir piyano tuşuna basmak etkin nota kaydırıcısının frekansını ayarlar.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Doğrusal frekans ölçeği kullan.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Logaritmik frekans ölçeği kullan.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Spektrumu dikey frekans ekseniyle göster.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Spektrumu yatay frekans ekseniyle göster.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Spektrogramı dikey frekans ekseniyle göster.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Spektrogramı yatay frekans ekseniyle göster.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Nota kaydırıcılarını nota adlarıyla etiketle.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Nota kaydırıcılarını frekanslarıyla etiketle.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Bemol (♭) yerine diyez (♯) gösterimi kullan.</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Nota kaydırıcılarını saydam çiz.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Tamperaman notalarının çizgilerini arka planda çiz.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Kısa Süreli Görünümü göster veya gizle.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Spektrumu noktalar olarak çiz.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Spektrumu bir çizgi olarak çiz.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Spektrumu tek renkli bir alan olarak çiz.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Spektrumu renkli bir alan olarak çiz.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Spektrumu yığılmış renkler olarak çiz.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>İmlecin ve nota kaydırıcılarının yapışmasını aç veya kapat.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Uzun Süreli Görünümü göster veya gizle.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>İşaretçilerde ve dosyalarda ara.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>İşaretçinin altındaki görünümü veya ölçeği yakınlaştır.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>İşaretçinin altındaki görünümü veya ölçeği uzaklaştır.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Ses Ayarlarını aç.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Aygıt Ayarlarını aç.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Analizör Ayarlarını aç.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Analizör Görünümü Ayarlarını aç.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Renk Haritası Ayarlarını aç.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Ölçek Ayarlarını aç.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Kaydırıcı Ayarlarını aç.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>İmleç konumuna varsayılan uzunlukta sessizlik ekle.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Görünümü imleç ortada olacak şekilde kaydır.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>İngilizce ile seçili dil arasında geçiş yap.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Analiz verilerini son veri dışa aktarmasının ayarlarıyla dışa aktar.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Geçerli seçim için bir aralık işaretçisi ekle.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Geçerli işaretçinin metnini düzenle.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Kaydın Dosya Açıklamasını düzenle.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Önceki işaretçiye yakınlaştır.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Sonraki işaretçiye yakınlaştır.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Bir ekran geri git.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>İmleci geri taşı.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>İmleci ileri taşı.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Bir ekran ileri git.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>İmleci kaydın başına taşı.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>İmleci kaydın sonuna taşı.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Giriş ses düzeyini artır.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Giriş ses düzeyini azalt.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Çıkış ses düzeyini artır.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Çıkış ses düzeyini azalt.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Spektrumu en yüksek noktası en üste ulaşacak şekilde ölçekle.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Spektrogramı ve spektrumu gizle.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Yalnızca spektrogramı göster.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Yalnızca spektrumu göster.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Spektrogramı ve spektrumu yan yana göster.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Bu ayar profilini yükle.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Ses Üretecini çal.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Ses Üretecini durdur.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Klavye, nota kaydırıcıları ve Ünlü Grafiği dahil Ses Üretecinin çıkışını kaydet.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Rezonans yoluna düğümler ekle.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Rezonans yolunun seçili düğümünü sil.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Varsayılan pencere düzenini geri yükle.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Sonraki pencereye geç.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Önceki pencereye geç.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>İmleç konumundaki spektrumu göster.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>İmleç konumundaki spektrumun yumuşatılmış sürümünü göster.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Seçimin ve işaretli işaretçilerin ortalama spektrumunu göster.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Ortalama spektrumların yumuşatılmış sürümlerini göster.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Temel perdeyi spektrumda göster.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Filtrelenmemiş spektrumu filtrelenmiş olanın arkasında göster.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Ses Üretecinin rezonans eğrisini spektrumda göster.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Bu konuma bir frekans cetveli ekle.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Bu konuma bir frekans filtresi ekle.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Spektrumdaki harmonikleri etiketle.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>İmleç konumundaki sayısal değerleri göster.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Klavyeyi spektrumun yanında göster.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Porteyi spektrumun yanında göster.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Spektrumu yatay frekans ekseniyle spektrogramın yanında değil altında göster.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Kısa Süreli Görünümü gizle.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Spektrogramı göster.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Algılanan temel frekansı spektrogramda göster.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Zaman içindeki ortalama temel frekansı göster.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Spektral tepeleri spektrogramda göster.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Ses Üretecinin rezonanslarını spektrogramda göster.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Uzun Süreli Görünümü gizle.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Nota aralıklarını tüm oktavlarda göster.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Porte çizgilerini ve anahtarı göster.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Algılanan temel perdenin notasını vurgula.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Temel frekans aralıklarını düzenle.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Porteyi gizle.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Klavyeyi gizle.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Ölçek etiketlerini dikey döndür.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Spektrum Yoğunluk Ölçeğini gizle.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Spektrogram Zaman Ölçeğini gizle.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Zaman Çizelgesi Zaman Ölçeğini gizle.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>İkincil zaman ölçeklerini gizle.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Bu nota kaydırıcısının frekansını ayarla.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Bu nota kaydırıcısının zaman aralığını seç.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Bu nota kaydırıcısını sil.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Bu nota kaydırıcısı için geçerli etiket biçimini koru.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Bu cetveli sil.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Frekans Ölçeğini gizle.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Ses Üretecinin rezonans eğrisini göster.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Rezonansları varsayılanlarına sıfırla.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Rezonans yolunun tüm düğümlerini sil.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Harmonik matrisi göster veya gizle.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Harmonik ünlüleri göster veya gizle.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Ünlü Grafiğinde logaritmik frekans ölçeği kullan.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Pencere yeniden boyutlandırılınca Ünlü Grafiğinin en boy oranını koru.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Ünlü Grafiğinin yakınlaştırmasını sıfırla.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Grafikteki ünlülerin konumlarını düzenle.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Ünlü Grafiğinin frekans aralıklarını ve diğer ayarlarını düzenle.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Ünlü Grafiğini gizle.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Karşılaştırma için tüm işaretçileri işaretle.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Bu dosyayı içeren klasörü aç.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Bu işaretçiyi sil.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Dosyaları artık bulunmayan liste girdilerini kaldır.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Dosya / İşaretçi Listesini gizle.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Bu konuma bir genlik cetveli ekle.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Dalga biçimini doğrusal genlik ölçeğiyle simetrik çiz.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Dalga biçimini desibel genlik ölçeğiyle simetrik çiz.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Dalga biçimini doğrusal genlik ölçeğiyle silüet olarak çiz.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Dalga biçimini desibel genlik ölçeğiyle silüet olarak çiz.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Genlik yakınlaştırmasını sıfırla.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Genlik Ölçeğini gizle.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Sol ve sağ kanalı ayrı izler olarak göster.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Bu şeridin kanalını ses sinyali olarak işaretle. Dosyayla kaydedilir.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Bu şeridin kanalını EGG sinyali olarak işaretle. Dosyayla kaydedilir.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Bu izi gizle.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>İzleri zaman içinde birbirine göre taşı.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Tüm gizli izleri göster.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Eklenen ses izini oturumdan kaldır.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Videonun karelerini Dalga Biçiminin altında küçük resimler olarak göster.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Dalga Biçimini gizle.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Zaman Çizelgesinin genlik ölçeğini göster veya gizle.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Videonun karelerini Zaman Çizelgesinin altında küçük resimler olarak göster.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Zaman Çizelgesini gizle.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Ses dalga biçimini göster.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Ses dalga biçiminin türevini göster.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>EGG sinyalini göster.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>EGG sinyalinin türevini (dEGG) göster.</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>dEGG maksimumunda EGG sinyaline teğeti göster.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Temas Oranını dEGG tepelerinden hesapla.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Mini Kısa Süreli EGG&apos;yi göster veya gizle.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Kısa Süreli Ses / EGG görünümünü gizle.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Geçiş animasyonunu yeniden başlat.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Mini Kısa Süreli EGG&apos;yi gizle.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>EGG sinyalini Wavegram olarak göster.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>dEGG sinyalini Wavegram olarak göster.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Temas Oranını zaman içinde göster.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Tepe kapanma hızlarını zaman içinde göster.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Tepe açılma hızlarını zaman içinde göster.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>EGG Geçmişini gizle.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Vibrato hızını göster.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Vibrato genliğini göster.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Tek tek vibrato döngülerini göster.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Vibrato görünümünü gizle.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Renk Açıklamasını gizle.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Spektrogramdaki işaretçileri gizle.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Zaman Çizelgesindeki işaretçileri gizle.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Dalga Biçiminin altındaki video film şeridini gizle.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Zaman Çizelgesinin altındaki video film şeridini gizle.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Kaydetmeden Video görünümünde canlı kamera görüntüsünü göster.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Videoyu tek başına, tüm analiz alanını doldurarak göster.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Videoyu saat yönünün tersine 90 derece döndür.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Videoyu saat yönünde 90 derece döndür.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Videoyu ayna gibi yatay çevir. Kaydedilen dosya değişmez.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Videonun döndürülmesini ve aynalanmasını geri al.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Videonun yakınlaştırmasını sıfırla.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Çerçeveyi video boyutuna getir.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Bir kare geri git.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Bir kare ileri git.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>10 saniye geri atla.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>10 saniye ileri atla.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Videonun karelerini Dalga Biçimi ve Zaman Çizelgesinin altında küçük resimler olarak göster.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Video görünümünü gizle.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Cetvelleri panoya kopyala.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Frekans filtrelerini panoya kopyala.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Nota kaydırıcılarını panoya kopyala.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Tüm cetvelleri, frekans filtrelerini ve nota kaydırıcılarını panoya kopyala.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>İşaretçileri panoya kopyala.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Tüm kaplama öğelerini panoya kopyala.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>İşaretçiler, kaydırıcılar veya video olmadan yalnızca seçimin sesini kopyala.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Artık diskte bulunmayan dosyaların girdileri</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Şu süreden uzun açılmamış girdiler</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>İşaretçi veya not içeren girdileri tut</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>İşaretçi Geçmişini Temizle</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 gün</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 ay</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 yıl</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 yıl</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 yıl</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>İşaretçi geçmişi &lt;b&gt;%1&lt;/b&gt; dosya (%2 tanesi işaretçi veya notlu) içeriyor ve diskte &lt;b&gt;%3&lt;/b&gt; kullanıyor.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Neyin kaldırılacağını seçin, ardından &lt;b&gt;Hesapla&lt;/b&gt;&apos;ya tıklayın.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Eşleşen girdi yok, bu yüzden kaldırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>%2 girdiden &lt;b&gt;%1&lt;/b&gt; tanesi kaldırılacak.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>İşaretçi geçmişinden %1 girdi kaldırılsın mı?

İşaretçileri ve notları kalıcı olarak silinecek. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>%1 girdi kaldırıldı.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>%1 boşaltıldı.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Akustik Kuyruklu Piyano</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Parlak Akustik Piyano</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrikli Kuyruklu Piyano</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Honky-Tonk Piyano</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Elektrik Piyano 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Elektrik Piyano 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Klavsen</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavi</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Kromatik Vurmalılar</translation>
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
        <translation>Müzik Kutusu</translation>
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
        <translation>Ksilofon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Borulu Çanlar</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Santur</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orglar</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Drawbar Org</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Vurmalı Org</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rock Org</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kilise Orgu</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonyum</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armonika</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tango Akordeonu</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Gitarlar</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Akustik Gitar (naylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Akustik Gitar (çelik)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Elektro Gitar (caz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Elektro Gitar (temiz)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Elektro Gitar (susturulmuş)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Overdrive Gitar</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Distorsiyon Gitar</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitar Flajoleleri</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Baslar</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustik Bas</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Elektrik Bas (parmak)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Elektrik Bas (pena)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Perdesiz Bas</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap Bas 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap Bas 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth Bas 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth Bas 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Yaylılar</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Keman</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viyola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Viyolonsel</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrbas</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Tremolo Yaylılar</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Pizzicato Yaylılar</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orkestra Arpı</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Topluluk</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Yaylı Topluluğu 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Yaylı Topluluğu 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Synth Yaylılar 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Synth Yaylılar 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Koro &quot;Aah&quot;</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Ses &quot;Ooh&quot;</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synth Ses</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orkestra Vuruşu</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Bakır Üflemeliler</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompet</translation>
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
        <translation>Sürdinli Trompet</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Korno</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Bakır Bölümü</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Synth Bakır 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Synth Bakır 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Kamışlılar</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Soprano Saksofon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Alto Saksofon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenor Saksofon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Bariton Saksofon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Obua</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>İngiliz Kornosu</translation>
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
        <translation>Düdüklü Üflemeliler</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Pikolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flüt</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blok Flüt</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Pan Flüt</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Üflenen Şişe</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Islık</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Synth Lead</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (kare)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (testere dişi)</translation>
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
        <translation>Lead 6 (ses)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (beşliler)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (bas+lead)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Synth Pad</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (sıcak)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (koro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (yaylı)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metalik)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (hale)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Synth Efektleri</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (yağmur)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (film müziği)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (kristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosfer)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (parlaklık)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (cinler)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (yankılar)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (bilim kurgu)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Etnik</translation>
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
        <translation>Gayda</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Halk Kemanı</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Vurmalılar</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Çıngırak</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Çelik Davullar</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Tahta Blok</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko Davulu</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodik Tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synth Davul</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Ters Zil</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Ses Efektleri</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitar Perde Sesi</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Nefes Sesi</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Deniz Kıyısı</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Kuş Cıvıltısı</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefon Zili</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Alkış</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Silah Sesi</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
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
        <translation>Sürüklemek seçimi ayarlar. İşaretsiz: sürüklemek imleci taşır, seçmek için %1 tuşunu basılı tutarsınız.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Artı imlecini fare altındaki her görünümde göster. İşaretsiz: yalnızca Kısa Süreli Görünümde ve ölçeklerde.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Artı imleci görünürken imlecin zaman konumundan geçen dikey bir çizgi göster.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Artı imleci görünürken imlecin frekansından geçen yatay bir çizgi göster.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Spektrum gibi yoğunluk eksenlerinde imlecin yoğunluk değerinden geçen yatay bir çizgi göster.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Zaman imlecinin çevresindeki spektrum ve perde pencerelerinin zaman aralığını işaretle.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Spektrogramın üzerinde gezinirken fare konumundaki spektrumu göster.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Ortalama spektrumu geçerli seçimle eşzamanlı tut.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>İşaretçi ve Seçim</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>İşaretçi Modu</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Sürükleme seçer</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Artı imlecini her zaman göster</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(işaret ederken artı imlecini göster)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Zaman İmleci Çizgisi</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Frekans İmleci Çizgisi</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Yoğunluk İmleci Çizgisi</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Artı imlecinde zaman aralığı</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Gezinme Spektrumunu Etkinleştir</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(fare konumunda spektrumu göster)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Uzun Süreli Ortalama Spektrum</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Ortalama Spektrumu Seçimle Eşitle</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Klavye Değiştiricileri</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Tıkla + sürükle</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Tekerlek</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(değiştirici yok)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Birincil ekseni yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zaman Çizelgesini yakınlaştır</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Daha fazla hassasiyet için yavaş işaretçi</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Yapışmayı ters çevir</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Frekans eksenini yakınlaştır</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>daha fazla bilgi</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(kapalıyken seçmek için %1 tuşunu basılı tutun)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Seçimi ayarla</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Oynatma konumunu ayarla</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Seçimi ayarla (her zaman)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Gezinme Ayarları</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>İşaretçi ve Seçim</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>İzleme Dörtgeni</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>Yeni Sürümü Denetle</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Yeni bir sürüm olup olmadığı denetleniyor,&lt;br/&gt;lütfen bekleyin…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Zaten en son sürüme sahipsiniz (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Yeni bir sürümü elle denetlemek için %1 adresini ziyaret edin.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Yeni sürüm denetlenirken bir sorun oluştu.
İnternet bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>%1 ile %2 arasındaki zaman aralığı normalleştiriliyor.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(en yüksek)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(en alçak)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalleştir</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Zaman aralığı normalleştiriliyor</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Geçerli Maksimum:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>En Yüksek Genliği Şuna Normalleştir:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Stereo kanalları bağımsız normalleştir</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Sol: %1 dB, Sağ: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>EGG kanalı her zaman kendi başına normalleştirilir.</translation>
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
        <translation>sent</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>adım/sn</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Bu iletişim kutusu için çevrimiçi kılavuzu aç.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Ses veya video içeren bir web sayfasının bağlantısını yapıştırın.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>URL denetleniyor…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>URL açılamadı</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Bu web sitesinde Firefox veya Safari ile oturum açın, ardından bağlantıyı yeniden yapıştırın.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Bu web sitesi oturum açmanızı gerektiriyor.

Firefox veya Safari ile oturum açın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Web sitesi isteği reddetti. Yeniden deneyin veya Firefox ya da Safari ile oturum açın.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Web sitesi medyayı vermeyi reddetti.

Aynı bağlantıyı yeniden deneyin. Başarısız olmaya devam ederse Firefox veya Safari ile web sitesinde oturum açın, ardından bağlantıyı yeniden yapıştırın.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Web sitesine ulaşılamadı. Lütfen internet bağlantınızı kontrol edin.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Web sitesine ulaşılamadı.

Lütfen bilgisayarınızın internete bağlı olduğunu kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Bu video ülkenizde kullanılamıyor.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>Sağlayıcı bu videoyu ülkenizde kullanıma sunmuyor.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Bu video kullanılamıyor. Özel, kaldırılmış veya kısıtlanmış olabilir.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Bu video kullanılamıyor.

Özel olabilir, kaldırılmış olabilir veya belirli izleyicilerle sınırlandırılmış olabilir.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>Seçilen biçim artık sunulmuyor. Lütfen bağlantıyı yeniden yapıştırın.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>Seçilen biçim artık web sitesi tarafından sunulmuyor.

Kullanılabilir biçimlerin listesini yeniden yüklemek için bağlantıyı yeniden yapıştırın.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Bu web sitesi okunamadı. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Bu web sitesi işlenemeyen bir koruma kullanıyor.

Bu genellikle indirme bileşeni güncellendiğinde birkaç gün içinde kendiliğinden çözülür. Ayrıntılar günlük dosyasına yazıldı.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Bu bağlantı desteklenmiyor.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Bu bağlantı desteklenmiyor.

Lütfen doğrudan ses veya video içeriği olan bir sayfayı gösterdiğini kontrol edin.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Bu bağlantı bir oynatma listesi veya kanal. Lütfen tek bir videonun bağlantısını kullanın.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Bu bağlantı tek bir videoyu değil, bir oynatma listesini veya kanalı gösteriyor.

Videoyu tarayıcınızda açın ve kendi bağlantısını kullanın.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>Bu bağlantının okunması çok uzun sürdü. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>Bu bağlantının okunması çok uzun sürdü.

İnternet bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>Seçilen video indirilemedi.

Lütfen farklı bir biçim veya bağlantı deneyin. Teknik ayrıntılar günlük dosyasına yazıldı.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>yok - yalnızca sesi indir</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>Pano bir web bağlantısı içermiyor.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Klasör Seç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>Bu klasöre dosya kaydedilemiyor:
%1

Lütfen farklı bir klasör seçin.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Web Bağlantısını Aç</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Video Bağlantısı (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Bağlantıyı Yapıştır</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Yerel Klasöre Kaydet:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Ses:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>Video bağlantılarını açmayla ilgili &lt;a href=&quot;#disclaimer&quot;&gt;sorumluluk reddini&lt;/a&gt; okudum.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Uzantı</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme Hızı</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Ses Kodeği</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit Hızı</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Video Kodeği</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (sesli)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Çıkış Aygıtı</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Klavye ve nota kaydırıcısı temelleri için çalgı: bir MIDI çalgısı veya Sinüs Dalgası Üreteci (ilk girdi).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Nota kaydırıcılarının harmonikleri ve alt harmonikleri için çalgı: bir MIDI çalgısı veya Sinüs Dalgası Üreteci (ilk girdi).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Oynatma sırasında geçerli seçimi veya dosyayı döngüde tekrarla.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Oynatma hızını ayarla</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Oynatma hızını sıfırla</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Oynatma hızı değiştiğinde perdeyi koru.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Oynatma ve Sinüs Dalgası Üreteci için çıkış aygıtı.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Dalga Oynatmayı Test Et</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Klavyenin çalgısını çalan MIDI aygıtı.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>MIDI Oynatmayı Test Et</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Piyano tuşlarını sürmek için harici bir MIDI klavye seçin.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Ünlü Grafiği ve Ses Üreteci canlı çalma ses düzeyi: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Tüm ses oynatma için ana ses düzeyi: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Klavye ve nota kaydırıcısı temelleri için ses düzeyi: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Harmonikler ve alt harmonikler için ses düzeyi: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Kaydedilmiş ses içeriğini çalma ses düzeyi: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Oynatma Ayarları</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Piyano Çalgısı:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Harmonik Çalgısı:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Kayıt:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Ünlü Grafiği / Üreteç:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Ana Ses Düzeyi:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Döngüde oynat</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Oynatma Hızı:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Perde telafisi kullan</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Dalga Çıkış Aygıtı:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI Çıkış Aygıtı:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI Giriş Aygıtı:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Hız 2× (hızlı)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Normal hız (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Hız 0,5× (yavaş)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Perde telafisi kullan</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Son özel hız (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Yeni bir profil adı girin veya üzerine yazmak için var olan bir profili seçin.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Bu profilde saklanacak ayarları işaretleyin.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Profil Ayarları</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Var olanlar listesinden profil seçin.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Değiştirilmesini önlemek için geçerli profili salt okunur yapın.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Seçili profilin adı.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Bir kategori girin veya bu profilin ayarları için varsayılanı koruyun.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Bu profil için bir açıklama girin.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Bu profili etkinleştirecek bir klavye kısayolu girin.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tümü</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>&quot;%1&quot; profilindeki ayarlar uygulandı.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Profil Uygulandı</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil Kaydedildi</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Geçerli ayarlar şu profile kaydedildi:
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Dosyayı İçe Aktar</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Profil İçe Aktarıldı</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Profil başarıyla içe aktarıldı:
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profili İçe Aktar</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>%1 dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Dosyayı Dışa Aktar</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>&quot;%1&quot; profili şu dosyaya yazıldı:
&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Profil Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Dışa Aktarma Profili</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profiller:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Seçili profili, araç çubuğunda seçmenin yaptığı gibi uygula.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Yeni Oluştur</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Yeni profil oluştur.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Yeniden Adlandır / Kopyala</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Geçerli profili yeniden adlandırın veya yeni bir adla kopyasını kaydedin.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Geçerli profili sil.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Yeni Profil Adı:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Kısayol:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Tuşu Temizle</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>İlişkili klavye kısayolunu kaldır.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Saklanacak içerik:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Bir dosyadan profil içe aktar.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Geçerli profili bir dosyaya aktar.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>İşaretle:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profili Kaydet</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Seçili uygulama ayarlarını geçerli profile kaydet.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Proje Medyası</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Depolama:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Uzunluk:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Medya dosyaları</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Medya Bilgileri</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>İz Kaymalarını Ayarla…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Kayma düzenleyicisini seçili dosyanın akışı işaretli olarak açar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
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
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bit kayan nokta</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bit kayan nokta</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Harici dosyalar</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Projedeki dosyalar</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Geçici oturum dosyaları</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Çalışma kopyaları</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Eksik dosyalar</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Bulundukları yerde kullanılır. Birini taşımak veya silmek bu oturumu bozar.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Projenin içinde saklanır ve onunla birlikte kopyalanır.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>%1 içinde saklanır ve onunla birlikte kopyalanır.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Bu oturum tarafından oluşturulur ve kapatılınca kaldırılır. Proje olarak kaydetmek içeriklerini korur.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Analizörün okuduğu dönüştürülmüş ses. Ayarlar &gt; Gelişmiş Ayarlar &gt; Önbellek Klasörü altında yönetilir.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Bu oturum hâlâ onlara başvuruyor, ancak artık o yolda değiller.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>henüz kaydedilmedi</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>proje paketi</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>medya dosyası</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>değiştirildi</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>değiştirilmedi</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>proje olarak kaydedilecek</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>iz %1 Hz okuyor</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 örnek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>Analizör bu dosyayı dönüştürme önbelleğindeki çözülmüş bir kopya üzerinden okur.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>Bu oturumun açıldığı dosya.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Bu akışın zaman çizelgesinde başladığı yer. Negatif değerler başlangıcını keser.</translation>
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
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Ses biçimi dönüştürülüyor…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Ses dosyası dönüştürülüyor</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Ses izi ekleniyor</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kapsayıcı</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Toplam bit hızı</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Piksel biçimi</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit Hızı</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Test dosyası üretiliyor</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Test dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Ses dosyası kaydediliyor</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Tek duyarlıklı FFT&apos;ler zamanlanıyor</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Çift duyarlıklı FFT&apos;ler zamanlanıyor</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Perde izi bellekten yeniden hesaplanıyor, %1 / %2 iş parçacığı</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Perde izi dosyadan yeniden hesaplanıyor, %1 / %2 iş parçacığı</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Vektör işlemleri zamanlanıyor</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Rastgele sayı üreteçleri zamanlanıyor</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Ayar Profilleri</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Silmeyi Onayla</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; silinsin mi?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profili Kaydet</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Bu iletişim kutusu için çevrimiçi kılavuzu aç.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Ünlü Grafiğini Düzenle</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Web sitesi isteği reddetti - yeniden deneniyor…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>kategorisiz</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zaman (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Zaman (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Zaman (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekans (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Yoğunluk (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Genlik</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Birinci Rezonans Frekansı</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>İkinci Rezonans Frekansı</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zaman (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Temas Oranı</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>EGG döngü süresi</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>dEGG döngü süresi</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Vibrato Hızı (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Vibrato Genliği (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Uzaklık (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Yanlış</translation>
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
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Punto Boyutu</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Kalın</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Özellik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>Kayıt durduruldu: disk dolu</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>Kayıt durduruldu: giriş aygıtı veya ses sunucusu çalışmayı bıraktı</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>kullanılabilir kamera yok</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>kamera başlatılamadı</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>Kamera çekimi kaydedilemediği için video eklenmedi. Ses kaydınız kaydedildi.

Kameranın kullanılabilir olduğunu ve başka bir uygulama tarafından kullanılmadığını kontrol edip yeniden deneyin. Ayrıntılar günlüğe yazıldı.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>Video kaydı başlatılamadı: %1. Ses kaydınız kaydedildi.

Kameranın bağlı olduğunu, bu uygulamaya izin verildiğini ve başka bir uygulama tarafından kullanılmadığını kontrol edin veya video kaydını kapatın. Ayrıntılar günlüğe yazıldı.</translation>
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
        <translation>sol stereo kanal</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>sağ stereo kanal</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Ses solda; EGG sağda</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG solda; Ses sağda</translation>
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
        <translation>32 bit kayan nokta</translation>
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
        <translation>Gösterim %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>karışık stereo</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 saat %2 dakika</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 saat %1 dakika</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 dakika</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 kaldı (%3)</translation>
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
        <translation>Analizör girişinin kaydedileceği ses hattını seçin.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>Kaydın ilk kanalı olacak aygıt girişi.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Giriş hassasiyeti. Seviye ölçerin yükseğe çıkacağı ama asla kırpmayacağı şekilde ayarlayın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Örnekleme Hızı = Ölçülebilir Frekans Aralığı&lt;/b&gt;&lt;br/&gt;Kayıt kaynağından saniyede alınan örnek sayısı. Dijital bir kayıt, örnekleme hızının yarısının üzerindeki frekansları ölçemez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Kanal Kayıt Biçimi&lt;/b&gt;&lt;br/&gt;Mono veya stereo ya da sol veya sağ kanaldan mono kaydet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Örnek başına bit sayısı&lt;/b&gt;&lt;br/&gt;16 bit standart CD kalitesidir ve analiz için yeterlidir. Düzenleme, yükseltme veya çok yüksek dinamik aralık için 24 veya 32 bit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Görüntülenen Kanal Biçimi&lt;/b&gt;&lt;br/&gt;Kaydın nasıl görüntüleneceği: tek kanal, iki kanal karışık veya ses ve EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Yeni kayıtlar için klasör. Yeterli boş alanı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Geçici klasörü seçmek için tıklayın.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Kanallar %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Kaydet %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Kayıt giriş ses düzeyi: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Geçici klasör seç</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>Seçilen geçici klasör &apos;%1&apos; yok.
Oluşturmak ister misiniz?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Kayıt Ayarları</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>&apos;%1&apos; klasörü oluşturulamadı. Lütfen başka bir klasör seçin.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Giriş Aygıtı:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>İlk Kanal:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Kayıt Ses Düzeyi:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>ASIO&apos;yu Etkinleştir</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Kayıt sırasında girişi çal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Yeni Kayıtlar için Varsayılan Ayarlar</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Örnekleme Hızı:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanallar:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Örnek Boyutu:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Şu Anda Kullanılan Ayarlar</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Geçici Klasör:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Kayıt Ayarları</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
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
        <translation>Tanımlanamayan bir programın %1 uygulamasını denetlemesine izin verilsin mi?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>&quot;%2&quot; tarafından başlatılan &quot;%1&quot; programının %3 uygulamasını denetlemesine izin verilsin mi?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>&quot;%1&quot; programının %2 uygulamasını denetlemesine izin verilsin mi?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Bu durumda mikrofondan kayıt yapmak, dosya açmak ve kaydetmek dahil %1 içinde sizin yapabildiğiniz her şeyi yapabilir. Yalnızca yapay zekâ asistanınız gibi güvendiğiniz programlara izin verin.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin Ver</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>İzin Verme</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Dosya / İşaretçi Listesi Girdisini Kaldır</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Bu dosyayla ne yapmak istiyorsunuz?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Yalnızca liste girdisini kaldır</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Dosyayı diskten sil</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Ses kayıtları</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Bazıları ses izli video klipler</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Elektroglottograf (EGG) kanallı kayıtlar, çoğunda ses kanalı da var</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Bir eğitimin kullandığı düzene uyan ayar profilleri</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Sonvara kitabındaki şekillerin arkasındaki kayıtlar</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Üretilmiş</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Bu bilgisayarda üretilir - indirme yok</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Saat kayması referans videosu…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Kayıt cihazları arasındaki kaymayı ölçmek için bir zamanlama referansı üret</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Örnek Kitaplığı</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Orijinali Geri Yükle</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Kitaplığın sürümünü geri koyar. Değiştirdiğiniz kopya şuraya taşınır: %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>İndirildikten sonra değiştirildi. Orijinali Geri Yükle kitaplığın sürümünü geri koyar.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirildi</translation>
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
            <numerusform>%n örnek</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>&quot;%1&quot; açık. Önce kapatın, ardından orijinali geri yükleyin.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>&quot;%1&quot; kopyanız şuraya taşınamadığı için olduğu gibi bırakıldı: %2.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>&quot;%1&quot; örneği indiriliyor…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>&quot;%1&quot; örneği indirilemedi.&lt;br/&gt;Lütfen internet bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Uygulama ayarlarını profile yaz</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profili Kaydet</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Profil Adı:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profil Ayarları</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Bu profilde saklanacak ayar türleri:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Gelişmiş Profil Ayarları…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Bir profili daha gelişmiş bir arayüzle düzenleyip kaydedin.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Kullanıcı Profili</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Profil Adı Çakışması</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; adlı salt okunur bir profil zaten var. Profiliniz &quot;%2&quot; olarak kaydedilecek.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil Kaydedildi</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Geçerli uygulama ayarları şu profile kaydedildi:
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect Projesi (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>proje</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Video klipler gibi kaynak medyayı projeye kopyalayın; böylece orijinaller taşınsa da çalışır. Düzenlenmiş ses her zaman dahildir.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projeyi Farklı Kaydet</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Proje Dosyası</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Çıktı Klasörü:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Kaynak Medya</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Kaynak medyayı dahil et (bağımsız proje)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Lütfen projeyi kaydetmek için bir klasör belirtin.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; projesi zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Yeni Profil Oluştur</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Profili Yeniden Adlandır / Kopyala</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>%1 Ayarları (*.tqxp);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profili Kaydet</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Lütfen yeni profili kaydetmeden önce bir Kaydetme Eylemi seçin.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Dosyayı Dışa Aktar</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Profil şu dosyaya yazıldı:
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Profili Kaydet</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Var olanın üzerine yaz</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Yeni Ünlü Grafiği Profili olarak ayarla</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Kaydetme Eylemi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Dosyaya Aktar</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Piyano Notaları</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Frekans Ölçeği Çentikleri</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Sabit artışlar</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Görüntülenen en pes notayı ayarla.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Görüntülenen en tiz notayı ayarla.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Görüntülenen en düşük frekans</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Görüntülenen en yüksek frekans</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Harmonikler eşit aralıklıdır.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Piyano tuşları eşit aralıklıdır.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Her nota kaydırıcısı etiketinin yanında en yakın piyano notasını ve sent farkını göster.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Her nota kaydırıcısı etiketinin frekansını hertz olarak göster.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Değiştirici işaret olarak diyez kullan.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Değiştirici işaret olarak bemol kullan.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Tüm nota frekanslarının hesaplanmasında kullanılan akort perdesini (konser La) ayarla.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Akort perdesini standart 440 Hz&apos;e sıfırla.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Piyano tuşları ve nota adları için nota adlandırma sistemini seç.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Seçili türde arka plan çizgilerini göster.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Frekans ölçeğindeki arka plan çizgilerinin neyi göstereceğini seçin: piyano notaları, frekans ölçeği çentikleri veya sabit Hz artışları.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Arka plan çizgileri arasındaki aralığı Hz olarak ayarla.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Perde çizgisini aşağıdaki renk haritasıyla frekansa göre renklendir.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekans Ölçeği</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Ölçek Aralığı</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>başlangıç:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bitiş:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Frekans Gösterimi</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Doğrusal</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logaritmik</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Müzik Notaları</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Nota adını göster</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Frekansı göster</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Değiştirici işaret:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>440 Hz&apos;e Sıfırla</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Konser La:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Adlandırma Sistemi:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Arka Plan Çizgileri</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Arka plan çizgilerini çiz:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Frekansa Göre Renklendir</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Perde Çizgisi</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Piyano Tuşları</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Porte Notaları</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Kaydırıcılar</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Frekans Renk Haritası:</translation>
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
        <translation>Yeniden Adlandır / Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Geçerli profili yeniden adlandırın veya yeni bir adla kopyasını kaydedin.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Geçerli profili sil.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Değiştirilmesini önlemek için geçerli profili salt okunur yapın.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;İşaretçilerde ara&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>İşaretçi metinleri</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dosya adları</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>İşaretçi metinlerinde ara</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Dosya adlarında ve yollarında ara</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Wendo Software&lt;/b&gt;&apos;e %1 &lt;a href=&quot;#settings&quot;&gt;ayarlarınızı&lt;/a&gt; ve &lt;a href=&quot;#logfile&quot;&gt;günlük dosyasını&lt;/a&gt; içeren bir ileti gönderin. Önce bir &lt;a href=&quot;#systemCheck&quot;&gt;sistem denetimi&lt;/a&gt; çalıştırabilirsiniz.&lt;/p&gt;&lt;p&gt;Adınızı, e-posta adresinizi ve sorununuzun, önerinizin veya sorunuzun açıklamasını girin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 beklenmedik şekilde kapandı&lt;/h3&gt;&lt;p&gt;Bu sorunu düzeltmemize yardımcı olmak için lütfen &lt;b&gt;Wendo Software&lt;/b&gt;&apos;e bir rapor gönderin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1, %2 tarihinde beklenmedik şekilde kapandı&lt;/h3&gt;&lt;p&gt;Bu sorunu düzeltmemize yardımcı olmak için lütfen &lt;b&gt;Wendo Software&lt;/b&gt;&apos;e bir rapor gönderin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>İletiniz (İsteğe Bağlı):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Ekran görüntüsü ekle</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Uygulamanın geçerli durumunun ekran görüntüsünü ekle.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Görünür sesi ekle (en fazla 10 sn)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Geçerli kaydın görünür ses aralığını ekler (en fazla 10 saniye).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Proje dosyasını ekle</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Düzenleme oturumunuzu açıklayan geçerli proje dosyasını (project.xml) ekle.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Uygulamayı yeniden başlat</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Bu pencere kapanınca uygulamayı yeniden başlat.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Güvenli modda başlat (ayarları sıfırla)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Uygulama artık başlamıyorsa: çoğu ayarı sıfırlar ve son oturumun dosyalarını yeniden açmaz.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Çökme raporu gönder</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Çökme olduğunda ne yapıyordunuz?
İsteğe bağlı, ancak sorunu daha hızlı bulmamıza yardımcı olur.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Destek Talebi Gönder</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>%1 günlük dosyası bulunamadı. %2 uygulamasını çalıştırın, sorunu yeniden oluşturun ve talebi yeniden gönderin.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>%1 alanı boş. Lütfen şunu girin: %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Geçersiz Giriş</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-posta</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>e-posta adresi</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>Girdiğiniz e-posta adresi geçersiz. Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Destek Talebi Gönderildi</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Destek talebiniz başarıyla gönderildi, teşekkürler.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Gönderme Hatası</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>Destek talebi gönderilemedi. İnternet bağlantınızı kontrol edip yeniden deneyin veya e-posta gönderin – </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>sistem denetimi</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Seçimi Ayarla</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Uzunluk:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekans:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periyot:</translation>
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
        <translation>Temel:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Kaydırıcı Frekansını Ayarla</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekans:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Pencere Boyutunu Ayarla</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Dışa aktarılacak alanın şu anki piksel boyutu.</translation>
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
        <translation>Özel:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Aşağıdaki genişlik ve yüksekliğe yeniden boyutlandır.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Genişlik ve yüksekliği değiştir</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>En Boy Oranı:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Genişliğin yüksekliğe bölümü, örneğin 16:9 için 1,7778.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Genişlik veya yükseklik değişince en boy oranını koru: diğeri ona uyar.
Bir en boy oranı girmek bunu işaretler.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Geçerli Boyutu Kullan</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Geçerli boyutu ve en boy oranını doldur.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Geçerli Boyuta Sığdır</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>Bu en boy oranıyla geçerli boyuta sığan en büyük boyut:
bir kenar olduğu gibi kalır, diğeri kısalır.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Geçerli boyut: %1 x %2 (en boy oranı %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Geçerli boyut: boş</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>İşlenmeyen özel durum</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Ayarlar &quot;%1&quot; konumuna kaydedilemedi: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI Dosyasını Dışa Aktar</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Nota Kaydırıcısı Düzeni Dosyaları (*.tsy);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>MIDI Dosyaları (*.mid *.midi);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Ayarları Yükle</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>%1 dosyası yüklenemedi</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>düzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Nota Kaydırıcısı Düzenini Kaydet</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>MIDI Dosyası Aç</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Nota kaydırıcıları piyano notası adımlarıyla hareket eder. Serbestçe taşımak için sürüklerken %1 tuşunu basılı tutun.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Kaydırıcıları spektrogramda ve spektrumda göster. Gizli kaydırıcılar korunur.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Kayıt kayarken kaydırıcıları kayıttaki zamanlarda değil, ekranda yerinde tut.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Nota kaydırıcısı sayısı</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Her nota kaydırıcısı etiketinin yanında en yakın piyano notasını ve sent farkını göster.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Nota adını ve frekansı yalnızca temelde ve en yüksek harmonikte göster; diğerleri numaralarını gösterir.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Analizör Görünümündeki kaydırıcıları spektrogram görünecek şekilde saydam yap.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Bir nota kaydırıcısının frekansını hertz olarak göster.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Yalnızca temelin oktavları olan alt tonları göster.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Kaydırıcılar taşınırken tüm yapışmayı devre dışı bırak.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Taşınan kaydırıcıları imleç konumundaki en yakın spektral tepeye yapıştır.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Notalar arasındaki sınırları daha parlak bir renkle çiz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Kaydırıcı Çalma&lt;/b&gt;&lt;br/&gt;Kaydın oynatılması sırasında kaydırıcıları çal. Yalnızca kayda yerleştirilmiş kaydırıcılar için, ekrana sabitlenmiş kaydırıcılar için değil. Aşağıdaki onay kutuları hangi etiketlerin çalacağını seçer.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Bir nota kaydırıcısının temeline tıklamak en yüksek notasını da çalar.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Kaydırıcı çalma sırasında temeli çal.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Kaydırıcıların sol yarısını sol kanalda, sağ yarısını sağ kanalda çal.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>İki görünümden birinde tek bir kaydırıcı varsa, diğer görünümde bir kaydırıcıya veya bir piyano tuşuna tıklamak onun temelini ayarlar.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Bir piyano tuşuna basmak etkin nota kaydırıcısının frekansını ayarlar.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Nota Kaydırıcıları</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Kaydırıcıları göster</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Kaydırıcıları ekrana sabitle</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Nota Kaydırıcısı Sayısı:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Nota Kaydırıcısı Etiketleri</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nota adı</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Ortadaki etiketleri gizle</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Saydamlık:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Yalnızca alt ton oktavları</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Yapışma</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Yapışma yok</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>En yakın piyano notasına yapıştır</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Spektrumdaki en yakın tepeye yapıştır</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Düzenleme</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Nota sınırlarını vurgula</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Oynatma sırasında kaydırıcıları çal</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Üst etiketleri çal</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Alt etiketleri çal</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Birden fazla kaydırıcıyı stereo çal</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Diğer görünümde ton çalınırken tek kaydırıcıyı ayarla</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>Klavye etkin nota kaydırıcısını ayarlar</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Tepeler</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Tepeleri spektrogramda göster</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Frekans Aralığı:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bitiş:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Yumuşatılmış eğriler kullan</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Tepe Sayısı:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>En Düşük Yoğunluk:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Her analiz çerçevesinin en güçlü spektral tepelerini spektrogramda işaretle.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Analiz çerçevesi başına algılanacak en güçlü spektral tepe sayısı.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>dB cinsinden en düşük tepe yoğunluğu. Bu seviyenin altındaki spektral tepeler yok sayılır.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Tepeler algılanırken dikkate alınacak en düşük frekans.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Tepeler algılanırken dikkate alınacak en yüksek frekans.</translation>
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
        <translation>%i kanal</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s kaldı (%s)</translation>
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
        <translation>%d saat %d dakika</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 saat %d dakika</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d dakika</translation>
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
        <translation>32 bit tamsayı</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bit kayan nokta</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Sil %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>%s - %s aralığına kırp</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Bölümleri başlangıçtaki %s değerine kırp</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Kes %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Kopyala %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>%s konumuna yapıştır</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>%s - %s üzerine yapıştır</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Kaplama öğelerini yapıştır</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Kaydet %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>çekim %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Sessizlik %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Ters çevir %s - %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalleştir %s - %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Spektral filtre uygula %s - %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Giderek aç %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Giderek kıs %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>%s konumuna sessizlik ekle</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>%s konumuna üretilmiş ses ekle</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Üretilmiş ses ekleniyor</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Ses %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>İkinci ses izi ekleniyor</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Eklenen ses izini kaldır</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>İz kaymasını ayarla</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Ses normalleştiriliyor</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>İşaretçi metnini değiştir</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Yeni işaretçi ekle</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Seçili işaretçileri sil</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Seçili işaretçileri birleştir</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Seçili kaydırıcılardan işaretçi ekle</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Nota kaydırıcısı ekle</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Nota kaydırıcısını sil</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Seçili nota kaydırıcılarını sil</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Nota kaydırıcısı frekansını değiştir</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Nota kaydırıcısını taşı</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Nota kaydırıcısını yeniden boyutlandır</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Nota kaydırıcılarını eşit dağıt</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Üst ton sayısını değiştir</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Alt ton sayısını değiştir</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Analizden Nota Kaydırıcıları Oluştur</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Nota kaydırıcısı düzenini yükle</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>MIDI dosyasını nota olarak içe aktar</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Farklı kanal sayısına veya örnekleme hızına sahip dosyalar arasında yapıştırılamaz.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Bu boyutta bir pencere için yeterli ekran belleği yok.
Diğer uygulamaları kapatın veya ekran çözünürlüğünü düşürün.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>&quot;%1&quot; hedef dosyası oluşturulamadı.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Mikrofon erişimi reddedildi.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Dosya çok büyük olduğu için açılamıyor.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>İkiden fazla kanallı dosyalar açılamaz. Yalnızca mono ve stereo desteklenir.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>tsyMetaData.db dosyası bu yazılımın eski bir sürümünden ve bu sürümle uyumlu değil.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Dosya yok.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Dosya belleğe yükleniyor</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Sıkıştırılmış dosya kodlanıyor</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Oynatma aygıtı olmadığı için oynatma başlatılamıyor.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Kayıt aygıtı bulunmadığı için kayıt yapılamıyor.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Video indiriliyor</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Dosya içeriği diske yazılıyor</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Sıkıştırılmış dosya çözülüyor</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Tepe verileri yükleniyor</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Perde önbelleği oluştur</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>İçe Aktarılan Profil</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>birçok bileşen</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekans Ölçeği</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zaman Yakınlaştırması</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analizör Görünümü</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>İç Pencere Düzeni</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Araç Çubukları</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Tüm kullanıcı ayarları</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Spektrum Renk Haritası</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Yazı Tipleri ve Renkler</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Kaydırıcı Ayarları</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Kaydırıcı Düzeni</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Cetveller ve Filtreler</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analizör Ayarları</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Temel Frekans Aralıkları</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>İstatistik Paneli</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Dış Pencere Düzeni</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>İşaretçi ve Seçim</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>MIDI girişi yok</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>MIDI çıkışı yok</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Perde:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>İmleç:</translation>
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
        <translation>Spektrum (yumuşatılmış):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (yumuşatılmış):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>&quot;%1&quot; işaretçisi:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>&quot;%1&quot; işaretçisi (yumuşatılmış):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektral Tepeler</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>İşaretli Frekanslar</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Zaman Konumu:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Seçim:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Uzunluk:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Periyot:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frekans:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;İşaretçinin&lt;/strong&gt;&lt;br/&gt;Uzun Süreli Ortalama Spektrumu</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Gezegen Tonu</translation>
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
        <translation>karışık stereo</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>sol stereo kanal</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>sağ stereo kanal</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Ses solda; EGG sağda</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG solda; Ses sağda</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Gösterim %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Kaydet %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Geçici klasör seç</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Seçilen geçici klasör &apos;%s&apos; yok.
Oluşturmak ister misiniz?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>&apos;%s&apos; klasörü oluşturulamadı. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Seçilen kayıt biçimi ses kartınız tarafından desteklenmiyor.
Lütfen farklı bir biçim seçin.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Saf Sinüs Dalgası</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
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
        <translation>Gauss</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(dönüşüm başına %i nokta)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 örnek</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, Konser La = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Bilimsel (C0-C7, Konser La = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>88 Tuşlu Piyano (A1-C88, Konser La = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solfej - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Dalga Biçimi</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Dalga biçimi desibel kullanır</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Simetrik dalga biçimi kullan</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Ölçekler</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Dikey ölçek etiketleri kullan</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Yalnızca ölçek birimlerini göster (Hz veya dB gibi)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>İşaretçiler</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>İşaretçi başlıklarını zaman çizelgesinde çiz</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>İşaretçileri spektrogramın üstünde göster.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Başlangıç Zaman Aralığı (saniye)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Sabit Zaman Çizelgesi Aralığı (dakika)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Başlangıçtaki nota kaydırıcısı sayısı</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Zaman Çizelgesini üstte göster</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Spektrumdaki arka plan çizgileri için desibel aralığı</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Normalleştirilmiş spektrumun desibel aralığı</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Her çekimden sonra sessizlik ekle (saniye)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Program başlayınca kaydı otomatik başlat</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Kaydı bu kadar dakika sonra temizle ve yeniden başla</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Sinyal Üreteci</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Kayıt sırasında sinyal çal</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Dalga Çıkış Aygıtı</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekans (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Sinyal Faz Oranı</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>İmleç Çizgileri</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Zaman İmleci Çizgisini Göster</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Oynatma İmleci Çizgisini Göster</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Frekans İmleci Çizgisini Göster</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Yoğunluk İmleci Çizgisini Göster</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Artı imlecinde zaman aralığını göster</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Ünlü Grafiği</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 Min (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 Maks (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 Min (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 Maks (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Harmonik ünlüleri göster</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Ses Performansı</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>WASAPI Ses API&apos;sini Etkinleştir</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Kayıt Gecikmesi (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Dosya Oynatma Gecikmesi (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Giderek Açma/Kısma Süresi (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Ses Üreteci</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Oynatma Gecikmesi (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Başlangıçta son oturumu yeniden aç</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Önbelleğe alınacak sıkıştırmasız dosya sayısı</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Giriş Seviye Ölçer</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>İzlemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Görüntülenen aralık (dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Saniyede en fazla güncelleme</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Tepe Geçmişi (saniye)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Yazı Tipleri</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Şarkı Sesi Aralıklarını Göster</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Porte çizgilerini ve anahtarı göster</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Sent Yarıçapı</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Tüm oktavları tekrarla</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Kaydırıcı etiketlerinde sent uzaklığını göster</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Periyot artı oktav</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktav</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>&quot;%1&quot; klavye kısayolu zaten &quot;%2&quot; tarafından kullanılıyor.
Bunun yerine &quot;%3&quot; komutuna atansın mı?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Dosya kaydediliyor</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Dosya açılıyor</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Spektral tepe bulunamadı.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 güncelleme / saniye (%2 ms, %3 örnek)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Dahili yazılım sentezleyici</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>EGG içeriğini görmek için lütfen kanal gösterimini &quot;L:Audio R:EGG&quot; veya &quot;L:EGG R:Audio&quot; olarak değiştirin.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Ortalama Perde:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Konumdaki Ortalama Perde:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Ortalama Vibrato Hızı:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Ortalama Vibrato Genliği:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Vibrato Hızı:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Vibrato Genliği:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Vibrato Jitter:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Vibrato Shimmer</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Aygıtlar denetleniyor</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Kayıt testi %1 / %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Sistem Denetimi</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bu bilgisayarın gerçek zamanlı ses ve videoyu ne kadar iyi işlediğini ölçen araçlar.&lt;/p&gt;&lt;p&gt;Yalnızca teknik destek istediğinde gereklidir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Performans Testleri:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>CPU Performans Testi</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Giriş Aygıtları:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Kayıt Zamanlaması</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Testleri Çalıştır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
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
        <translation>Metin Görüntüleyici</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Temel &amp;&amp; Üst Tonlar</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modülasyon</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Rezonanslar</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Ses Üret</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Hazır veya kaydedilmiş bir ayar profilini yükle.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Kaydedilmiş Profiller</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Profili Yönet</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Son seçilen profili yeniden yükle.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Saydamlık:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Ses Üretecini saydam yap.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Ses Üretecinin saydamlık miktarını ayarla.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Üretilen sesin süresini belirt.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Canlı çalma</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Sesi üretilir üretilmez çal.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Üret</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Sesi üret ve kayda ekle.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>İçe / Dışa Aktar…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>&quot;%1&quot; yeniden yükle</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>&quot;%1&quot; profili geçerli rezonanslarınızın üzerine yazacak rezonanslar içeriyor.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ne yapmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Geçerliyi koru</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Profilden yükle</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Geçerli ayarları bir profile kaydet</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Sabit Perde</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Tek Adım</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Nota kaydırıcılarını kullan</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Majör üçlü akor</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Majör dizi</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Minör üçlü akor</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Minör dizi</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Beşli + Dörtlü</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Aralıklar</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Tarama (doğrusal)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Tarama (log)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Yarım ses adımları</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Tık İzi</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Geçerli spektrumun harmoniklerini eşleştir</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Rezonanslar uygulanıyor</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Nota kaydırıcılarınızdaki notaları aşağıdaki listeye okuyun ve oynatma için perde dizisi olarak kullanın.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Temel ve Üst Tonlar</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>Sesin oluşturulduğu dalga biçimi.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Beyaz Gürültü (Nefeslilik):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Örneğin nefesli bir sesi taklit etmek için beyaz gürültü miktarı.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Temel:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Perde</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>&lt;b&gt;Başlangıç&lt;/b&gt; ve &lt;b&gt;bitiş&lt;/b&gt; notası arasında perdenin hareketini seçin.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Yumuşaklık:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Perdenin bir notadan diğerine ne kadar kademeli geçtiği.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Nota Kaydırıcılarından Yükle</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Başa dön</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>&lt;b&gt;Bitiş&lt;/b&gt; notasına ulaşınca &lt;b&gt;başlangıç&lt;/b&gt; notasına geri dön.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>başlangıç:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bitiş:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekans:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Perde hareketinin başladığı notayı ayarla.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Perde hareketinin bittiği notayı ayarla.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Perde hareketinin başladığı frekansı ayarla.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Perde hareketinin bittiği frekansı ayarla.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Başlangıç ve bitişi değiştir</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Bir oktav</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>Perde hareketi tam olarak bir oktavı kapsar.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Her nota için kaydırıcı ekle</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Üretilen her nota için bir nota kaydırıcısı ekle.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (Dakikadaki Vuruş):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Ölçüdeki Vuruş:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>En Kısa Tık Süresi:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Üst ton sayısı: 1&apos;den (yalnızca temel) en yüksek frekansın altındakilerin tümüne kadar.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Ardışık üst tonlar arasındaki aralık veya oran.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Ardışık üst tonlar arasındaki yoğunluk değişimi, dB cinsinden. 0: hepsi eşit yüksek; negatif: yüksek üst tonlar daha alçak.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Ardışık üst tonların yoğunluk değişimini (dB cinsinden) belirtin.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Sayı:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Genlik:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinüs Dalgası</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Beyaz Gürültü</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>En fazla miktarı belirt:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>En fazlaya kadar</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Şu frekansa kadar:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Harmonik Dizi</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktavlar</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Çarpan:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Temel çarpanı:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Eğim (dB/Oktav):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/Üst Ton:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Oktav başına yarı yoğunluk</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Düz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Güçlü tık:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Zayıf tık:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Bu frekansa (veya daha düşükse örnekleme hızının yarısına) kadar üst ton ekle.</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;2,0 çarpanı oktavları verir.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;1,0 çarpanı harmonik diziyi verir.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Birkaç nota kaydırıcısı oluşturun, ardından içe aktarmak için &quot;Nota kaydırıcılarından yükle&quot;ye tıklayın.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Harmonikleri eşleştir</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Harmonikleri eşleştirmek için spektrumu gösterin ve imleci bir perdeye yerleştirin.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Üretilen sesin perdesine değiştiriciler uygula.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; &lt;b&gt;düzensizlik&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; bir &lt;b&gt;sinüs dalgası&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; değiştiriciler uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; bir &lt;b&gt;gradyan&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; &lt;b&gt;düzensizlik&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; bir &lt;b&gt;sinüs dalgası&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; değiştiriciler uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; bir &lt;b&gt;gradyan&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; &lt;b&gt;düzensizlik&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Perdeye&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; bir &lt;b&gt;sinüs dalgası&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Üretilen sesin ses düzeyinin nasıl normalleştirileceği.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; bir &lt;b&gt;gradyan&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; &lt;b&gt;düzensizlik&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; bir &lt;b&gt;sinüs dalgası&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; değiştiriciler uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; bir &lt;b&gt;gradyan&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; &lt;b&gt;düzensizlik&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;frekansına&lt;/b&gt; bir &lt;b&gt;sinüs dalgası&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; değiştiriciler uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; bir &lt;b&gt;gradyan&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; &lt;b&gt;düzensizlik&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Ses düzeyine&lt;/b&gt; uygulanan &lt;b&gt;sinüs dalgasının&lt;/b&gt;&lt;br/&gt;&lt;b&gt;genliğine&lt;/b&gt; bir &lt;b&gt;sinüs dalgası&lt;/b&gt; uygula.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Düz çizgi</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Çan eğrisi</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Basamaklar</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modülasyon</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Değiştiriciler:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>tümünün işaretini kaldır</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Üretilen sese uygulamak için bir değiştiriciyi işaretleyin, ayarlarını değiştirmek için seçin.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Üretilen tutarlı gürültünün frekansı.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Gürültünün neden olduğu en büyük değişim: bir frekans için sent (1 oktav = 1200 sent), bir genlik için yüzde cinsinden.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Gürültünün üst ton sayısı; örneğin düşük ve yüksek frekanslı gürültüyü birleştirmek için.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Ardışık üst tonların frekans oranı; temel için &lt;b&gt;çarpan&lt;/b&gt; gibi.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Bir gürültü üst tonundan diğerine yoğunluk değişimi, dB cinsinden; temel için &lt;b&gt;dB / Üst Ton&lt;/b&gt; gibi.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frekans:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Üst Tonlar:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Boşluksallık:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB Farkı:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Üretilen sinüs dalgasının frekansı.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Genlik:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>&lt;b&gt;Başlangıç&lt;/b&gt; ve &lt;b&gt;bitiş&lt;/b&gt; değerleri arasında gradyan eğrisinin hareketini seçin.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Başa dön</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>&lt;b&gt;Bitiş&lt;/b&gt; değerine ulaşınca &lt;b&gt;başlangıç&lt;/b&gt; değerine geri dön.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Doğ (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Doğrusal: değerin yüzdesi; yüzde 100 değeri değiştirmez.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logaritmik: ses düzeyi için dB, frekans için sent.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Gradyan eğrisinin başladığı değeri ayarla.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Gradyan eğrisinin bittiği değeri ayarla.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Başlangıç ve bitişi değiştir</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Adımlar:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Başlangıç&lt;/b&gt; ve &lt;b&gt;bitiş&lt;/b&gt; biriminde her adımın boyutu.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Ölçek:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>başlangıç:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bitiş:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Etkin Aralık:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Rezonans filtrelerinden önce normalleştir</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Rezonans ayarlarını göreli güçlerine göre karşılaştırın. Kırpmayı önlemek için -40 dB gibi düşük bir seviyeyle başlayın.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Rezonans filtrelerinden sonra normalleştir</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Normalleştirme</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Normalleştirmenin hedef seviyesi, dB cinsinden.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Dinamik aralığı sıkıştır</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Ses düzeyini aşağıdaki aralık üzerinden normalleştir.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Ses düzeyinin normalleştirildiği süre: kısa olan ses düzeyini düzleştirir, uzun olan dinamiği korur.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Seviye:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frekans (Perde)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Genlik (Ses Düzeyi)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Düzensizlik</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinüs Dalgası</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Genlik</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradyan</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Frekansın ne kadar yükselip alçaldığı, sent cinsinden (1 oktav = 1200 sent).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Ses düzeyinin ne kadar yükselip alçaldığı, dB cinsinden.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Genliğin ne kadar yükselip alçaldığı, yüzde cinsinden.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Adımlar (perdeden):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>Adım sayısını Temel Perde Türü belirler.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Gradyandaki ayrık adım sayısı.</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>sent</translation>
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
        <translation>%1 dB ile %2 dB arası</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 sent ile %2 sent arası</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz ile %2 Hz arası)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% ile %2% arası</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 ile %2 dB arası)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 sent ile %2 sent arası)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; profili içe aktarıldı.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>%1 profil içe aktarıldı.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>%1 öğe zaten var olduğu için atlandı.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Hatalar:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Üreteç Profilleri</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Bir dosyadan profilleri içe aktar.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Seçili profilleri bir dosyaya aktar.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Bu iletişim kutusu için çevrimiçi kılavuzu aç.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Seçili: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 öğe seçili</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Seçili öğe yok</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Silmeyi Onayla</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Seçili %1 profil silinsin mi?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; silinsin mi?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Dosyayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Profilleri Dışa Aktar</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Dosyayı İçe Aktar</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Profil İçe Aktarma</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Hiçbir profil içe aktarılmadı. Dosya geçersiz veya boş olabilir.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Rezonans yolu düğümleri oluşturmak için %1 simgesine, ardından &lt;b&gt;Ünlü Grafiğine&lt;/b&gt; tıklayın. Rezonanslarını ayarlamak için bir düğüme tıklayın.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Yumuşatılmış spektrumu eşleştir</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Varsayılan rezonansları yükle</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Bant Genişliklerini Sıfırla</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Kazançları Sıfırla</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Rezonanslar</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Rezonansları uygula</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Üretilen sesi bu rezonanslardan geçirerek filtrele.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Ünlü Grafiğini Göster</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seçili:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Geçiş Yumuşaklığı:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Rezonansların bu düğümden sonrakine ne kadar kademeli değiştiği.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Perde Adımlarını Yükle</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Rezonans eğrisini göster</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Rezonanslar için Frekans Ölçeğinde cetveller göster; rezonansları değiştirmek için sürükleyin.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Rezonansları Yönet</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Bu düğmeyi kullanmak için adım adım bir temel perde türü seçin.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Örnekleme Hızı:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Rezonans Yoğunluk Ölçeği</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Üst:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Kıstırdığınız ekseni yakınlaştır: yatay zaman, dikey frekans, çapraz her ikisi için.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Kıstırma yönünü yok say ve fare tekerleği gibi birincil ekseni yakınlaştır.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Kıstırırken veya kaydırırken görünümün üzerinde hareketin neyi değiştirdiğini belirten bir ok göster.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Kıstırma hassasiyeti: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Kıstırdığınız ekseni yakınlaştır</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Diğer ekseni yakınlaştırmak için kıstırırken %1 tuşunu basılı tutun: yatay kıstırma dikey ekseni, dikey kıstırma yatay ekseni yakınlaştırır.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Birincil ekseni yakınlaştır</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Diğer ekseni yakınlaştırmak için kıstırırken %1 tuşunu basılı tutun: spektrogramda frekans, spektrumda yoğunluk.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>İzleme Dörtgeni</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>Kıstırarak Yakınlaştır</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Kıstırarak yakınlaştırma Sistem Ayarları › İzleme Dörtgeni › Kaydır ve Yakınlaştır&apos;da kapalı olduğu için kıstırmanın burada etkisi yok.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Yönlü kıstırma</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>dikey, yatay ve çapraz kıstırmayı ayırt et</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Basit kıstırma</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>her kıstırma birincil ekseni yakınlaştırır</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Klavye Değiştiricileri</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Kıstırma</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(değiştirici yok)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Diğer ekseni yakınlaştır</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Hareket Yardımı</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Yardım katmanını göster</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(Yardım menüsünde de)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Seçilen dosya salt okunur ve değiştirilemez.
Lütfen farklı bir ad seçin.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Proje Olarak Kaydetme</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Düzenlemeleriniz bir projede tutulur; böylece orijinal dosyanız dokunulmadan kalır ve düzenlemeye devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Paylaşabileceğiniz bitmiş bir video dosyası oluşturmak için Videoyu Dışa Aktar komutunu kullanın.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Paylaşabileceğiniz bitmiş bir ses dosyası oluşturmak için Sesi Dışa Aktar komutunu kullanın.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Bunu bir daha gösterme</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sıkıştırmasız (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - kayıpsız sıkıştırma (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - kayıplı sıkıştırma (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - kayıplı sıkıştırma (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>%n işlemi yinele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>%n işlemi geri al</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Güncelsiniz: daha yeni bir sürüm yok.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>%1 sürümü kullanılabilir. Şimdi indirilsin mi?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Sinüs Dalgası</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Testere Dişi Dalga</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Yumuşak Testere Dişi Dalga</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Darbe Dizisi</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Kare Dalga</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Basamaklı Yoğunluk Ölçeği</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 En Küçük Araç Çubuğu</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1. Rezonans Frekansı</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Tek Satırlı Araç Çubuğu</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2. Rezonans Frekansı</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Standart Araç Çubuğu</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3. Rezonans Frekansı</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Tam Araç Çubuğu</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Tüm Gezegen Tonları</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Tüm harmonikler aynı yoğunlukta, vocal fry taklidi için</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Tüm araç çubukları ve düğmeler gösterilir</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Alfa Dalgaları</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Amerikan ünlüleri</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Harmonik olmayan sesleri en yüksek frekans doğruluğuyla analiz et (Ultra Dar Bant)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Harmonikleri göstermek için şarkı sesini dar bant spektrumla analiz et</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Apsis Dönmesi</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Temel Dalga Biçimleri</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biyoritim Beden</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biyoritim Ruh</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Siyah Beyaz</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Beyaz Arka Planda Siyah</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Beyaz Arka Planda Siyah 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Mavi-Koyu Turuncu</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Mavi-Yeşil</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Mavi-Turuncu</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Glottal döngüleri ve formantları vurgulayan, çok yüksek zaman çözünürlüklü geniş bant spektrum</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Kahverengi-Mavi</translation>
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
        <translation>Kiraz</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chiron</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Hafif vibratolu sürekli ton</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Doruk Periyodu</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Koyu Turuncu</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Varsayılan Ayarlar</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Yunus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Dünya (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Dünya Tonları</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Dünya: Platonik Yıl</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Dünya: Yıldız Günü</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Dünya: Yıldız Yılı (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Dünya: Kavuşum Günü</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Dünya: Tropikal Yıl</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Boş ünlü grafiği</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Fabrika Ayarları</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ateş</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Fransızca ünlüler</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Jeomanyetik Alan</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Almanca ünlüler</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gonglar / Şarkı Söyleyen Kaseler</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Gri-Mavi</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Konuşma analizi için yüksek netlik eşiği</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Hopi Kalp Tonu</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Hidrojen Gama</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Üst ton başına -6 dB ile sonsuz harmonik</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Oktav başına yarı yoğunlukla sonsuz harmonik</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>İtalyanca ünlüler</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Japonca ünlüler</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jüpiter</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>Yalnızca dünya tonları</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Yalnızca ay tonları</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>L/R/J Tekniği</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Doğrusal frekans ölçeği ve yatay spektrum</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Logaritmik frekans ölçeği ve dikey spektrum</translation>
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
        <translation>Majör üçlü akor</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkür</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Meton Döngüsü</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>En Az</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Çok az düğmeli sade araç çubuğu</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Minör üçlü akor (kadın)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Minör üçlü akor (erkek)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Ay Düğümü</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Ay Tonları</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Ay: Apsis Dönmesi</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Ay: Doruk Periyodu</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Ay: Meton Döngüsü</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Ay: Saros Periyodu</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Ay: Yıldız Ayı</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Ay: Kavuşum Ayı</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Harmonik dizi boyunca hareket eden ikinci rezonans</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>NG-Tekn.</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptün</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>OneLine</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Üst Tonlar</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Gezegen Tonları</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Gezegen Tonları (genişletilmiş)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Platonik Yıl</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plüton</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ön Ayarlar</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Hızlı Başlangıç</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Hızlı Başlangıç Araç Çubuğu</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Gökkuşağı</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Gökkuşağı2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Tek sıra düğmeye sığan küçültülmüş araç çubuğu</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Her şeyi standart ayarlara sıfırla</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>SATB ses aralıkları</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>SATB ses aralıkları ve söylenebilir üst tonlar</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Tekniğe göre SATB ses aralıkları ve söylenebilir üst tonlar</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>SATB ses aralıkları, rezonans frekansları ve söylenebilir üst tonlar</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>SATB ses aralıkları, rezonans frekansları ve şarkıcı formantı</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+Tekniğe Göre Üst Tonlar</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+Rezonanslar</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+Rezonanslar+Üst Tonlar</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Saros Periyodu</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Satürn</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Adım başına 6 dB yoğunluk artışlı ölçek</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Schumann Rezonansı</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Hızlı Başlangıç Eğitimi Ayarları</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Yıldız Günü</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Yıldız Ayı</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Yıldız Yılı</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Söylenebilir Üst Tonlar</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Şarkıcı Formantı</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Şarkı Söyleme</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Şarkı Söyleme - Dar Bant</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Şarkı Sesi Aralıkları</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Harmoniksiz tek sinüs dalgası</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Yavaşça yükselen perde</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Konuşma Sesi Aralıkları</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Özel</translation>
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
        <translation>Konuşma</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Standart Frekans Aralığı</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Standart Zaman Yakınlaştırması</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Standart Araç Çubuğu, Pencere Düzeni ve Analizör Ayarları</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Sabit ton</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>İsveççe ünlüler</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Kavuşum Günü</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Kavuşum Ayı</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Sıcaklık2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Sıcaklık3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Sıcaklık4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>Teta Dalgaları</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>En sık kullanılan düğmeleri içeren araç çubuğu. İki satır kullanır.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Tropikal Yıl</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranüs</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venüs</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>10,0 saniyelik görünür zaman aralığı</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect Doğrusal Düzen</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect Logaritmik Düzen</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Ses - Geniş Bant</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Ünlü Dizisi</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Beyaz Arka Plan</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Pencere Düzenleri</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>sürekli perdeyle yükselen dizi</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - kadın</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - erkek</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>eşit aralıklı artikülasyon IPA sembolleri</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - kadın</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>ünlü yok</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>söylenen majör üçlü akor</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>kadın sesiyle söylenen minör üçlü akor</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>erkek sesiyle söylenen minör üçlü akor</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>vibratolu söylenen ünlüler</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - çocuklar</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - kadın</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - erkek</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>Bellaune-Tormis&apos;e göre</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>Brenkel&apos;e göre</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>Carvey&apos;e göre</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>Duclerc&apos;e göre</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>Ekvall&apos;a göre</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>Lam Quoc Vien&apos;e göre</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>Ludmoss&apos;a göre</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>Olvando Vardello&apos;ya göre</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>Prestbury&apos;ye göre</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>Quennford 1995&apos;e göre</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>Sayuna Morikane&apos;ye göre</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>Wardelhof/Kranstedt&apos;e göre</translation>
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
        <translation>deneysel – Tovin</translation>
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
        <translation>Gezegenlerin yörünge periyotlarının oktavlarla duyulabilir aralığa yükseltilmiş tonları, yayımlanmış gezegen tonu tablolarına göre</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Tüm gezegen, dünya ve ay tonları, yayımlanmış gezegen tonu tablolarına göre</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Bazıları başka kaynaklardan alınmış tüm gezegen tonları</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Yayımlanmış fonetik literatürüne göre yetişkin erkek ve kadınların ortalama konuşma sesi aralıkları</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vibrato görünümü</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Genlik</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>başlangıç:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bitiş:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Ortalama perdeyi göster</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Tek tek döngüleri göster</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Geçerli döngüyü vurgula</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vibrato görünümü&lt;/b&gt;&lt;br/&gt;Vibrato görünümünü göster: vibrato hızı ve genliği.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Vibrato hızını göster.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Vibrato genliğini göster.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Zaman içindeki ortalama temel frekansı göster.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Her vibrato döngüsünü spektrogramda ve Vibrato görünümünde bir çizgiyle işaretle.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>İstatistik panelinde tek tek döngüler listelendiğinde gösterilen döngüyü vurgula.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Vibrato görünümünde vibrato hızı ekseninin alt sınırı, Hz cinsinden.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Vibrato görünümünde vibrato hızı ekseninin üst sınırı, Hz cinsinden.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Vibrato görünümünde vibrato genliği ekseninin alt sınırı, sent cinsinden.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Vibrato görünümünde vibrato genliği ekseninin üst sınırı, sent cinsinden.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Her vibrato döngüsü çevresindeki ortalama perdeyi tahmin etmek için kullanılan kayan zaman penceresi.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Vibrato döngüsü sayılan en kısa döngü süresi. Daha hızlı salınımlar yok sayılır.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Bir döngünün algılanması için gereken en küçük vibrato genliği (sent cinsinden).</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Ardışık döngüler arasında ortalama perdede izin verilen en büyük değişim. Daha büyük sıçramalar vibratoyu ayrı bölümlere ayırır.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Saniyedeki vibrato analiz adımı. Yüksek olan daha incedir ama daha fazla işlem gerektirir.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Ortalama Aralığı:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>En Kısa Periyot:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>En Küçük Genlik:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>En Büyük Ortalama Adım:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Zaman Çözünürlüğü:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>%1 konumunda başlar</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Video seçenekleri</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Video dışa aktarılıyor</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Kayan katman (sağ üst)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Sağ sütun</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Üstte tam genişlikte bant</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Spektrumun üstünde, dalga biçiminin sağında</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>Zaman çizelgesinin sağında</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Büyütülmüş (yalnızca video)</translation>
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
        <translation>Seçili kameranın canlı önizlemesi.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Kayıt:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video kaydet</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Kameradan sesle birlikte video kaydet.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Video Giriş Aygıtı:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Kayıt ve canlı önizleme için kamera.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Kameranın pozlamasını, odağını ve beyaz dengesini ayarla.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Çözünürlük:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Kameranın çözünürlüğü ve kare hızı.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Yeni Kayıtlar için Varsayılanlar</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Yeni çekimler için kamera yönü. Açık videoyu değiştirmek için bağlam menüsünü kullanın.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Döndürme:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Kamera görüntüsünü aynala</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Kendinizi aynadaki gibi izleyebilmeniz için kamera görüntüsünü aynalanmış göster. Kaydedilen dosya gerçek görüntüyü korur.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Görünüm Yerleşimi:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Video görünümünün analiz görünümlerine göre nerede görüneceği.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Kamera seçilmedi.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>Seçili kamera sistem üzerinden ayarlanabilir hiçbir ayar sunmuyor.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>Kamera erişimi reddedildi. Video özelliklerini kullanmak için sisteminizin gizlilik ayarlarında bu uygulamaya kamera erişimi izni verin.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Video Görünümü

Video içeriğini burada göstermek için bir video dosyası açın veya yeni bir video kaydedin.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Görünüm video olarak dışa aktarılıyor</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Yeniden Adlandır / Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Bu kanalı dinle ve analiz et</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Bu izi dinle ve analiz et</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Yalnızca bu kanalı dinle</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Yalnızca bu izi dinle</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Bu izi gizle</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Tüm gizli izleri göster</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Diğer seçenekler</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Dalga Biçimi</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Zaman Ölçeği</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Video Film Şeridi</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Genlik Ölçeği</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Simetrik</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Silüet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Dalga Biçimi&lt;/b&gt;&lt;br/&gt;Spektrogramın zaman aralığı için Dalga Biçimini göster.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Zaman ölçeğini Dalga Biçiminin altında göster (Görünüm &gt; İkincil Zaman Ölçekleri, EGG ve Vibrato görünümleriyle ortak).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Videonun karelerini Dalga Biçimi ile zaman ölçeği arasında küçük resimler olarak göster.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Zaman Çizelgesi&lt;/b&gt;&lt;br/&gt;Tüm kaydın genel görünümü olan Zaman Çizelgesini göster.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Genlik ölçeğini Zaman Çizelgesinin solunda göster.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Zaman Çizelgesinin zaman ölçeğini göster (Görünüm &gt; Zaman Çizelgesi Zaman Ölçeği).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Videonun karelerini Zaman Çizelgesi ile zaman ölçeği arasında küçük resimler olarak göster.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Doğrusal ölçekte genlik. Sessiz bölümler görünür kalır.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Desibel cinsinden yoğunluk; kulağa ne kadar yüksek geldiğine daha yakın.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Dalga biçimini bir orta çizginin üstünde ve altında çizer.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Dalga biçimini tüm yüksekliği kullanarak alt kenardan yukarı doğru çiz.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Bir stereo dosyanın iki kanalını tek şeritte birlikte göster.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Sol ve sağ kanalı ayrı şeritlerde göster.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Simetrik Düzen + Doğrusal Genlik</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Simetrik Düzen + Desibel Genlik</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Silüet Düzen + Doğrusal Genlik</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Silüet Düzen + Desibel Genlik</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Dalga Biçimi Düzeni</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Dalga Biçimi ve Zaman Çizelgesi için geçerlidir.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Doğrusal</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Desibel</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Stereo Kanallar</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>İki kanallı dosyalar için geçerlidir.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Birleşik</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Ayrı</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>&lt;b&gt;APPNAME&lt;/b&gt;&apos;e hoş geldiniz</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Bir pencere düzeni seçin. Daha sonra &lt;b&gt;Yardım &gt; Pencere Düzeni Seç&lt;/b&gt; altından değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Logaritmik Düzen&lt;/b&gt;&lt;br/&gt;• Logaritmik Frekans Ölçeği&lt;br/&gt;• Spektrogram ve Spektrum aynı yönde&lt;br/&gt;• Porte, klavye ve temel perde çizgisini göster</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Doğrusal Düzen&lt;/b&gt;&lt;br/&gt;• Doğrusal Frekans Ölçeği&lt;br/&gt;• Spektrogram ve Spektrum farklı yönlerde&lt;br/&gt;• Porte, klavye ve temel perdeyi gizle</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Hedef dizin oluşturulamadı.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Oluşturma hatası: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Zaman Ölçeği</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>Dalga Görünümü Ölçeği</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Yoğunluk Ölçeği</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frekans Ölçeği</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Dalga Biçimi</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Tüm Analizör Alanı</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Araç Çubuğu</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Durum Çubuğu</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Genlik Ölçeği</translation>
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
        <translation>EGG Geçmişi</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Ölçekler</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Ünlü Grafiği</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Renk Açıklaması</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Düzenleme hedefi</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>%1 konumunda başlar</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Grafik başlatma başarısız oldu.

Bize ulaşmak için Yardım &gt; Destek Talebi Gönder&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Sol Kanal</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Sağ Kanal</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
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
